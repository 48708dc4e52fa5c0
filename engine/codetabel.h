// The tables' building blocks: sets of bits and sorted tables of codes, and
// the search both engines make in them. Every table of the rules, and the
// step-by-step engine's own, is one of these.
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

}  // namespace kwistelaar
