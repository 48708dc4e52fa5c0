// api/lopend.h
#pragma once
#include <cstddef>
#include <string_view>
#include <vector>
#include "kwistelaar/afbreken.h"
#include "kwistelaar/woord.h"
namespace kwistelaar {
// Every break in a whole UTF-8 text under the rules of running text that o sets (minimums defaulting to 2, capitals,
// URLs and e-mail addresses, soft hyphens, exceptions), as byte offsets into the text, ascending; `breuken` is cleared
// first. Allocates nothing once `breuken` has grown.
void vind_breuken(std::string_view tekst, const opties& o, werkplaats& w, std::vector<std::size_t>& breuken);
}  // namespace kwistelaar
