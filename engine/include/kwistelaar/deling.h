// The one way into the engine: a word in letter codes in, its syllables out.
#pragma once

#include <cstdint>
#include <span>

#include "kwistelaar/afloop.h"
#include "kwistelaar/lettercodes.h"
#include "kwistelaar/snel.h"
#include "kwistelaar/zoeken.h"

namespace kwistelaar {

// The driver: clears the graph, builds it, orders it and searches from
// position 1. The path must be empty (pad_lengte and aantal_grepen 0). On
// true, pad[1..aantal_grepen+1] holds the start of every syllable and then
// the end of the word. A word over 126 codes, or cut short, gives false.
bool breek_af(toestand& t, const codewoord& woord);

// A word divided: on afgebroken, the start of every syllable and then the end
// of the word (lengte + 1), rising; empty otherwise. The positions live in the
// workspace and hold until it divides the next word.
struct deling {
    afloop soort = afloop::onregelmatig;
    std::span<const std::uint8_t> grepen;
};

// Divides one coded word on a workspace that the caller keeps, one per
// thread: te_lang when the word needed more than 126 codes, onregelmatig when
// it has no division. Allocates nothing. It runs the fast path, which gives
// the driver's division for every word.
deling deel_woord(const codewoord& woord, snel_toestand& s);

// The same through the driver, step by step: the reference that tests,
// benchmarks and fuzzers hold the fast path against.
deling deel_woord_stapsgewijs(const codewoord& woord, toestand& t);

}  // namespace kwistelaar
