// Kwistelaar next to libhyphen, the pattern hyphenator, on Debian's Dutch word
// list, one thread each: words per second, the heaviest words, and the afbreek
// command on the whole list. The last line is the ratio of the throughputs.
//
// The list and the patterns are read from KWISTELAAR_WOORDEN and
// KWISTELAAR_PATRONEN when set (tools/meet.sh sets both), otherwise from where
// wdutch and hyphen-nl put them.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <hyphen.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/deling.h"
#include "engine/referentie/breek_af.h"
#include "engine/snel.h"
#include "kwistelaar/afbreken.h"
#include "tekst/omzetten.h"
#include "zware_woorden.h"

extern char** environ;

namespace {

using namespace kwistelaar;

std::string pad_uit(const char* variabele, const char* anders) {
    const char* waarde = std::getenv(variabele);
    return waarde != nullptr && *waarde != '\0' ? waarde : anders;
}

const std::string woordenlijst_pad = pad_uit("KWISTELAAR_WOORDEN", "/usr/share/dict/dutch");
const std::string patronen_pad = pad_uit("KWISTELAAR_PATRONEN", "/usr/share/hyphen/hyph_nl_NL.dic");

// The list is UTF-8, one word a line. Every word is converted before any
// timing starts, so each side is timed on the text it reads itself.
struct woordenlijst {
    std::vector<std::string> utf8;
    std::vector<std::string> windows1252;
    // Lower case ISO 8859-1, as the Dutch patterns declare; libhyphen
    // neither folds case nor reads UTF-8 with them.
    std::vector<std::string> latin1;
    // The Windows-1252 words already in codes, for the division alone.
    std::vector<codewoord> codes;
    std::size_t langste = 0;
};

std::string naar_latin1_klein(const std::string& windows1252) {
    std::string uit = windows1252;
    for (char& c : uit) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b <= 0x9F) {
            c = '?';  // € and the other characters Latin-1 lacks
        } else if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) {
            c = static_cast<char>(b + 0x20);
        }
    }
    return uit;
}

const woordenlijst& lijst() {
    static const woordenlijst l = [] {
        std::ifstream in(woordenlijst_pad);
        if (!in) throw std::runtime_error("kan " + woordenlijst_pad + " niet lezen (apt-get install wdutch)");
        woordenlijst uit;
        for (std::string regel; std::getline(in, regel);) {
            if (regel.empty()) continue;
            uit.windows1252.push_back(bank::naar_windows1252(regel));
            uit.latin1.push_back(naar_latin1_klein(uit.windows1252.back()));
            uit.codes.push_back(codeer_woord(std::string_view(uit.windows1252.back()).substr(0, max_tekens)));
            uit.langste = std::max(uit.langste, regel.size());
            uit.utf8.push_back(std::move(regel));
        }
        return uit;
    }();
    return l;
}

void zet_woorden(benchmark::State& state, std::size_t per_ronde) {
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * per_ronde));
}

// Dividing and writing the divided word, as the command does for each line:
// step by step (toestand) or through the fast path (snel_toestand).
template <class Toestand>
void kwistelaar_schrijven(benchmark::State& state) {
    const auto& woorden = lijst().windows1252;
    Toestand t;
    std::string woord;
    std::size_t afgebroken = 0;
    for (auto _ : state) {
        afgebroken = 0;
        for (const auto& w : woorden) {
            afgebroken += bank::schrijf_windows1252(w, t, woord) == uitslag::afgebroken;
            benchmark::DoNotOptimize(woord.data());
        }
    }
    zet_woorden(state, woorden.size());
    state.counters["afgebroken"] = static_cast<double>(afgebroken) / static_cast<double>(woorden.size());
}

// The division alone, on words already in codes: the step-by-step engine
// and the fast path.
void deling_breek_af(benchmark::State& state) {
    const auto& woorden = lijst().codes;
    toestand t;
    for (auto _ : state) {
        for (const auto& w : woorden) {
            t.pad_lengte = 0;
            t.aantal_grepen = 0;
            benchmark::DoNotOptimize(breek_af(t, w));
        }
    }
    zet_woorden(state, woorden.size());
}

void deling_snel(benchmark::State& state) {
    const auto& woorden = lijst().codes;
    snel_toestand s;
    for (auto _ : state) {
        for (const auto& w : woorden) benchmark::DoNotOptimize(breek_af_snel(s, w));
    }
    zet_woorden(state, woorden.size());
}

// The text into codes alone, which both ways share, into a codewoord kept
// from word to word as in a werkplaats.
void codering(benchmark::State& state) {
    const auto& woorden = lijst().windows1252;
    codewoord c;
    for (auto _ : state) {
        for (const auto& w : woorden) {
            codeer_woord(std::string_view(w).substr(0, max_tekens), c);
            benchmark::DoNotOptimize(c);
        }
    }
    zet_woorden(state, woorden.size());
}

// The public function on the UTF-8 words, the divided word written from its breaks.
void kwistelaar_utf8(benchmark::State& state) {
    const auto& l = lijst();
    std::string woord;
    woord.reserve(2 * l.langste);
    std::size_t afgebroken = 0;
    for (auto _ : state) {
        afgebroken = 0;
        for (const auto& w : l.utf8) {
            const breekpunten b = afbreekpunten(w);
            woord.clear();
            std::size_t vanaf = 0;
            for (std::size_t p : b) {
                woord.append(w, vanaf, p - vanaf);
                woord += '-';
                vanaf = p;
            }
            woord.append(w, vanaf);
            afgebroken += b.soort == afloop::afgebroken;
            benchmark::DoNotOptimize(woord.data());
        }
    }
    zet_woorden(state, l.utf8.size());
    state.counters["afgebroken"] = static_cast<double>(afgebroken) / static_cast<double>(l.utf8.size());
}

// The patterns' first line names their encoding; the words are converted for
// ISO 8859-1 only, so any other stops the measurement.
HyphenDict* laad_patronen() {
    std::ifstream in(patronen_pad);
    std::string codering;
    std::getline(in, codering);
    if (!in) throw std::runtime_error("kan " + patronen_pad + " niet lezen (apt-get install hyphen-nl)");
    if (codering.rfind("ISO8859-1", 0) != 0) {
        throw std::runtime_error(patronen_pad + " is in " + codering + ", niet ISO8859-1");
    }
    HyphenDict* patronen = hnj_hyphen_load(patronen_pad.c_str());
    if (patronen == nullptr) throw std::runtime_error("libhyphen kan " + patronen_pad + " niet laden");
    return patronen;
}

// libhyphen writes the hyphenated word itself, with '=' at each break.
void libhyphen(benchmark::State& state) {
    const auto& l = lijst();
    HyphenDict* patronen = laad_patronen();
    std::vector<char> breuken(l.langste + 5);
    std::vector<char> woord(2 * l.langste + 5);
    for (auto _ : state) {
        for (const auto& w : l.latin1) {
            char** vervanging = nullptr;
            int* plaats = nullptr;
            int* weg = nullptr;
            hnj_hyphen_hyphenate2(patronen, w.data(), static_cast<int>(w.size()), breuken.data(), woord.data(),
                                  &vervanging, &plaats, &weg);
            benchmark::DoNotOptimize(woord.data());
            if (vervanging != nullptr) {  // the Dutch patterns have no replacements; stay correct all the same
                for (std::size_t i = 0; i < w.size(); ++i) std::free(vervanging[i]);
                std::free(vervanging);
                std::free(plaats);
                std::free(weg);
            }
        }
    }
    zet_woorden(state, l.latin1.size());
    hnj_hyphen_free(patronen);
}

BENCHMARK(kwistelaar_schrijven<toestand>)
    ->Name("kwistelaar_windows1252")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(kwistelaar_schrijven<snel_toestand>)
    ->Name("kwistelaar_snel")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(kwistelaar_utf8)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(libhyphen)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(deling_breek_af)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(deling_snel)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(codering)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// One heavy word at a time, on the same path as the word list.
void zwaar_woord(benchmark::State& state, const std::string& woord) {
    const std::string tekst = bank::naar_windows1252(woord);
    toestand t;
    for (auto _ : state) benchmark::DoNotOptimize(bank::deel_windows1252(tekst, t));
    state.counters["aanroepen"] = t.aanroepen;
}

void zwaar_woord_snel(benchmark::State& state, const std::string& woord) {
    const std::string tekst = bank::naar_windows1252(woord);
    snel_toestand s;
    for (auto _ : state) benchmark::DoNotOptimize(bank::deel_windows1252(tekst, s));
}

// The afbreek program itself, started on a file for standard input and
// writing to /dev/null; its status is 1 because some words have no division.
// Adds the processor time it used, which other work on the machine does not
// stretch as it does the time on the clock.
int draai_afbreek(const std::vector<std::string>& argumenten, const std::string& invoer, double& cpu_seconden) {
    posix_spawn_file_actions_t acties;
    posix_spawn_file_actions_init(&acties);
    posix_spawn_file_actions_addopen(&acties, STDIN_FILENO, invoer.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&acties, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const auto& a : argumenten) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t kind = 0;
    const int fout = posix_spawn(&kind, argv[0], &acties, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acties);
    if (fout != 0) return -1;
    int status = 0;
    rusage gebruik{};
    if (wait4(kind, &status, 0, &gebruik) != kind || !WIFEXITED(status)) return -1;
    const auto seconden = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
    };
    cpu_seconden += seconden(gebruik.ru_utime) + seconden(gebruik.ru_stime);
    return WEXITSTATUS(status);
}

void afbreek_eind_tot_eind(benchmark::State& state, const std::vector<std::string>& argumenten,
                           const std::string& invoer, std::int64_t woorden, std::int64_t bytes) {
    double cpu_seconden = 0;
    for (auto _ : state) {
        const int status = draai_afbreek(argumenten, invoer, cpu_seconden);
        if (status != 0 && status != 1) {
            state.SkipWithError("afbreek faalde");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * woorden);
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["woorden_per_cpu_s"] = static_cast<double>(state.iterations() * woorden) / cpu_seconden;
    state.counters["mb_per_cpu_s"] = static_cast<double>(state.iterations() * bytes) / 1e6 / cpu_seconden;
}

// Running text made of the word list: sentences of twelve words, one a line,
// with a comma in the middle. Words with blanks or hyphens stay as they are.
std::string schrijf_lopende_tekst(std::int64_t& bytes) {
    char pad[] = "/tmp/kwistelaar-tekst-XXXXXX";
    const int fd = mkstemp(pad);
    if (fd < 0) throw std::runtime_error("kan geen tijdelijk bestand maken");
    std::string tekst;
    const auto& woorden = lijst().utf8;
    for (std::size_t i = 0; i < woorden.size(); ++i) {
        tekst += woorden[i];
        tekst += i % 12 == 11 ? ".\n" : i % 12 == 5 ? ", " : " ";
    }
    bytes = static_cast<std::int64_t>(tekst.size());
    const bool goed = write(fd, tekst.data(), tekst.size()) == static_cast<ssize_t>(tekst.size());
    close(fd);
    if (!goed) throw std::runtime_error("kan de tekst niet schrijven");
    return pad;
}

// The same sentences as an HTML page, as a web page or an e-book chapter
// has them: twelve sentences a paragraph, every fortieth word emphasised
// and every hundredth a link, under a head with a title, a style and a
// script.
std::string schrijf_html_document(std::int64_t& bytes) {
    char pad[] = "/tmp/kwistelaar-html-XXXXXX";
    const int fd = mkstemp(pad);
    if (fd < 0) throw std::runtime_error("kan geen tijdelijk bestand maken");
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"nl\">\n<head>\n<meta charset=\"utf-8\">\n<title>Woordenlijst</title>\n"
        "<style>p { hyphens: manual; text-align: justify; }</style>\n"
        "<script>const melding = \"Verbinding verbroken\";</script>\n</head>\n<body>\n<p>";
    const auto& woorden = lijst().utf8;
    for (std::size_t i = 0; i < woorden.size(); ++i) {
        std::string woord;
        for (const char c : woorden[i]) woord += c == '&' ? "&amp;" : c == '<' ? "&lt;" : std::string(1, c);
        if (i % 100 == 99) {
            html += "<a href=\"https://voorbeeld.nl/woorden/" + std::to_string(i) + "\">" + woord + "</a>";
        } else if (i % 40 == 39) {
            html += "<em>" + woord + "</em>";
        } else {
            html += woord;
        }
        html += i % 144 == 143 ? ".</p>\n<p>" : i % 12 == 11 ? ". " : i % 12 == 5 ? ", " : " ";
    }
    html += "</p>\n</body>\n</html>\n";
    bytes = static_cast<std::int64_t>(html.size());
    const bool goed = write(fd, html.data(), html.size()) == static_cast<ssize_t>(html.size());
    close(fd);
    if (!goed) throw std::runtime_error("kan het document niet schrijven");
    return pad;
}

// Keeps the medians of the throughputs, for the ratio at the end, and the
// bytes per second of afbreek on running text and on HTML.
class verslag : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) {
            const std::string& naam = r.run_name.function_name;
            if (r.run_type == Run::RT_Iteration) {
                const auto b = r.counters.find("bytes_per_second");
                if (b != r.counters.end()) bytes_per_seconde[naam] = b->second.value;
                const auto w = r.counters.find("woorden_per_cpu_s");
                if (w != r.counters.end()) woorden_per_cpu_seconde[naam] = w->second.value;
            }
            if (r.run_type != Run::RT_Aggregate || r.aggregate_name != "median") continue;
            const auto c = r.counters.find("items_per_second");
            if (c != r.counters.end()) per_seconde[naam] = c->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> per_seconde;
    std::map<std::string, double> bytes_per_seconde;
    // Of the programs run end to end, the words per second of processor time.
    std::map<std::string, double> woorden_per_cpu_seconde;
};

int meet(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    for (const auto& [naam, woord] : bank::zware_woorden()) {
        benchmark::RegisterBenchmark(("zwaar_woord/" + naam).c_str(), zwaar_woord, woord)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("zwaar_woord_snel/" + naam).c_str(), zwaar_woord_snel, woord)
            ->Unit(benchmark::kMicrosecond);
    }

    const auto& l = lijst();
    std::int64_t lijst_bytes = 0;
    for (const auto& w : l.utf8) lijst_bytes += static_cast<std::int64_t>(w.size()) + 1;
    const auto woorden = static_cast<std::int64_t>(l.utf8.size());
    benchmark::RegisterBenchmark("afbreek/woordenlijst", afbreek_eind_tot_eind,
                                 std::vector<std::string>{KWISTELAAR_AFBREEK}, woordenlijst_pad, woorden, lijst_bytes)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2)
        ->UseRealTime();

    // libhyphen doing the same end to end: a program that reads the list,
    // hyphenates every word and writes it.
    benchmark::RegisterBenchmark("libhyphen_afbreek/woordenlijst", afbreek_eind_tot_eind,
                                 std::vector<std::string>{LIBHYPHEN_AFBREEK, patronen_pad}, woordenlijst_pad, woorden,
                                 lijst_bytes)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2)
        ->UseRealTime();

    // Running text through afbreek --text, the whole list as sentences.
    std::int64_t tekst_bytes = 0;
    const std::string tekst_pad = schrijf_lopende_tekst(tekst_bytes);
    benchmark::RegisterBenchmark("afbreek/text", afbreek_eind_tot_eind,
                                 std::vector<std::string>{KWISTELAAR_AFBREEK, "--text"}, tekst_pad, woorden,
                                 tekst_bytes)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2)
        ->UseRealTime();

    // The same sentences as an HTML document through afbreek --html.
    std::int64_t html_bytes = 0;
    const std::string html_pad = schrijf_html_document(html_bytes);
    benchmark::RegisterBenchmark("afbreek/html", afbreek_eind_tot_eind,
                                 std::vector<std::string>{KWISTELAAR_AFBREEK, "--html"}, html_pad, woorden, html_bytes)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2)
        ->UseRealTime();

    verslag v;
    benchmark::RunSpecifiedBenchmarks(&v);
    benchmark::Shutdown();
    std::remove(tekst_pad.c_str());
    std::remove(html_pad.c_str());

    const auto tekst_mb = v.bytes_per_seconde.find("afbreek/text");
    const auto html_mb = v.bytes_per_seconde.find("afbreek/html");
    if (tekst_mb != v.bytes_per_seconde.end() && html_mb != v.bytes_per_seconde.end()) {
        std::printf("\nafbreek --text %.1f MB/s, --html %.1f MB/s (%.1f MB tekst, %.1f MB HTML)\n",
                    tekst_mb->second / 1e6, html_mb->second / 1e6, static_cast<double>(tekst_bytes) / 1e6,
                    static_cast<double>(html_bytes) / 1e6);
    }

    const auto programma = v.woorden_per_cpu_seconde.find("libhyphen_afbreek/woordenlijst");
    if (programma != v.woorden_per_cpu_seconde.end() && programma->second > 0) {
        std::printf("\nlibhyphen_afbreek %.0f woorden per processorseconde\n", programma->second);
        for (const char* naam : {"afbreek/woordenlijst", "afbreek/text"}) {
            const auto a = v.woorden_per_cpu_seconde.find(naam);
            if (a == v.woorden_per_cpu_seconde.end()) continue;
            std::printf("verhouding %s / libhyphen_afbreek: %.2f\n", naam, a->second / programma->second);
        }
    }

    const auto eigen = v.per_seconde.find("kwistelaar_windows1252");
    const auto snel = v.per_seconde.find("kwistelaar_snel");
    const auto utf8 = v.per_seconde.find("kwistelaar_utf8");
    const auto hyphen = v.per_seconde.find("libhyphen");
    if (hyphen == v.per_seconde.end() || hyphen->second <= 0) return 0;
    std::printf("\n%zu woorden uit %s, één thread; libhyphen %.0f woorden/s\n", l.utf8.size(), woordenlijst_pad.c_str(),
                hyphen->second);
    if (eigen != v.per_seconde.end()) {
        std::printf("verhouding Kwistelaar (Windows-1252) / libhyphen: %.2f\n", eigen->second / hyphen->second);
    }
    if (snel != v.per_seconde.end()) {
        std::printf("verhouding Kwistelaar (Windows-1252, snel) / libhyphen: %.2f\n", snel->second / hyphen->second);
    }
    if (utf8 != v.per_seconde.end()) {
        std::printf("verhouding Kwistelaar (UTF-8, afbreekpunten) / libhyphen: %.2f\n", utf8->second / hyphen->second);
    }
    const auto deling = v.per_seconde.find("deling_snel");
    if (deling != v.per_seconde.end()) {
        std::printf("verhouding Kwistelaar (de deling alleen, snel) / libhyphen: %.2f\n",
                    deling->second / hyphen->second);
    }
    return 0;
}

}  // namespace

// A missing word list or pattern file says which package brings it.
int main(int argc, char** argv) {
    try {
        return meet(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vergelijk_bench: %s\n", e.what());
        return 2;
    }
}
