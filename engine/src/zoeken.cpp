#include "kwistelaar/zoeken.h"

#include <algorithm>
#include <bit>
#include <string_view>

namespace kwistelaar {

namespace {

// Entries are written as letters, the last syllable first and / between
// syllables, each with the division it forbids in reading order.
constexpr std::string_view verboden_lijst[] = {
    "d a f / w oo r",              // woor-daf
    "d e r / r o n / v e",         // ve-ron-der
    "d e r s / r o n / v e",       // ve-ron-ders
    "d e r s t / r o n / v e",     // ve-ron-derst
    "e / e m / r a l g",           // ralg-em-e
    "e / g e m / r a l",           // ral-gem-e
    "e n / e m / r a l g",         // ralg-em-en
    "e n / g e m / r a l",         // ral-gem-en
    "g e / i / s t a l",           // stal-i-ge
    "i g / s t a l",               // stal-ig
    "k l ij / n i n",              // nin-klij
    "k l ij k / n i n",            // nin-klijk
    "k r ij k",                    // krijk
    "k oo r d / p a k",            // pak-koord
    "l i / s t a / l a n d",       // land-sta-li
    "l i g / s t a / l a n d",     // land-sta-lig
    "l o g / s oo r",              // soor-log
    "m e / e / r a l g",           // ralg-e-me
    "m e / g e / r a l",           // ral-ge-me
    "m e n / e / r a l g",         // ralg-e-men
    "m e n / g e / r a l",         // ral-ge-men
    "m ee n / e / r a l g",        // ralg-e-meen
    "m ee n / g e / r a l",        // ral-ge-meen
    "m ee n d / e / r a l g",      // ralg-e-meend
    "m ee n d / g e / r a l",      // ral-ge-meend
    "m ee n t / e / r a l g",      // ralg-e-meent
    "m ee n t / g e / r a l",      // ral-ge-meent
    "n a l s / v e",               // ve-nals
    "p l i ch t / l a m",          // lam-plicht
    "p l o / t e x",               // tex-plo
    "p l o s / t e x",             // tex-plos
    "r o n d / v e",               // ve-rond
    "s i / s p o / r i n g",       // ring-spo-si
    "s i t / s p o / r i n g",     // ring-spo-sit
    "s l ij s t / r i n g",        // ring-slijst
    "s o r / h ei d",              // heid-sor
    "s p a / l i n g",             // ling-spa
    "s p a r / l i n g",           // ling-spar
    "s p o s / r i n g",           // ring-spos
    "s t a ch / h e r f",          // herf-stach
    "s t a ch t / h e r f",        // herf-stacht
    "s t e n / t e",               // te-sten
    "s t e x",                     // stex
    "s t aa l / l a n d",          // land-staal
    "t a ch / h e r f s",          // herfs-tach
    "t a ch t / h e r f s",        // herfs-tacht
    "t e r / z ee s",              // zees-ter
    "t w a / o n",                 // on-twa
    "t w a r / o n",               // on-twar
    "t w e n / o n",               // on-twen
    "t w e r / o n",               // on-twer
    "t w e r p / o n",             // on-twerp
    "v ie s / p a d",              // pad-vies
    "v oe r / s t aa n",           // staan-voer
    "v oe r / t aa n",             // taan-voer
    "v oe r d / s t aa n",         // staan-voerd
    "v oe r d / t aa n",           // taan-voerd
    "ee n / e m / r a l g",        // ralg-em-een
    "ee n / g e m / r a l",        // ral-gem-een
    "ee n d / e m / r a l g",      // ralg-em-eend
    "ee n d / g e m / r a l",      // ral-gem-eend
    "ee n t / e m / r a l g",      // ralg-em-eent
    "ee n t / g e m / r a l",      // ral-gem-eent
};

consteval codetabel<aantal_verboden_reeksen, verboden_breedte> maak_verboden_reeksen() {
    codetabel<aantal_verboden_reeksen, verboden_breedte> tabel{};
    for (std::size_t i = 0; i < aantal_verboden_reeksen; ++i) {
        std::string_view tekst = verboden_lijst[i];
        std::size_t n = 0;
        while (!tekst.empty()) {
            const std::size_t blank = std::min(tekst.find(' '), tekst.size());
            if (n == verboden_breedte) throw "reeks te lang";
            tabel[i][n++] = code_van(tekst.substr(0, blank));
            tekst.remove_prefix(std::min(blank + 1, tekst.size()));
        }
    }
    return tabel;
}

}  // namespace

constexpr codetabel<aantal_verboden_reeksen, verboden_breedte> verboden_reeksen = maak_verboden_reeksen();

namespace {

// How far back an entry can reach: its codes, and its syllables.
constexpr std::size_t lengte_van(const std::array<lettercode, verboden_breedte>& reeks) {
    std::size_t lengte = verboden_breedte;
    while (lengte > 0 && reeks[lengte - 1] == grensteken) --lengte;
    return lengte;
}
constexpr std::size_t langste_reeks = [] {
    std::size_t langste = 0;
    for (const auto& reeks : verboden_reeksen) langste = std::max(langste, lengte_van(reeks));
    return langste;
}();
constexpr std::size_t meeste_grepen = [] {
    std::size_t meeste = 0;
    for (const auto& reeks : verboden_reeksen) {
        const auto grenzen = std::count(reeks.begin(), reeks.begin() + lengte_van(reeks), grensteken);
        meeste = std::max(meeste, 1 + static_cast<std::size_t>(grenzen));
    }
    return meeste;
}();

// A tail that is to match an entry holds at least one code of a new syllable,
// so the older syllables in it lie within langste_reeks - 2 codes of the
// newest boundary. The memory of failed positions is keyed by those.
static_assert(zichtvenster >= static_cast<int>(langste_reeks) - 2);
static_assert(zichtvenster <= 16, "the failure memory would grow too large");

// A syllable as one number: its codes and its length.
constexpr std::size_t langste_sleutel = 7;
constexpr std::uint64_t sleutel_van(const lettercode* codes, std::size_t lengte) {
    std::uint64_t sleutel = std::uint64_t{lengte} << (8 * langste_sleutel);
    for (std::size_t i = 0; i < lengte; ++i) sleutel |= std::uint64_t{codes[i]} << (8 * i);
    return sleutel;
}

// The entries that begin with one first syllable stand together in the
// sorted list; only those can match a path whose newest syllable it is.
struct blok {
    std::uint64_t sleutel = 0;
    std::uint8_t van = 0;
    std::uint8_t tot = 0;
};
constexpr std::size_t eerste_greep_lengte(const std::array<lettercode, verboden_breedte>& reeks) {
    return static_cast<std::size_t>(std::find(reeks.begin(), reeks.end(), grensteken) - reeks.begin());
}
constexpr auto blokken_en_aantal = [] {
    std::array<blok, aantal_verboden_reeksen> blokken{};
    std::size_t aantal = 0;
    for (std::size_t i = 0; i < aantal_verboden_reeksen; ++i) {
        const auto& reeks = verboden_reeksen[i];
        const std::size_t lengte = eerste_greep_lengte(reeks);
        if (lengte > langste_sleutel) throw "eerste lettergreep te lang";
        const std::uint64_t sleutel = sleutel_van(reeks.data(), lengte);
        if (aantal > 0 && blokken[aantal - 1].sleutel == sleutel) {
            if (blokken[aantal - 1].tot != i) throw "lijst niet gesorteerd";
            blokken[aantal - 1].tot = static_cast<std::uint8_t>(i + 1);
        } else {
            for (std::size_t j = 0; j < aantal; ++j) {
                if (blokken[j].sleutel == sleutel) throw "lijst niet gesorteerd";
            }
            blokken[aantal++] = {sleutel, static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i + 1)};
        }
    }
    std::sort(blokken.begin(), blokken.begin() + static_cast<std::ptrdiff_t>(aantal),
              [](const blok& x, const blok& y) { return x.sleutel < y.sleutel; });
    return std::pair{blokken, aantal};
}();
constexpr std::span<const blok> blokken(blokken_en_aantal.first.data(), blokken_en_aantal.second);

// The first and last codes of those first syllables, by length: most
// syllables of a word are turned away by these two bits.
struct randen {
    std::array<bitverzameling<256>, langste_sleutel + 1> eerste{};
    std::array<bitverzameling<256>, langste_sleutel + 1> laatste{};
};
constexpr randen randen_van_blokken = [] {
    randen r;
    for (const auto& reeks : verboden_reeksen) {
        const std::size_t lengte = eerste_greep_lengte(reeks);
        if (lengte == 0) continue;
        r.eerste[lengte].voeg_toe(reeks[0]);
        r.laatste[lengte].voeg_toe(reeks[lengte - 1]);
    }
    return r;
}();

// The entries that can match a path with this newest syllable. A syllable
// holding a 0 only comes from successor lists made by hand; it is checked
// against every entry.
blok blok_van(const codewoord& woord, int van, int tot) {
    const std::size_t lengte = tot > van ? static_cast<std::size_t>(tot - van) : 0;
    if (lengte > langste_sleutel) return {};
    if (lengte > 0 && (!randen_van_blokken.eerste[lengte].bevat(woord.code_op(van)) ||
                       !randen_van_blokken.laatste[lengte].bevat(woord.code_op(tot - 1)))) {
        // Not the first syllable of any entry, unless it holds a 0.
        bool met_grens = false;
        for (int i = van; i < tot; ++i) met_grens = met_grens || woord.code_op(i) == grensteken;
        if (!met_grens) return {};
    }
    std::array<lettercode, langste_sleutel> codes{};
    for (std::size_t i = 0; i < lengte; ++i) {
        codes[i] = woord.code_op(van + static_cast<int>(i));
        if (codes[i] == grensteken) return {0, 0, aantal_verboden_reeksen};
    }
    const std::uint64_t sleutel = sleutel_van(codes.data(), lengte);
    const auto b = std::lower_bound(blokken.begin(), blokken.end(), sleutel,
                                     [](const blok& x, std::uint64_t s) { return x.sleutel < s; });
    return b != blokken.end() && b->sleutel == sleutel ? *b : blok{};
}

// The latest boundaries before the newest one that a later check can still
// see, as bits of their distance to it.
std::size_t zichtbare_grenzen(const toestand& t) {
    const int m = t.pad_lengte;
    const int p = t.pad[m];
    std::size_t grenzen = 0;
    for (int j = 1; j < static_cast<int>(meeste_grepen) && m - j >= 1; ++j) {
        const int afstand = p - t.pad[m - j];
        if (afstand < 1 || afstand > zichtvenster) break;
        grenzen |= std::size_t{1} << (afstand - 1);
    }
    return grenzen;
}

// Clears the failure memory of the previous word, only where it was written.
void wis_geheugen(toestand& t) {
    for (std::size_t w = 0; w < t.beschreven.woorden.size(); ++w) {
        for (std::uint64_t bits = t.beschreven.woorden[w]; bits != 0; bits &= bits - 1) {
            t.mislukt[w * 64 + static_cast<std::size_t>(std::countr_zero(bits))] = {};
        }
    }
    t.beschreven = {};
}

}  // namespace

bool zoek_pad(toestand& t, const codewoord& woord, std::uint8_t p) {
    if (t.pad_lengte == 0) {
        t.aanroepen = 0;
        wis_geheugen(t);
    }
    // Successor lists made by hand can hold anything; never leave the tables.
    if (p > max_codes || t.pad_lengte >= max_codes) return false;
    ++t.aanroepen;

    t.pad[++t.pad_lengte] = p;
    bool gevonden = false;
    if (!pad_is_geldig(t, woord)) {
        gevonden = false;
    } else if (p > woord.lengte) {
        t.aantal_grepen = static_cast<std::uint8_t>(t.pad_lengte - 1);
        gevonden = true;
    } else {
        const std::size_t grenzen = zichtbare_grenzen(t);
        if (!t.mislukt[p].bevat(grenzen)) {
            const opvolger_record& record = t.opvolgers[p];
            for (int i = 1; i <= record.aantal && i <= max_opvolgers && !gevonden; ++i) {
                gevonden = zoek_pad(t, woord, record.slot[i]);
            }
            if (!gevonden) {
                t.mislukt[p].voeg_toe(grenzen);
                t.beschreven.voeg_toe(p);
            }
        }
    }
    --t.pad_lengte;
    return gevonden;
}

bool pad_is_geldig(const toestand& t, const codewoord& woord) {
    const int m = t.pad_lengte;
    if (m < 2) return true;
    const blok kandidaten = blok_van(woord, t.pad[m - 1], t.pad[m]);
    if (kandidaten.van == kandidaten.tot) return true;

    std::array<lettercode, verboden_breedte> staart{};
    std::size_t lengte = 0;
    // Newest syllable first, then the ones before it, for as long as the tail
    // can still be an entry: no longer than an entry can be, and the
    // beginning of one. The tail stays padded with 0, as the entries are.
    for (int k = m; k >= 2; --k) {
        const int van = t.pad[k - 1];
        const int tot = t.pad[k];
        const std::size_t greep = tot > van ? static_cast<std::size_t>(tot - van) : 0;
        const std::size_t scheiding = lengte > 0 ? 1 : 0;
        if (lengte + scheiding + greep > verboden_breedte) return true;
        if (scheiding != 0) staart[lengte++] = grensteken;
        for (int i = van; i < tot; ++i) staart[lengte++] = woord.code_op(i);

        bool gaat_verder = false;
        for (std::size_t r = kandidaten.van; r < kandidaten.tot; ++r) {
            const auto& reeks = verboden_reeksen[r];
            if (reeks == staart) return false;
            // An entry that goes on with another syllable: the tail and a 0.
            const std::size_t vergelijk = std::min(lengte + 1, verboden_breedte);
            gaat_verder = gaat_verder || std::equal(staart.begin(), staart.begin() + static_cast<std::ptrdiff_t>(vergelijk), reeks.begin());
        }
        if (!gaat_verder) return true;
    }
    return true;
}

}  // namespace kwistelaar
