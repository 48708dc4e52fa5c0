// The inventory of word parts and the covers made of it: the joints of
// compounds the letters alone cannot find, the look-alikes kept whole, the
// kind of each joint, and the table against the list it is generated from.
#include "typografie/woorddelen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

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
        {"hierboven", "hier|boven"},       {"verpakte", "ver|pakte"},         {"verschoven", "ver|schoven"},
        {"schijfruimte", "schijf|ruimte"}, {"fietssnelweg", "fiets|snelweg"}, {"vriendschap", "vriend|schap"},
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
    const char* namen[] = {"",     "stam", "voorvoegsel", "achtervoegsel", "uitgang", "tussenklank", "na_medeklinker",
                           "heel", "rest"};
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

}  // namespace
}  // namespace kwistelaar::woorddelen
