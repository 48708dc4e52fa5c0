// UTF-8 read one code point at a time, from pieces split anywhere.
#pragma once

#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kwistelaar {

// What a byte that is not part of valid UTF-8 reads as.
inline constexpr std::int32_t geen_code_point = -1;

// A word is a run of letters and the combining marks after them.
enum class tekensoort : std::uint8_t { letter, combinerend, overig };
tekensoort soort_van(std::int32_t code_point);

// The case of a letter: capital (Lu, and Lt as in ǅ), small (Ll), or neither,
// as in letters without case and in everything that is no letter.
enum class kast : std::uint8_t { geen, klein, hoofd };
kast kast_van(std::int32_t code_point);

// White space, which separates runs of text: blanks of every width (no-break
// ones too), tabs, line and paragraph ends.
bool is_wit(std::int32_t code_point);

// A control character that is no white space (C0, DEL, C1) or a
// noncharacter: what shows as nothing, or as a box, mostly bytes of another
// encoding read wrongly. A word that holds one is left whole.
constexpr bool is_stuurteken(std::int32_t code_point) {
    if (code_point < 0) return false;
    if (code_point < 0x20) return code_point < '\t' || code_point > '\r';
    if (code_point >= 0x7F && code_point <= 0x9F) return code_point != 0x85;
    return (code_point >= 0xFDD0 && code_point <= 0xFDEF) || (code_point & 0xFFFE) == 0xFFFE;
}

// The soft hyphen U+00AD, which shows only where a line is broken.
inline constexpr std::int32_t zacht_afbreekstreepje = 0xAD;

// What a word of running text is, for the stream that divides it and for
// the words that tokens, readability and the kinds of break read
// (tekstwoorden): a letter begins one, and letters, combining marks and soft
// hyphens go on with it. The stream keeps a control character that a letter
// follows in the word as well, only to leave that word whole.
constexpr bool gaat_door_in_woord(tekensoort s, std::int32_t code_point) {
    return s != tekensoort::overig || code_point == zacht_afbreekstreepje;
}

// Holds back the bytes of a code point that the next piece may complete. A
// byte that cannot start or continue a valid code point comes out alone, as
// geen_code_point, so every byte of the input comes out exactly once.
class utf8_lezer {
public:
    // Calls neem(code_point, bytes, aantal) for every code point the piece completes.
    template <class F>
    void lees(std::string_view stuk, F&& neem) {
        for (const char c : stuk) {
            const auto byte = static_cast<std::uint8_t>(c);
            if (deel_lengte_ == 0 && byte < 0x80) {
                neem(std::int32_t{byte}, &c, std::size_t{1});
                continue;
            }
            deel_[deel_lengte_++] = byte;
            geef_af(false, neem);
        }
    }

    // The text is complete: what is held back comes out, byte by byte.
    template <class F>
    void sluit_af(F&& neem) {
        geef_af(true, neem);
    }

    bool houdt_vast() const { return deel_lengte_ != 0; }

private:
    template <class F>
    void geef_af(bool einde, F& neem) {
        while (deel_lengte_ > 0) {
            const auto nodig = static_cast<std::size_t>(utf8proc_utf8class[deel_[0]]);
            if (nodig > deel_lengte_ && !einde) return;
            std::int32_t code_point = geen_code_point;
            const auto gelezen =
                nodig == 0 ? -1
                           : utf8proc_iterate(deel_.data(), static_cast<utf8proc_ssize_t>(deel_lengte_), &code_point);
            const std::size_t verder = gelezen > 0 ? static_cast<std::size_t>(gelezen) : 1;
            neem(gelezen > 0 ? code_point : geen_code_point, reinterpret_cast<const char*>(deel_.data()), verder);
            std::copy(deel_.begin() + static_cast<std::ptrdiff_t>(verder),
                      deel_.begin() + static_cast<std::ptrdiff_t>(deel_lengte_), deel_.begin());
            deel_lengte_ -= verder;
        }
    }

    std::array<std::uint8_t, 4> deel_{};
    std::size_t deel_lengte_ = 0;
};

}  // namespace kwistelaar
