// The rules of Dutch syllables as the engine knows them: which codes are
// consonants and vowels, the onsets, nuclei and codas written as letters and
// turned into codes while the program is built, which of them may stand
// together, and the few rules that tables alone do not say. The fast division
// derives its automata from these and the step-by-step engine reads them as
// they are, so that both divide by one set of rules.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/codetabel.h"
#include "engine/lettercodes.h"

namespace kwistelaar {

// The three counts must equal the lengths of the lists below, or maak_tabel does not accept the
// list and the build stops. They also have ceilings: a nucleus is a bit in a 32-bit mask, and a
// coda index must fit in one byte and in a row of 256 bits, which leaves room for 11 more codas.
inline constexpr std::size_t aantal_beginclusters = 86;
inline constexpr std::size_t aantal_kernen = 21;
inline constexpr std::size_t aantal_eindclusters = 245;

// What a code is, as one byte per code, which the hot loops read in one step.
enum class klank : std::uint8_t { geen, medeklinker, klinker };

}  // namespace kwistelaar

namespace kwistelaar::bron {

// The data below is written as letters so that it reads like a word list; it is
// turned into codes when the program is built. A misspelt cluster, or a
// permission that names a cluster missing from its inventory, stops the build.

template <std::size_t W>
struct cluster {
    // Slots past lengte stay 0, which is grensteken. With width 3, b is stored as b, 0, 0, so two
    // clusters are equal exactly when their whole arrays are, and a cluster sorts before the
    // longer ones it begins.
    std::array<lettercode, W> codes{};
    std::size_t lengte = 0;
};

// "s ch r" gives the codes s, ch, r.
template <std::size_t W>
consteval cluster<W> lees_cluster(std::string_view tekst) {
    cluster<W> c;
    while (!tekst.empty()) {
        // find gives npos when no blank is left; min turns that into the rest of the text, so the
        // last code is read like the others.
        const std::size_t blank = std::min(tekst.find(' '), tekst.size());
        // Checked before the write, so a cluster with more than W codes stops the build instead of
        // running past the array.
        if (c.lengte == W) bouwfout("cluster te lang");
        c.codes[c.lengte++] = code_van(tekst.substr(0, blank));
        // Drops the code and the blank after it. For the last code there is no blank, and min
        // keeps the cut within the text: with one letter left it removes 1, not 2.
        tekst.remove_prefix(std::min(blank + 1, tekst.size()));
    }
    // An empty item in a list ends up here as well: "b, , c" hands over an empty text between its
    // two commas, and the build stops. A separator at the very end of a list leaves nothing to
    // read and is accepted.
    if (c.lengte == 0) bouwfout("lege cluster");
    return c;
}

// Calls doe(item) for every item of "b, b l, b r".
template <typename F>
consteval void voor_elk(std::string_view lijst, F doe) {
    while (!lijst.empty()) {
        // The separator is the comma and the blank together, since single blanks already divide
        // the codes within a cluster. A comma without a blank stays part of the item, and is then
        // read as part of a code.
        const std::size_t komma = std::min(lijst.find(", "), lijst.size());
        doe(lijst.substr(0, komma));
        lijst.remove_prefix(std::min(komma + 2, lijst.size()));
    }
}

// Keeps the order of the list and does not sort it. The binary searches rely on the list being
// written in ascending order of codes, which is not the order of spelling: ch is a single code
// above the letters, so s w comes before s ch, and ch comes after z.
template <std::size_t N, std::size_t W>
consteval codetabel<N, W> maak_tabel(const std::string_view (&lijst)[N]) {
    codetabel<N, W> tabel{};
    for (std::size_t i = 0; i < N; ++i) tabel[i] = lees_cluster<W>(lijst[i]).codes;
    return tabel;
}

// The index of the entry that is exactly this cluster.
template <std::size_t N, std::size_t W>
consteval std::size_t index_van(const codetabel<N, W>& tabel, std::string_view tekst) {
    const cluster<W> c = lees_cluster<W>(tekst);
    // The key is only the codes in use, without the padding. The search returns an index even when
    // the cluster is absent, so the result has to be compared.
    const std::size_t r = ondergrens(tabel, std::span<const lettercode>(c.codes.data(), c.lengte));
    // Compares the full width, padding included, so a mere beginning does not pass: g d s would
    // land on g d s t and be refused here, although zoek_eindcluster_in_tabel accepts it.
    if (tabel[r] != c.codes) bouwfout("niet in de inventaris");
    return r;
}

// Borrows the cluster reader for a plain list of codes. Its width of 21 is the most names a set
// can be given; a longer list stops the build.
consteval bitverzameling<256> maak_verzameling(std::string_view letters) {
    bitverzameling<256> v;
    for (lettercode c : lees_cluster<21>(letters).codes) v.voeg_toe(c);
    return v;
}

// A permission row names either the permitted members or, where that is
// shorter, all but the ones that are not permitted.
enum class lijst { alleen, alle_behalve };
inline constexpr lijst alleen = lijst::alleen;
inline constexpr lijst alle_behalve = lijst::alle_behalve;

// Turns one row of names into bits, bit i standing for entry i of tabel. B may be larger than N:
// nuclei use 21 of 32 bits, codas 245 of 256, and the bits from N up stay clear in both kinds of
// row.
template <std::size_t N, std::size_t W, std::size_t B>
consteval bitverzameling<B> maak_rij(const codetabel<N, W>& tabel, lijst soort, std::string_view leden) {
    bitverzameling<B> genoemd;
    // Each name goes through index_van, so a name that is not in the table stops the build. Naming
    // a member twice sets the same bit again and changes nothing.
    voor_elk(
        leden, [&](std::string_view c) consteval { genoemd.voeg_toe(index_van(tabel, c)); });
    if (soort == alleen) return genoemd;
    bitverzameling<B> rij;
    // The complement is taken over the N entries and not over all B bits, so that no index without
    // an entry becomes permitted. Excluding only ieu from the 21 nuclei leaves 20 bits set.
    for (std::size_t i = 0; i < N; ++i) {
        if (!genoemd.bevat(i)) rij.voeg_toe(i);
    }
    return rij;
}

// clang-format off
inline constexpr std::string_view beginclusters_lijst[] = {
    "b", "b l", "b r",
    "c", "c l", "c r",
    "d", "d h", "d r", "d w",
    "f", "f l", "f n", "f r",
    "g", "g l", "g n", "g r",
    "h",
    "j",
    "k", "k j", "k l", "k n", "k r", "k w",
    "l",
    "m",
    "n",
    "p", "p h", "p j", "p l", "p r", "p s",
    "q u",
    "r", "r h",
    "s", "s c", "s c l", "s c r", "s f", "s h", "s h r", "s j", "s j t", "s k", "s l", "s m", "s n",
    "s p", "s p l", "s p r", "s q u", "s t", "s t h", "s t r", "s w", "s ch", "s ch l", "s ch m",
    "s ch n", "s ch r", "s ch w",
    "t", "t h", "t h r", "t j", "t m", "t r", "t s", "t s j", "t w",
    "v", "v l", "v r",
    "w", "w h", "w r",
    "x",
    "z", "z w",
    "ch", "ch l", "ch r",
};

// The place in this list is the bit number in the onset masks: a is 0, i is 2, ieu is 14 and uu is
// 20. Inserting a nucleus shifts the later ones, but the masks are worked out from names and move
// along with it. The single vowels come first because the combined ones have higher codes.
inline constexpr std::string_view kernen_lijst[] = {
    "a", "e", "i", "o", "u", "y", "aa", "ai", "au", "ee", "eeu",
    "ei", "eu", "ie", "ieu", "ij", "oe", "oo", "ou", "ui", "uu",
};

// Not every beginning of a coda is an entry of its own: m p t s t is listed, but m p t s is not.
// The lookup accepts such a beginning and gives it the index of the longer entry, so adding or
// removing an entry can also change which permissions a shorter key gets.
inline constexpr std::string_view eindclusters_lijst[] = {
    "b", "b d", "b s", "b t",
    "c", "c k", "c k t", "c s", "c s t", "c t", "c t s", "c t s t",
    "d", "d s", "d s t", "d t",
    "f", "f d", "f d s", "f d s t", "f d t", "f f", "f s", "f s t", "f t", "f t s", "f t s t",
    "g", "g d", "g d s t", "g d t", "g n", "g s", "g s t", "g t",
    "h", "h n", "h n d",
    "i", "i d", "i d s t", "i g", "i l", "i n", "i n d", "i n t", "i r", "i r s", "i r s t",
    "i r t", "i s", "i s d", "i s t", "i t",
    "j", "j s",
    "k", "k s", "k s t", "k t", "k t s t",
    "l", "l d", "l d s", "l d s t", "l d t", "l f", "l f d", "l f d s t", "l f s", "l f t",
    "l f t s", "l g", "l g d", "l g d s t", "l g t", "l k", "l k s", "l k s t", "l k t",
    "l k t s t", "l l", "l l s", "l m", "l m d", "l m s", "l m s t", "l m t", "l p", "l p s",
    "l p s t", "l p t", "l s", "l s d", "l s t", "l t", "l t s",
    "m", "m b", "m b t", "m b t s", "m d", "m d s", "m d s t", "m d t", "m f", "m p", "m p s",
    "m p s t", "m p t", "m p t s t", "m s", "m s j", "m s j t", "m s t", "m t",
    "n", "n c", "n c t", "n d", "n d s", "n d s t", "n d t", "n g", "n g d", "n g d s t", "n g s",
    "n g s t", "n g t", "n k", "n k s", "n k s t", "n k t", "n s", "n s d", "n s t", "n t", "n t s",
    "n t s t", "n x", "n ch",
    "p", "p s", "p s t", "p t", "p t s", "p t s t",
    "r", "r c", "r c t", "r d", "r d s", "r d s t", "r d t", "r f", "r f d", "r f d s t", "r f s t",
    "r f t", "r f t s t", "r g", "r g d", "r g d s t", "r g s", "r g s t", "r g t", "r k", "r k s",
    "r k s t", "r k t", "r k t s t", "r l", "r l d", "r l t", "r m", "r m d", "r m d s t", "r m s",
    "r m s t", "r m t", "r n", "r n d", "r n d s t", "r n s", "r n s t", "r n t", "r p", "r p s",
    "r p s t", "r p t", "r s", "r s d", "r s t", "r s ch", "r t", "r t s", "r t s t", "r v", "r w",
    "r w d", "r w s t", "r w t", "r z", "r ch", "r ch t",
    "s", "s c", "s d", "s h", "s h t", "s j", "s k", "s k s", "s k s t", "s p", "s p t", "s t",
    "s t s", "s ch", "s ch t",
    "t", "t h", "t s", "t s j", "t s t", "t s ch", "t z",
    "v",
    "w", "w d", "w d s", "w d s t", "w n", "w n s", "w s", "w s t", "w t",
    "x", "x t",
    "z",
    "ch", "ch s", "ch t", "ch t s", "ch t s t",
};

// Onsets that share a mask share a row.
struct kern_regel {
    // One or more onsets, divided like any other list by a comma and a blank. Each of them
    // receives a copy of the same mask.
    std::string_view beginclusters;
    lijst soort;
    std::string_view kernen;
};

// The order of the rows is free, since onsets are found by name, but every onset must occur
// exactly once. A nucleus added to the inventory becomes permitted at once in every alle_behalve
// row and in no alleen row. Unlike the coda rows, these carry no count that would stop the build,
// so each alle_behalve row has to be looked through by hand.
inline constexpr kern_regel kern_regels[] = {
    {"b, b r, g, l, m, r", alle_behalve, "ieu"},
    {"b l", alle_behalve, "ai, eeu, ieu, ui, uu"},
    {"c, d, f, p, s, t, v", alle_behalve, "eeu, ieu"},
    {"c l", alle_behalve, "ee, eeu, ei, eu, ieu, ij, oe, uu"},
    {"c r", alle_behalve, "ai, au, eeu, ei, eu, ieu, ij, uu"},
    {"d h", alleen, "i"},
    {"d r", alle_behalve, "eeu, ieu, ou, uu"},
    {"d w", alleen, "a, e, i, o, aa, ee, ei, ij"},
    {"f l", alle_behalve, "aa, eeu, ei, ieu, ij, uu"},
    {"f n", alleen, "ui"},
    {"f r", alle_behalve, "y, ai, eeu, ieu, oe, oo, uu"},
    {"g l", alle_behalve, "ai, eeu, ieu, ou"},
    {"g n", alleen, "i, o, ei, oe, oo, ui"},
    {"g r", alle_behalve, "y, eeu, ieu, uu"},
    {"h, n", alle_behalve, "eeu"},
    {"j", alle_behalve, "y, ai, eeu, ieu, uu"},
    {"k", alle_behalve, "ai, eeu"},
    {"k j, p j, r h, s c l, s j t, s t h, t m", alleen, "e"},
    {"k l", alle_behalve, "ai, eeu, ieu, ou, uu"},
    {"k n", alle_behalve, "y, ai, eeu, ei, ieu, ou, uu"},
    {"k r", alle_behalve, "ai, eeu, ei, ou"},
    {"k w", alleen, "a, e, i, o, aa, ee, ie, ij"},
    {"p h", alleen, "e, i, u"},
    {"p l", alle_behalve, "y, eeu, ieu, ij, ou, uu"},
    {"p r", alle_behalve, "y, eeu, ieu, ou, uu"},
    {"p s", alleen, "a, e, i, o, y, eu"},
    {"q u", alleen, "a, e, i, o, aa, ai, ee, eu"},
    {"s c", alle_behalve, "ai, au, eeu, ei, eu, ie, ieu, ij, oe, ui"},
    {"s c r", alleen, "a, i, o, u, ee"},
    {"s f", alleen, "a, e, i, o, u, ee"},
    {"s h", alleen, "a, e, i, o, u, ee, oo"},
    {"s h r, s q u", alleen, "a"},
    {"s j", alleen, "a, e, i, o, aa, ee, ei, ie, oe, ou"},
    {"s k", alle_behalve, "au, eeu, ei, eu, ieu, ij, oe, ou, ui, uu"},
    {"s l", alle_behalve, "y, ai, au, ei, ieu, ou, uu"},
    {"s m", alle_behalve, "ai, au, eeu, ei, ieu, uu"},
    {"s n", alle_behalve, "y, ai, ei, ie, ieu, ou, uu"},
    {"s p", alle_behalve, "y, ai, au, eeu, ei, ieu"},
    {"s p l", alleen, "e, i, ee, ij"},
    {"s p r", alle_behalve, "y, ai, au, ieu, ij, ou, uu"},
    {"s t", alle_behalve, "ai, au, eeu, ieu"},
    {"s t r", alle_behalve, "ai, au, eeu, ei, ieu, ou, uu"},
    {"s w, s ch n", alleen, "a, i"},
    {"s ch", alle_behalve, "y, ai, eeu, ieu"},
    {"s ch l", alleen, "a, e"},
    {"s ch m", alleen, "e, i, ie"},
    {"s ch r", alle_behalve, "u, y, ai, au, eu, ieu, ou, ui, uu"},
    {"s ch w", alleen, "u"},
    {"t h", alle_behalve, "ai, eeu, ei, eu, ieu, ij, oe, uu"},
    {"t h r", alleen, "a, i, o"},
    {"t j", alleen, "a, e, i, o, oe"},
    {"t r", alle_behalve, "eeu, ieu, uu"},
    {"t s", alleen, "a, aa, ee"},
    {"t s j", alleen, "e, i"},
    {"t w", alleen, "e, i, aa, ee, ij"},
    {"v l, v r", alle_behalve, "y, ai, au, eeu, ieu, ui, uu"},
    {"w", alle_behalve, "ai, eeu, eu, ieu, uu"},
    {"w h", alleen, "i, ee"},
    {"w r", alleen, "a, e, i, o, aa, ee, ie, ij, oe"},
    {"x", alleen, "a, e, i, y"},
    {"z", alle_behalve, "ai, au, ieu"},
    {"z w", alle_behalve, "u, y, ai, au, eeu, eu, ieu, ou, ui, uu"},
    {"ch", alle_behalve, "ai, eeu, ei, ieu, oe, ui"},
    {"ch l", alleen, "o, oo"},
    {"ch r", alleen, "e, i, o, y, oo"},
};

// With the number of codas each nucleus permits, as a check on the lists.
struct eindcluster_regel {
    // A single nucleus, not a list: this text goes to index_van whole, so every nucleus needs its
    // own row.
    std::string_view kern;
    // Counts the codas that end up permitted, not the names in the row. For a it is 152 with
    // alle_behalve, so the row names the other 93 of the 245.
    std::size_t aantal_toegestaan;
    lijst soort;
    std::string_view eindclusters;
};

// A row's text is made of adjacent literals that the language joins without anything between them,
// so each line but the last must end in a comma and a blank. Without these the last coda of one
// line and the first of the next would run together. When a coda is added to the inventory, the
// counts of all alle_behalve rows go up by one unless the row excludes it.
inline constexpr eindcluster_regel eindcluster_regels[] = {
    {"a", 152, alle_behalve,
     "c k t, c s t, c t s, f d, f d s, f d s t, f d t, f f, f t s, f t s t, g d s t, g d t, "
     "g n, g s t, h n, h n d, i, i d, i d s t, i g, i l, i n, i n d, i n t, i r, i r s, "
     "i r s t, i r t, i s d, i s t, i t, j, j s, l d s, l d s t, l d t, l f d s t, l f t s, "
     "l g d s t, l k t s t, l m s, l p s, l p s t, m d s, m d t, m f, m p s t, m p t s t, "
     "n g d s t, n x, p t s, r f d s t, r f s t, r f t s t, r g d, r g d s t, r g s, "
     "r g s t, r g t, r k s t, r k t s t, r m d s t, r n d s t, r n s t, r p s, r p s t, "
     "r s d, r s ch, r v, r w, r w d, r w s t, r w t, r z, r ch t, s c, s d, s k, s k s, "
     "s k s t, s ch, s ch t, t h, t s j, t z, v, w d, w d s, w d s t, w n, w n s, w s t, "
     "w t"},
    {"e", 146, alle_behalve,
     "c s t, c t s, d s t, f d, f d s, f d s t, f d t, f f, f t s, f t s t, g d s t, g d t, "
     "g n, g s t, h n, h n d, i d, i d s t, i g, i l, i n t, i r, i r s, i r s t, i r t, "
     "i s d, i t, j, j s, l k s t, l k t s t, l l, l l s, l p s, l p s t, l t s, m b, "
     "m b t, m b t s, m d t, m f, m p s, m p s t, m p t s t, m s j, m s j t, m s t, n c, "
     "n c t, n k s, n k s t, n x, p s t, p t s, p t s t, r c, r c t, r d t, r f d s t, "
     "r f t s t, r g d s t, r g s, r l, r l d, r l t, r m d s t, r m s, r n d, r n d s t, "
     "r n t, r s d, r s ch, r w d, r w s t, r ch, r ch t, s c, s d, s h, s h t, s j, s k s, "
     "s k s t, s ch, s ch t, t h, t s j, t s ch, t z, v, w d, w d s, w d s t, w n, w n s, "
     "w s, w s t, w t, ch s"},
    {"i", 123, alle_behalve,
     "c t s t, d s t, f d, f d s, f d s t, f d t, f f, f s, f t s t, g d t, h n, h n d, "
     "i d, i d s t, i g, i l, i n, i n d, i n t, i r, i r s, i r s t, i r t, i s, i s d, "
     "i s t, i t, j, j s, l d s, l d t, l f, l f d, l f d s t, l f s, l f t, l f t s, "
     "l g d, l g d s t, l g t, l k s, l k s t, l k t, l k t s t, l l s, l m s t, l p s, "
     "l p s t, l s d, m b, m b t, m b t s, m d s, m d s t, m d t, m p s, m p t s t, m s j, "
     "m s j t, n g d s t, n s d, n t s t, r c, r c t, r d s, r d s t, r d t, r f, r f d, "
     "r f d s t, r f s t, r f t, r f t s t, r g, r g d, r g d s t, r g s, r g s t, r g t, "
     "r k s t, r k t s t, r l, r l d, r l t, r m, r m d, r m d s t, r m s, r m s t, r m t, "
     "r n d, r n d s t, r n s, r n s t, r n t, r p s, r p s t, r s d, r s t, r t s t, r v, "
     "r w, r w d, r w s t, r w t, r z, r ch, r ch t, s d, s h t, s k s t, v, w, w d, w d s, "
     "w d s t, w n, w n s, w s, w s t, w t, ch s"},
    {"o", 157, alle_behalve,
     "c s, c s t, c t, c t s, c t s t, d s t, f d, f d s, f d s t, f d t, g d s t, g d t, "
     "g n, i d s t, i g, i l, i n d, i s d, i s t, i t, l d s t, l d t, l f t s, l g d s t, "
     "l m s, l m s t, l p s, l p s t, l s d, m b, m b t, m b t s, m d s, m d t, m p s, "
     "m s j, m s j t, n c, n c t, n g d s t, n k s, n k s t, n x, n ch, p s t, p t s, r c, "
     "r c t, r f d s t, r f s t, r f t s t, r g s t, r k s, r k s t, r l, r l d, r l t, "
     "r n d s t, r n s t, r s d, r s ch, r v, r w, r w d, r w s t, r w t, r z, r ch t, s c, "
     "s d, s h, s h t, s j, s k s, s k s t, s p, s p t, s t s, s ch t, t h, t s j, t s ch, "
     "t z, w d s, w d s t, w s t, w t, ch t s"},
    {"u", 122, alleen,
     "b, b d, b s, b t, c, c k, c s, c t, d, d s, d t, f, f f, f s, f s t, f t, f t s t, g, "
     "g d, g s, g s t, g t, h, k, k s, k s t, k t, k t s t, l, l d, l d s t, l d t, l f, "
     "l k, l k s, l k t, l l, l p, l p s, l p s t, l p t, l s, l s t, l t, m, m d, m p, "
     "m p s, m p t, m s, m t, n, n c, n c t, n d, n g, n k, n k s, n k t, n s, n s d, "
     "n s t, n t, n t s, n t s t, n ch, p, p s, p t, p t s, p t s t, r, r d, r d s t, r f, "
     "r f d, r f d s t, r f t, r f t s t, r g, r g d, r g t, r k, r k s, r k t, r m, r m d, "
     "r m t, r n, r n d, r n t, r p, r p t, r s, r s t, r t, r t s, r w, r w d, r w s t, "
     "r w t, r ch, r ch t, s, s h, s t, s t s, t, t s, t s t, t s ch, w, w d, w s, w s t, "
     "w t, x, z, ch, ch t, ch t s, ch t s t"},
    {"y", 24, alleen,
     "b, c, d, g, i n, l, m, m d, m f, m p, m t, n, n k, n x, n ch, p, p s, p t, r, r s, s, "
     "t, x, ch"},
    {"aa", 70, alleen,
     "d, d s, d s t, d t, f, f d, f d s t, f s, f s t, f t, g, g d, g d s t, g d t, g s, "
     "g s t, g t, i, i d, i d s t, i s t, i t, k, k s, k s t, k t, k t s t, l, l d, l d s, "
     "l d s t, l f, l s, l s t, l t, m, m d, m d s t, m s, m s t, m t, n, n d, n d s, "
     "n d s t, n s, n s t, n t, p, p s, p s t, p t, r, r d, r d s, r d s t, r d t, r n, "
     "r n s, r s, r s d, r s t, r t, r t s, s, s d, s t, t, t s, t s t"},
    {"ai", 14, alleen,
     "l, l s, m, m d, m s, m t, n, n d, n t, r, r s, r s t, s, t"},
    {"au", 22, alleen,
     "c, d, d s, f, h, k, k t, l, l t, n, r, s, s d, s t, t, t s, w, w d, w d s t, w s, "
     "w s t, w t"},
    {"ee", 63, alleen,
     "d, d s, d s t, d t, f, f d, f d s t, f s, f s t, f t, f t s, g, g d, g s, g s t, g t, "
     "k, k s, k t, l, l d, l d s, l d s t, l d t, l s, l s t, l t, m, m d, m d s, m d s t, "
     "m d t, m s, m s t, m t, n, n d, n s, n s t, n t, p, p s, p s t, p t, r, r d, r d s, "
     "r d s t, r n, r n d, r n s, r n t, r s, r s t, r t, s, s d, s t, t, t s, t s t, ch, "
     "ch t"},
    {"eeu", 5, alleen,
     "w, w d, w s, w s t, w t"},
    {"ei", 31, alleen,
     "d, d s, d s t, d t, g, g d, g t, j, j s, k, k s, k t, l, l d, l s, l s t, l t, m, n, "
     "n d, n d t, n s, n s d, n s t, n t, s, s d, s t, t, t s, t s t"},
    {"eu", 39, alleen,
     "d, f, f d, g, g d, g d s t, g t, i g, i l, k, k s, k s t, k t, k t s t, l, l d, l s, "
     "l t, m, m d, m s, m t, n, n d, n t, p, r, r d, r d s t, r s, r s t, r t, s, s d, s t, "
     "t, t s, t s t, ch"},
    {"ie", 61, alleen,
     "b, d, d s, d s t, d t, f, f d, f d s t, f s, f s t, f t, g, g d, g t, k, k s, k s t, "
     "k t, l, l d, l d s t, l p, l s, l s t, l t, m, m d, m p, m s, m s t, m t, n, n d, "
     "n d s t, n d t, n s, n s t, n t, p, p t, r, r d, r d s t, r f, r p, r s, r s t, r t, "
     "s, s d, s j, s t, t, t s, t s t, w, w d, w s, w t, ch, ch t"},
    {"ieu", 6, alleen,
     "w, w d, w d s t, w s, w s t, w t"},
    {"ij", 43, alleen,
     "d, d s, d s t, d t, f, f d, f d s t, f s, f s t, f t, g, g d, g s, g t, k, k s, "
     "k s t, k t, k t s t, l, l d, l s, l s t, l t, m, m d, m t, n, n d, n d s t, n s, "
     "n s d, n s t, n t, p, p s, p s t, p t, s, s d, s t, t, t s"},
    {"oe", 60, alleen,
     "d, d s, d s t, d t, f, f d, f d s t, f s, f s t, f t, g, g d, g d s t, g s, g s t, "
     "g t, i, i d, i d s t, i t, k, k s, k s t, k t, k t s t, l, l d, l s, l s t, l t, m, "
     "m d, m d s t, m p, m p t, m t, n, n d, n d s t, n g, n s, n s t, n t, p, p s, p t, r, "
     "r d, r d s t, r s, r s t, r t, s, s d, s t, t, t s, t s j, t s t, ch"},
    {"oo", 70, alleen,
     "b, d, d s, d s t, d t, f, f d, f d s, f d t, f s, f s t, f t, g, g d, g d s t, g d t, "
     "g s, g s t, g t, i, i d, i d s t, i s, i s d, i s t, i t, k, k t, k t s t, l, l d, "
     "l d s t, l s, l s t, l t, m, m d, m d s t, m s, m s t, m t, n, n d, n s, n s t, n t, "
     "p, p s, p s t, p t, r, r d, r d s, r d s t, r d t, r n, r n d, r n d s t, r n s, "
     "r n t, r s, r s t, r t, r t s, s, s d, s t, t, t s, t s t"},
    {"ou", 32, alleen,
     "c, d, d s, d s t, d t, f, i l, l, n, n d, n d s, n t, p, p s, r, r d, r g s, r s, "
     "r t, s, s d, s t, t, t s, t s t, w, w d, w d s, w d s t, w s, w s t, w t"},
    {"ui", 45, alleen,
     "d, d s, d s t, d t, f, f d, f t, g, g d, g s t, g t, j, k, k s, k s t, k t, k t s t, "
     "l, l d, l s, l s t, l t, m, m d, m d s t, m s, m s t, m t, n, n d, n s, n s t, n t, "
     "p, p s, p t, r, s, s d, s t, t, t s, t s t, ch, ch t"},
    {"uu", 27, alleen,
     "b, d, d s, g, g d, g t, k, k s t, l, l s t, m, m s, n, n s t, r, r d, r s, r s t, "
     "r t, s, s d, s k, s k s t, s t, t, t s, t s t"},
};
// clang-format on

consteval std::array<std::uint32_t, aantal_beginclusters> maak_toegestane_kernen() {
    // Made from the same lists as the tables further down, so an index found here means the same
    // entry there.
    const auto onsets = maak_tabel<aantal_beginclusters, 3>(beginclusters_lijst);
    const auto nuclei = maak_tabel<aantal_kernen, 1>(kernen_lijst);
    std::array<std::uint32_t, aantal_beginclusters> maskers{};
    // Marks the onsets that have had their row. A mask alone could not show this, because a
    // forgotten onset would simply keep mask 0 and permit no nucleus.
    bitverzameling<aantal_beginclusters> gezien;
    for (const kern_regel& regel : kern_regels) {
        const auto rij = maak_rij<aantal_kernen, 1, 32>(nuclei, regel.soort, regel.kernen);
        voor_elk(
            regel.beginclusters, [&](std::string_view o) consteval {
                const std::size_t i = index_van(onsets, o);
                // Without this stop a second row would silently replace the mask of the first.
                if (gezien.bevat(i)) bouwfout("begincluster in twee regels");
                gezien.voeg_toe(i);
                // A set of 32 bits lies wholly in its first word, so the cast loses nothing. For d
                // h, which permits only i, bit 2 is set and the mask is 4.
                maskers[i] = static_cast<std::uint32_t>(rij.woorden[0]);
            });
    }
    // This also checks the order of the list: the total is reached only if the binary search finds
    // every onset at its own index, so a duplicate entry, or one placed where the search misses
    // it, stops the build as well.
    if (gezien.aantal() != aantal_beginclusters) bouwfout("begincluster zonder regel");
    return maskers;
}

consteval std::array<bitverzameling<256>, aantal_kernen> maak_toegestane_eindclusters() {
    const auto nuclei = maak_tabel<aantal_kernen, 1>(kernen_lijst);
    const auto codas = maak_tabel<aantal_eindclusters, 5>(eindclusters_lijst);
    // Rows are 256 bits wide, so any index that fits in one byte can be tested; those from 245 up
    // have no entry and read as not permitted.
    std::array<bitverzameling<256>, aantal_kernen> rijen{};
    bitverzameling<aantal_kernen> gezien;
    for (const eindcluster_regel& regel : eindcluster_regels) {
        // The row is stored at the index of its nucleus, so the rules need not follow the order of
        // kernen_lijst.
        const std::size_t k = index_van(nuclei, regel.kern);
        if (gezien.bevat(k)) bouwfout("kern in twee regels");
        gezien.voeg_toe(k);
        rijen[k] = maak_rij<aantal_eindclusters, 5, 256>(codas, regel.soort, regel.eindclusters);
        // Catches what the names alone cannot: a coda left out, one named twice in place of
        // another, or alleen and alle_behalve exchanged. Whoever changes a row on purpose has to
        // change its number too.
        if (rijen[k].aantal() != regel.aantal_toegestaan) bouwfout("aantal toegestane eindclusters klopt niet");
    }
    // A nucleus without a row would keep an empty set, and no coda could follow it.
    if (gezien.aantal() != aantal_kernen) bouwfout("kern zonder regel");
    return rijen;
}

// Every code is a consonant, a vowel or no letter at all: one that no
// syllable holds.
inline constexpr bitverzameling<256> medeklinkers = maak_verzameling("b c d f g h j k l m n p q r s t v w x z ch");
// This list and the consonants each name exactly 21 codes, which fills the reader's 21 slots. No
// padding is left over, so grensteken is in neither set and its klank is geen.
inline constexpr bitverzameling<256> klinkers =
    maak_verzameling("a e i o u y aa ai au ee eeu ei eu ie ieu ij oe oo ou ui uu");

inline constexpr std::array<klank, 256> klank_van = [] {
    std::array<klank, 256> tabel{};
    for (std::size_t c = 0; c < tabel.size(); ++c) {
        // The two sets share no code, so the order of the tests does not matter. Whatever is in
        // neither set becomes geen, and is_medeklinker and is_klinker are then both false for it.
        tabel[c] = medeklinkers.bevat(c) ? klank::medeklinker : klinkers.bevat(c) ? klank::klinker : klank::geen;
    }
    return tabel;
}();

// The rules that the tables alone do not say, in terms of codes.

struct codepaar {
    // Both halves default to 0, which is no letter, so a pair that has not been filled in names no
    // real codes.
    lettercode eerste = grensteken;
    lettercode tweede = grensteken;
};

// After q a u belongs to the onset, and the vowel after it is the nucleus:
// qua-si, not q-ua-si.
inline constexpr codepaar qu = {code_van("q"), code_van("u")};

// Two onsets stand only after one code, the last of the syllable before:
// p j after m and k j after n (lam-pje, ban-kje), and elsewhere the j begins
// the syllable alone (kap-je).
struct begin_na {
    // The onset that is restricted; voor is the one code that may stand directly before it.
    codepaar begin;
    lettercode voor = grensteken;
};
// These onsets are also bound by their row in kern_regels, which permits only e after them. In
// lam-pje both hold: m stands before p j, and e follows it.
inline constexpr begin_na begin_alleen_na[] = {
    {{code_van("p"), code_van("j")}, code_van("m")},
    {{code_van("k"), code_van("j")}, code_van("n")},
};

// After a long vowel the syllable that takes one consonant comes first
// (daar-om, kaar-tje), but not when that consonant is t and j follows
// (maa-tje): t j goes to the next syllable whole.
inline constexpr bitverzameling<256> lange_klinkers = maak_verzameling("aa ee oo uu");
// As an onset, t j is in the inventory, with a, e, i, o and oe as its nuclei, so the next syllable
// can indeed take the pair whole.
inline constexpr codepaar niet_na_lang = {code_van("t"), code_van("j")};

// An i after aa, oe or oo glides: it may begin the coda, and the syllable
// that takes it comes first (mooi-e, draai-en).
inline constexpr lettercode glij_i = code_van("i");
// This set is narrower than the coda rows, which permit codas beginning with i after other nuclei
// too, such as i l after ou.
inline constexpr bitverzameling<256> voor_glij_i = maak_verzameling("aa oe oo");

// Three codes is the longest onset, as in s ch r. The index of an entry here is also its index in
// toegestane_kernen, so the two must keep coming from the same list.
inline constexpr codetabel<aantal_beginclusters, 3> beginclusters =
    maak_tabel<aantal_beginclusters, 3>(beginclusters_lijst);
// A nucleus is one code even when it is written with three letters, as eeu is, so the entries have
// width 1.
inline constexpr codetabel<aantal_kernen, 1> kernen = maak_tabel<aantal_kernen, 1>(kernen_lijst);
// Five codes is the longest coda, as in m p t s t.
inline constexpr codetabel<aantal_eindclusters, 5> eindclusters =
    maak_tabel<aantal_eindclusters, 5>(eindclusters_lijst);

// Bit k of entry o: nucleus k may follow onset o.
inline constexpr std::array<std::uint32_t, aantal_beginclusters> toegestane_kernen = maak_toegestane_kernen();
// Bit c of row k: coda c may follow nucleus k.
inline constexpr std::array<bitverzameling<256>, aantal_kernen> toegestane_eindclusters =
    maak_toegestane_eindclusters();

// The lookups by binary search, as the tables define them.
constexpr vondst zoek_begincluster_in_tabel(std::span<const lettercode> sleutel) {
    // ondergrens always gives an index that exists: a key beyond all entries ends at the last one.
    // Whether the key is really there is decided by the loop below.
    const std::size_t r = ondergrens(beginclusters, sleutel);
    bool gevonden = true;
    // Walks over the codes of the entry, not of the key, so every code of the entry must be
    // present. The key q lands on q u and is refused, because its missing second code counts as 0
    // and not as u. For the same reason an empty key is not found.
    for (std::size_t i = 0; i < 3 && beginclusters[r][i] != grensteken; ++i) {
        const lettercode k = i < sleutel.size() ? sleutel[i] : grensteken;
        gevonden = gevonden && beginclusters[r][i] == k;
    }
    // Only ch r may be shorter than its key: it is the last entry, never compared.
    return {static_cast<std::uint8_t>(r), gevonden};
}

// Compares the other way round from the onsets: every code of the key must be in the entry, but
// the entry may go on. The key g d s lands on g d s t and is found with that index, which lets a
// coda be tested while it is still growing. An empty key has nothing to compare and counts as
// found.
constexpr vondst zoek_eindcluster_in_tabel(std::span<const lettercode> sleutel) {
    const std::size_t r = ondergrens(eindclusters, sleutel);
    bool gevonden = true;
    for (std::size_t i = 0; i < sleutel.size(); ++i) {
        // No coda has a sixth code, so from there on the key is compared with 0 and a longer run
        // of letters is refused without reading past the entry.
        const lettercode e = i < 5 ? eindclusters[r][i] : grensteken;
        gevonden = gevonden && sleutel[i] == e;
    }
    // On a miss the index is only the place where the search ended, so it may be used for
    // permissions only when gevonden is true.
    return {static_cast<std::uint8_t>(r), gevonden};
}

}  // namespace kwistelaar::bron
