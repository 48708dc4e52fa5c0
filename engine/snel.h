// The division breek_af finds, in one pass over the codes from the right and a
// walk from the left, without the graph and the search: for every word the
// same syllables, several times faster.
#pragma once

#include <array>
#include <cstdint>

#include "engine/lettercodes.h"

namespace kwistelaar {

// Fixed-size per-word scratch of the fast path; one per thread. Only what a
// word writes is read again, so nothing is cleared between words.
struct snel_toestand {
    // On true, pad[1..aantal_grepen + 1]: the start of every syllable, then
    // the end of the word.
    std::array<std::uint8_t, max_codes + 2> pad{};
    std::uint8_t aantal_grepen = 0;

    // For the few words whose first division runs into an excluded sequence:
    // per position, the boundaries behind it from which no division was found.
    std::array<std::array<std::uint64_t, 2>, max_codes + 2> mislukt{};
};

// Divides as breek_af does: false exactly when breek_af gives false
// (including words over 126 codes and words with nodig > lengte); on true,
// pad[1..aantal_grepen + 1] equals breek_af's pad[1..aantal_grepen + 1].
// Allocates nothing and throws nothing.
bool breek_af_snel(snel_toestand& s, const codewoord& woord);

}  // namespace kwistelaar
