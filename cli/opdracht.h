// The afbreek command, apart from the process around it so that it can be
// run on any streams, and under another name: python -m kwistelaar runs it.
#pragma once

#include <cstdio>
#include <string_view>

namespace kwistelaar::cli {

inline constexpr int status_alles_afgebroken = 0;
inline constexpr int status_niet_alles = 1;
inline constexpr int status_fout = 2;

// Runs afbreek with these arguments (argv[0] is the program's name, which
// only getopt reads) on these streams and gives its exit status. Its
// messages, help and version name it `programma`.
int voer_uit(int argc, char* argv[], std::FILE* in, std::FILE* uit, std::FILE* fout,
             std::string_view programma = "afbreek");

}  // namespace kwistelaar::cli
