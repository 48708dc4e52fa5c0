// One word as the window shows it and afbreek writes it.
#include <gtest/gtest.h>

#include <random>

#include "engine/lettercodes.h"
#include "hulp.h"
#include "kwistelaar/afbreken.h"
#include "kwistelaar/meldingen.h"
#include "tekst/omzetten.h"

namespace kwistelaar {
namespace {

using test::herhaal;

// Prefix constant and word are joined here, so expected texts in the cases follow the constant;
// only the empty word's case spells the prefix out and so pins its wording.
std::string afgebroken(const std::string& woord) { return std::string(voorvoegsel_afgebroken) + woord; }

// The panel's caption, as the window puts it together.
std::string resultaat_tekst(std::string_view utf8) {
    std::string deling;
    const afloop a = schrijf_deling(utf8, deling);
    // Only a successful division carries the prefix; the other outcomes show their message alone
    // and ignore `deling`.
    return a == afloop::afgebroken ? afgebroken(deling) : std::string(melding_van(a));
}

struct resultaatgeval {
    std::string invoer;  // UTF-8, as typed
    std::string tekst;
    // GoogleTest finds this friend by argument-dependent lookup and names a failing case by its
    // input, escaped where needed.
    friend void PrintTo(const resultaatgeval& r, std::ostream* os) { *os << ::testing::PrintToString(r.invoer); }
};

class ResultaatTekst : public ::testing::TestWithParam<resultaatgeval> {};

TEST_P(ResultaatTekst, VoorHetPaneel) { EXPECT_EQ(resultaat_tekst(GetParam().invoer), GetParam().tekst); }

// The empty word counts as divided, with nothing after the prefix. Case, a composed or decomposed
// ë and the single character ĳ must not change the result: ZEEËN and zeeën both give zee-en, the
// diaeresis dropped at the break. In "m{n" the brace is itself a letter code, written out as aa.
INSTANTIATE_TEST_SUITE_P(
    Afgebroken, ResultaatTekst,
    ::testing::Values(resultaatgeval{"", "Afgebroken: "}, resultaatgeval{"a", afgebroken("a")},
                      resultaatgeval{"straat", afgebroken("straat")}, resultaatgeval{"ramen", afgebroken("ra-men")},
                      resultaatgeval{"RAMEN", afgebroken("ra-men")}, resultaatgeval{"Lampje", afgebroken("lam-pje")},
                      resultaatgeval{"draaien", afgebroken("draai-en")}, resultaatgeval{"Chaos", afgebroken("cha-os")},
                      resultaatgeval{"kachel", afgebroken("ka-chel")},
                      resultaatgeval{"IJsland", afgebroken("ij-sland")},
                      resultaatgeval{"\u0132sland", afgebroken("ij-sland")},
                      resultaatgeval{"milieu", afgebroken("mi-li-eu")},
                      resultaatgeval{"gespeld", afgebroken("ge-speld")}, resultaatgeval{"zeeën", afgebroken("zee-en")},
                      resultaatgeval{"ZEEËN", afgebroken("zee-en")},
                      resultaatgeval{"zeee\u0308n", afgebroken("zee-en")}, resultaatgeval{"m{n", afgebroken("maan")}));

// Spaces are refused, not trimmed, even at the end. "stex" shows that a word of plain letters can
// be irregular too.
INSTANTIATE_TEST_SUITE_P(Onregelmatig, ResultaatTekst,
                         ::testing::Values(resultaatgeval{"lamp je", std::string(melding_onregelmatig)},
                                           resultaatgeval{"lamp-je", std::string(melding_onregelmatig)},
                                           resultaatgeval{"1", std::string(melding_onregelmatig)},
                                           resultaatgeval{"café", std::string(melding_onregelmatig)},
                                           resultaatgeval{"lamp·je", std::string(melding_onregelmatig)},
                                           resultaatgeval{"lampje ", std::string(melding_onregelmatig)},
                                           resultaatgeval{"stex", std::string(melding_onregelmatig)}));

TEST(ResultaatTekst, TeLangeWoorden) {
    // 63 times two letters is 126 codes, the most that is accepted; one more letter tips it over.
    EXPECT_EQ(resultaat_tekst(herhaal("ba", 63)), afgebroken(herhaal("ba-", 62) + "ba"));
    EXPECT_EQ(resultaat_tekst(herhaal("ba", 63) + "b"), melding_te_lang);  // 127 codes
    EXPECT_EQ(resultaat_tekst(herhaal("b", 255)), melding_te_lang);
    // Over-long is decided on the first 255 characters only.
    EXPECT_EQ(resultaat_tekst(herhaal("eeu", 85) + herhaal("-", 45)), afgebroken(herhaal("eeu-", 84) + "eeu"));
}

TEST(SchrijfDeling, LangsteAfbreking) {
    // 126 codes that each write three letters: 126 syllables eeu.
    std::string deling;
    // The longest output: 126 times 3 letters and 125 hyphens, 503 characters.
    ASSERT_EQ(schrijf_deling(std::string(126, '\x7F'), deling), afloop::afgebroken);
    EXPECT_EQ(deling, herhaal("eeu-", 125) + "eeu");
}

TEST(SchrijfDeling, ScheidingEnMinima) {
    struct geval {
        std::string woord;
        opties o;
        std::string deling;
    };
    // A minimum of two drops a break that leaves one character on its side: e-ven-als becomes
    // even=als, and ogen keeps no break but still counts as divided.
    opties streep_en_twee;
    streep_en_twee.scheiding = "=";
    streep_en_twee.min_links = 2;
    streep_en_twee.min_rechts = 2;
    const geval gevallen[] = {
        {"evenals", {}, "e-ven-als"},
        {"evenals", streep_en_twee, "even=als"},
        {"ramen", streep_en_twee, "ra=men"},
        {"ogen", streep_en_twee, "ogen"},
        // Characters as written: ĳ and the decomposed ë are one each.
        {"\u0132sland", streep_en_twee, "ijsland"},
        {"zeee\u0308n", streep_en_twee, "zee=en"},
    };
    // Shared by all calls, so each must replace what the previous one left.
    std::string deling;
    for (const auto& g : gevallen) {
        EXPECT_EQ(schrijf_deling(g.woord, deling, g.o), afloop::afgebroken) << g.woord;
        EXPECT_EQ(deling, g.deling) << g.woord;
    }
    // `deling` still holds "zee=en" here, so the empty result shows that a refusal clears it.
    EXPECT_EQ(schrijf_deling("bcd", deling), afloop::onregelmatig);
    EXPECT_EQ(deling, "");
    // Without a vowel this would be irregular like "bcd", but length is judged first.
    EXPECT_EQ(schrijf_deling(herhaal("b", 200), deling), afloop::te_lang);
}

}  // namespace
}  // namespace kwistelaar

namespace kwistelaar {
namespace {

// Any bytes at all: the answer is one of the three, and a division is the
// word's letters in lower case with single hyphens between syllables.
TEST(SchrijfDeling, WillekeurigeBytes) {
    // A fixed seed gives the same words on each run, so a failing round can be repeated.
    std::mt19937 toeval(5);
    const std::vector<std::string> letters = {"a", "e", "i", "o", "u", "b", "d",      "f",      "g",       "k",
                                              "l", "m", "n", "p", "r", "s", "t",      "v",      "w",       "j",
                                              "c", "h", "z", "x", "y", "q", "\u00EB", "\u00EF", "e\u0308", "\u0133"};
    omzetter o;
    std::string deling;
    for (int ronde = 0; ronde < 20000; ++ronde) {
        std::string tekst;
        // Even rounds string letters together, to reach real divisions; odd rounds take raw bytes,
        // often invalid UTF-8.
        const bool alleen_letters = ronde % 2 == 0;
        // Zero to 299 pieces, so both empty and over-long input occur.
        for (std::size_t n = toeval() % 300; n > 0; --n) {
            tekst += alleen_letters ? letters[toeval() % letters.size()] : std::string(1, static_cast<char>(toeval()));
        }
        if (schrijf_deling(tekst, deling) != afloop::afgebroken) {
            EXPECT_TRUE(deling.empty());
            continue;
        }
        const std::string_view w = deling;
        EXPECT_EQ(w.find("--"), std::string_view::npos) << w;
        // An empty division is valid, and front() and back() need at least one character.
        if (!w.empty()) {
            EXPECT_NE(w.front(), '-');
            EXPECT_NE(w.back(), '-');
        }
        std::string zonder;
        for (char c : w) {
            if (c != '-') zonder += c;
        }
        // Without its hyphens the division must equal the word encoded and decoded again, which
        // needs no second set of syllable rules: zee-en gives zeeen, as ZEEËN does through the
        // codes.
        EXPECT_EQ(zonder, decodeer(codeer_woord(zet_om(tekst, o).windows1252()))) << w;
    }
}

}  // namespace
}  // namespace kwistelaar
