// The library's side of a woordtelling: running text hands it each word it
// asked the rules about.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "kwistelaar/afbreken.h"

namespace kwistelaar::detail {

// What running text knows of a word it counts for the first time.
struct getelde {
    afloop soort = afloop::afgebroken;
    bool uitzondering = false;   // divided by the list of exceptions
    bool onzekere_naad = false;  // see woordtelling::nakijken
    bool naad = false;           // a joint of a compound among its breaks
    std::size_t tekens = 0;
    std::span<const std::size_t> breuken;  // offsets into the word, ascending
    std::span<const breeksoort> soorten;
};

struct teller {
    // Counts a word seen before in the same form, which lies from `begin` to
    // `eind` in the text being counted; false for a new form, which nieuw
    // then counts.
    static bool bekend(woordtelling& t, std::string_view woord, std::size_t begin, std::size_t eind);
    static void nieuw(woordtelling& t, std::string_view woord, std::size_t begin, std::size_t eind, const getelde& g);

    // For HTML, which gives running text one text node at a time and takes
    // back the pieces of a word that inline markup parts. A new text begins:
    static void begin_tekst(woordtelling& t);
    // Takes back the first word of the text, if it begins it.
    static void neem_eerste_terug(woordtelling& t);
    // The text, `lengte` bytes, is done: its last word, if it ends it, is
    // kept to be taken back should the next text go on with it.
    static void sluit_tekst(woordtelling& t, std::size_t lengte);
    static void neem_vorige_laatste_terug(woordtelling& t);
};

}  // namespace kwistelaar::detail
