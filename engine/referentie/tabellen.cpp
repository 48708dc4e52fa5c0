/*
 * Looks up onsets, nuclei and codas by their codes, without searching where it can. Keys of one or
 * two codes index arrays filled at build time by running the binary searches on each such key, so
 * both ways give the same index and the same verdict. Longer keys, and pairs with a code beyond
 * laatste_eenheid, go to the search itself. A nucleus is a single code, so its array answers every
 * request.
 */
#include "engine/referentie/tabellen.h"

#include <algorithm>
#include <string_view>

namespace kwistelaar {

namespace {

using bron::zoek_begincluster_in_tabel;
using bron::zoek_eindcluster_in_tabel;

// Most keys are one or two codes long: their answers are looked up at once
// in tables worked out while the program is built.
constexpr std::size_t letters_en_eenheden = laatste_eenheid + 1;

template <typename Zoek>
consteval std::array<vondst, 256> maak_korte(Zoek zoek) {
    std::array<vondst, 256> tabel{};
    // All 256 values get an answer, misses included, so looking up one code needs no range check.
    for (std::size_t c = 0; c < tabel.size(); ++c) {
        const lettercode sleutel[] = {static_cast<lettercode>(c)};
        tabel[c] = zoek(sleutel);
    }
    return tabel;
}

template <typename Zoek>
consteval std::array<std::array<vondst, letters_en_eenheden>, letters_en_eenheden> maak_paren(Zoek zoek) {
    std::array<std::array<vondst, letters_en_eenheden>, letters_en_eenheden> tabel{};
    for (std::size_t a = 0; a < letters_en_eenheden; ++a) {
        for (std::size_t b = 0; b < letters_en_eenheden; ++b) {
            const lettercode sleutel[] = {static_cast<lettercode>(a), static_cast<lettercode>(b)};
            tabel[a][b] = zoek(sleutel);
        }
    }
    return tabel;
}

constexpr auto beginclusters_van_een =
    maak_korte([](std::span<const lettercode> s) { return zoek_begincluster_in_tabel(s); });
constexpr auto beginclusters_van_twee =
    maak_paren([](std::span<const lettercode> s) { return zoek_begincluster_in_tabel(s); });
constexpr auto eindclusters_van_een =
    maak_korte([](std::span<const lettercode> s) { return zoek_eindcluster_in_tabel(s); });
constexpr auto eindclusters_van_twee =
    maak_paren([](std::span<const lettercode> s) { return zoek_eindcluster_in_tabel(s); });
// ondergrens yields an index for a missing key too, so the code found there is compared: a
// consonant gets an index with false beside it.
constexpr auto kern_van = maak_korte([](std::span<const lettercode> s) {
    const std::size_t r = ondergrens(kernen, s);
    return vondst{static_cast<std::uint8_t>(r), kernen[r][0] == s[0]};
});

template <typename Zoek>
vondst zoek_snel(std::span<const lettercode> sleutel, const std::array<vondst, 256>& een,
                 const std::array<std::array<vondst, letters_en_eenheden>, letters_en_eenheden>& twee, Zoek zoek) {
    if (sleutel.size() == 1) return een[sleutel[0]];
    // Both codes are checked because the pair array ends at laatste_eenheid. An empty key fits
    // neither array and goes to the search.
    if (sleutel.size() == 2 && sleutel[0] < letters_en_eenheden && sleutel[1] < letters_en_eenheden) {
        return twee[sleutel[0]][sleutel[1]];
    }
    return zoek(sleutel);
}

}  // namespace

vondst zoek_begincluster(std::span<const lettercode> sleutel) {
    return zoek_snel(sleutel, beginclusters_van_een, beginclusters_van_twee, zoek_begincluster_in_tabel);
}

vondst zoek_kern(lettercode kern) { return kern_van[kern]; }

vondst zoek_eindcluster(std::span<const lettercode> sleutel) {
    return zoek_snel(sleutel, eindclusters_van_een, eindclusters_van_twee, zoek_eindcluster_in_tabel);
}

}  // namespace kwistelaar
