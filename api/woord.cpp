#include "woord.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "kwistelaar/lettercodes.h"
#include "kwistelaar/omzetten.h"
#include "kwistelaar/resultaat.h"

namespace kwistelaar {

namespace {

// The code points a character may decompose into. More cannot compose back
// into fewer than 256 code points, so such a word is too long.
constexpr std::size_t max_ontleding = 300;

// The word as the engine reads it, with for every Windows-1252 character the
// character of the UTF-8 text it came from. A character is a code point with
// the combining marks after it; a break may only fall before the first
// Windows-1252 character made from it, so never inside ĳ or before a mark.
struct omgezet_woord {
    // Only the first `lengte` of each are written and read.
    std::array<char, max_tekens> tekst;
    std::array<std::uint16_t, max_tekens> bron;     // byte offset of the character
    std::array<std::uint8_t, max_tekens> karakter;  // characters before it
    std::array<bool, max_tekens> eerste;            // first made from its character
    std::size_t lengte = 0;
    std::size_t karakters = 0;

    // False once the word needs more than max_tekens characters.
    bool zet(char teken, std::size_t byte, bool eerste_van_karakter) {
        if (lengte == max_tekens) return false;
        tekst[lengte] = teken;
        bron[lengte] = static_cast<std::uint16_t>(byte);
        karakter[lengte] = static_cast<std::uint8_t>(karakters);
        eerste[lengte] = eerste_van_karakter;
        ++lengte;
        return true;
    }
};

// The length of the code point at the front, or 0 when the bytes there are not UTF-8.
std::size_t lees(std::string_view s, std::size_t p, std::int32_t& teken) {
    const auto n = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(s.data() + p),
                                    static_cast<utf8proc_ssize_t>(s.size() - p), &teken);
    return n > 0 ? static_cast<std::size_t>(n) : 0;
}

// Converts as the engine's text conversion does: normal form C, then
// Windows-1252, ĳ as ij, '?' for the rest. False when the word is too long.
bool zet_om(std::string_view woord, omgezet_woord& uit) {
    // Nearly every word is plain ASCII: each byte is a character of its own.
    if (std::all_of(woord.begin(), woord.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        if (woord.size() > max_tekens) return false;
        for (std::size_t i = 0; i < woord.size(); ++i) {
            uit.zet(woord[i], i, true);
            ++uit.karakters;
        }
        return true;
    }
    std::array<std::int32_t, max_ontleding> ontleed;  // written before it is read
    std::size_t p = 0;
    while (p < woord.size()) {
        const std::size_t begin = p;
        std::int32_t teken = 0;
        const std::size_t n = lees(woord, p, teken);
        if (n == 0) {  // not UTF-8: one byte, one '?'
            if (!uit.zet('?', begin, true)) return false;
            ++uit.karakters;
            ++p;
            continue;
        }
        p += n;
        bool alleen = true;
        for (std::int32_t volgend = 0; p < woord.size();) {
            const std::size_t m = lees(woord, p, volgend);
            if (m == 0 || soort_van(volgend) != soort::teken) break;
            p += m;
            alleen = false;
        }

        std::size_t aantal = 1;
        if (alleen) {
            ontleed[0] = teken;
        } else {
            const auto opties = static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE);
            auto k = utf8proc_decompose(reinterpret_cast<const utf8proc_uint8_t*>(woord.data() + begin),
                                        static_cast<utf8proc_ssize_t>(p - begin), ontleed.data(),
                                        static_cast<utf8proc_ssize_t>(ontleed.size()), opties);
            if (k > static_cast<utf8proc_ssize_t>(ontleed.size())) return false;
            if (k > 0) k = utf8proc_normalize_utf32(ontleed.data(), k, opties);
            if (k <= 0) {  // the bytes were valid; stay safe all the same
                ontleed[0] = -1;
                k = 1;
            }
            aantal = static_cast<std::size_t>(k);
        }

        bool eerste = true;
        for (std::size_t i = 0; i < aantal; ++i) {
            std::array<char, 2> bytes{};
            const std::size_t m = windows1252_van(ontleed[i], bytes);
            for (std::size_t j = 0; j < m; ++j) {
                if (!uit.zet(bytes[j], begin, eerste)) return false;
                eerste = false;
            }
        }
        ++uit.karakters;
    }
    return true;
}

}  // namespace

soort soort_van(std::int32_t teken) {
    switch (utf8proc_category(teken)) {
        case UTF8PROC_CATEGORY_LU:
        case UTF8PROC_CATEGORY_LL:
        case UTF8PROC_CATEGORY_LT:
        case UTF8PROC_CATEGORY_LM:
        case UTF8PROC_CATEGORY_LO: return soort::letter;
        case UTF8PROC_CATEGORY_MN:
        case UTF8PROC_CATEGORY_MC:
        case UTF8PROC_CATEGORY_ME: return soort::teken;
        default: return soort::overig;
    }
}

breekpunten afbreekpunten(std::string_view woord, const opties& o, toestand& t) {
    breekpunten uit;
    omgezet_woord omgezet;
    if (woord.size() > max_woordbytes || !zet_om(woord, omgezet)) {
        uit.soort = afloop::te_lang;
        return uit;
    }
    const codewoord codes = codeer_woord({omgezet.tekst.data(), omgezet.lengte});
    switch (deel_codes(codes, t)) {
        case uitkomst::te_lang: uit.soort = afloop::te_lang; return uit;
        case uitkomst::onregelmatig: return uit;
        case uitkomst::afgebroken: uit.soort = afloop::afgebroken; break;
    }
    // pad[2..aantal_grepen] are the starts of every syllable but the first.
    for (int j = 2; j <= t.aantal_grepen; ++j) {
        const std::size_t teken = codes.eerste_teken[t.pad[j]];
        const std::size_t voor = omgezet.karakter[teken];
        if (!omgezet.eerste[teken] || voor < o.min_links || omgezet.karakters - voor < o.min_rechts) continue;
        uit.plaats[uit.aantal++] = omgezet.bron[teken];
    }
    return uit;
}

breekpunten afbreekpunten(std::string_view woord, const opties& o) {
    thread_local toestand t;
    return afbreekpunten(woord, o, t);
}

}  // namespace kwistelaar
