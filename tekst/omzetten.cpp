#include "tekst/omzetten.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstring>

namespace kwistelaar {

namespace {

constexpr unsigned char vraagteken = '?';

// Below U+0300 every code point is its own normal form C and nothing before
// it combines with it.
constexpr std::int32_t eerste_combinerend = 0x300;

// The characters that Windows-1252 places in 0x80..0x9F.
struct plaats {
    std::int32_t code_point;
    unsigned char byte;
};
constexpr plaats tekens_80_9f[] = {
    {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85}, {0x2020, 0x86}, {0x2021, 0x87},
    {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A}, {0x2039, 0x8B}, {0x0152, 0x8C}, {0x017D, 0x8E}, {0x2018, 0x91},
    {0x2019, 0x92}, {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95}, {0x2013, 0x96}, {0x2014, 0x97}, {0x02DC, 0x98},
    {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B}, {0x0153, 0x9C}, {0x017E, 0x9E}, {0x0178, 0x9F},
};

// Where each byte of a text of plain ASCII comes from: byte i from byte i,
// character i. Copied, as a loop that numbers them costs several times more.
struct volgorde {
    std::array<std::uint32_t, omgezet_woord::ruimte> bron;
    std::array<std::uint8_t, omgezet_woord::ruimte> karakter;
};
constexpr volgorde op_volgorde = [] {
    volgorde v{};
    for (std::size_t i = 0; i < omgezet_woord::ruimte; ++i) {
        v.bron[i] = static_cast<std::uint32_t>(i);
        v.karakter[i] = static_cast<std::uint8_t>(i);
    }
    return v;
}();

}  // namespace

// Eight bytes at a time: most words are plain ASCII, and a byte-wise look
// costs as much as their conversion.
bool is_ascii(std::string_view tekst) {
    std::uint64_t samen = 0;
    std::size_t i = 0;
    for (; i + 8 <= tekst.size(); i += 8) {
        std::uint64_t acht;
        std::memcpy(&acht, tekst.data() + i, sizeof acht);
        samen |= acht;
    }
    for (; i < tekst.size(); ++i) samen |= static_cast<unsigned char>(tekst[i]);
    return (samen & 0x8080808080808080ull) == 0;
}

void omzetter::begin() {
    uit_.lengte = 0;
    uit_.karakters = 0;
    uit_.volledig = true;
    lezer_ = {};
    gelezen_ = 0;
    karakter_lengte_ = 0;
    code_points_ = 0;
}

void omzetter::voeg_toe(std::string_view utf8) {
    // A text of plain ASCII needs no normalising: each byte is a character.
    std::size_t i = 0;
    if (code_points_ == 0 && !lezer_.houdt_vast()) {
        while (i < utf8.size() && static_cast<unsigned char>(utf8[i]) < 0x80 && uit_.lengte < max_tekens) {
            // The next byte may be a mark that belongs to this character.
            if (i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) >= 0x80) break;
            if (i + 1 == utf8.size()) break;
            uit_.tekst[uit_.lengte] = utf8[i];
            uit_.bron[uit_.lengte] = static_cast<std::uint32_t>(gelezen_);
            uit_.karakter[uit_.lengte] = static_cast<std::uint8_t>(uit_.karakters);
            uit_.eerste[uit_.lengte] = true;
            ++uit_.lengte;
            ++uit_.karakters;
            ++gelezen_;
            ++i;
        }
    }
    lezer_.lees(utf8.substr(i),
                [this](std::int32_t code_point, const char* bytes, std::size_t n) { neem(code_point, bytes, n); });
}

void omzetter::sluit_af() {
    lezer_.sluit_af([this](std::int32_t code_point, const char* bytes, std::size_t n) { neem(code_point, bytes, n); });
    werk_karakter_af();
}

void omzetter::neem(std::int32_t code_point, const char* bytes, std::size_t n) {
    const bool mark = code_point != geen_code_point && soort_van(code_point) == tekensoort::combinerend;
    if (!mark || code_points_ == langste_karakter) werk_karakter_af();
    if (code_points_ == 0) {
        karakter_begin_ = gelezen_;
        eerste_code_point_ = code_point;
    }
    std::copy(bytes, bytes + n, karakter_.begin() + static_cast<std::ptrdiff_t>(karakter_lengte_));
    karakter_lengte_ += n;
    ++code_points_;
    gelezen_ += n;
    // A byte that is not UTF-8 is a character of its own.
    if (code_point == geen_code_point) werk_karakter_af();
}

void omzetter::werk_karakter_af() {
    if (code_points_ == 0) return;
    const std::size_t n = code_points_;
    code_points_ = 0;
    const std::size_t lengte = karakter_lengte_;
    karakter_lengte_ = 0;
    if (uit_.lengte >= max_tekens) {
        uit_.volledig = false;
        return;
    }
    // Below U+0300 a code point on its own is already in normal form C.
    if (n == 1 && eerste_code_point_ < eerste_combinerend) {
        schrijf(eerste_code_point_, true);
    } else {
        const auto opties = static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE);
        auto m = utf8proc_decompose(reinterpret_cast<const utf8proc_uint8_t*>(karakter_.data()),
                                    static_cast<utf8proc_ssize_t>(lengte), ontleding_.data(),
                                    static_cast<utf8proc_ssize_t>(ontleding_.size()), opties);
        if (m > static_cast<utf8proc_ssize_t>(ontleding_.size())) m = -1;
        if (m > 0) m = utf8proc_normalize_utf32(ontleding_.data(), m, opties);
        if (m <= 0) {  // the code points were valid and fit; stay safe all the same
            ontleding_[0] = geen_code_point;
            m = 1;
        }
        for (utf8proc_ssize_t i = 0; i < m; ++i) schrijf(ontleding_[static_cast<std::size_t>(i)], i == 0);
    }
    ++uit_.karakters;
}

void omzetter::schrijf(std::int32_t code_point, bool eerste) {
    std::array<char, 2> bytes{};
    const std::size_t n = windows1252_van(code_point, bytes);
    for (std::size_t i = 0; i < n; ++i) {
        if (uit_.lengte == max_tekens) {
            uit_.volledig = false;
            return;
        }
        uit_.tekst[uit_.lengte] = bytes[i];
        uit_.bron[uit_.lengte] = static_cast<std::uint32_t>(karakter_begin_);
        uit_.karakter[uit_.lengte] = static_cast<std::uint8_t>(std::min<std::size_t>(uit_.karakters, 255));
        uit_.eerste[uit_.lengte] = eerste && i == 0;
        ++uit_.lengte;
    }
}

bool omzetter::zet_ascii_om(std::string_view utf8) {
    // Every byte its own character and its own byte of the text: ASCII has
    // no marks, and nothing combines with it. The whole text is looked at,
    // since a mark after the 255th byte would still belong to it.
    if (!is_ascii(utf8)) return false;
    const std::size_t n = std::min<std::size_t>(utf8.size(), max_tekens);
    std::copy_n(utf8.data(), n, uit_.tekst.data());
    static_assert(omgezet_woord::ruimte % 16 == 0 && sizeof(bool) == 1);
    for (std::size_t i = 0; i < n; i += 16) {
        std::memcpy(&uit_.bron[i], &op_volgorde.bron[i], 16 * sizeof uit_.bron[0]);
        std::memcpy(&uit_.karakter[i], &op_volgorde.karakter[i], 16);
        std::memset(&uit_.eerste[i], true, 16);
    }
    uit_.lengte = n;
    uit_.karakters = n;
    uit_.volledig = utf8.size() <= max_tekens;
    return true;
}

const omgezet_woord& zet_om(std::string_view utf8, omzetter& o) {
    if (o.zet_ascii_om(utf8)) return o.woord();
    o.begin();
    o.voeg_toe(utf8);
    o.sluit_af();
    return o.woord();
}

std::int32_t code_point_van(char windows1252) {
    const auto byte = static_cast<unsigned char>(windows1252);
    if (byte < 0x80 || byte >= 0xA0) return byte;
    const auto* p = std::find_if(std::begin(tekens_80_9f), std::end(tekens_80_9f),
                                 [byte](const plaats& pl) { return pl.byte == byte; });
    return p != std::end(tekens_80_9f) ? p->code_point : geen_code_point;
}

std::size_t windows1252_van(std::int32_t code_point, std::array<char, 2>& uit) {
    auto zet = [&uit](unsigned char byte) {
        uit[0] = static_cast<char>(byte);
        return std::size_t{1};
    };
    if (code_point == 0x0132 || code_point == 0x0133) {  // Ĳ, ĳ
        const bool hoofdletter = code_point == 0x0132;
        uit[0] = hoofdletter ? 'I' : 'i';
        uit[1] = hoofdletter ? 'J' : 'j';
        return 2;
    }
    if ((code_point >= 0 && code_point < 0x80) || (code_point >= 0xA0 && code_point <= 0xFF)) {
        return zet(static_cast<unsigned char>(code_point));
    }
    const auto* p = std::find_if(std::begin(tekens_80_9f), std::end(tekens_80_9f),
                                 [code_point](const plaats& pl) { return pl.code_point == code_point; });
    return zet(p != std::end(tekens_80_9f) ? p->byte : vraagteken);
}

const std::array<klein_teken, 256> klein_utf8 = [] {
    std::array<klein_teken, 256> tabel{};
    for (std::size_t b = 0; b < tabel.size(); ++b) {
        const std::int32_t code_point = code_point_van(static_cast<char>(b));
        if (code_point == geen_code_point) continue;
        tabel[b].lengte = static_cast<std::uint8_t>(utf8proc_encode_char(
            utf8proc_tolower(code_point), reinterpret_cast<utf8proc_uint8_t*>(tabel[b].bytes.data())));
    }
    return tabel;
}();

}  // namespace kwistelaar
