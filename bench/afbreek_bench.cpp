// The afbreek command on large inputs: words per second, and the memory it
// holds, which must not grow with the input or with the length of its lines.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <string>

#include "opdracht.h"

namespace {

long piek_geheugen_kb() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

// The input is written piece by piece, so that the benchmark's own peak
// memory stays out of the figure.
std::FILE* invoer_van(const std::string& stuk, long keer, const std::string& slot) {
    std::FILE* f = std::tmpfile();
    for (long i = 0; i < keer; ++i) std::fwrite(stuk.data(), 1, stuk.size(), f);
    std::fwrite(slot.data(), 1, slot.size(), f);
    return f;
}

void voer_uit_over(benchmark::State& state, std::FILE* in, std::int64_t woorden, std::int64_t bytes) {
    std::FILE* uit = std::fopen("/dev/null", "w");
    char naam[] = "afbreek";
    char* argv[] = {naam, nullptr};
    for (auto _ : state) {
        std::rewind(in);
        benchmark::DoNotOptimize(kwistelaar::cli::voer_uit(1, argv, in, uit, stderr));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * woorden);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes);
    state.counters["piek_geheugen_kb"] = static_cast<double>(piek_geheugen_kb());
    std::fclose(in);
    std::fclose(uit);
}

// Five words a line group; the peak memory is the same for a thousand
// lines as for millions.
void woordenlijst(benchmark::State& state) {
    const std::string regels = "veronderstellen\nramen\nLAMPJE\nzee\xC3\xABn\ncaf\xC3\xA9\n";
    voer_uit_over(state, invoer_van(regels, state.range(0), ""), 5 * state.range(0),
                  static_cast<std::int64_t>(regels.size()) * state.range(0));
}
BENCHMARK(woordenlijst)->Arg(1 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// One line of 256 MiB: only its first 255 characters matter, and only they are kept.
void een_lange_regel(benchmark::State& state) {
    const std::string stuk(1 << 20, 'a');
    voer_uit_over(state, invoer_van(stuk, 256, "\n"), 1, std::int64_t{256} << 20);
}
BENCHMARK(een_lange_regel)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
