// What became of a word: the one outcome the engine, the library and the
// programs all speak of.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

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

// Each outcome's name, as the review report of afbreek, the Python package and
// the web package write it: the enumerator's own.
inline constexpr std::array<std::string_view, 3> afloopnamen = {"afgebroken", "onregelmatig", "te_lang"};
constexpr std::string_view afloopnaam(afloop a) { return afloopnamen[static_cast<std::size_t>(a)]; }

}  // namespace kwistelaar
