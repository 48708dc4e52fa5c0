/*
 * Checks where the next syllable may start after one that begins at a given code of a word, and
 * how many such positions one record holds. Each case codes its word, lets vind_opvolgers fill an
 * empty table from one start, and compares that start's record; the records of all other positions
 * must stay empty. A separate test calls voeg_opvolger_toe directly to overfill a record.
 */
#include "engine/referentie/kandidaten.h"

#include <gtest/gtest.h>

#include "hulp.h"

namespace kwistelaar {
namespace {

using test::record_van;

struct kandidaatgeval {
    std::string woord;
    // Counted in codes from 1, not in characters; it may lie one past the last code, as 6 does for
    // ramen.
    int start;
    // Compared in order. One past the last code means the end of the word, as 7 does for lampje.
    std::vector<int> opvolgers;
};

class VindOpvolgers : public ::testing::TestWithParam<kandidaatgeval> {};

TEST_P(VindOpvolgers, VanafEenPositie) {
    const codewoord w = codeer_woord(GetParam().woord);
    opvolgertabel t{};
    vind_opvolgers(t, w, static_cast<std::uint8_t>(GetParam().start));
    EXPECT_EQ(record_van(t, GetParam().start), GetParam().opvolgers);
    for (int p = 0; p <= max_codes; ++p) {
        if (p != GetParam().start) {
            EXPECT_EQ(t[p].aantal, 0) << p;
        }
    }
}

// mooie codes to m, oo, i, e, so from 1 the syllable is moo or mooi and the next starts at 3 or 4.
// What remains need not be a possible syllable: lampje lists 3, which leaves mpje.
INSTANTIATE_TEST_SUITE_P(Lettergrepen, VindOpvolgers,
                         ::testing::Values(kandidaatgeval{"lampje", 1, {3, 4, 5}}, kandidaatgeval{"lampje", 4, {7}},
                                           kandidaatgeval{"lampje", 5, {7}}, kandidaatgeval{"quota", 1, {4, 5}},
                                           kandidaatgeval{"herfst", 1, {3, 4, 5, 6, 7}},
                                           kandidaatgeval{"mooie", 1, {3, 4}}, kandidaatgeval{"geeit", 1, {3}},
                                           kandidaatgeval{"kunststof", 1, {3, 4, 5, 6}},
                                           kandidaatgeval{"kunststof", 6, {9, 10}},
                                           kandidaatgeval{"berktst", 1, {3, 4, 5, 6, 7, 8}},
                                           kandidaatgeval{"squash", 1, {5, 6, 7}}, kandidaatgeval{"appel", 1, {2, 3}},
                                           kandidaatgeval{"eeuw", 1, {2, 3}}, kandidaatgeval{"beamen", 1, {3}},
                                           kandidaatgeval{"chrlo", 1, {5}}, kandidaatgeval{"ba-ba", 1, {3}}));

// p j and k j only behind m and n; onsets that are no onset; codes that are
// no letter.
INSTANTIATE_TEST_SUITE_P(Geen, VindOpvolgers,
                         ::testing::Values(kandidaatgeval{"stapje", 4, {}}, kandidaatgeval{"plekje", 4, {}},
                                           kandidaatgeval{"bankje", 4, {7}}, kandidaatgeval{"pjotr", 1, {}},
                                           kandidaatgeval{"ngaa", 1, {}}, kandidaatgeval{"strla", 1, {}},
                                           kandidaatgeval{"chrla", 1, {}}, kandidaatgeval{"qa", 1, {}},
                                           kandidaatgeval{"ba-ba", 3, {}}, kandidaatgeval{"ramen", 6, {}},
                                           kandidaatgeval{"", 1, {}}, kandidaatgeval{"lamp\xB7je", 5, {}}));

TEST(VoegOpvolgerToe, SchrijftNietVoorbijHetRecord) {
    opvolgertabel t{};
    // Offers 11 to 19: the first seven stay, 18 and 19 are dropped.
    for (int i = 1; i <= 9; ++i) voeg_opvolger_toe(t, 5, static_cast<std::uint8_t>(10 + i));
    EXPECT_EQ(record_van(t, 5), (std::vector<int>{11, 12, 13, 14, 15, 16, 17}));
    EXPECT_EQ(t[6].aantal, 0);
}

}  // namespace
}  // namespace kwistelaar
