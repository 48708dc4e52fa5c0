// The candidate graph of a word, its order of preference, and the driver.
#pragma once

#include "kwistelaar/lettercodes.h"
#include "kwistelaar/zoeken.h"

namespace kwistelaar {

// Fills the record of every position reachable from position 1, visiting
// each once, breadth first. The records must be empty before.
void bouw_graaf(toestand& t, const codewoord& woord);

// Puts a preferred candidate first: after aa, ee, oo or uu the syllable that
// takes one consonant (daar-om, kaar-tje, not before t j: maa-tje), and after
// aa, oe or oo the syllable that takes the glide i (mooi-e, draai-en).
void orden_voorkeur(toestand& t, const codewoord& woord);

// Divides a word of at most 126 codes. The caller sets woord_lengte to its
// length and pad_lengte and aantal_grepen to 0. On true, pad[1..aantal_grepen+1]
// holds the start of every syllable and then the end of the word. A longer or
// incomplete word gives false.
bool breek_af(toestand& t, const codewoord& woord);

// The same with the exhaustive search, for comparison: it may not finish on
// long words with many boundaries and no division.
bool breek_af_zonder_geheugen(toestand& t, const codewoord& woord);

}  // namespace kwistelaar
