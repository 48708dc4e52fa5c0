// The coding rule by rule, and the way back from codes to letters: what the
// tests, benchmarks and fuzzers hold codeer_woord against. Nothing that is
// shipped calls these.
#pragma once

#include <string>
#include <string_view>

#include "engine/lettercodes.h"

namespace kwistelaar {

// codeer_woord as it was first written, rule by rule: the same codewoord,
// every field, for every text.
codewoord codeer_woord_stapsgewijs(std::string_view tekst);

// Lower case of one Windows-1252 character: A-Z and the block 192-222 move up by 32.
char maak_klein(char teken);

// The word in lower-case letters, at most 255 characters.
std::string decodeer(const codewoord& woord);

}  // namespace kwistelaar
