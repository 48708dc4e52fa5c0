// The command run in-process, as a shell would connect it, for the tests of
// afbreek.
#pragma once

#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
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

// Runs the command as main does, with these arguments after its name, for a
// child process that has set up its own descriptors.
inline int voer_zo(std::vector<std::string> argumenten, std::FILE* in, std::FILE* uit, std::FILE* fout) {
    argumenten.insert(argumenten.begin(), "afbreek");
    std::vector<char*> argv;
    for (auto& a : argumenten) argv.push_back(a.data());
    argv.push_back(nullptr);
    return voer_uit(static_cast<int>(argumenten.size()), argv.data(), in, uit, fout);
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

inline std::string lees(const std::string& pad) {
    std::ifstream in(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void schrijf(const std::string& pad, const std::string& inhoud) {
    std::ofstream(pad, std::ios::binary) << inhoud;
}

inline bool bevat(const std::string& tekst, const std::string& stuk) { return tekst.find(stuk) != std::string::npos; }

// A folder of its own for each test, removed with what is in it.
struct map {
    std::string pad;
    map() {
        char sjabloon[] = "/tmp/afbreek_mapXXXXXX";
        pad = mkdtemp(sjabloon);
    }
    ~map() { std::system(("rm -rf '" + pad + "'").c_str()); }
    map(const map&) = delete;
    map& operator=(const map&) = delete;
    std::string operator/(const std::string& naam) const { return pad + "/" + naam; }
    // The names in the folder, to see that no temporary file stays behind.
    std::vector<std::string> namen() const {
        std::vector<std::string> uit;
        DIR* d = opendir(pad.c_str());
        while (dirent* e = readdir(d)) {
            const std::string naam = e->d_name;
            if (naam != "." && naam != "..") uit.push_back(naam);
        }
        closedir(d);
        std::sort(uit.begin(), uit.end());
        return uit;
    }
};

// Runs `doe` in a child process and gives its exit status, so that limits
// and descriptors set there stay there.
template <class F>
int in_kind(F&& doe) {
    std::fflush(nullptr);
    const pid_t kind = fork();
    if (kind == 0) _exit(doe());
    int status = 0;
    waitpid(kind, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace kwistelaar::cli::test
