#include "opdracht.h"

#include <getopt.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "epub.h"
#include "kwistelaar/afbreken.h"
#include "tekst/meldingen.h"

#ifndef KWISTELAAR_VERSIE
#define KWISTELAAR_VERSIE "onbekend"
#endif

namespace kwistelaar::cli {

namespace {

constexpr std::string_view hulptekst =
    "Gebruik: afbreek [OPTIE]... [WOORD]...\n"
    "   of:   afbreek --text [OPTIE]... [BESTAND]...\n"
    "   of:   afbreek --html [OPTIE]... [BESTAND]...\n"
    "   of:   afbreek --epub [OPTIE]... BOEK.epub -o NIEUW.epub\n"
    "Breekt Nederlandse woorden af in lettergrepen, alleen volgens regels, zonder\n"
    "woordenboek.\n"
    "\n"
    "Voor elk WOORD schrijft afbreek één regel: het woord afgebroken, zoals ra-men,\n"
    "of waarom dat niet kan. Zonder WOORD leest het één woord per regel van de\n"
    "standaardinvoer (UTF-8); een regel telt helemaal mee, spaties ook. Een\n"
    "regeleinde van Windows wordt weggelaten, en een byte order mark aan het\n"
    "begin ook. Van elk woord tellen de eerste 255 tekens.\n"
    "\n"
    "Met --text leest afbreek lopende tekst (UTF-8) uit elk BESTAND, of van de\n"
    "standaardinvoer zonder BESTAND of bij -, en schrijft die tekst met het\n"
    "scheidingsteken op elke afbreekplaats van elk woord. Al het andere blijft\n"
    "byte voor byte staan: spaties, leestekens, regeleinden, en bytes die geen\n"
    "UTF-8 zijn. Heel blijven: een woord dat niet kan worden afgebroken, een\n"
    "woord met een zacht afbreekstreepje erin (zo verandert een tweede keer\n"
    "niets), een woord in hoofdletters of met een hoofdletter na een kleine\n"
    "letter (AOW, GitHub), en web- en e-mailadressen.\n"
    "\n"
    "Met --html leest afbreek elk BESTAND (of de standaardinvoer) als één HTML- of\n"
    "XHTML-document en zet het scheidingsteken alleen in de tekst die een lezer\n"
    "als Nederlands proza ziet: niet in tags, attributen, commentaar of\n"
    "tekenverwijzingen, niet in script, style, pre, code, kbd, samp, var,\n"
    "textarea, title, svg of math, en niet waar lang een andere taal dan\n"
    "Nederlands noemt. Al het andere blijft byte voor byte staan. Een document\n"
    "in UTF-8 krijgt U+00AD, een in windows-1252 of iso-8859-15 &#173;; een\n"
    "document in een andere codering blijft ongewijzigd, met een melding.\n"
    "\n"
    "Een XHTML-document (met een XML-declaratie, een html-element in de XHTML-\n"
    "namespace, of een naam op .xhtml of .xht) wordt als XML gelezen; het moet\n"
    "welgevormd zijn. Paden, domeinen, bestandsnamen en namen als utf8proc\n"
    "blijven heel.\n"
    "\n"
    "Met --epub breekt afbreek elk Nederlands inhoudsdocument van een EPUB-boek\n"
    "af en schrijft het boek naar -o; al het andere blijft byte voor byte staan.\n"
    "\n"
    "  -t, --text             lopende tekst afbreken\n"
    "      --html             HTML- of XHTML-documenten afbreken\n"
    "      --epub             een EPUB-boek afbreken; vraagt -o\n"
    "  -o, --output=BESTAND   met --epub: het nieuwe boek\n"
    "      --parser=html|xml  met --html: elk document als HTML of als XML lezen\n"
    "      --skip=KEUZES      met --html en --epub: ook deze elementen heel laten,\n"
    "                         naar naam, .klasse of #id, met komma's: h1,.command\n"
    "      --report=BESTAND   elk verschillend woord dat niet kon worden\n"
    "                         afgebroken in BESTAND (TSV, vaakst eerst), met een\n"
    "                         regel op de standaardfout als er zulke woorden waren\n"
    "      --report-all       met --report: elk verschillend woord met zijn\n"
    "                         afbreking\n"
    "  -s, --separator=TEKST  scheidingsteken (standaard - voor woorden, het\n"
    "                         zachte afbreekstreepje U+00AD voor tekst en HTML)\n"
    "      --min-left=N       minstens N tekens voor de eerste afbreekplaats\n"
    "                         van een woord (standaard 1 voor woorden, 2 voor\n"
    "                         tekst)\n"
    "      --min-right=N      minstens N tekens na de laatste (standaard 1\n"
    "                         voor woorden, 2 voor tekst)\n"
    "      --caps             met --text ook woorden in hoofdletters of met een\n"
    "                         hoofdletter na een kleine letter afbreken\n"
    "      --exceptions=BESTAND\n"
    "                         eigen afbrekingen uit BESTAND (UTF-8): één woord\n"
    "                         per regel met een - op elke afbreekplaats, zoals\n"
    "                         com-pu-ter; zonder - wordt het woord nooit\n"
    "                         afgebroken; # begint commentaar. Mag vaker.\n"
    "  -h, --help             deze hulp tonen en stoppen\n"
    "  -V, --version          de versie tonen en stoppen\n"
    "\n"
    "Afsluitwaarde:\n"
    "  0  elk woord is afgebroken (met --text en --html: alles is verwerkt)\n"
    "  1  minstens één woord kon niet worden afgebroken (met --html: minstens\n"
    "     één document is ongewijzigd doorgegeven; met --epub: minstens één\n"
    "     hoofdstuk is om een fout ongewijzigd gelaten)\n"
    "  2  verkeerd gebruik, of een fout bij lezen of schrijven\n";

constexpr std::size_t blokgrootte = std::size_t{1} << 16;

constexpr const char* zip_melding = "een zip-archief; een EPUB breekt u af met --epub";

struct instellingen {
    bool tekst = false;
    bool html = false;
    // --epub, --report and the options that go with them.
    bool epub = false;
    const char* uitvoer = nullptr;
    const char* verslag = nullptr;
    bool verslag_alles = false;
    bool parser_gezet = false;
    woordtelling telling;
    opties o;
    std::vector<const char*> uitzonderingsbestanden;
    uitzonderingen lijst;
};

class afbreker {
public:
    afbreker(std::FILE* uit, const opties& o) : uit_(uit), o_(o) { uitvoer_.reserve(2 * blokgrootte); }

    // Divides one word and puts its line in the output, which is written a
    // block at a time: one write per line would cost more than the division.
    void breek(std::string_view utf8) {
        const afloop a = schrijf_deling(utf8, deling_, o_);
        if (a == afloop::afgebroken) {
            uitvoer_ += deling_;
        } else {
            alles_afgebroken_ = false;
            uitvoer_ += melding_van(a);
        }
        uitvoer_ += '\n';
        if (uitvoer_.size() >= blokgrootte) schrijf_uit();
    }

    // Hands what is held to the output stream, before each new read of the
    // input, before a message and at the end.
    void schrijf_uit() {
        std::fwrite(uitvoer_.data(), 1, uitvoer_.size(), uit_);
        uitvoer_.clear();
    }

    bool alles_afgebroken() const { return alles_afgebroken_; }

private:
    std::FILE* uit_;
    const opties& o_;
    std::string deling_;
    std::string uitvoer_;
    bool alles_afgebroken_ = true;
};

// Reads one word per line and streams: only the first bytes of a line are
// kept, enough for the 255 characters that count, so memory stays flat
// however long the input or its lines. A line that lies whole in the block
// read is divided where it lies.
bool lees_woorden(std::FILE* in, afbreker& a) {
    std::string woord;  // a line begun in an earlier block
    woord.reserve(max_woordbytes + 1);
    bool regel_begonnen = false;
    auto breek = [&a](std::string_view regel) {
        // A carriage return is dropped only at the end of a line; one byte past
        // the limit tells a line that was cut from one that was not.
        if (regel.size() <= max_woordbytes && !regel.empty() && regel.back() == '\r') regel.remove_suffix(1);
        a.breek(regel.substr(0, max_woordbytes + 1));
    };
    auto neem = [&](std::string_view stuk) {
        if (stuk.empty()) return;
        regel_begonnen = true;
        woord.append(stuk.substr(0, max_woordbytes + 1 - std::min(woord.size(), max_woordbytes + 1)));
    };

    std::vector<char> buffer(blokgrootte);
    bool eerste_blok = true;
    for (;;) {
        const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), in);
        std::string_view rest(buffer.data(), n);
        // A byte order mark, as some editors write it, is not part of the first word.
        constexpr std::string_view bom = "\xEF\xBB\xBF";
        if (eerste_blok && rest.substr(0, bom.size()) == bom) rest.remove_prefix(bom.size());
        eerste_blok = false;
        while (!rest.empty()) {
            const std::size_t nl = rest.find('\n');
            if (nl == std::string_view::npos) {
                neem(rest);
                break;
            }
            if (regel_begonnen) {
                neem(rest.substr(0, nl));
                breek(woord);
                woord.clear();
                regel_begonnen = false;
            } else {
                breek(rest.substr(0, nl));
            }
            rest.remove_prefix(nl + 1);
        }
        a.schrijf_uit();
        if (n < buffer.size()) break;
    }
    if (std::ferror(in)) return false;
    if (regel_begonnen) breek(woord);
    a.schrijf_uit();
    return true;
}

// What went wrong with a file, apart from what became of its words.
enum class bestandsfout { geen, lezen, schrijven, zip };

// Copies one text to the output with the separator at every break, block by
// block, so memory stays flat; what was read before an error is written.
bestandsfout breek_tekst(std::FILE* in, std::FILE* uit, tekstafbreker& a) {
    std::vector<char> buffer(blokgrootte);
    std::string uitvoer;
    uitvoer.reserve(2 * blokgrootte);
    auto schrijf = [&] {
        const bool goed = std::fwrite(uitvoer.data(), 1, uitvoer.size(), uit) == uitvoer.size();
        uitvoer.clear();
        return goed;
    };
    for (bool eerste = true;; eerste = false) {
        const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), in);
        if (eerste && is_zip({buffer.data(), n})) return bestandsfout::zip;
        a.voeg_toe({buffer.data(), n}, uitvoer);
        if (n < buffer.size()) break;
        if (!schrijf()) return bestandsfout::schrijven;
    }
    const bool leesfout = std::ferror(in) != 0;
    a.sluit_af(uitvoer);
    if (!schrijf()) return bestandsfout::schrijven;
    return leesfout ? bestandsfout::lezen : bestandsfout::geen;
}

void meld_schrijffout(std::FILE* fout, int fout_nummer) {
    std::fprintf(fout, "afbreek: schrijven mislukt: %s\n", std::strerror(fout_nummer));
}

// Every file in turn, like cat: a file that cannot be read gets a message and
// the others are still done.
int breek_teksten(const std::vector<const char*>& bestanden, std::FILE* in, std::FILE* uit, std::FILE* fout,
                  const instellingen& i) {
    tekstafbreker a(i.o);
    int status = status_alles_afgebroken;
    for (const char* naam : bestanden) {
        const bool standaard = std::strcmp(naam, "-") == 0;
        std::FILE* f = standaard ? in : std::fopen(naam, "rb");
        if (f == nullptr) {
            std::fprintf(fout, "afbreek: kan '%s' niet openen: %s\n", naam, std::strerror(errno));
            status = status_fout;
            continue;
        }
        const bestandsfout fout_bij = breek_tekst(f, uit, a);
        const int fout_nummer = errno;
        if (!standaard) std::fclose(f);
        if (fout_bij == bestandsfout::schrijven) {
            meld_schrijffout(fout, fout_nummer);
            return status_fout;
        }
        if (fout_bij == bestandsfout::zip) {
            std::fprintf(fout, "afbreek: %s: %s\n", standaard ? "standaardinvoer" : naam, zip_melding);
            status = status_fout;
            continue;
        }
        if (fout_bij == bestandsfout::lezen) {
            std::fflush(uit);
            std::fprintf(fout, "afbreek: %s: lezen mislukt: %s\n", standaard ? "standaardinvoer" : naam,
                         std::strerror(fout_nummer));
            status = status_fout;
        }
    }
    return status;
}

// Reads a whole file; false after a read error, with what was read kept.
bool lees_heel(std::FILE* in, std::string& inhoud) {
    inhoud.clear();
    std::vector<char> buffer(blokgrootte);
    for (;;) {
        const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), in);
        inhoud.append(buffer.data(), n);
        if (n < buffer.size()) break;
    }
    return std::ferror(in) == 0;
}

std::string waarom_ongewijzigd(const html_verslag& v) {
    switch (v.soort) {
        case html_afloop::onbekende_codering: return "codering '" + v.codering + "' wordt niet gelezen";
        case html_afloop::te_groot: return "4 GiB of groter";
        case html_afloop::te_zwaar:
            return "te zwaar om te ontleden, zoals elementen die tienduizenden diep genest zijn";
        case html_afloop::niet_welgevormd:
            return "geen welgevormde XML: " + v.melding + " (regel " + std::to_string(v.regel) + ", kolom " +
                   std::to_string(v.kolom) + "); --parser=html leest het als HTML";
        case html_afloop::zip_archief: return zip_melding;
        case html_afloop::afgebroken: break;
    }
    return "";
}

bool heeft_xhtml_naam(std::string_view naam) {
    return naam.ends_with(".xhtml") || naam.ends_with(".xht") || naam.ends_with(".XHTML") || naam.ends_with(".XHT");
}

// Every document in turn, each read whole, since a parser needs all of it.
// One that cannot be opened or read gets a message, as with --text; one
// that is left as it was is written all the same, with a message.
int breek_html(const std::vector<const char*>& bestanden, std::FILE* in, std::FILE* uit, std::FILE* fout,
               const instellingen& i) {
    int status = status_alles_afgebroken;
    std::string document;
    for (const char* naam : bestanden) {
        const bool standaard = std::strcmp(naam, "-") == 0;
        const char* getoond = standaard ? "standaardinvoer" : naam;
        std::FILE* f = standaard ? in : std::fopen(naam, "rb");
        if (f == nullptr) {
            std::fprintf(fout, "afbreek: kan '%s' niet openen: %s\n", naam, std::strerror(errno));
            status = status_fout;
            continue;
        }
        const bool gelezen = lees_heel(f, document);
        const int fout_nummer = errno;
        if (!standaard) std::fclose(f);
        html_verslag verslag;
        opties o = i.o;
        if (!i.parser_gezet && !standaard && heeft_xhtml_naam(naam)) o.ontleden = ontleder::xml;
        const std::string afgebroken = afbreken_html(document, o, verslag);
        if (verslag.soort == html_afloop::zip_archief) {
            // Not passed on: its bytes are no document to write out.
            std::fprintf(fout, "afbreek: %s: %s\n", getoond, zip_melding);
            status = status_fout;
            continue;
        }
        if (std::fwrite(afgebroken.data(), 1, afgebroken.size(), uit) != afgebroken.size()) {
            meld_schrijffout(fout, errno);
            return status_fout;
        }
        if (!gelezen) {
            std::fflush(uit);
            std::fprintf(fout, "afbreek: %s: lezen mislukt: %s\n", getoond, std::strerror(fout_nummer));
            status = status_fout;
        }
        if (verslag.soort != html_afloop::afgebroken) {
            std::fflush(uit);
            std::fprintf(fout, "afbreek: %s: %s; ongewijzigd doorgegeven\n", getoond,
                         waarom_ongewijzigd(verslag).c_str());
            if (status == status_alles_afgebroken) status = status_niet_alles;
        }
    }
    return status;
}

bool lees_getal(const char* tekst, std::optional<std::size_t>& getal) {
    const char* einde = tekst + std::strlen(tekst);
    std::size_t waarde = 0;
    const auto [p, fout] = std::from_chars(tekst, einde, waarde);
    if (fout != std::errc{} || p != einde || p == tekst) return false;
    getal = waarde;
    return true;
}

int verkeerd_gebruik(std::FILE* fout) {
    std::fputs("Probeer 'afbreek --help' voor meer informatie.\n", fout);
    return status_fout;
}

}  // namespace

int voer_uit(int argc, char* argv[], std::FILE* in, std::FILE* uit, std::FILE* fout) {
    enum : int { min_left = 256, min_right, html, caps, exceptions, epub, parser, skip, report, report_all };
    static const option opties[] = {
        {"text", no_argument, nullptr, 't'},
        {"html", no_argument, nullptr, html},
        {"separator", required_argument, nullptr, 's'},
        {"min-left", required_argument, nullptr, min_left},
        {"min-right", required_argument, nullptr, min_right},
        {"caps", no_argument, nullptr, caps},
        {"exceptions", required_argument, nullptr, exceptions},
        {"epub", no_argument, nullptr, epub},
        {"output", required_argument, nullptr, 'o'},
        {"parser", required_argument, nullptr, parser},
        {"skip", required_argument, nullptr, skip},
        {"report", required_argument, nullptr, report},
        {"report-all", no_argument, nullptr, report_all},
        {"help", no_argument, nullptr, 'h'},
        {"version", no_argument, nullptr, 'V'},
        {nullptr, 0, nullptr, 0},
    };
    instellingen i;
    opterr = 0;
    optind = 0;  // also resets getopt's own state, so voer_uit can run more than once
    for (;;) {
        const int c = getopt_long(argc, argv, ":ts:o:hV", opties, nullptr);
        if (c == -1) break;
        switch (c) {
            case 't': i.tekst = true; break;
            case html: i.html = true; break;
            case 's': i.o.scheiding = optarg; break;
            case min_left:
            case min_right:
                if (!lees_getal(optarg, c == min_left ? i.o.min_links : i.o.min_rechts)) {
                    std::fprintf(fout, "afbreek: ongeldig aantal tekens voor --%s: '%s'\n",
                                 c == min_left ? "min-left" : "min-right", optarg);
                    return verkeerd_gebruik(fout);
                }
                break;
            case caps: i.o.hoofdletters = true; break;
            case exceptions: i.uitzonderingsbestanden.push_back(optarg); break;
            case epub: i.epub = true; break;
            case 'o': i.uitvoer = optarg; break;
            case skip: i.o.overslaan = optarg; break;
            case report: i.verslag = optarg; break;
            case report_all: i.verslag_alles = true; break;
            case parser:
                if (std::strcmp(optarg, "html") != 0 && std::strcmp(optarg, "xml") != 0) {
                    std::fprintf(fout, "afbreek: --parser is html of xml, niet '%s'\n", optarg);
                    return verkeerd_gebruik(fout);
                }
                i.o.ontleden = optarg[0] == 'h' ? ontleder::html : ontleder::xml;
                i.parser_gezet = true;
                break;
            case 'h':
                std::fwrite(hulptekst.data(), 1, hulptekst.size(), uit);
                return std::fflush(uit) == 0 ? status_alles_afgebroken : status_fout;
            case 'V':
                std::fprintf(uit, "afbreek (Kwistelaar) %s\n", KWISTELAAR_VERSIE);
                return std::fflush(uit) == 0 ? status_alles_afgebroken : status_fout;
            default: {
                const char* wat = optind >= 1 && optind <= argc ? argv[optind - 1] : "";
                if (c == ':') {
                    std::fprintf(fout, "afbreek: optie '%s' vraagt een waarde\n", wat);
                } else if (std::strncmp(wat, "--", 2) == 0) {
                    std::fprintf(fout, "afbreek: ongeldige optie '%s'\n", wat);
                } else {
                    std::fprintf(fout, "afbreek: ongeldige optie -- '%c'\n", optopt);
                }
                return verkeerd_gebruik(fout);
            }
        }
    }
    if (i.tekst && i.html) {
        std::fputs("afbreek: --text en --html gaan niet samen\n", fout);
        return verkeerd_gebruik(fout);
    }
    if (i.epub && (i.tekst || i.html)) {
        std::fputs("afbreek: --epub gaat niet samen met --text of --html\n", fout);
        return verkeerd_gebruik(fout);
    }
    if (i.epub && (i.uitvoer == nullptr || optind + 1 != argc)) {
        std::fputs("afbreek: --epub vraagt één BOEK en -o NIEUW\n", fout);
        return verkeerd_gebruik(fout);
    }
    if (!i.epub && i.uitvoer != nullptr) {
        std::fputs("afbreek: -o gaat (nog) alleen samen met --epub\n", fout);
        return verkeerd_gebruik(fout);
    }
    if ((i.verslag_alles && i.verslag == nullptr) || (i.verslag != nullptr && !i.tekst && !i.html && !i.epub)) {
        std::fputs("afbreek: --report gaat samen met --text, --html of --epub; --report-all met --report\n", fout);
        return verkeerd_gebruik(fout);
    }
    if (i.verslag != nullptr) i.o.telling = &i.telling;
    // Every list is read before anything is written, so a faulty entry stops
    // the command with no output.
    for (const char* naam : i.uitzonderingsbestanden) {
        try {
            i.lijst.lees_bestand(naam);
        } catch (const uitzonderingsfout& f) {
            std::fprintf(fout, "afbreek: %s\n", f.what());
            return status_fout;
        }
    }
    if (i.lijst.aantal() > 0) i.o.uitzonderingen = &i.lijst;
    int status = status_alles_afgebroken;
    if (i.epub) {
        status = breek_epub(argv[optind], i.uitvoer, i.o, fout);
    } else if (i.tekst || i.html) {
        std::vector<const char*> bestanden(argv + optind, argv + argc);
        if (bestanden.empty()) bestanden.push_back("-");
        status = i.html ? breek_html(bestanden, in, uit, fout, i) : breek_teksten(bestanden, in, uit, fout, i);
        if (status == status_fout && std::ferror(uit)) return status;
    } else {
        afbreker a(uit, i.o);
        if (optind < argc) {
            for (int k = optind; k < argc; ++k) a.breek(argv[k]);
            a.schrijf_uit();
        } else if (!lees_woorden(in, a)) {
            const int fout_nummer = errno;
            std::fflush(uit);
            std::fprintf(fout, "afbreek: lezen van de invoer mislukt: %s\n", std::strerror(fout_nummer));
            return status_fout;
        }
        status = a.alles_afgebroken() ? status_alles_afgebroken : status_niet_alles;
    }
    if (std::fflush(uit) != 0 || std::ferror(uit)) {
        meld_schrijffout(fout, errno);
        return status_fout;
    }
    // The report leaves the status as it is: undivided words are no fault.
    if (i.verslag != nullptr && !schrijf_verslag(i.telling, i.verslag, i.verslag_alles, fout)) return status_fout;
    return status;
}

}  // namespace kwistelaar::cli
