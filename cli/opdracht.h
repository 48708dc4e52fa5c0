// The afbreek command, apart from the process around it so that it can be
// run on any streams.
#pragma once

#include <cstdio>

namespace kwistelaar::cli {

inline constexpr int status_alles_afgebroken = 0;
inline constexpr int status_niet_alles = 1;
inline constexpr int status_fout = 2;

// Runs afbreek with these arguments (argv[0] is the program's name) on these
// streams and gives its exit status.
int voer_uit(int argc, char* argv[], std::FILE* in, std::FILE* uit, std::FILE* fout);

}  // namespace kwistelaar::cli
