/*
 * Checks the table of syllable starts that the reference engine builds for a word, the order of
 * preference it gives them, and the divisions that follow. Codes are numbered from 1; the record
 * of a position lists where the next syllable may begin, and the number one past the last code
 * stands for the end of the word. bouw_graaf fills an empty table and orden_voorkeur then reorders
 * its records in place, so the tests call them in that order. The BreekAf tests run whole
 * divisions instead, on a state that is used again and on several threads at once.
 */
#include "engine/referentie/graaf.h"

#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "hulp.h"
#include "engine/referentie/kandidaten.h"

namespace kwistelaar {
namespace {

using test::afgebroken;
using test::deel;
using test::herhaal;
using test::record_van;

TEST(BouwGraaf, LampjeEnEvenals) {
    opvolgertabel t{};
    const codewoord lampje = codeer_woord("lampje");
    bouw_graaf(t, lampje);
    // The six codes of lampje put the end at 7. From 1 the next syllable may start at 3 (la-mpje),
    // 4 (lam-pje) or 5 (lamp-je).
    EXPECT_EQ(record_van(t, 1), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(record_van(t, 4), (std::vector<int>{7}));
    EXPECT_EQ(record_van(t, 5), (std::vector<int>{7}));
    // Position 3 is a candidate of 1 but has none of its own, so la-mpje is a dead end. Positions
    // 2 and 6 are not reached at all, and 7 is the end.
    for (int p : {2, 3, 6, 7}) EXPECT_EQ(t[p].aantal, 0) << p;
}

// Every position reachable from 1, and no other, gets its candidates exactly
// once, compared with a plain walk over the same candidates.
TEST(BouwGraaf, BereiktElkePositieEenKeer) {
    std::mt19937 toeval(11);
    const std::string letters = "aeioubdfgklmnprstvwjchzx";
    for (int ronde = 0; ronde < 3000; ++ronde) {
        std::string woord;
        const int n = static_cast<int>(toeval() % 60);
        for (int i = 0; i < n; ++i) woord += letters[toeval() % letters.size()];
        const codewoord w = codeer_woord(woord);

        opvolgertabel verwacht{};
        // Positions run from 1 to max_codes + 1, the end of a word of full length, so with index 0
        // unused the vector needs two extra places.
        std::vector<bool> bereikt(max_codes + 2, false);
        std::vector<int> stapel = {1};
        bereikt[1] = true;
        while (!stapel.empty()) {
            const int p = stapel.back();
            stapel.pop_back();
            vind_opvolgers(verwacht, w, static_cast<std::uint8_t>(p));
            for (int s : record_van(verwacht, p)) {
                if (!bereikt[s]) stapel.push_back(s);
                // A position is marked as soon as it is pushed, so vind_opvolgers runs once for
                // each, even when several syllables lead to it. The order of the walk does not
                // matter, because each position has its own record.
                bereikt[s] = true;
            }
        }
        opvolgertabel t{};
        bouw_graaf(t, w);
        // Positions the walk never reached are compared too. Their expected records are still
        // empty, so a table that fills in an unreachable position fails here.
        for (int p = 1; p <= max_codes; ++p) ASSERT_EQ(record_van(t, p), record_van(verwacht, p)) << woord;
    }
}

struct voorkeur {
    std::string woord;
    // The record of position 1 before and after orden_voorkeur; both lists hold the same
    // candidates, and the order is part of what is tested.
    std::vector<int> voor, na;
    std::string afbreking;
};

class OrdenVoorkeur : public ::testing::TestWithParam<voorkeur> {};

TEST_P(OrdenVoorkeur, EersteRecordEnAfbreking) {
    const voorkeur& v = GetParam();
    const codewoord w = codeer_woord(v.woord);
    opvolgertabel t{};
    bouw_graaf(t, w);
    // Checking the record before it is reordered tells a fault in finding the candidates from one
    // in ranking them.
    EXPECT_EQ(record_van(t, 1), v.voor);
    orden_voorkeur(t, w);
    EXPECT_EQ(record_van(t, 1), v.na);
    // This divides the word afresh from its text and does not use the table above, so it ties the
    // order of preference to the final result.
    EXPECT_EQ(afgebroken(v.woord), v.afbreking);
}

// A long vowel is one code, so daarom has five: 3 means daa-rom and 4 means daar-om, and the swap
// puts the closed syllable first. In maatje, bootje and hierop the order stays as it was. The
// first candidate need not win: beeldje ranks 4 (beel-dje) first, yet divides at 5 as beeld-je.
INSTANTIATE_TEST_SUITE_P(
    LangeKlinker, OrdenVoorkeur,
    ::testing::Values(voorkeur{"daarom", {3, 4}, {4, 3}, "daar-om"}, voorkeur{"waarin", {3, 4}, {4, 3}, "waar-in"},
                      voorkeur{"vooral", {3, 4}, {4, 3}, "voor-al"}, voorkeur{"heeren", {3, 4}, {4, 3}, "heer-en"},
                      voorkeur{"vuurig", {3, 4}, {4, 3}, "vuur-ig"}, voorkeur{"zaadje", {3, 4}, {4, 3}, "zaad-je"},
                      voorkeur{"plaatsen", {4, 5, 6}, {5, 4, 6}, "plaat-sen"},
                      voorkeur{"kaartje", {3, 4, 5}, {4, 3, 5}, "kaar-tje"},
                      voorkeur{"maatje", {3, 4}, {3, 4}, "maa-tje"}, voorkeur{"bootje", {3, 4}, {3, 4}, "boo-tje"},
                      voorkeur{"hierop", {3, 4}, {3, 4}, "hie-rop"}, voorkeur{"straat", {5, 6}, {6, 5}, "straat"},
                      voorkeur{"beeldje", {3, 4, 5}, {4, 3, 5}, "beeld-je"}));

// After a long vowel or oe the i stays with its syllable, so mooie prefers 4 (mooi-e) to 3
// (moo-ie). Where the record also holds the end of the word, that end changes places with the
// first candidate: in mooist 6 and 3 are exchanged and the word stays whole, while mooiste swaps
// just its first two. The short vowel of hoi leaves the order alone.
INSTANTIATE_TEST_SUITE_P(Glijklank, OrdenVoorkeur,
                         ::testing::Values(voorkeur{"mooie", {3, 4}, {4, 3}, "mooi-e"},
                                           voorkeur{"draaien", {4, 5}, {5, 4}, "draai-en"},
                                           voorkeur{"koeien", {3, 4}, {4, 3}, "koei-en"},
                                           voorkeur{"moeite", {3, 4, 5}, {4, 3, 5}, "moei-te"},
                                           voorkeur{"gooide", {3, 4, 5}, {4, 3, 5}, "gooi-de"},
                                           voorkeur{"mooiste", {3, 4, 5, 6}, {4, 3, 5, 6}, "mooi-ste"},
                                           voorkeur{"mooist", {3, 4, 5, 6}, {6, 4, 5, 3}, "mooist"},
                                           voorkeur{"gooit", {3, 4, 5}, {5, 4, 3}, "gooit"},
                                           voorkeur{"hoi", {3, 4}, {3, 4}, "ho-i"},
                                           voorkeur{"mooi", {3, 4}, {4, 3}, "mooi"}));

TEST(OrdenVoorkeur, OokAanHetEindVanHetWoord) {
    const codewoord w = codeer_woord("algemeen");
    opvolgertabel t{};
    bouw_graaf(t, w);
    // The ee of algemeen is one code, so the word has seven and 8 is its end. The record of 5
    // offers mee-n and meen, and the whole syllable must come first here as well, not just in the
    // record of position 1.
    EXPECT_EQ(record_van(t, 5), (std::vector<int>{7, 8}));
    orden_voorkeur(t, w);
    EXPECT_EQ(record_van(t, 5), (std::vector<int>{8, 7}));
}

TEST(BreekAf, WeigertEenTeLangWoord) {
    toestand t;
    EXPECT_FALSE(deel(t, codeer_woord(herhaal("ba", 63) + "b")));  // 127 codes
    EXPECT_FALSE(deel(t, codeer_woord(herhaal("ba", 100))));       // needs 200, holds 127
    // The empty word succeeds with no syllables, on the same state that has just refused two
    // words.
    EXPECT_TRUE(deel(t, codeer_woord("")));
    EXPECT_EQ(t.aantal_grepen, 0);
}

// Nothing of one word may reach the next: the same state divides a word the
// same way whatever came before.
TEST(BreekAf, EenWoordHangtNietAfVanHetVorige) {
    // Long words stand before short ones, and words that do not divide stand between words that
    // do, so that anything left behind in the shared state would have a chance to show.
    const std::vector<std::string> woorden = {
        "evenals", herhaal("ernstig", 9) + "x", "ramen", herhaal("ba", 63), "stex",
        "mooie",   "veronderstellen",           "",      "algemeen"};
    toestand gedeeld;
    for (const std::string& woord : woorden) {
        toestand vers;
        const codewoord w = codeer_woord(woord);
        const bool a = deel(gedeeld, w);
        ASSERT_EQ(a, deel(vers, w)) << woord;
        // The paths are compared after a success only; for a refused word it is enough that both
        // states refuse it.
        if (a) {
            EXPECT_EQ(test::pad_van(gedeeld), test::pad_van(vers)) << woord;
        }
    }
}

TEST(BreekAf, TegelijkInMeerdereDraden) {
    std::vector<std::string> woorden;
    for (const char* w : {"ramen", "lampje", "evenals", "draaien", "veronderstellen", "algemeen", "kaartje"}) {
        woorden.emplace_back(w);
    }
    woorden.push_back(herhaal("ernstig", 12) + "x");
    std::vector<std::string> verwacht;
    // The expected divisions are made on this one thread before the others start, and after that
    // they are only read.
    for (const auto& w : woorden) verwacht.push_back(afgebroken(w));

    std::vector<std::thread> draden;
    // Each thread counts in its own element, so no lock is needed. That holds for int but would
    // not for vector<bool>, whose elements share bytes.
    std::vector<int> fouten(4, 0);
    for (int d = 0; d < 4; ++d) {
        // d is captured by value because the loop changes it while the threads run; the vectors
        // are captured by reference and must outlive the threads.
        draden.emplace_back([&, d] {
            for (int ronde = 0; ronde < 500; ++ronde) {
                for (std::size_t i = 0; i < woorden.size(); ++i) fouten[d] += afgebroken(woorden[i]) != verwacht[i];
            }
        });
    }
    // The counts may be read only after the joins, which make the writes of each thread visible
    // here.
    for (auto& d : draden) d.join();
    EXPECT_EQ(fouten, std::vector<int>(4, 0));
}

}  // namespace
}  // namespace kwistelaar
