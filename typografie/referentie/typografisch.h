// The typographic division written as plainly as the rules read: the word's
// codes in a vector, each rule a small loop over the lists of
// typografie/regels.h, each joint a flag per position. No tables, no bits.
// Tests and fuzzers hold deel_typografisch against it; no program links it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/deling.h"
#include "engine/lettercodes.h"
#include "kwistelaar/breeksoort.h"
#include "typografie/referentie/dekking.h"

namespace kwistelaar::referentie {

struct typografische_deling {
    uitslag soort = uitslag::onregelmatig;
    // The syllable starts and then the end, as deel_woord gives them.
    std::vector<std::uint8_t> grepen;
    // The kind of each entry of grepen, the start and the end binnen_deel;
    // empty where the spoken syllables stand as they are (one syllable, or
    // no division at all), as the fast path then records none.
    std::vector<breeksoort> soorten;
};

// The division of deel_typografisch, with `codes` filled as it fills them.
// `lijst` is the inventory of word parts; it is read only in a build with
// KWISTELAAR_WOORDDELEN, as the fast path reads its own only then.
typografische_deling deel_typografisch(std::string_view tekst, codewoord& codes,
                                       const woorddelenlijst* lijst = nullptr);

}  // namespace kwistelaar::referentie
