// The state of one word being divided, and the search for its first division.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/lettercodes.h"
#include "engine/referentie/graaf.h"
#include "engine/referentie/tabellen.h"
#include "engine/verboden.h"

namespace kwistelaar {

// The shipped engine's list, so that both engines exclude the same.
using bron::verboden_reeksen;

// The boundaries the exclusion check can still see behind a position: a tail
// that reaches further back is longer than every entry. Checked against the
// entries where they are defined.
inline constexpr int zichtvenster = 10;

// Everything one division needs. Each thread that divides words keeps its own.
// The length of the word is the coded word's own, codewoord::lengte.
struct toestand {
    opvolgertabel opvolgers{};                      // built by the graph; the search only reads it
    std::array<std::uint8_t, max_codes + 1> pad{};  // pad[1..pad_lengte]; slot 0 unused
    std::uint8_t pad_lengte = 0;
    std::uint8_t aantal_grepen = 0;

    // Calls of zoek_pad for the current word.
    std::uint32_t aanroepen = 0;
    // Per position, the boundary patterns behind it from which the search has
    // already failed; cleared when a search starts at the root. Most words
    // never fail, so only the positions marked in beschreven are cleared.
    std::array<bitverzameling<std::size_t{1} << zichtvenster>, max_codes + 1> mislukt{};
    bitverzameling<max_codes + 1> beschreven{};
};

// Appends p to the path and searches on from it in the order of the successor
// lists; true once the path reaches the end of the word. Called with p = 1 and
// pad_lengte 0 it divides the word; pad then holds the division. It remembers
// the (position, visible boundaries) from which it failed, so it finishes fast
// on every word and finds the same first division as the exhaustive search.
bool zoek_pad(toestand& t, const codewoord& woord, std::uint8_t p);

// False when the newest syllable of the path, alone or with the syllables
// directly before it, is an entry of verboden_reeksen.
bool pad_is_geldig(const toestand& t, const codewoord& woord);

}  // namespace kwistelaar
