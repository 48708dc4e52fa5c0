// How fast words are divided: ordinary words, the longest word, and the words
// on which a search without memory would not finish.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/deling.h"
#include "tekst/omzetten.h"
#include "engine/referentie/zonder_geheugen.h"
#include "engine/snel.h"
#include "zware_woorden.h"

namespace {

using namespace kwistelaar;
using bank::herhaal;
using bank::zwaarste;

// All 24 entries are plain ASCII, so their bytes mean the same in Windows-1252, the encoding under
// which deel_windows1252 takes them.
const std::vector<std::string> gewone_woorden = {
    "ramen",    "lampje",  "evenals",   "draaien",   "veronderstellen", "algemeen",  "kaartje",   "mooiste",
    "IJsland",  "chaos",   "milieu",    "gespeld",   "herfststorm",     "onderwerp", "landstaal", "zeeen",
    "plaatsen", "beeldje", "frankrijk", "kunststof", "straat",          "daarom",    "koeien",    "gooide",
};

// Ordinary words one after another, step by step (toestand) or on the fast
// path (snel_toestand); with vers, a fresh state for every word, as a single
// call makes it.
template <class Toestand, bool vers>
void gewone_woorden_delen(benchmark::State& state) {
    std::size_t i = 0;
    // Built once, outside the timed loop, and carried from word to word; the instances with vers
    // set leave it unused.
    Toestand blijvend;
    auto deel = [&i](Toestand& t) {
        benchmark::DoNotOptimize(bank::deel_windows1252(gewone_woorden[i], t));
        // Wraps from index 23 back to 0, so each iteration times one word and the figure averages
        // over the whole list.
        i = (i + 1) % gewone_woorden.size();
    };
    for (auto _ : state) {
        // Chosen at compile time, so no branch is timed. Here the state's construction and
        // destruction fall inside the measured loop, which is what sets these instances apart from
        // the others.
        if constexpr (vers) {
            Toestand t;
            deel(t);
        } else {
            deel(blijvend);
        }
    }
    // One word per iteration, so items per second reads as words per second.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(gewone_woorden_delen<toestand, false>)->Name("gewone_woorden_afbreken");
BENCHMARK(gewone_woorden_delen<snel_toestand, false>)->Name("gewone_woorden_snel");
BENCHMARK(gewone_woorden_delen<snel_toestand, true>)->Name("gewone_woorden_snel_verse_toestand");
BENCHMARK(gewone_woorden_delen<toestand, true>)->Name("gewone_woorden_verse_toestand");

// ernstig written k times and x: many boundaries and no division, divided by
// the search with memory and by the exhaustive one.
template <bool (*driver)(toestand&, const codewoord&)>
void ernstig_keer(benchmark::State& state) {
    // Encoded before the loop, so that only the search is timed. With k = 2 the word is
    // ernstigernstigx, 15 letters; with k = 17 it has 120.
    const codewoord w = codeer_woord(herhaal("ernstig", static_cast<int>(state.range(0))) + "x");
    toestand t;
    for (auto _ : state) {
        // The driver is called directly on a state that outlives the iteration, so the path and
        // pieces left by the previous run are cleared first.
        t.pad_lengte = 0;
        t.aantal_grepen = 0;
        benchmark::DoNotOptimize(driver(t, w));
    }
    state.counters["aanroepen"] = t.aanroepen;
    state.counters["codes"] = w.lengte;
}
BENCHMARK(ernstig_keer<breek_af>)->DenseRange(2, 17, 3)->Unit(benchmark::kMicrosecond);
// Stops at k = 6, 43 letters, because the exhaustive search repeats work that the one with memory
// saves.
BENCHMARK(ernstig_keer<breek_af_zonder_geheugen>)->DenseRange(2, 6, 1)->Unit(benchmark::kMicrosecond);

// Takes the same words and range as the breek_af run above, so the two can be compared argument by
// argument.
void ernstig_keer_snel(benchmark::State& state) {
    const codewoord w = codeer_woord(herhaal("ernstig", static_cast<int>(state.range(0))) + "x");
    snel_toestand s;
    for (auto _ : state) benchmark::DoNotOptimize(breek_af_snel(s, w));
    state.counters["codes"] = w.lengte;
}
BENCHMARK(ernstig_keer_snel)->DenseRange(2, 17, 3)->Unit(benchmark::kMicrosecond);

// The first three are 126 bytes long and the fourth is 123: ten times twelve letters plus three.
const std::vector<std::string> langste = {herhaal("ba", 63), herhaal("ernstig", 18), std::string(126, '\x7f'),
                                          herhaal("veronderstel", 10) + "len", zwaarste};

void langste_woorden(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        // A new state for each word, so its setup counts in the time.
        toestand t;
        benchmark::DoNotOptimize(bank::deel_windows1252(langste[i], t));
        i = (i + 1) % langste.size();
    }
}
BENCHMARK(langste_woorden)->Unit(benchmark::kMicrosecond);

void langste_woorden_snel(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        snel_toestand s;
        benchmark::DoNotOptimize(bank::deel_windows1252(langste[i], s));
        i = (i + 1) % langste.size();
    }
}
BENCHMARK(langste_woorden_snel)->Unit(benchmark::kMicrosecond);

void zwaarste_woord(benchmark::State& state) {
    toestand t;
    for (auto _ : state) benchmark::DoNotOptimize(bank::deel_windows1252(zwaarste, t));
    // Read after the loop, so it shows what the state holds after the last run, not an average
    // over the iterations.
    state.counters["aanroepen"] = t.aanroepen;
}
BENCHMARK(zwaarste_woord)->Unit(benchmark::kMicrosecond);

void zwaarste_woord_snel(benchmark::State& state) {
    snel_toestand s;
    for (auto _ : state) benchmark::DoNotOptimize(bank::deel_windows1252(zwaarste, s));
}
BENCHMARK(zwaarste_woord_snel)->Unit(benchmark::kMicrosecond);

void utf8_omzetten(benchmark::State& state) {
    const std::string tekst = "Zeeën, IJsland, café, coördinatie en \u0133sberen";
    omzetter o;
    for (auto _ : state) benchmark::DoNotOptimize(zet_om(tekst, o).lengte);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * tekst.size()));
}
BENCHMARK(utf8_omzetten);

}  // namespace

BENCHMARK_MAIN();
