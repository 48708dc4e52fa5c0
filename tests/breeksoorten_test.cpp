// The kind of each break, through the public interface, and the breaks kept
// by kind in every call.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "kwistelaar/afbreken.h"

namespace kwistelaar {
namespace {

// Rebuilds the word with the mark of each break's kind set at its place, so that places and kinds
// are compared as one string. The places must rise, since each piece runs from the previous break
// to this one, and s[i] must belong to b.plaats[i]. One break at 2 in "ramen" copies "ra", adds
// the mark and leaves "men" for the tail.
std::string gemerkt(std::string_view woord, const breekpunten& b, const breeksoorten& s) {
    std::string uit;
    std::size_t vorige = 0;
    for (std::size_t i = 0; i < b.aantal; ++i) {
        uit.append(woord.substr(vorige, b.plaats[i] - vorige));
        uit += teken_van(s[i]);
        vorige = b.plaats[i];
    }
    // The tail after the last break; without breaks vorige is still 0 and the whole word comes
    // back unmarked.
    uit.append(woord.substr(vorige));
    return uit;
}

// One line of the table: a word, and that word with the marks gemerkt is expected to put in it.
struct geval {
    std::string woord, deling;
};

std::vector<geval> tabel() {
    // The path comes in as a macro from the build. If the file cannot be opened, the loop does not
    // run and the result is empty, which the size check in VanDeTabel turns into a failure.
    std::ifstream in(KWISTELAAR_BREEKSOORTEN);
    std::vector<geval> uit;
    for (std::string regel; std::getline(in, regel);) {
        if (regel.empty() || regel[0] == '#') continue;
        // A line without a tab gives npos; npos + 1 wraps to 0, so word and division then both
        // hold the whole line.
        const std::size_t tab = regel.find('\t');
        uit.push_back({regel.substr(0, tab), regel.substr(tab + 1)});
    }
    return uit;
}

// A call for one word uses the syllable rules unless told otherwise, and those give no seams or
// affixes. The tests that look for such kinds in single words therefore ask for these rules.
opties typografisch() {
    opties o;
    o.regels = regelset::typografisch;
    return o;
}

// Each word of the table as plain ASCII, and again through the converter
// that a list of exceptions (which does not hold it) sends it through.
TEST(Breeksoorten, VanDeTabel) {
    const std::vector<geval> gevallen = tabel();
    // Without this an empty table would pass, because the loops below would check nothing.
    ASSERT_GE(gevallen.size(), 5u);
    uitzonderingen lijst;
    lijst.lees_tekst("ca-fé\n", "lijst");
    for (const bool met_lijst : {false, true}) {
        opties o = typografisch();
        // The options hold a pointer to the list, so the list is declared outside the loops and
        // outlives each o that refers to it.
        if (met_lijst) o.uitzonderingen = &lijst;
        for (const geval& g : gevallen) {
            // Cleared for each word, so no kind of a previous, longer word can stand in for one
            // the call failed to write.
            breeksoorten s{};
            const breekpunten b = afbreekpunten(g.woord, o, s);
            EXPECT_EQ(b.soort, afloop::afgebroken) << g.woord;
            EXPECT_EQ(gemerkt(g.woord, b, s), g.deling) << g.woord << (met_lijst ? " with a list" : "");
            // The breaks are those of the call without kinds.
            const breekpunten zonder = afbreekpunten(g.woord, o);
            // Copied into vectors so that the number of breaks and their places are compared
            // together, and both are printed on a difference.
            EXPECT_EQ(std::vector<std::size_t>(b.begin(), b.end()),
                      std::vector<std::size_t>(zonder.begin(), zonder.end()))
                << g.woord;
        }
    }
}

// The syllable rules find no parts, and an entry of the list says nothing of
// them: neither kind is guessed.
TEST(Breeksoorten, ZonderDelen) {
    uitzonderingen lijst;
    lijst.lees_tekst("ca-fé\nver-an-de-ren\n", "lijst");
    // The word "veranderen" stands here with and without the list: the rules give ve~ran~de~ren,
    // the entry ver=an=de=ren, so the entry's places replace those of the rules instead of being
    // added to them. "Café" finds the lower-case entry and keeps its own capital.
    const struct {
        std::string woord;
        std::optional<regelset> regels;
        bool met_lijst;
        std::string deling;
    } gevallen[] = {
        {"veranderen", regelset::lettergrepen, false, "ve~ran~de~ren"},
        {"ramen", std::nullopt, false, "ra~men"},  // one word: the syllable rules unless asked
        {"veranderen", regelset::typografisch, true, "ver=an=de=ren"},
        {"Café", regelset::typografisch, true, "Ca=fé"},
        {"Café", regelset::lettergrepen, true, "Ca=fé"},
    };
    for (const auto& g : gevallen) {
        opties o;
        o.regels = g.regels;
        if (g.met_lijst) o.uitzonderingen = &lijst;
        breeksoorten s{};
        const breekpunten b = afbreekpunten(g.woord, o, s);
        EXPECT_EQ(gemerkt(g.woord, b, s), g.deling) << g.woord;
    }
}

// The same choice of kinds must come out of plain text, HTML, the list of places in running text
// and the calls for one word, so each case goes through the first three and one long word through
// the rest.
TEST(Breeksoorten, AlleenDeGekozen) {
    uitzonderingen lijst;
    lijst.lees_tekst("pro-gram-ma\n", "lijst");
    const soortenset naad = bit_van(breeksoort::naad);
    // All breaks of the long word are be|stuurs|voor|zit|ter, at 2, 8, 12 and 15. The seam is the
    // one at 8, the prefixes end at 2 and 12, and 15 lies within a part. That is why naad keeps
    // one break, na_voorvoegsel two, and everything but binnen_deel three. The break in "ramen"
    // lies within a part too, and drops out of these rows.
    const struct {
        std::string tekst;
        soortenset soorten;
        bool met_lijst;
        std::string uit;
    } gevallen[] = {
        {"De bestuursvoorzitter en de ramen.", naad, false, "De bestuurs-voorzitter en de ramen."},
        {"De bestuursvoorzitter en de ramen.", bit_van(breeksoort::na_voorvoegsel), false,
         "De be-stuursvoor-zitter en de ramen."},
        {"De bestuursvoorzitter en de ramen.", alle_soorten & ~bit_van(breeksoort::binnen_deel), false,
         "De be-stuurs-voor-zitter en de ramen."},
        {"Het programma van de plaatsvervanger", naad, true, "Het programma van de plaats-vervanger"},
        {"Het programma van de plaatsvervanger", naad | bit_van(breeksoort::uitzondering), true,
         "Het pro-gram-ma van de plaats-vervanger"},
        // The minimums count from the breaks kept.
        {"Vrijheid", bit_van(breeksoort::voor_achtervoegsel), false, "Vrij-heid"},
        {"", naad, false, ""},
        {"ramen", 0, false, "ramen"},
    };
    for (const auto& g : gevallen) {
        opties o;
        // A visible separator keeps the expected texts readable and lets the breaks be counted
        // below.
        o.scheiding = "-";
        o.soorten = g.soorten;
        // A heading keeps what both sets keep: all of soorten here.
        o.kopsoorten = alle_soorten;
        if (g.met_lijst) o.uitzonderingen = &lijst;
        EXPECT_EQ(afbreken(g.tekst, o), g.uit) << g.tekst;
        std::string html = "<h1>" + g.tekst + "</h1>";
        EXPECT_EQ(afbreken_html(html, o), "<h1>" + g.uit + "</h1>") << g.tekst;
        // Word for word, running text keeps the same breaks.
        std::vector<std::size_t> breuken;
        tekstbreuken(g.tekst, o, breuken);
        // The number of hyphens in the expected text equals the number of breaks because no input
        // text has a hyphen of its own. A new case with a hyphenated word would upset this count.
        EXPECT_EQ(breuken.size(), std::count(g.uit.begin(), g.uit.end(), '-')) << g.tekst;
    }
    opties o = typografisch();
    o.soorten = naad;
    std::string deling;
    EXPECT_EQ(schrijf_deling("bestuursvoorzitter", deling, o), afloop::afgebroken);
    EXPECT_EQ(deling, "bestuurs-voorzitter");
    breeksoorten s{};
    const breekpunten b = afbreekpunten("bestuursvoorzitter", o, s);
    // Stops the test before plaats[0] and s[0] are read from an empty result. The seam is the
    // second of the word's four breaks, yet its kind is expected at index 0: when breaks are
    // dropped, kinds must move up along with places.
    ASSERT_EQ(b.aantal, 1u);
    EXPECT_EQ(b.plaats[0], 8u);
    EXPECT_EQ(s[0], breeksoort::naad);
}

// Running text's breaks with their kinds, beside words it leaves whole.
TEST(Breeksoorten, InLopendeTekst) {
    const std::string tekst = "NAVO: de plaatsvervanger (www.vrijheid.nl) en Gevaarlijk!";
    opties o;
    std::vector<std::size_t> breuken;
    std::vector<breeksoort> soorten;
    tekstbreuken(tekst, o, breuken, soorten);
    std::vector<std::size_t> zonder;
    tekstbreuken(tekst, o, zonder);
    EXPECT_EQ(breuken, zonder);
    // Places are byte offsets in the whole text, so they are written relative to the start of each
    // word: plaats|ver|van|ger breaks at 6, 9 and 12, Ge|vaar|lijk at 2 and 6.
    const std::size_t p = tekst.find("plaats");
    const std::size_t g = tekst.find("Gevaarlijk");
    EXPECT_EQ(breuken, (std::vector<std::size_t>{p + 6, p + 9, p + 12, g + 2, g + 6}));
    EXPECT_EQ(soorten, (std::vector<breeksoort>{breeksoort::naad, breeksoort::na_voorvoegsel, breeksoort::binnen_deel,
                                                breeksoort::na_voorvoegsel, breeksoort::voor_achtervoegsel}));
    // The vectors still hold the five breaks from above. Being empty afterwards shows that a call
    // replaces their contents and does not append.
    tekstbreuken("", o, breuken, soorten);
    EXPECT_TRUE(soorten.empty());
}

TEST(Breeksoorten, Namen) {
    // Each name must lead back to its own kind, which also fails if two kinds share a name.
    for (std::size_t i = 0; i < breeksoortnamen.size(); ++i) {
        const auto s = static_cast<breeksoort>(i);
        EXPECT_EQ(breeksoort_van(naam_van(s)), s);
    }
    // Here fout is the first name refused, or nullopt if the list is good, and soorten holds what
    // was read before that point. "naad," fails on the empty name after the comma, and in the last
    // row reading stops at "voegsel", so "onbekend" is not added.
    const struct {
        std::string lijst;
        std::optional<std::string> fout;
        soortenset soorten;
    } gevallen[] = {
        {"naad", std::nullopt, bit_van(breeksoort::naad)},
        {"naad,na_voorvoegsel", std::nullopt, bit_van(breeksoort::naad) | bit_van(breeksoort::na_voorvoegsel)},
        {"naad,naad", std::nullopt, bit_van(breeksoort::naad)},
        {"naad,", "", bit_van(breeksoort::naad)},
        {"", "", 0},
        {"Naad", "Naad", 0},
        {"naad,voegsel,onbekend", "voegsel", bit_van(breeksoort::naad)},
    };
    for (const auto& g : gevallen) {
        // Starts from a value that no row expects, so a set that is left alone or merely added to
        // fails, also where the answer is 0.
        soortenset s = 12345;
        const auto fout = lees_soorten(g.lijst, s);
        EXPECT_EQ(fout ? std::optional<std::string>(std::string(*fout)) : std::nullopt, g.fout) << g.lijst;
        EXPECT_EQ(s, g.soorten) << g.lijst;
    }
}

TEST(Breeksoorten, InDeTelling) {
    woordtelling t;
    opties o;
    o.telling = &t;
    afbreken("plaatsvervanger ramen plaatsvervanger qwrtz", o);
    const std::vector<woordtelling::regel> lijst = t.lijst(true);
    // Four words but three entries, as the repeated one is counted once. The order expected here
    // is the word seen twice first, then "qwrtz" before "ramen".
    ASSERT_EQ(lijst.size(), 3u);
    EXPECT_EQ(lijst[0].woord, "plaatsvervanger");
    EXPECT_EQ(lijst[0].soorten,
              (std::vector<breeksoort>{breeksoort::naad, breeksoort::na_voorvoegsel, breeksoort::binnen_deel}));
    EXPECT_EQ(lijst[1].woord, "qwrtz");
    EXPECT_EQ(lijst[1].soort, afloop::onregelmatig);
    EXPECT_TRUE(lijst[1].soorten.empty());
    EXPECT_EQ(lijst[2].soorten, std::vector<breeksoort>{breeksoort::binnen_deel});
}

// What the report is made of: forms that differ in case one word, words too
// short for any break left out, the files each word is in, where its
// division came from and why it needs a look, the most pressing first.
TEST(Telling, VoorHetVerslag) {
    using w = woordtelling;
    uitzonderingen lijst;
    lijst.lees_tekst("hier-bo-ven\n", "eigen");
    for (const bool met_lijst : {false, true}) {
        woordtelling t;
        opties o;
        o.telling = &t;
        if (met_lijst) o.uitzonderingen = &lijst;
        // The file must be named before its text is divided, because the words of the calls that
        // follow are counted under it.
        t.bestand("a");
        afbreken("Ramen ramen de 's tandarts qwrtz", o);
        t.bestand("b");
        afbreken("ramen hierboven standaardinstallatie", o);
        const std::vector<w::regel> alles = t.lijst(true);
        ASSERT_EQ(alles.size(), 5u);
        EXPECT_EQ(alles[0].woord, "ramen");
        // "Ramen" and "ramen" in file a and "ramen" in file b make 3; the split per file below is
        // 2 and 1.
        EXPECT_EQ(alles[0].aantal, 3u);
        EXPECT_EQ(alles[0].deling, "ra-men");
        ASSERT_EQ(alles[0].bestanden.size(), 2u);
        EXPECT_EQ(alles[0].bestanden[0].bestand, "a");
        EXPECT_EQ(alles[0].bestanden[0].aantal, 2u);
        EXPECT_EQ(alles[0].bestanden[1].bestand, "b");
        EXPECT_EQ(alles[0].waarom, w::nakijken::geen);

        std::vector<std::pair<std::string, w::nakijken>> kort;
        for (const w::regel& r : t.lijst(false)) kort.emplace_back(r.woord, r.waarom);
#ifdef KWISTELAAR_MET_WOORDDELEN
        // The word parts divide hier-bo-ven, and find standaard|installatie's
        // joint where the spoken syllables have none.
        const std::vector<std::pair<std::string, w::nakijken>> verwacht = {
            {"qwrtz", w::nakijken::niet_afgebroken},
            {"standaardinstallatie", w::nakijken::onzekere_naad},
            {"tandarts", w::nakijken::onzekere_naad},
        };
#else
        // Not const, unlike the list in the other branch: with a list of exceptions the second
        // entry, hierboven, is erased before the comparison. An entry put before it here would
        // shift that position.
        std::vector<std::pair<std::string, w::nakijken>> verwacht = {
            {"qwrtz", w::nakijken::niet_afgebroken},
            {"hierboven", w::nakijken::onzekere_naad},  // hierb|oven beside hier-bo-ven
            {"tandarts", w::nakijken::onzekere_naad},
            {"standaardinstallatie", w::nakijken::zeldzaam_lang},
        };
        // A word from the list needs no look.
        if (met_lijst) verwacht.erase(verwacht.begin() + 1);
#endif
        EXPECT_EQ(kort, verwacht) << met_lijst;
        // Looked up by name, as its place among all the words is not what this test is about. The
        // source of its division must be the list when there is one, whichever way the library was
        // built.
        const auto hierboven =
            std::find_if(alles.begin(), alles.end(), [](const w::regel& r) { return r.woord == "hierboven"; });
        ASSERT_NE(hierboven, alles.end());
        EXPECT_EQ(hierboven->van, met_lijst ? w::bron::uitzondering : w::bron::regels);
        EXPECT_EQ(t.niet_afgebroken(), 1u);
        // The count must agree with the length of the short list, which differs between the two
        // builds and with the list of exceptions.
        EXPECT_EQ(t.nakijken_aantal(), verwacht.size());
    }
}

}  // namespace
}  // namespace kwistelaar
