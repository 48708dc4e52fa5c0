/*
 * Rejects overlong words before searching, then hands out the search's path uncopied.
 */
#include "engine/deling.h"

namespace kwistelaar {

deling deel_woord(const codewoord& woord, snel_toestand& s) {
    if (woord.nodig > max_woord_codes) return {uitslag::te_lang, {}};
    if (!breek_af_snel(s, woord)) return {uitslag::onregelmatig, {}};
    // Two syllables give three positions, hence the extra one.
    return {uitslag::afgebroken, std::span<const std::uint8_t>(s.pad.data() + 1, s.aantal_grepen + 1u)};
}

}  // namespace kwistelaar
