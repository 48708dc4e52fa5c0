// afbreek's word mode: one line for each word, of the arguments or of
// standard input.
#pragma once

#include <cstdio>
#include <string>

#include "meldingen.h"
#include "opties.h"

namespace kwistelaar::cli {

// Divides the words `i` names, or else each line of `in`, to `uit`, which
// messages call `uitnaam` (empty for standard output). Gives the status.
int breek_woorden(const instellingen& i, std::FILE* in, std::FILE* uit, const std::string& uitnaam, melder& m);

}  // namespace kwistelaar::cli
