// The syllables of a word or of a token, punctuation and all, for counting.
//
//   kwistelaar::grepen g;
//   kwistelaar::tel_lettergrepen("auto's", {}, g);  // g.aantal == 2, g.snedes == {2}: au|to's
//   kwistelaar::tel_lettergrepen("café", {}, g);    // g.aantal == 2, g.geschat: counted by its vowels
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "kwistelaar/afbreken.h"
#include "kwistelaar/afloop.h"

namespace kwistelaar {

struct grepen {
    // The outcome of the first word the rules could not divide, leaving out
    // words without vowels; afgebroken when every word was divided, and for
    // a token without letters.
    afloop soort = afloop::afgebroken;
    std::size_t aantal = 0;
    // The count rests on vowels: a word in it has no division, or the token
    // has letters but no word that counts, and is taken as one syllable.
    bool geschat = false;
    // Where the syllables after the first begin, as byte offsets, ascending:
    // aantal - 1 of them unless geschat. The first syllable takes what goes
    // before its letters, the last what comes after ("(on", "der", "tus",
    // "sen),").
    std::vector<std::size_t> snedes;
};

// Each word of the token (a run of letters and their combining marks, as
// running text reads one) divided alone, without minimums, capitals,
// addresses or soft hyphens to leave it whole: syllables are there whatever
// typesetting does. A word the rules cannot divide counts its groups of
// vowels (a, e, i, o, u, y, case and accents aside), and a word with
// neither (the s of auto's, the x of x²) adds none; a token with letters
// has at least one syllable, one without none. o gives the exceptions and
// the rules, lettergrepen unset; its minimums, capitals and kinds do not
// apply. `uit` is replaced; reusing it allocates nothing once it has grown.
KWISTELAAR_API void tel_lettergrepen(std::string_view token, const opties& o, grepen& uit);

}  // namespace kwistelaar
