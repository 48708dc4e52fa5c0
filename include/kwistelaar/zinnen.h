// Where the sentences of a text end, as readability counts them.
//
//   std::vector<std::size_t> e;
//   kwistelaar::zinseinden("Ja. Zie blz.5! 'Nee.' En", e);  // {3, 14, 20}
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "kwistelaar/afbreken.h"

namespace kwistelaar {

// A sentence ends after a run of . ! ? or … that comes before white space,
// a closing quote or bracket (" ' ’ ” » ) ]) or the end of the text, so a
// full stop after an abbreviation ends one too, and one between characters
// (blz.5, 3.14) does not; and at an empty line, which ends a heading. The
// byte offsets after which a sentence has ended, ascending; `einden` is
// replaced. The end of the text is no end here unless a mark stands there.
KWISTELAAR_API void zinseinden(std::string_view tekst, std::vector<std::size_t>& einden);

}  // namespace kwistelaar
