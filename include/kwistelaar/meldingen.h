// What the window, afbreek and the web package show for a word that has no
// division, and before one that has; a program that speaks Dutch to its
// users may show the same.
#pragma once

#include <string_view>

#include "kwistelaar/afloop.h"

namespace kwistelaar {

inline constexpr std::string_view voorvoegsel_afgebroken = "Afgebroken: ";
inline constexpr std::string_view melding_onregelmatig = "Onregelmatig gespeld woord, niet afbreekbaar.";
inline constexpr std::string_view melding_te_lang = "Woord te lang, niet afbreekbaar.";

// The line for a word that has no division.
constexpr std::string_view melding_van(afloop a) {
    return a == afloop::te_lang ? melding_te_lang : melding_onregelmatig;
}

}  // namespace kwistelaar
