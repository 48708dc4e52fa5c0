// The fast typographic division against the plain one of
// typografie/referentie: the same codes, the same outcome, the same
// boundaries and the same kind of each, on the whole word list and on
// made-up words of every kind.
//
// KWISTELAAR_TYPOGRAFIE_SCHAAL multiplies the number of made-up words
// (default 1, some two hundred thousand).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "tekst/omzetten.h"
#include "typografie/referentie/typografisch.h"
#include "typografie/typografisch.h"

namespace kwistelaar {
namespace {

int schaal() {
    const char* waarde = std::getenv("KWISTELAAR_TYPOGRAFIE_SCHAAL");
    const int s = waarde != nullptr ? std::atoi(waarde) : 1;
    return s > 0 ? s : 1;
}

std::string getallen(auto begin, auto eind) {
    std::ostringstream uit;
    for (auto i = begin; i != eind; ++i) uit << (i == begin ? "" : " ") << static_cast<int>(*i);
    return uit.str();
}

std::string bytes(std::string_view tekst) {
    std::ostringstream uit;
    for (char c : tekst) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F) {
            uit << c;
        } else {
            uit << "\\x" << std::hex << static_cast<int>(b) << std::dec;
        }
    }
    return uit.str();
}

// Words that the two divide differently, the first few kept to show.
struct verschillen {
    long aantal = 0;
    long gedeeld = 0;
    std::vector<std::string> eerste;
};

class TypografischReferentie : public ::testing::Test {
protected:
    void vergelijk(std::string_view tekst, verschillen& v) {
        const deling snel = deel_typografisch(tekst, codes_, *t_);
        const referentie::typografische_deling plat = referentie::deel_typografisch(tekst, plat_codes_, &lijst_);
        std::string fout;
        const auto gelijke_codes = [&] {
            if (codes_.lengte != plat_codes_.lengte) return false;
            for (int k = 1; k <= codes_.lengte; ++k) {
                if (codes_.codes[k] != plat_codes_.codes[k] || codes_.eerste_teken[k] != plat_codes_.eerste_teken[k])
                    return false;
            }
            return codes_.eerste_teken[codes_.lengte + 1] == plat_codes_.eerste_teken[codes_.lengte + 1];
        };
        if (!gelijke_codes()) {
            fout = "other codes";
        } else if (snel.soort != plat.soort) {
            fout = "outcome " + std::to_string(static_cast<int>(snel.soort)) + " against " +
                   std::to_string(static_cast<int>(plat.soort));
        } else if (snel.soort == uitslag::afgebroken) {
            ++v.gedeeld;
            const std::string a = getallen(snel.grepen.begin(), snel.grepen.end());
            const std::string b = getallen(plat.grepen.begin(), plat.grepen.end());
            if (a != b) {
                fout = "boundaries " + a + " against " + b;
            } else if (snel.grepen.data() == t_->grepen.data()) {
                // The kinds only where the fast path moved the boundaries.
                const std::string ka = getallen(t_->soorten.begin(), t_->soorten.begin() + snel.grepen.size());
                const std::string kb = getallen(plat.soorten.begin(), plat.soorten.end());
                if (ka != kb) fout = "kinds " + ka + " against " + kb + " at " + a;
            }
        }
        if (fout.empty()) return;
        ++v.aantal;
        if (v.eerste.size() < 20) v.eerste.push_back(bytes(tekst) + ": " + fout);
    }

    static void meld(const verschillen& v) {
        std::ostringstream uit;
        uit << v.aantal << " words differ";
        for (const std::string& e : v.eerste) uit << "\n  " << e;
        EXPECT_EQ(v.aantal, 0) << uit.str();
    }

    // Read only by a build with KWISTELAAR_WOORDDELEN, as the fast path's own.
    const referentie::woorddelenlijst lijst_ = referentie::lees_woorddelen(KWISTELAAR_WOORDDELEN_LIJST);
    std::unique_ptr<typografie_toestand> t_ = std::make_unique<typografie_toestand>();
    codewoord codes_;
    codewoord plat_codes_;
};

// Debian's list, in the Windows-1252 text the converter hands over, accents
// and diaeresis included.
TEST_F(TypografischReferentie, DeHeleWoordenlijst) {
    std::ifstream in("/usr/share/dict/dutch");
    if (!in) GTEST_SKIP() << "no /usr/share/dict/dutch (apt-get install wdutch)";
    omzetter o;
    verschillen v;
    for (std::string regel; std::getline(in, regel);) vergelijk(zet_om(regel, o).windows1252(), v);
    meld(v);
    EXPECT_GT(v.gedeeld, 350000);
}

// Made-up words: letters, the units and the groups the rules look for,
// capitals, accented letters, the prefixes and parts of the lists glued
// together, and now and then a byte no letter has; lengths up to past the
// engine's limit.
TEST_F(TypografischReferentie, WillekeurigeWoorden) {
    std::mt19937 r(28);
    const std::vector<std::string> stukken = {
        "aa",   "ai",   "au",   "ee",   "eeu",  "ei",   "eu",   "ie",    "ieu",  "ij",   "oe",   "oo",   "ou",
        "ui",   "uu",   "ch",   "sch",  "ng",   "st",   "str",  "tr",    "pj",   "tje",  "pje",  "kje",  "s",
        "en",   "er",   "el",   "ing",  "heid", "lijk", "be",   "ge",    "ver",  "ont",  "over", "op",   "in",
        "een",  "aan",  "uit",  "auto", "arts", "eind", "oven", "ijzer", "eum",  "ion",  "eau",  "tw",   "sp",
        "sl",   "kn",   "ph",   "th",   "x",    "ea",   "oa",   "ay",    "oi",   "ao",   "\xE9", "\xEB", "\xEF",
        "\xF6", "\xFC", "\xE8", "\xE0", "\xE7", "\xF1", "\xC9", "\xCB",  "\xDF", "\xF8", "\xE6", "`",    "\xB7",
        "'",    "-",    "{",    "~",    "\x80", "\xB3", "1"};
    const std::string letters = "abcdefghijklmnopqrstuvwxyz";
    const int lengten[] = {2, 3, 4, 6, 8, 12, 20, 40, 90, 130};
    verschillen v;
    const long aantal = 200000L * schaal();
    for (long i = 0; i < aantal; ++i) {
        const int n = lengten[r() % std::size(lengten)];
        std::string woord;
        while (static_cast<int>(woord.size()) < n) {
            const unsigned k = r() % 100;
            if (k < 50) {
                woord += letters[r() % letters.size()];
            } else if (k < 93) {
                woord += stukken[r() % (stukken.size() - 20)];
            } else if (k < 96) {
                woord += static_cast<char>(letters[r() % letters.size()] - 'a' + 'A');
            } else {
                woord += stukken[stukken.size() - 20 + r() % 20];
            }
        }
        vergelijk(woord, v);
    }
    meld(v);
}

}  // namespace
}  // namespace kwistelaar
