// The public interface: words and running text in UTF-8.
#include "kwistelaar/afbreken.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "teksten.h"

namespace kwistelaar {
namespace {

using test::gemengde_tekst;

// The syllable rules, which these cases were written for: the typographic
// rules have tests of their own.
opties met_streepje() {
    opties o;
    o.scheiding = "-";
    o.regels = regelset::lettergrepen;
    return o;
}

// Running text broken wherever a word of it would be on its own.
opties zoals_woorden() {
    opties o = met_streepje();
    o.min_links = 1;
    o.min_rechts = 1;
    o.hoofdletters = true;
    return o;
}

std::vector<std::size_t> plaatsen(const breekpunten& b) { return {b.begin(), b.end()}; }

// The caller's spelling stays: capitals, diaeresis, ĳ, and everything around
// and between the words.
TEST(Afbreken, HoudtDeSpelling) {
    const struct {
        std::string tekst, uit;
    } gevallen[] = {
        {"Zeeën", "Zee-ën"},
        {"ZEEËN", "ZEE-ËN"},
        {"Zee\u00EBn", "Zee-\u00EBn"},
        {"Zeee\u0308n", "Zee-e\u0308n"},  // e with a combining diaeresis reads as ë
        {"IJsland", "IJ-sland"},
        {"\u0132sland", "\u0132-sland"},
        {"auto's", "au-to's"},
        {"assistent-leraar", "as-si-stent-le-raar"},
        {"café", "café"},
        {"De ramen, 3 lampjes; evenals!", "De ra-men, 3 lam-pjes; e-ven-als!"},
        {"ramen\r\nmooie\n", "ra-men\r\nmooi-e\n"},
        {"ra\xFFmen", "ra\xFFmen"},  // not UTF-8: two words, each of one syllable
        {"", ""},
    };
    for (const auto& g : gevallen) EXPECT_EQ(afbreken(g.tekst, zoals_woorden()), g.uit) << g.tekst;
}

// Running text as Dutch typesetting has it: at least two characters on
// either side of a break; names and abbreviations in capitals, addresses,
// and words their author divided, whole.
TEST(Afbreken, Typografie) {
    const struct {
        std::string tekst, uit;
    } gevallen[] = {
        {"Evenals over adres, nieuwe ogen.", "Even-als over adres, nieu-we ogen."},
        {"ASCII NAVO AOW GitHub iOS McDonald \u0132SLAND ZEEËN ǅEMAL",
         "ASCII NAVO AOW GitHub iOS McDonald \u0132SLAND ZEEËN ǅEMAL"},
        {"IJsland Zeeën Ramen", "IJ-sland Zee-ën Ra-men"},
        // Addresses, with whatever stands around them up to white space.
        {"https://www.kwistelaar.nl/ramen/lampje?evenals=1 ramen",
         "https://www.kwistelaar.nl/ramen/lampje?evenals=1 ra-men"},
        {"ftp://ramen (www.kwistelaar.nl), WWW.RAMEN.NL zie:www.ramen.nl",
         "ftp://ramen (www.kwistelaar.nl), WWW.RAMEN.NL zie:www.ramen.nl"},
        {"Mail jan.de.vries@voorbeeld.nl. Ramen\u00A0lampje@ramen.nl",
         "Mail jan.de.vries@voorbeeld.nl. Ra-men\u00A0lampje@ramen.nl"},
        // Neither addresses nor technical text.
        {"ramen:lampje ramen@lampje ramen.@lampje ://ramen ramen. /ramen ramen/ 3.5 ramen",
         "ra-men:lam-pje ra-men@lam-pje ra-men.@lam-pje ://ra-men ra-men. /ra-men ra-men/ 3.5 ra-men"},
        // Technical text: paths, domains, file names, names from programs.
        {"/etc/freeradius/3.0/clients.conf ramen", "/etc/freeradius/3.0/clients.conf ra-men"},
        {"irc.debian.org rijksoverheid.nl/documentatie o.a. ramen.lampje ramenwww.lampje",
         "irc.debian.org rijksoverheid.nl/documentatie o.a. ramen.lampje ramenwww.lampje"},
        {"C:\\Programma\\Lampje ramen/lampje ramen_lampje utf8proc x86 lampje2 2lampje",
         "C:\\Programma\\Lampje ramen/lampje ramen_lampje utf8proc x86 lampje2 2lampje"},
        {"zeeën.nl café/ramen", "zeeën.nl café/ramen"},  // letters past ASCII count as letters
        // A number before a hyphen, or alone, leaves the word after it divided.
        {"10-jarige 3D-printer mp3-speler (2) ramen, 21ste", "10-ja-ri-ge 3D-prin-ter mp3-spe-ler (2) ra-men, 21ste"},
        // A soft hyphen keeps letters on both sides one word, and that word whole.
        {"nieu\u00ADwe ra\u00AD\u00ADmen lampje\u00AD \u00ADramen",
         "nieu\u00ADwe ra\u00AD\u00ADmen lampje\u00AD \u00ADra-men"},
        {"lampje\u00AD\u0308s", "lampje\u00AD\u0308s"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(afbreken(g.tekst, met_streepje()), g.uit) << g.tekst;

    opties o = met_streepje();
    o.hoofdletters = true;
    EXPECT_EQ(afbreken("ASCII NAVO GitHub iOS ZEEËN", o), "ASCII NA-VO Gi-tHub iOS ZEE-ËN");
    o.min_links = 1;
    o.min_rechts = 1;
    EXPECT_EQ(afbreken("ASCII iOS www.ramen.nl", o), "A-SCI-I i-OS www.ramen.nl");
}

// A second run over text divided with soft hyphens changes nothing: every
// word divided holds one now.
TEST(Afbreken, TweedeKeerVerandertNiets) {
    opties zonder_minima;
    zonder_minima.min_links = 1;
    zonder_minima.min_rechts = 1;
    zonder_minima.hoofdletters = true;
    for (const opties& o : {opties{}, zonder_minima}) {
        for (const unsigned zaad : {1u, 2u, 3u}) {
            const std::string eerste = afbreken(gemengde_tekst(5000, zaad), o);
            EXPECT_EQ(afbreken(eerste, o), eerste) << zaad;
        }
    }
}

// The author's exceptions win over both rule sets, and the minimums hold in
// both, in running text and for one word.
TEST(Regels, UitzonderingenEnMinimaInBeide) {
    uitzonderingen lijst;
    lijst.lees_tekst("sy-steem\nbe-stand-snaam\n", "eigen");
    for (const regelset r : {regelset::lettergrepen, regelset::typografisch}) {
        opties o;
        o.scheiding = "-";
        o.regels = r;
        o.uitzonderingen = &lijst;
        EXPECT_EQ(afbreken("Het systeem", o), "Het sy-steem");
        std::string deling;
        EXPECT_EQ(schrijf_deling("Bestandsnaam", deling, o), afloop::afgebroken);
        EXPECT_EQ(deling, "be-stand-snaam");
        o.uitzonderingen = nullptr;
        o.min_links = 3;
        o.min_rechts = 4;
        EXPECT_EQ(afbreken("ondertussen", o), "onder-tussen");
        EXPECT_EQ(plaatsen(afbreekpunten("ondertussen", o)), std::vector<std::size_t>{5});
    }
}

TEST(Afbreken, TweedeKeerVerandertNietsAanDeWoordenlijst) {
    std::ifstream lijst("/usr/share/dict/dutch");
    if (!lijst) GTEST_SKIP() << "no /usr/share/dict/dutch (apt-get install wdutch)";
    std::string tekst, regel;
    for (int n = 0; std::getline(lijst, regel); ++n) tekst += regel + (n % 12 == 11 ? "\n" : " ");
    const std::string eerste = afbreken(tekst);
    ASSERT_NE(eerste, tekst);
    EXPECT_EQ(afbreken(eerste), eerste);
}

// A break never falls inside one character: not between i and j of ĳ, not
// between a letter and its combining mark.
TEST(Afbreekpunten, BreektNooitInEenKarakter) {
    const struct {
        std::string woord;
        afloop soort;
        std::vector<std::size_t> plaatsen;
    } gevallen[] = {
        {"Zeeën", afloop::afgebroken, {3}},
        {"Zeee\u0308n", afloop::afgebroken, {3}},
        {"IJsland", afloop::afgebroken, {2}},
        {"\u0132sland", afloop::afgebroken, {2}},
        {"veronderstellen", afloop::afgebroken, {3, 5, 8, 12}},
        {"kat", afloop::afgebroken, {}},  // one syllable: divided, with no break
        {"", afloop::afgebroken, {}},
        {"café", afloop::onregelmatig, {}},
        {"ra men", afloop::onregelmatig, {}},
        {"ra\xFFmen", afloop::onregelmatig, {}},
        {std::string(127, 'b'), afloop::te_lang, {}},            // more than 126 codes
        {std::string(300, 'a'), afloop::te_lang, {}},            // more than 255 characters
        {"e" + std::string(2000, '\xCC'), afloop::te_lang, {}},  // each byte not UTF-8 is a character
    };
    for (const auto& g : gevallen) {
        const breekpunten b = afbreekpunten(g.woord);
        EXPECT_EQ(b.soort, g.soort) << g.woord;
        EXPECT_EQ(plaatsen(b), g.plaatsen) << g.woord;
    }
    std::string marks = "e";
    for (int i = 0; i < 400; ++i) marks += "\u0308";
    EXPECT_EQ(afbreekpunten(marks).soort, afloop::te_lang);
}

TEST(Afbreekpunten, TeltKaraktersVoorEnNaDeAfbreekplaatsen) {
    const struct {
        std::string woord;
        std::size_t links, rechts;
        std::vector<std::size_t> plaatsen;
    } gevallen[] = {
        {"veronderstellen", 0, 0, {3, 5, 8, 12}},
        {"veronderstellen", 1, 1, {3, 5, 8, 12}},
        {"veronderstellen", 4, 1, {5, 8, 12}},
        {"veronderstellen", 2, 4, {3, 5, 8}},
        {"veronderstellen", 9, 7, {}},
        {"evenals", 2, 2, {4}},     // e-ven-als: the first break has one letter before it
        {"Zeeën", 1, 3, {}},        // ën is two characters
        {"Zeee\u0308n", 1, 3, {}},  // also with the mark apart
        {"Zeee\u0308n", 3, 2, {3}},
        {"\u0132sland", 2, 1, {}},  // ĳ is one character
        {"IJsland", 2, 1, {2}},     // IJ are two
    };
    for (const auto& g : gevallen) {
        opties o;
        o.min_links = g.links;
        o.min_rechts = g.rechts;
        EXPECT_EQ(plaatsen(afbreekpunten(g.woord, o)), g.plaatsen) << g.woord << " " << g.links << " " << g.rechts;
    }
}

// Plain words built from Dutch syllables, of which most divide and some not.
std::vector<std::string> gewone_woorden(std::size_t aantal, unsigned zaad) {
    const std::vector<std::string> grepen = {"ra", "men",  "lam",   "pje",   "e",   "ven",  "als", "straat",
                                             "ge", "be",   "ver",   "on",    "der", "stel", "len", "kaart",
                                             "je", "mooi", "draai", "en",    "oe",  "zee",  "ij",  "sland",
                                             "ch", "aos",  "x",     "ernst", "ig",  "schr", "ijf", "a"};
    std::mt19937 toeval(zaad);
    std::vector<std::string> woorden;
    for (std::size_t i = 0; i < aantal; ++i) {
        std::string w;
        for (std::size_t n = 1 + toeval() % 5; n > 0; --n) w += grepen[toeval() % grepen.size()];
        woorden.push_back(w);
    }
    return woorden;
}

// On plain lower-case words, running text breaks exactly where the word
// division of the window and of afbreek does.
TEST(Afbreken, BreektGewoneWoordenZoalsDeWoordafbreking) {
    std::string tekst, verwacht;
    for (const std::string& w : gewone_woorden(20000, 17)) {
        std::string deling;
        const std::string woord = schrijf_deling(w, deling) == afloop::afgebroken ? deling : w;
        EXPECT_EQ(afbreken(w, zoals_woorden()), woord);
        tekst += w + " ";
        verwacht += woord + " ";
    }
    EXPECT_EQ(afbreken(tekst, zoals_woorden()), verwacht);
}

std::string zonder(const std::string& tekst, const std::string& scheiding) {
    std::string uit;
    for (std::size_t p = 0, q; p < tekst.size(); p = q + scheiding.size()) {
        q = std::min(tekst.find(scheiding, p), tekst.size());
        uit.append(tekst, p, q - p);
    }
    return uit;
}

TEST(Afbreken, VerliestGeenByte) {
    const std::string tekst = gemengde_tekst(60000, 3);
    opties o;
    o.scheiding = "<|>";
    const std::string uit = afbreken(tekst, o);
    EXPECT_GT(uit.size(), tekst.size());
    EXPECT_EQ(zonder(uit, "<|>"), tekst);
}

// Pieces split anywhere, even inside a character, give the same text.
TEST(Tekstafbreker, GeeftInStukkenHetzelfde) {
    const std::string tekst = gemengde_tekst(20000, 4);
    const std::string heel = afbreken(tekst);
    std::mt19937 toeval(9);
    for (const std::size_t grootste : {std::size_t{1}, std::size_t{7}, std::size_t{5000}}) {
        tekstafbreker a;
        std::string uit;
        for (std::size_t p = 0; p < tekst.size();) {
            const std::size_t n = 1 + toeval() % grootste;
            a.voeg_toe(std::string_view(tekst).substr(p, n), uit);
            p += n;
        }
        a.sluit_af(uit);
        EXPECT_EQ(uit, heel) << grootste;
    }
}

// Once a text is complete the next starts afresh: no word runs on from one
// text into the next, and a word too long does not spoil the words after it.
TEST(Tekstafbreker, BeginOpnieuwNaSluitAf) {
    tekstafbreker a(met_streepje());
    std::string uit;
    a.voeg_toe("ra", uit);
    a.sluit_af(uit);
    a.voeg_toe("men " + std::string(6000, 'b') + " lampje", uit);
    a.sluit_af(uit);
    EXPECT_EQ(uit,
              "ra"
              "men " +
                  std::string(6000, 'b') + " lam-pje");
}

TEST(Afbreken, KanInVeleDradenTegelijk) {
    const std::string tekst = gemengde_tekst(5000, 8);
    const std::string verwacht = afbreken(tekst);
    std::vector<std::string> uit(4);
    std::vector<std::thread> draden;
    for (auto& u : uit) {
        draden.emplace_back([&tekst, &u] {
            for (int i = 0; i < 5; ++i) u = afbreken(tekst);
        });
    }
    for (auto& d : draden) d.join();
    for (const auto& u : uit) EXPECT_EQ(u, verwacht);
}

}  // namespace
}  // namespace kwistelaar

namespace kwistelaar {
namespace {

// The words of running text for those who count: their places, lengths and
// vowels, and whether they are in an address, on one line of each.
TEST(Tekstwoorden, AlsDeLopendeTekstZeLeest) {
    struct geval {
        std::string_view woord;
        std::size_t tekens;
        std::size_t klinkergroepen;
        bool in_adres;
    };
    const std::string tekst =
        "\"Zee\xC3\xABn,\" auto's (www.ramen.nl) NAVO-top cafe\xCC\x81 x\xC2\xB2 ra\xC2\xADmen \xC4\xB3s";
    const std::vector<geval> verwacht = {
        {"Zee\xC3\xABn", 5, 1, false},
        {"auto", 4, 2, false},
        {"s", 1, 0, false},
        {"www", 3, 0, true},
        {"ramen", 5, 2, true},
        {"nl", 2, 0, true},
        {"NAVO", 4, 2, false},
        {"top", 3, 1, false},
        {"cafe\xCC\x81", 4, 2, false},
        {"x", 1, 0, false},
        {"ra\xC2\xADmen", 5, 2, false},
        {"\xC4\xB3s", 2, 1, false},
    };
    std::vector<tekstwoord> woorden;
    tekstwoorden(tekst, woorden);
    ASSERT_EQ(woorden.size(), verwacht.size());
    for (std::size_t i = 0; i < verwacht.size(); ++i) {
        const tekstwoord& w = woorden[i];
        EXPECT_EQ(std::string_view(tekst).substr(w.begin, w.eind - w.begin), verwacht[i].woord) << i;
        EXPECT_EQ(w.tekens, verwacht[i].tekens) << verwacht[i].woord;
        EXPECT_EQ(w.klinkergroepen, verwacht[i].klinkergroepen) << verwacht[i].woord;
        EXPECT_EQ(w.in_adres, verwacht[i].in_adres) << verwacht[i].woord;
    }
    tekstwoorden("", woorden);
    EXPECT_TRUE(woorden.empty());
}

TEST(Tekstbreuken, ZoalsAfbreken) {
    const std::string tekst = test::gemengde_tekst(20000, 7);
    opties o;
    o.scheiding = "\x01";
    const std::string afgebroken = afbreken(tekst, o);
    std::vector<std::size_t> verwacht;
    std::size_t weg = 0;
    for (std::size_t i = 0; i < afgebroken.size(); ++i) {
        if (afgebroken[i] == '\x01') verwacht.push_back(i - weg++);
    }
    std::vector<std::size_t> breuken{1, 2, 3};
    tekstbreuken(tekst, o, breuken);
    EXPECT_EQ(breuken, verwacht);
}

}  // namespace
}  // namespace kwistelaar
