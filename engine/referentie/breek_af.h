// The driver of the step-by-step engine: the graph built and ordered, then
// the search. The reference that tests, benchmarks and fuzzers hold the fast
// division against.
#pragma once

#include "engine/deling.h"
#include "engine/lettercodes.h"
#include "engine/referentie/zoeken.h"

namespace kwistelaar {

// Clears the graph, builds it, orders it and searches from position 1. The
// path must be empty (pad_lengte and aantal_grepen 0). On true,
// pad[1..aantal_grepen+1] holds the start of every syllable and then the end
// of the word. A word over 126 codes, or cut short, gives false.
bool breek_af(toestand& t, const codewoord& woord);

// deel_woord through the driver, step by step.
deling deel_woord_stapsgewijs(const codewoord& woord, toestand& t);

}  // namespace kwistelaar
