#include "opdracht.h"

#include <fcntl.h>
#include <getopt.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "epub.h"
#include "html/brede_codering.h"
#include "kwistelaar/afbreken.h"
#include "tekst/meldingen.h"
#include "tekst/ontsnappen.h"
#include "uitvoer.h"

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
    "af en schrijft het boek naar -o (of met --in-place naar het boek zelf); al\n"
    "het andere blijft byte voor byte staan.\n"
    "\n"
    "Een bestand dat zowel invoer als uitvoer is, wordt geweigerd voordat er iets\n"
    "geschreven is; herschrijf het met --in-place of -o. Een herschreven bestand\n"
    "houdt zijn rechten, eigenaar, ACL's en uitgebreide attributen; /dev/stdout en\n"
    "andere descriptors worden doorgeschreven, niet vervangen.\n"
    "\n"
    "  -t, --text             lopende tekst afbreken\n"
    "      --html             HTML- of XHTML-documenten afbreken\n"
    "      --epub             een EPUB-boek afbreken; vraagt -o of --in-place\n"
    "      --parser=html|xml  met --html: elk document als HTML of als XML lezen\n"
    "      --skip=KEUZES      met --html en --epub: ook deze elementen heel laten,\n"
    "                         naar naam, .klasse of #id, met komma's: h1,.command\n"
    "      --report=BESTAND   elk verschillend woord dat niet kon worden\n"
    "                         afgebroken in BESTAND (TSV, vaakst eerst), met een\n"
    "                         regel op de standaardfout als er zulke woorden\n"
    "                         waren; alleen zo, met =\n"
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
    "      --rules=REGELS     lettergrepen: gesproken lettergrepen (standaard\n"
    "                         voor woorden); typografisch: zoals gedrukt\n"
    "                         Nederlands afbreekt, met voor- en achtervoegsels\n"
    "                         en samenstellingen eerst (standaard voor tekst en\n"
    "                         HTML)\n"
    "      --breaks=SOORTEN   alleen afbreken op deze soorten afbreekplaatsen,\n"
    "                         met komma's: naad (tussen de delen van een\n"
    "                         samenstelling: plaats-vervanger), na_voorvoegsel\n"
    "                         (ver-anderen), voor_achtervoegsel (vrij-heid),\n"
    "                         binnen_deel (ra-men), onbekend (elke plaats van\n"
    "                         --rules=lettergrepen), uitzondering (uit\n"
    "                         --exceptions); standaard alle. --breaks=naad\n"
    "                         voor koppen en titels\n"
    "      --exceptions=BESTAND\n"
    "                         eigen afbrekingen uit BESTAND (UTF-8): één woord\n"
    "                         per regel met een - op elke afbreekplaats, zoals\n"
    "                         com-pu-ter; zonder - wordt het woord nooit\n"
    "                         afgebroken; # begint commentaar. Mag vaker.\n"
    "  -o, --output=BESTAND   naar BESTAND schrijven in plaats van naar de\n"
    "                         standaarduitvoer; BESTAND wordt pas vervangen als\n"
    "                         alles zonder fout is geschreven\n"
    "  -i, --in-place         met --text, --html of --epub: elk BESTAND zelf\n"
    "                         herschrijven;\n"
    "                         een bestand blijft zoals het was als er iets misgaat\n"
    "      --force            met -o, --in-place en --report ook een bestand\n"
    "                         vervangen dat alleen-lezen is, van een ander is of\n"
    "                         meer namen heeft (harde koppelingen)\n"
    "      --max-size=N       een HTML-document of lijst met uitzonderingen van\n"
    "                         meer dan N bytes weigeren, en een boek dat tot meer\n"
    "                         uitpakt (standaard 32M; K, M en G mogen erachter)\n"
    "  -h, --help             deze hulp tonen en stoppen\n"
    "  -V, --version          de versie tonen en stoppen\n"
    "\n"
    "Afsluitwaarde:\n"
    "  0  elk woord is afgebroken (met --text en --html: alles is verwerkt)\n"
    "  1  minstens één woord kon niet worden afgebroken (met --text en --html:\n"
    "     minstens één bestand is ongewijzigd doorgegeven; met --epub: minstens\n"
    "     één hoofdstuk is om een fout ongewijzigd gelaten)\n"
    "  2  verkeerd gebruik, een fout bij lezen of schrijven, of geheugen vol\n";

constexpr std::size_t blokgrootte = std::size_t{1} << 16;

// A document read whole, or a list of exceptions, larger than this is refused
// unless --max-size says otherwise: reading it whole takes a multiple of it.
constexpr std::size_t standaard_max_grootte = std::size_t{32} << 20;

constexpr const char* zip_melding = "een zip-archief; een EPUB breekt u af met --epub";

struct instellingen {
    bool tekst = false;
    bool html = false;
    bool ter_plaatse = false;
    bool forceren = false;
    const char* uitvoerbestand = nullptr;
    std::size_t max_grootte = standaard_max_grootte;
    // --epub, --report and the options that go with them.
    bool epub = false;
    const char* verslag = nullptr;
    bool verslag_alles = false;
    bool parser_gezet = false;
    woordtelling telling;
    opties o;
    std::vector<const char*> uitzonderingsbestanden;
    uitzonderingen lijst;
};

// The file being worked on, for the message when memory runs out.
std::string bezig;

// A name from outside as messages show it.
std::string getoond(std::string_view naam) { return ontsnapt(naam); }

std::string naam_van_invoer(const char* naam) {
    return std::strcmp(naam, "-") == 0 ? std::string("standaardinvoer") : getoond(naam);
}

// A size as the user would write it for --max-size.
std::string grootte_getoond(std::size_t n) {
    if (n > 0 && n % (std::size_t{1} << 30) == 0) return std::to_string(n >> 30) + " GiB";
    if (n > 0 && n % (std::size_t{1} << 20) == 0) return std::to_string(n >> 20) + " MiB";
    if (n > 0 && n % (std::size_t{1} << 10) == 0) return std::to_string(n >> 10) + " KiB";
    return std::to_string(n) + " bytes";
}

bool schrijf(std::FILE* uit, std::string_view s) {
    return std::fwrite(s.data(), 1, s.size(), uit) == s.size() && !std::ferror(uit);
}

// What became of one input, worst last.
enum class uitkomst { afgebroken, niet_alles, fout, schrijffout };

int status_van(uitkomst u) {
    switch (u) {
        case uitkomst::afgebroken: return status_alles_afgebroken;
        case uitkomst::niet_alles: return status_niet_alles;
        default: return status_fout;
    }
}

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
    // input, before a message and at the end. After the first failure
    // nothing more is written.
    void schrijf_uit() {
        if (!mislukt_ && !schrijf(uit_, uitvoer_)) {
            mislukt_ = true;
            fout_nummer_ = errno;
        }
        uitvoer_.clear();
    }

    bool alles_afgebroken() const { return alles_afgebroken_; }
    bool mislukt() const { return mislukt_; }
    int fout_nummer() const { return fout_nummer_; }

private:
    std::FILE* uit_;
    const opties& o_;
    std::string deling_;
    std::string uitvoer_;
    bool alles_afgebroken_ = true;
    bool mislukt_ = false;
    int fout_nummer_ = 0;
};

// Reads one word per line and streams: only the first bytes of a line are
// kept, enough for the 255 characters that count, so memory stays flat
// however long the input or its lines. A line that lies whole in the block
// read is divided where it lies. Stops at the first write error, with
// input still to come.
uitkomst lees_woorden(std::FILE* in, afbreker& a, int& fout_nummer) {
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
        if (a.mislukt()) break;
        if (n < buffer.size()) break;
    }
    if (!a.mislukt() && std::ferror(in)) {
        fout_nummer = errno;
        return uitkomst::fout;
    }
    if (regel_begonnen) breek(woord);
    a.schrijf_uit();
    if (a.mislukt()) {
        fout_nummer = a.fout_nummer();
        return uitkomst::schrijffout;
    }
    return a.alles_afgebroken() ? uitkomst::afgebroken : uitkomst::niet_alles;
}

// Copies one text to the output with the separator at every break, block by
// block, so memory stays flat; what was read before an error is written. A
// text in UTF-16 or UTF-32 is copied as it was, with a message.
uitkomst breek_tekst(std::FILE* in, const std::string& naam, std::FILE* uit, std::FILE* fout, tekstafbreker& a,
                     int& fout_nummer) {
    std::vector<char> buffer(blokgrootte);
    std::string uitvoer;
    uitvoer.reserve(2 * blokgrootte);
    auto schrijf_uitvoer = [&] {
        const bool goed = schrijf(uit, uitvoer);
        uitvoer.clear();
        return goed;
    };
    std::string_view breed;
    for (bool eerste = true;; eerste = false) {
        const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), in);
        const std::string_view blok(buffer.data(), n);
        if (eerste && is_zip(blok)) {
            std::fprintf(fout, "afbreek: %s: %s\n", naam.c_str(), zip_melding);
            return uitkomst::fout;
        }
        if (eerste) breed = brede_codering(blok);
        if (breed.empty()) {
            a.voeg_toe(blok, uitvoer);
        } else {
            uitvoer.append(blok);
        }
        if (n < buffer.size()) break;
        if (!schrijf_uitvoer()) {
            fout_nummer = errno;
            // What is held back belongs to this text, not to the next file.
            a.sluit_af(uitvoer);
            return uitkomst::schrijffout;
        }
    }
    const bool leesfout = std::ferror(in) != 0;
    const int lees_nummer = errno;
    if (breed.empty()) a.sluit_af(uitvoer);
    if (!schrijf_uitvoer()) {
        fout_nummer = errno;
        return uitkomst::schrijffout;
    }
    if (leesfout) {
        std::fflush(uit);
        std::fprintf(fout, "afbreek: %s: lezen mislukt: %s\n", naam.c_str(), std::strerror(lees_nummer));
        return uitkomst::fout;
    }
    if (!breed.empty()) {
        std::fflush(uit);
        std::fprintf(fout, "afbreek: %s: codering '%.*s' wordt niet gelezen; ongewijzigd doorgegeven\n", naam.c_str(),
                     static_cast<int>(breed.size()), breed.data());
        return uitkomst::niet_alles;
    }
    return uitkomst::afgebroken;
}

enum class lezing { goed, fout, te_groot };

// Reads a whole file, up to `grens` bytes: a regular file larger than that
// is refused before a byte is read, and is read into memory of its own size.
lezing lees_heel(std::FILE* in, std::string& inhoud, std::size_t grens) {
    inhoud.clear();
    struct stat st {};
    if (fstat(fileno(in), &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0) {
        const off_t plaats = ftello(in);
        const auto over = static_cast<std::uintmax_t>(st.st_size - std::max<off_t>(plaats, 0));
        if (over > grens) return lezing::te_groot;
        inhoud.reserve(static_cast<std::size_t>(over));
    }
    std::vector<char> buffer(blokgrootte);
    for (;;) {
        const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), in);
        if (n > grens - inhoud.size()) return lezing::te_groot;
        inhoud.append(buffer.data(), n);
        if (n < buffer.size()) break;
    }
    return std::ferror(in) == 0 ? lezing::goed : lezing::fout;
}

std::string waarom_ongewijzigd(const html_verslag& v) {
    switch (v.soort) {
        case html_afloop::onbekende_codering: return "codering '" + getoond(v.codering) + "' wordt niet gelezen";
        case html_afloop::te_groot:
            return "groter dan de parser leest (" + std::to_string(grootste_html_document) +
                   " bytes als HTML, 2 GiB als XML)";
        case html_afloop::te_zwaar:
            return "te zwaar om te ontleden, zoals elementen die tienduizenden diep genest zijn";
        case html_afloop::niet_welgevormd:
            return "geen welgevormde XML: " + v.melding + " (regel " + std::to_string(v.regel) + ", kolom " +
                   std::to_string(v.kolom) + "); --parser=html leest het als HTML";
        case html_afloop::zip_archief: return zip_melding;
        case html_afloop::geen_geheugen:
        case html_afloop::afgebroken: break;
    }
    return "";
}

bool heeft_xhtml_naam(std::string_view naam) {
    return naam.ends_with(".xhtml") || naam.ends_with(".xht") || naam.ends_with(".XHTML") || naam.ends_with(".XHT");
}

// One document, read whole, since a parser needs all of it. One that is
// left as it was is written all the same, with a message.
uitkomst breek_document(std::FILE* in, const std::string& naam, std::FILE* uit, std::FILE* fout, const instellingen& i,
                        int& fout_nummer) {
    std::string document;
    const lezing l = lees_heel(in, document, i.max_grootte);
    const int lees_nummer = errno;
    if (l == lezing::te_groot) {
        std::fflush(uit);
        std::fprintf(fout, "afbreek: %s: groter dan %s; overgeslagen (een grotere grens geeft --max-size)\n",
                     naam.c_str(), grootte_getoond(i.max_grootte).c_str());
        return uitkomst::fout;
    }
    html_verslag verslag;
    opties o = i.o;
    if (!i.parser_gezet && heeft_xhtml_naam(naam)) o.ontleden = ontleder::xml;
    std::string afgebroken;
    // Not reached without HTML, whose option is refused, and so not linked.
    if constexpr (KWISTELAAR_MET_HTML) afgebroken = afbreken_html(document, o, verslag);
    if (verslag.soort == html_afloop::geen_geheugen) throw std::bad_alloc();
    if (verslag.soort == html_afloop::zip_archief) {
        // Not passed on: its bytes are no document to write out.
        std::fprintf(fout, "afbreek: %s: %s\n", naam.c_str(), zip_melding);
        return uitkomst::fout;
    }
    document = std::string();
    if (!schrijf(uit, afgebroken)) {
        fout_nummer = errno;
        return uitkomst::schrijffout;
    }
    if (l == lezing::fout) {
        std::fflush(uit);
        std::fprintf(fout, "afbreek: %s: lezen mislukt: %s\n", naam.c_str(), std::strerror(lees_nummer));
        return uitkomst::fout;
    }
    if (verslag.soort != html_afloop::afgebroken) {
        std::fflush(uit);
        std::fprintf(fout, "afbreek: %s: %s; ongewijzigd doorgegeven\n", naam.c_str(),
                     waarom_ongewijzigd(verslag).c_str());
        return uitkomst::niet_alles;
    }
    return uitkomst::afgebroken;
}

// One text or document from an open file to `uit`.
class verwerker {
public:
    verwerker(const instellingen& i, std::FILE* fout) : i_(i), fout_(fout), a_(i.o) {}

    uitkomst verwerk(std::FILE* in, const std::string& naam, std::FILE* uit, int& fout_nummer) {
        bezig = naam;
        return i_.html ? breek_document(in, naam, uit, fout_, i_, fout_nummer)
                       : breek_tekst(in, naam, uit, fout_, a_, fout_nummer);
    }

private:
    const instellingen& i_;
    std::FILE* fout_;
    tekstafbreker a_;
};

// Names the file written, unless it is standard output.
void meld_schrijffout(std::FILE* fout, const std::string& uitnaam, int fout_nummer) {
    if (uitnaam.empty()) {
        std::fprintf(fout, "afbreek: schrijven mislukt: %s\n", std::strerror(fout_nummer));
    } else {
        std::fprintf(fout, "afbreek: %s: schrijven mislukt: %s\n", uitnaam.c_str(), std::strerror(fout_nummer));
    }
}

// Every file in turn to one output, like cat: a file that cannot be read
// gets a message and the others are still done; the first write error ends
// it all.
int breek_bestanden(const std::vector<const char*>& bestanden, std::FILE* in, std::FILE* uit,
                    const std::string& uitnaam, std::FILE* fout, const instellingen& i) {
    verwerker v(i, fout);
    int status = status_alles_afgebroken;
    for (const char* naam : bestanden) {
        const bool standaard = std::strcmp(naam, "-") == 0;
        std::FILE* f = standaard ? in : std::fopen(naam, "rb");
        if (f == nullptr) {
            std::fflush(uit);
            std::fprintf(fout, "afbreek: kan '%s' niet openen: %s\n", getoond(naam).c_str(), std::strerror(errno));
            status = status_fout;
            continue;
        }
        int fout_nummer = 0;
        const uitkomst u = v.verwerk(f, naam_van_invoer(naam), uit, fout_nummer);
        if (!standaard) std::fclose(f);
        if (u == uitkomst::schrijffout) {
            meld_schrijffout(fout, uitnaam, fout_nummer);
            return status_fout;
        }
        status = std::max(status, status_van(u));
    }
    return status;
}

// What is no regular file cannot be put in its own place, and a name for a
// descriptor (a link to /dev/stdout) would be written through, into what it
// is read from.
bool herschrijfbaar(const char* naam, const std::string& getoond_naam, std::FILE* fout) {
    if (!plek_van(naam).doorgeschreven) return true;
    std::fprintf(fout, "afbreek: %s: geen gewoon bestand; niet herschreven\n", getoond_naam.c_str());
    return false;
}

// Each file rewritten in its own place, through a temporary file: one that
// fails stays as it was, and the others are still done. A file whose text
// is left as it was is not rewritten at all.
int herschrijf_bestanden(const std::vector<const char*>& bestanden, std::FILE* fout, const instellingen& i) {
    verwerker v(i, fout);
    int status = status_alles_afgebroken;
    for (const char* naam : bestanden) {
        const std::string getoond_naam = getoond(naam);
        std::FILE* f = nullptr;
        if (!herschrijfbaar(naam, getoond_naam, fout)) {
            status = status_fout;
            continue;
        }
        if ((f = std::fopen(naam, "rb")) == nullptr) {
            std::fprintf(fout, "afbreek: kan '%s' niet openen: %s\n", getoond_naam.c_str(), std::strerror(errno));
            status = status_fout;
            continue;
        }
        vervanging nieuw;
        if (!nieuw.open(naam, i.forceren)) {
            std::fprintf(fout, "afbreek: kan '%s' niet herschrijven: %s\n", getoond_naam.c_str(),
                         nieuw.waarom().c_str());
            std::fclose(f);
            status = status_fout;
            continue;
        }
        int fout_nummer = 0;
        uitkomst u = v.verwerk(f, getoond_naam, nieuw.stroom(), fout_nummer);
        std::fclose(f);
        if (u == uitkomst::schrijffout) {
            std::fprintf(fout, "afbreek: %s: schrijven mislukt: %s; ongewijzigd gelaten\n", getoond_naam.c_str(),
                         std::strerror(fout_nummer));
        } else if (u == uitkomst::afgebroken && !nieuw.voltooi()) {
            std::fprintf(fout, "afbreek: %s: %s; ongewijzigd gelaten\n", getoond_naam.c_str(), nieuw.waarom().c_str());
            u = uitkomst::schrijffout;
        }
        nieuw.laat_vallen();
        status = std::max(status, status_van(u));
    }
    return status;
}

// Whether an input is also the output, which would read what is written
// (the file grows without end) or find it emptied by the shell already.
// Refused, like cat does, before anything is written.
bool zelfde_als_uitvoer(std::vector<const char*> bestanden, const std::vector<const char*>& lijsten, std::FILE* in,
                        std::FILE* uit, std::FILE* fout) {
    struct stat u {};
    if (fstat(fileno(uit), &u) != 0 || !S_ISREG(u.st_mode)) return false;
    bestanden.insert(bestanden.end(), lijsten.begin(), lijsten.end());
    for (const char* naam : bestanden) {
        const bool standaard = std::strcmp(naam, "-") == 0;
        struct stat st {};
        if ((standaard ? fstat(fileno(in), &st) : stat(naam, &st)) != 0 || !zelfde_bestand(st, u)) continue;
        // Written with > rather than >>: the shell emptied it before afbreek began.
        const int vlaggen = fcntl(fileno(uit), F_GETFL);
        const bool geleegd = vlaggen != -1 && (vlaggen & O_APPEND) == 0 && u.st_size == 0;
        std::fprintf(fout,
                     "afbreek: %s: invoer en uitvoer zijn hetzelfde bestand%s; herschrijf een bestand met --in-place\n",
                     naam_van_invoer(naam).c_str(), geleegd ? ", dat de shell met > al heeft leeggemaakt" : "");
        return true;
    }
    return false;
}

// Every output named against every input, before anything is written: a
// report or output that is a file read, or a list of exceptions, would put
// itself in that file's place. Only -o may be the one input of its run,
// which it then rewrites as --in-place does, and a file rewritten in place
// is its own output; what is written through (/dev/stdout >> f) never is.
bool botst(const instellingen& i, const std::vector<const char*>& bestanden, std::FILE* in, std::FILE* uit,
           std::FILE* fout) {
    struct bestand {
        std::string wat;
        bestandsplek plek;
    };
    std::vector<bestand> invoer;
    for (const char* naam : bestanden) {
        if (std::strcmp(naam, "-") != 0) {
            invoer.push_back({"de invoer '" + getoond(naam) + "'", plek_van(naam)});
            continue;
        }
        bestandsplek p;
        p.bestaat = fstat(fileno(in), &p.st) == 0;
        invoer.push_back({"de standaardinvoer", p});
    }
    const std::size_t bestandsinvoer = invoer.size();
    for (const char* naam : i.uitzonderingsbestanden)
        invoer.push_back({"de lijst met uitzonderingen '" + getoond(naam) + "'", plek_van(naam)});

    enum class soort { uitvoer, verslag, ter_plaatse, standaard };
    struct uitgang : bestand {
        soort s;
    };
    std::vector<uitgang> uitvoer;
    if (i.uitvoerbestand != nullptr)
        uitvoer.push_back(
            {{"de uitvoer '" + getoond(i.uitvoerbestand) + "'", plek_van(i.uitvoerbestand)}, soort::uitvoer});
    if (i.verslag != nullptr)
        uitvoer.push_back({{"het verslag '" + getoond(i.verslag) + "'", plek_van(i.verslag)}, soort::verslag});
    if (i.ter_plaatse) {
        for (std::size_t k = 0; k < bestandsinvoer; ++k)
            uitvoer.push_back({{"het bestand '" + getoond(bestanden[k]) + "'", invoer[k].plek}, soort::ter_plaatse});
    }
    // What goes to standard output and error would be lost under a file
    // that takes the place of theirs.
    auto standaard = [&](const char* wat, std::FILE* f) {
        bestandsplek p;
        p.bestaat = fstat(fileno(f), &p.st) == 0;
        p.doorgeschreven = true;
        if (p.bestaat) uitvoer.push_back({{wat, p}, soort::standaard});
    };
    if (i.uitvoerbestand == nullptr && !i.ter_plaatse) standaard("de standaarduitvoer", uit);
    standaard("de standaardfout", fout);
    auto weiger = [&](const std::string& a, const std::string& b) {
        std::fprintf(fout, "afbreek: %s is hetzelfde bestand als %s; niets geschreven\n", a.c_str(), b.c_str());
        return true;
    };
    for (std::size_t u = 0; u < uitvoer.size(); ++u) {
        const uitgang& o = uitvoer[u];
        for (std::size_t k = 0; k < invoer.size() && o.s != soort::standaard; ++k) {
            const bool mag =
                k < bestandsinvoer &&
                ((o.s == soort::uitvoer && bestandsinvoer == 1 && !o.plek.doorgeschreven) || o.s == soort::ter_plaatse);
            if (!mag && o.plek.bestaat && invoer[k].plek.bestaat && zelfde_bestand(invoer[k].plek.st, o.plek.st))
                return weiger(o.wat, invoer[k].wat);
        }
        for (std::size_t v = u + 1; v < uitvoer.size(); ++v) {
            const uitgang& w = uitvoer[v];
            // Two written through, as with > log 2>&1, lose nothing.
            if ((w.s == soort::ter_plaatse && o.s == soort::ter_plaatse) ||
                (o.plek.doorgeschreven && w.plek.doorgeschreven))
                continue;
            if (zelfde_plek(o.plek, w.plek)) return weiger(o.wat, w.wat);
        }
    }
    return false;
}

bool lees_getal(const char* tekst, std::optional<std::size_t>& getal) {
    const char* einde = tekst + std::strlen(tekst);
    std::size_t waarde = 0;
    const auto [p, fout] = std::from_chars(tekst, einde, waarde);
    if (fout != std::errc{} || p != einde || p == tekst) return false;
    getal = waarde;
    return true;
}

// A number of bytes, with K, M or G for KiB, MiB or GiB.
bool lees_grootte(const char* tekst, std::size_t& grootte) {
    const char* einde = tekst + std::strlen(tekst);
    std::size_t waarde = 0;
    const auto [p, fout] = std::from_chars(tekst, einde, waarde);
    if (fout != std::errc{} || p == tekst || waarde == 0) return false;
    unsigned schuif = 0;
    if (p != einde) {
        if (p + 1 != einde) return false;
        switch (*p) {
            case 'k':
            case 'K': schuif = 10; break;
            case 'm':
            case 'M': schuif = 20; break;
            case 'g':
            case 'G': schuif = 30; break;
            default: return false;
        }
    }
    if (waarde > (static_cast<std::size_t>(-1) >> schuif)) return false;
    grootte = waarde << schuif;
    return true;
}

int verkeerd_gebruik(std::FILE* fout) {
    std::fputs("Probeer 'afbreek --help' voor meer informatie.\n", fout);
    return status_fout;
}

int onjuist(std::FILE* fout, const std::string& melding) {
    std::fprintf(fout, "afbreek: %s\n", melding.c_str());
    return verkeerd_gebruik(fout);
}

// Reads a list of exceptions, whole and within the limit, as a document.
bool lees_uitzonderingen(const char* naam, instellingen& i, std::FILE* fout) {
    bezig = getoond(naam);
    std::FILE* f = std::fopen(naam, "rb");
    std::string inhoud;
    const lezing l = f == nullptr ? lezing::fout : lees_heel(f, inhoud, i.max_grootte);
    const int fout_nummer = errno;
    if (f != nullptr) std::fclose(f);
    if (l == lezing::fout) {
        std::fprintf(fout, "afbreek: %s: kan niet worden gelezen: %s\n", bezig.c_str(), std::strerror(fout_nummer));
        return false;
    }
    if (l == lezing::te_groot) {
        std::fprintf(fout, "afbreek: %s: groter dan %s (een grotere grens geeft --max-size)\n", bezig.c_str(),
                     grootte_getoond(i.max_grootte).c_str());
        return false;
    }
    try {
        i.lijst.lees_tekst(inhoud, naam);
    } catch (const uitzonderingsfout& f) {
        std::fprintf(fout, "afbreek: %s\n", f.what());
        return false;
    }
    return true;
}

// The report leaves the status as it is: undivided words are no fault.
int met_verslag(int status, const instellingen& i, vervanging& verslag, std::FILE* fout) {
    if (i.verslag != nullptr && !schrijf_verslag(i.telling, verslag, i.verslag, i.verslag_alles, fout))
        return status_fout;
    return status;
}

int voer_uit_zelf(int argc, char* argv[], std::FILE* in, std::FILE* uit, std::FILE* fout) {
    enum : int {
        min_left = 256,
        min_right,
        html,
        caps,
        exceptions,
        max_size,
        rules,
        breaks,
        epub,
        parser,
        skip,
        report,
        report_all,
        force
    };
    static const option opties[] = {
        {"text", no_argument, nullptr, 't'},
        {"html", no_argument, nullptr, html},
        {"separator", required_argument, nullptr, 's'},
        {"min-left", required_argument, nullptr, min_left},
        {"min-right", required_argument, nullptr, min_right},
        {"caps", no_argument, nullptr, caps},
        {"exceptions", required_argument, nullptr, exceptions},
        {"output", required_argument, nullptr, 'o'},
        {"in-place", no_argument, nullptr, 'i'},
        {"max-size", required_argument, nullptr, max_size},
        {"rules", required_argument, nullptr, rules},
        {"breaks", required_argument, nullptr, breaks},
        {"epub", no_argument, nullptr, epub},
        {"parser", required_argument, nullptr, parser},
        {"skip", required_argument, nullptr, skip},
        // Only as --report=FILE: the next argument, a file to read, must
        // never become the report written over it.
        {"report", optional_argument, nullptr, report},
        {"report-all", no_argument, nullptr, report_all},
        {"force", no_argument, nullptr, force},
        {"help", no_argument, nullptr, 'h'},
        {"version", no_argument, nullptr, 'V'},
        {nullptr, 0, nullptr, 0},
    };
    instellingen i;
    opterr = 0;
    optind = 0;  // also resets getopt's own state, so voer_uit can run more than once
    for (;;) {
        const int c = getopt_long(argc, argv, ":ts:o:ihV", opties, nullptr);
        if (c == -1) break;
        switch (c) {
            case 't': i.tekst = true; break;
            case html:
                // A build without the HTML layer (KWISTELAAR_HTML=OFF) has no parser for it.
                if (!KWISTELAAR_MET_HTML) return onjuist(fout, "--html kan niet: afbreek is gebouwd zonder HTML");
                i.html = true;
                break;
            case 's': i.o.scheiding = optarg; break;
            case min_left:
            case min_right:
                if (!lees_getal(optarg, c == min_left ? i.o.min_links : i.o.min_rechts)) {
                    return onjuist(fout, std::string("ongeldig aantal tekens voor --") +
                                             (c == min_left ? "min-left" : "min-right") + ": '" + getoond(optarg) +
                                             "'");
                }
                break;
            case caps: i.o.hoofdletters = true; break;
            case exceptions: i.uitzonderingsbestanden.push_back(optarg); break;
            case 'o': i.uitvoerbestand = optarg; break;
            case 'i': i.ter_plaatse = true; break;
            case max_size:
                if (!lees_grootte(optarg, i.max_grootte))
                    return onjuist(fout, "ongeldige grootte voor --max-size: '" + getoond(optarg) + "'");
                break;
            case rules:
                if (std::strcmp(optarg, "lettergrepen") == 0) {
                    i.o.regels = regelset::lettergrepen;
                } else if (std::strcmp(optarg, "typografisch") == 0) {
                    i.o.regels = regelset::typografisch;
                } else {
                    return onjuist(fout,
                                   "onbekende regels '" + getoond(optarg) + "': kies lettergrepen of typografisch");
                }
                break;
            case breaks:
                if (const auto fout_naam = lees_soorten(optarg, i.o.soorten)) {
                    return onjuist(fout, "onbekende soort afbreekplaats '" + getoond(*fout_naam) +
                                             "' in --breaks: kies uit binnen_deel, naad, na_voorvoegsel, "
                                             "voor_achtervoegsel, onbekend en uitzondering, met komma's");
                }
                break;
            case epub:
                if (!KWISTELAAR_MET_EPUB) return onjuist(fout, "--epub kan niet: afbreek is gebouwd zonder EPUB");
                i.epub = true;
                break;
            case skip: i.o.overslaan = optarg; break;
            case report:
                if (optarg == nullptr || *optarg == '\0')
                    return onjuist(fout, "--report vraagt een bestand, als --report=BESTAND");
                i.verslag = optarg;
                break;
            case force: i.forceren = true; break;
            case report_all: i.verslag_alles = true; break;
            case parser:
                if (std::strcmp(optarg, "html") != 0 && std::strcmp(optarg, "xml") != 0)
                    return onjuist(fout, "--parser is html of xml, niet '" + getoond(optarg) + "'");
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
                if (c == ':') return onjuist(fout, "optie '" + getoond(wat) + "' vraagt een waarde");
                if (std::strncmp(wat, "--", 2) == 0) return onjuist(fout, "ongeldige optie '" + getoond(wat) + "'");
                return onjuist(fout, "ongeldige optie -- '" + getoond(std::string(1, static_cast<char>(optopt))) + "'");
            }
        }
    }
    const bool woorden = !i.tekst && !i.html && !i.epub;
    if (i.tekst && i.html) return onjuist(fout, "--text en --html gaan niet samen");
    if (i.epub && (i.tekst || i.html)) return onjuist(fout, "--epub gaat niet samen met --text of --html");
    if ((i.verslag_alles && i.verslag == nullptr) || (i.verslag != nullptr && woorden))
        return onjuist(fout, "--report gaat samen met --text, --html of --epub; --report-all met --report");
    if (i.verslag != nullptr) i.o.telling = &i.telling;
    if (i.o.scheiding) {
        const std::string_view s = *i.o.scheiding;
        if (s.empty()) return onjuist(fout, "het scheidingsteken is leeg");
        if (!is_geldige_utf8(s)) return onjuist(fout, "het scheidingsteken is geen UTF-8: '" + getoond(s) + "'");
        if (woorden && s.find_first_of("\r\n") != std::string_view::npos)
            return onjuist(fout, "een scheidingsteken met een regeleinde breekt de regel van een woord");
    }
    std::vector<const char*> bestanden(argv + optind, argv + argc);
    if (i.ter_plaatse) {
        if (woorden) return onjuist(fout, "--in-place gaat alleen met --text, --html of --epub");
        if (i.uitvoerbestand != nullptr) return onjuist(fout, "--in-place en --output gaan niet samen");
        if (bestanden.empty()) return onjuist(fout, "--in-place vraagt een of meer bestanden");
        for (const char* naam : bestanden) {
            if (std::strcmp(naam, "-") == 0) return onjuist(fout, "--in-place herschrijft geen standaardinvoer");
        }
    }
    if (!woorden && bestanden.empty()) bestanden.push_back("-");
    // A book is read whole before its new one is written beside it and
    // renamed into place, so it may be its own output.
    if (i.epub && !i.ter_plaatse &&
        (i.uitvoerbestand == nullptr || bestanden.size() != 1 || bestanden[0] == std::string_view("-")))
        return onjuist(fout, "--epub vraagt één BOEK en -o NIEUW, of --in-place en BOEKEN");
    // The files read; words given as arguments read none.
    const std::vector<const char*> invoer = woorden ? std::vector<const char*>(optind < argc ? 0 : 1, "-") : bestanden;
    if (botst(i, invoer, in, uit, fout)) return status_fout;
    // Every list is read before anything is written, so a faulty entry stops
    // the command with no output.
    for (const char* naam : i.uitzonderingsbestanden) {
        if (!lees_uitzonderingen(naam, i, fout)) return status_fout;
    }
    if (i.lijst.aantal() > 0) i.o.uitzonderingen = &i.lijst;
    bezig.clear();
    // The report is opened before anything is read, so that one that cannot
    // be written stops the run before any file is changed.
    vervanging verslag;
    if (i.verslag != nullptr && !verslag.open(i.verslag, i.forceren)) {
        std::fprintf(fout, "afbreek: kan '%s' niet schrijven: %s\n", getoond(i.verslag).c_str(),
                     verslag.waarom().c_str());
        return status_fout;
    }

    // A book is unpacked entry by entry, so --max-size bounds what it unpacks.
    kwistelaar::opties boek_opties = i.o;
    boek_opties.max_grootte = i.max_grootte;
    if (i.epub && i.ter_plaatse) {
        int status = status_alles_afgebroken;
        for (const char* boek : bestanden) {
            bezig = getoond(boek);
            vervanging nieuw;
            if (!herschrijfbaar(boek, bezig, fout)) {
                status = status_fout;
                continue;
            }
            // Opened before the book is read: what changes it meanwhile is seen.
            if (!nieuw.open(boek, i.forceren)) {
                std::fprintf(fout, "afbreek: kan '%s' niet herschrijven: %s\n", bezig.c_str(), nieuw.waarom().c_str());
                status = status_fout;
                continue;
            }
            int s = breek_epub(boek, nieuw.stroom(), boek, boek_opties, fout);
            if (s != status_fout && !nieuw.voltooi()) {
                std::fprintf(fout, "afbreek: %s: %s; ongewijzigd gelaten\n", bezig.c_str(), nieuw.waarom().c_str());
                s = status_fout;
            }
            status = std::max(status, s);
        }
        return met_verslag(status, i, verslag, fout);
    }
    if (i.ter_plaatse) return met_verslag(herschrijf_bestanden(bestanden, fout, i), i, verslag, fout);

    vervanging bestand;
    std::string uitnaam;
    if (i.uitvoerbestand != nullptr) {
        uitnaam = getoond(i.uitvoerbestand);
        if (!bestand.open(i.uitvoerbestand, i.forceren)) {
            std::fprintf(fout, "afbreek: kan '%s' niet openen: %s\n", uitnaam.c_str(), bestand.waarom().c_str());
            return status_fout;
        }
        uit = bestand.stroom();
    } else if (zelfde_als_uitvoer(invoer, i.uitzonderingsbestanden, in, uit, fout)) {
        return status_fout;
    }

    int status = status_alles_afgebroken;
    if (i.epub) {
        bezig = getoond(bestanden[0]);
        status = breek_epub(bestanden[0], uit, i.uitvoerbestand, boek_opties, fout);
    } else if (!woorden) {
        status = breek_bestanden(bestanden, in, uit, uitnaam, fout, i);
        if (status == status_fout && std::ferror(uit)) return status;
    } else {
        afbreker a(uit, i.o);
        bezig = "standaardinvoer";
        if (optind < argc) {
            for (int k = optind; k < argc && !a.mislukt(); ++k) a.breek(argv[k]);
            a.schrijf_uit();
            if (a.mislukt()) {
                meld_schrijffout(fout, uitnaam, a.fout_nummer());
                return status_fout;
            }
            status = a.alles_afgebroken() ? status_alles_afgebroken : status_niet_alles;
        } else {
            int fout_nummer = 0;
            const uitkomst u = lees_woorden(in, a, fout_nummer);
            if (u == uitkomst::schrijffout) {
                meld_schrijffout(fout, uitnaam, fout_nummer);
                return status_fout;
            }
            if (u == uitkomst::fout) {
                std::fflush(uit);
                std::fprintf(fout, "afbreek: lezen van de invoer mislukt: %s\n", std::strerror(fout_nummer));
                return status_fout;
            }
            status = status_van(u);
        }
    }
    if (i.uitvoerbestand != nullptr) {
        // The file named is replaced only by a complete output, and only when
        // the run ends with 0 or 1: the report is written first.
        if (status == status_fout) return status;
        if (met_verslag(status, i, verslag, fout) == status_fout) return status_fout;
        if (!bestand.voltooi()) {
            std::fprintf(fout, "afbreek: %s: %s\n", uitnaam.c_str(), bestand.waarom().c_str());
            return status_fout;
        }
        return status;
    }
    if (std::fflush(uit) != 0 || std::ferror(uit)) {
        meld_schrijffout(fout, uitnaam, errno);
        return status_fout;
    }
    return met_verslag(status, i, verslag, fout);
}

}  // namespace

int voer_uit(int argc, char* argv[], std::FILE* in, std::FILE* uit, std::FILE* fout) {
    // Out of memory anywhere ends the command with a message, never an
    // abort; a file being rewritten has been left as it was on the way out.
    try {
        return voer_uit_zelf(argc, argv, in, uit, fout);
    } catch (const std::bad_alloc&) {
        std::fflush(uit);
        if (bezig.empty()) {
            std::fputs("afbreek: geheugen vol\n", fout);
        } else {
            std::fprintf(fout, "afbreek: geheugen vol: %s\n", bezig.c_str());
        }
        return status_fout;
    }
}

}  // namespace kwistelaar::cli
