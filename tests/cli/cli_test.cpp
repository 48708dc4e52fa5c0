/*
 * Runs the afbreek command inside the test program and checks what it writes, what it reports and
 * which status it ends with, for words, running text and HTML. The helper voer hands a string over
 * as standard input and returns output, messages and status together, which are mostly compared as
 * exact text. Tests of failing streams give the command a directory or /dev/full instead, and
 * tests of lists and reports go through files in a temporary folder. Unless a case passes
 * --rules=typografisch, the expected divisions are those of the syllable rules, so lam-pje and not
 * lamp-je.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../hulp.h"
#include "opdracht.h"
#include "voer.h"

namespace kwistelaar::cli {
namespace {

using kwistelaar::test::herhaal;

using kwistelaar::cli::test::lees_alles;
using kwistelaar::cli::test::uitvoer;

// Runs the command with `invoer` as its standard input.
uitvoer voer(std::vector<std::string> argumenten, const std::string& invoer = "", std::FILE* uit = nullptr) {
    // The input goes through a file and not a pipe, so a megabyte can be written in full before
    // the command starts to read.
    std::FILE* in = std::tmpfile();
    // Written by length, so NUL bytes and broken UTF-8 in a test's input arrive unchanged.
    std::fwrite(invoer.data(), 1, invoer.size(), in);
    // Without this the command would start reading at the end of what was just written and find no
    // input.
    std::rewind(in);
    uitvoer u = kwistelaar::cli::test::voer_op(std::move(argumenten), in, uit);
    std::fclose(in);
    return u;
}

// In word mode this sentence takes the place of the word in the output itself, so each input line
// still has one output line; nothing goes to the error stream.
const std::string onregelmatig = "Onregelmatig gespeld woord, niet afbreekbaar.";

// Word mode writes the word as the rules read it: in lower case, and zeeën without its diaeresis
// as zee-en. One word that cannot be divided, café, is enough for status_niet_alles, though the
// words after it are still done.
TEST(Afbreek, LeestWoordenPerRegel) {
    const uitvoer u = voer({}, "ramen\nLAMPJE\nzeeën\ncafé\nevenals\n");
    EXPECT_EQ(u.uit, "ra-men\nlam-pje\nzee-en\n" + onregelmatig + "\ne-ven-als\n");
    EXPECT_EQ(u.status, status_niet_alles);
    EXPECT_EQ(u.fout, "");
}

TEST(Afbreek, RegelsZoalsHetInvoervakZeNeemt) {
    // An empty input has no words, but a single newline is one empty word and gives an empty line
    // back. One return is dropped at the end of a line, with or without a newline after it; a
    // second one stays in the word and spoils it. The text with the NUL is cut at 12 bytes, which
    // leaves out its last newline, yet ra-men is still written with one.
    const struct {
        std::string invoer, uit;
        int status;
    } gevallen[] = {
        {"", "", status_alles_afgebroken},
        {"\n", "\n", status_alles_afgebroken},           // the empty word
        {"ramen", "ra-men\n", status_alles_afgebroken},  // no newline at the end
        {"ramen\r\nmooie\r\n", "ra-men\nmooi-e\n", status_alles_afgebroken},
        {"ramen\r", "ra-men\n", status_alles_afgebroken},
        {"ra\rmen\n", onregelmatig + "\n", status_niet_alles},  // only a trailing return goes
        {"ramen\r\r\n", onregelmatig + "\n", status_niet_alles},
        {"lamp je\n", onregelmatig + "\n", status_niet_alles},  // blanks belong to the word
        {"\xFFramen\n", onregelmatig + "\n", status_niet_alles},
        {std::string("ra\0men\nramen\n", 12), onregelmatig + "\nra-men\n", status_niet_alles},  // NUL is no letter
        {std::string(100000, 'b') + "\nramen\n", "Woord te lang, niet afbreekbaar.\nra-men\n", status_niet_alles},
        // Only the first 255 characters count: 85 times eeu, then hyphens that would spoil it.
        {herhaal("eeu", 85) + std::string(1000, '-') + "\n", herhaal("eeu-", 84) + "eeu\n", status_alles_afgebroken},
    };
    for (const auto& g : gevallen) {
        const uitvoer u = voer({}, g.invoer);
        // Only the first 40 bytes go into the message, since one input has a hundred thousand
        // letters; PrintToString makes NUL and returns readable.
        EXPECT_EQ(u.uit, g.uit) << ::testing::PrintToString(g.invoer.substr(0, 40));
        EXPECT_EQ(u.status, g.status) << ::testing::PrintToString(g.invoer.substr(0, 40));
    }
}

// An editor's byte order mark at the start of the input is no part of the
// first word; anywhere else it is.
TEST(Afbreek, ByteOrderMark) {
    // U+FEFF in UTF-8. One mark at the very start is dropped, so an input of nothing else has no
    // words at all; a second mark right behind it already belongs to the first word and makes that
    // irregular.
    const std::string bom = "\xEF\xBB\xBF";
    EXPECT_EQ(voer({}, bom + "ramen\nlampje\n").uit, "ra-men\nlam-pje\n");
    EXPECT_EQ(voer({}, bom).uit, "");
    EXPECT_EQ(voer({}, bom + "\n").uit, "\n");
    EXPECT_EQ(voer({}, "ramen\n" + bom + "lampje\n").uit, "ra-men\n" + onregelmatig + "\n");
    EXPECT_EQ(voer({}, bom + bom + "ramen\n").uit, onregelmatig + "\n");
    // Running text keeps every byte.
    EXPECT_EQ(voer({"-t", "-s-"}, bom + "ramen\n").uit, bom + "ra-men\n");
}

TEST(Afbreek, WoordenAlsArgumenten) {
    // After -- the rest are words, so --help is answered as an irregular word and not with the
    // help text. An empty argument gives an empty line, as an empty line of input does.
    const uitvoer u = voer({"ramen", "", "IJsland", "--", "--help"});
    EXPECT_EQ(u.uit, "ra-men\n\nij-sland\n" + onregelmatig + "\n");
    EXPECT_EQ(u.status, status_niet_alles);
    // With words as arguments, standard input is left alone: its text does not turn up in the
    // output.
    EXPECT_EQ(voer({"mooie"}, "dit wordt niet gelezen\n").uit, "mooi-e\n");
    EXPECT_EQ(voer({"mooie"}).status, status_alles_afgebroken);
}

TEST(Afbreek, HulpEnVersie) {
    const uitvoer hulp = voer({"--help"});
    EXPECT_EQ(hulp.status, 0);
    // rfind with position 0 tests only the start of the text, so the list of options may grow
    // without touching this test. The version below is checked likewise, without its number.
    EXPECT_EQ(hulp.uit.rfind("Gebruik: afbreek [OPTIE]... [WOORD]...\n", 0), 0u);
    EXPECT_EQ(voer({"-h"}).uit, hulp.uit);
    const uitvoer versie = voer({"--version"});
    EXPECT_EQ(versie.status, 0);
    EXPECT_EQ(versie.uit.rfind("afbreek (Kwistelaar) ", 0), 0u);
}

TEST(Afbreek, OnbekendeOptie) {
    // The last one is a known option with a value it does not take. In each case ramen must stay
    // unwritten: a wrong option stops the run before the first word.
    for (const auto& optie : {"--lang", "-x", "--help=ja"}) {
        const uitvoer u = voer({optie, "ramen"});
        EXPECT_EQ(u.status, status_fout) << optie;
        EXPECT_EQ(u.uit, "") << optie;
        EXPECT_NE(u.fout.find("afbreek: ongeldige optie"), std::string::npos) << u.fout;
        EXPECT_NE(u.fout.find("Probeer 'afbreek --help'"), std::string::npos) << u.fout;
    }
}

TEST(Afbreek, LeesfoutEnSchrijffout) {
    // On Linux a directory opens for reading, but the first read from it fails, which gives a read
    // error without a broken disk.
    std::FILE* map = std::fopen(".", "r");  // reading a directory fails
    ASSERT_NE(map, nullptr);
    std::FILE* uit = std::tmpfile();
    std::FILE* fout = std::tmpfile();
    char naam[] = "afbreek";
    char* argv[] = {naam, nullptr};
    // Calls voer_uit itself because voer would put its own temporary file in the place of the
    // input. argv ends in a null pointer, as it does for main.
    EXPECT_EQ(voer_uit(1, argv, map, uit, fout), status_fout);
    EXPECT_NE(lees_alles(fout).find("afbreek: lezen van de invoer mislukt"), std::string::npos);
    std::fclose(map);
    std::fclose(uit);
    std::fclose(fout);

    // /dev/full opens normally and refuses what is written with "no space left". A word this short
    // can wait in the stream's buffer, so the error may show only when that is flushed; it must be
    // noticed before the status is settled.
    std::FILE* vol = std::fopen("/dev/full", "w");
    ASSERT_NE(vol, nullptr);
    const uitvoer u = voer({"ramen"}, "", vol);
    EXPECT_EQ(u.status, status_fout);
    EXPECT_NE(u.fout.find("afbreek: schrijven mislukt"), std::string::npos) << u.fout;
    std::fclose(vol);
}

TEST(Afbreek, ScheidingstekenEnMinimaBijWoorden) {
    // The minimums drop breaks and do not move them. Of ver-on-der-stel-len, --min-left=4 loses
    // the break after ver, three letters; --min-right=4 also loses the one before len. When no
    // break is left, as for evenals with nine letters wanted on the right, the word comes out
    // whole and not as irregular. Zero gives the same as the default of word mode.
    const struct {
        std::vector<std::string> argumenten;
        std::string uit;
    } gevallen[] = {
        {{"-s", "|", "veronderstellen"}, "ver|on|der|stel|len\n"},
        {{"--separator=\u00B7", "ramen"}, "ra\u00B7men\n"},
        {{"--min-left=4", "veronderstellen"}, "veron-der-stel-len\n"},
        {{"--min-left=4", "--min-right=4", "veronderstellen"}, "veron-der-stellen\n"},
        {{"--min-right=9", "evenals"}, "evenals\n"},
        {{"--min-left=0", "--min-right=0", "evenals"}, "e-ven-als\n"},
        {{"--min-left=3", "zeeën"}, "zee-en\n"},
        {{"-s", "|", "café"}, onregelmatig + "\n"},
    };
    for (const auto& g : gevallen) {
        const uitvoer u = voer(g.argumenten);
        EXPECT_EQ(u.uit, g.uit) << g.argumenten.back();
        EXPECT_EQ(u.fout, "");
    }
}

// The minimums count characters of the word as written in both modes: ĳ is
// one, and so is a sign that reads as a unit, as € reads as ei.
TEST(Afbreek, MinimaTellenTekensZoalsGeschreven) {
    // With ĳ or € in front, the first break has one character on its left and falls to the minimum
    // of 2; IJ written as two letters keeps it. Counting the letters of the reading, ij or ei,
    // would wrongly give two in all three.
    const struct {
        std::string woord;
        std::string woordmodus;
        std::string tekst;
    } gevallen[] = {
        {"\u0133sland", "ijsland\n", "\u0133sland\n"},
        {"IJsland", "ij-sland\n", "IJ-sland\n"},
        {"\u20ACland", "eiland\n", "\u20ACland\n"},
    };
    for (const auto& g : gevallen) {
        // Word mode writes out the reading, so € appears as ei; running text, on the next line,
        // must give the sign back as it was.
        EXPECT_EQ(voer({"-s-", "--min-left=2", g.woord}).uit, g.woordmodus) << g.woord;
        EXPECT_EQ(voer({"-t", "-s-", "--min-left=2"}, g.woord + "\n").uit, g.tekst) << g.woord;
    }
}

TEST(Afbreek, OngeldigeWaarden) {
    // The whole value must be a number: a letter after it, a minus sign, nothing at all and a
    // number too large for 64 bits are refused alike, not cut short or wrapped round.
    const struct {
        std::vector<std::string> argumenten;
        std::string melding;
    } gevallen[] = {
        {{"--min-left=x"}, "afbreek: ongeldig aantal tekens voor --min-left: 'x'\n"},
        {{"--min-right=-1"}, "afbreek: ongeldig aantal tekens voor --min-right: '-1'\n"},
        {{"--min-left="}, "afbreek: ongeldig aantal tekens voor --min-left: ''\n"},
        {{"--min-left=2x"}, "afbreek: ongeldig aantal tekens voor --min-left: '2x'\n"},
        {{"--min-left=99999999999999999999999"},
         "afbreek: ongeldig aantal tekens voor --min-left: '99999999999999999999999'\n"},
        {{"--min-left"}, "afbreek: optie '--min-left' vraagt een waarde\n"},
        {{"-s"}, "afbreek: optie '-s' vraagt een waarde\n"},
    };
    for (const auto& g : gevallen) {
        const uitvoer u = voer(g.argumenten, "ramen\n");
        EXPECT_EQ(u.status, status_fout);
        // Standard input held a good word, so an empty output shows that the command stops at the
        // options.
        EXPECT_EQ(u.uit, "");
        EXPECT_EQ(u.fout, g.melding + "Probeer 'afbreek --help' voor meer informatie.\n");
    }
}

const std::string zacht = "\u00AD";

// Running text: the separator at every break, every other byte unchanged.
TEST(AfbreekTekst, ElkeByteBlijft) {
    // Running text has a minimum of two characters by default, hence even-als where word mode
    // writes e-ven-als. The case with raw bytes has an input of 15: seven up to FF, seven for
    // evenals and the loose C3; one hyphen makes 16. Its literals are split since the e of evenals
    // would otherwise be read as part of the escape \xFF.
    const struct {
        std::vector<std::string> argumenten;
        std::string invoer, uit;
    } gevallen[] = {
        {{"--text"}, "De ramen.\n", "De ra" + zacht + "men.\n"},
        {{"-t", "-s", "-"}, "Zeeën, IJsland\r\nauto's café\n", "Zee-ën, IJ-sland\r\nau-to's café\n"},
        {{"-t", "-s-", "--min-left=2"}, "evenals assistent-leraar", "even-als as-si-stent-le-raar"},
        {{"-t", "-s", "-"},
         std::string("ra\0men\xFF"
                     "evenals\xC3",
                     15),
         std::string("ra\0men\xFF"
                     "even-als\xC3",
                     16)},
        {{"-t"}, "", ""},
        {{"-t", "-s", "-"}, "\n\n  \t", "\n\n  \t"},
        {{"-t", "-s", "-", "-"}, "ramen", "ra-men"},  // - is standard input
    };
    for (const auto& g : gevallen) {
        const uitvoer u = voer(g.argumenten, g.invoer);
        EXPECT_EQ(u.uit, g.uit) << ::testing::PrintToString(g.invoer);
        // A word without breaks, such as café, does not lower the status here, unlike in word
        // mode: text passed through whole counts as done.
        EXPECT_EQ(u.status, status_alles_afgebroken);
        EXPECT_EQ(u.fout, "");
    }
}

// A line of a megabyte, read in blocks that split its characters, comes out whole.
TEST(AfbreekTekst, EenRegelVanEenMegabyte) {
    // Repeats a phrase with characters of two bytes until a megabyte is reached, then adds one
    // word of another megabyte, so neither a line end nor a blank gives a handy place to cut the
    // input into blocks.
    std::string invoer;
    while (invoer.size() < (std::size_t{1} << 20)) invoer += "draaien één ĳsland ";
    invoer += std::string(1 << 20, 'x');
    // A minimum of one allows the break after ĳ, so the check on the first words also shows that
    // this character is seen as a single one.
    const uitvoer u = voer({"--text", "--separator=-", "--min-left=1"}, invoer);
    EXPECT_EQ(u.status, status_alles_afgebroken);
    std::string terug;
    for (char c : u.uit) {
        // The input has no hyphens of its own, so taking them all out of the output must give back
        // the input exactly.
        if (c != '-') terug += c;
    }
    EXPECT_EQ(terug, invoer);
    EXPECT_EQ(u.uit.rfind("draai-en één ĳ-sland draai-en", 0), 0u);
}

// Running text as Dutch typesetting has it, unless the options say otherwise;
// words stay as they were in word mode.
TEST(AfbreekTekst, Typografie) {
    // Brings together what running text leaves alone: capitals inside or throughout a word,
    // addresses, and a word that already has a soft hyphen, which gets no others.
    const std::string tekst =
        "Evenals AOW, GitHub en iOS: zie www.ramen.nl of mail jan@ramen.nl; nieu\u00ADwe ramen.\n";
    // --caps opens up GitHub, but AOW and iOS only divide when the minimum also drops to one, as
    // their break comes after the first letter. Addresses stay whole in all the runs. In word mode
    // --caps makes no difference: both last cases give the same lines.
    const struct {
        std::vector<std::string> argumenten;
        std::string uit;
    } gevallen[] = {
        {{"-t", "-s-"}, "Even-als AOW, GitHub en iOS: zie www.ramen.nl of mail jan@ramen.nl; nieu\u00ADwe ra-men.\n"},
        {{"-t", "-s-", "--caps"},
         "Even-als AOW, Gi-tHub en iOS: zie www.ramen.nl of mail jan@ramen.nl; nieu\u00ADwe ra-men.\n"},
        {{"-t", "-s-", "--caps", "--min-left=1", "--min-right=1"},
         "E-ven-als A-OW, Gi-tHub en i-OS: zie www.ramen.nl of mail jan@ramen.nl; nieu\u00ADwe ra-men.\n"},
        {{"-s-", "--caps", "GitHub", "AOW", "evenals"}, "gi-thub\na-ow\ne-ven-als\n"},
        {{"GitHub", "AOW", "evenals"}, "gi-thub\na-ow\ne-ven-als\n"},
    };
    for (const auto& g : gevallen) {
        // The two cases with words as arguments get this text as input too, and must not show any
        // of it.
        const uitvoer u = voer(g.argumenten, tekst);
        EXPECT_EQ(u.uit, g.uit) << g.argumenten.back();
        EXPECT_EQ(u.status, status_alles_afgebroken);
    }
}

// echo nieuwe | afbreek -t | afbreek -t: the second run changes nothing.
TEST(AfbreekTekst, TweedeKeerVerandertNiets) {
    // The second run can only be the same if words with soft hyphens are passed over and not
    // divided piece by piece.
    const std::string tekst = "nieuwe ramen, evenals veronderstellen; Zeeën bij IJsland.\n";
    const std::string eerste = voer({"-t"}, tekst).uit;
    EXPECT_EQ(eerste,
              "nieu\u00ADwe ra\u00ADmen, even\u00ADals ver\u00ADon\u00ADder\u00ADstel\u00ADlen; "
              "Zee\u00ADën bij IJ\u00ADsland.\n");
    EXPECT_EQ(voer({"-t"}, eerste).uit, eerste);
}

// Owns one file on disk from its making until it goes out of scope. It must outlive the run that
// reads it, and it must not be copied: the first of two copies to go would remove the file of the
// other.
struct tijdelijk_bestand {
    std::string naam;
    explicit tijdelijk_bestand(const std::string& inhoud) {
        // mkstemp fills in the six X's in place, so this has to be an array that can be written,
        // not a pointer to a literal.
        char sjabloon[] = "/tmp/afbreek_testXXXXXX";
        const int fd = mkstemp(sjabloon);
        naam = sjabloon;
        // The stream takes over the descriptor, so the fclose below closes both; it also flushes
        // the text before the command opens the file by name.
        std::FILE* f = fdopen(fd, "wb");
        std::fwrite(inhoud.data(), 1, inhoud.size(), f);
        std::fclose(f);
    }
    ~tijdelijk_bestand() { std::remove(naam.c_str()); }
};

// Files in turn, like cat; one that cannot be read gets a message, and the
// others are still written.
TEST(AfbreekTekst, Bestanden) {
    // The second file has no newline at its end and gets none: the outputs are joined as they are,
    // with the standard input in the place of its dash.
    const tijdelijk_bestand een("ramen en\n"), twee("lampje");
    // One path fails when it is opened and the directory only when it is read. Both come between
    // or after readable files, which shows that neither stops the rest, though the status ends as
    // an error.
    const uitvoer u = voer({"-t", "-s", "-", een.naam, "-", "/bestaat/niet", twee.naam, "."}, "evenals\n");
    EXPECT_EQ(u.uit, "ra-men en\neven-als\nlam-pje");
    EXPECT_EQ(u.status, status_fout);
    EXPECT_EQ(u.fout,
              "afbreek: kan '/bestaat/niet' niet openen: No such file or directory\n"
              "afbreek: .: lezen mislukt: Is a directory\n");
}

TEST(AfbreekTekst, SchrijffoutStoptMetMelding) {
    std::FILE* vol = std::fopen("/dev/full", "w");
    ASSERT_NE(vol, nullptr);
    // A quarter of a megabyte is more than a usual stream buffer holds, so the write fails while
    // the text is still being passed on. The exact comparison below also demands that it is
    // reported once.
    const uitvoer u = voer({"--text"}, std::string(1 << 18, 'a'), vol);
    EXPECT_EQ(u.status, status_fout);
    EXPECT_EQ(u.fout, "afbreek: schrijven mislukt: No space left on device\n");
    std::fclose(vol);
}

// HTML documents, each read whole: separators in the prose only, and files
// in turn as with --text.
TEST(AfbreekHtml, Documenten) {
    // The word in the title attribute and the one in <pre> must stay whole, although the same word
    // is divided in the paragraph.
    const tijdelijk_bestand een("<p title=\"ramen\">ramen</p>\n"), twee("<pre>ramen</pre><p>lampje</p>");
    const uitvoer u =
        voer({"--html", "-s", "-", een.naam, "-", "/bestaat/niet", twee.naam, "."}, "<code>ramen</code> evenals");
    EXPECT_EQ(u.uit, "<p title=\"ramen\">ra-men</p>\n<code>ramen</code> even-als<pre>ramen</pre><p>lam-pje</p>");
    EXPECT_EQ(u.status, status_fout);
    EXPECT_EQ(u.fout,
              "afbreek: kan '/bestaat/niet' niet openen: No such file or directory\n"
              "afbreek: .: lezen mislukt: Is a directory\n");
    EXPECT_EQ(voer({"--html"}, "<p>ramen</p>").uit, "<p>ra" + zacht + "men</p>");
    // In a document that says it is latin1 the soft hyphen goes in as a reference in plain ASCII;
    // the UTF-8 bytes C2 AD would be read there as two characters.
    EXPECT_EQ(voer({"--html"}, "<meta charset=latin1><p>ramen</p>").uit, "<meta charset=latin1><p>ra&#173;men</p>");
}

// A document in an encoding that is not read is written as it was, with a
// message, and the status says that not everything was divided.
TEST(AfbreekHtml, OnbekendeCodering) {
    const std::string document = "<meta charset=\"shift_jis\"><p>ramen</p>";
    // Standard input is named twice, and the second time it is empty. The document and the message
    // each appear once, so an empty document gives neither output nor complaint.
    const uitvoer u = voer({"--html", "-", "-"}, document);
    EXPECT_EQ(u.uit, document);
    EXPECT_EQ(u.status, status_niet_alles);
    EXPECT_EQ(u.fout, "afbreek: standaardinvoer: codering 'shift_jis' wordt niet gelezen; ongewijzigd doorgegeven\n");
}

TEST(AfbreekHtml, FoutenBijGebruikEnSchrijven) {
    const uitvoer beide = voer({"--html", "--text"}, "<p>ramen</p>");
    EXPECT_EQ(beide.status, status_fout);
    // Two modes that contradict each other are refused before any of the document is passed on.
    EXPECT_EQ(beide.uit, "");
    EXPECT_EQ(beide.fout,
              "afbreek: --text en --html gaan niet samen\nProbeer 'afbreek --help' voor meer informatie.\n");

    std::FILE* vol = std::fopen("/dev/full", "w");
    ASSERT_NE(vol, nullptr);
    const uitvoer u = voer({"--html"}, "<p>" + std::string(1 << 18, 'a') + "</p>", vol);
    EXPECT_EQ(u.status, status_fout);
    EXPECT_EQ(u.fout, "afbreek: schrijven mislukt: No space left on device\n");
    std::fclose(vol);
}

}  // namespace
}  // namespace kwistelaar::cli

namespace kwistelaar::cli {
namespace {

// One word to a line, with hyphens where it may break; without hyphens, as privé, it must stay
// whole. Lines that start with # are comments. The entries differ from what the rules make of
// these words, so the tests can tell whether the list was used.
const std::string eigen_lijst =
    "# de regels geven tweed-e en ka-sten, en café en privé niet\n"
    "twee-de\n"
    "IJs-land\n"
    "ca-fé\n"
    "be-doe-ïen\n"
    "com-pu-ter\n"
    "privé\n";

// The same list in every mode: word mode writes the entry in lower case, the
// text keeps the word as written.
TEST(AfbreekUitzonderingen, InElkeModus) {
    const tijdelijk_bestand lijst(eigen_lijst);
    const std::string optie = "--exceptions=" + lijst.naam;
    // Words are matched regardless of case, and Ĳ as one character matches IJs-land. The output
    // has the entry's spelling in lower case, so be-doe-ïen keeps the diaeresis that the rules
    // would drop. Kasten is not listed and still follows the rules.
    const uitvoer woorden = voer({optie}, "tweede\nIJsland\n\u0132sland\nCAFÉ\nbedoeïen\ncomputer\nprivé\nkasten\n");
    EXPECT_EQ(woorden.uit, "twee-de\nijs-land\nijs-land\nca-fé\nbe-doe-ïen\ncom-pu-ter\nprivé\nka-sten\n");
    // Privé has no break but counts as done, because the list asks for it whole; without the list
    // it would be an irregular word.
    EXPECT_EQ(woorden.status, status_alles_afgebroken);
    // The value may also come as an argument of its own; the word after it is then still read as a
    // word.
    EXPECT_EQ(voer({"--exceptions", lijst.naam, "Café"}).uit, "ca-fé\n");
    const uitvoer tekst = voer({"-t", "-s-", optie}, "Het tweede café in IJsland en \u0132sland, privé.\n");
    // The breaks come from the list, the letters from the text: the capitals stay, and Ĳ remains
    // one character with the break after the s.
    EXPECT_EQ(tekst.uit, "Het twee-de ca-fé in IJs-land en \u0132s-land, privé.\n");
    EXPECT_EQ(tekst.status, status_alles_afgebroken);
}

TEST(AfbreekUitzonderingen, MeerLijstenDeLaatsteWint) {
    // The division tw-eede is one the rules do not give, so it can only come from the second list.
    // For kasten the first list and the rules agree on ka-sten.
    const tijdelijk_bestand een("twee-de\nka-sten\n"), twee("tw-eede\n");
    EXPECT_EQ(voer({"--exceptions=" + een.naam, "--exceptions=" + twee.naam, "tweede", "kasten"}).uit,
              "tw-eede\nka-sten\n");
}

// A faulty list stops the command before it writes anything.
TEST(AfbreekUitzonderingen, FouteLijst) {
    const tijdelijk_bestand goed("twee-de\n"), fout("# eigen\n\nca-fé\ntwee--de\n");
    // Tried in word mode and in running text; the good list in front does not save the run, and
    // tweede is not written in either.
    for (const std::vector<std::string>& modus : {std::vector<std::string>{}, std::vector<std::string>{"-t"}}) {
        std::vector<std::string> argumenten = modus;
        argumenten.push_back("--exceptions=" + goed.naam);
        argumenten.push_back("--exceptions=" + fout.naam);
        const uitvoer u = voer(argumenten, "tweede\n");
        EXPECT_EQ(u.status, status_fout);
        EXPECT_EQ(u.uit, "");
        EXPECT_EQ(u.fout, "afbreek: " + fout.naam + ":4: 'twee--de' heeft twee streepjes na elkaar\n");
    }
    const uitvoer u = voer({"--exceptions=/bestaat/niet", "tweede"});
    EXPECT_EQ(u.status, status_fout);
    EXPECT_EQ(u.uit, "");
    EXPECT_EQ(u.fout, "afbreek: /bestaat/niet: kan niet worden gelezen: No such file or directory\n");
    EXPECT_EQ(voer({"--exceptions"}).fout,
              "afbreek: optie '--exceptions' vraagt een waarde\nProbeer 'afbreek --help' voor meer informatie.\n");
}

// Word mode keeps the syllable rules unless asked; the typographic rules
// keep the word's spelling.
TEST(Afbreek, Regels) {
    // The two sets of rules part on st: sys-teem follows the typographic ones, sy-steem the
    // syllables. The typographic rules also keep the spelling, so zee-ën here and zee-en with the
    // others; only the capital of Café is lost, as word mode writes lower case.
    EXPECT_EQ(voer({"--rules=typografisch", "systeem", "Café", "zeeën"}).uit, "sys-teem\nca-fé\nzee-ën\n");
    EXPECT_EQ(voer({"--rules=lettergrepen", "systeem"}).uit, "sy-steem\n");
    EXPECT_EQ(voer({"--rules=typografisch", "--text", "-s-"}, "Het systeem.\n").uit, "Het sys-teem.\n");
    const uitvoer fout = voer({"--rules=woordenboek", "systeem"});
    EXPECT_EQ(fout.status, status_fout);
    EXPECT_EQ(fout.uit, "");
    EXPECT_NE(fout.fout.find("onbekende regels 'woordenboek'"), std::string::npos) << fout.fout;
}

// --breaks keeps the breaks of the kinds named, in running text, HTML and
// words alike; a kind it does not know is refused before anything is read.
TEST(Afbreek, AlleenSoortenVanBreuken) {
    // Each case keeps some breaks of a fuller division. Ge-vaar-lijk has one after its prefix and
    // one before its suffix, so asking for those two kinds gives both, and binnen_deel gives none.
    // The heading needs --divide-headings, since it would otherwise stay whole whatever the kinds.
    // The syllable rules mark their breaks as onbekend, so with them naad leaves a word whole.
    const struct {
        std::vector<std::string> argumenten;
        std::string invoer, uit;
    } gevallen[] = {
        {{"--rules=typografisch", "--text", "-s-", "--breaks=naad"},
         "De bestuursvoorzitter, ramen.\n",
         "De bestuurs-voorzitter, ramen.\n"},
        {{"--rules=typografisch", "--text", "-s-", "--breaks=voor_achtervoegsel,na_voorvoegsel"},
         "Gevaarlijk\n",
         "Ge-vaar-lijk\n"},
        {{"--rules=typografisch", "--text", "-s-", "--breaks=binnen_deel"},
         "Gevaarlijk ramen\n",
         "Gevaarlijk ra-men\n"},
        {{"--rules=typografisch", "--html", "-s-", "--breaks=naad", "--divide-headings"},
         "<h1>De plaatsvervanger</h1><p>ramen</p>",
         "<h1>De plaats-vervanger</h1><p>ramen</p>"},
        {{"--rules=typografisch", "--breaks=naad"}, "plaatsvervanger\n", "plaats-vervanger\n"},
        {{"--breaks=naad"}, "plaatsvervanger\n", "plaatsvervanger\n"},  // the syllable rules know no joints
        {{"--breaks=onbekend"}, "plaatsvervanger\n", "plaats-ver-van-ger\n"},
    };
    for (const auto& g : gevallen) {
        const uitvoer u = voer(g.argumenten, g.invoer);
        EXPECT_EQ(u.uit, g.uit) << ::testing::PrintToString(g.argumenten);
        // A word that loses its breaks to this option is no failure, in word mode either:
        // plaatsvervanger comes out whole with the status of a finished run.
        EXPECT_EQ(u.status, status_alles_afgebroken) << u.fout;
    }
    // A comma at the end leaves an empty name, which is refused like an unknown one, and so is an
    // empty value.
    for (const std::string waarde : {"naden", "naad,", "", "naad,\x1b[2J"}) {
        const uitvoer u = voer({"--text", "--breaks=" + waarde}, "ramen\n");
        EXPECT_EQ(u.status, status_fout) << waarde;
        EXPECT_EQ(u.uit, "");
        EXPECT_NE(u.fout.find("onbekende soort afbreekplaats"), std::string::npos) << u.fout;
        // The refused value is quoted in the message. An escape character in it must not come
        // through raw, since a terminal would carry out the sequence, here one that clears the
        // screen.
        EXPECT_EQ(u.fout.find('\x1b'), std::string::npos) << u.fout;
    }
}

// The report's first line, which a list of exceptions reads as a comment.
constexpr const char* kop = "# deling\t#\twoord\taantal\tafloop\therkomst\tnakijken\tsoorten\tbestanden\n";

// The words of a whole run, over several inputs: undivided ones only, or
// all of them, most frequent first; words left whole unasked not at all.
TEST(AfbreekVerslag, TekstEnHtml) {
    const std::string pad = ::testing::TempDir() + "afbreek_verslag.tsv";
    // Seven words go in, but AOW and clients.conf are left whole unasked and not counted, which
    // gives the 5 of the message; café twice and Curaçao once make 2 different ones. The second
    // dash reads an empty input and adds nothing to the counts.
    const uitvoer u = voer({"--text", "--report=" + pad, "-", "-"}, "café ramen café Curaçao AOW clients.conf ramen\n");
    EXPECT_EQ(u.status, status_alles_afgebroken);
    EXPECT_EQ(u.fout, "afbreek: 2 verschillende woorden niet afgebroken (van 5 woorden); zie " + pad + "\n");
    std::FILE* f = std::fopen(pad.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(lees_alles(f),
              std::string(kop) +
                  "café\t#\tcafé\t2\tonregelmatig\tregels\tniet_afgebroken\t\tstandaardinvoer (2)\n"
                  "Curaçao\t#\tCuraçao\t1\tonregelmatig\tregels\tniet_afgebroken\t\tstandaardinvoer (1)\n");
    std::fclose(f);

    // Writes to the same path as the run before: the comparison below holds only if the old report
    // is replaced and not added to. Lampje stands in a skipped element and stays out even with
    // --report-all.
    const uitvoer html =
        voer({"--html", "--report=" + pad, "--report-all", "--skip=.x"}, "<p>ramen <b class=x>lampje</b> ramen</p>");
    EXPECT_EQ(html.status, status_alles_afgebroken);
    EXPECT_EQ(html.fout, "");  // every word divided: no summary line
    f = std::fopen(pad.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(lees_alles(f),
              std::string(kop) + "ra-men\t#\tramen\t2\tafgebroken\tregels\t\tra~men\tstandaardinvoer (2)\n");
    std::fclose(f);

    // The outcome as the Python and web packages name it too.
    const std::string woord = [] {
        std::string w;
        // 64 times two letters makes a word of 128, which is reported as te_lang and not as
        // onregelmatig. Ramen was divided and is absent, as this run does not ask for all words.
        for (int k = 0; k < 64; ++k) w += "ba";
        return w;
    }();
    const uitvoer te_lang = voer({"--text", "--report=" + pad}, "ramen " + woord + "\n");
    EXPECT_EQ(te_lang.status, status_alles_afgebroken);
    f = std::fopen(pad.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(lees_alles(f), std::string(kop) + woord + "\t#\t" + woord +
                                 "\t1\tte_lang\tregels\tniet_afgebroken\t\tstandaardinvoer (1)\n");
    std::fclose(f);
    std::remove(pad.c_str());
}

// Each break of the report's division marked with its kind, in a column of
// its own after the division: the divisions as they were put, so with
// --breaks only the breaks kept.
TEST(AfbreekVerslag, Soorten) {
    const std::string pad = ::testing::TempDir() + "afbreek_soorten.tsv";
    const std::string lijst = ::testing::TempDir() + "afbreek_soorten.txt";
    std::FILE* e = std::fopen(lijst.c_str(), "wb");
    ASSERT_NE(e, nullptr);
    // The only entry, so that programma gets its breaks from the list: the report then has
    // uitzondering as their source and = as their mark.
    std::fputs("pro-gram-ma\n", e);
    std::fclose(e);
    // Each word occurs once, so the counts do not decide the order and the rows come out sorted by
    // word.
    const std::string tekst = "bestuursvoorzitter gevaarlijk programma ramen qwrtz\n";
    // In the column of kinds, < follows a prefix, | is a joint, > comes before a suffix, - lies
    // within a part, = comes from the list and ~ is unknown. With naad and na_voorvoegsel only |
    // and < remain: be<stuurs|voor<zitter. A word that loses all its breaks that way still counts
    // as afgebroken. Under the syllable rules the 18 letters of bestuursvoorzitter, seen once,
    // earn zeldzaam_lang; the ten of gevaarlijk do not.
    const struct {
        std::vector<std::string> extra;
        std::string verslag;
    } gevallen[] = {
        {{"--rules=typografisch"},
         "be-stuurs-voor-zit-ter\t#\tbestuursvoorzitter\t1\tafgebroken\tregels\t\tbe<stuurs|voor<zit-"
         "ter\tstandaardinvoer (1)\n"
         "ge-vaar-lijk\t#\tgevaarlijk\t1\tafgebroken\tregels\t\tge<vaar>lijk\tstandaardinvoer (1)\n"
         "pro-gram-ma\t#\tprogramma\t1\tafgebroken\tuitzondering\t\tpro=gram=ma\tstandaardinvoer (1)\n"
         "qwrtz\t#\tqwrtz\t1\tonregelmatig\tregels\tniet_afgebroken\t\tstandaardinvoer (1)\n"
         "ra-men\t#\tramen\t1\tafgebroken\tregels\t\tra-men\tstandaardinvoer (1)\n"},
        {{"--rules=typografisch", "--breaks=naad,na_voorvoegsel"},
         "be-stuurs-voor-zitter\t#\tbestuursvoorzitter\t1\tafgebroken\tregels\t\tbe<stuurs|voor<"
         "zitter\tstandaardinvoer (1)\n"
         "ge-vaarlijk\t#\tgevaarlijk\t1\tafgebroken\tregels\t\tge<vaarlijk\tstandaardinvoer (1)\n"
         "programma\t#\tprogramma\t1\tafgebroken\tuitzondering\t\tprogramma\tstandaardinvoer (1)\n"
         "qwrtz\t#\tqwrtz\t1\tonregelmatig\tregels\tniet_afgebroken\t\tstandaardinvoer (1)\n"
         "ramen\t#\tramen\t1\tafgebroken\tregels\t\tramen\tstandaardinvoer (1)\n"},
        // The syllable rules find no joints: a long word seen once needs a look.
        {{"--rules=lettergrepen"},
         "be-stuurs-voor-zit-ter\t#\tbestuursvoorzitter\t1\tafgebroken\tregels\tzeldzaam_lang\tbe~stuurs~voor~zit~ter\t"
         "standaardinvoer (1)\n"
         "ge-vaar-lijk\t#\tgevaarlijk\t1\tafgebroken\tregels\t\tge~vaar~lijk\tstandaardinvoer (1)\n"
         "pro-gram-ma\t#\tprogramma\t1\tafgebroken\tuitzondering\t\tpro=gram=ma\tstandaardinvoer (1)\n"
         "qwrtz\t#\tqwrtz\t1\tonregelmatig\tregels\tniet_afgebroken\t\tstandaardinvoer (1)\n"
         "ra-men\t#\tramen\t1\tafgebroken\tregels\t\tra~men\tstandaardinvoer (1)\n"},
    };
    for (const auto& g : gevallen) {
        // --report-all is needed to see the divided words; without it only qwrtz would have a row.
        std::vector<std::string> argumenten = {"--text", "--report=" + pad, "--report-all", "--exceptions=" + lijst};
        argumenten.insert(argumenten.end(), g.extra.begin(), g.extra.end());
        const uitvoer u = voer(argumenten, tekst);
        EXPECT_EQ(u.status, status_alles_afgebroken) << u.fout;
        std::FILE* f = std::fopen(pad.c_str(), "rb");
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(lees_alles(f), kop + g.verslag) << ::testing::PrintToString(g.extra);
        std::fclose(f);
    }
    std::remove(pad.c_str());
    std::remove(lijst.c_str());
}

// What no exception can change stays out of the report: the pieces an
// apostrophe leaves ('s, zo'n), which no break can part under the minimums,
// and the pieces of a word that inline markup parts, in HTML and XHTML
// alike. Forms that differ in case are one line, as a list matches them.
TEST(AfbreekVerslag, GeenRuis) {
    const std::string pad = ::testing::TempDir() + "afbreek_ruis.tsv";
    const std::string xhtml =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\">";
    // Auto's is reported as auto, the piece before its apostrophe. Avonds has a row although it is
    // whole, as its break after the A falls to the minimum of two. Of equal counts Avonds comes
    // before auto, so capitals sort first. In the HTML cases Ondertussen and gezellig are cut by
    // markup and leave no pieces in the report.
    const struct {
        std::string modus, invoer, verslag;
    } gevallen[] = {
        {"--text", "'s Avonds zo'n auto's, 't ramen Ramen\n",
         "ra-men\t#\tramen\t2\tafgebroken\tregels\t\tra-men\tstandaardinvoer (2)\n"
         "Avonds\t#\tAvonds\t1\tafgebroken\tregels\t\tAvonds\tstandaardinvoer (1)\n"
         "au-to\t#\tauto\t1\tafgebroken\tregels\t\tau-to\tstandaardinvoer (1)\n"},
        {"--html", "<p><span class=drop>O</span>ndertussen <b>ge</b>zel<i>lig</i></p><p>ramen</p>",
         "ra-men\t#\tramen\t1\tafgebroken\tregels\t\tra-men\tstandaardinvoer (1)\n"},
        {"--html", xhtml + "<body><p><span>O</span>ndertussen <b>ge</b>zellig</p><p>ramen</p></body></html>",
         "ra-men\t#\tramen\t1\tafgebroken\tregels\t\tra-men\tstandaardinvoer (1)\n"},
        // A block between two texts parts them, and so does a blank.
        {"--html", "<p>ramen</p><p>lampje</p><p><b>ramen</b> lampje</p>",
         "lamp-je\t#\tlampje\t2\tafgebroken\tregels\t\tlamp-je\tstandaardinvoer (2)\n"
         "ra-men\t#\tramen\t2\tafgebroken\tregels\t\tra-men\tstandaardinvoer (2)\n"},
    };
    for (const auto& g : gevallen) {
        const uitvoer u = voer({g.modus, "--rules=typografisch", "--report=" + pad, "--report-all"}, g.invoer);
        EXPECT_EQ(u.status, status_alles_afgebroken) << u.fout;
        std::FILE* f = std::fopen(pad.c_str(), "rb");
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(lees_alles(f), kop + g.verslag) << g.invoer;
        std::fclose(f);
    }
    std::remove(pad.c_str());
}

// --url-breaks: a break opportunity without a hyphen after / . - _ @ in
// addresses, paths and technical text, written as each format has it; none
// between the slashes of //, before the first letter or at the end. A
// second run changes nothing, and a run without the option leaves alone
// what the first put in. Off, nothing changes.
TEST(AfbreekAdressen, Afbreekkansen) {
    // The zero width space, which running text gets where HTML gets <wbr> and XHTML <wbr/>.
    const std::string z = "\u200B";
    const std::string xhtml =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\">";
    const struct {
        std::string modus, invoer, uit;
    } gevallen[] = {
        {"--text", "Zie https://www.kwistelaar.nl/docs/ en (/usr/share/doc), naam_x@voorbeeld.nl. Ondertussen.\n",
         "Zie https://" + z + "www." + z + "kwistelaar." + z + "nl/" + z + "docs/ en (/usr/" + z + "share/" + z +
             "doc), naam_" + z + "x@" + z + "voorbeeld." + z + "nl. On|der|tus|sen.\n"},
        {"--html", "<p>Zie www.kwistelaar.nl/documentatie/ en <a href=\"x.html\">/etc/hosts</a>, ondertussen.</p>",
         "<p>Zie www.<wbr>kwistelaar.<wbr>nl/<wbr>documentatie/ en <a href=\"x.html\">/etc/<wbr>hosts</a>, "
         "on|der|tus|sen.</p>"},
        {"--html", xhtml + "<body><p>Zie irc.debian.org/documentatie, ondertussen.</p></body></html>",
         xhtml + "<body><p>Zie irc.<wbr/>debian.<wbr/>org/<wbr/>documentatie, on|der|tus|sen.</p></body></html>"},
    };
    for (const auto& g : gevallen) {
        const uitvoer u = voer({g.modus, "--rules=typografisch", "-s|", "--url-breaks"}, g.invoer);
        EXPECT_EQ(u.status, status_alles_afgebroken) << u.fout;
        EXPECT_EQ(u.uit, g.uit);
        // The chances already there must be recognised, in each of the three forms, or this run
        // would put a second one beside them.
        EXPECT_EQ(voer({g.modus, "--rules=typografisch", "-s|", "--url-breaks"}, u.uit).uit, u.uit) << g.invoer;
        EXPECT_EQ(voer({g.modus, "--rules=typografisch", "-s|"}, u.uit).uit, u.uit) << g.invoer;
        const std::string zonder = voer({g.modus, "--rules=typografisch", "-s|"}, g.invoer).uit;
        // None of the inputs has a <wbr> or a zero width space, so one found here could only come
        // from the command.
        EXPECT_EQ(zonder.find("wbr"), std::string::npos) << zonder;
        EXPECT_EQ(zonder.find(z), std::string::npos) << zonder;
    }
}

TEST(AfbreekVerslag, VerkeerdGebruik) {
    // The files named here are not made, so the messages must come from the options alone. The
    // first two cases share one message that covers both report options.
    const struct {
        std::vector<std::string> argumenten;
        std::string fout;
    } gevallen[] = {
        {{"--report=x.tsv", "ramen"},
         "afbreek: --report gaat samen met --text, --html of --epub; --report-all met --report\n"},
        {{"--text", "--report-all"},
         "afbreek: --report gaat samen met --text, --html of --epub; --report-all met --report\n"},
        {{"--html", "--parser=xhtml"}, "afbreek: --parser is html of xml, niet 'xhtml'\n"},
        {{"--epub", "boek.epub"}, "afbreek: --epub vraagt één BOEK en -o NIEUW, of --in-place en BOEKEN\n"},
        {{"--epub", "--html", "boek.epub", "-o", "x.epub"}, "afbreek: --epub gaat niet samen met --text of --html\n"},
    };
    for (const auto& g : gevallen) {
        const uitvoer u = voer(g.argumenten);
        EXPECT_EQ(u.status, status_fout);
        EXPECT_EQ(u.fout, g.fout + "Probeer 'afbreek --help' voor meer informatie.\n");
    }
}

// XHTML by its name, and a zip archive refused in every mode that reads files.
TEST(AfbreekHtml, XhtmlEnZip) {
    // TempDir ends in a slash, so the name can be pasted straight behind it.
    const std::string map = ::testing::TempDir();
    const std::string xhtml = map + "afbreek_hoofdstuk.xhtml";
    std::FILE* f = std::fopen(xhtml.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // An empty <title/> shows which parser was used. As XML the element is closed at once and
    // ramen is prose; as HTML the slash is ignored and the title runs on over the rest of the
    // document, so nothing is left to divide.
    std::fputs("<html><head><title/></head><p>ramen</p></html>", f);
    std::fclose(f);
    EXPECT_EQ(voer({"--html", xhtml}).uit, "<html><head><title/></head><p>ra" + zacht + "men</p></html>");
    // --parser=html overrules the extension: the same file now comes back unchanged.
    EXPECT_EQ(voer({"--html", "--parser=html", xhtml}).uit, "<html><head><title/></head><p>ramen</p></html>");
    std::remove(xhtml.c_str());

    // The signature of a zip entry and a few bytes of its header: eight bytes and then ramen, 13
    // in all. The length is given because of the zeros, and the readable word at the end must not
    // tempt the command to divide it.
    const std::string zip("PK\x03\x04\x14\0\0\0ramen", 13);
    for (const std::string modus : {"--html", "--text"}) {
        const uitvoer u = voer({modus}, zip);
        EXPECT_EQ(u.status, status_fout);
        // The archive is not passed through unchanged, as a document in an unknown encoding is; it
        // is an error and nothing is written.
        EXPECT_EQ(u.uit, "");
        EXPECT_EQ(u.fout, "afbreek: standaardinvoer: een zip-archief; een EPUB breekt u af met --epub\n");
    }
}

}  // namespace
}  // namespace kwistelaar::cli
