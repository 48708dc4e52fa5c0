#include "engine/lettercodes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "hulp.h"

namespace kwistelaar {
namespace {

using test::codes_van;
using test::herhaal;

struct codering {
    std::string tekst;
    std::vector<int> codes;
    friend void PrintTo(const codering& c, std::ostream* os) { *os << ::testing::PrintToString(c.tekst); }
};

class Codering : public ::testing::TestWithParam<codering> {};

TEST_P(Codering, GeeftDeCodes) {
    const codewoord w = codeer_woord(GetParam().tekst);
    EXPECT_EQ(codes_van(w), GetParam().codes);
    EXPECT_EQ(w.nodig, w.lengte);
}

// Windows-1252 bytes are written as escapes: \xEB is ë, \xCB is Ë.
INSTANTIATE_TEST_SUITE_P(
    Eenheden, Codering,
    ::testing::Values(codering{"", {}}, codering{"nieuw", {14, 35, 23}}, codering{"milieu", {13, 9, 12, 9, 33}},
                      codering{"eeuw", {31, 23}}, codering{"materieel", {13, 1, 20, 5, 18, 9, 30, 12}},
                      codering{"draaien", {4, 18, 27, 9, 5, 14}}, codering{"groeien", {7, 18, 37, 9, 5, 14}},
                      codering{"mooie", {13, 38, 9, 5}}, codering{"kraaij", {11, 18, 27, 9, 10}},
                      codering{"taij", {20, 1, 36}}, codering{"equipe", {5, 17, 21, 9, 16, 5}},
                      codering{"qu", {17, 21}}, codering{"quu", {17, 41}}, codering{"IJsland", {36, 19, 12, 1, 14, 4}},
                      codering{"iJsland", {36, 19, 12, 1, 14, 4}}, codering{"Chaos", {42, 1, 15, 19}},
                      codering{"sch", {19, 42}}, codering{"aaa", {27, 1}}, codering{"eee", {30, 5}},
                      codering{"ooo", {38, 15}}, codering{"uuu", {41, 21}}, codering{"ieu", {9, 33}},
                      codering{"iee", {9, 30}}));

INSTANTIATE_TEST_SUITE_P(Trema, Codering,
                         ::testing::Values(codering{"zee\xEBn", {26, 30, 5, 14}}, codering{"ZEE\xCBN", {26, 30, 5, 14}},
                                           codering{"Ru\xEFne", {18, 21, 9, 14, 5}}, codering{"a\xEF", {1, 9}},
                                           codering{"e\xEB", {5, 5}}, codering{"ie\xEB", {34, 5}}));

// Characters outside the alphabet read as their byte less 96, as the letters
// do, lowered first. So the middle dot and ` give the boundary mark; the six
// after z ({ | } ~ DEL) and the ten from 0x80 (€ and on) give the units aa
// to ch, which the rules then treat as those units: m{n reads as maan, as is
// intended. Everything else gives a code that no syllable accepts.
INSTANTIATE_TEST_SUITE_P(Overige, Codering,
                         ::testing::Values(codering{"lamp\xB7je", {12, 1, 13, 16, 0, 10, 5}}, codering{"`", {0}},
                                           codering{"m{n", {13, 27, 14}}, codering{"\x8A", {42}},
                                           codering{"\x9A", {58}}, codering{" ", {192}}, codering{"-", {205}},
                                           codering{"0", {208}}, codering{"9", {217}}, codering{"\xE9", {137}},
                                           codering{"\xC9", {137}}, codering{"\xD7", {151}}, codering{"\xF7", {151}},
                                           codering{"\xFF", {159}}, codering{"\xDF", {127}},
                                           codering{std::string(1, '\0'), {160}}, codering{"[", {251}}));

TEST(MaakKlein, VerlaagtAlleenHoofdletters) {
    const struct {
        unsigned char in, uit;
    } gevallen[] = {{'A', 'a'}, {'Z', 'z'}, {'a', 'a'}, {'@', '@'}, {'[', '['}, {192, 224},
                    {203, 235}, {215, 247}, {222, 254}, {223, 223}, {191, 191}, {255, 255}};
    for (const auto& g : gevallen) {
        EXPECT_EQ(static_cast<unsigned char>(maak_klein(static_cast<char>(g.in))), g.uit) << int(g.in);
    }
}

TEST(Decodeer, SchrijftKleineLettersZonderTrema) {
    EXPECT_EQ(decodeer(codeer_woord("IJsland")), "ijsland");
    EXPECT_EQ(decodeer(codeer_woord("ZEE\xCBN")), "zeeen");
    EXPECT_EQ(decodeer(codeer_woord("m{n")), "maan");
    EXPECT_EQ(decodeer(codeer_woord("\x8A")), "ch");
    EXPECT_EQ(decodeer(codeer_woord("lamp\xB7je")), "lampje");
    EXPECT_EQ(decodeer(codeer_woord("")), "");
    EXPECT_EQ(decodeer(codeer_woord("\x9A caf\xE9")), "caf");
}

TEST(Decodeer, HoudtOpNa255Tekens) {
    codewoord w;
    w.lengte = max_codes;
    w.codes.fill(31);
    EXPECT_EQ(decodeer(w), herhaal("eeu", 85));
    w.codes.fill(1);
    EXPECT_EQ(decodeer(w), std::string(127, 'a'));
}

// The packed letters that a division is written with, against the letters
// of every code, one code after another so that each write lands where the
// one before ended.
TEST(SchrijfLetters, ElkeCodeZoalsLettersVan) {
    codewoord w;
    w.lengte = 2;
    for (int c = 0; c < 256; ++c) {
        w.codes[1] = static_cast<lettercode>(c);
        w.codes[2] = static_cast<lettercode>(255 - c);
        std::string uit(3 * 2 + 1, '#');
        uit.resize(static_cast<std::size_t>(schrijf_letters(w, 1, 3, uit.data()) - uit.data()));
        EXPECT_EQ(uit, std::string(letters_van(w.codes[1])) + std::string(letters_van(w.codes[2]))) << c;
    }
}

TEST(Codeer, LeestHoogstens255Tekens) {
    EXPECT_EQ(codes_van(codeer_woord(herhaal("eeu", 85))), std::vector<int>(85, 31));
    EXPECT_EQ(codes_van(codeer_woord(herhaal("eeu", 84))), std::vector<int>(84, 31));
    // Past the 255th character nothing is read, not even half a unit.
    const codewoord w = codeer_woord(herhaal("eeu", 85) + "aa");
    EXPECT_EQ(w.lengte, 85);
}

// Where each code starts in the text, and where the text ends: what puts a
// division back into the text it came from.
TEST(Codeer, OnthoudtWaarElkeCodeBegint) {
    const struct {
        std::string tekst;
        std::vector<int> eerste_teken;  // codes 1..lengte, then the end
    } gevallen[] = {
        {"", {0}},
        {"ramen", {0, 1, 2, 3, 4, 5}},
        {"nieuw", {0, 1, 4, 5}},             // ieu w
        {"draaien", {0, 1, 2, 4, 5, 6, 7}},  // aa i
        {"taij", {0, 1, 2, 4}},              // a ij
        {"equipe", {0, 1, 2, 3, 4, 5, 6}},   // q u i, one letter each
        {"iee", {0, 1, 3}},
        {"m{n", {0, 1, 2, 3}},  // { reads as aa but is one character
        {"lamp\xB7je", {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const auto& g : gevallen) {
        const codewoord w = codeer_woord(g.tekst);
        const std::vector<int> gezien(w.eerste_teken.begin() + 1, w.eerste_teken.begin() + w.lengte + 2);
        EXPECT_EQ(gezien, g.eerste_teken) << g.tekst;
    }
    // A text too long for the codes: the first code not written starts at character 127.
    EXPECT_EQ(codeer_woord(std::string(200, 'b')).eerste_teken[128], 127);
}

TEST(Codeer, MeldtEenWoordDatNietPast) {
    const codewoord past = codeer_woord(std::string(127, 'b'));
    EXPECT_EQ(past.lengte, 127);
    EXPECT_EQ(past.nodig, 127);

    const codewoord te_lang = codeer_woord(std::string(255, 'b'));
    EXPECT_EQ(te_lang.lengte, 127);
    EXPECT_EQ(te_lang.nodig, 255);
    EXPECT_EQ(te_lang.codes[127], 2);
}

// The table-driven coding against the rule-by-rule one it replaced: every
// field, the unused room after the codes included. Also coded into a
// codewoord kept from text to text, as a werkplaats keeps one: there only
// what belongs to the word counts, what lies after it is left as it was.
std::string verschil(std::string_view tekst) {
    static codewoord bewaard;
    codeer_woord(tekst, bewaard);
    const codewoord w = codeer_woord(tekst);
    const codewoord v = codeer_woord_stapsgewijs(tekst);
    const auto tot = [](const auto& reeks, int einde) {
        return std::vector<int>(reeks.begin() + 1, reeks.begin() + 1 + std::min<int>(einde, max_codes + 1));
    };
    const bool bewaard_gelijk = bewaard.lengte == v.lengte && bewaard.nodig == v.nodig &&
                                tot(bewaard.codes, v.lengte) == tot(v.codes, v.lengte) &&
                                tot(bewaard.eerste_teken, v.lengte + 1) == tot(v.eerste_teken, v.lengte + 1);
    if (bewaard_gelijk && w.lengte == v.lengte && w.nodig == v.nodig && w.codes == v.codes &&
        w.eerste_teken == v.eerste_teken) {
        return {};
    }
    std::ostringstream uit;
    uit << "text of " << tekst.size() << " bytes:";
    for (const char c : tekst.substr(0, 40)) uit << ' ' << int{static_cast<unsigned char>(c)};
    uit << "\n lengte " << int{w.lengte} << " against " << int{v.lengte} << ", nodig " << w.nodig << " against "
        << v.nodig << ", codes " << (w.codes == v.codes ? "equal" : "differ") << ", eerste_teken "
        << (w.eerste_teken == v.eerste_teken ? "equal" : "differ") << ", kept codewoord "
        << (bewaard_gelijk ? "equal" : "differs");
    return uit.str();
}

TEST(CodeerAlsVoorheen, DeHeleWoordenlijst) {
    std::ifstream in("/usr/share/dict/dutch");
    if (!in) GTEST_SKIP() << "no /usr/share/dict/dutch (apt-get install wdutch)";
    for (std::string regel; std::getline(in, regel);) ASSERT_EQ(verschil(regel), "");
}

// Every text of one or two bytes, and of three and four over the bytes that
// matter: every letter that begins a unit and what may follow it, in both
// cases, the signs that read as units or as the boundary, the diaeresis
// vowels, the ends of the upper half, and bytes that or-ed with 0x20 or
// lowered would look like a letter without being one.
TEST(CodeerAlsVoorheen, ElkeKorteTekst) {
    std::string tekst;
    for (int a = 0; a < 256; ++a) {
        tekst.assign(1, static_cast<char>(a));
        ASSERT_EQ(verschil(tekst), "");
        for (int b = 0; b < 256; ++b) {
            tekst.assign({static_cast<char>(a), static_cast<char>(b)});
            ASSERT_EQ(verschil(tekst), "");
        }
    }
    const std::string_view alfabet =
        "aeiouqchjwnAEIOUQCHJW`{}\x7F\x80\x8A\xB7\xC1\xC9\xCF\xE4\xEB\xEF\xF6\xFC\xE9\xDF\xFF@[ ";
    const std::string_view alles(alfabet.data(), alfabet.size());
    for (const char a : alles) {
        for (const char b : alles) {
            for (const char c : alles) {
                tekst.assign({a, b, c});
                ASSERT_EQ(verschil(tekst), "");
                for (const char d : alles) {
                    tekst.assign({a, b, c, d});
                    ASSERT_EQ(verschil(tekst), "");
                }
            }
        }
    }
}

// Made-up texts of up to 300 bytes, mostly letters of the units so that long
// ones run past 127 codes and 255 characters in every way. More with
// KWISTELAAR_SNEL_SCHAAL.
// The text is copied in pieces of 4, 8 or 16 bytes by its length: every
// length around the edges of those pieces, with a unit or a capital at the
// start, at the end, and across the middle where two pieces overlap.
TEST(CodeerAlsVoorheen, ElkeLengteRondDeStukken) {
    for (const std::string_view eenheid : {"ieuw", "aai", "CH", "quI", "e"}) {
        for (std::size_t lengte = eenheid.size(); lengte <= 40; ++lengte) {
            for (const std::size_t plaats : {std::size_t{0}, (lengte - eenheid.size()) / 2, lengte - eenheid.size()}) {
                std::string tekst(lengte, 'b');
                tekst.replace(plaats, eenheid.size(), eenheid);
                ASSERT_EQ(verschil(tekst), "");
            }
        }
    }
}

TEST(CodeerAlsVoorheen, WillekeurigeTeksten) {
    const char* waarde = std::getenv("KWISTELAAR_SNEL_SCHAAL");
    const int schaal = waarde != nullptr && std::atoi(waarde) > 0 ? std::atoi(waarde) : 1;
    const std::string_view letters = "aeiouqcwjhAEIOUQCWJHbnst";
    std::mt19937 toeval(20261215);
    std::string tekst;
    for (int i = 0; i < 100000 * schaal; ++i) {
        const std::size_t lengte = toeval() % 301;
        tekst.clear();
        for (std::size_t j = 0; j < lengte; ++j) {
            const unsigned r = toeval();
            tekst += (r & 3u) != 0 ? letters[(r >> 2) % letters.size()] : static_cast<char>(r >> 8);
        }
        ASSERT_EQ(verschil(tekst), "");
    }
}

}  // namespace
}  // namespace kwistelaar
