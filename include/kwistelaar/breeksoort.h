// What a break parts: the kind of every break the library gives, which the
// typographic rules know from the parts they find in a word.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace kwistelaar {

enum class breeksoort : unsigned char {
    // Two syllables inside one word part (ra-men, sys-teem).
    binnen_deel,
    // Two parts of a compound (huis-deur, raads-lid).
    naad,
    // A prefix from what follows (ver-an-de-ren, be-stands-naam).
    na_voorvoegsel,
    // A suffix or a diminutive from what goes before (mens-lijk, friet-je).
    voor_achtervoegsel,
    // Not known: the syllable rules look for no parts.
    onbekend,
    // From the author's list of exceptions, which says nothing of parts.
    uitzondering,
};

// A set of kinds, one bit each; what opties::soorten keeps.
using soortenset = unsigned;
constexpr soortenset bit_van(breeksoort s) { return soortenset{1} << static_cast<unsigned>(s); }
inline constexpr soortenset alle_soorten = (soortenset{1} << 6) - 1;

// Each kind's name, as afbreek's --breaks, the Python package and the web
// package write it: the enumerator's own.
inline constexpr std::array<std::string_view, 6> breeksoortnamen = {
    "binnen_deel", "naad", "na_voorvoegsel", "voor_achtervoegsel", "onbekend", "uitzondering",
};
constexpr std::string_view naam_van(breeksoort s) { return breeksoortnamen[static_cast<std::size_t>(s)]; }
constexpr std::optional<breeksoort> breeksoort_van(std::string_view naam) {
    for (std::size_t i = 0; i < breeksoortnamen.size(); ++i) {
        if (breeksoortnamen[i] == naam) return static_cast<breeksoort>(i);
    }
    return std::nullopt;
}

// Each kind's mark, as afbreek's review report writes a division with its
// kinds (be<stuurs|voor<zit-ter): the legend of afbreek(1) and
// docs/e-boeken.md.
inline constexpr std::string_view breeksoorttekens = "-|<>~=";
constexpr char teken_van(breeksoort s) { return breeksoorttekens[static_cast<std::size_t>(s)]; }
static_assert(breeksoorttekens.size() == breeksoortnamen.size());

// Names separated by commas ("naad,na_voorvoegsel") as a set. Returns the
// first piece that names no kind (an empty one too, as in "naad,"), or
// nothing when all are kinds; `uit` holds the kinds read up to it.
constexpr std::optional<std::string_view> lees_soorten(std::string_view lijst, soortenset& uit) {
    uit = 0;
    for (;;) {
        const std::size_t komma = lijst.find(',');
        const std::string_view naam = lijst.substr(0, komma);
        const std::optional<breeksoort> s = breeksoort_van(naam);
        if (!s) return naam;
        uit |= bit_van(*s);
        if (komma == std::string_view::npos) return std::nullopt;
        lijst.remove_prefix(komma + 1);
    }
}

}  // namespace kwistelaar
