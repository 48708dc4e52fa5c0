// The author's own divisions, through the shared library as other programs
// use it: read once, then taken by every call in place of the rules.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "kwistelaar/afbreken.h"

namespace kwistelaar {
namespace {

// The rules give tweed-e, ij-sland and ka-sten, and no division at all for
// café and privé.
constexpr std::string_view eigen_lijst =
    "# eigen afbrekingen\n"
    "twee-de\n"
    "IJs-land   # de ij als twee letters\n"
    "\n"
    "ca-fé\n"
    "be-doe-ïen\n"
    "com-pu-ter\n"
    "kas-ten\r\n"
    "privé\n"
    "Łó-dź\n";

class Uitzonderingen : public ::testing::Test {
protected:
    void SetUp() override { lijst.lees_tekst(eigen_lijst, "eigen.txt"); }

    opties met(std::optional<std::string_view> scheiding = "-") const {
        opties o;
        o.scheiding = scheiding;
        o.uitzonderingen = &lijst;
        return o;
    }

    uitzonderingen lijst;
};

TEST_F(Uitzonderingen, Woordmodus) {
    EXPECT_EQ(lijst.aantal(), 8u);
    const struct {
        std::string woord, deling;
    } gevallen[] = {
        {"tweede", "twee-de"},       {"TWEEDE", "twee-de"},
        {"IJsland", "ijs-land"},     {"ijsland", "ijs-land"},
        {"\u0132sland", "ijs-land"},                           // Ĳ as one character
        {"café", "ca-fé"},                                     // the entry keeps its accents
        {"CAFÉ", "ca-fé"},           {"cafe\u0301", "ca-fé"},  // é written as e and a combining mark
        {"bedoeïen", "be-doe-ïen"},  {"bedoei\u0308en", "be-doe-ïen"},
        {"computer", "com-pu-ter"},  {"kasten", "kas-ten"},
        {"privé", "privé"},   // no hyphen: never divided, and divided all the same
        {"łódź", "łó-dź"},    // letters the rules do not know
        {"ramen", "ra-men"},  // not in the list: the rules
        {"tweedes", "tweed-es"},
    };
    std::string deling;
    for (const auto& g : gevallen) {
        EXPECT_EQ(schrijf_deling(g.woord, deling, met()), afloop::afgebroken) << g.woord;
        EXPECT_EQ(deling, g.deling) << g.woord;
    }
    EXPECT_EQ(schrijf_deling("café", deling), afloop::onregelmatig);  // without the list
    EXPECT_EQ(schrijf_deling("café ", deling, met()), afloop::onregelmatig);
}

TEST_F(Uitzonderingen, AfbreekpuntenInHetWoordZoalsGeschreven) {
    const struct {
        std::string woord;
        std::vector<std::size_t> plaatsen;
    } gevallen[] = {
        {"tweede", {4}},     {"IJsland", {3}},           {"\u0132sland", {3}}, {"café", {2}},
        {"cafe\u0301", {2}}, {"bedoei\u0308en", {2, 5}}, {"privé", {}},
    };
    for (const auto& g : gevallen) {
        const breekpunten b = afbreekpunten(g.woord, met());
        EXPECT_EQ(b.soort, afloop::afgebroken) << g.woord;
        EXPECT_EQ(std::vector<std::size_t>(b.begin(), b.end()), g.plaatsen) << g.woord;
    }
}

// In running text the separator goes at the entry's places in the word as
// written, capitals and ligature and all, and the minimums of running text hold.
TEST_F(Uitzonderingen, LopendeTekst) {
    EXPECT_EQ(afbreken("Het tweede café in IJsland en \u0132sland; de bedoeïen met een computer, privé, Łódź.", met()),
              "Het twee-de ca-fé in IJs-land en \u0132s-land; de be-doe-ïen met een com-pu-ter, privé, Łó-dź.");
    // Capitals stay whole before the list is asked, unless they are divided too.
    EXPECT_EQ(afbreken("TWEEDE", met()), "TWEEDE");
    opties o = met();
    o.hoofdletters = true;
    EXPECT_EQ(afbreken("TWEEDE", o), "TWEE-DE");
    // Only the minimums can take a break away.
    o.min_links = 3;
    EXPECT_EQ(afbreken("bedoeïen kasten", o), "bedoe-ïen kas-ten");
    o.min_links = 4;
    EXPECT_EQ(afbreken("bedoeïen kasten", o), "bedoe-ïen kasten");
}

// A break the entry puts between i and j cannot stand inside ĳ written as one
// character; written as two letters it can.
TEST(UitzonderingBinnenIj, AlleenTussenTweeLetters) {
    uitzonderingen lijst;
    lijst.lees_tekst("i-jsland\n", "lijst");
    opties o;
    o.scheiding = "-";
    o.uitzonderingen = &lijst;
    o.min_links = 1;
    EXPECT_EQ(afbreken("\u0133sland Ijsland", o), "\u0133sland I-jsland");
    EXPECT_EQ(afbreekpunten("\u0133sland", o).aantal, 0u);
    std::string deling;
    schrijf_deling("\u0133sland", deling, o);
    EXPECT_EQ(deling, "i-jsland");
}

TEST(UitzonderingenLezen, LaterWintEnTelt) {
    uitzonderingen lijst;
    lijst.lees_tekst("twee-de\nramen\n", "een");
    lijst.lees_tekst("\xEF\xBB\xBFTwe-ede\n", "twee");  // a byte order mark at the start is skipped
    EXPECT_EQ(lijst.aantal(), 2u);
    opties o;
    o.uitzonderingen = &lijst;
    std::string deling;
    schrijf_deling("tweede", deling, o);
    EXPECT_EQ(deling, "twe-ede");
    schrijf_deling("ramen", deling, o);
    EXPECT_EQ(deling, "ramen");
}

TEST(UitzonderingenLezen, FouteRegels) {
    const struct {
        std::string tekst;
        std::size_t regel;
        std::string melding;
    } gevallen[] = {
        {"-twee\n", 1, "lijst:1: '-twee' begint met een streepje"},
        {"ramen\n\n# commentaar\ntwee-\n", 4, "lijst:4: 'twee-' eindigt op een streepje"},
        {"twee--de", 1, "lijst:1: 'twee--de' heeft twee streepjes na elkaar"},
        {"-", 1, "lijst:1: '-' begint met een streepje"},
        {"twee de\n", 1, "lijst:1: 'twee de': U+0020 is geen letter"},
        {"tw2ee\n", 1, "lijst:1: 'tw2ee': '2' (U+0032) is geen letter"},
        {"au-to's\n", 1, "lijst:1: 'au-to's': ''' (U+0027) is geen letter"},
        {"twee\xC2\xAD"
         "de\n",
         1,
         "lijst:1: 'twee\xC2\xAD"
         "de': U+00AD is geen letter"},
        {"ca-\u0301fe\n", 1, "lijst:1: 'ca-\u0301fe': U+0301 staat niet na een letter"},
        {"\u0301cafe\n", 1, "lijst:1: '\u0301cafe': U+0301 staat niet na een letter"},
        {"tw\xFF"
         "ee\n",
         1, "lijst:1: geen geldige UTF-8"},
        {std::string(256, 'a'), 1, "lijst:1: '" + std::string(60, 'a') + "…' is langer dan 255 letters"},
        // What a terminal would act on is escaped, so that the message shows it.
        {"ramen\r\ntwee\tde\r\n", 2, "lijst:2: 'twee\\tde': U+0009 is geen letter"},
        {std::string("ka\0sten\n", 8), 1, "lijst:1: 'ka\\0sten': U+0000 is geen letter"},
        {"ab\x1b[31mROOD\n", 1, "lijst:1: 'ab\\x1b[31mROOD': U+001B is geen letter"},
        {"ab\u202Edc\n", 1, "lijst:1: 'ab\\u{202e}dc': U+202E is geen letter"},
        {"ab\\cd\n", 1, "lijst:1: 'ab\\\\cd': '\\' (U+005C) is geen letter"},
        // Past U+FFFF the number has five or six digits.
        {"ab\U0001F600cd\n", 1, "lijst:1: 'ab\U0001F600cd': '\U0001F600' (U+1F600) is geen letter"},
        {"ab\U0010FFFDcd\n", 1, "lijst:1: 'ab\U0010FFFDcd': U+10FFFD is geen letter"},
    };
    for (const auto& g : gevallen) {
        uitzonderingen lijst;
        lijst.lees_tekst("evenals\n", "eerder");
        try {
            lijst.lees_tekst(g.tekst, "lijst");
            ADD_FAILURE() << "no error for " << g.tekst;
        } catch (const uitzonderingsfout& f) {
            EXPECT_EQ(std::string(f.what()), g.melding);
            EXPECT_EQ(f.bestand(), "lijst");
            EXPECT_EQ(f.regel(), g.regel);
        }
        // Nothing of the faulty text was taken, and what was there stays.
        EXPECT_EQ(lijst.aantal(), 1u) << g.tekst;
    }
    uitzonderingen lang;
    lang.lees_tekst(std::string(255, 'a'), "lijst");
    EXPECT_EQ(lang.aantal(), 1u);
}

// Lines of any bytes: each is taken or gets its message, and a word taken
// comes out as entered.
TEST(UitzonderingenLezen, WillekeurigeRegels) {
    const std::vector<std::string> stukken = {"a", "E",    "ij",   "\u0133", "é",      "e\u0301", "\u0301",
                                              "-", "--",   " ",    "#",      "\r",     "\t",      "2",
                                              "'", "\xFF", "\xC3", "Ł",      "\u00AD", "日",      std::string(1, '\0')};
    std::mt19937 toeval(7);
    std::size_t genomen = 0;
    for (int ronde = 0; ronde < 5000; ++ronde) {
        std::string regel;
        for (std::size_t n = toeval() % 12; n > 0; --n) regel += stukken[toeval() % stukken.size()];
        uitzonderingen lijst;
        try {
            lijst.lees_tekst(regel, "lijst");
        } catch (const uitzonderingsfout& f) {
            EXPECT_EQ(f.regel(), 1u) << f.what();
            EXPECT_EQ(std::string(f.what()).rfind("lijst:1: ", 0), 0u) << f.what();
            continue;
        }
        if (lijst.aantal() == 0) continue;  // a blank line or a comment
        ++genomen;
        std::string woord = regel.substr(0, regel.find('#'));
        std::erase(woord, '-');
        std::erase_if(woord, [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
        opties o;
        o.uitzonderingen = &lijst;
        EXPECT_EQ(afbreekpunten(woord, o).soort, afloop::afgebroken) << regel;
    }
    EXPECT_GT(genomen, 100u);
}

TEST(UitzonderingenLezen, Bestand) {
    char naam[] = "/tmp/uitzonderingen_testXXXXXX";
    const int fd = mkstemp(naam);
    ASSERT_GE(fd, 0);
    std::FILE* f = fdopen(fd, "wb");
    std::fputs("twee-de\nka-\n", f);
    std::fclose(f);
    uitzonderingen lijst;
    try {
        lijst.lees_bestand(naam);
        ADD_FAILURE();
    } catch (const uitzonderingsfout& fout) {
        EXPECT_EQ(std::string(fout.what()), std::string(naam) + ":2: 'ka-' eindigt op een streepje");
    }
    std::remove(naam);
    for (const std::string pad : {"/bestaat/niet", "/tmp"}) {
        try {
            lijst.lees_bestand(pad);
            ADD_FAILURE() << pad;
        } catch (const uitzonderingsfout& fout) {
            EXPECT_EQ(std::string(fout.what()).rfind(pad + ": kan niet worden gelezen: ", 0), 0u) << fout.what();
            EXPECT_EQ(fout.regel(), 0u);
        }
    }
    EXPECT_EQ(lijst.aantal(), 0u);
}

TEST(UitzonderingenLezen, KopieEnVerplaatst) {
    uitzonderingen lijst;
    lijst.lees_tekst("twee-de\n", "lijst");
    const uitzonderingen kopie = lijst;
    uitzonderingen verplaatst = std::move(lijst);
    opties o;
    o.uitzonderingen = &lijst;  // moved from: empty, and still fit to use
    EXPECT_EQ(lijst.aantal(), 0u);
    std::string deling;
    schrijf_deling("tweede", deling, o);
    EXPECT_EQ(deling, "tweed-e");
    for (const uitzonderingen* l : std::initializer_list<const uitzonderingen*>{&kopie, &verplaatst}) {
        o.uitzonderingen = l;
        schrijf_deling("tweede", deling, o);
        EXPECT_EQ(deling, "twee-de");
    }
    lijst.lees_tekst("ka-sten\n", "lijst");
    EXPECT_EQ(lijst.aantal(), 1u);
}

// One list, read once, serves threads that divide at the same time.
TEST(UitzonderingenLezen, GedeeldDoorDraden) {
    uitzonderingen lijst;
    std::string tekst, inhoud;
    for (int i = 0; i < 2000; ++i) {
        const std::string stam = std::string(1 + i % 7, 'm') + std::string(i / 7 % 5, 'n');
        inhoud += "r-a" + stam + "en\n";
        tekst += "ra" + stam + "en tweede ";
    }
    lijst.lees_tekst(inhoud + "twee-de\n", "lijst");
    opties o;
    o.scheiding = "-";
    o.uitzonderingen = &lijst;
    o.min_links = 1;
    const std::string verwacht = afbreken(tekst, o);
    EXPECT_EQ(verwacht.substr(0, 22), "r-amen twee-de r-ammen");
    std::vector<std::string> uit(4);
    std::vector<std::thread> draden;
    for (auto& u : uit) {
        draden.emplace_back([&] {
            for (int i = 0; i < 20; ++i) u = afbreken(tekst, o);
        });
    }
    for (auto& d : draden) d.join();
    for (const auto& u : uit) EXPECT_EQ(u, verwacht);
}

}  // namespace
}  // namespace kwistelaar
