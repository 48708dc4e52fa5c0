// The words that make the search work hardest, shared by the benchmarks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/deling.h"
#include "engine/lettercodes.h"
#include "engine/referentie/breek_af.h"
#include "tekst/omzetten.h"

namespace kwistelaar::bank {

inline std::string naar_windows1252(std::string_view utf8) {
    omzetter o;
    return std::string(zet_om(utf8, o).windows1252());
}

// Either engine through its entry: the fast path, or the step-by-step one.
inline deling deel(const codewoord& woord, snel_toestand& s) { return deel_woord(woord, s); }
inline deling deel(const codewoord& woord, toestand& t) { return deel_woord_stapsgewijs(woord, t); }

// A Windows-1252 word through the engine: its codes, then its division.
// The codes go into a codewoord kept from word to word, as in a werkplaats.
inline codewoord& codes_van_de_draad() {
    thread_local codewoord woord;
    return woord;
}

template <class Werkruimte>
std::size_t deel_windows1252(std::string_view tekst, Werkruimte& w) {
    codewoord& woord = codes_van_de_draad();
    codeer_woord(tekst, woord);
    return deel(woord, w).grepen.size();
}

// The same, and the divided word written as the command writes it: its
// letters with a hyphen at every break. Returns what became of the word.
template <class Werkruimte>
uitslag schrijf_windows1252(std::string_view tekst, Werkruimte& w, std::string& uit) {
    uit.clear();
    codewoord& woord = codes_van_de_draad();
    codeer_woord(tekst.substr(0, max_tekens), woord);
    const deling d = deel(woord, w);
    if (d.soort != uitslag::afgebroken) return d.soort;
    std::size_t j = 1;
    for (int k = 1; k <= woord.lengte; ++k) {
        if (j + 1 < d.grepen.size() && d.grepen[j] == k) {
            uit += '-';
            ++j;
        }
        uit += letters_van(woord.codes[static_cast<std::size_t>(k)]);
    }
    return d.soort;
}

inline std::string herhaal(std::string_view s, int keer) {
    std::string uit;
    for (int i = 0; i < keer; ++i) uit += s;
    return uit;
}

// The most search calls found by a random search over words of 126 codes.
inline const std::string zwaarste =
    "isposkooistooistooistentsashooistonstipsignooistisjimstispooistaatstooistooistustooistaktstormstooistefst"
    "ictsaaithushooistielstustoskoidoidg";

struct zwaar_woord {
    std::string naam;
    std::string tekst;
};

// Words of nearly 126 codes. The repeated ones have a boundary every few codes
// and, through the x at the end, no division, so a search without memory
// tries every way to split them: six to twelve times more calls for every
// repetition. The first one is divided, in 63 syllables.
inline std::vector<zwaar_woord> zware_woorden() {
    return {
        {"ba_63", herhaal("ba", 63)},
        {"ernstig_17_x", herhaal("ernstig", 17) + "x"},
        {"aanstaand_17_x", herhaal("aanstaand", 17) + "x"},
        {"oeiensten_15_x", herhaal("oeiensten", 15) + "x"},
        {"ooist_31_x", herhaal("ooist", 31) + "x"},
        {"zwaarste", zwaarste},
    };
}

}  // namespace kwistelaar::bank
