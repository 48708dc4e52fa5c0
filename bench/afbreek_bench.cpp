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

void voer_uit_over(benchmark::State& state, std::FILE* in, std::int64_t woorden, std::int64_t bytes,
                   const char* modus = nullptr) {
    std::FILE* uit = std::fopen("/dev/null", "w");
    char naam[] = "afbreek";
    std::string modus_argument = modus != nullptr ? modus : "";
    char* argv[] = {naam, modus != nullptr ? modus_argument.data() : nullptr, nullptr};
    const int argc = modus != nullptr ? 2 : 1;
    for (auto _ : state) {
        std::rewind(in);
        benchmark::DoNotOptimize(kwistelaar::cli::voer_uit(argc, argv, in, uit, stderr));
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

// Running text: a paragraph of Dutch with punctuation, capitals, a diaeresis
// and a word that cannot be divided, repeated.
void lopende_tekst(benchmark::State& state) {
    const std::string alinea =
        "De assistent-leraar veronderstelde, evenals de anderen, dat de ramen van het "
        "IJslandse caf\xC3\xA9 open stonden. Zee\xC3\xABn en rivieren; auto's en fietsen!\n";
    const std::int64_t woorden = 25;
    voer_uit_over(state, invoer_van(alinea, state.range(0), ""), woorden * state.range(0),
                  static_cast<std::int64_t>(alinea.size()) * state.range(0), "--text");
}
BENCHMARK(lopende_tekst)->Arg(1 << 10)->Arg(1 << 18)->Unit(benchmark::kMillisecond);

// One word of 256 MiB in running text: it is too long, so it is written as it
// comes and never held whole.
void lopende_tekst_een_lang_woord(benchmark::State& state) {
    const std::string stuk(1 << 20, 'a');
    voer_uit_over(state, invoer_van(stuk, 256, "\n"), 1, std::int64_t{256} << 20, "--text");
}
BENCHMARK(lopende_tekst_een_lang_woord)->Unit(benchmark::kMillisecond)->Iterations(2);

// An HTML document: the paragraph above in <p> with some markup, under a
// head with a style and a script. A document is read and parsed whole, so
// its memory grows with it; piek_geheugen_kb against document_kb shows how
// much. Run alone for a clean figure, since the peak is the process's:
//   afbreek_bench --benchmark_filter=html_document/262144
void html_document(benchmark::State& state) {
    const std::string kop =
        "<!DOCTYPE html>\n<html lang=\"nl\"><head><meta charset=\"utf-8\"><title>Verslag</title>\n"
        "<style>p { hyphens: manual; }</style><script>const melding = \"Verbinding verbroken\";</script>\n"
        "</head><body>\n";
    const std::string alinea =
        "<p>De assistent-leraar <em>veronderstelde</em>, evenals de anderen, dat de ramen van het "
        "<a href=\"https://voorbeeld.nl/ijsland\">IJslandse caf&eacute;</a> open stonden. Zee\xC3\xABn en "
        "rivieren; auto's en <code>fietsen</code>!</p>\n";
    const std::int64_t woorden = 25;
    const std::int64_t bytes =
        static_cast<std::int64_t>(kop.size() + alinea.size() * static_cast<std::size_t>(state.range(0)) + 15);
    std::FILE* in = std::tmpfile();
    std::fwrite(kop.data(), 1, kop.size(), in);
    for (long i = 0; i < state.range(0); ++i) std::fwrite(alinea.data(), 1, alinea.size(), in);
    std::fputs("</body></html>\n", in);
    state.counters["document_kb"] = static_cast<double>(bytes) / 1024;
    voer_uit_over(state, in, woorden * state.range(0), bytes, "--html");
}
BENCHMARK(html_document)->Arg(1 << 10)->Arg(1 << 18)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
