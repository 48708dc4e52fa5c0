#include "kwistelaar/resultaat.h"

#include <algorithm>

#include "kwistelaar/graaf.h"
#include "kwistelaar/lettercodes.h"
#include "kwistelaar/zoeken.h"

namespace kwistelaar {

std::string_view afbreking::regel() const {
    switch (soort) {
        case uitkomst::afgebroken: return woord();
        case uitkomst::te_lang: return melding_te_lang;
        case uitkomst::onregelmatig: break;
    }
    return melding_onregelmatig;
}

afbreking breek_tekst_af(std::string_view windows1252) {
    toestand t;
    return breek_tekst_af(windows1252, t);
}

uitkomst deel_codes(const codewoord& woord, toestand& t) {
    if (woord.nodig > max_woord_codes) return uitkomst::te_lang;
    t.woord_lengte = woord.lengte;
    t.pad_lengte = 0;
    t.aantal_grepen = 0;
    return breek_af(t, woord) ? uitkomst::afgebroken : uitkomst::onregelmatig;
}

afbreking breek_tekst_af(std::string_view windows1252, toestand& t) {
    afbreking uit;
    const codewoord woord = codeer_woord(windows1252.substr(0, max_tekens));
    uit.soort = deel_codes(woord, t);
    if (uit.soort != uitkomst::afgebroken) return uit;

    // A hyphen before the first code of every syllable but the first; the
    // last entry of the path is the end of the word and is never reached.
    // One to three letters at a time: a plain loop, not a call to memcpy.
    auto zet = [&uit](std::string_view s) {
        for (const char c : s) uit.tekens[uit.lengte++] = c;
    };
    int j = 2;
    for (int k = 1; k <= woord.lengte; ++k) {
        if (t.pad[j] <= k) {
            zet("-");
            ++j;
        }
        zet(letters_van(woord.codes[k]));
    }
    return uit;
}

std::string resultaat_tekst(std::string_view windows1252) {
    const afbreking a = breek_tekst_af(windows1252);
    if (a.soort != uitkomst::afgebroken) return std::string(a.regel());
    std::string tekst(voorvoegsel_afgebroken);
    tekst += a.woord();
    return tekst;
}

}  // namespace kwistelaar
