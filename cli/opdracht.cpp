#include "opdracht.h"

#include <getopt.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

#include "kwistelaar/omzetten.h"
#include "kwistelaar/resultaat.h"

#ifndef KWISTELAAR_VERSIE
#define KWISTELAAR_VERSIE "onbekend"
#endif

namespace kwistelaar::cli {

namespace {

constexpr std::string_view hulptekst =
    "Gebruik: afbreek [OPTIE]... [WOORD]...\n"
    "Breekt Nederlandse woorden af in lettergrepen, alleen volgens regels, zonder\n"
    "woordenboek.\n"
    "\n"
    "Voor elk WOORD schrijft afbreek één regel: het woord afgebroken, zoals ra-men,\n"
    "of waarom dat niet kan. Zonder WOORD leest het één woord per regel van de\n"
    "standaardinvoer (UTF-8); een regel telt helemaal mee, spaties ook, en een\n"
    "regeleinde van Windows wordt weggelaten. Van elk woord tellen de eerste 255\n"
    "tekens.\n"
    "\n"
    "  -h, --help     deze hulp tonen en stoppen\n"
    "  -V, --version  de versie tonen en stoppen\n"
    "\n"
    "Afsluitwaarde:\n"
    "  0  elk woord is afgebroken\n"
    "  1  minstens één woord kon niet worden afgebroken\n"
    "  2  verkeerd gebruik, of een fout bij lezen of schrijven\n";

constexpr std::size_t max_tekens_per_woord = 255;

class afbreker {
public:
    explicit afbreker(std::FILE* uit) : uit_(uit) {}

    // Divides one Windows-1252 word and writes its line.
    void breek(std::string_view windows1252) {
        const afbreking a = breek_tekst_af(windows1252, toestand_);
        if (a.soort != uitkomst::afgebroken) alles_afgebroken_ = false;
        const std::string_view regel = a.regel();
        std::fwrite(regel.data(), 1, regel.size(), uit_);
        std::fputc('\n', uit_);
    }

    bool alles_afgebroken() const { return alles_afgebroken_; }

private:
    std::FILE* uit_;
    toestand toestand_;
    bool alles_afgebroken_ = true;
};

// Reads one word per line and streams: a line is converted while it is read,
// and only its first 255 characters are kept, so memory stays flat however
// long the input or its lines.
bool lees_woorden(std::FILE* in, afbreker& a) {
    omzetter woord(max_tekens_per_woord);
    bool regel_begonnen = false;
    bool wagende_cr = false;  // a carriage return is dropped only at the end of a line
    auto einde_regel = [&] {
        woord.sluit_af();
        a.breek(woord.tekst());
        woord.begin_opnieuw();
        regel_begonnen = false;
        wagende_cr = false;
    };
    auto neem = [&](std::string_view stuk) {
        if (stuk.empty()) return;
        regel_begonnen = true;
        if (wagende_cr) woord.voeg_toe("\r");
        wagende_cr = stuk.back() == '\r';
        if (wagende_cr) stuk.remove_suffix(1);
        woord.voeg_toe(stuk);
    };

    std::vector<char> buffer(std::size_t{1} << 16);
    for (;;) {
        const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), in);
        std::string_view rest(buffer.data(), n);
        while (!rest.empty()) {
            const std::size_t nl = rest.find('\n');
            if (nl == std::string_view::npos) {
                neem(rest);
                break;
            }
            neem(rest.substr(0, nl));
            einde_regel();
            rest.remove_prefix(nl + 1);
        }
        if (n < buffer.size()) break;
    }
    if (std::ferror(in)) return false;
    if (regel_begonnen) einde_regel();
    return true;
}

}  // namespace

int voer_uit(int argc, char* argv[], std::FILE* in, std::FILE* uit, std::FILE* fout) {
    static const option opties[] = {
        {"help", no_argument, nullptr, 'h'},
        {"version", no_argument, nullptr, 'V'},
        {nullptr, 0, nullptr, 0},
    };
    opterr = 0;
    optind = 0;  // also resets getopt's own state, so voer_uit can run more than once
    for (;;) {
        const int c = getopt_long(argc, argv, "hV", opties, nullptr);
        if (c == -1) break;
        switch (c) {
            case 'h':
                std::fwrite(hulptekst.data(), 1, hulptekst.size(), uit);
                return std::fflush(uit) == 0 ? status_alles_afgebroken : status_fout;
            case 'V':
                std::fprintf(uit, "afbreek (Kwistelaar) %s\n", KWISTELAAR_VERSIE);
                return std::fflush(uit) == 0 ? status_alles_afgebroken : status_fout;
            default: {
                const char* wat = optind >= 1 && optind <= argc ? argv[optind - 1] : "";
                if (std::strncmp(wat, "--", 2) == 0) {
                    std::fprintf(fout, "afbreek: ongeldige optie '%s'\n", wat);
                } else {
                    std::fprintf(fout, "afbreek: ongeldige optie -- '%c'\n", optopt);
                }
                std::fputs("Probeer 'afbreek --help' voor meer informatie.\n", fout);
                return status_fout;
            }
        }
    }

    afbreker a(uit);
    if (optind < argc) {
        for (int i = optind; i < argc; ++i) a.breek(naar_windows1252(argv[i], max_tekens_per_woord));
    } else if (!lees_woorden(in, a)) {
        const int fout_nummer = errno;
        std::fflush(uit);
        std::fprintf(fout, "afbreek: lezen van de invoer mislukt: %s\n", std::strerror(fout_nummer));
        return status_fout;
    }
    if (std::fflush(uit) != 0 || std::ferror(uit)) {
        std::fprintf(fout, "afbreek: schrijven mislukt: %s\n", std::strerror(errno));
        return status_fout;
    }
    return a.alles_afgebroken() ? status_alles_afgebroken : status_niet_alles;
}

}  // namespace kwistelaar::cli
