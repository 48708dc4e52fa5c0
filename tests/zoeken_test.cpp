#include "engine/referentie/zoeken.h"

#include <gtest/gtest.h>

#include <random>

#include "hulp.h"

namespace kwistelaar {
namespace {

using test::afgebroken;
using test::codes;
using test::deel;
using test::deel_zonder_geheugen;
using test::grepen_van;
using test::herhaal;
using test::pad_van;
using test::proefwoorden;

TEST(VerbodenReeksen, OplopendEnGoedGevormd) {
    for (std::size_t i = 0; i < aantal_verboden_reeksen; ++i) {
        const auto& r = verboden_reeksen[i];
        if (i > 0) {
            EXPECT_LT(verboden_reeksen[i - 1], r) << i;
        }
        EXPECT_NE(r[0], grensteken) << i;
        const auto lengte = static_cast<std::size_t>(
            std::find_if(r.rbegin(), r.rend(), [](lettercode c) { return c != 0; }).base() - r.begin());
        EXPECT_LE(lengte, 12u) << i;
        for (std::size_t k = 1; k < lengte; ++k) {
            EXPECT_FALSE(r[k] == 0 && r[k - 1] == 0) << i;
        }
    }
    EXPECT_EQ(verboden_reeksen[0], (std::array<lettercode, 16>{4, 1, 6, 0, 23, 38, 18}));
    EXPECT_EQ(verboden_reeksen[27], (std::array<lettercode, 16>{14, 1, 12, 19, 0, 22, 5}));  // ve-nals
}

// Every entry, placed at the end of a path, makes it invalid, also behind
// other syllables; the same path with one code changed is valid.
TEST(PadIsGeldig, WijstElkeVerbodenReeksAf) {
    for (std::size_t i = 0; i < aantal_verboden_reeksen; ++i) {
        for (const bool met_voorloper : {false, true}) {
            codewoord w;
            toestand t;
            auto grepen = grepen_van(verboden_reeksen[i]);
            if (met_voorloper) grepen.insert(grepen.begin(), codes("b a"));
            t.pad[++t.pad_lengte] = 1;
            for (const auto& greep : grepen) {
                for (lettercode c : greep) w.codes[++w.lengte] = c;
                t.pad[++t.pad_lengte] = static_cast<std::uint8_t>(w.lengte + 1);
            }
            EXPECT_FALSE(pad_is_geldig(t, w)) << "entry " << i + 1;
            w.codes[w.lengte] = code_van("b");  // no entry ends in b
            EXPECT_TRUE(pad_is_geldig(t, w)) << "entry " << i + 1;
        }
    }
}

// Successor lists made by hand may put a 0 inside one syllable; the tail
// then reads as two syllables and is checked as such.
TEST(PadIsGeldig, NulBinnenEenLettergreep) {
    const struct {
        std::string letters;
        bool geldig;
    } gevallen[] = {
        {"n a l s / v e", false},  // the entry for ve-nals, as one syllable
        {"n a l s / v b", true},
        {"k r ij k /", false},  // a 0 at the end reads as the padding of an entry
    };
    for (const auto& g : gevallen) {
        codewoord w;
        for (lettercode c : codes(g.letters)) w.codes[++w.lengte] = c;
        toestand t;
        t.pad[++t.pad_lengte] = 1;
        t.pad[++t.pad_lengte] = static_cast<std::uint8_t>(w.lengte + 1);
        EXPECT_EQ(pad_is_geldig(t, w), g.geldig) << g.letters;
    }
}

TEST(IsVerbodenReeks, AlleenGelijkeReeksen) {
    EXPECT_TRUE(is_verboden_reeks(codes("k r ij k")));
    EXPECT_TRUE(is_verboden_reeks(codes("s t e x")));
    EXPECT_TRUE(is_verboden_reeks(codes("ee n t / g e m / r a l")));  // the last entry
    EXPECT_FALSE(is_verboden_reeks(codes("k r ij")));                 // begins an entry
    EXPECT_FALSE(is_verboden_reeks(codes("k r ij k / b a")));         // an entry and more
    EXPECT_FALSE(is_verboden_reeks(codes("d a f / w oo")));
    EXPECT_FALSE(is_verboden_reeks(codes("ee n t / g e m / r a")));
    EXPECT_FALSE(is_verboden_reeks(codes("z z z")));  // after every entry
    EXPECT_FALSE(is_verboden_reeks(codes("a")));      // before every entry
}

TEST(ZoekPad, OverEenLegeTabelAlleenHetLegeWoord) {
    toestand t;
    codewoord leeg;
    EXPECT_TRUE(zoek_pad(t, leeg, 1));
    EXPECT_EQ(t.aantal_grepen, 0);
    EXPECT_EQ(t.pad[1], 1);
    EXPECT_EQ(t.pad_lengte, 0);

    const codewoord ba = codeer_woord("ba");
    EXPECT_FALSE(zoek_pad(t, ba, 1));
    EXPECT_FALSE(zoek_pad_zonder_geheugen(t, ba, 1));
    EXPECT_EQ(t.aantal_grepen, 0);
    EXPECT_EQ(t.pad_lengte, 0);
}

// Successor lists put together by hand may point anywhere, even in circles;
// the search must still end without leaving its tables.
TEST(ZoekPad, BlijftBinnenZijnTabellenBijWillekeurigeOpvolgers) {
    std::mt19937 toeval(7);
    for (int ronde = 0; ronde < 200; ++ronde) {
        toestand t;
        codewoord w;
        w.lengte = static_cast<std::uint8_t>(toeval() % 127);
        for (int k = 1; k <= w.lengte; ++k) w.codes[k] = static_cast<lettercode>(toeval() % 43);
        for (auto& r : t.opvolgers) {
            r.aantal = static_cast<std::uint8_t>(toeval() % 3);
            for (int i = 1; i <= r.aantal; ++i) r.slot[i] = static_cast<std::uint8_t>(toeval());
        }
        if (zoek_pad(t, w, 1)) {
            EXPECT_EQ(t.pad[1], 1);
        }
        EXPECT_EQ(t.pad_lengte, 0);
    }
}

struct aanroepen {
    std::string woord;
    std::uint32_t aantal;
    bool gevonden;
};

// The exhaustive search makes exactly these calls; the counts show that it
// is the plain depth-first search, checks included.
TEST(ZoekPadZonderGeheugen, Aanroepen) {
    const aanroepen gevallen[] = {
        {"project", 5, true},
        {"evenals", 10, true},
        {"veronderstellen", 18, true},
        {herhaal("ernstig", 2) + "x", 78, false},
        {herhaal("ernstig", 3) + "x", 474, false},
        {herhaal("ernstig", 4) + "x", 2850, false},
        {herhaal("ernstig", 7) + "x", 615858, false},
    };
    for (const auto& g : gevallen) {
        toestand t;
        EXPECT_EQ(deel_zonder_geheugen(t, codeer_woord(g.woord)), g.gevonden) << g.woord;
        EXPECT_EQ(t.aanroepen, g.aantal) << g.woord;
        EXPECT_EQ(t.pad_lengte, 0);
    }
}

// Remembering failed positions cuts the search down to a few calls per
// position on the words that make the plain search explode.
TEST(ZoekPad, OnthoudtWaarHetMislukte) {
    for (int keer = 2; keer <= 17; ++keer) {
        toestand t;
        const codewoord w = codeer_woord(herhaal("ernstig", keer) + "x");
        EXPECT_FALSE(deel(t, w));
        EXPECT_LT(t.aanroepen, 40u * w.lengte) << keer;
    }
}

// Every tail of the path looked up, up to 16 codes, with no other shortcut:
// what the check must agree with.
bool elke_staart_toegestaan(const toestand& t, const codewoord& w) {
    std::vector<lettercode> staart;
    for (int k = t.pad_lengte; k >= 2; --k) {
        if (!staart.empty()) staart.push_back(grensteken);
        for (int i = t.pad[k - 1]; i < t.pad[k]; ++i) staart.push_back(w.code_op(i));
        if (staart.size() > verboden_breedte) return true;
        if (is_verboden_reeks(staart)) return false;
    }
    return true;
}

TEST(PadIsGeldig, ZelfdeUitkomstAlsElkeStaartOpzoeken) {
    std::mt19937 toeval(3);
    int afgewezen = 0;
    for (const std::string& woord : proefwoorden()) {
        const codewoord w = codeer_woord(woord);
        toestand t;
        t.pad[++t.pad_lengte] = 1;
        for (int p = 2; p <= w.lengte + 1; ++p) {
            if (p <= w.lengte && toeval() % 3 != 0) continue;
            t.pad[++t.pad_lengte] = static_cast<std::uint8_t>(p);
            const bool verwacht = elke_staart_toegestaan(t, w);
            ASSERT_EQ(pad_is_geldig(t, w), verwacht) << woord << " up to " << p;
            afgewezen += verwacht ? 0 : 1;
        }
    }
    EXPECT_GT(afgewezen, 100);
}

TEST(ZoekPad, VindtDezelfdeAfbrekingAlsZonderGeheugen) {
    int gevonden = 0;
    for (const std::string& woord : proefwoorden()) {
        const codewoord w = codeer_woord(woord);
        toestand met;
        toestand zonder;
        const bool a = deel(met, w);
        const bool b = deel_zonder_geheugen(zonder, w);
        ASSERT_EQ(a, b) << woord;
        if (!a) continue;
        ++gevonden;
        ASSERT_EQ(pad_van(met), pad_van(zonder)) << woord;
    }
    EXPECT_GT(gevonden, 1000);
}

struct afbreekgeval {
    std::string woord;
    std::string afbreking;  // "" when the word has none
};

TEST(ZoekPad, VerbodenReeksenSturenDeAfbreking) {
    const afbreekgeval gevallen[] = {
        {"evenals", "e-ven-als"},
        {"veronderstel", "ver-on-der-stel"},
        {"frankrijk", "frank-rijk"},
        {"tekstex", "teks-tex"},
        {"stex", ""},
        {"algemeen", "al-ge-meen"},
        {"straat", "straat"},
        {"bcd", ""},
    };
    for (const auto& g : gevallen) EXPECT_EQ(afgebroken(g.woord), g.afbreking) << g.woord;

    toestand t;
    ASSERT_TRUE(deel(t, codeer_woord("evenals")));
    EXPECT_EQ(pad_van(t), (std::vector<int>{1, 2, 5, 8}));
    EXPECT_EQ(t.aanroepen, 10u);
    ASSERT_TRUE(deel(t, codeer_woord("algemeen")));
    EXPECT_EQ(pad_van(t), (std::vector<int>{1, 3, 5, 8}));
}

TEST(ZoekPad, HetLangsteWoord) {
    toestand t;
    ASSERT_TRUE(deel(t, codeer_woord(herhaal("ba", 63))));
    EXPECT_EQ(t.aantal_grepen, 63);
    for (int i = 1; i <= 64; ++i) EXPECT_EQ(t.pad[i], 2 * i - 1);
    EXPECT_EQ(t.pad_lengte, 0);
}

}  // namespace
}  // namespace kwistelaar
