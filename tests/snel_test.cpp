// The fast path against breek_af, the step-by-step engine: on the whole word
// list and on made-up words of every kind, the same division, and false
// exactly where breek_af gives false.
//
// KWISTELAAR_SNEL_SCHAAL multiplies the number of made-up words (default 1,
// a few hundred thousand); CI runs this test once more with millions.
#include "engine/snel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>

#include "hulp.h"
#include "tekst/omzetten.h"
#include "engine/referentie/tabellen.h"

namespace kwistelaar {
namespace {

using test::herhaal;

int schaal() {
    const char* waarde = std::getenv("KWISTELAAR_SNEL_SCHAAL");
    const int s = waarde != nullptr ? std::atoi(waarde) : 1;
    return s > 0 ? s : 1;
}

std::string beschrijf(const codewoord& w) {
    std::ostringstream uit;
    uit << "lengte " << int{w.lengte} << ", nodig " << w.nodig << ", codes";
    for (int k = 1; k <= std::min<int>(w.lengte, max_codes); ++k) uit << ' ' << int{w.codes[k]};
    uit << " (" << decodeer(w) << ")";
    return uit.str();
}

std::string pad_tekst(const std::uint8_t* pad, int aantal) {
    std::ostringstream uit;
    for (int i = 1; i <= aantal; ++i) uit << (i > 1 ? " " : "") << int{pad[i]};
    return uit.str();
}

// Both ways on states kept from word to word, as a program keeps them, so
// that nothing one word leaves behind may change the next.
class Snel : public ::testing::Test {
protected:
    ::testing::AssertionResult gelijk(const codewoord& w) {
        const bool verwacht = test::deel(*t_, w);
        const bool kreeg = breek_af_snel(*s_, w);
        if (verwacht != kreeg) {
            return ::testing::AssertionFailure()
                   << "breek_af " << verwacht << ", snel " << kreeg << ": " << beschrijf(w);
        }
        ++gecontroleerd_;
        if (!verwacht) return ::testing::AssertionSuccess();
        ++afgebroken_;
        const std::string a = pad_tekst(t_->pad.data(), t_->aantal_grepen + 1);
        const std::string b = pad_tekst(s_->pad.data(), s_->aantal_grepen + 1);
        if (a != b) return ::testing::AssertionFailure() << "breek_af " << a << ", snel " << b << ": " << beschrijf(w);
        return ::testing::AssertionSuccess();
    }

    std::unique_ptr<toestand> t_ = std::make_unique<toestand>();
    std::unique_ptr<snel_toestand> s_ = std::make_unique<snel_toestand>();
    int gecontroleerd_ = 0;
    int afgebroken_ = 0;
};

codewoord uit_codes(const std::vector<lettercode>& codes) {
    codewoord w;
    for (lettercode c : codes) {
        if (w.nodig < max_codes) w.codes[++w.lengte] = c;
        ++w.nodig;
    }
    return w;
}

// Debian's list, as the command reads it: Windows-1252, at most 255 characters.
TEST_F(Snel, DeHeleWoordenlijst) {
    std::ifstream in("/usr/share/dict/dutch");
    if (!in) GTEST_SKIP() << "no /usr/share/dict/dutch (apt-get install wdutch)";
    omzetter o;
    for (std::string regel; std::getline(in, regel);) {
        const codewoord w = codeer_woord(zet_om(regel, o).windows1252());
        ASSERT_TRUE(gelijk(w)) << regel;
    }
    EXPECT_GT(gecontroleerd_, 400000);
    EXPECT_GT(afgebroken_, 350000);
}

// Words of up to three codes, every code 0-255 alone, and every letter and
// unit next to every other and to the end of the word.
TEST_F(Snel, ElkeCodeEnElkPaarEnDrietal) {
    for (int c = 0; c < 256; ++c) {
        const auto x = static_cast<lettercode>(c);
        for (const auto& codes : std::vector<std::vector<lettercode>>{
                 {x}, {1, x}, {x, 1}, {2, 1, x, 1}, {1, x, 5, 14}, {19, 20, 1, x}, {x, 18, 1}}) {
            ASSERT_TRUE(gelijk(uit_codes(codes)));
        }
    }
    for (lettercode a = 0; a <= laatste_eenheid; ++a) {
        for (lettercode b = 0; b <= laatste_eenheid; ++b) {
            ASSERT_TRUE(gelijk(uit_codes({a, b})));
            for (lettercode c = 0; c <= laatste_eenheid; ++c) ASSERT_TRUE(gelijk(uit_codes({a, b, c})));
        }
    }
}

// At and around the engine's limits: 126 codes are divided, 127 are one too
// many, and a word whose codes did not all fit is refused.
TEST_F(Snel, LangeWoordenEnTeLangeWoorden) {
    std::vector<std::string> teksten = {herhaal("ba", 63),          herhaal("ba", 64),
                                        herhaal("ba", 62) + "b",    herhaal("ba", 63) + "b",
                                        herhaal("a", 126),          herhaal("a", 127),
                                        herhaal("chr", 40) + "o",   herhaal("strand", 21),
                                        herhaal("eeuw", 63),        herhaal("ernstig", 17) + "x",
                                        herhaal("ooist", 31) + "x", herhaal("veronderstel", 10) + "len",
                                        herhaal("x", 300)};
    for (const char* stuk : {"ernstig", "aanstaand", "oeiensten", "ooist", "evenals", "algemeen", "mooie"}) {
        for (int keer = 1; keer * 2 <= 140; ++keer) teksten.push_back(herhaal(stuk, keer));
    }
    // An excluded syllable (krijk) first of some 120 and last: the walk
    // marks the syllables to look at again modulo 64.
    teksten.push_back("krijkta" + herhaal("ao", 59));
    teksten.push_back(herhaal("ao", 58) + "krijkta");
    for (const std::string& tekst : teksten) ASSERT_TRUE(gelijk(codeer_woord(tekst))) << tekst;

    // Made directly: a full codewoord, too short a one, and counts that
    // codeer_woord never gives.
    codewoord w = codeer_woord(herhaal("ba", 63));
    w.codes[127] = 1;
    for (const auto& [lengte, nodig] : std::vector<std::pair<int, int>>{
             {126, 126}, {126, 127}, {126, 400}, {127, 127}, {127, 126}, {125, 126}, {120, 3}, {200, 200}, {255, 0}}) {
        w.lengte = static_cast<std::uint8_t>(lengte);
        w.nodig = static_cast<std::uint16_t>(nodig);
        ASSERT_TRUE(gelijk(w));
    }
}

// Generators of made-up words, each with its own seed.
struct generator {
    const char* naam;
    std::uint32_t zaad;
    int aantal;  // times schaal()
    std::function<codewoord(std::mt19937&)> maak;
};

std::size_t kies(std::mt19937& toeval, std::size_t n) { return toeval() % n; }

std::vector<lettercode> cluster(const lettercode* codes, std::size_t breedte) {
    std::vector<lettercode> uit;
    for (std::size_t i = 0; i < breedte && codes[i] != grensteken; ++i) uit.push_back(codes[i]);
    return uit;
}

// Texts of letters, units, marks and other characters, upper and lower case.
codewoord willekeurige_tekst(std::mt19937& toeval) {
    static const std::string letters =
        "aaaeeeiioouubcdfghjklmnprstvwxyzqAEIOUYBCDFKLMNPRSTXQ"
        "\xE4\xEB\xEF\xF6\xFC\xCB\xCF\xE9\xE8\xB7-' 0\x80\x9F\xFF\xE6\x01";
    const std::size_t n = kies(toeval, 10) == 0 ? kies(toeval, 300) : kies(toeval, 25);
    std::string tekst;
    for (std::size_t i = 0; i < n; ++i) tekst += letters[kies(toeval, letters.size())];
    return codeer_woord(tekst);
}

// Syllables from the engine's own onsets, nuclei and codas, so that most
// words have divisions and many have several.
codewoord uit_de_tabellen(std::mt19937& toeval) {
    std::vector<lettercode> codes;
    const std::size_t grepen = 1 + kies(toeval, kies(toeval, 8) == 0 ? 60 : 6);
    for (std::size_t g = 0; g < grepen; ++g) {
        if (kies(toeval, 3) != 0) {
            const auto b = cluster(beginclusters[kies(toeval, aantal_beginclusters)].data(), 3);
            codes.insert(codes.end(), b.begin(), b.end());
        }
        codes.push_back(kernen[kies(toeval, aantal_kernen)][0]);
        if (kies(toeval, 4) == 0) codes.push_back(code_van("i"));
        if (kies(toeval, 2) != 0) {
            const auto e = cluster(eindclusters[kies(toeval, aantal_eindclusters)].data(), 5);
            codes.insert(codes.end(), e.begin(), e.end());
        }
        if (kies(toeval, 20) == 0) codes.push_back(static_cast<lettercode>(1 + kies(toeval, laatste_eenheid)));
    }
    return uit_codes(codes);
}

// Any codes at all, mostly letters, at any length; the bytes after the word
// are left as they are.
codewoord ruwe_codes(std::mt19937& toeval) {
    codewoord w;
    for (auto& c : w.codes) {
        c = static_cast<lettercode>(kies(toeval, 8) == 0 ? toeval() % 256 : 1 + kies(toeval, laatste_eenheid));
    }
    w.lengte = static_cast<std::uint8_t>(kies(toeval, 6) == 0 ? toeval() % 256 : kies(toeval, 40));
    w.nodig = kies(toeval, 10) == 0 ? static_cast<std::uint16_t>(toeval() % 300) : w.lengte;
    return w;
}

// Letters that form vowels, glides and consonant runs in many ways: the
// preferences and the q u, p j and k j rules.
codewoord klinkers_en_medeklinkers(std::mt19937& toeval) {
    static const std::vector<std::string> stukken = {"aa",  "ee",  "oo", "uu",  "oe", "i",  "e",   "a",   "ie",
                                                     "eeu", "ij",  "t",  "j",   "tj", "pj", "kj",  "m",   "n",
                                                     "mpj", "nkj", "qu", "squ", "q",  "u",  "chr", "ch",  "s",
                                                     "st",  "r",   "l",  "ng",  "x",  "ai", "aai", "ooi", "oei"};
    std::string tekst;
    const std::size_t n = 1 + kies(toeval, kies(toeval, 10) == 0 ? 60 : 10);
    for (std::size_t i = 0; i < n; ++i) tekst += stukken[kies(toeval, stukken.size())];
    return codeer_woord(tekst);
}

// The syllables of the excluded sequences between others, so that the first
// division often ends in one and the search must go back.
codewoord met_uitsluitingen(std::mt19937& toeval) {
    static const std::vector<std::string> woorden = test::proefwoorden(20000, 99);
    std::string tekst = woorden[kies(toeval, woorden.size())];
    // Sometimes two of them, or one made long.
    if (kies(toeval, 3) == 0) tekst += woorden[kies(toeval, woorden.size())];
    if (kies(toeval, 20) == 0) tekst = herhaal(tekst, 1 + static_cast<int>(kies(toeval, 12)));
    return codeer_woord(tekst);
}

class SnelWillekeurig : public Snel, public ::testing::WithParamInterface<generator> {};

TEST_P(SnelWillekeurig, ZelfdeAfbreking) {
    const generator& g = GetParam();
    std::mt19937 toeval(g.zaad);
    const int aantal = g.aantal * schaal();
    for (int i = 0; i < aantal; ++i) ASSERT_TRUE(gelijk(g.maak(toeval))) << g.naam << " #" << i;
    // The generator is worth its time only when it gives both outcomes.
    EXPECT_GT(afgebroken_, 0);
    EXPECT_LT(afgebroken_, gecontroleerd_);
}

INSTANTIATE_TEST_SUITE_P(Generatoren, SnelWillekeurig,
                         ::testing::Values(generator{"teksten", 1, 100000, willekeurige_tekst},
                                           generator{"tabellen", 2, 100000, uit_de_tabellen},
                                           generator{"ruw", 3, 100000, ruwe_codes},
                                           generator{"klanken", 4, 100000, klinkers_en_medeklinkers},
                                           generator{"uitsluitingen", 5, 100000, met_uitsluitingen}),
                         [](const auto& info) { return std::string(info.param.naam); });

}  // namespace
}  // namespace kwistelaar
