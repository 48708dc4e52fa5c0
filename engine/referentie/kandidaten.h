// The syllables that may start at one position of a word.
#pragma once

#include <cstdint>

#include "engine/referentie/graaf.h"
#include "engine/lettercodes.h"

namespace kwistelaar {

// Appends to the record of start the position after every syllable that may
// begin there: onset (the whole consonant run), one nucleus, then a coda that
// may end after any of its codes. Shortest syllable first.
void vind_opvolgers(opvolgertabel& opvolgers, const codewoord& woord, std::uint8_t start);

// The tables never give a position more than six successors; a further one
// would be dropped rather than written past the record.
void voeg_opvolger_toe(opvolgertabel& opvolgers, std::uint8_t positie, std::uint8_t opvolger);

}  // namespace kwistelaar
