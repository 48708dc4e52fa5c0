// afbreek --epub and --report: the parts of the command that work on whole
// books and on the words of a whole run.
#pragma once

#include <cstdio>

#include "kwistelaar/afbreken.h"

namespace kwistelaar::cli {

// Divides the book `invoer` into `uitvoer`, written whole to a file beside
// it and then renamed, so that no half-written book is ever left. Gives the
// exit status.
int breek_epub(const char* invoer, const char* uitvoer, const opties& o, std::FILE* fout);

// Writes the words of the run to `pad` as TSV, all of them or only those left
// undivided, and the run's summary line to `fout` when any word was left
// undivided. False when the report could not be written.
bool schrijf_verslag(const woordtelling& t, const char* pad, bool alles, std::FILE* fout);

// Writes `inhoud` to `pad` by way of a file beside it, renamed when whole.
bool schrijf_veilig(const char* pad, const std::string& inhoud, std::FILE* fout);

}  // namespace kwistelaar::cli
