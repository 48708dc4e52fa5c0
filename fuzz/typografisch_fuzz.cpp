// Any bytes as a word for the typographic rules, held against the plain
// division of typografie/referentie: the same codes, the same outcome, the
// same boundaries, and where the fast path moved them the same kind of each.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "eis.h"
#include "typografie/referentie/typografisch.h"
#include "typografie/typografisch.h"

using kwistelaar::fuzz::eis;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kwistelaar;
    static typografie_toestand t;
    static codewoord codes;
    static codewoord plat_codes;
    // Past 255 bytes the rest is not read; a little more shows that.
    const std::string_view tekst(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 300));
    const deling snel = deel_typografisch(tekst, codes, t);
    // Read only by a build with KWISTELAAR_WOORDDELEN, as the fast path's own.
    static const referentie::woorddelenlijst lijst = referentie::lees_woorddelen(KWISTELAAR_WOORDDELEN_LIJST);
    const referentie::typografische_deling plat = referentie::deel_typografisch(tekst, plat_codes, &lijst);
    eis(codes.lengte == plat_codes.lengte, "a length other than the plain coding's");
    for (int k = 1; k <= codes.lengte; ++k) {
        eis(codes.codes[static_cast<std::size_t>(k)] == plat_codes.codes[static_cast<std::size_t>(k)] &&
                codes.eerste_teken[static_cast<std::size_t>(k)] == plat_codes.eerste_teken[static_cast<std::size_t>(k)],
            "a code other than the plain coding's");
    }
    eis(snel.soort == plat.soort, "an outcome other than the plain division's");
    if (snel.soort != uitslag::afgebroken) return 0;
    eis(snel.grepen.size() == plat.grepen.size(), "a number of syllables other than the plain division's");
    for (std::size_t k = 0; k < snel.grepen.size(); ++k) {
        eis(snel.grepen[k] == plat.grepen[k], "a boundary other than the plain division's");
    }
    if (snel.grepen.data() == t.grepen.data()) {
        eis(plat.soorten.size() == snel.grepen.size(), "no kinds in the plain division");
        for (std::size_t k = 0; k < snel.grepen.size(); ++k) {
            eis(t.soorten[k] == plat.soorten[k], "a kind of break other than the plain division's");
        }
    }
    return 0;
}
