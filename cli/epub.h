// afbreek --epub and --report: the parts of the command that work on whole
// books and on the words of a whole run.
#pragma once

#include <cstdio>

#include <string>

#include "kwistelaar/afbreken.h"
#include "uitvoer.h"

namespace kwistelaar::cli {

// Divides the book `invoer` and writes the new one to `uit`, which the
// caller puts in place (a vervanging, so that no half-written book is ever
// left) only when the run's status allows. Gives the exit status; at 2 what
// was written is no book.
int breek_epub(const char* invoer, std::FILE* uit, const std::string& uitnaam, const opties& o, std::FILE* fout);

// Writes the words of the run as TSV to `uit`, opened on `pad` before the
// run began, all of them or only those left undivided, puts it in place,
// and writes the run's summary line to `fout` when any word was left
// undivided. False, with a message, when the report could not be written.
bool schrijf_verslag(const woordtelling& t, vervanging& uit, const char* pad, bool alles, std::FILE* fout);

}  // namespace kwistelaar::cli
