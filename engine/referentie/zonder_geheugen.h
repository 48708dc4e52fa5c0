// The search and the exclusion lookup written as plainly as they can be,
// for the tests, benchmarks and fuzzers to hold the engine's own against.
// Nothing that is shipped calls these.
#pragma once

#include <cstdint>
#include <span>

#include "engine/lettercodes.h"
#include "engine/referentie/zoeken.h"

namespace kwistelaar {

// The depth-first search without memory: every branch, in the order of the
// successor lists, counting its calls in t.aanroepen. Its time grows about
// sixfold per syllable on words with many boundaries and no division.
bool zoek_pad_zonder_geheugen(toestand& t, const codewoord& woord, std::uint8_t p);

// The driver with that search: the graph built and ordered as breek_af does.
bool breek_af_zonder_geheugen(toestand& t, const codewoord& woord);

// True when the tail (last syllable first, 0 between syllables) is an entry
// of verboden_reeksen, found by the lower-bound search over the whole list.
bool is_verboden_reeks(std::span<const lettercode> staart);

}  // namespace kwistelaar
