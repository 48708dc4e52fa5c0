// UTF-16 and UTF-32, which nothing here reads: told by their byte order
// mark, or without one by the zero bytes that text in the ASCII range has
// in them. Header only, so that afbreek --text tells them as the HTML layer
// does, from the public headers alone.
#pragma once

#include <string_view>

namespace kwistelaar {

// The name of the encoding the first bytes of a text show, such as
// "utf-16le", or "" when they show none of these.
constexpr std::string_view brede_codering(std::string_view begin) {
    const auto nul = [&](std::size_t i) { return begin[i] == '\0'; };
    // UTF-32LE's mark starts with UTF-16LE's, so the longer marks go first.
    if (begin.substr(0, 4) == std::string_view("\xFF\xFE\0\0", 4)) return "utf-32le";
    if (begin.substr(0, 4) == std::string_view("\0\0\xFE\xFF", 4)) return "utf-32be";
    if (begin.substr(0, 2) == "\xFF\xFE") return "utf-16le";
    if (begin.substr(0, 2) == "\xFE\xFF") return "utf-16be";
    if (begin.size() < 4) return "";
    if (nul(0) && nul(1) && nul(2) && !nul(3)) return "utf-32be";
    if (!nul(0) && nul(1) && nul(2) && nul(3)) return "utf-32le";
    if (nul(0) && !nul(1) && nul(2) && !nul(3)) return "utf-16be";
    if (!nul(0) && nul(1) && !nul(2) && nul(3)) return "utf-16le";
    return "";
}

}  // namespace kwistelaar
