// The command's option handling: any arguments, then any standard input.
// The arguments are the bytes up to two NULs in a row, split at each NUL.
// It runs in a folder of its own, and an argument with a '/' is not run, so
// that what -o or --in-place write stays inside it; the folder is emptied
// after each run.
#include <dirent.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "eis.h"
#include "opdracht.h"

using kwistelaar::fuzz::eis;

namespace {

void leeg_map() {
    DIR* d = opendir(".");
    if (d == nullptr) return;
    while (dirent* e = readdir(d)) {
        const std::string_view naam = e->d_name;
        if (naam != "." && naam != "..") unlink(e->d_name);
    }
    closedir(d);
}

char eigen_map[] = "/tmp/fuzz_opdrachtXXXXXX";

void ruim_op() {
    leeg_map();
    rmdir(eigen_map);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (mkdtemp(eigen_map) == nullptr || chdir(eigen_map) != 0) std::abort();
    std::atexit(ruim_op);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view invoer(reinterpret_cast<const char*>(data), size);
    const std::size_t slot = invoer.find(std::string_view("\0\0", 2));
    const std::string_view argumenten = invoer.substr(0, slot);
    const std::string_view standaard = slot == std::string_view::npos ? std::string_view() : invoer.substr(slot + 2);
    std::vector<std::string> a{"afbreek"};
    for (std::size_t begin = 0; begin <= argumenten.size() && a.size() < 16;) {
        const std::size_t eind = std::min(argumenten.find('\0', begin), argumenten.size());
        a.emplace_back(argumenten.substr(begin, eind - begin));
        if (a.back().find('/') != std::string::npos) return 0;
        begin = eind + 1;
    }
    std::vector<char*> argv;
    for (auto& x : a) argv.push_back(x.data());
    argv.push_back(nullptr);

    std::string in_tekst(standaard);
    std::FILE* in = in_tekst.empty() ? std::fopen("/dev/null", "rb") : fmemopen(in_tekst.data(), in_tekst.size(), "rb");
    std::FILE* uit = std::tmpfile();
    std::FILE* fout = std::tmpfile();
    const int status = kwistelaar::cli::voer_uit(static_cast<int>(a.size()), argv.data(), in, uit, fout);
    eis(status >= 0 && status <= 2, "an exit status other than 0, 1 or 2");
    std::fflush(fout);
    eis(status != 2 || std::ftell(fout) > 0, "status 2 without a message");
    std::fclose(in);
    std::fclose(uit);
    std::fclose(fout);
    leeg_map();
    return 0;
}
