#include "kwistelaar/omzetten.h"

#include <gtest/gtest.h>

namespace kwistelaar {
namespace {

struct omzetting {
    std::string utf8;
    std::string windows1252;
    friend void PrintTo(const omzetting& o, std::ostream* os) { *os << ::testing::PrintToString(o.utf8); }
};

class NaarWindows1252 : public ::testing::TestWithParam<omzetting> {};

TEST_P(NaarWindows1252, Geheel) { EXPECT_EQ(naar_windows1252(GetParam().utf8), GetParam().windows1252); }

// Split anywhere, even inside a character, the pieces give the same text.
TEST_P(NaarWindows1252, InStukken) {
    const std::string& tekst = GetParam().utf8;
    for (std::size_t knip = 0; knip <= tekst.size(); ++knip) {
        omzetter o;
        o.voeg_toe(std::string_view(tekst).substr(0, knip));
        o.voeg_toe(std::string_view(tekst).substr(knip));
        o.sluit_af();
        EXPECT_EQ(o.tekst(), GetParam().windows1252) << "split at " << knip;
    }
    omzetter per_byte;
    for (char c : tekst) per_byte.voeg_toe(std::string_view(&c, 1));
    per_byte.sluit_af();
    EXPECT_EQ(per_byte.tekst(), GetParam().windows1252);
}

INSTANTIATE_TEST_SUITE_P(
    Tekens, NaarWindows1252,
    ::testing::Values(omzetting{"", ""}, omzetting{"ramen", "ramen"}, omzetting{"zeeën", "zee\xEBn"},
                      omzetting{"ZEEËN", "ZEE\xCBN"}, omzetting{"café", "caf\xE9"},
                      omzetting{"lamp·je", "lamp\xB7je"}, omzetting{"ÿß×", "\xFF\xDF\xD7"},
                      omzetting{"\u0133sland", "ijsland"}, omzetting{"\u0132SLAND", "IJSLAND"},
                      omzetting{"€ŠšŒœŽžŸ", "\x80\x8A\x9A\x8C\x9C\x8E\x9E\x9F"},
                      omzetting{"‚ƒ„…†‡ˆ‰‹›", "\x82\x83\x84\x85\x86\x87\x88\x89\x8B\x9B"},
                      omzetting{"‘’“”•–—˜™", "\x91\x92\x93\x94\x95\x96\x97\x98\x99"},
                      omzetting{"\u0085\u0081", "??"}, omzetting{"日本", "??"}, omzetting{"a😀b", "a?b"},
                      omzetting{std::string("a\0b", 3), std::string("a\0b", 3)}));

// Normal form C: a letter and a combining mark become the composed letter,
// and a mark with nothing to combine with stays a character of its own.
INSTANTIATE_TEST_SUITE_P(
    NormaalvormC, NaarWindows1252,
    ::testing::Values(omzetting{"zeee\u0308n", "zee\xEBn"}, omzetting{"E\u0308", "\xCB"},
                      omzetting{"e\u0301\u0308", "\xE9?"}, omzetting{"\u0308a", "?a"},
                      omzetting{"a\u0323\u0302", "?"},  // ậ: composed, but not in Windows-1252
                      omzetting{"\u212B", "\xC5"},       // the Ångström sign is Å
                      omzetting{"\uFB01", "?"}));       // compatibility only: ﬁ stays one character

// Every byte that is not part of valid UTF-8 is one '?'.
INSTANTIATE_TEST_SUITE_P(
    OngeldigeBytes, NaarWindows1252,
    ::testing::Values(omzetting{"\xFF", "?"}, omzetting{"a\x80z", "a?z"}, omzetting{"\xE2\x82" "a", "??a"},
                      omzetting{"\xC0\xAF", "??"}, omzetting{"\xED\xA0\x80", "???"},
                      omzetting{"\xF4\x90\x80\x80", "????"}, omzetting{"e\xCC", "e?"},
                      omzetting{"\xE2\x82\xAC\xE2", "\x80?"}));

TEST(Omzetter, KnipNaDeOmzetting) {
    EXPECT_EQ(naar_windows1252("\u0133\u0133", 3), "iji");
    EXPECT_EQ(naar_windows1252("zeee\u0308n", 4), "zee\xEB");
    EXPECT_EQ(naar_windows1252(std::string(300, 'a'), 255), std::string(255, 'a'));
}

TEST(Omzetter, BegintOpnieuw) {
    omzetter o(5);
    o.voeg_toe("abcdefgh");
    EXPECT_TRUE(o.vol());
    o.sluit_af();
    EXPECT_EQ(o.tekst(), "abcde");
    o.begin_opnieuw();
    o.voeg_toe("\xC3");  // half a character, completed after the restart
    o.begin_opnieuw();
    o.voeg_toe("\xAB");
    o.sluit_af();
    EXPECT_EQ(o.tekst(), "?");
}

// A letter with more combining marks than any text needs is still converted,
// one character out per mark left over, without holding the whole run.
TEST(Omzetter, LangeReeksVanTekens) {
    std::string zalgo = "e";
    for (int i = 0; i < 5000; ++i) zalgo += "\u0301";
    const std::string uit = naar_windows1252(zalgo + "x");
    EXPECT_EQ(uit.size(), 5001u);
    EXPECT_EQ(uit.front(), '\xE9');
    EXPECT_EQ(uit.back(), 'x');
}

}  // namespace
}  // namespace kwistelaar
