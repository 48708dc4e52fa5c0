/*
 * Checks the answer to a typed word, both as the panel text from resultaat_tekst and as the
 * afbreking that breek_tekst_af returns. A word ends in one of three ways: divided with hyphens,
 * irregular, or too long. Tables of typed words cover the first two, built words the length
 * limits, and a random run the rules that hold for any bytes.
 */
#include "kwistelaar/resultaat.h"

#include <gtest/gtest.h>

#include <random>

#include "kwistelaar/lettercodes.h"
#include "kwistelaar/omzetten.h"
#include "hulp.h"

namespace kwistelaar {
namespace {

using test::herhaal;

std::string afgebroken(const std::string& woord) { return std::string(voorvoegsel_afgebroken) + woord; }

struct resultaatgeval {
    std::string invoer;  // UTF-8, as typed
    std::string tekst;
    // gtest prints a failing parameter through this; without it the struct would be shown as raw
    // bytes.
    friend void PrintTo(const resultaatgeval& r, std::ostream* os) { *os << ::testing::PrintToString(r.invoer); }
};

class ResultaatTekst : public ::testing::TestWithParam<resultaatgeval> {};

TEST_P(ResultaatTekst, VoorHetPaneel) {
    // The cases are UTF-8 but resultaat_tekst is given Windows-1252, so each one goes through the
    // conversion too: e followed by U+0308 must come out like a ready-made ë.
    EXPECT_EQ(resultaat_tekst(naar_windows1252(GetParam().invoer)), GetParam().tekst);
}

// Capitals and diaeresis are gone from the answer: ZEEËN gives zee-en. The empty word counts as
// divided and leaves the bare prefix, and in m{n the one character { is written out as aa.
INSTANTIATE_TEST_SUITE_P(
    Afgebroken, ResultaatTekst,
    ::testing::Values(resultaatgeval{"", "Afgebroken: "}, resultaatgeval{"a", afgebroken("a")},
                      resultaatgeval{"straat", afgebroken("straat")}, resultaatgeval{"ramen", afgebroken("ra-men")},
                      resultaatgeval{"RAMEN", afgebroken("ra-men")}, resultaatgeval{"Lampje", afgebroken("lam-pje")},
                      resultaatgeval{"draaien", afgebroken("draai-en")}, resultaatgeval{"Chaos", afgebroken("cha-os")},
                      resultaatgeval{"kachel", afgebroken("ka-chel")}, resultaatgeval{"IJsland", afgebroken("ij-sland")},
                      resultaatgeval{"\u0132sland", afgebroken("ij-sland")},
                      resultaatgeval{"milieu", afgebroken("mi-li-eu")}, resultaatgeval{"gespeld", afgebroken("ge-speld")},
                      resultaatgeval{"zeeën", afgebroken("zee-en")}, resultaatgeval{"ZEEËN", afgebroken("zee-en")},
                      resultaatgeval{"zeee\u0308n", afgebroken("zee-en")}, resultaatgeval{"m{n", afgebroken("maan")}));

// One unusable character refuses the whole word: a trailing space is not trimmed, and é is not
// read as e although ë is accepted. The word stex has plain letters only and still finds no
// division.
INSTANTIATE_TEST_SUITE_P(
    Onregelmatig, ResultaatTekst,
    ::testing::Values(resultaatgeval{"lamp je", std::string(melding_onregelmatig)},
                      resultaatgeval{"lamp-je", std::string(melding_onregelmatig)},
                      resultaatgeval{"1", std::string(melding_onregelmatig)},
                      resultaatgeval{"café", std::string(melding_onregelmatig)},
                      resultaatgeval{"lamp·je", std::string(melding_onregelmatig)},
                      resultaatgeval{"lampje ", std::string(melding_onregelmatig)},
                      resultaatgeval{"stex", std::string(melding_onregelmatig)}));

// Length is judged before syllables: 255 times b has no vowel, yet the answer is too long, not
// irregular. In the last case eeu is one code, so the first 255 characters make 85 codes, and the
// hyphens that would make the word irregular lie past the cut.
TEST(ResultaatTekst, TeLangeWoorden) {
    EXPECT_EQ(resultaat_tekst(herhaal("ba", 63)), afgebroken(herhaal("ba-", 62) + "ba"));
    EXPECT_EQ(resultaat_tekst(herhaal("ba", 63) + "b"), melding_te_lang);  // 127 codes
    EXPECT_EQ(resultaat_tekst(herhaal("b", 255)), melding_te_lang);
    // Over-long is decided on the first 255 characters only.
    EXPECT_EQ(resultaat_tekst(herhaal("eeu", 85) + herhaal("-", 45)), afgebroken(herhaal("eeu-", 84) + "eeu"));
}

TEST(BreekTekstAf, LangsteAfbrekingPastInDeBuffer) {
    // 126 codes that each write three letters: 126 syllables eeu.
    const afbreking a = breek_tekst_af(std::string(126, '\x7F'));
    ASSERT_EQ(a.soort, uitkomst::afgebroken);
    EXPECT_EQ(a.woord(), herhaal("eeu-", 125) + "eeu");
    // 126 syllables of three letters and 125 hyphens make 378 + 125 = 503 characters, which must
    // fill tekens exactly.
    EXPECT_EQ(a.woord().size(), a.tekens.size());
}

// The line carries no prefix, so the empty word gives an empty line here where resultaat_tekst
// gives the prefix.
TEST(BreekTekstAf, RegelPerUitkomst) {
    EXPECT_EQ(breek_tekst_af("ramen").regel(), "ra-men");
    EXPECT_EQ(breek_tekst_af("").regel(), "");
    EXPECT_EQ(breek_tekst_af("bcd").regel(), melding_onregelmatig);
    EXPECT_EQ(breek_tekst_af(herhaal("b", 200)).regel(), melding_te_lang);
}

}  // namespace
}  // namespace kwistelaar

namespace kwistelaar {
namespace {

// Any bytes at all: the answer is one of the three, and a division is the
// word's letters in lower case with single hyphens between syllables.
TEST(BreekTekstAf, WillekeurigeBytes) {
    // The fixed seed repeats the same words on every run, so a failure can be reproduced.
    std::mt19937 toeval(5);
    const std::string letters = "aeioubdfgklmnprstvwjchzxyq\xEB\xEF";
    for (int ronde = 0; ronde < 20000; ++ronde) {
        // Lengths run from 0 to 299, on both sides of the 126 codes and the 255 characters.
        std::string tekst(toeval() % 300, '\0');
        const bool alleen_letters = ronde % 2 == 0;
        for (char& c : tekst) c = alleen_letters ? letters[toeval() % letters.size()] : static_cast<char>(toeval());
        const afbreking a = breek_tekst_af(tekst);
        if (a.soort != uitkomst::afgebroken) {
            EXPECT_TRUE(a.woord().empty());
            continue;
        }
        const std::string_view w = a.woord();
        EXPECT_EQ(w.find("--"), std::string_view::npos) << w;
        // An empty text is divided into an empty word, and front() and back() are undefined on an
        // empty view.
        if (!w.empty()) {
            EXPECT_NE(w.front(), '-');
            EXPECT_NE(w.back(), '-');
        }
        std::string zonder;
        for (char c : w) {
            if (c != '-') zonder += c;
        }
        // Compared with the decoded codes and not with the text itself, because coding already
        // folds capitals and diaeresis.
        EXPECT_EQ(zonder, decodeer(codeer_woord(tekst))) << w;
    }
}

}  // namespace
}  // namespace kwistelaar
