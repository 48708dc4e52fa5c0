// afbreek --epub: whole books, each read whole and written anew.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "kwistelaar/afbreken.h"
#include "meldingen.h"

namespace kwistelaar::cli {

// Divides the book `invoer` and writes the new one to `uit`, which the
// caller puts in place (a vervanging, so that no half-written book is ever
// left) only when the run's status allows. Gives the exit status; at 2 what
// was written is no book.
// With `ongewijzigd`, a book that comes back as it was is not written, and
// *ongewijzigd says so, so that its file need not be replaced.
int breek_epub(const char* invoer, std::FILE* uit, const std::string& uitnaam, const opties& o, const melder& m,
               bool* ongewijzigd = nullptr);

// Each book rewritten in its own place; one that fails stays as it was and
// the others are still done. Gives the status.
int herschrijf_boeken(const std::vector<const char*>& boeken, bool forceren, const opties& o, melder& m);

}  // namespace kwistelaar::cli
