// What a word costs by the typographic rules next to the spoken syllables,
// over Debian's word list (wdutch) as the converter hands it over: coding and
// deel_woord against deel_typografisch, which codes, runs deel_woord and
// then moves the boundaries.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "kwistelaar/deling.h"
#include "kwistelaar/omzetten.h"
#include "kwistelaar/typografisch.h"

namespace {

using namespace kwistelaar;

const std::vector<std::string>& woordenlijst() {
    static const std::vector<std::string> woorden = [] {
        std::vector<std::string> uit;
        std::ifstream in("/usr/share/dict/dutch");
        omzetter o;
        std::string regel;
        while (std::getline(in, regel)) uit.emplace_back(zet_om(regel, o).windows1252());
        return uit;
    }();
    return woorden;
}

void lijst_lettergrepen(benchmark::State& state) {
    const auto& woorden = woordenlijst();
    if (woorden.empty()) state.SkipWithError("no /usr/share/dict/dutch (apt-get install wdutch)");
    static snel_toestand s;
    static codewoord codes;
    std::size_t i = 0;
    for (auto _ : state) {
        codeer_woord(woorden[i], codes);
        benchmark::DoNotOptimize(deel_woord(codes, s));
        if (++i == woorden.size()) i = 0;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(lijst_lettergrepen);

void lijst_typografisch(benchmark::State& state) {
    const auto& woorden = woordenlijst();
    if (woorden.empty()) state.SkipWithError("no /usr/share/dict/dutch (apt-get install wdutch)");
    static typografie_toestand t;
    static codewoord codes;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(deel_typografisch(woorden[i], codes, t));
        if (++i == woorden.size()) i = 0;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(lijst_typografisch);

}  // namespace

BENCHMARK_MAIN();
