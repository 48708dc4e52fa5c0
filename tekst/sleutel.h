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
#include "tekst/omzetten.h"

namespace kwistelaar {

// The longest key, in code points; an entry may not be longer, and a longer
// word is in no list.
inline constexpr std::size_t max_sleutel_letters = 255;
// A letter with more combining marks than this is in no list.
inline constexpr std::size_t max_tekens_per_karakter = 32;

struct sleutel {
    // Only the first `lengte` bytes and `letters` code points (each array
    // with one more at the end) are written and read.
    // Eight bytes more than a key takes, so that its end can be read eight
    // bytes at a time.
    std::array<char, 4 * max_sleutel_letters + 8> bytes;
    std::size_t lengte;
    std::size_t letters;
    std::uint64_t hash;
    // Per code point of the key: its byte offset in `bytes`; in a key of
    // ASCII alone, the code point's own number, and not written.
    bool ascii;
    std::array<std::uint16_t, max_sleutel_letters + 1> byte;
    std::size_t byte_van(std::size_t letter) const { return ascii ? letter : byte[letter]; }

    // Only for a key made from the UTF-8: per character as written, its byte
    // offset in the word and its first code point in the key, and after the
    // last character the ends. From Windows-1252, the converted word says it.
    std::size_t karakters;
    std::array<std::uint32_t, max_sleutel_letters + 1> bron;
    std::array<std::uint16_t, max_sleutel_letters + 1> begin;

    std::string_view tekst() const { return {bytes.data(), lengte}; }
};

std::uint64_t hash_van(const sleutel& s);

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

// The key of a word from its UTF-8, which must be letters and their marks
// only. Allocates nothing; time linear in the word's length.
sleutel_uitslag maak_sleutel(std::string_view woord, sleutel& s);

// The same key from the word as the engine reads it, which is already in
// normal form C with ĳ as ij: a lower-case table per byte, and no decoding.
enum class uit_windows1252 : std::uint8_t {
    gemaakt,
    te_lang,     // the word cannot be in a list
    utf8_nodig,  // a character Windows-1252 lacks became '?'
};
uit_windows1252 sleutel_uit_windows1252(const omgezet_woord& t, sleutel& s);

}  // namespace kwistelaar
