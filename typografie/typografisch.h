// Words divided as Dutch typesetting divides them: at the joints of prefixes,
// suffixes and compounds, and with the consonants between two vowels split as
// the spelling splits them (kas-ten, ven-ster) rather than as they are spoken
// (ka-sten). The spoken syllables of deel_woord stay underneath: this only
// moves their boundaries.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/deling.h"
#include "engine/lettercodes.h"
#include "engine/snel.h"
#include "kwistelaar/breeksoort.h"

namespace kwistelaar {

// What a break parts is the library's own breeksoort, so that the kinds
// recorded here reach every API as they are: binnen_deel, naad,
// na_voorvoegsel and voor_achtervoegsel (onbekend and uitzondering are the
// library's, never this layer's).

// Fixed-size scratch, one per thread; nothing is cleared between words.
struct typografie_toestand {
    snel_toestand snel;
    // The text with accents taken off, as it is coded.
    std::array<char, max_tekens> tekst{};
    // One piece of the text between two letters with a diaeresis.
    codewoord stuk;
    // One bit per code position (0-127) where a word part begins, so that a
    // break falls there if it falls between these two vowels at all: after
    // a prefix, before a suffix, at a diaeresis, where a part of a compound
    // begins. In `samenstelling` only the last of these, as the part keeps
    // its first letter. Bits, not bytes, so that the last joint between two
    // vowels is found without a loop and a word starts with four stores.
    std::array<std::uint64_t, 2> naden{};
    std::array<std::uint64_t, 2> samenstelling{};
    // One bit per code position that holds a vowel.
    std::array<std::uint64_t, 2> klinkers{};
    // The word's codes with eight zero codes on either side (position p at
    // omringd[8 + p]), so that the rules read around a position without
    // testing where the word ends; sixteen bytes from the position after the
    // longest word may be read at once.
    std::array<lettercode, 8 + max_codes + 1 + 16> omringd{};
    std::array<std::uint8_t, max_codes + 2> grepen{};
    // The kind of each boundary in grepen, the start and the end as
    // binnen_deel; and per code position the kind of the joint there, read
    // only where naden has its bit.
    std::array<breeksoort, max_codes + 2> soorten{};
    std::array<breeksoort, max_codes + 2> naadsoort{};
};

// Divides one word, given as the engine's Windows-1252 text (capitals and
// accented letters allowed), by the typographic rules. Fills `codes` as
// codeer_woord does, so that codes.eerste_teken maps every code position back
// to the character in `tekst`, and returns the syllable starts as deel_woord
// does: afgebroken with the starts and then the end, te_lang or onregelmatig.
// The positions live in `t` until its next word. Allocates nothing and throws
// nothing.
deling deel_typografisch(std::string_view tekst, codewoord& codes, typografie_toestand& t);

}  // namespace kwistelaar
