// The one way into the engine: a word in letter codes in, its syllables out.
#pragma once

#include <cstdint>
#include <span>

#include "engine/lettercodes.h"
#include "engine/snel.h"

namespace kwistelaar {

// What became of a word in the engine. The library names it afloop, with
// the same values in the same order (tekst/woord.h holds them to it): the
// engine sits below the public headers and sees none of them.
enum class uitslag : unsigned char {
    afgebroken,
    onregelmatig,  // no division by the rules
    te_lang,       // more than 126 codes
};

// A word divided: on afgebroken, the start of every syllable and then the end
// of the word (lengte + 1), rising; empty otherwise. The positions live in the
// workspace and hold until it divides the next word.
struct deling {
    uitslag soort = uitslag::onregelmatig;
    std::span<const std::uint8_t> grepen;
};

// Divides one coded word on a workspace that the caller keeps, one per
// thread: te_lang when the word needed more than 126 codes, onregelmatig when
// it has no division. Allocates nothing.
deling deel_woord(const codewoord& woord, snel_toestand& s);

}  // namespace kwistelaar
