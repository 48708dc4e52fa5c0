// afbreek --text: running text, streamed.
#pragma once

#include <cstdio>
#include <string>

#include "kwistelaar/afbreken.h"
#include "meldingen.h"
#include "uitkomst.h"

namespace kwistelaar::cli {

// Copies one text to the output with the separator at every break, block by
// block, so memory stays flat; what was read before an error is written. A
// text in UTF-16 or UTF-32 is copied as it was, with a message.
uitkomst breek_tekst(std::FILE* in, const std::string& naam, std::FILE* uit, const melder& m, tekstafbreker& a,
                     int& fout_nummer);

}  // namespace kwistelaar::cli
