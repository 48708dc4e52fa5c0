// A failed check in a fuzz target: say which, then abort so that libFuzzer
// keeps the input that did it.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace kwistelaar::fuzz {

inline void eis(bool goed, const char* wat) {
    if (goed) return;
    std::fprintf(stderr, "kwistelaar: %s\n", wat);
    std::abort();
}

}  // namespace kwistelaar::fuzz
