// breek_tekst_af with the fast path in place of breek_af, for the benchmarks
// until the programs call it themselves: the same steps, the same result.
#pragma once

#include <string_view>

#include "kwistelaar/lettercodes.h"
#include "kwistelaar/resultaat.h"
#include "kwistelaar/snel.h"

namespace kwistelaar::bank {

inline afbreking breek_tekst_af_snel(std::string_view windows1252, snel_toestand& s) {
    afbreking uit;
    const codewoord woord = codeer_woord(windows1252.substr(0, max_tekens));
    if (woord.nodig > max_woord_codes) {
        uit.soort = uitkomst::te_lang;
        return uit;
    }
    uit.soort = breek_af_snel(s, woord) ? uitkomst::afgebroken : uitkomst::onregelmatig;
    if (uit.soort != uitkomst::afgebroken) return uit;
    auto zet = [&uit](std::string_view letters) {
        for (const char c : letters) uit.tekens[uit.lengte++] = c;
    };
    int j = 2;
    for (int k = 1; k <= woord.lengte; ++k) {
        if (s.pad[j] <= k) {
            zet("-");
            ++j;
        }
        zet(letters_van(woord.codes[k]));
    }
    return uit;
}

}  // namespace kwistelaar::bank
