// afbreek's options: the one table of them, which the parsing, the help
// and python -m kwistelaar (which runs this command) all read.
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "kwistelaar/afbreken.h"
#include "meldingen.h"

namespace kwistelaar::cli {

enum class modus { woorden, tekst, html, epub };

enum class argument { geen, nodig, alleen_met_is };

struct optie {
    std::string_view lang;
    char kort;  // 0 for none
    argument waarde;
    std::string_view waarde_naam;  // as the help shows it after =
    std::string_view hulp;         // its lines in the help, one \n between each
};

// clang-format off
inline constexpr std::array<optie, 26> optietabel = {{
    {"text", 't', argument::geen, "", "lopende tekst afbreken"},
    {"html", 0, argument::geen, "", "HTML- of XHTML-documenten afbreken"},
    {"epub", 0, argument::geen, "", "een EPUB-boek afbreken; vraagt -o of --in-place"},
    {"parser", 0, argument::nodig, "html|xml", "met --html: elk document als HTML of als XML lezen"},
    {"skip", 0, argument::nodig, "KEUZES",
     "met --html en --epub: ook deze elementen heel laten,\n"
     "naar naam, .klasse of #id, met komma's: .command,#colofon"},
    {"divide-headings", 0, argument::geen, "",
     "met --html en --epub: ook koppen (h1-h6), titels,\n"
     "figcaption, th, de titelpagina en de inhoudsopgave\n"
     "afbreken, die anders heel blijven"},
    {"heading-breaks", 0, argument::nodig, "SOORTEN",
     "met --html en --epub: koppen en titels alleen op\n"
     "deze soorten afbreekplaatsen afbreken, zoals\n"
     "--breaks: naad breekt ze alleen tussen de delen\n"
     "van een samenstelling"},
    {"redo", 0, argument::geen, "",
     "met --html en --epub: de zachte afbreekstreepjes\n"
     "die er al staan weghalen en opnieuw afbreken, met\n"
     "de regels en --exceptions van nu"},
    {"remove-soft-hyphens", 0, argument::geen, "",
     "met --html en --epub: alleen de zachte\n"
     "afbreekstreepjes weghalen"},
    {"assume-dutch", 0, argument::geen, "",
     "met --html en --epub: het document of boek als\n"
     "Nederlands lezen, welke taal het ook noemt"},
    // Only as --report=FILE: the next argument, a file to read, must never
    // become the report written over it.
    {"report", 0, argument::alleen_met_is, "BESTAND",
     "de woorden die het meest nagekeken moeten worden\n"
     "in BESTAND (TSV, hoogstens 2000), elk met zijn\n"
     "hoofdstukken; de eerste kolom, de afbreking, is te\n"
     "verbeteren en het bestand gaat terug als\n"
     "--exceptions; alleen zo, met ="},
    {"report-all", 0, argument::geen, "", "met --report: elk verschillend woord"},
    {"separator", 's', argument::nodig, "TEKST",
     "scheidingsteken (standaard - voor woorden, het\n"
     "zachte afbreekstreepje U+00AD voor tekst en HTML)"},
    {"min-left", 0, argument::nodig, "N",
     "minstens N tekens voor de eerste afbreekplaats\n"
     "van een woord (standaard 1 voor woorden, 2 voor\n"
     "tekst)"},
    {"min-right", 0, argument::nodig, "N", "minstens N tekens na de laatste (standaard 1\nvoor woorden, 2 voor tekst)"},
    {"caps", 0, argument::geen, "",
     "met --text ook woorden in hoofdletters of met een\n"
     "hoofdletter na een kleine letter afbreken"},
    {"url-breaks", 0, argument::geen, "",
     "web- en e-mailadressen, paden en andere technische\n"
     "tekst, die heel blijven, een afbreekkans zonder\n"
     "streepje geven na / . - _ en @: <wbr> in HTML,\n"
     "<wbr/> in XHTML, U+200B in tekst"},
    {"rules", 0, argument::nodig, "REGELS",
     "lettergrepen: gesproken lettergrepen (standaard\n"
     "voor woorden); typografisch: zoals gedrukt\n"
     "Nederlands afbreekt, met voor- en achtervoegsels\n"
     "en samenstellingen eerst (standaard voor tekst en\n"
     "HTML)"},
    {"breaks", 0, argument::nodig, "SOORTEN",
     "alleen afbreken op deze soorten afbreekplaatsen,\n"
     "met komma's: naad (tussen de delen van een\n"
     "samenstelling: plaats-vervanger), na_voorvoegsel\n"
     "(ver-anderen), voor_achtervoegsel (vrij-heid),\n"
     "binnen_deel (ra-men), onbekend (elke plaats van\n"
     "--rules=lettergrepen), uitzondering (uit\n"
     "--exceptions); standaard alle. --breaks=naad\n"
     "voor koppen en titels"},
    {"exceptions", 0, argument::nodig, "BESTAND",
     "eigen afbrekingen uit BESTAND (UTF-8): één woord\n"
     "per regel met een - op elke afbreekplaats, zoals\n"
     "com-pu-ter; zonder - wordt het woord nooit\n"
     "afgebroken; # begint commentaar. Mag vaker."},
    {"output", 'o', argument::nodig, "BESTAND",
     "naar BESTAND schrijven in plaats van naar de\n"
     "standaarduitvoer (- is de standaarduitvoer); BESTAND\n"
     "wordt pas vervangen als alles zonder fout is geschreven"},
    {"in-place", 'i', argument::geen, "",
     "met --text, --html of --epub: elk BESTAND zelf\n"
     "herschrijven;\n"
     "een bestand blijft zoals het was als er iets misgaat"},
    {"force", 0, argument::geen, "",
     "met -o, --in-place en --report ook een bestand\n"
     "vervangen dat alleen-lezen is, van een ander is of\n"
     "meer namen heeft (harde koppelingen)"},
    {"max-size", 0, argument::nodig, "N",
     "een HTML-document of lijst met uitzonderingen van\n"
     "meer dan N bytes weigeren, en een boek dat tot meer\n"
     "uitpakt (standaard 32M; K, M en G mogen erachter)"},
    {"help", 'h', argument::geen, "", "deze hulp tonen en stoppen"},
    {"version", 'V', argument::geen, "", "de versie tonen en stoppen"},
}};
// clang-format on

// Whether this build has --html and --epub: a build with KWISTELAAR_HTML or
// KWISTELAAR_EPUB off has not their layers, and the wheel of the Python
// package, which needs nothing beside it, is built without libzip.
inline constexpr bool met_html = KWISTELAAR_MET_HTML;
inline constexpr bool met_epub = KWISTELAAR_MET_EPUB;

// A document read whole, or a list of exceptions, larger than this is refused
// unless --max-size says otherwise: reading it whole takes a multiple of it.
inline constexpr std::size_t standaard_max_grootte = std::size_t{32} << 20;

struct instellingen {
    modus wijze = modus::woorden;
    bool ter_plaatse = false;
    bool forceren = false;
    const char* uitvoerbestand = nullptr;
    std::size_t max_grootte = standaard_max_grootte;
    const char* verslag = nullptr;
    bool verslag_alles = false;
    bool parser_gezet = false;
    bool skip_gezet = false;
    bool koppen_gezet = false;
    // -o -: the output is standard output, also for a book.
    bool naar_standaarduitvoer = false;
    opties o;
    std::vector<const char*> uitzonderingsbestanden;
    // What follows the options: the words in word mode, else the files, "-"
    // for standard input, which is also what none stands for.
    std::vector<const char*> argumenten;
};

// Reads the options and what follows them into `i`, and checks that they go
// together. Gives the status to end with when the run ends here: after the
// help or the version on `uit`, or a usage error told to `m`.
std::optional<int> lees_opties(int argc, char* argv[], std::FILE* uit, const melder& m, instellingen& i);

}  // namespace kwistelaar::cli
