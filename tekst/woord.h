// One word's trip through the engine: UTF-8 converted, coded and divided,
// and its breaks found back in the text as written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/deling.h"
#include "engine/lettercodes.h"
#include "tekst/omzetten.h"
#include "engine/snel.h"

namespace kwistelaar {

// No word of more bytes than this fits in 255 characters: a character takes
// at most four code points of four bytes each. Longer words are too long
// without looking further, which bounds what a stream holds back.
inline constexpr std::size_t max_woordbytes = 4096;

// What one thread needs to divide words, set up once and kept.
struct werkplaats {
    omzetter o;
    codewoord codes;
    snel_toestand s;
};

// Divides one UTF-8 word. With afkappen only its first 255 characters count,
// as for a word typed in the window or given to afbreek; otherwise a longer
// word is te_lang. The result holds until the next word on this werkplaats.
deling deel_utf8(std::string_view utf8, werkplaats& w, bool afkappen);

// The same in two steps, for a caller that looks at the converted word
// (w.o.woord()) in between: false when the word is te_lang, and then w.o
// need not hold it.
bool zet_woord_om(std::string_view utf8, werkplaats& w, bool afkappen);
deling deel_omgezet(werkplaats& w);

// One break of the word last divided.
struct breuk {
    int positie;       // the code that starts the next syllable
    std::size_t byte;  // the offset of its character in the UTF-8
    bool in_karakter;  // it falls inside a character, as in the j of ĳ
};

// Calls neem(breuk) for every break of the division d that leaves at least
// min_links characters before it and min_rechts after it. A character is a
// letter with its combining marks; ĳ counts as one, and a break inside it
// counts it before.
template <class F>
void voor_elke_breuk(const werkplaats& w, const deling& d, std::size_t min_links, std::size_t min_rechts, F&& neem) {
    const omgezet_woord& tekst = w.o.woord();
    // The first start is the word's own and the last its end.
    for (std::size_t j = 1; j + 1 < d.grepen.size(); ++j) {
        const int positie = d.grepen[j];
        const std::size_t plaats = w.codes.eerste_teken[static_cast<std::size_t>(positie)];
        const bool binnen = !tekst.eerste[plaats];
        const std::size_t voor = tekst.karakter[plaats] + (binnen ? 1u : 0u);
        if (voor < min_links || tekst.karakters - voor < min_rechts) continue;
        neem(breuk{positie, tekst.bron[plaats], binnen});
    }
}

// A word of plain ASCII of at most max_tekens bytes needs no converter:
// every byte is a character and the engine's text. Divides it, leaving w.o
// as it was.
inline deling deel_ascii(std::string_view ascii, werkplaats& w) {
    codeer_woord(ascii, w.codes);
    return deel_woord(w.codes, w.s);
}

// voor_elke_breuk for the word last divided by deel_ascii, of `lengte`
// bytes: a break's byte is its character, never inside one.
template <class F>
void voor_elke_ascii_breuk(const werkplaats& w, const deling& d, std::size_t lengte, std::size_t min_links,
                           std::size_t min_rechts, F&& neem) {
    for (std::size_t j = 1; j + 1 < d.grepen.size(); ++j) {
        const int positie = d.grepen[j];
        const std::size_t plaats = w.codes.eerste_teken[static_cast<std::size_t>(positie)];
        if (plaats < min_links || lengte - plaats < min_rechts) continue;
        neem(breuk{positie, plaats, false});
    }
}

// Each thread's own, set up at its first word.
werkplaats& eigen_werkplaats();

}  // namespace kwistelaar
