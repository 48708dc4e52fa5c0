// The breaks of running text as offsets, which the HTML mode builds on, and
// afbreken and tekstafbreker: one set of rules, so the same breaks.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "kwistelaar/afbreken.h"
#include "kwistelaar/ontsnappen.h"
#include "tekst/sleutel.h"
#include "tekst/stroom.h"
#include "tekst/woord.h"
#include "teksten.h"

namespace kwistelaar {
namespace {

std::string met_scheiding(std::string_view tekst, const std::vector<std::size_t>& breuken, std::string_view scheiding) {
    std::string uit;
    std::size_t vorige = 0;
    for (const std::size_t b : breuken) {
        uit.append(tekst.substr(vorige, b - vorige));
        uit.append(scheiding);
        vorige = b;
    }
    uit.append(tekst.substr(vorige));
    return uit;
}

// The options the tests of running text go through: the defaults, capitals
// divided, other minimums and a list of exceptions.
std::vector<opties> soorten_opties(const uitzonderingen& lijst) {
    std::vector<opties> soorten(4);
    soorten[1].hoofdletters = true;
    soorten[2].min_links = 1;
    soorten[2].min_rechts = 3;
    soorten[3].uitzonderingen = &lijst;
    return soorten;
}

TEST(VindBreuken, ZoalsAfbrekenEnInStukken) {
    uitzonderingen lijst;
    lijst.lees_tekst("ra-m-en\nlam-p-je\nveronderstellen\n", "lijst");
    const std::vector<opties> soorten = soorten_opties(lijst);
    std::vector<std::size_t> breuken;
    std::mt19937 toeval(11);
    for (unsigned zaad = 1; zaad <= 8; ++zaad) {
        const std::string tekst = test::gemengde_tekst(3000, zaad);
        for (opties o : soorten) {
            o.scheiding = "<|>";
            vind_breuken(tekst, o, eigen_werkplaats(), breuken);
            ASSERT_TRUE(std::is_sorted(breuken.begin(), breuken.end()));
            if (!breuken.empty()) {
                EXPECT_GT(breuken.front(), 0u);
                EXPECT_LT(breuken.back(), tekst.size());
            }
            const std::string heel = afbreken(tekst, o);
            EXPECT_EQ(met_scheiding(tekst, breuken, "<|>"), heel) << zaad;
            tekstafbreker a(o);
            std::string stukken;
            for (std::size_t p = 0; p < tekst.size();) {
                const std::size_t n = toeval() % 40;
                a.voeg_toe(std::string_view(tekst).substr(p, n), stukken);
                p += n;
            }
            a.sluit_af(stukken);
            EXPECT_EQ(stukken, heel) << zaad;
        }
    }
    vind_breuken("De ramen", opties{}, eigen_werkplaats(), breuken);
    EXPECT_EQ(breuken, std::vector<std::size_t>{5});
    vind_breuken("", opties{}, eigen_werkplaats(), breuken);
    EXPECT_TRUE(breuken.empty());
}

// Whole stretches of ASCII are divided where they lie in the piece and the
// rest byte by byte; given a byte at a time, a text goes the second way
// throughout, and must come out the same. Plain sentences bring the first way
// to addresses, capitals, words cut off by other bytes and many breaks at once.
TEST(VindBreuken, InEenStukZoalsPerByte) {
    uitzonderingen lijst;
    lijst.lees_tekst("ra-m-en\nlam-p-je\n", "lijst");
    std::vector<opties> soorten = soorten_opties(lijst);
    soorten.resize(6);
    soorten[4].scheiding = "";
    soorten[5].scheiding = "<een scheiding langer dan de ruimte erachter>";
    std::string zinnen;
    for (int i = 0; i < 60; ++i) {
        zinnen += "De ramen van het Veronderstellen, evenals GitHub en iOS en NAVO.\n";
        zinnen += "Zie www.ramen.nl of jan@lampje.nl; ramen-café (lampje) 2de\tmcDonald auto's ";
    }
    zinnen += "ramen";  // a stretch that the end of the text ends
    std::vector<std::string> teksten = {zinnen};
    for (unsigned zaad = 1; zaad <= 4; ++zaad) teksten.push_back(test::gemengde_tekst(2000, zaad));
    // The first way takes the words of 128 at most at a time: stretches of
    // words joined by hyphens that fill such a batch with the word before
    // them, that start a new one, and that fit in none and go the second way.
    for (const int delen : {127, 128, 129, 300}) {
        std::string reeks = "ramen";
        for (int i = 1; i < delen; ++i) reeks += "-lampje";
        teksten.push_back("De " + reeks + " evenals\n" + zinnen.substr(0, 500) + reeks);
    }
    for (const std::string& tekst : teksten) {
        for (const opties& o : soorten) {
            tekstafbreker a(o);
            std::string per_byte;
            for (const char c : tekst) a.voeg_toe({&c, 1}, per_byte);
            a.sluit_af(per_byte);
            EXPECT_EQ(afbreken(tekst, o), per_byte) << o.scheiding.value_or("") << o.min_links.value_or(0);
        }
    }
}

// A control character between the letters of a word leaves it whole; one
// before or after it, or a run of them, leaves its breaks alone, also past
// what the stream holds of a word. Whole and a byte at a time alike.
TEST(VindBreuken, StuurtekensInEenWoord) {
    const std::string veel(5000, '\x01');
    const struct {
        std::string tekst, verwacht;
    } gevallen[] = {
        {"onder\x01tussen ramen", "onder\x01tussen ra|men"},
        {"onder\xC2\x92\xC2\x92tussen", "onder\xC2\x92\xC2\x92tussen"},
        {"ondertussen\x01 \x7Framen\x1B.", "on|der|tus|sen\x01 \x7Fra|men\x1B."},
        {"onder\xEF\xB7\x90tussen\xC2\x92", "onder\xEF\xB7\x90tussen\xC2\x92"},
        {"ondertussen" + veel + " ramen", "on|der|tus|sen" + veel + " ra|men"},
        {"ondertussen" + veel + "ramen ramen", "on|der|tus|sen" + veel + "ramen ra|men"},
    };
    opties o;
    o.scheiding = "|";
    for (const auto& g : gevallen) {
        EXPECT_EQ(afbreken(g.tekst, o), g.verwacht) << ontsnapt(g.tekst.substr(0, 40));
        tekstafbreker a(o);
        std::string per_byte;
        for (const char c : g.tekst) a.voeg_toe({&c, 1}, per_byte);
        a.sluit_af(per_byte);
        EXPECT_EQ(per_byte, g.verwacht) << ontsnapt(g.tekst.substr(0, 40));
    }
}

// Whether a stretch stays whole is decided on its first 4096 bytes; past
// those the rest follows that decision.
TEST(VindBreuken, LangeReeks) {
    std::string lang;
    for (int i = 0; i < 683; ++i) lang += "ramen-";  // 4098 bytes, ra|men each time
    std::vector<std::size_t> breuken;
    for (const std::string adres : {"x://ramen", "jan@ramen.nl"}) {
        vind_breuken(adres + "/" + lang, opties{}, eigen_werkplaats(), breuken);
        EXPECT_TRUE(breuken.empty()) << adres;
        vind_breuken(lang + adres, opties{}, eigen_werkplaats(), breuken);
        EXPECT_EQ(breuken.size(), 684u) << adres;  // the ramen after the address too
    }
}

// A word's key is read from the engine's Windows-1252 when it can be, which
// must give what reading it from the UTF-8 gives.
TEST(Sleutel, UitWindows1252ZoalsUitUtf8) {
    const std::vector<std::string> letters = {"a",      "B",  "z", "é", "É", "ë", "e\u0301", "E\u0308", "\u0133",
                                              "\u0132", "IJ", "ß", "Ÿ", "ÿ", "Š", "œ",       "Œ",       "ñ",
                                              "Å",      "ª",  "µ", "Ł", "ź", "ǅ", "ﬁ"};
    std::mt19937 toeval(3);
    werkplaats w;
    sleutel utf8, windows1252;
    std::size_t vergeleken = 0;
    for (int ronde = 0; ronde < 20000; ++ronde) {
        std::string woord;
        for (std::size_t n = 1 + toeval() % 12; n > 0; --n) woord += letters[toeval() % letters.size()];
        ASSERT_EQ(maak_sleutel(woord, utf8).fout, sleutelfout::geen) << woord;
        ASSERT_TRUE(zet_om(woord, w.o).volledig);
        if (sleutel_uit_windows1252(w.o.woord(), windows1252) != uit_windows1252::gemaakt) continue;
        ++vergeleken;
        EXPECT_EQ(windows1252.tekst(), utf8.tekst()) << woord;
        EXPECT_EQ(windows1252.hash, utf8.hash) << woord;
        EXPECT_EQ(windows1252.letters, utf8.letters) << woord;
    }
    EXPECT_GT(vergeleken, 1000u);
}

}  // namespace
}  // namespace kwistelaar
