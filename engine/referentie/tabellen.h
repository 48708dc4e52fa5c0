// What the engine knows of Dutch syllables: consonants and vowels, the onsets,
// nuclei and codas it accepts, and which of them may stand together.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/lettercodes.h"

namespace kwistelaar {

// A set of N bits, usable in constant expressions.
template <std::size_t N>
struct bitverzameling {
    std::array<std::uint64_t, (N + 63) / 64> woorden{};

    constexpr bool bevat(std::size_t i) const { return i < N && ((woorden[i / 64] >> (i % 64)) & 1u) != 0; }
    constexpr void voeg_toe(std::size_t i) { woorden[i / 64] |= std::uint64_t{1} << (i % 64); }
    constexpr std::size_t aantal() const {
        std::size_t n = 0;
        for (std::size_t i = 0; i < N; ++i) n += bevat(i) ? 1 : 0;
        return n;
    }
};

// A sorted table of fixed-width entries, shorter entries padded with 0.
template <std::size_t N, std::size_t W>
using codetabel = std::array<std::array<lettercode, W>, N>;

inline constexpr std::size_t aantal_beginclusters = 86;
inline constexpr std::size_t aantal_kernen = 21;
inline constexpr std::size_t aantal_eindclusters = 245;

extern const bitverzameling<256> medeklinkers;
extern const bitverzameling<256> klinkers;
extern const codetabel<aantal_beginclusters, 3> beginclusters;
extern const codetabel<aantal_kernen, 1> kernen;
extern const codetabel<aantal_eindclusters, 5> eindclusters;
// Bit k of entry o: nucleus k may follow onset o.
extern const std::array<std::uint32_t, aantal_beginclusters> toegestane_kernen;
// Bit c of row k: coda c may follow nucleus k.
extern const std::array<bitverzameling<256>, aantal_kernen> toegestane_eindclusters;

// The two sets above as one byte per code, which the hot loops read in one step.
enum class klank : std::uint8_t { geen, medeklinker, klinker };
extern const std::array<klank, 256> klank_van;

inline bool is_medeklinker(lettercode c) { return klank_van[c] == klank::medeklinker; }
inline bool is_klinker(lettercode c) { return klank_van[c] == klank::klinker; }

// The result of a lookup: the index means something only when gevonden is true.
struct vondst {
    std::uint8_t index = 0;
    bool gevonden = false;
};

// Lower bound over a sorted table: the first of the entries 0..N-2 that the key
// sorts before, else N-1. A key sorts before an entry that it is a beginning of.
// The last entry is never compared; every acceptance test builds on that.
template <std::size_t N, std::size_t W>
constexpr std::size_t ondergrens(const codetabel<N, W>& tabel, std::span<const lettercode> sleutel) {
    auto sorteert_voor = [&](const std::array<lettercode, W>& entry) {
        for (std::size_t i = 0; i < sleutel.size(); ++i) {
            const lettercode e = i < W ? entry[i] : grensteken;
            if (sleutel[i] != e) return sleutel[i] < e;
        }
        return true;
    };
    std::size_t lo = 0;
    std::size_t hi = N - 1;
    while (lo != hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (sorteert_voor(tabel[mid])) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    return lo;
}

// An onset is found only as a whole entry, except that every key that begins
// with ch r lands on the last entry and is found as ch r.
vondst zoek_begincluster(std::span<const lettercode> sleutel);
vondst zoek_kern(lettercode kern);
// A coda is found when the key is an entry or the beginning of one; it then
// takes the index, and so the permissions, of the first entry it begins.
vondst zoek_eindcluster(std::span<const lettercode> sleutel);

inline bool kern_toegestaan(std::uint8_t begincluster, std::uint8_t kern) {
    return kern < 32 && ((toegestane_kernen[begincluster] >> kern) & 1u) != 0;
}
inline bool eindcluster_toegestaan(std::uint8_t kern, std::uint8_t eindcluster) {
    return toegestane_eindclusters[kern].bevat(eindcluster);
}

}  // namespace kwistelaar
