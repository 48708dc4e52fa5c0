// UTF-8 to the 8-bit Windows-1252 text that the engine reads, keeping for
// every byte of that text where in the UTF-8 it came from.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/lettercodes.h"
#include "tekst/lezen.h"

namespace kwistelaar {

// A character (karakter) is a code point with the combining marks after it,
// as a reader sees one; a teken is one byte of the engine's text. A break
// may only fall before the first byte made from one, so never inside ĳ or
// before a mark. The limits are those of the engine's text.
struct omgezet_woord {
    // Only the first `lengte` of each are read. The last three have room up
    // to a multiple of 16, so that plain ASCII is numbered 16 at a time.
    static constexpr std::size_t ruimte = (max_tekens + 15) / 16 * 16;
    std::array<char, max_tekens> tekst;
    std::array<std::uint32_t, ruimte> bron;     // byte offset of its character
    std::array<std::uint8_t, ruimte> karakter;  // characters before its own
    std::array<bool, ruimte> eerste;            // the first byte of its character
    std::size_t lengte = 0;
    std::size_t karakters = 0;
    // False once the text held more than max_tekens bytes of Windows-1252:
    // only the first max_tekens were kept.
    bool volledig = true;

    std::string_view windows1252() const { return {tekst.data(), lengte}; }
};

// Converts UTF-8 in pieces split anywhere, even inside a character. Each
// character is put in Unicode normal form C first, so e followed by a
// combining diaeresis reads as ë; ĳ and Ĳ become ij and IJ; every character
// that Windows-1252 has becomes its byte, every other character '?', and so
// does every byte that is not part of valid UTF-8. Memory stays fixed
// whatever the text: past max_tekens bytes the rest is only counted.
class omzetter {
public:
    // Starts on a new text.
    void begin();
    void voeg_toe(std::string_view utf8);
    // The text is complete: converts what is still held back.
    void sluit_af();
    // The converted text; complete once sluit_af has been called.
    const omgezet_woord& woord() const { return uit_; }

private:
    friend const omgezet_woord& zet_om(std::string_view utf8, omzetter& o);
    // A whole text of plain ASCII at once; false, and nothing done, for any other.
    bool zet_ascii_om(std::string_view utf8);
    void neem(std::int32_t code_point, const char* bytes, std::size_t n);
    void werk_karakter_af();
    void schrijf(std::int32_t code_point, bool eerste);

    // A character longer than this is normalised in pieces, as the
    // stream-safe text format does.
    static constexpr std::size_t langste_karakter = 1024;
    // No code point decomposes into more than four.
    static constexpr std::size_t langste_ontleding = 4 * langste_karakter;

    omgezet_woord uit_;
    utf8_lezer lezer_;
    std::size_t gelezen_ = 0;  // bytes of the text so far
    // The character being read, as UTF-8.
    std::array<char, 4 * langste_karakter> karakter_{};
    std::size_t karakter_lengte_ = 0;
    std::size_t code_points_ = 0;
    std::int32_t eerste_code_point_ = 0;
    std::size_t karakter_begin_ = 0;
    std::array<std::int32_t, langste_ontleding> ontleding_{};
};

// Whether a text is plain ASCII, which converts to itself byte for byte.
bool is_ascii(std::string_view tekst);

// A whole text at once, on a converter the caller keeps.
const omgezet_woord& zet_om(std::string_view utf8, omzetter& o);

// One character as Windows-1252: ĳ and Ĳ give two bytes, every other
// character one, '?' when Windows-1252 does not have it. Returns the count.
std::size_t windows1252_van(std::int32_t code_point, std::array<char, 2>& uit);

// The character a byte of Windows-1252 stands for, or geen_code_point for
// the five bytes it leaves unused.
std::int32_t code_point_van(char windows1252);

// Each byte of Windows-1252 as the UTF-8 of its lower case; none (0 bytes)
// for the five bytes it leaves unused.
struct klein_teken {
    std::uint8_t lengte;
    std::array<char, 4> bytes;
};
extern const std::array<klein_teken, 256> klein_utf8;

}  // namespace kwistelaar
