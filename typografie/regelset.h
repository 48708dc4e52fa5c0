// The typographic rules as the text layer chooses them (tekst/regelsets.h):
// every rule-set folder of cmake/lagen.cmake gives one such regelset_<folder>.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/deling.h"
#include "engine/lettercodes.h"
#include "engine/snel.h"
#include "kwistelaar/breeksoort.h"
#include "typografie/typografisch.h"

namespace kwistelaar {

struct regelset_typografie {
    static constexpr std::string_view naam = "typografisch";
    using toestand = typografie_toestand;
    // A break is written into the word as it is spelt (ca-fé), for the rules
    // divide the accented letters as their base letters.
    static constexpr bool eigen_spelling = true;
    // The kind of a break for which the division left none.
    static constexpr breeksoort zonder = breeksoort::binnen_deel;

    static deling deel(std::string_view windows1252, codewoord& codes, snel_toestand&, toestand& t) {
        return deel_typografisch(windows1252, codes, t);
    }
    // The kinds stand beside the rules' own boundaries; a division of theirs
    // elsewhere (one syllable) has no break to ask about.
    static const breeksoort* soorten(const toestand& t, const std::uint8_t* grepen) {
        return grepen == t.grepen.data() ? t.soorten.data() : nullptr;
    }
};

}  // namespace kwistelaar
