// Tokens as Pyphen's users pass them: text split on white space, with
// punctuation, digits, apostrophes and hyphens around and inside its words.
//
//   std::vector<std::size_t> b;
//   kwistelaar::tokenbreuken("(Debian-systeem),", {}, b);  // {3, 5, 8, 11}: (De-bi-an-|sys-teem),
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "kwistelaar/afbreken.h"
#include "kwistelaar/breeksoort.h"

namespace kwistelaar {

// The breaks of a token, as byte offsets, ascending: those afbreken puts
// into it as running text under o (its minimums, 2 unset; capitals,
// addresses, soft hyphens, exceptions, rules and kinds), and the place
// right after a hyphen (- or U+2010) between two words, where a line may
// be broken too. That place keeps the minimums as a break inside a word
// does, the hyphen counting as a character of the part before; in an
// address it is no break. It joins two words, so it is a naad, and is kept
// only when o.soorten keeps joints. `breuken` is replaced.
KWISTELAAR_API void tokenbreuken(std::string_view token, const opties& o, std::vector<std::size_t>& breuken);
// The same, and in `soorten` the kind of each break, in the same order.
KWISTELAAR_API void tokenbreuken(std::string_view token, const opties& o, std::vector<std::size_t>& breuken,
                                 std::vector<breeksoort>& soorten);

}  // namespace kwistelaar
