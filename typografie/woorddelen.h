// The word parts a word is made of: a cover of its letters by the parts of
// the inventory (typografie/woorddelen.txt), prefixes, stems, linking
// elements, suffixes and endings, and where the parts meet.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "typografie/typografisch.h"

namespace kwistelaar::woorddelen {

// The kinds of part, as woorddelen_tabel.h numbers them.
// na_medeklinker marks a stem that begins with a vowel and may follow a
// consonant at a joint (trek-ezel, aard-ap-pel); it is never a part alone.
// heel marks a stem that is a part of no compound the inventory was built
// from: it covers a word with prefixes and endings, but joins no other stem.
enum class deelsoort : std::uint8_t {
    stam = 1,
    voorvoegsel,
    achtervoegsel,
    uitgang,
    tussenklank,
    na_medeklinker,
    heel,
    rest  // a stem the word list held only inside compounds
};

// The longest word that is covered; longer ones keep the rules alone.
inline constexpr int max_letters = 63;

// One joint of a cover: the letter index where the next part begins, and
// what kind of break it is.
struct naad {
    std::uint8_t plek;
    breeksoort soort;
    // Whether the part after the joint is a word of the list itself, or a
    // prefix or suffix: a joint before a rest is a guess.
    bool zeker;
};

struct dekking {
    int aantal = 0;                       // joints, or -1 when no cover explains the word
    std::array<naad, max_letters> naden;  // the first `aantal`
};

// The best cover of the word's letters (a-z only, at most max_letters of
// them). A joint may fall only where `mag` has the letter index's bit: where
// a code of the engine begins, so that no unit (ij, oe, ch) is parted.
// `gesproken` marks the letter indexes where a spoken syllable begins, which
// decide between covers of the same cost.
dekking dek(std::string_view letters, std::uint64_t mag, std::uint64_t gesproken);

// Whether the letters are one part of the inventory, and of which kinds (one
// bit per deelsoort): for tests.
unsigned soorten_van(std::string_view letters);

}  // namespace kwistelaar::woorddelen
