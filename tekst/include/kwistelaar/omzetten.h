// Unicode text to the 8-bit Windows-1252 text that the engine reads.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace kwistelaar {

// Converts UTF-8 text piece by piece, in pieces split anywhere, even inside a
// character. The text is put in Unicode normal form C first, so e followed by
// a combining diaeresis reads as ë; ĳ and Ĳ become ij and IJ; every character
// that Windows-1252 has becomes its byte, every other character '?', and so
// does every byte that is not part of valid UTF-8. Only the first `grens`
// characters are kept, and the memory used does not grow with the text.
class omzetter {
public:
    explicit omzetter(std::size_t grens = std::numeric_limits<std::size_t>::max());

    void voeg_toe(std::string_view utf8);
    // The text is complete: converts what is still held back.
    void sluit_af();
    // The converted text; complete once sluit_af has been called.
    const std::string& tekst() const { return uit_; }
    // True once `grens` characters are kept; the rest of the text changes nothing.
    bool vol() const { return uit_.size() >= grens_; }
    // Starts on a new text, keeping the buffers.
    void begin_opnieuw();

private:
    void verwerk_deel(bool einde);
    void neem(std::int32_t teken);
    void ongeldig();
    void werk_reeks_af();
    void schrijf(std::int32_t teken);

    std::size_t grens_;
    std::string uit_;
    // The bytes of a character that may still be completed by the next piece.
    std::array<std::uint8_t, 4> deel_{};
    std::size_t deel_lengte_ = 0;
    // A character with the combining marks after it, as UTF-8: normal form C
    // can only change text within such a run.
    std::string reeks_;
    std::size_t tekens_in_reeks_ = 0;
    std::vector<std::int32_t> werkruimte_;
};

// One character as Windows-1252: ĳ and Ĳ give two bytes, every other
// character one, '?' when Windows-1252 does not have it. Returns the count.
std::size_t windows1252_van(std::int32_t teken, std::array<char, 2>& uit);

// The whole text at once, with nothing cut off unless `grens` says so.
std::string naar_windows1252(std::string_view utf8,
                             std::size_t grens = std::numeric_limits<std::size_t>::max());

}  // namespace kwistelaar
