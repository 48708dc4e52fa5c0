// The cover of a word by the inventory of word parts, written as plainly as
// the score reads: the parts looked up by their letters in a map read from
// typografie/woorddelen.txt itself, not in the trie of the generated table.
// Tests and fuzzers hold woorddelen::dek against it; no program links it.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "typografie/woorddelen.h"

namespace kwistelaar::referentie {

// Per part its kinds, one bit per deelsoort, as woorddelen.txt lists them.
using woorddelenlijst = std::map<std::string, unsigned, std::less<>>;

// The list in the file, or an empty one when it cannot be read.
woorddelenlijst lees_woorddelen(const std::string& pad);

woorddelen::dekking dek(std::string_view letters, std::uint64_t mag, std::uint64_t gesproken,
                        const woorddelenlijst& lijst);

}  // namespace kwistelaar::referentie
