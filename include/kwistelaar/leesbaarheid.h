// The readability of a Dutch text: its words, sentences and syllables, and
// its Flesch-Douma score.
//
//   const kwistelaar::leesbaarheid l = kwistelaar::meet_leesbaarheid("De kat zat op de mat. Het café ging dicht!");
//   // l.woorden == 10, l.zinnen == 2, l.lettergrepen == 11, l.zonder_deling == {{"café", 1}}
//   kwistelaar::flesch_douma(l.woorden, l.zinnen, l.lettergrepen);  // 117.485
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kwistelaar/afbreken.h"

namespace kwistelaar {

struct leesbaarheid {
    // Runs of letters as running text reads them, with the letters after an
    // apostrophe (' or ’) between letters inside: auto's and zo'n are one
    // word each. A hyphen, a digit, a superscript or any other sign ends a
    // word: e-mail is two, H₂O the words H and O.
    std::size_t woorden = 0;
    // Sentences that hold a word, ended as zinseinden ends them or by the
    // end of the text.
    std::size_t zinnen = 0;
    // The syllables of the words, each counted as tel_lettergrepen counts a token.
    std::size_t lettergrepen = 0;
    // The words counted by their vowels, in normal form C and small
    // letters, each with how often it came; in byte order.
    std::vector<std::pair<std::string, std::size_t>> zonder_deling;
};

// 206.835 - 0.93 x words per sentence - 77 x syllables per word; nothing
// without words or sentences. For totals over many texts, sum the counts and
// score the sums.
KWISTELAAR_API std::optional<double> flesch_douma(double woorden, double zinnen, double lettergrepen);

// A text that arrives in pieces, split anywhere. What follows the last white
// space of a piece is held back until more text or the end shows where its
// word and sentence end. o gives the exceptions and the rules (lettergrepen
// unset), as for tel_lettergrepen, and must outlive the meter.
class KWISTELAAR_API leesbaarheidsmeter {
public:
    explicit leesbaarheidsmeter(const opties& o = {});
    ~leesbaarheidsmeter();
    leesbaarheidsmeter(leesbaarheidsmeter&&) noexcept;
    leesbaarheidsmeter& operator=(leesbaarheidsmeter&&) noexcept;

    void voeg_toe(std::string_view stuk);
    // The text is complete: its counts. The next piece starts a new text.
    leesbaarheid sluit_af();

private:
    struct binnenkant;
    std::unique_ptr<binnenkant> b_;
};

// A whole text at once.
KWISTELAAR_API leesbaarheid meet_leesbaarheid(std::string_view tekst, const opties& o = {});

}  // namespace kwistelaar
