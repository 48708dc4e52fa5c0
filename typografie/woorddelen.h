// The word parts a word is made of: a cover of its letters by the parts of
// the inventory (typografie/woorddelen.txt), prefixes, stems, linking
// elements, suffixes and endings, and where the parts meet.
#pragma once

#include <array>
#include <cstdint>
#include <span>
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
    rest,  // a stem the word list held only inside compounds
    // A stem that takes a linking s before another stem, as the dictionary
    // says (raads-lid, stads-park); after any other stem an s begins the
    // next part (dienst-re-ge-ling, wel-stand). Never a part alone.
    koppel_s,
    // A stem of three letters that may end a compound after a stem of four
    // letters or more (raads-lid, zee-vis); any other of three follows no
    // stem (cent+rum, gesp+rek). Never a part alone.
    kort_eind,
    // A stem kept whole though it may be two parts joined (aardappel,
    // tandarts): a cover by it says nothing of the joints inside it, where a
    // cover by any other says there are none (ge-lo-ven, not gel-oven).
    samengesteld
};

// The score of a cover, lowest best, in half points. Fewer parts first: a
// stem costs 10, so that one part that covers the word (beter, geloven)
// beats two that also do (be+ter, gel+oven). A suffix or an ending costs
// less than a stem, so that an inflected stem (soort+en) is as good as a
// stem of its own. A stem of three letters or fewer costs more: short
// words fit inside too many others (met+aal in metaal).
constexpr int kosten_stam = 20;
constexpr int kosten_kort = 8;  // a stem of three letters or fewer, on top
constexpr int kosten_voorvoegsel = 20;
constexpr int kosten_achtervoegsel = 12;
constexpr int kosten_uitgang = 8;
constexpr int kosten_tussenklank = 6;
// A joint of a consonant before a vowel is where the word is parted against
// its sound (hout|s|oorten beside hout|soorten, gel|oven beside ge|loven):
// allowed only between parts of four letters or more, and then at a cost, so
// that a cover without it wins.
constexpr int kosten_tegen_klank = 12;
// A joint where a spoken syllable begins, as evidence between two covers of
// the same cost.
constexpr int bonus_gesproken = 1;

// States of the cover: before a stem (at the start, after a prefix or a
// linking element); after a stem or a suffix, where anything may follow; or
// after an ending, which only another ending or a linking element may
// follow (aandeelhouder-tjes, not aandeelhouder+t+jes).
enum toestand : int { voor_stam = 0, na_stam = 1, na_uitgang = 2, na_tussenklank = 3, na_heel = 4 };
constexpr int toestanden = 5;

constexpr unsigned bit(deelsoort s) { return 1u << static_cast<unsigned>(s); }
constexpr unsigned mag_na[toestanden] = {
    bit(deelsoort::stam) | bit(deelsoort::voorvoegsel),
    bit(deelsoort::stam) | bit(deelsoort::voorvoegsel) | bit(deelsoort::achtervoegsel) | bit(deelsoort::uitgang) |
        bit(deelsoort::tussenklank),
    bit(deelsoort::uitgang) | bit(deelsoort::tussenklank),
    bit(deelsoort::stam) | bit(deelsoort::voorvoegsel),
    bit(deelsoort::uitgang) | bit(deelsoort::achtervoegsel),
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
    // A bit per letter index inside a samengesteld stem of the cover, after
    // its first letter: where the cover cannot say that no joint lies.
    std::uint64_t onzeker = 0;
};

// The best cover of the word's letters (a-z only, at most max_letters of
// them). A part may begin only where `mag` has the letter index's bit: where
// a code of the engine begins, so that no unit (ij, oe, ch) is parted.
// `gesproken` marks the letter indexes where a spoken syllable begins, which
// decide between covers of the same cost.
dekking dek(std::string_view letters, std::uint64_t mag, std::uint64_t gesproken);

// For each end in `einden` (a letter index, at most letters.size()), where
// the longest stem of the inventory of three letters or more that ends there
// begins: at 0 or where `mag` has the letter index's bit (where a code of the
// engine begins); max_letters for none. One walk from each letter serves all
// ends. For the diminutives: aar|tje beside kaart|je.
void begin_van_stammen(std::string_view letters, std::uint64_t mag, std::span<const int> einden, std::span<int> begin);

// Whether the letters are one part of the inventory, and of which kinds (one
// bit per deelsoort): for tests.
unsigned soorten_van(std::string_view letters);

}  // namespace kwistelaar::woorddelen
