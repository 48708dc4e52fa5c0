/*
 * Divides a word by depth-first recursion over the graph of successor positions; toestand holds
 * the graph, the current path as a stack, and the result. The driver clears, builds and orders the
 * graph and sets pad_lengte to 0 before it starts at position 1, because the search knows its
 * first call by that 0. A separate lookup tests one tail against the exclusion list.
 */
#include "engine/referentie/zonder_geheugen.h"

#include "engine/referentie/graaf.h"
#include "engine/referentie/tabellen.h"

namespace kwistelaar {

bool zoek_pad_zonder_geheugen(toestand& t, const codewoord& woord, std::uint8_t p) {
    if (t.pad_lengte == 0) t.aanroepen = 0;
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
        const opvolger_record& record = t.opvolgers[p];
        for (int i = 1; i <= record.aantal && i <= max_opvolgers && !gevonden; ++i) {
            gevonden = zoek_pad_zonder_geheugen(t, woord, record.slot[i]);
        }
    }
    // Popped after success too: the positions stay in pad, and aantal_grepen tells how many
    // syllables they bound. Positions 1, 4, 7 make two.
    --t.pad_lengte;
    return gevonden;
}

bool breek_af_zonder_geheugen(toestand& t, const codewoord& woord) {
    if (woord.lengte > max_woord_codes || woord.nodig > woord.lengte) return false;
    wis_graaf(t.opvolgers, woord);
    bouw_graaf(t.opvolgers, woord);
    orden_voorkeur(t.opvolgers, woord);
    t.pad_lengte = 0;
    t.aantal_grepen = 0;
    return zoek_pad_zonder_geheugen(t, woord, 1);
}

bool is_verboden_reeks(std::span<const lettercode> staart) {
    const auto& reeks = verboden_reeksen[ondergrens(verboden_reeksen, staart)];
    for (std::size_t i = 0; i < verboden_breedte; ++i) {
        // A short tail is read as if padded with 0, as the entries are.
        const lettercode c = i < staart.size() ? staart[i] : grensteken;
        if (reeks[i] != c) return false;
    }
    return true;
}

}  // namespace kwistelaar
