// Kwistelaar: Dutch words and running text in UTF-8, divided into syllables
// by rule alone.
//
//   kwistelaar::breekpunten b = kwistelaar::afbreekpunten("Zeeën");
//   // b.soort == kwistelaar::afloop::afgebroken, b.aantal == 1, b.plaats[0] == 3: Zee|ën
//
//   kwistelaar::breeksoorten s;
//   kwistelaar::opties t;
//   t.regels = kwistelaar::regelset::typografisch;
//   kwistelaar::afbreekpunten("plaatsvervanger", t, s);  // plaats[0] == 6, s[0] == kwistelaar::breeksoort::naad
//
//   kwistelaar::opties o;
//   o.scheiding = "-";
//   kwistelaar::afbreken("De assistent-leraar", o);  // "De as-sis-tent-le-raar"
//   kwistelaar::afbreken_html("<p lang=nl>Ondertussen</p>", o);  // "<p lang=nl>On-der-tus-sen</p>"
//
// Every function may be called from several threads at once. A tekstafbreker
// belongs to one thread at a time. A list of uitzonderingen, once read, may
// be used by any number of threads at once.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "kwistelaar/afloop.h"
#include "kwistelaar/breeksoort.h"
#include "kwistelaar/zichtbaar.h"

namespace kwistelaar {

class uitzonderingen;
class woordtelling;
namespace detail {
struct uitzonderingslijst;  // the library's own
struct teller;
struct leesfout;
}  // namespace detail

// How afbreken_html reads a document. vanzelf: as XML when it begins with an
// XML declaration or its root is html in the XHTML namespace, otherwise as
// HTML. The caller who knows better (a file named .xhtml, or a sloppy page
// that only claims to be XHTML) says so.
enum class ontleder : unsigned char { vanzelf, html, xml };

// The two ways to divide a word.
enum class regelset : unsigned char {
    // Spoken syllables: as many consonants before each vowel as can begin a
    // Dutch syllable (ka-sten, ve-rei-sten). Right for counting syllables;
    // what the window shows.
    lettergrepen,
    // Dutch typesetting's conventions, still by rule alone: prefixes,
    // suffixes and the joints of compounds first, consonants between vowels
    // split as the spelling splits them (kas-ten, ver-eis-ten), loanword
    // vowels kept together (sta-tion), accented letters divided as their
    // base letters (ca-fé).
    typografisch,
};
// Their names, as --rules, the bindings and their messages take them, in the
// order of the enumerators: beside them, so that a rule set is added in one
// place (kwistelaar/namen.h reads them).
inline constexpr std::array regelsetnamen = {std::string_view("lettergrepen"), std::string_view("typografisch")};

// What HTML and EPUB do with the soft hyphens a document holds already.
enum class zachte_streepjes : unsigned char { houden, opnieuw, weg };

struct opties {
    // Put at every break. Unset: "-" where schrijf_deling writes one word, the
    // soft hyphen U+00AD in running text, which shows only where a line is
    // broken. The text it points to must outlive the call or, for a
    // tekstafbreker, its construction.
    std::optional<std::string_view> scheiding;
    // The least number of characters before the first break and after the
    // last. Unset: 1 for one word (afbreekpunten, schrijf_deling), 2 in
    // running text, as Dutch typesetting has it. A character is a letter with
    // its combining marks; ĳ is one.
    std::optional<std::size_t> min_links;
    std::optional<std::size_t> min_rechts;
    // Running text leaves whole a word written all in capitals (AOW, NAVO) or
    // with a capital after a small letter (GitHub, iOS, McDonald): such words
    // are mostly names and abbreviations. True divides them too.
    bool hoofdletters = false;
    // Addresses, paths and other technical text, which running text leaves
    // whole, get a break opportunity without a hyphen after each '/', '.',
    // '-', '_' and '@' that stands between a letter or digit before it and
    // one after it (not between the two slashes of //, not among the signs
    // before the first letter, not before the end): U+200B (zero width
    // space) in running text, <wbr> in HTML and <wbr/> in XHTML, whatever
    // the separator. Only the first 4096 bytes of such a stretch get them.
    // In HTML, a stretch of text beside a <wbr> stays whole, so that a
    // second run changes nothing.
    bool adresbreuken = false;
    // Words the author divides otherwise than the rules, used by every call;
    // none when null. The list must outlive the call or, for a tekstafbreker,
    // the tekstafbreker.
    const kwistelaar::uitzonderingen* uitzonderingen = nullptr;
    // The rules that divide. Unset: lettergrepen for one word (afbreekpunten,
    // schrijf_deling), typografisch in running text and HTML.
    std::optional<regelset> regels;
    // Elements that HTML and EPUB leave alone besides the ones always left:
    // names, .class and #id, separated by commas, as in "h1,.command,#inhoud".
    // The text must outlive the call or, for a tekstafbreker, its construction.
    std::string_view overslaan;
    ontleder ontleden = ontleder::vanzelf;
    // When set, every word of running text, HTML and EPUB that the rules are
    // asked about is counted in it: not the words left whole unasked (a soft
    // hyphen in them, capitals, addresses, technical text, longer than 4096
    // bytes), nor the pieces of a word that inline markup parts in HTML
    // (<b>ge</b>zellig, a drop capital's <span>O</span>ndertussen). It belongs to one thread at a time and must outlive
    // the call or, for a tekstafbreker, the tekstafbreker.
    woordtelling* telling = nullptr;
    // The largest document afbreken_html reads, and the largest entry
    // afbreken_epub unpacks and the most it unpacks of one book, in bytes;
    // past it a document comes back unchanged (te_groot) and a book is
    // refused (te_groot). 0: no limit but the parsers' own.
    std::size_t max_grootte = 0;
    // The kinds of break kept (bit_van each; see breeksoort): every call
    // leaves out the breaks of the other kinds, and the minimums count from
    // the breaks kept. For titles and headings, bit_van(breeksoort::naad)
    // breaks compounds at their joints only. The syllable rules know no
    // parts: each of their breaks is onbekend. A word from the list of
    // exceptions has uitzondering at every break, so a set without it
    // leaves such a word whole. All by default.
    soortenset soorten = alle_soorten;
    // The kinds of break kept in headings (h1 to h6), figure captions
    // (figcaption), table headers (th), what EPUB marks as a title or a
    // table of contents (epub:type titlepage, toc and the like) and, in a
    // book, the documents its guide or landmarks name as its title page or
    // contents: names and titles a producer wants whole. 0, the default,
    // leaves them whole; bit_van(breeksoort::naad) breaks them at the joints
    // of compounds only; alle_soorten divides them as prose. Only the kinds
    // soorten keeps too are kept.
    soortenset kopsoorten = 0;
    // The soft hyphens (U+00AD, &shy;, &#173;) that the prose of an HTML
    // document or a book holds already: houden keeps them, and a word that
    // holds one keeps its author's division; opnieuw removes them and
    // divides anew, with the rules and exceptions of now; weg only removes
    // them. Text no run divides (script, pre, code, ...) keeps its own.
    zachte_streepjes streepjes = zachte_streepjes::houden;
    // HTML and EPUB: the document, and the book, count as Dutch whatever
    // their root's lang or the package's dc:language says; an element
    // inside that names another language still keeps it.
    bool altijd_nederlands = false;
};

// What an unset option of opties means, for one word (afbreekpunten,
// schrijf_deling, a token's syllables) and for running text (afbreken, a
// tekstafbreker, afbreken_html, afbreken_epub): the one place that says so,
// read by the library, the Python module and, through tabellen.js, the web
// package.
struct standaarden {
    std::string_view scheiding;
    std::size_t min_links;
    std::size_t min_rechts;
    regelset regels;
};
inline constexpr standaarden standaard_woord{"-", 1, 1, regelset::lettergrepen};
inline constexpr standaarden standaard_tekst{"\xC2\xAD", 2, 2, regelset::typografisch};  // the soft hyphen U+00AD
// The separator of running text in an HTML document read as windows-1252 or
// iso-8859-15: the soft hyphen as a reference, which reads the same there.
inline constexpr std::string_view standaard_scheiding_8bit = "&#173;";

// The words of a run and what became of them, for an author to review the
// divisions and write exceptions from. Forms of a word that differ only in
// case are one word, as a list of exceptions matches them (IJsland,
// ijsland). A word too short to take a break under the run's minimums is
// left out: no division, the rules' or an entry's, can part it (the s and t
// of 's and 't, zo'n, de).
class KWISTELAAR_API woordtelling {
public:
    woordtelling();
    ~woordtelling();
    woordtelling(woordtelling&&) noexcept;
    woordtelling& operator=(woordtelling&&) noexcept;

    // Where a word's division came from.
    enum class bron : unsigned char {
        regels,        // the rules; soort says why a word has none
        uitzondering,  // the list of exceptions
    };
    // Why a word needs a look before others, the most pressing first.
    enum class nakijken : unsigned char {
        niet_afgebroken,  // the rules could not divide it (onregelmatig, te_lang)
        onzekere_naad,    // a joint of a compound where the spoken syllables
                          // have no break (tand|arts beside tan-darts): the
                          // parts the rules found decided it, and a part found
                          // wrongly shows there (hierb|oven beside hier-bo-ven)
        zeldzaam_lang,    // of lange_tekens characters or more, at most twice
                          // in the run, with no joint found: a compound whose
                          // parts were not seen
        geen,
    };
    static constexpr std::size_t lange_tekens = 15;
    // The most words lijst(false) gives: the rest wait for the next run,
    // once these are in a list of exceptions.
    static constexpr std::size_t kort = 2000;

    struct plek {
        std::string bestand;  // as bestand() named it; empty before any name
        std::size_t aantal = 0;
    };
    struct regel {
        std::string woord;  // as written in the text: its most frequent form
        afloop soort = afloop::afgebroken;
        std::size_t aantal = 0;
        std::string deling;               // with '-' at every break; empty unless afgebroken
        std::vector<breeksoort> soorten;  // the kind of each break of deling, in order
        bron van = bron::regels;
        nakijken waarom = nakijken::geen;  // geen for a word from the list
        // Whether a list of exceptions can hold the word: not one of more
        // than 255 letters.
        bool past_in_lijst = true;
        std::vector<plek> bestanden;  // where it occurs, in the order first seen
    };
    // Every distinct word, most frequent first, then in byte order; or only
    // those that need a look, the most pressing first (see nakijken), then
    // the most frequent, at most kort of them.
    std::vector<regel> lijst(bool alles) const;
    // The words counted from now on are in the file named. afbreken_epub
    // names each content document it divides.
    void bestand(std::string_view naam);
    // Words counted, distinct words left undivided, and distinct words
    // that need a look.
    std::size_t woorden() const;
    std::size_t niet_afgebroken() const;
    std::size_t nakijken_aantal() const;

private:
    struct binnenkant;
    std::unique_ptr<binnenkant> b_;
    friend struct detail::teller;
};

// What reading a list of exceptions throws: the file could not be read
// (regel() is 0), or one of its lines is no entry. what() is the whole
// message, such as "eigen.txt:3: 'twee--de' heeft twee streepjes na elkaar".
class KWISTELAAR_API uitzonderingsfout : public std::runtime_error {
public:
    uitzonderingsfout(const std::string& bestand, std::size_t regel, const std::string& melding);
    const std::string& bestand() const noexcept { return bestand_; }
    std::size_t regel() const noexcept { return regel_; }

private:
    std::string bestand_;
    std::size_t regel_;
};

// The author's own divisions, which take the place of the rules' for the
// words they name. One entry a line, in UTF-8, with a hyphen at every break:
//
//   # the rules give tweed-e and ka-sten, and do not know é
//   twee-de
//   kas-ten
//   ca-fé
//   privé         <- no hyphen: never divide this word
//
// '#' starts a comment, blanks around an entry and blank lines are skipped,
// and so is a byte order mark at the start. An entry is letters and their
// combining marks, at most 255 letters; a hyphen stands between two letters.
// Letters outside Windows-1252, which the rules do not know, are allowed.
//
// A word matches an entry when both are the same in normal form C and lower
// case, with ĳ read as ij: "IJsland", "ĳsland" and "ijsland" all match
// ijs-land. A word that matches takes the entry's breaks and counts as
// divided (afloop::afgebroken); the minimums still apply. When a word is
// entered twice, the later entry counts.
//
// Read the list first, then share it: reading must not overlap with any use.
// Looking a word up takes time in the length of the word, not of the list,
// and allocates nothing.
class KWISTELAAR_API uitzonderingen {
public:
    uitzonderingen();
    ~uitzonderingen();
    uitzonderingen(const uitzonderingen&);
    uitzonderingen& operator=(const uitzonderingen&);
    // One that was moved from is empty.
    uitzonderingen(uitzonderingen&&) noexcept;
    uitzonderingen& operator=(uitzonderingen&&) noexcept;

    // Adds the entries of a file. Throws uitzonderingsfout naming the file
    // and the line; then nothing of the file was added.
    void lees_bestand(const std::string& pad);
    // The same for a text in memory; `naam` names it in messages.
    void lees_tekst(std::string_view inhoud, std::string_view naam);
    // The number of different words entered.
    std::size_t aantal() const;

private:
    std::unique_ptr<detail::uitzonderingslijst> b_;
    friend const detail::uitzonderingslijst* lijst_van(const uitzonderingen& u) noexcept;
    friend bool lees_in(uitzonderingen& u, std::string_view inhoud, std::string_view naam, detail::leesfout& fout);
};

// No word of more bytes than this fits in the 255 characters that count (a
// character takes at most four code points of four bytes each), so a longer
// one is too long without looking further.
inline constexpr std::size_t max_woordbytes = 4096;

// The breaks of one word: byte offsets into the UTF-8 text given, ascending,
// each strictly inside the word and never inside a character.
struct breekpunten {
    static constexpr std::size_t max_aantal = 125;

    afloop soort = afloop::onregelmatig;
    std::size_t aantal = 0;
    std::array<std::size_t, max_aantal> plaats{};

    const std::size_t* begin() const { return plaats.data(); }
    const std::size_t* end() const { return plaats.data() + aantal; }
};

// The places where one word may be broken. The whole text counts as the word,
// so give it without blanks or punctuation around it. Allocates nothing. The
// rules of running text for capitals and soft hyphens do not apply here.
KWISTELAAR_API breekpunten afbreekpunten(std::string_view woord, const opties& o = {});

// The kind of each break of a breekpunten, in the same order.
using breeksoorten = std::array<breeksoort, breekpunten::max_aantal>;
// The same breaks, and in `soorten` the kind of each: soorten[i] is that of
// plaats[i]. The entries past aantal are left as they were.
KWISTELAAR_API breekpunten afbreekpunten(std::string_view woord, const opties& o, breeksoorten& soorten);

// One word as afbreek writes it and the window shows it: its first 255
// characters, in lower case as the rules read them (ë as e, ĳ as ij), with
// o.scheiding at every break that keeps the minimums. A word in the list of
// exceptions is written as its entry, in lower case with its accents (ca-fé).
// `uit` is replaced, and left empty unless the word is afgebroken; reusing it
// allocates nothing.
KWISTELAAR_API afloop schrijf_deling(std::string_view woord, std::string& uit, const opties& o = {});

// A whole UTF-8 text with o.scheiding put at every break of every word, and
// every other byte as it was: blanks, punctuation, line ends, bytes that are
// not UTF-8. A word is a run of letters and their combining marks; letters
// joined by a soft hyphen (U+00AD) are one word. These words stay as they
// are:
// - a word that has no division, or is too long (more than 4096 bytes);
// - a word that holds a soft hyphen: its author divided it already, so a
//   second run over a text divided with soft hyphens changes nothing;
// - a word in capitals or with a capital after a small letter, unless
//   o.hoofdletters;
// - every word of a web or e-mail address. Text between white space is an
//   address when it holds "://" right after a letter or digit (https://,
//   ftp://), when it begins with "www." (in any case) or has
//   "www." right after a character that is no letter or digit, as in
//   "(www.", or when it holds an '@' between two letters or digits and
//   after that a '.' followed by a letter (naam@domein.nl);
// - every word of technical text: text between white space that holds a '/'
//   or '\' between two letters or digits (/etc/hosts), a '.' between two
//   letters (irc.debian.org, clients.conf, o.a.), a '_', or a run of letters
//   and digits that mixes both (utf8proc, x86) and is not followed by a
//   hyphen (3D-printer and 10-jarige are divided).
//   Only the first 4096 bytes of such a stretch are looked at.
KWISTELAAR_API std::string afbreken(std::string_view tekst, const opties& o = {});

// The breaks afbreken puts into a text under o, as byte offsets, ascending,
// for callers that keep the text and want only where it breaks (Python's
// offsets into a token). `breuken` is replaced.
KWISTELAAR_API void tekstbreuken(std::string_view tekst, const opties& o, std::vector<std::size_t>& breuken);
// The same, and in `soorten` the kind of each break, in the same order.
KWISTELAAR_API void tekstbreuken(std::string_view tekst, const opties& o, std::vector<std::size_t>& breuken,
                                 std::vector<breeksoort>& soorten);

// A word of running text as afbreken reads it (letters and their combining
// marks, joined by soft hyphens), for callers that count: where it lies,
// its length as the minimums count it, and its groups of vowels.
struct tekstwoord {
    std::size_t begin = 0;  // byte offsets into the text
    std::size_t eind = 0;
    std::size_t tekens = 0;          // letters; their marks and soft hyphens add none
    std::size_t klinkergroepen = 0;  // runs of a, e, i, o, u, y, case and accents aside
    bool in_adres = false;           // in an address, a path or other technical text, which afbreken leaves whole
};
// Every word of a text, in order; `woorden` is replaced. A word is never
// cut short here, however long.
KWISTELAAR_API void tekstwoorden(std::string_view tekst, std::vector<tekstwoord>& woorden);

// An HTML or XHTML document with o.scheiding put at every break of the text
// that a reader sees as prose, and every other byte as it was. Nothing goes
// into tags, attributes, comments, the doctype, processing instructions,
// CDATA sections or character references; nor into script, style, pre,
// code, kbd, samp, var, textarea, title, template, select, svg and math and
// the like, nor into an element whose lang or xml:lang names another
// language than Dutch (nl, nl-BE, ...); without lang a document is Dutch.
// Headings, captions, table headers and titles keep the breaks of
// o.kopsoorten, none by default. A document in UTF-16 is read and written
// back in UTF-16. A word written with references (co&ouml;rdinatie) is
// divided as it reads.
// The words are those of running text, and a word never runs on past a tag.
// A stretch of text right beside a <wbr> stays whole: its author, or a run
// with o.adresbreuken, broke it already.
// Unset, o.scheiding is U+00AD in a UTF-8 document and "&#173;" in one that
// declares windows-1252 (or latin1, us-ascii) or iso-8859-15; one given is
// put in as it is. A document that declares another encoding comes back
// unchanged, and so does one too large or too heavy to parse.
//
// A document that is XML (see ontleder) is read by an XML parser, under the
// same rules: an empty element such as <code/> holds no text, CDATA
// sections are left alone, and xml:lang goes before lang. It must be
// well-formed and in UTF-8; otherwise it comes back unchanged. Elements
// outside the XHTML namespace are left alone. lang values nl, nld and dut,
// with or without a subtag, are Dutch.
KWISTELAAR_API std::string afbreken_html(std::string_view document, const opties& o = {});

// The largest document afbreken_html reads as HTML: gumbo stops the whole
// process at its billionth step (an assert), and a character of text is a
// step, some take several. As XML, one of less than 2 GiB is read.
inline constexpr std::size_t grootste_html_document = 200'000'000;

// What became of a document, besides its text.
enum class html_afloop {
    afgebroken,
    onbekende_codering,  // declares an encoding that is not read: unchanged
    te_groot,            // larger than o.max_grootte, or than the parser
                         // reads (grootste_html_document): unchanged
    te_zwaar,            // took the parser more processor time than 1 s
                         // and 0.2 s a MiB (such as elements nested tens of
                         // thousands deep), or more than 48 times the
                         // document in memory (16 MiB at least), as markup
                         // with thousands of attributes or entities that
                         // multiply the text do: unchanged
    geen_geheugen,       // the parser found no more memory: unchanged
    niet_welgevormd,     // read as XML, and not well-formed: unchanged
    zip_archief,         // a zip archive, such as an EPUB: see afbreken_epub
};
struct html_verslag {
    html_afloop soort = html_afloop::afgebroken;
    // The encoding as read: "utf-8", "windows-1252" or "iso-8859-15"; or
    // the name declared, for onbekende_codering.
    std::string codering;
    bool xml = false;  // read by the XML parser
    // Whether the document holds prose taken as Dutch, divided or not: a
    // book whose chapters hold Dutch is no book in another language.
    bool nederlands = false;
    // For niet_welgevormd: the parser's message, and where it stopped
    // (lines and columns from 1, a column counted in characters).
    std::string melding;
    std::size_t regel = 0;
    std::size_t kolom = 0;
};
KWISTELAAR_API std::string afbreken_html(std::string_view document, const opties& o, html_verslag& verslag);

// An EPUB book, a zip archive in memory, with every content document whose
// language is Dutch divided as afbreken_html divides XML: the document's own
// xml:lang or lang, else the package's first dc:language (a tag, or a name
// such as Dutch or Nederlands: noemt_nederlands), says which; the documents
// its guide or the landmarks of its navigation document name as its title
// page or contents keep the breaks of o.kopsoorten. The
// navigation document, the NCX, resources named in META-INF/encryption.xml
// or under ZIP encryption and every other entry are kept byte for byte
// (a content document so encrypted refuses the book: onleesbaar). Only the
// content documents and the book's description are unpacked, within
// o.max_grootte. The archive written has
// mimetype first, stored and without extra fields, then the other entries in
// their order, with their names, times and compression. A book in which no
// document changed comes back as it was, so a second run changes nothing.
enum class epub_afloop {
    afgebroken,   // at least one document divided
    ongewijzigd,  // nothing to divide, or all divided already: unchanged
    andere_taal,  // the book is in another language: unchanged
    geen_epub,    // no zip archive, or no package document in it: unchanged
    te_groot,     // an entry to unpack, or all of them together, larger than
                  // o.max_grootte (256 MiB unset): unchanged
    onleesbaar,   // a content document to divide is encrypted or cannot be
                  // read: unchanged
    versleuteld,  // every content document is encrypted, as by DRM:
                  // nothing can be divided; unchanged
};
struct epub_verslag {
    epub_afloop soort = epub_afloop::ongewijzigd;
    std::string melding;         // for geen_epub, te_groot, onleesbaar, versleuteld: why, naming the entry
    std::string taal;            // the package's dc:language
    std::size_t afgebroken = 0;  // content documents divided
    // The content documents left as they were for a fault of their own.
    struct document {
        std::string naam;  // its name in the archive
        html_verslag verslag;
    };
    std::vector<document> ongewijzigd;
};
KWISTELAAR_API std::string afbreken_epub(std::string_view boek, const opties& o, epub_verslag& verslag);

// The first selector of a list for opties::overslaan that is no name, no
// .class and no #id ("p.x", "li p", "*", "[lang]"), which would match
// nothing, or nothing when every one is read. For a caller to refuse what
// it cannot honour; afbreken_html passes over such a selector.
KWISTELAAR_API std::optional<std::string_view> onleesbare_keuze(std::string_view selectors);

// Whether bytes are a zip archive (an EPUB, an OpenDocument file, ...).
KWISTELAAR_API bool is_zip(std::string_view bytes);

// The same for a text that arrives in pieces, split anywhere, in memory that
// does not grow with the text: the stretch of text since the last white
// space is held back, up to 4096 bytes, and so is a word up to 4096 bytes.
// One that was moved from may only be assigned to or destroyed.
class KWISTELAAR_API tekstafbreker {
public:
    explicit tekstafbreker(const opties& o = {});
    ~tekstafbreker();
    tekstafbreker(tekstafbreker&&) noexcept;
    tekstafbreker& operator=(tekstafbreker&&) noexcept;

    // Takes the next piece and appends to `uit` all the text that is final;
    // what the rest of the text may still change is held back.
    void voeg_toe(std::string_view stuk, std::string& uit);
    // The text is complete: appends what was held back. The next piece
    // starts a new text.
    void sluit_af(std::string& uit);

private:
    struct binnenkant;
    std::unique_ptr<binnenkant> b_;
};

}  // namespace kwistelaar
