// What a list of 10 000 exceptions costs per word: the public calls on
// Debian's Dutch word list (wdutch) with no list, with a list none of whose
// entries is a word of the list (every word looked up in vain, the cost of
// the lookup alone), and with a list of 10 000 of its words entered as the
// rules divide them (some 2.4 % found, the output unchanged).
//
// The list is read from KWISTELAAR_WOORDEN when set, else /usr/share/dict/dutch.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "kwistelaar/afbreken.h"

namespace {

using namespace kwistelaar;

const std::vector<std::string>& woorden() {
    static const std::vector<std::string> w = [] {
        const char* pad = std::getenv("KWISTELAAR_WOORDEN");
        const std::string naam = pad != nullptr && *pad != '\0' ? pad : "/usr/share/dict/dutch";
        std::ifstream in(naam);
        if (!in) throw std::runtime_error("kan " + naam + " niet lezen (apt-get install wdutch)");
        std::vector<std::string> uit;
        for (std::string regel; std::getline(in, regel);) {
            if (!regel.empty()) uit.push_back(regel);
        }
        return uit;
    }();
    return w;
}

// Words of letters only, as an entry must be: no apostrophe, hyphen or digit.
bool alleen_letters(const std::string& w) {
    try {
        uitzonderingen proef;
        proef.lees_tekst(w, "proef");
        return true;
    } catch (const uitzonderingsfout&) {
        return false;
    }
}

// 10 000 entries spread over the list: the words themselves, divided as the
// rules divide them, or each with a letter added, so that none is found.
const uitzonderingen& lijst(bool treffers) {
    static uitzonderingen lijsten[2];
    uitzonderingen& l = lijsten[treffers ? 1 : 0];
    if (l.aantal() > 0) return l;
    const auto& w = woorden();
    std::string inhoud, deling;
    opties o;
    o.scheiding = "-";
    std::size_t n = 0;
    for (std::size_t i = 0; i < w.size() && n < 10000; i += w.size() / 10000) {
        for (std::size_t j = i; j < w.size() && j < i + w.size() / 10000; ++j) {
            if (!alleen_letters(w[j])) continue;
            if (treffers) {
                // The rules' own division, cut into the word as written.
                const breekpunten b = afbreekpunten(w[j], o);
                if (b.soort != afloop::afgebroken) break;
                std::size_t vanaf = 0;
                for (const std::size_t p : b) {
                    inhoud.append(w[j], vanaf, p - vanaf);
                    inhoud += '-';
                    vanaf = p;
                }
                inhoud.append(w[j], vanaf);
            } else {
                inhoud += w[j] + "qqq";
            }
            inhoud += '\n';
            ++n;
            break;
        }
    }
    l.lees_tekst(inhoud, "bank");
    return l;
}

const uitzonderingen* kies(std::int64_t soort) { return soort == 0 ? nullptr : &lijst(soort == 2); }

const char* naam_van(std::int64_t soort) {
    return soort == 0 ? "geen_lijst" : soort == 1 ? "lijst_10000_nooit_gevonden" : "lijst_10000_woorden_uit_de_lijst";
}

// One word at a time, as a program that divides words does.
void afbreekpunten_per_woord(benchmark::State& state) {
    opties o;
    o.uitzonderingen = kies(state.range(0));
    state.SetLabel(naam_van(state.range(0)));
    const auto& w = woorden();
    std::size_t afgebroken = 0;
    for (auto _ : state) {
        afgebroken = 0;
        for (const auto& woord : w) {
            const breekpunten b = afbreekpunten(woord, o);
            afgebroken += b.soort == afloop::afgebroken;
            benchmark::DoNotOptimize(b.aantal);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * w.size()));
    state.counters["afgebroken"] = static_cast<double>(afgebroken) / static_cast<double>(w.size());
}
BENCHMARK(afbreekpunten_per_woord)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The typographic rules one word at a time, without the kinds of break (0)
// and with them (1): the kinds cost only a caller who asks for them.
void breeksoorten_per_woord(benchmark::State& state) {
    opties o;
    o.regels = regelset::typografisch;
    const bool met = state.range(0) != 0;
    state.SetLabel(met ? "met_soorten" : "zonder_soorten");
    const auto& w = woorden();
    breeksoorten s{};
    for (auto _ : state) {
        for (const auto& woord : w) {
            const breekpunten b = met ? afbreekpunten(woord, o, s) : afbreekpunten(woord, o);
            benchmark::DoNotOptimize(b.aantal);
            benchmark::DoNotOptimize(s[0]);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * w.size()));
}
BENCHMARK(breeksoorten_per_woord)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The whole list as running text, twelve words a line.
void afbreken_als_tekst(benchmark::State& state) {
    opties o;
    o.uitzonderingen = kies(state.range(0));
    state.SetLabel(naam_van(state.range(0)));
    std::string tekst;
    const auto& w = woorden();
    for (std::size_t i = 0; i < w.size(); ++i) tekst += w[i] + (i % 12 == 11 ? "\n" : " ");
    for (auto _ : state) benchmark::DoNotOptimize(afbreken(tekst, o).size());
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * w.size()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * tekst.size()));
}
BENCHMARK(afbreken_als_tekst)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
