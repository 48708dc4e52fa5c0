// Small helpers shared by the engine tests.
#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/deling.h"
#include "engine/lettercodes.h"
#include "engine/referentie/breek_af.h"
#include "engine/referentie/codeer.h"
#include "engine/referentie/graaf.h"
#include "engine/referentie/zoeken.h"
#include "engine/referentie/zonder_geheugen.h"

namespace kwistelaar::test {

// "s ch r" as its codes; "/" is the boundary mark.
inline std::vector<lettercode> codes(const std::string& letters) {
    std::vector<lettercode> uit;
    std::size_t begin = 0;
    while (begin < letters.size()) {
        std::size_t eind = letters.find(' ', begin);
        if (eind == std::string::npos) eind = letters.size();
        const std::string deel = letters.substr(begin, eind - begin);
        if (deel == "/") {
            uit.push_back(grensteken);
        } else if (deel.size() == 1) {
            uit.push_back(static_cast<lettercode>(deel[0] - 'a' + 1));
        } else {
            for (std::size_t i = 0; i < eenheden.size(); ++i) {
                if (eenheden[i] == deel) uit.push_back(static_cast<lettercode>(eerste_eenheid + i));
            }
        }
        begin = eind + 1;
    }
    return uit;
}

inline std::vector<int> codes_van(const codewoord& w) {
    std::vector<int> uit;
    for (int k = 1; k <= w.lengte; ++k) uit.push_back(w.codes[k]);
    return uit;
}

inline std::vector<int> record_van(const opvolgertabel& opvolgers, int positie) {
    const opvolger_record& r = opvolgers[static_cast<std::size_t>(positie)];
    return std::vector<int>(r.slot.begin() + 1, r.slot.begin() + 1 + r.aantal);
}

inline std::vector<int> pad_van(const toestand& t) {
    return std::vector<int>(t.pad.begin() + 1, t.pad.begin() + 2 + t.aantal_grepen);
}

inline std::string herhaal(const std::string& s, int keer) {
    std::string uit;
    for (int i = 0; i < keer; ++i) uit += s;
    return uit;
}

// Runs the whole engine as a request does; the state is left for inspection.
inline bool deel(toestand& t, const codewoord& w) { return deel_woord_stapsgewijs(w, t).soort == uitslag::afgebroken; }

// The same with the exhaustive search in place of the remembering one.
inline bool deel_zonder_geheugen(toestand& t, const codewoord& w) { return breek_af_zonder_geheugen(t, w); }

// The division of a Windows-1252 text written with hyphens, or "" when there
// is none.
inline std::string afgebroken(const std::string& tekst) {
    const codewoord w = codeer_woord(tekst);
    toestand t;
    const deling d = deel_woord_stapsgewijs(w, t);
    if (d.soort != uitslag::afgebroken) return "";
    std::string uit;
    std::size_t j = 1;
    for (int k = 1; k <= w.lengte; ++k) {
        if (j + 1 < d.grepen.size() && d.grepen[j] == k) {
            uit += '-';
            ++j;
        }
        uit += letters_van(w.codes[k]);
    }
    return uit;
}

// The syllables of an entry in reading order.
inline std::vector<std::vector<lettercode>> grepen_van(const std::array<lettercode, verboden_breedte>& reeks) {
    std::vector<std::vector<lettercode>> grepen(1);
    for (lettercode c : reeks) {
        if (c == grensteken) {
            grepen.emplace_back();
        } else {
            grepen.back().push_back(c);
        }
    }
    while (grepen.back().empty()) grepen.pop_back();
    return {grepen.rbegin(), grepen.rend()};
}

// Words built from the syllables of the exclusion list and a few others, so
// that a search meets many rejected and abandoned paths, often the same
// position reached behind different syllables.
inline std::vector<std::string> proefwoorden(int aantal = 30000, std::uint32_t zaad = 2024) {
    std::vector<std::string> stukken = {"ernst", "ig", "mooi", "draai", "ba", "a", "o", "e", "i",
                                        "r",     "l",  "n",    "d",     "s",  "t", "x", "on"};
    for (const auto& reeks : verboden_reeksen) {
        for (const auto& greep : grepen_van(reeks)) {
            std::string letters;
            for (lettercode c : greep) letters += letters_van(c);
            stukken.push_back(letters);
        }
    }
    std::vector<std::string> woorden = {"ninbaralgemeendspo"};
    std::mt19937 toeval(zaad);
    for (int i = 0; i < aantal; ++i) {
        std::string w;
        const int n = 1 + static_cast<int>(toeval() % 7);
        for (int k = 0; k < n; ++k) w += stukken[toeval() % stukken.size()];
        woorden.push_back(w);
    }
    return woorden;
}

}  // namespace kwistelaar::test
