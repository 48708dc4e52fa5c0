// A word as the list of exceptions knows it: in normal form C and lower case,
// with ĳ as ij, together with where each character as written begins, so
// that an entry's breaks can be put back into the word as it was written.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "kwistelaar/afbreken.h"

namespace kwistelaar {

// The longest key, in code points; an entry may not be longer, and a longer
// word is in no list.
inline constexpr std::size_t max_sleutel_letters = 255;
// A letter with more combining marks than this is in no list.
inline constexpr std::size_t max_tekens_per_karakter = 32;

struct sleutel {
    // Only the first `lengte` bytes, `letters` code points and `karakters`
    // characters (each with one more at the end) are written and read.
    std::array<char, 4 * max_sleutel_letters> bytes;
    std::size_t lengte;
    std::size_t letters;
    std::size_t karakters;
    std::uint64_t hash;
    // Per character as written: its byte offset in the word, and its first
    // code point in the key. The entry after the last holds the ends.
    std::array<std::uint32_t, max_sleutel_letters + 1> bron;
    std::array<std::uint16_t, max_sleutel_letters + 1> begin;
    // Per code point of the key: its byte offset in `bytes`.
    std::array<std::uint16_t, max_sleutel_letters + 1> byte;

    std::string_view tekst() const { return {bytes.data(), lengte}; }
};

enum class sleutelfout : std::uint8_t {
    geen,
    geen_letter,     // a character that is no letter or combining mark
    los_teken,       // a combining mark with no letter before it
    geen_utf8,       // a byte that is not part of valid UTF-8
    te_lang,         // more than max_sleutel_letters code points
    te_veel_tekens,  // a letter with more than max_tekens_per_karakter marks
};

struct sleutel_uitslag {
    sleutelfout fout = sleutelfout::geen;
    std::size_t plaats = 0;  // byte offset of the character at fault
};

// The key of a word, which must be letters and their marks only. Allocates
// nothing; time linear in the word's length.
sleutel_uitslag maak_sleutel(std::string_view woord, sleutel& s);

// The breaks of the entry for a word, as code points of its key before which
// it breaks; empty when the word has no entry. Fills s when the list holds
// anything.
struct uitzondering {
    bool gevonden = false;
    std::span<const std::uint8_t> breuken;
};
uitzondering zoek_uitzondering(const uitzonderingen* lijst, std::string_view woord, sleutel& s);

// Calls neem(letter, byte, binnen) for every break of an entry that leaves
// at least min_links characters as written before it and min_rechts after
// it: the code point of the key it stands before, the byte offset in the
// written word of the character it falls in, and whether it falls inside
// that character (between i and j of ĳ), which then counts before it.
template <class F>
void voor_elke_uitzonderingsbreuk(const sleutel& s, std::span<const std::uint8_t> breuken, std::size_t min_links,
                                  std::size_t min_rechts, F&& neem) {
    std::size_t j = 0;
    for (const std::uint8_t letter : breuken) {
        while (j + 1 < s.karakters && s.begin[j + 1] <= letter) ++j;
        const bool binnen = s.begin[j] != letter;
        const std::size_t voor = j + (binnen ? 1u : 0u);
        if (voor < min_links || s.karakters - voor < min_rechts) continue;
        neem(std::size_t{letter}, std::size_t{s.bron[j]}, binnen);
    }
}

}  // namespace kwistelaar
