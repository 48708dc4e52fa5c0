// The candidate graph of a word: for every position the syllables that may
// start there, as the positions where the next one would begin, in order of
// preference.
#pragma once

#include <array>
#include <cstdint>

#include "engine/lettercodes.h"

namespace kwistelaar {

inline constexpr int max_opvolgers = 7;

// The positions at which a syllable starting here may be followed by the next.
struct opvolger_record {
    std::uint8_t aantal = 0;
    std::array<std::uint8_t, max_opvolgers + 1> slot{};  // slot[1..aantal]; slot[0] unused
};

// One record for each position 0..127 of a word; record 0 is never used.
using opvolgertabel = std::array<opvolger_record, max_codes + 1>;

// Empties the records of positions 1 up to the end of the word: the only ones
// a word reaches.
void wis_graaf(opvolgertabel& opvolgers, const codewoord& woord);

// Fills the record of every position reachable from position 1, visiting
// each once, breadth first. The records must be empty before.
void bouw_graaf(opvolgertabel& opvolgers, const codewoord& woord);

// Puts a preferred candidate first: after aa, ee, oo or uu the syllable that
// takes one consonant (daar-om, kaar-tje, not before t j: maa-tje), and after
// aa, oe or oo the syllable that takes the glide i (mooi-e, draai-en).
void orden_voorkeur(opvolgertabel& opvolgers, const codewoord& woord);

}  // namespace kwistelaar
