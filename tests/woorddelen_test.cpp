// The inventory of word parts and the covers made of it: the joints of
// compounds the letters alone cannot find, the look-alikes kept whole, the
// kind of each joint, and the table against the list it is generated from.
#include "typografie/woorddelen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

#include "typografie/referentie/dekking.h"
#include "typografie/typografisch.h"

namespace kwistelaar::woorddelen {
namespace {

// The word with "|" at each joint of its best cover, or "-" when no cover
// explains it.
std::string naden_van(std::string_view woord) {
    const dekking d = dek(woord, ~std::uint64_t{0}, 0);
    if (d.aantal < 0) return "-";
    std::string uit;
    int k = 0;
    for (std::size_t i = 0; i < woord.size(); ++i) {
        if (k < d.aantal && d.naden[static_cast<std::size_t>(k)].plek == i) {
            uit += '|';
            ++k;
        }
        uit += woord[i];
    }
    return uit;
}

TEST(Woorddelen, NadenVanSamenstellingen) {
    struct geval {
        std::string_view woord, verwacht;
    };
    // The invented joints of the letters alone (hierb-oven, verp-akte,
    // aank-oppelen, buurts-uper) and joints in consonants that could also
    // begin a syllable (schij-fruimte).
    const geval gevallen[] = {
        {"hierboven", "hier|boven"},
        {"verpakte", "ver|pakte"},
        {"verschoven", "ver|schoven"},
        {"schijfruimte", "schijf|ruimte"},
        {"fietssnelweg", "fiets|snel|weg"},
        {"vriendschap", "vriend|schap"},
        // Parts that half a word list held only inside compounds, so that
        // they looked like left-overs (sta+d, par+k), and a linking s.
        {"stadspark", "stads|park"},
        {"houtsoorten", "hout|soorten"},
        {"duitsland", "duits|land"},
        {"weerstand", "weer|stand"},
        {"arbeidsplaatsen", "arbeids|plaatsen"},
        // A linking s only after a stem the dictionary gives one: after any
        // other the s begins the next part.
        {"dienstregeling", "dienst|regeling"},
        {"nachtsluiting", "nacht|sluiting"},
        // A stem of three letters after another only where it is known to
        // end compounds, after one of four letters or more.
        {"raadslid", "raads|lid"},
        {"centrum", "centrum"},
        {"bestuursplan", "be|stuurs|plan"},
        // A joint before a vowel, after a part known to stand there.
        {"standaardinstallatie", "standaard|installatie"},
    };
    for (const geval& g : gevallen) EXPECT_EQ(naden_van(g.woord), g.verwacht) << g.woord;
}

TEST(Woorddelen, SchijnbareSamenstellingenBlijvenHeel) {
    // One part of the inventory beats two that also cover it, and a joint of
    // a consonant before a vowel needs a part known to stand there.
    for (const std::string_view w : {"geloven", "standaard", "hering", "beter", "veren"}) {
        const dekking d = dek(w, ~std::uint64_t{0}, 0);
        EXPECT_LE(d.aantal, 0) << w << " " << naden_van(w);
    }
    EXPECT_NE(naden_van("geloven"), "gel|oven");
}

TEST(Woorddelen, SoortVanElkeNaad) {
    const dekking d = dek("verpakte", ~std::uint64_t{0}, 0);
    ASSERT_EQ(d.aantal, 1);
    EXPECT_EQ(d.naden[0].soort, breeksoort::na_voorvoegsel);
    const dekking v = dek("vriendschap", ~std::uint64_t{0}, 0);
    ASSERT_EQ(v.aantal, 1);
    EXPECT_EQ(v.naden[0].soort, breeksoort::voor_achtervoegsel);
    const dekking h = dek("hierboven", ~std::uint64_t{0}, 0);
    ASSERT_EQ(h.aantal, 1);
    EXPECT_EQ(h.naden[0].soort, breeksoort::naad);
}

TEST(Woorddelen, NaadAlleenWaarEenCodeBegint) {
    // With no joint allowed inside the word, no cover of two parts stands.
    EXPECT_LE(dek("hierboven", 1, 0).aantal, 0);
    // Letters outside a-z, an empty word and one too long have no cover.
    EXPECT_EQ(dek("hier-boven", ~std::uint64_t{0}, 0).aantal, -1);
    EXPECT_EQ(dek("", ~std::uint64_t{0}, 0).aantal, -1);
    EXPECT_EQ(dek(std::string(max_letters + 1, 'a'), ~std::uint64_t{0}, 0).aantal, -1);
}

TEST(Woorddelen, TabelIsDeLijst) {
    // Every line of woorddelen.txt is in the table with its kind, and a
    // prefix of a part is no part by that alone.
    std::ifstream in(KWISTELAAR_WOORDDELEN_LIJST);
    ASSERT_TRUE(in) << KWISTELAAR_WOORDDELEN_LIJST;
    const char* namen[] = {"",        "stam",        "voorvoegsel",    "achtervoegsel",
                           "uitgang", "tussenklank", "na_medeklinker", "heel",
                           "rest",    "koppel_s",    "kort_eind",      "samengesteld"};
    std::string regel;
    int regels = 0;
    while (std::getline(in, regel)) {
        std::istringstream r(regel);
        std::string deel, soort;
        r >> deel >> soort;
        unsigned nummer = 0;
        for (unsigned k = 1; k < std::size(namen); ++k) {
            if (soort == namen[k]) nummer = k;
        }
        ASSERT_NE(nummer, 0u) << regel;
        EXPECT_NE(soorten_van(deel) & (1u << (nummer - 1)), 0u) << regel;
        ++regels;
    }
    EXPECT_GT(regels, 0);
    EXPECT_EQ(soorten_van("zzzzq"), 0u);
}

#ifdef KWISTELAAR_MET_WOORDDELEN
// The word divided by the typographic rules, with "-" at each break.
std::string gedeeld(std::string_view woord) {
    static typografie_toestand t;
    static codewoord codes;
    const deling d = deel_typografisch(woord, codes, t);
    std::string uit;
    std::size_t vanaf = 0;
    for (std::size_t k = 1; k + 1 < d.grepen.size(); ++k) {
        const std::size_t teken = codes.eerste_teken[d.grepen[k]];
        uit.append(woord.substr(vanaf, teken - vanaf));
        uit += '-';
        vanaf = teken;
    }
    return uit.append(woord.substr(vanaf));
}

TEST(Woorddelen, DelingMetDeDelen) {
    struct geval {
        std::string_view woord, verwacht;
    };
    const geval gevallen[] = {
        // Diminutives: -tje after a stem that ends in a vowel, written double
        // or not, or in r; -je after one that ends in t, which keeps it.
        {"abonneetje", "a-bon-nee-tje"},
        {"cameraatje", "ca-me-raa-tje"},
        {"zeetje", "zee-tje"},
        {"aartje", "aar-tje"},
        {"tuintje", "tuin-tje"},
        {"kaartje", "kaart-je"},
        {"gootje", "goot-je"},
        {"beetje", "beet-je"},
        // -etje, not ballet|je; where two stems begin at the same letter
        // (plan and plant, koe and koet) the rules' diminutive stands.
        {"balletje", "bal-le-tje"},
        {"plantje", "plan-tje"},
        {"koetje", "koe-tje"},
        // A second part of the rules (oven, ijzer, op) inside a part of the
        // cover is none, but inside a stem that may be two parts it stays
        // (aard-ap-pel), as do the rules' prefixes and linking elements.
        {"geloven", "ge-lo-ven"},
        {"onderwijzeres", "on-der-wij-ze-res"},
        {"bisschopwijn", "bis-schop-wijn"},
        {"aardappel", "aard-ap-pel"},
        {"vooraf", "voor-af"},
        {"vijfentwintig", "vijf-en-twin-tig"},
    };
    for (const geval& g : gevallen) EXPECT_EQ(gedeeld(g.woord), g.verwacht) << g.woord;
}
#endif

void zelfde(std::string_view woord, std::uint64_t mag, std::uint64_t gesproken,
            const referentie::woorddelenlijst& lijst) {
    const dekking snel = dek(woord, mag, gesproken);
    const dekking plat = referentie::dek(woord, mag, gesproken, lijst);
    ASSERT_EQ(snel.aantal, plat.aantal) << woord;
    for (int k = 0; k < snel.aantal; ++k) {
        const naad& a = snel.naden[static_cast<std::size_t>(k)];
        const naad& b = plat.naden[static_cast<std::size_t>(k)];
        ASSERT_TRUE(a.plek == b.plek && a.soort == b.soort && a.zeker == b.zeker) << woord << " naad " << k;
    }
    ASSERT_EQ(snel.onzeker, plat.onzeker) << woord;
}

// The trie and its walk against the parts looked up one by one: on the
// letters of every word of the list, and on seeded random words of Dutch
// pieces with joints allowed at random.
TEST(Woorddelen, ZoalsDeReferentie) {
    const referentie::woorddelenlijst lijst = referentie::lees_woorddelen(KWISTELAAR_WOORDDELEN_LIJST);
    ASSERT_FALSE(lijst.empty());
    std::mt19937_64 toeval(28);
    const char* stukken[] = {"aa", "ee", "oo", "uu", "ie", "oe", "ij", "ei", "ui",  "ou", "au", "eu", "a",   "e",
                             "i",  "o",  "u",  "y",  "s",  "t",  "en", "er", "ver", "be", "ge", "ch", "sch", "ng",
                             "st", "tr", "k",  "p",  "l",  "r",  "n",  "m",  "d",   "b",  "g",  "v",  "w",   "z"};
    for (int k = 0; k < 20000; ++k) {
        std::string w;
        const int stuks = 1 + static_cast<int>(toeval() % 12);
        for (int s = 0; s < stuks; ++s) w += stukken[toeval() % std::size(stukken)];
        zelfde(w, toeval() | toeval(), toeval(), lijst);
        if (::testing::Test::HasFatalFailure()) return;
    }
    std::ifstream in("/usr/share/dict/dutch");
    if (!in) GTEST_SKIP() << "no /usr/share/dict/dutch (apt-get install wdutch)";
    std::string regel;
    while (std::getline(in, regel)) {
        std::string w;
        for (const char c : regel) {
            if (c >= 'A' && c <= 'Z') w += static_cast<char>(c - 'A' + 'a');
            if (c >= 'a' && c <= 'z') w += c;
        }
        if (w.size() != regel.size() || w.size() > static_cast<std::size_t>(max_letters)) continue;
        zelfde(w, ~std::uint64_t{0}, 0, lijst);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace kwistelaar::woorddelen
