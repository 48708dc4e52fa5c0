// What became of a word: the one outcome the engine, the library and the
// programs all speak of.
#pragma once

namespace kwistelaar {

enum class afloop : unsigned char {
    // Divided. A word of one syllable is divided too, with no break.
    afgebroken,
    // Spelt against the rules of Dutch syllables, or written with a character
    // the rules do not know (café, 2de, a blank): the word has no division.
    onregelmatig,
    // Longer than the engine reads: more than 255 characters, or more than 126
    // letter codes (a code is a letter or a unit such as ch, ij or oe).
    te_lang,
};

}  // namespace kwistelaar
