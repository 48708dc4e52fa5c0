// What a word costs by the typographic rules next to the spoken syllables,
// over Debian's word list (wdutch): coding and deel_woord against
// deel_typografisch, which codes, runs deel_woord and then moves the
// boundaries; the words as the converter hands them over, and then the
// whole way from UTF-8 in to the divided word out.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/deling.h"
#include "tekst/omzetten.h"
#include "typografie/typografisch.h"

namespace {

using namespace kwistelaar;

// Read once, on the first call, which the benchmarks make before their timed loop. A file that
// cannot be opened gives an empty list rather than an error, so each caller must check for that.
// Empty lines are kept as words.
const std::vector<std::string>& utf8_lijst() {
    static const std::vector<std::string> woorden = [] {
        std::vector<std::string> uit;
        std::ifstream in("/usr/share/dict/dutch");
        std::string regel;
        while (std::getline(in, regel)) uit.push_back(regel);
        return uit;
    }();
    return woorden;
}

// The UTF-8 word with "-" at every break, as a program writes it.
void schrijf(const omgezet_woord& w, const codewoord& codes, const deling& d, std::string_view utf8, std::string& uit) {
    // Clearing keeps the buffer's capacity in practice, so a string passed in again and again soon
    // stops allocating.
    uit.clear();
    std::size_t vanaf = 0;
    if (d.soort == uitslag::afgebroken) {
        // The first and last entries of grepen are no breaks and are skipped. Writing k + 1 <
        // size() instead of k < size() - 1 avoids unsigned wrap-around when grepen is empty.
        for (std::size_t k = 1; k + 1 < d.grepen.size(); ++k) {
            // A boundary is an index into the codes; eerste_teken takes it to a character and bron
            // to a byte of the UTF-8 word. The steps differ: in "coëfficiënt" a break before the
            // second f lies after four characters but five bytes.
            const std::size_t byte = w.bron[codes.eerste_teken[d.grepen[k]]];
            uit.append(utf8.substr(vanaf, byte - vanaf));
            uit += '-';
            vanaf = byte;
        }
    }
    // The tail after the last break, or the whole word unchanged when it was not divided, as vanaf
    // is then still 0.
    uit.append(utf8.substr(vanaf));
}

const std::vector<std::string>& woordenlijst() {
    static const std::vector<std::string> woorden = [] {
        std::vector<std::string> uit;
        std::ifstream in("/usr/share/dict/dutch");
        omzetter o;
        std::string regel;
        while (std::getline(in, regel)) uit.emplace_back(zet_om(regel, o).windows1252());
        // The converter o is reused for every line, so each result is copied into a string of its
        // own.
        return uit;
    }();
    return woorden;
}

void lijst_lettergrepen(benchmark::State& state) {
    const auto& woorden = woordenlijst();
    // After SkipWithError the loop below runs no iterations, so woorden[0] is not touched on an
    // empty list.
    if (woorden.empty()) state.SkipWithError("no /usr/share/dict/dutch (apt-get install wdutch)");
    static snel_toestand s;
    static codewoord codes;
    std::size_t i = 0;
    for (auto _ : state) {
        codeer_woord(woorden[i], codes);
        benchmark::DoNotOptimize(deel_woord(codes, s));
        // One word an iteration, starting over at the end of the list, so items equal iterations.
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

void lijst_lettergrepen_utf8(benchmark::State& state) {
    const auto& woorden = utf8_lijst();
    if (woorden.empty()) state.SkipWithError("no /usr/share/dict/dutch (apt-get install wdutch)");
    static omzetter o;
    static snel_toestand s;
    static codewoord codes;
    std::string uit;
    std::size_t i = 0;
    for (auto _ : state) {
        // Converted inside the timed loop, unlike the words of woordenlijst().
        const omgezet_woord& w = zet_om(woorden[i], o);
        codeer_woord(w.windows1252(), codes);
        schrijf(w, codes, deel_woord(codes, s), woorden[i], uit);
        benchmark::DoNotOptimize(uit.data());
        if (++i == woorden.size()) i = 0;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(lijst_lettergrepen_utf8);

void lijst_typografisch_utf8(benchmark::State& state) {
    const auto& woorden = utf8_lijst();
    if (woorden.empty()) state.SkipWithError("no /usr/share/dict/dutch (apt-get install wdutch)");
    static omzetter o;
    static typografie_toestand t;
    static codewoord codes;
    std::string uit;
    std::size_t i = 0;
    for (auto _ : state) {
        const omgezet_woord& w = zet_om(woorden[i], o);
        // deel_typografisch fills codes while the arguments are evaluated; schrijf takes codes by
        // reference and so reads this word's codes.
        schrijf(w, codes, deel_typografisch(w.windows1252(), codes, t), woorden[i], uit);
        benchmark::DoNotOptimize(uit.data());
        if (++i == woorden.size()) i = 0;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(lijst_typografisch_utf8);

}  // namespace

BENCHMARK_MAIN();
