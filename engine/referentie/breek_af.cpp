#include "engine/referentie/breek_af.h"

#include "engine/referentie/graaf.h"

namespace kwistelaar {

bool breek_af(toestand& t, const codewoord& woord) {
    // The tables have room for 126 codes; a word cut short is no word.
    if (woord.lengte > max_woord_codes || woord.nodig > woord.lengte) return false;
    wis_graaf(t.opvolgers, woord);
    bouw_graaf(t.opvolgers, woord);
    orden_voorkeur(t.opvolgers, woord);
    return zoek_pad(t, woord, 1);
}

deling deel_woord_stapsgewijs(const codewoord& woord, toestand& t) {
    if (woord.nodig > max_woord_codes) return {uitslag::te_lang, {}};
    t.pad_lengte = 0;
    t.aantal_grepen = 0;
    if (!breek_af(t, woord)) return {uitslag::onregelmatig, {}};
    return {uitslag::afgebroken, std::span<const std::uint8_t>(t.pad.data() + 1, t.aantal_grepen + 1u)};
}

}  // namespace kwistelaar
