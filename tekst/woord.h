// One word's trip: UTF-8 converted, looked up in the author's exceptions,
// coded and divided by the rules chosen, and its breaks found back in the
// text as written with the minimums kept. Every caller takes a word this
// way: afbreekpunten, schrijf_deling (word mode, the window, Python) and
// running text (tekstafbreker, afbreken, HTML).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/deling.h"
#include "engine/lettercodes.h"
#include "engine/snel.h"
#include "kwistelaar/afbreken.h"
#include "tekst/omzetten.h"
#include "tekst/uitzonderingen.h"

namespace kwistelaar {

// What one thread needs to divide words, set up once and kept.
struct werkplaats {
    omzetter o;
    codewoord codes;
    snel_toestand s;
    sleutel k;  // the word as the exceptions know it, when there are any
};

// Each thread's own, set up at its first word.
werkplaats& eigen_werkplaats();

// How a word is taken.
struct woordregels {
    const uitzonderingen* lijst = nullptr;
    std::size_t min_links = 1;
    std::size_t min_rechts = 1;
    // Only the first 255 characters count, as for a word typed in the window
    // or given to afbreek; otherwise a longer word is te_lang.
    bool afkappen = false;
};

// Where a division came from: the word was plain ASCII and went straight to
// the engine, or it was converted first, or the author's list held it.
enum class herkomst : std::uint8_t { ascii, omgezet, uitzondering };

// A word divided. Holds until the next word on the same werkplaats.
struct woorddeling {
    afloop soort = afloop::onregelmatig;
    herkomst van = herkomst::omgezet;
    deling regels;            // the engine's syllables, unless van is uitzondering
    uitzondering lijst;       // the entry's breaks, when van is uitzondering
    std::size_t lengte = 0;  // bytes of the word as divided, for ascii
};

// The one function for one word. `ascii` says the caller knows the word to
// be plain ASCII; otherwise it is looked at.
woorddeling deel(std::string_view utf8, const woordregels& r, werkplaats& w, bool ascii = false);

// One break of the word last divided.
struct breuk {
    int positie;         // the code that starts the next syllable; 0 for an entry's break
    std::size_t letter;  // for an entry's break, the code point of its key it stands before
    std::size_t byte;    // the offset of its character in the UTF-8
    bool in_karakter;    // it falls inside a character, as in the j of ĳ
};

// Calls neem(breuk) for every break of d that leaves at least r.min_links
// characters before it and r.min_rechts after it. A character is a letter
// with its combining marks; ĳ counts as one, and a break inside it counts it
// before.
template <class F>
void voor_elke_breuk(const werkplaats& w, const woorddeling& d, const woordregels& r, F&& neem) {
    if (d.soort != afloop::afgebroken) return;
    const std::size_t min_links = r.min_links;
    const std::size_t min_rechts = r.min_rechts;
    const omgezet_woord& tekst = w.o.woord();
    switch (d.van) {
        case herkomst::ascii:
            // Every byte its own character.
            for (std::size_t j = 1; j + 1 < d.regels.grepen.size(); ++j) {
                const int positie = d.regels.grepen[j];
                const std::size_t plaats = w.codes.eerste_teken[static_cast<std::size_t>(positie)];
                if (plaats < min_links || d.lengte - plaats < min_rechts) continue;
                neem(breuk{positie, 0, plaats, false});
            }
            return;
        case herkomst::omgezet:
            // The first start is the word's own and the last its end.
            for (std::size_t j = 1; j + 1 < d.regels.grepen.size(); ++j) {
                const int positie = d.regels.grepen[j];
                const std::size_t plaats = w.codes.eerste_teken[static_cast<std::size_t>(positie)];
                const bool binnen = !tekst.eerste[plaats];
                const std::size_t voor = tekst.karakter[plaats] + (binnen ? 1u : 0u);
                if (voor < min_links || tekst.karakters - voor < min_rechts) continue;
                neem(breuk{positie, 0, tekst.bron[plaats], binnen});
            }
            return;
        case herkomst::uitzondering:
            voor_elke_uitzonderingsbreuk(d.lijst, tekst, w.k, min_links, min_rechts,
                                         [&](std::size_t letter, std::size_t byte, bool binnen) {
                                             neem(breuk{0, letter, byte, binnen});
                                         });
            return;
    }
}

}  // namespace kwistelaar
