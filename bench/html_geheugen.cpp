// The memory afbreek --html holds, as a multiple of the document, for the
// kinds of markup that cost the parser most: plain prose, a link and an
// entity in every sentence, a tag around every word, and the densest
// markup there is, attributes, which the parser gives up on. Each document
// runs in a process of its own, whose peak is measured less that of an
// empty document.
//   html_geheugen [megabytes]    (20 by default)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "opdracht.h"

namespace {

// The peak resident memory, in KiB, of afbreek --html on one file.
long piek_kb(const std::string& pad) {
    std::fflush(nullptr);
    const pid_t kind = fork();
    if (kind == 0) {
        std::FILE* uit = std::fopen("/dev/null", "w");
        std::FILE* fout = std::fopen("/dev/null", "w");
        std::string a[] = {"afbreek", "--html", "--max-size=1G", pad};
        char* argv[] = {a[0].data(), a[1].data(), a[2].data(), a[3].data(), nullptr};
        _exit(kwistelaar::cli::voer_uit(4, argv, stdin, uit, fout));
    }
    int status = 0;
    rusage r{};
    wait4(kind, &status, 0, &r);
    return r.ru_maxrss;
}

// Writes `stuk` into a file until it holds `bytes`, without holding it whole.
std::string document(const char* naam, const std::string& stuk, std::size_t bytes) {
    const std::string pad = std::string("/tmp/html_geheugen_") + naam + ".html";
    std::FILE* f = std::fopen(pad.c_str(), "wb");
    std::fputs("<!doctype html><html lang=nl><body><p>", f);
    for (std::size_t n = 0; n < bytes; n += stuk.size()) std::fwrite(stuk.data(), 1, stuk.size(), f);
    std::fputs("</p></body></html>\n", f);
    std::fclose(f);
    return pad;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::size_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 20;
    const std::size_t bytes = megabytes << 20;
    const long leeg = piek_kb(document("leeg", "", 0));
    const struct {
        const char* naam;
        std::string stuk;
    } soorten[] = {
        {"proza", "Dit is gewone tekst met lange zinnen en nogal wat woorden erin. "},
        {"verwijzingen",
         "Een zin met een <a href=\"https://example.org/pagina\">verwijzing</a> en &eacute;&eacute;n "
         "entiteit erin. "},
        {"tag_per_woord", "<b>ramen</b> "},
        {"attributen", "<i a b c d e f g h i j k l m n o p>ramen</i>"},
    };
    std::printf("%-14s %10s %10s %8s\n", "opmaak", "document", "piek", "maal");
    for (const auto& s : soorten) {
        const std::string pad = document(s.naam, s.stuk, bytes);
        const long piek = piek_kb(pad) - leeg;
        std::remove(pad.c_str());
        std::printf("%-14s %7zu MiB %6ld MiB %8.1f\n", s.naam, megabytes, piek / 1024,
                    static_cast<double>(piek) / static_cast<double>(bytes / 1024));
    }
    std::remove("/tmp/html_geheugen_leeg.html");
}
