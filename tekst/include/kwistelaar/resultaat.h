// The outcome of dividing one typed text, and the caption that shows it.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "kwistelaar/lettercodes.h"
#include "kwistelaar/zoeken.h"

namespace kwistelaar {

inline constexpr std::string_view voorvoegsel_afgebroken = "Afgebroken: ";
inline constexpr std::string_view melding_onregelmatig = "Onregelmatig gespeld woord, niet afbreekbaar.";
inline constexpr std::string_view melding_te_lang = "Woord te lang, niet afbreekbaar.";

enum class uitkomst { afgebroken, onregelmatig, te_lang };

struct afbreking {
    uitkomst soort = uitkomst::onregelmatig;
    // 126 codes of up to three letters, with a hyphen between every two.
    // Only the first `lengte` are written and read.
    std::array<char, 126 * 3 + 125> tekens;
    std::size_t lengte = 0;

    // The divided word in lower case, such as ra-men; empty unless afgebroken.
    std::string_view woord() const { return {tekens.data(), lengte}; }
    // What the panel shows after "Afgebroken: ", or the message itself.
    std::string_view regel() const;
};

// Divides a word already in codes on the caller's state: te_lang when it
// needs more than 126 codes, onregelmatig when it has no division, and on
// afgebroken t.pad holds the division.
uitkomst deel_codes(const codewoord& woord, toestand& t);

// Divides a Windows-1252 text, cut to its first 255 characters. A text that
// needs more than 126 letter codes is refused before the engine runs.
// Allocates nothing, so it can run for every line of a large input.
afbreking breek_tekst_af(std::string_view windows1252);
// The same on a state of the caller's, which saves setting up a fresh one
// for every word; one state per thread.
afbreking breek_tekst_af(std::string_view windows1252, toestand& t);

// The panel's caption: "Afgebroken: " and the division, or a message.
std::string resultaat_tekst(std::string_view windows1252);

}  // namespace kwistelaar
