#include "engine/referentie/zoeken.h"

#include <algorithm>
#include <bit>
#include <string_view>

namespace kwistelaar {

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
            gaat_verder =
                gaat_verder ||
                std::equal(staart.begin(), staart.begin() + static_cast<std::ptrdiff_t>(vergelijk), reeks.begin());
        }
        if (!gaat_verder) return true;
    }
    return true;
}

}  // namespace kwistelaar
