// What the parts of afbreek share: what became of one input, and how a part
// writes what it has made.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>

#include "opdracht.h"

namespace kwistelaar::cli {

// Input is read, and output held, this much at a time.
inline constexpr std::size_t blokgrootte = std::size_t{1} << 16;

// What became of one input, worst last.
enum class uitkomst { afgebroken, niet_alles, fout, schrijffout };

constexpr int status_van(uitkomst u) {
    switch (u) {
        case uitkomst::afgebroken: return status_alles_afgebroken;
        case uitkomst::niet_alles: return status_niet_alles;
        default: return status_fout;
    }
}

inline bool schrijf(std::FILE* uit, std::string_view s) {
    return std::fwrite(s.data(), 1, s.size(), uit) == s.size() && !std::ferror(uit);
}

}  // namespace kwistelaar::cli
