// A separator that can be taken out of a divided text exactly, shared by the
// fuzz targets that check that nothing but separators was added.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kwistelaar::fuzz {

inline std::uint32_t hash_van(std::string_view s) {
    std::uint32_t h = 2166136261u;
    for (const char c : s) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

// A separator whose first byte the text does not have, so that every such
// byte in the output starts a separator and taking them out is exact. The
// rest of it, and where the search starts, come from the hash, so the fuzzer
// tries separators of one to four bytes. A text with every byte value gets two
// different bytes that never follow each other in it: taking out is exact for
// those too. Empty when even that fails, which needs a text of over 65280 bytes.
inline std::string vrije_scheiding(std::string_view tekst, std::uint32_t h) {
    std::array<bool, 256> komt_voor{};
    for (const char c : tekst) komt_voor[static_cast<unsigned char>(c)] = true;
    for (unsigned i = 0; i < 256; ++i) {
        const unsigned char b = static_cast<unsigned char>((h + i) & 0xFF);
        if (komt_voor[b]) continue;
        std::string s(1, static_cast<char>(b));
        for (unsigned extra = (h >> 8) % 4; extra > 0; --extra) s += static_cast<char>((h >> (8 * extra)) & 0xFF);
        return s;
    }
    std::string paren(256 * 256, '\0');
    for (std::size_t i = 0; i + 1 < tekst.size(); ++i)
        paren[static_cast<unsigned char>(tekst[i]) * 256u + static_cast<unsigned char>(tekst[i + 1])] = 1;
    for (unsigned x = 0; x < 256; ++x)
        for (unsigned y = 0; y < 256; ++y)
            if (x != y && paren[x * 256 + y] == 0) return {static_cast<char>(x), static_cast<char>(y)};
    return {};
}

inline std::string zonder(std::string_view tekst, std::string_view scheiding) {
    std::string uit;
    for (std::size_t p = 0; p < tekst.size();) {
        if (tekst.substr(p, scheiding.size()) == scheiding) {
            p += scheiding.size();
        } else {
            uit += tekst[p++];
        }
    }
    return uit;
}

}  // namespace kwistelaar::fuzz
