/*
 * Turns the command line into the instellingen that the rest of the run goes by, or ends the run
 * with a status. optietabel drives it: the help text and getopt's two option lists are both built
 * from that table, and the name found there picks the branch that stores the value. Values are
 * mostly checked as they are read. Rules between options wait until all have been read, so that
 * their order on the command line does not matter. The mode is settled first, because most of
 * those rules depend on it.
 */
#include "opties.h"

#include <getopt.h>

#include <charconv>
#include <cstring>
#include <mutex>
#include <string>

#include "kwistelaar/namen.h"
#include "kwistelaar/ontsnappen.h"
#include "opdracht.h"

#ifndef KWISTELAAR_VERSIE
// Stands in for the version when the build defines none.
#define KWISTELAAR_VERSIE "onbekend"
#endif

namespace kwistelaar::cli {

namespace {

// clang-format off
constexpr std::string_view hulp_gebruik =
    "Gebruik: @ [OPTIE]... [WOORD]...\n"
    "   of:   @ --text [OPTIE]... [BESTAND]...\n"
    "   of:   @ --html [OPTIE]... [BESTAND]...\n"
    "   of:   @ --epub [OPTIE]... BOEK.epub -o NIEUW.epub\n";

constexpr std::string_view hulp_uitleg =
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
    "\n";

constexpr std::string_view hulp_afsluitwaarde =
    "\n"
    "Afsluitwaarde:\n"
    "  0  elk woord is afgebroken (met --text en --html: alles is verwerkt)\n"
    "  1  minstens één woord kon niet worden afgebroken (met --text en --html:\n"
    "     minstens één bestand is ongewijzigd doorgegeven; met --epub: minstens\n"
    "     één hoofdstuk is om een fout ongewijzigd gelaten)\n"
    "  2  verkeerd gebruik, een fout bij lezen of schrijven, of geheugen vol\n";
// clang-format on

// The column the help's explanations begin in.
constexpr std::size_t hulpkolom = 25;

// Only hulp_gebruik has its '@' replaced by the program's name. The other texts are added as they
// stand, so an '@' in them would be printed.
std::string hulptekst(std::string_view programma) {
    std::string h;
    for (const char c : hulp_gebruik) {
        if (c == '@') {
            h += programma;
        } else {
            h += c;
        }
    }
    h += hulp_uitleg;
    for (const optie& o : optietabel) {
        // An option without a letter is indented by six spaces, the width of "  -x, ", so that all
        // long names begin in the same column.
        std::string links = o.kort != 0 ? std::string("  -") + o.kort + ", --" : std::string("      --");
        links += o.lang;
        if (!o.waarde_naam.empty()) {
            links += '=';
            links += o.waarde_naam;
        }
        // An option too long for its column has its explanation below it.
        if (links.size() + 2 > hulpkolom) links += '\n';
        h += links;
        std::string_view hulp = o.hulp;
        // The width already taken on this line. With 11 characters in `links`, 14 spaces follow
        // and the explanation begins in column 25. From 24 characters on `links` ends in a
        // newline, so this is 0 and the full 25 spaces follow. The subtraction below therefore
        // never goes under zero.
        std::size_t kolom = links.back() == '\n' ? 0 : links.size();
        // One turn for each line of the explanation. The last has no newline, and substr with npos
        // then takes all that is left.
        for (;;) {
            h.append(hulpkolom - kolom, ' ');
            const std::size_t nl = hulp.find('\n');
            h += hulp.substr(0, nl);
            h += '\n';
            if (nl == std::string_view::npos) break;
            hulp.remove_prefix(nl + 1);
            kolom = 0;
        }
        if ((!met_epub && o.lang == "epub") || (!met_html && o.lang == "html"))
            h.append(hulpkolom, ' ') += "(niet in deze bouw)\n";
    }
    h += hulp_afsluitwaarde;
    return h;
}

// The code getopt gives for each option: its letter, or past any letter
// for one without.
int code_van(std::size_t k) { return optietabel[k].kort != 0 ? optietabel[k].kort : 256 + static_cast<int>(k); }

// getopt's own ':' and '?', for a missing value and an unknown option, match no entry and so give
// nullopt, which lees_opties takes as the sign of an error. This holds as long as no option in the
// table has one of those two as its letter.
std::optional<std::size_t> optie_van(int code) {
    for (std::size_t k = 0; k < optietabel.size(); ++k) {
        if (code_van(k) == code) return k;
    }
    return std::nullopt;
}

// The whole text must be digits: "", "-1", "3x" and a number too large for size_t are all refused,
// and `getal` then keeps what it had. Zero is accepted here, unlike in lees_grootte.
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
        // Exactly one letter may follow the digits: "64K" gives 64 << 10 = 65536, while "64KB" is
        // refused.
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
    // Shifting would drop the high bits without a sign, so the limit is shifted down instead and
    // compared first. With a size_t of 64 bits the largest number before G is 17179869183.
    if (waarde > (static_cast<std::size_t>(-1) >> schuif)) return false;
    grootte = waarde << schuif;
    return true;
}

// Gives the status that --help and --version end the run with, 2 when the text cannot be flushed.
int toon(std::FILE* uit, std::string_view tekst) {
    std::fwrite(tekst.data(), 1, tekst.size(), uit);
    return std::fflush(uit) == 0 ? status_alles_afgebroken : status_fout;
}

}  // namespace

// An empty result means that the run goes on with `i`; a value is the status to stop with, 0 after
// --help or --version and 2 after an error. On an error `i` may be filled in part and is not to be
// used.
std::optional<int> lees_opties(int argc, char* argv[], std::FILE* uit, const melder& m, instellingen& i) {
    std::vector<option> lange;
    // The leading colon makes getopt return ':' for a missing value, so that it can be told apart
    // from an unknown option.
    std::string korte = ":";
    for (std::size_t k = 0; k < optietabel.size(); ++k) {
        const optie& o = optietabel[k];
        const int soort = o.waarde == argument::geen    ? no_argument
                          : o.waarde == argument::nodig ? required_argument
                                                        : optional_argument;
        // getopt reads the name up to a null byte, so `lang` must view a string that has one right
        // after it. The null pointer for the flag makes getopt return the code itself.
        lange.push_back({o.lang.data(), soort, nullptr, code_van(k)});
        if (o.kort != 0) {
            korte += o.kort;
            // An option whose value may be left out gets no colon, so its letter form takes no
            // value.
            if (o.waarde == argument::nodig) korte += ':';
        }
    }
    // getopt_long finds the end of the list by this entry of zeros.
    lange.push_back({nullptr, 0, nullptr, 0});

    bool tekst = false, html = false, epub = false;
    // getopt keeps its place in libc's globals: one run reads its options at
    // a time, as runs from several Python threads at once would not.
    static std::mutex getopt_bezet;
    // Held until the function returns, not just for the loop, since optind is read once more for
    // the arguments that are left.
    const std::lock_guard<std::mutex> slot(getopt_bezet);
    // Keeps getopt from writing messages of its own; all of them go through `m`.
    opterr = 0;
    optind = 0;  // also resets getopt's own state, so voer_uit can run more than once
    for (;;) {
        const int c = getopt_long(argc, argv, korte.c_str(), lange.data(), nullptr);
        if (c == -1) break;
        const std::optional<std::size_t> k = optie_van(c);
        if (!k) {
            const char* wat = optind >= 1 && optind <= argc ? argv[optind - 1] : "";
            if (c == ':') return m.onjuist("optie '" + getoond(wat) + "' vraagt een waarde");
            if (std::strncmp(wat, "--", 2) == 0) return m.onjuist("ongeldige optie '" + getoond(wat) + "'");
            return m.onjuist("ongeldige optie -- '" + getoond(std::string(1, static_cast<char>(optopt))) + "'");
        }
        // The name comes from the table and not from argv, because getopt_long also accepts a long
        // name cut short as long as it is unambiguous.
        const std::string_view naam = optietabel[*k].lang;
        if (naam == "text") {
            tekst = true;
        } else if (naam == "html") {
            html = true;
        } else if (naam == "epub") {
            epub = true;
        } else if (naam == "separator") {
            // Checked after the loop, since whether it may hold a line ending depends on the mode.
            i.o.scheiding = optarg;
        } else if (naam == "min-left" || naam == "min-right") {
            if (!lees_getal(optarg, naam == "min-left" ? i.o.min_links : i.o.min_rechts))
                return m.onjuist("ongeldig aantal tekens voor --" + std::string(naam) + ": '" + getoond(optarg) + "'");
        } else if (naam == "caps") {
            i.o.hoofdletters = true;
        } else if (naam == "url-breaks") {
            i.o.adresbreuken = true;
        } else if (naam == "exceptions") {
            i.uitzonderingsbestanden.push_back(optarg);
        } else if (naam == "output") {
            i.uitvoerbestand = optarg;
        } else if (naam == "in-place") {
            i.ter_plaatse = true;
        } else if (naam == "max-size") {
            if (!lees_grootte(optarg, i.max_grootte))
                return m.onjuist("ongeldige grootte voor --max-size: '" + getoond(optarg) + "'");
        } else if (naam == "rules") {
            i.o.regels = regelset_van(optarg);
            if (!i.o.regels)
                return m.onjuist("onbekende regels '" + getoond(optarg) + "': kies " + opsomming(regelsetnamen, "of"));
        } else if (naam == "breaks") {
            // lees_soorten gives back the first name it does not know, for the message, and
            // nothing when the list is good.
            if (const auto fout_naam = lees_soorten(optarg, i.o.soorten)) {
                return m.onjuist("onbekende soort afbreekplaats '" + getoond(*fout_naam) +
                                 "' in --breaks: kies uit binnen_deel, naad, na_voorvoegsel, "
                                 "voor_achtervoegsel, onbekend en uitzondering, met komma's");
            }
        } else if (naam == "skip") {
            std::optional<std::string_view> fout;
            // Without HTML no mode skips anything, and the check is not linked.
            if constexpr (met_html) fout = onleesbare_keuze(optarg);
            if (fout)
                return m.onjuist("--skip kent namen, .klasse en #id, met komma's, niet '" + getoond(*fout) +
                                 "' (zoals h1,.command,#colofon)");
            i.o.overslaan = optarg;
            // Remembers that the option was given, so that a mode that skips nothing can refuse it
            // below.
            i.skip_gezet = true;
        } else if (naam == "divide-headings") {
            if (i.koppen_gezet) return m.onjuist("--divide-headings en --heading-breaks gaan niet samen");
            i.o.kopsoorten = alle_soorten;
            // Shared with --heading-breaks: both fill kopsoorten, and the later one would silently
            // replace the choice of the earlier.
            i.koppen_gezet = true;
        } else if (naam == "heading-breaks") {
            if (i.koppen_gezet) return m.onjuist("--divide-headings en --heading-breaks gaan niet samen");
            if (const auto fout_naam = lees_soorten(optarg, i.o.kopsoorten)) {
                return m.onjuist("onbekende soort afbreekplaats '" + getoond(*fout_naam) +
                                 "' in --heading-breaks: kies uit binnen_deel, naad, na_voorvoegsel, "
                                 "voor_achtervoegsel, onbekend en uitzondering, met komma's");
            }
            i.koppen_gezet = true;
        } else if (naam == "redo" || naam == "remove-soft-hyphens") {
            const zachte_streepjes z = naam == "redo" ? zachte_streepjes::opnieuw : zachte_streepjes::weg;
            // Giving the same option twice passes, as the value is then equal to z; only the other
            // of the two is refused.
            if (i.o.streepjes != zachte_streepjes::houden && i.o.streepjes != z)
                return m.onjuist("--redo en --remove-soft-hyphens gaan niet samen");
            i.o.streepjes = z;
        } else if (naam == "assume-dutch") {
            i.o.altijd_nederlands = true;
        } else if (naam == "report") {
            // getopt leaves optarg null when an optional value is not joined on with '='. A name
            // after a space would be taken for an input file, so the message shows the form to
            // use.
            if (optarg == nullptr || *optarg == '\0')
                return m.onjuist("--report vraagt een bestand, als --report=BESTAND");
            i.verslag = optarg;
        } else if (naam == "report-all") {
            i.verslag_alles = true;
        } else if (naam == "force") {
            i.forceren = true;
        } else if (naam == "parser") {
            if (std::strcmp(optarg, "html") != 0 && std::strcmp(optarg, "xml") != 0)
                return m.onjuist("--parser is html of xml, niet '" + getoond(optarg) + "'");
            // The first letter is enough, as the text is known here to be "html" or "xml".
            i.o.ontleden = optarg[0] == 'h' ? ontleder::html : ontleder::xml;
            // Besides the check on the mode below, this keeps breek_document from choosing XML by
            // a name on .xhtml.
            i.parser_gezet = true;
        } else if (naam == "help") {
            // Ends the run at once: options after it are not read and the rules between options
            // are not checked, but an error before it has already been told.
            return toon(uit, hulptekst(m.programma()));
        } else if (naam == "version") {
            return toon(uit, std::string(m.programma()) + " (Kwistelaar) " KWISTELAAR_VERSIE "\n");
        }
    }
    if (tekst && html) return m.onjuist("--text en --html gaan niet samen");
    if (epub && (tekst || html)) return m.onjuist("--epub gaat niet samen met --text of --html");
    // Without a mode option the arguments are words.
    i.wijze = tekst ? modus::tekst : html ? modus::html : epub ? modus::epub : modus::woorden;
    if (html && !met_html) return m.onjuist("--html kan niet: deze bouw is zonder HTML gemaakt");
    if (epub && !met_epub) return m.onjuist("--epub kan niet: deze bouw is zonder EPUB gemaakt");
    const bool woorden = i.wijze == modus::woorden;
    // An option the mode would not honour is refused rather than ignored.
    const bool opmaak = i.wijze == modus::html || i.wijze == modus::epub;
    if (!opmaak) {
        // The first that applies is the one named, so --skip with --redo in a --text run gives a
        // message about --skip alone.
        const char* alleen_opmaak = i.skip_gezet     ? "--skip"
                                    : i.koppen_gezet ? "--divide-headings en --heading-breaks"
                                    : i.o.streepjes == zachte_streepjes::opnieuw ? "--redo"
                                    : i.o.streepjes == zachte_streepjes::weg     ? "--remove-soft-hyphens"
                                    : i.o.altijd_nederlands                      ? "--assume-dutch"
                                                                                 : nullptr;
        if (alleen_opmaak != nullptr)
            return m.onjuist(std::string(alleen_opmaak) + " gaat alleen met --html of --epub");
    }
    // A book reads each chapter by its media-type: XHTML as XML, HTML as HTML.
    if (i.parser_gezet && i.wijze != modus::html)
        return m.onjuist("--parser gaat alleen met --html: --epub leest XHTML als XML en HTML als HTML");
    if ((i.verslag_alles && i.verslag == nullptr) || (i.verslag != nullptr && woorden))
        return m.onjuist("--report gaat samen met --text, --html of --epub; --report-all met --report");
    // Checked only when one was given; without --separator the option stays unset.
    if (i.o.scheiding) {
        const std::string_view s = *i.o.scheiding;
        if (s.empty()) return m.onjuist("het scheidingsteken is leeg");
        if (!is_geldige_utf8(s)) return m.onjuist("het scheidingsteken is geen UTF-8: '" + getoond(s) + "'");
        // Words are written one to a line, so a newline in the separator would split a word's line
        // in two. Running text has no such rule, and there it is accepted.
        if (woorden && s.find_first_of("\r\n") != std::string_view::npos)
            return m.onjuist("een scheidingsteken met een regeleinde breekt de regel van een woord");
    }
    // getopt has by now moved the options to the front, so all from optind on are words or files.
    // These are pointers into argv, which must outlive `i`.
    i.argumenten.assign(argv + optind, argv + argc);
    if (i.ter_plaatse) {
        if (woorden) return m.onjuist("--in-place gaat alleen met --text, --html of --epub");
        // Tested before "-" is cleared below, so that --in-place with -o - is refused too.
        if (i.uitvoerbestand != nullptr) return m.onjuist("--in-place en --output gaan niet samen");
        if (i.argumenten.empty()) return m.onjuist("--in-place vraagt een of meer bestanden");
        for (const char* naam : i.argumenten) {
            if (std::strcmp(naam, "-") == 0) return m.onjuist("--in-place herschrijft geen standaardinvoer");
        }
    }
    // With -o - the pointer is cleared, so that the rest of the run sees no output file and writes
    // to its own stream. The flag remembers that this was asked for, since --epub without any -o
    // is refused below.
    if (i.uitvoerbestand != nullptr && std::strcmp(i.uitvoerbestand, "-") == 0) {
        i.uitvoerbestand = nullptr;
        i.naar_standaarduitvoer = true;
    }
    // A run without files reads standard input. For --epub the added "-" leads to the refusal
    // below, since a book is opened by its path.
    if (!woorden && i.argumenten.empty()) i.argumenten.push_back("-");
    // A book is read whole before its new one is written beside it and
    // renamed into place, so it may be its own output.
    if (i.wijze == modus::epub && !i.ter_plaatse &&
        ((i.uitvoerbestand == nullptr && !i.naar_standaarduitvoer) || i.argumenten.size() != 1 ||
         i.argumenten[0] == std::string_view("-")))
        return m.onjuist("--epub vraagt één BOEK en -o NIEUW, of --in-place en BOEKEN");
    return std::nullopt;
}

}  // namespace kwistelaar::cli
