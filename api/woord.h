// What the text functions share with afbreekpunten: one word divided on a
// state that the caller keeps, so that a stream of words sets up none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "kwistelaar/afbreken.h"
#include "kwistelaar/zoeken.h"

namespace kwistelaar {

// No word of more bytes than this fits in 255 characters: a character takes
// at most four code points of four bytes each. Longer words are too long
// without looking further, which bounds what a stream holds back.
inline constexpr std::size_t max_woordbytes = 4096;

breekpunten afbreekpunten(std::string_view woord, const opties& o, toestand& t);

// A word is a run of letters and the combining marks (teken) after them.
enum class soort : std::uint8_t { letter, teken, overig };
soort soort_van(std::int32_t teken);

}  // namespace kwistelaar
