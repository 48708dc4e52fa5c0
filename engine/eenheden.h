// The units of the letter codes as rules on the text, and the code of a
// character that starts none: what every way of coding a word reads.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/lettercodes.h"

namespace kwistelaar::bron {

inline constexpr unsigned char middenpunt = 183;

// Tried in this order at every position; the first whose letters stand there
// wins. The longer rules come first so that aai, oei, ooi keep their i apart
// (draai-en, mooi-e) and ieu only forms a unit in front of w (nieuw, but mi-li-eu).
struct eenheidsregel {
    std::string_view letters;
    std::array<lettercode, 3> codes;
    std::uint8_t aantal_codes;
};

inline constexpr eenheidsregel eenheidsregels[] = {
    {"ieuw", {35, 23}, 2}, {"aai", {27, 9}, 2}, {"aij", {1, 36}, 2}, {"eeu", {31}, 1},        {"iee", {9, 30}, 2},
    {"ieu", {9, 33}, 2},   {"oei", {37, 9}, 2}, {"ooi", {38, 9}, 2}, {"qui", {17, 21, 9}, 3}, {"aa", {27}, 1},
    {"ai", {28}, 1},       {"au", {29}, 1},     {"ch", {42}, 1},     {"ee", {30}, 1},         {"ei", {32}, 1},
    {"eu", {33}, 1},       {"ie", {34}, 1},     {"ij", {36}, 1},     {"oe", {37}, 1},         {"oo", {38}, 1},
    {"ou", {39}, 1},       {"ui", {40}, 1},     {"uu", {41}, 1},
};

// The code of one character that starts no unit.
constexpr lettercode code_van_teken(unsigned char c) {
    if (c == middenpunt) return grensteken;
    switch (c) {  // a diaeresis only keeps the vowel out of a unit
        case 228: c = 'a'; break;
        case 235: c = 'e'; break;
        case 239: c = 'i'; break;
        case 246: c = 'o'; break;
        case 252: c = 'u'; break;
        default: break;
    }
    return static_cast<lettercode>(c - 96);
}

}  // namespace kwistelaar::bron
