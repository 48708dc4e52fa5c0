// The command run in-process, as a shell would connect it, for the tests of
// afbreek.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "opdracht.h"

namespace kwistelaar::cli::test {

struct uitvoer {
    int status;
    std::string uit;
    std::string fout;
};

inline std::string lees_alles(std::FILE* f) {
    std::string s;
    std::rewind(f);
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) s.append(buffer, n);
    return s;
}

// Runs the command on the streams given; a null stream is a temporary file.
// The cases were written for the syllable rules; those that choose the rules
// say so.
inline uitvoer voer_op(std::vector<std::string> argumenten, std::FILE* in, std::FILE* uit) {
    std::FILE* eigen_in = std::tmpfile();
    std::FILE* eigen_uit = std::tmpfile();
    std::FILE* fout = std::tmpfile();
    bool regels = false;
    for (const auto& a : argumenten) regels = regels || a.rfind("--rules", 0) == 0;
    if (!regels) argumenten.insert(argumenten.begin(), "--rules=lettergrepen");
    argumenten.insert(argumenten.begin(), "afbreek");
    std::vector<char*> argv;
    for (auto& a : argumenten) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int status =
        voer_uit(static_cast<int>(argumenten.size()), argv.data(), in ? in : eigen_in, uit ? uit : eigen_uit, fout);
    if (uit) std::fflush(uit);
    uitvoer u{status, lees_alles(eigen_uit), lees_alles(fout)};
    std::fclose(eigen_in);
    std::fclose(eigen_uit);
    std::fclose(fout);
    return u;
}

}  // namespace kwistelaar::cli::test
