// ASCII letters in lower case: how the layers fold what counts in any case
// but is ASCII by its nature (tags, encodings, the letters the typographic
// rules compare). Only A to Z, so that no byte of UTF-8 or of the engine's
// Windows-1252 changes; the engine folds its own letters with their accents
// (lettercodes.h), which is another fold.
#pragma once

#include <cstddef>
#include <string_view>

namespace kwistelaar {

constexpr char ascii_klein(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

// `tekst` in any case against `klein_geschreven`, written in lower case.
constexpr bool gelijk_ascii_klein(std::string_view tekst, std::string_view klein_geschreven) {
    if (tekst.size() != klein_geschreven.size()) return false;
    for (std::size_t i = 0; i < tekst.size(); ++i)
        if (ascii_klein(tekst[i]) != klein_geschreven[i]) return false;
    return true;
}

}  // namespace kwistelaar
