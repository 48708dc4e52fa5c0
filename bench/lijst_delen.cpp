// Divides Debian's word list a number of times one way, for counting what one
// word costs with perf stat or callgrind: run it with "leeg" for the cost of
// reading the list, subtract, and divide by words times rounds.
// breek_af and snel divide words already in codes; tekst and tekst_snel go
// from the Windows-1252 text to the divided word, as the command writes it.
// lettergrepen and typografisch go from the Windows-1252 text to the
// division alone (coding included), as bench/typografisch_bench compares them.
//   lijst_delen breek_af|snel|codeer|tekst|tekst_snel|lettergrepen|typografisch|leeg [rounds] [list]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/deling.h"
#include "engine/referentie/breek_af.h"
#include "engine/snel.h"
#include "tekst/omzetten.h"
#include "typografie/typografisch.h"
#include "zware_woorden.h"

namespace {

using namespace kwistelaar;

// Kept out of line, so that callgrind --toggle-collect=deel* counts only this.
[[gnu::noinline]] long deel(std::string_view wijze, int rondes, const std::vector<std::string>& teksten,
                            const std::vector<codewoord>& woorden) {
    static toestand t;
    static snel_toestand s;
    static std::string woord;
    long afgebroken = 0;
    for (int r = 0; r < rondes; ++r) {
        if (wijze == "breek_af") {
            for (const codewoord& w : woorden) {
                t.pad_lengte = 0;
                t.aantal_grepen = 0;
                afgebroken += breek_af(t, w);
            }
        } else if (wijze == "snel") {
            for (const codewoord& w : woorden) afgebroken += breek_af_snel(s, w);
        } else if (wijze == "codeer") {
            static codewoord c;  // kept from word to word, as in a werkplaats
            for (const std::string& tekst : teksten) {
                codeer_woord(tekst, c);
                afgebroken += c.lengte > 0;
            }
        } else if (wijze == "tekst") {
            for (const std::string& tekst : teksten) {
                afgebroken += bank::schrijf_windows1252(tekst, t, woord) == uitslag::afgebroken;
            }
        } else if (wijze == "lettergrepen") {
            static codewoord c;
            for (const std::string& tekst : teksten) {
                codeer_woord(tekst, c);
                afgebroken += deel_woord(c, s).soort == uitslag::afgebroken;
            }
        } else if (wijze == "typografisch") {
            static typografie_toestand ty;
            static codewoord c;
            for (const std::string& tekst : teksten) {
                afgebroken += deel_typografisch(tekst, c, ty).soort == uitslag::afgebroken;
            }
        } else if (wijze == "tekst_snel") {
            for (const std::string& tekst : teksten) {
                afgebroken += bank::schrijf_windows1252(tekst, s, woord) == uitslag::afgebroken;
            }
        }
    }
    return afgebroken;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(
            stderr,
            "gebruik: lijst_delen breek_af|snel|codeer|tekst|tekst_snel|lettergrepen|typografisch|leeg [rondes] "
            "[lijst]\n");
        return 2;
    }
    const int rondes = argc > 2 ? std::atoi(argv[2]) : 1;
    const char* pad = argc > 3 ? argv[3] : "/usr/share/dict/dutch";
    std::ifstream in(pad);
    if (!in) {
        std::fprintf(stderr, "lijst_delen: kan %s niet lezen (apt-get install wdutch)\n", pad);
        return 2;
    }
    std::vector<std::string> teksten;
    std::vector<codewoord> woorden;
    for (std::string regel; std::getline(in, regel);) {
        if (regel.empty()) continue;
        teksten.push_back(bank::naar_windows1252(regel));
        woorden.push_back(codeer_woord(teksten.back()));
    }
    const long afgebroken = deel(argv[1], rondes, teksten, woorden);
    std::printf("%zu woorden, %d rondes, %ld afgebroken\n", woorden.size(), rondes, afgebroken);
    return 0;
}
