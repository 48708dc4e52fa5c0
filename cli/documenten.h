// afbreek --html: HTML and XHTML documents, each read whole.
#pragma once

#include <cstdio>
#include <string>

#include "meldingen.h"
#include "opties.h"
#include "uitkomst.h"

namespace kwistelaar::cli {

// One document, read whole, since a parser needs all of it. One that is
// left as it was is written all the same, with a message.
uitkomst breek_document(std::FILE* in, const std::string& naam, std::FILE* uit, const melder& m, const instellingen& i,
                        int& fout_nummer);

}  // namespace kwistelaar::cli
