// afbreek --epub as a producer runs it, on small books each test makes: the
// options that do what they say, headings and title pages whole, soft
// hyphens redone, the book's language and encodings, and the messages of
// books that cannot be divided.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "opdracht.h"
#include "voer.h"
#include "zip_maken.h"

namespace kwistelaar::cli {
namespace {

using test::bevat;
using test::lees;
using test::map;
using test::schrijf;
using test::uitvoer;

// U+00AD takes two bytes in UTF-8, C2 AD; utf16() below relies on that form when it turns a text
// into UTF-16.
const std::string zacht = "\u00AD";

// Puts the typographic rules in front of the test's own arguments, so the expected divisions here
// are lamp-je and not the lam-pje of the syllable rules. No input stream is passed: the books and
// documents in these tests are named as files. `uit` is given only by a test that wants to keep
// what goes to standard output.
uitvoer voer(std::vector<std::string> argumenten, std::FILE* uit = nullptr) {
    argumenten.insert(argumenten.begin(), "--rules=typografisch");
    return test::voer_op(std::move(argumenten), nullptr, uit);
}

using ingang = testen::zip_ingang;

// A book of the chapters given (OEBPS/NAAM.xhtml, in the manifest), with
// `extra` in the package after the manifest (a guide) and `meer` entries
// beside them.
struct boek {
    // Goes into dc:language as it stands, so a test can put a code, a name or a list such as
    // "Dutch; Flemish" here.
    std::string taal = "nl";
    std::vector<std::pair<std::string, std::string>> hoofdstukken;
    // Raw <item> elements that come before those of the chapters; needed for an entry from `meer`
    // that the manifest must also name, such as the navigation document.
    std::string extra_manifest;
    std::string extra;
    // Added to the archive after the chapters, under their full path from the root and without a
    // manifest item of their own.
    std::vector<ingang> meer;

    // Builds the archive anew from the fields at each call, so a copied book can be altered and
    // written beside the first. Names and texts are pasted into the XML without escaping; a test
    // must give values that are well-formed there. The spine stays empty, so the chapters can be
    // found through the manifest only.
    std::string bytes() const {
        std::string manifest = extra_manifest;
        for (const auto& [naam, inhoud] : hoofdstukken)
            manifest += "<item id=\"" + naam + "\" href=\"" + naam + ".xhtml\" media-type=\"application/xhtml+xml\"/>";
        // The EPUB container format wants mimetype as the first entry, uncompressed; container.xml
        // then points to the package, against whose folder OEBPS the hrefs in the manifest are
        // resolved.
        std::vector<ingang> ingangen = {
            {"mimetype", "application/epub+zip", true},
            {"META-INF/container.xml",
             "<?xml version=\"1.0\"?><container version=\"1.0\" "
             "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"><rootfiles><rootfile "
             "full-path=\"OEBPS/inhoud.opf\" media-type=\"application/oebps-package+xml\"/></rootfiles></container>"},
            {"OEBPS/inhoud.opf",
             "<?xml version=\"1.0\"?><package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\"><metadata "
             "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:language>" +
                 taal + "</dc:language></metadata><manifest>" + manifest + "</manifest><spine/>" + extra +
                 "</package>"}};
        // The CRC case in the last test looks for a chapter's words in the bytes of the archive,
        // so this text has to lie there as written and not deflated.
        for (const auto& [naam, inhoud] : hoofdstukken) ingangen.push_back({"OEBPS/" + naam + ".xhtml", inhoud, true});
        ingangen.insert(ingangen.end(), meer.begin(), meer.end());
        return testen::maak_zip(ingangen);
    }
};

// Serves both as input and as expected output: the tests compare a whole chapter byte for byte, so
// a change to the declaration, the namespaces or the title would show as well. `html_attributen`
// is pasted straight after the last namespace and must start with a blank, as " xml:lang=\"nl\""
// does.
std::string xhtml(const std::string& body, const std::string& html_attributen = "") {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><html xmlns=\"http://www.w3.org/1999/xhtml\" "
           "xmlns:epub=\"http://www.idpf.org/2007/ops\"" +
           html_attributen + "><head><title>Titel</title></head><body>" + body + "</body></html>";
}

// An entry of a book on disk; "-" when it cannot be read.
std::string ingang_van(const std::string& pad, const char* naam) {
    zip_t* z = zip_open(pad.c_str(), ZIP_RDONLY, nullptr);
    if (z == nullptr) return "-";
    const std::string uit = testen::lees_ingang(zip_fopen(z, naam, 0));
    // zip_discard closes the archive without writing to it; the text has been copied into `uit` by
    // then.
    zip_discard(z);
    return uit;
}

// -o - writes the book to standard output, and only there.
TEST(AfbreekBoek, NaarStandaarduitvoer) {
    const map m;
    boek b;
    b.hoofdstukken = {{"a", xhtml("<p>ramen</p>")}};
    schrijf(m / "b.epub", b.bytes());
    // A temporary stream stands in for standard output, so the bytes of the book can be read back
    // after the run.
    std::FILE* uit = std::tmpfile();
    const uitvoer u = voer({"--epub", m / "b.epub", "-o", "-"}, uit);
    EXPECT_EQ(u.status, status_alles_afgebroken) << u.fout;
    // The captured bytes go to disk because ingang_van opens an archive by its path. This n.epub
    // is the test's own work, not the command's.
    schrijf(m / "n.epub", test::lees_alles(uit));
    std::fclose(uit);
    EXPECT_EQ(ingang_van(m / "n.epub", "OEBPS/a.xhtml"), xhtml("<p>ra" + zacht + "men</p>"));
    // Besides the input there is only the n.epub written above, so the command left no book or
    // temporary file of its own in the folder.
    EXPECT_EQ(m.namen(), (std::vector<std::string>{"b.epub", "n.epub"}));
}

// A book that comes back as it was is not written again: --in-place keeps
// its inode and its time.
TEST(AfbreekBoek, OngewijzigdNietHerschreven) {
    const map m;
    boek b;
    // The one word that could be divided already has its soft hyphen, so the run has nothing to
    // add.
    b.hoofdstukken = {{"a", xhtml("<p>ra" + zacht + "men</p>")}};
    schrijf(m / "b.epub", b.bytes());
    struct stat voor {
    }, na{};
    ASSERT_EQ(stat((m / "b.epub").c_str(), &voor), 0);
    const uitvoer u = voer({"--epub", "-i", m / "b.epub"});
    EXPECT_EQ(u.status, status_alles_afgebroken) << u.fout;
    ASSERT_EQ(stat((m / "b.epub").c_str(), &na), 0);
    // Writing a new file and renaming it over the old one would give another inode, even with the
    // same contents.
    EXPECT_EQ(voor.st_ino, na.st_ino);
    EXPECT_EQ(voor.st_mtim.tv_sec, na.st_mtim.tv_sec);
    // The seconds alone would miss a rewrite within the second in which the test made the file;
    // the nanoseconds catch it.
    EXPECT_EQ(voor.st_mtim.tv_nsec, na.st_mtim.tv_nsec);
}

// What a mode cannot honour is refused before anything is read.
TEST(AfbreekBoek, OptiesDieNietKunnen) {
    // The b.epub named here is not made by the test. A message about the option, and not about a
    // file that cannot be opened, therefore shows that the options are checked first.
    const struct {
        std::vector<std::string> argumenten;
        std::string melding;
    } gevallen[] = {
        {{"--epub", "--parser=html", "b.epub", "-o", "n.epub"},
         "afbreek: --parser gaat alleen met --html: --epub leest XHTML als XML en HTML als HTML\n"},
        {{"--text", "--parser=xml"},
         "afbreek: --parser gaat alleen met --html: --epub leest XHTML als XML en HTML als HTML\n"},
        {{"--html", "--skip=p.x"},
         "afbreek: --skip kent namen, .klasse en #id, met komma's, niet 'p.x' (zoals "
         "h1,.command,#colofon)\n"},
        {{"--epub", "--skip=h1,li p", "b.epub", "-o", "n.epub"},
         "afbreek: --skip kent namen, .klasse en #id, met komma's, niet 'li p' (zoals h1,.command,#colofon)\n"},
        {{"--html", "--skip=*"},
         "afbreek: --skip kent namen, .klasse en #id, met komma's, niet '*' (zoals h1,.command,#colofon)\n"},
        {{"--text", "--skip=h1"}, "afbreek: --skip gaat alleen met --html of --epub\n"},
        {{"--text", "--redo"}, "afbreek: --redo gaat alleen met --html of --epub\n"},
        {{"--remove-soft-hyphens", "ramen"}, "afbreek: --remove-soft-hyphens gaat alleen met --html of --epub\n"},
        {{"--text", "--assume-dutch"}, "afbreek: --assume-dutch gaat alleen met --html of --epub\n"},
        {{"--html", "--redo", "--remove-soft-hyphens"}, "afbreek: --redo en --remove-soft-hyphens gaan niet samen\n"},
        {{"--html", "--divide-headings", "--heading-breaks=naad"},
         "afbreek: --divide-headings en --heading-breaks gaan niet samen\n"},
        {{"--html", "--heading-breaks=naden"},
         "afbreek: onbekende soort afbreekplaats 'naden' in --heading-breaks: kies uit binnen_deel, naad, "
         "na_voorvoegsel, voor_achtervoegsel, onbekend en uitzondering, met komma's\n"},
        {{"--epub", "-i", "-o", "-", "b.epub"}, "afbreek: --in-place en --output gaan niet samen\n"},
    };
    for (const auto& g : gevallen) {
        const uitvoer u = voer(g.argumenten);
        EXPECT_EQ(u.status, status_fout) << g.melding;
        EXPECT_EQ(u.fout, g.melding + "Probeer 'afbreek --help' voor meer informatie.\n");
    }
}

// Headings, titles, captions, table headers, and what the guide or the
// landmarks name as the title page or the contents, stay whole unless asked.
TEST(AfbreekBoek, KoppenEnTitelpaginaHeel) {
    const map m;
    boek b;
    // The same word stands in five places: a heading, a paragraph, a caption, a table header and a
    // section marked as title page. Only the paragraph is prose, so it is the one that gets its
    // breaks in each of the three runs.
    const std::string tekst =
        "<h1>Bestuursvoorzitter</h1><p>Bestuursvoorzitter</p><figure><figcaption>"
        "Bestuursvoorzitter</figcaption></figure><table><tr><th>Bestuursvoorzitter</th></tr>"
        "</table><section epub:type=\"titlepage\"><p>Bestuursvoorzitter</p></section>";
    b.hoofdstukken = {{"a", xhtml(tekst)},
                      {"titel", xhtml("<p>Bestuursvoorzitter</p>")},
                      {"inhoud", xhtml("<p>Bestuursvoorzitter</p>")}};
    // The guide of the package makes titel.xhtml a title page from outside: nothing in that
    // chapter says so itself.
    b.extra = "<guide><reference type=\"title-page\" href=\"titel.xhtml\"/></guide>";
    b.extra_manifest = "<item id=\"nav\" href=\"nav.xhtml\" properties=\"nav\" media-type=\"application/xhtml+xml\"/>";
    // The second way to mark a chapter from outside: the landmarks name inhoud.xhtml as the
    // contents. The command finds this document by the properties="nav" of its manifest item.
    b.meer = {{"OEBPS/nav.xhtml", xhtml("<nav epub:type=\"landmarks\"><ol><li><a epub:type=\"toc\" "
                                        "href=\"inhoud.xhtml\">Inhoud</a></li></ol></nav>")}};
    schrijf(m / "b.epub", b.bytes());
    // The full division, be-stuurs-voor-zit-ter, against the one break at the joint of bestuurs
    // and voorzitter that --heading-breaks=naad lets through.
    const std::string proza = "Be" + zacht + "stuurs" + zacht + "voor" + zacht + "zit" + zacht + "ter";
    const std::string naad = "Bestuurs" + zacht + "voorzitter";
    const struct {
        std::vector<std::string> opties;
        std::string kop;
    } gevallen[] = {
        {{}, "Bestuursvoorzitter"},
        {{"--heading-breaks=naad"}, naad},
        {{"--divide-headings"}, proza},
    };
    for (const auto& g : gevallen) {
        std::vector<std::string> a = {"--epub", m / "b.epub", "-o", m / "n.epub"};
        // The options come last, so a.back() in the messages below names the case; for the run
        // without options it is the path of the new book.
        a.insert(a.end(), g.opties.begin(), g.opties.end());
        const uitvoer u = voer(a);
        EXPECT_EQ(u.status, status_alles_afgebroken) << u.fout;
        const std::string k = g.kop;
        // Compares the whole chapter: `k` in the four places that count as headings or title page,
        // the full division in the paragraph whatever the option.
        EXPECT_EQ(ingang_van(m / "n.epub", "OEBPS/a.xhtml"),
                  xhtml("<h1>" + k + "</h1><p>" + proza + "</p><figure><figcaption>" + k +
                        "</figcaption></figure><table><tr><th>" + k +
                        "</th></tr></table><section "
                        "epub:type=\"titlepage\"><p>" +
                        k + "</p></section>"))
            << a.back();
        EXPECT_EQ(ingang_van(m / "n.epub", "OEBPS/titel.xhtml"), xhtml("<p>" + k + "</p>")) << a.back();
        EXPECT_EQ(ingang_van(m / "n.epub", "OEBPS/inhoud.xhtml"), xhtml("<p>" + k + "</p>")) << a.back();
    }
}

// --redo takes the soft hyphens out and divides anew, with a list of
// exceptions given now; --remove-soft-hyphens only takes them out. A second
// run of either changes nothing, and text no run divides keeps its own.
TEST(AfbreekBoek, OpnieuwEnWeg) {
    const map m;
    boek b;
    // Three sorts of soft hyphen: the character itself, one written as &#173;, and one inside
    // <pre>, where text is not divided and so must keep what it has.
    b.hoofdstukken = {{"a", xhtml("<p>ra" + zacht + "men ca&#173;fé</p><pre>ra" + zacht + "men</pre>")}};
    schrijf(m / "b.epub", b.bytes());
    // An entry without a hyphen means that the word stays whole. So --redo must take the old break
    // out of ramen and put none back, while café, which is not listed, gets its break again.
    schrijf(m / "eigen.txt", "ramen\n");
    const struct {
        std::string optie;
        std::string verwacht;
    } gevallen[] = {
        {"--redo", xhtml("<p>ramen ca" + zacht + "fé</p><pre>ra" + zacht + "men</pre>")},
        {"--remove-soft-hyphens", xhtml("<p>ramen café</p><pre>ra" + zacht + "men</pre>")},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(voer({"--epub", m / "b.epub", "-o", m / "n.epub", g.optie, "--exceptions=" + m / "eigen.txt"}).status,
                  status_alles_afgebroken);
        EXPECT_EQ(ingang_van(m / "n.epub", "OEBPS/a.xhtml"), g.verwacht) << g.optie;
        // The second run is compared on the bytes of the whole archive, so a rewrite that changes
        // only its packing or its dates would fail too.
        const std::string eerst = lees(m / "n.epub");
        EXPECT_EQ(voer({"--epub", "-i", m / "n.epub", g.optie, "--exceptions=" + m / "eigen.txt"}).status,
                  status_alles_afgebroken);
        EXPECT_EQ(lees(m / "n.epub"), eerst) << g.optie;
    }
    // The same for a document on its own, as HTML and as XHTML.
    for (const std::string& d : {std::string("<p>ra&shy;men lampje</p>"), xhtml("<p>ra&#xAD;men lampje</p>")}) {
        // The same file name serves for both, so it is the XML declaration in the second text, not
        // the extension, that sets them apart.
        schrijf(m / "d.html", d);
        // With a visible separator the old soft hyphens and the new breaks cannot be confused:
        // &shy; and &#xAD; must be gone and a bar must stand at each break.
        uitvoer u = voer({"--html", "--redo", "-s", "|", m / "d.html"});
        EXPECT_TRUE(bevat(u.uit, "<p>ra|men lamp|je</p>")) << u.uit;
        schrijf(m / "d.html", u.uit);
        // The first output holds bars but no soft hyphens, so --redo has nothing left to take out
        // and must give the same as a plain run.
        EXPECT_EQ(voer({"--html", "--redo", "-s", "|", m / "d.html"}).uit,
                  voer({"--html", "-s", "|", m / "d.html"}).uit);
    }
}

// dc:language by name as well as by code, and --assume-dutch for a book
// that says it is in another language.
TEST(AfbreekBoek, TaalVanHetBoek) {
    const map m;
    // Names in any case, a list of two names, a code with a region and the three-letter code dut
    // all count as Dutch; English is the one value here that must not.
    for (const std::string taal : {"Dutch", "NEDERLANDS", "vlaams", "Dutch; Flemish", "nl-BE", "dut", "English"}) {
        boek b;
        b.taal = taal;
        b.hoofdstukken = {{"a", xhtml("<p>ramen</p>")}};
        schrijf(m / "b.epub", b.bytes());
        const bool nederlands = taal != "English";
        uitvoer u = voer({"--epub", m / "b.epub", "-o", m / "n.epub"});
        EXPECT_EQ(u.status, status_alles_afgebroken) << u.fout;
        EXPECT_EQ(bevat(ingang_van(m / "n.epub", "OEBPS/a.xhtml"), "ra" + zacht + "men"), nederlands) << taal;
        // A book in another language is no failure: the status stays that of a finished run, and
        // only the message tells that its text was passed over.
        EXPECT_EQ(bevat(u.fout, "niet in het Nederlands"), !nederlands) << taal;
        // With this option even the book in English is divided, and for the six Dutch ones it
        // makes no difference.
        u = voer({"--epub", m / "b.epub", "-o", m / "n.epub", "--assume-dutch"});
        EXPECT_TRUE(bevat(ingang_van(m / "n.epub", "OEBPS/a.xhtml"), "ra" + zacht + "men")) << taal;
    }
    // A book in English with a Dutch chapter, run twice: the second run
    // finds nothing to change, and does not call it English.
    boek b;
    b.taal = "en";
    // The language of the package holds for chapter a; the xml:lang on the <html> of chapter b
    // overrules it, so only ramen is divided.
    b.hoofdstukken = {{"a", xhtml("<p>windows</p>")}, {"b", xhtml("<p>ramen</p>", " xml:lang=\"nl\"")}};
    schrijf(m / "b.epub", b.bytes());
    EXPECT_EQ(voer({"--epub", m / "b.epub", "-o", m / "n.epub"}).status, status_alles_afgebroken);
    // Now ramen has its soft hyphen and nothing changes. That must not be taken for a book without
    // Dutch, so no message may appear.
    const uitvoer u = voer({"--epub", "-i", m / "n.epub"});
    EXPECT_EQ(u.status, status_alles_afgebroken);
    EXPECT_EQ(u.fout, "");
}

// Works only for ASCII and for characters up to U+00BF, whose UTF-8 is C2 and then the value
// itself: U+00AD is C2 AD, and with C2 skipped AD remains as the low byte. The high byte is 0 for
// all of these.
std::string utf16(const std::string& utf8, bool groot) {
    std::string uit = groot ? "\xFE\xFF" : "\xFF\xFE";
    for (const char c : utf8) {  // ASCII, and U+00AD
        const auto b = static_cast<unsigned char>(c);
        if (b == 0xC2) continue;
        const char tekens[2] = {'\0', static_cast<char>(b)};
        // The zero byte goes first in big-endian and last in little-endian: r, 0x72, becomes 00 72
        // or 72 00.
        uit += groot ? tekens[0] : tekens[1];
        uit += groot ? tekens[1] : tekens[0];
    }
    return uit;
}

// A chapter in UTF-16 is divided and written back in UTF-16, its byte order
// mark and all; a second run finds nothing to do.
TEST(AfbreekBoek, HoofdstukInUtf16) {
    const map m;
    for (const bool groot : {false, true}) {
        const std::string tekst =
            "<?xml version=\"1.0\" encoding=\"UTF-16\"?><html "
            "xmlns=\"http://www.w3.org/1999/xhtml\"><body><p>ramen</p></body></html>";
        std::string verwacht = utf16(tekst, groot);
        // substr(2) drops the byte order mark that utf16() puts in front, leaving the four bytes
        // of "ra" to look for. The first match is in ramen, as the markup before it has no "ra".
        const std::size_t r = verwacht.find(utf16("ra", groot).substr(2));
        // Two characters of two bytes each put the break at r + 4. The length is given because the
        // soft hyphen holds a zero byte, which would otherwise end the string.
        verwacht.insert(r + 4, groot ? std::string("\0\xAD", 2) : std::string("\xAD\0", 2));
        boek b;
        b.hoofdstukken = {{"a", utf16(tekst, groot)}};
        schrijf(m / "b.epub", b.bytes());
        uitvoer u = voer({"--epub", m / "b.epub", "-o", m / "n.epub"});
        EXPECT_EQ(u.status, status_alles_afgebroken) << u.fout;
        EXPECT_EQ(ingang_van(m / "n.epub", "OEBPS/a.xhtml"), verwacht) << groot;
        u = voer({"--epub", "-i", m / "n.epub"});
        EXPECT_EQ(u.status, status_alles_afgebroken) << u.fout;
        EXPECT_EQ(u.fout, "");
    }
}

// Books that cannot be divided say why, end with status 2 and write nothing.
TEST(AfbreekBoek, MeldingenDieZeggenWatErIs) {
    const map m;
    // Replaces in the raw archive, which reaches both the local headers and the central directory,
    // where an entry's name stands again. `oud` and `nieuw` must be of equal length, or the
    // offsets and sizes in the archive no longer hold. The archive is taken by value, so the
    // caller's bytes stay as they were.
    auto met_veranderd = [](std::string bytes, const std::string& oud, const std::string& nieuw) {
        for (std::size_t p = bytes.find(oud); p != std::string::npos; p = bytes.find(oud, p + 1))
            bytes.replace(p, oud.size(), nieuw);
        return bytes;
    };
    boek gewoon;
    gewoon.hoofdstukken = {{"a", xhtml("<p>ramen</p>")}, {"b", xhtml("<p>lampje</p>")}};
    boek drm = gewoon;
    std::string encryptie =
        "<?xml version=\"1.0\"?><encryption xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\" "
        "xmlns:enc=\"http://www.w3.org/2001/04/xmlenc#\">";
    // The paths in encryption.xml run from the root of the archive, not from its own folder. The
    // chapters themselves stay plain text: being named here is enough to count as encrypted, and
    // with both named no chapter is left to divide.
    for (const char* n : {"OEBPS/a.xhtml", "OEBPS/b.xhtml"})
        encryptie += std::string("<enc:EncryptedData><enc:CipherData><enc:CipherReference URI=\"") + n +
                     "\"/></enc:CipherData></enc:EncryptedData>";
    drm.meer = {{"META-INF/encryption.xml", encryptie + "</encryption>"}};
    // The last two cases edit a good archive: renaming b to a gives two entries of one name, and
    // lampje to lampjf changes one byte of text while the stored CRC stays that of the old text.
    const struct {
        const char* wat;
        std::string bytes;
        std::string melding;
    } gevallen[] = {
        {"empty", "", "b.epub: een leeg bestand, geen EPUB; niets geschreven"},
        {"no zip", "<html>", "b.epub: geen leesbaar zip-archief, en dus geen EPUB; niets geschreven"},
        {"a zip, no EPUB",
         met_veranderd(met_veranderd(gewoon.bytes(), "META-INF/container.xml", "META-INF/kontainer.xml"), "mimetype",
                       "mimetipe"),
         "b.epub: een zip-archief, maar geen EPUB: geen mimetype en geen META-INF/container.xml; niets geschreven"},
        {"DRM", drm.bytes(),
         "b.epub: alle 2 inhoudsdocumenten zijn versleuteld, zoals met DRM; zo'n boek kan niet worden afgebroken; "
         "niets geschreven"},
        {"two names", met_veranderd(gewoon.bytes(), "OEBPS/b.xhtml", "OEBPS/a.xhtml"),
         "b.epub: het archief heeft meer dan één bestand met de naam OEBPS/a.xhtml; niets geschreven"},
        {"bad CRC", met_veranderd(gewoon.bytes(), "lampje", "lampjf"),
         "b.epub: OEBPS/b.xhtml: het archief is beschadigd (de CRC klopt niet); niets geschreven"},
    };
    for (const auto& g : gevallen) {
        schrijf(m / "b.epub", g.bytes);
        const uitvoer u = voer({"--epub", m / "b.epub", "-o", m / "n.epub"});
        EXPECT_EQ(u.status, status_fout) << g.wat;
        EXPECT_EQ(u.fout, "afbreek: " + m.pad + "/" + g.melding + "\n") << g.wat;
        // Only the input is left: no n.epub, and no half-written file under another name either.
        EXPECT_EQ(m.namen(), std::vector<std::string>{"b.epub"}) << g.wat;
    }
}

}  // namespace
}  // namespace kwistelaar::cli
