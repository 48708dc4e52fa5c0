#include "tekst/omzetten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kwistelaar {
namespace {

std::string naar_windows1252(std::string_view utf8) {
    omzetter o;
    return std::string(zet_om(utf8, o).windows1252());
}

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
        o.begin();
        o.voeg_toe(std::string_view(tekst).substr(0, knip));
        o.voeg_toe(std::string_view(tekst).substr(knip));
        o.sluit_af();
        EXPECT_EQ(o.woord().windows1252(), GetParam().windows1252) << "split at " << knip;
    }
    omzetter per_byte;
    per_byte.begin();
    for (char c : tekst) per_byte.voeg_toe(std::string_view(&c, 1));
    per_byte.sluit_af();
    EXPECT_EQ(per_byte.woord().windows1252(), GetParam().windows1252);
}

INSTANTIATE_TEST_SUITE_P(
    Tekens, NaarWindows1252,
    ::testing::Values(omzetting{"", ""}, omzetting{"ramen", "ramen"}, omzetting{"zeeën", "zee\xEBn"},
                      omzetting{"ZEEËN", "ZEE\xCBN"}, omzetting{"café", "caf\xE9"}, omzetting{"lamp·je", "lamp\xB7je"},
                      omzetting{"ÿß×", "\xFF\xDF\xD7"}, omzetting{"\u0133sland", "ijsland"},
                      omzetting{"\u0132SLAND", "IJSLAND"}, omzetting{"€ŠšŒœŽžŸ", "\x80\x8A\x9A\x8C\x9C\x8E\x9E\x9F"},
                      omzetting{"‚ƒ„…†‡ˆ‰‹›", "\x82\x83\x84\x85\x86\x87\x88\x89\x8B\x9B"},
                      omzetting{"‘’“”•–—˜™", "\x91\x92\x93\x94\x95\x96\x97\x98\x99"}, omzetting{"\u0085\u0081", "??"},
                      omzetting{"日本", "??"}, omzetting{"a😀b", "a?b"},
                      omzetting{std::string("a\0b", 3), std::string("a\0b", 3)}));

// Normal form C: a letter and a combining mark become the composed letter,
// and a mark with nothing to combine with stays a character of its own.
INSTANTIATE_TEST_SUITE_P(NormaalvormC, NaarWindows1252,
                         ::testing::Values(omzetting{"zeee\u0308n", "zee\xEBn"}, omzetting{"E\u0308", "\xCB"},
                                           omzetting{"e\u0301\u0308", "\xE9?"}, omzetting{"\u0308a", "?a"},
                                           omzetting{"a\u0323\u0302", "?"},  // ậ: composed, but not in Windows-1252
                                           omzetting{"\u212B", "\xC5"},      // the Ångström sign is Å
                                           omzetting{"\uFB01", "?"}));  // compatibility only: ﬁ stays one character

// Every byte that is not part of valid UTF-8 is one '?'.
INSTANTIATE_TEST_SUITE_P(OngeldigeBytes, NaarWindows1252,
                         ::testing::Values(omzetting{"\xFF", "?"}, omzetting{"a\x80z", "a?z"},
                                           omzetting{"\xE2\x82"
                                                     "a",
                                                     "??a"},
                                           omzetting{"\xC0\xAF", "??"}, omzetting{"\xED\xA0\x80", "???"},
                                           omzetting{"\xF4\x90\x80\x80", "????"}, omzetting{"e\xCC", "e?"},
                                           omzetting{"\xE2\x82\xAC\xE2", "\x80?"}));

// Only the first 255 bytes of the engine's text are kept, cut after the
// conversion, even inside the two bytes of ĳ.
TEST(Omzetter, KnipNaDeOmzetting) {
    omzetter o;
    std::string ijs;
    for (int i = 0; i < 128; ++i) ijs += "\u0133";
    const omgezet_woord& w = zet_om(ijs, o);
    EXPECT_EQ(w.windows1252().size(), max_tekens);
    EXPECT_EQ(w.windows1252().back(), 'i');
    EXPECT_FALSE(w.volledig);
    EXPECT_TRUE(zet_om(std::string(255, 'a'), o).volledig);
    EXPECT_FALSE(zet_om(std::string(256, 'a'), o).volledig);
    EXPECT_EQ(zet_om(std::string(300, 'a'), o).windows1252(), std::string(255, 'a'));
}

TEST(Omzetter, BegintOpnieuw) {
    omzetter o;
    o.begin();
    o.voeg_toe("abc\xC3");  // half a character, dropped by the restart
    o.begin();
    o.voeg_toe("\xAB");
    o.sluit_af();
    EXPECT_EQ(o.woord().windows1252(), "?");
    EXPECT_EQ(o.woord().karakters, 1u);
}

// A letter with more combining marks than any text needs is still converted,
// one character out per mark left over, in fixed memory.
TEST(Omzetter, LangeReeksVanTekens) {
    std::string zalgo = "e";
    for (int i = 0; i < 5000; ++i) zalgo += "\u0301";
    omzetter o;
    const omgezet_woord& w = zet_om(zalgo + "x", o);
    EXPECT_EQ(w.windows1252().size(), max_tekens);
    EXPECT_EQ(w.windows1252().front(), '\xE9');
    EXPECT_EQ(w.windows1252().back(), '?');
    EXPECT_FALSE(w.volledig);
}

// For every byte of the engine's text: the byte offset of the character it
// came from, how many characters stand before that one, and whether it is
// that character's first byte. A letter with its marks is one character, and
// so is ĳ, of which the j is no first byte.
struct herkomst {
    std::string utf8;
    std::vector<std::uint32_t> bron;
    std::vector<int> karakter;
    std::vector<bool> eerste;
    friend void PrintTo(const herkomst& h, std::ostream* os) { *os << ::testing::PrintToString(h.utf8); }
};

class Herkomst : public ::testing::TestWithParam<herkomst> {};

TEST_P(Herkomst, PerByte) {
    const herkomst& h = GetParam();
    for (std::size_t knip = 0; knip <= h.utf8.size(); ++knip) {
        omzetter o;
        o.begin();
        o.voeg_toe(std::string_view(h.utf8).substr(0, knip));
        o.voeg_toe(std::string_view(h.utf8).substr(knip));
        o.sluit_af();
        const omgezet_woord& w = o.woord();
        ASSERT_EQ(w.lengte, h.bron.size());
        EXPECT_EQ(std::vector<std::uint32_t>(w.bron.begin(), w.bron.begin() + w.lengte), h.bron) << knip;
        EXPECT_EQ(std::vector<int>(w.karakter.begin(), w.karakter.begin() + w.lengte), h.karakter) << knip;
        EXPECT_EQ(std::vector<bool>(w.eerste.begin(), w.eerste.begin() + w.lengte), h.eerste) << knip;
        EXPECT_EQ(w.karakters, h.karakter.empty() ? 0u : static_cast<std::size_t>(h.karakter.back()) + 1) << knip;
    }
}

// A whole text at once takes a shortcut when it is plain ASCII; it must give
// what the text gives when it comes in pieces, at the limit and past it, and
// when a mark or a byte that is not UTF-8 comes only after the limit.
TEST(ZetOm, InEenKeerAlsInStukken) {
    const std::string gevallen[] = {"",
                                    "a",
                                    "ramen",
                                    std::string("a\0b\x7F\t-", 6),
                                    std::string(255, 'q'),
                                    std::string(256, 'q'),
                                    std::string(300, 'e'),
                                    std::string(255, 'e') + "\u0308",
                                    std::string(254, 'e') + "\u0308",
                                    std::string(260, 'e') + "\xFF"};
    omzetter heel, in_stukken;
    for (const std::string& tekst : gevallen) {
        const omgezet_woord& w = zet_om(tekst, heel);
        in_stukken.begin();
        for (const char c : tekst) in_stukken.voeg_toe(std::string_view(&c, 1));
        in_stukken.sluit_af();
        const omgezet_woord& v = in_stukken.woord();
        ASSERT_EQ(w.lengte, v.lengte) << tekst.size();
        const auto n = static_cast<std::ptrdiff_t>(v.lengte);
        EXPECT_EQ(w.windows1252(), v.windows1252()) << tekst.size();
        EXPECT_TRUE(std::equal(w.bron.begin(), w.bron.begin() + n, v.bron.begin())) << tekst.size();
        EXPECT_TRUE(std::equal(w.karakter.begin(), w.karakter.begin() + n, v.karakter.begin())) << tekst.size();
        EXPECT_TRUE(std::equal(w.eerste.begin(), w.eerste.begin() + n, v.eerste.begin())) << tekst.size();
        EXPECT_EQ(w.karakters, v.karakters) << tekst.size();
        EXPECT_EQ(w.volledig, v.volledig) << tekst.size();
    }
}

INSTANTIATE_TEST_SUITE_P(Woorden, Herkomst,
                         ::testing::Values(herkomst{"", {}, {}, {}}, herkomst{"ab", {0, 1}, {0, 1}, {true, true}},
                                           herkomst{"\u0133s", {0, 0, 2}, {0, 0, 1}, {true, false, true}},
                                           herkomst{"ze\u0308e", {0, 1, 4}, {0, 1, 2}, {true, true, true}},
                                           herkomst{"e\u0301\u0308x", {0, 0, 5}, {0, 0, 1}, {true, false, true}},
                                           herkomst{"a\xFF"
                                                    "b",
                                                    {0, 1, 2},
                                                    {0, 1, 2},
                                                    {true, true, true}},
                                           herkomst{"\u0308a", {0, 2}, {0, 1}, {true, true}}));

}  // namespace
}  // namespace kwistelaar
