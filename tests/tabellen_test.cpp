/*
 * Pins down the engine's tables of onsets, nuclei and codas, the searches in them, and the sets
 * that say which nucleus may follow an onset and which coda may follow a nucleus. Those sets are
 * addressed by index into the inventories, so the order and position of entries matter as much as
 * their content. The tests therefore go from the inventories to the searches that yield an index,
 * and then to the sets looked up with it.
 */
#include "engine/referentie/tabellen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "hulp.h"

namespace kwistelaar {
namespace {

using test::codes;

// Entries compare code by code from the left, with zeros filling up the short ones, so a cluster
// sorts before its own extensions. Strictly means that a duplicate entry fails as well.
template <std::size_t N, std::size_t W>
void verwacht_strikt_oplopend(const codetabel<N, W>& tabel) {
    for (std::size_t i = 1; i < N; ++i) EXPECT_LT(tabel[i - 1], tabel[i]) << "entry " << i;
}

TEST(Inventarissen, StaanStriktOplopend) {
    verwacht_strikt_oplopend(beginclusters);
    verwacht_strikt_oplopend(kernen);
    verwacht_strikt_oplopend(eindclusters);
}

TEST(Inventarissen, GrenzenVanDeGroepen) {
    // The first and last index of a few groups, so that a missing or extra
    // cluster anywhere in between shows.
    const struct {
        std::string cluster;
        // Exactly one of the two is set; -1 marks the table that the case does not look at.
        int begin, eind;
    } gevallen[] = {
        {"b", 0, -1},      {"q u", 35, -1}, {"s", 38, -1},       {"s ch r", 63, -1},    {"ch r", 85, -1},
        {"p j", 31, -1},   {"k j", 21, -1}, {"b", -1, 0},        {"r f s t", -1, 157},  {"i", -1, 38},
        {"i s t", -1, 52}, {"l", -1, 61},   {"r ch t", -1, 204}, {"ch t s t", -1, 244},
    };
    for (const auto& g : gevallen) {
        const auto c = codes(g.cluster);
        if (g.begin >= 0) {  // an onset
            // Zero-filled, because a table entry is padded with zeros: b has to equal the entry b,
            // 0, 0. The copy relies on the cluster having no more than three codes, or five for a
            // coda below.
            std::array<lettercode, 3> entry{};
            std::copy(c.begin(), c.end(), entry.begin());
            EXPECT_EQ(beginclusters[g.begin], entry) << g.cluster;
        } else {
            std::array<lettercode, 5> entry{};
            std::copy(c.begin(), c.end(), entry.begin());
            EXPECT_EQ(eindclusters[g.eind], entry) << g.cluster;
        }
    }
}

TEST(Klanken, ElkeLetterIsMedeklinkerOfKlinker) {
    for (int c = 0; c < 256; ++c) {
        const bool letter = c >= 1 && c <= 42;
        // The sum of the two answers is 1 only when exactly one holds, so a code that is both
        // gives 2 and fails just like a letter that is neither. Code 0 and those from 43 on must
        // be neither.
        EXPECT_EQ(is_medeklinker(static_cast<lettercode>(c)) + is_klinker(static_cast<lettercode>(c)), letter ? 1 : 0)
            << c;
    }
    EXPECT_TRUE(is_medeklinker(code_van("ch")));
    EXPECT_TRUE(is_klinker(code_van("y")));
    EXPECT_TRUE(is_klinker(code_van("ij")));
    EXPECT_EQ(medeklinkers.aantal(), 21u);
    EXPECT_EQ(klinkers.aantal(), 21u);
}

// Walks the codes upwards and expects the next nucleus at each vowel. The final check on i catches
// entries left over at the end of the table.
TEST(Klanken, KernenZijnDeKlinkersOpVolgorde) {
    std::size_t i = 0;
    for (int c = 0; c < 256; ++c) {
        if (!is_klinker(static_cast<lettercode>(c))) continue;
        // Stops the test before kernen would be read past its end.
        ASSERT_LT(i, kernen.size());
        EXPECT_EQ(kernen[i++][0], c);
    }
    EXPECT_EQ(i, kernen.size());
}

struct zoekgeval {
    std::string sleutel;
    // In the coda cases -1 means that the index is not checked.
    int index;
    bool gevonden;
};

// An onset must be matched whole: q alone is not found although q u is an entry. The exception is
// a key that begins with ch r, which is found at 85 whatever follows, while s t r l is refused. A
// miss still carries an index, such as 35 for q, so the index says nothing until gevonden has been
// read.
TEST(ZoekBegincluster, AlleenHeleEntriesEnAllesWatMetChRBegint) {
    const zoekgeval gevallen[] = {
        {"s ch r", 63, true}, {"ch r", 85, true}, {"ch r l", 85, true}, {"ch r l l", 85, true}, {"ch w", 85, false},
        {"q", 35, false},     {"q u", 35, true},  {"s q", 54, false},   {"s t r l", 58, false}, {"p j", 31, true},
        {"k j", 21, true},    {"b", 0, true},     {"ch l", 84, true},   {"n g", 29, false},
    };
    for (const auto& g : gevallen) {
        const auto c = codes(g.sleutel);
        const vondst v = zoek_begincluster(c);
        EXPECT_EQ(v.gevonden, g.gevonden) << g.sleutel;
        EXPECT_EQ(v.index, g.index) << g.sleutel;
    }
    EXPECT_FALSE(zoek_begincluster(codes("n g s t")).gevonden);
}

TEST(ZoekKern, VindtElkeKlinkerEnVerderNiets) {
    EXPECT_EQ(zoek_kern(code_van("a")).index, 0);
    EXPECT_TRUE(zoek_kern(code_van("a")).gevonden);
    // The last of the 21 nuclei, so both ends of the table are tried.
    EXPECT_EQ(zoek_kern(code_van("uu")).index, 20);
    EXPECT_TRUE(zoek_kern(code_van("uu")).gevonden);
    for (int c = 0; c < 256; ++c) {
        const vondst v = zoek_kern(static_cast<lettercode>(c));
        EXPECT_EQ(v.gevonden, is_klinker(static_cast<lettercode>(c))) << c;
        if (v.gevonden) {
            EXPECT_EQ(kernen[v.index][0], c);
        }
    }
}

// Unlike an onset, a coda is also found by its beginning: r f s gives 157, the entry r f s t. A
// key that runs on past an entry is not found, as r f s t s shows, nor is one of six codes, more
// than an entry can hold.
TEST(ZoekEindcluster, VindtEntriesEnHunBegin) {
    const zoekgeval gevallen[] = {
        {"r f s", 157, true},     {"r f s t", 157, true},     {"i", 38, true},
        {"i s t", 52, true},      {"ch t s t", 244, true},    {"g d s", 29, true},
        {"r w s", 200, true},     {"k t s", 60, true},        {"n g s t s", -1, false},
        {"r f s t s", -1, false}, {"n g d s t n", -1, false}, {"x x", -1, false},
    };
    for (const auto& g : gevallen) {
        const auto c = codes(g.sleutel);
        const vondst v = zoek_eindcluster(c);
        EXPECT_EQ(v.gevonden, g.gevonden) << g.sleutel;
        if (g.index >= 0) {
            EXPECT_EQ(v.index, g.index) << g.sleutel;
        }
    }
}

TEST(ToegestaneKernen, ZoAlsDeRijenZeggen) {
    // One bit for each of the 21 nuclei, bits 0 to 20; a bit above them would allow a nucleus that
    // does not exist.
    for (std::uint32_t masker : toegestane_kernen) EXPECT_EQ(masker >> 21, 0u);

    // Lists the nuclei allowed after an onset, in table order. It uses the index without looking
    // at gevonden, so the onset passed in must be a whole entry.
    auto kernen_na = [](const std::string& onset) {
        std::string uit;
        const vondst o = zoek_begincluster(codes(onset));
        for (std::uint8_t k = 0; k < aantal_kernen; ++k) {
            // The right-hand += runs first: it joins the separator and the letters in a temporary,
            // which is then appended to uit.
            if (kern_toegestaan(o.index, k)) uit += std::string(uit.empty() ? "" : " ") += letters_van(kernen[k][0]);
        }
        return uit;
    };
    EXPECT_EQ(kernen_na("p j"), "e");
    EXPECT_EQ(kernen_na("d h"), "i");
    EXPECT_EQ(kernen_na("ch r"), "e i o y oo");
    EXPECT_EQ(kernen_na("s ch w"), "u");
    // All nuclei but ai and eeu.
    EXPECT_EQ(kernen_na("k"), "a e i o u y aa au ee ei eu ie ieu ij oe oo ou ui uu");
    EXPECT_EQ(kernen_na("z w"), "a e i o aa ee ei ie ij oe oo");
}

TEST(ToegestaneEindclusters, AantallenPerKern) {
    const struct {
        std::string kern;
        std::size_t aantal;
    } gevallen[] = {
        {"a", 152}, {"e", 146}, {"i", 123}, {"o", 157}, {"u", 122}, {"y", 24},  {"aa", 70},
        {"ai", 14}, {"au", 22}, {"ee", 63}, {"eeu", 5}, {"ei", 31}, {"eu", 39}, {"ie", 61},
        {"ieu", 6}, {"ij", 43}, {"oe", 60}, {"oo", 70}, {"ou", 32}, {"ui", 45}, {"uu", 27},
    };
    for (const auto& g : gevallen) {
        const vondst k = zoek_kern(codes(g.kern)[0]);
        EXPECT_EQ(toegestane_eindclusters[k.index].aantal(), g.aantal) << g.kern;
        // The set has room for 256 bits, more than there are codas; the spare ones must stay
        // clear. A wrong bit there would also disturb the count above.
        for (std::size_t bit = aantal_eindclusters; bit < 256; ++bit) {
            EXPECT_FALSE(toegestane_eindclusters[k.index].bevat(bit));
        }
    }
}

// Reads the same table both ways: first all codas for one nucleus, then all nuclei for one coda.
// The five codas after eeu agree with the count of 5 in the test above.
TEST(ToegestaneEindclusters, EeuEnDeGlijklankI) {
    std::string na_eeu;
    const vondst eeu = zoek_kern(code_van("eeu"));
    for (std::size_t c = 0; c < aantal_eindclusters; ++c) {
        if (!eindcluster_toegestaan(eeu.index, static_cast<std::uint8_t>(c))) continue;
        na_eeu += na_eeu.empty() ? "" : ", ";
        // A coda ends at its first zero or after five codes, since a full entry has no zero to
        // stop at.
        for (std::size_t i = 0; i < 5 && eindclusters[c][i] != 0; ++i) {
            na_eeu += std::string(i == 0 ? "" : " ") += letters_van(eindclusters[c][i]);
        }
    }
    EXPECT_EQ(na_eeu, "w, w d, w s, w s t, w t");

    std::string met_i;
    // Here i is looked up as a coda, not as a nucleus; the two tables number it differently.
    const vondst i = zoek_eindcluster(codes("i"));
    for (std::uint8_t k = 0; k < aantal_kernen; ++k) {
        if (eindcluster_toegestaan(k, i.index))
            met_i += std::string(met_i.empty() ? "" : " ") += letters_van(kernen[k][0]);
    }
    EXPECT_EQ(met_i, "e i o aa oe oo");
}

}  // namespace
}  // namespace kwistelaar
