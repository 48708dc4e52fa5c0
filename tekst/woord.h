// One word's trip: UTF-8 converted, looked up in the author's exceptions,
// coded and divided by the rules chosen, and its breaks found back in the
// text as written with the minimums kept. Every caller takes a word this
// way: afbreekpunten (Python), schrijf_deling (word mode, the window) and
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
#include "tekst/regelsets.h"
#include "tekst/uitzonderingen.h"

namespace kwistelaar {

// What one thread needs to divide words, set up once and kept.
struct werkplaats {
    omzetter o;
    codewoord codes;
    snel_toestand s;
    sleutel k;  // the word as the exceptions know it, when there are any
    regelsets::staten staten;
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
    regelset regels = regelset::lettergrepen;
    // The kinds of break kept; the rest are passed over.
    soortenset soorten = alle_soorten;
};

// Where a division came from: the word was plain ASCII and went straight to
// the engine, or it was converted first, or the author's list held it.
enum class herkomst : std::uint8_t { ascii, omgezet, uitzondering };

// A word divided. Holds until the next word on the same werkplaats.
struct woorddeling {
    afloop soort = afloop::onregelmatig;
    herkomst van = herkomst::omgezet;
    deling regels;       // the engine's syllables, unless van is uitzondering
    uitzondering lijst;  // the entry's breaks, when van is uitzondering
    // The characters of a word of plain ASCII, which are its bytes.
    std::size_t karakters = 0;
    // The engine's text of the word, which the positions of regels count.
    std::string_view tekst;
};

// The engine's outcome as the library speaks of it: the same values, so
// that it costs nothing.
constexpr afloop afloop_van(uitslag u) { return static_cast<afloop>(u); }
static_assert(afloop_van(uitslag::afgebroken) == afloop::afgebroken &&
              afloop_van(uitslag::onregelmatig) == afloop::onregelmatig &&
              afloop_van(uitslag::te_lang) == afloop::te_lang);

// The seam where the rules are chosen: the engine's text of one word, as
// codes, divided.
[[gnu::always_inline]] inline deling deel_tekst(std::string_view windows1252, regelset regels, werkplaats& w) {
    return met_regelset(
        regels, [&](auto i) __attribute__((always_inline)) {
            return regelset_nr<i>::deel(windows1252, w.codes, w.s, std::get<i>(w.staten));
        });
}

// The part of deel for a word that is not plain ASCII, or may be in a list.
woorddeling deel_omgezet(std::string_view utf8, const woordregels& r, werkplaats& w);

// The one function for one word. `ascii` says the caller knows the word to
// be plain ASCII; otherwise it is looked at. Plain ASCII is its own
// Windows-1252, one byte a character, and needs no converter; a word that
// may be in a list is looked up as converted.
[[gnu::always_inline]] inline woorddeling deel(std::string_view utf8, const woordregels& r, werkplaats& w,
                                               bool ascii = false) {
    if (r.lijst != nullptr || !(ascii || is_ascii(utf8))) return deel_omgezet(utf8, r, w);
    woorddeling d;
    const std::size_t max = static_cast<std::size_t>(max_tekens);
    if (utf8.size() > max) {
        if (!r.afkappen) {
            d.soort = afloop::te_lang;
            return d;
        }
        utf8 = utf8.substr(0, max);
    }
    d.van = herkomst::ascii;
    d.karakters = utf8.size();
    d.tekst = utf8;
    d.regels = deel_tekst(utf8, r.regels, w);
    d.soort = afloop_van(d.regels.soort);
    return d;
}

// One break of the word last divided.
struct breuk {
    int positie;         // the code that starts the next syllable; 0 for an entry's break
    std::size_t letter;  // for an entry's break, the code point of its key it stands before
    std::size_t byte;    // the offset of its character in the UTF-8
    bool in_karakter;    // it falls inside a character, as in the j of ĳ
    breeksoort soort;
};

// Every break of d that keeps the minimums, whatever its kind. The kind is
// read only by a caller that looks at it: unread, the compiler drops it.
template <class F>
[[gnu::always_inline]] inline void voor_alle_breuken(const werkplaats& w, const woorddeling& d, const woordregels& r,
                                                     F&& neem) {
    if (d.soort != afloop::afgebroken) return;
    const std::size_t min_links = r.min_links;
    const std::size_t min_rechts = r.min_rechts;
    if (d.van == herkomst::uitzondering) {
        voor_elke_uitzonderingsbreuk(d.lijst, w.o.woord(), w.k, min_links, min_rechts,
                                     [&](std::size_t letter, std::size_t byte, bool binnen) {
                                         neem(breuk{0, letter, byte, binnen, breeksoort::uitzondering});
                                     });
        return;
    }
    // The first start is the word's own and the last its end.
    const auto grepen = d.regels.grepen;
    // The kinds as the rule set left them, or one kind for every break.
    const breeksoort* soorten = nullptr;
    breeksoort zonder = breeksoort::onbekend;
    met_regelset(
        r.regels, [&](auto i) __attribute__((always_inline)) {
            soorten = regelset_nr<i>::soorten(std::get<i>(w.staten), grepen.data());
            zonder = regelset_nr<i>::zonder;
        });
    const auto soort_van = [&](std::size_t j) { return soorten != nullptr ? soorten[j] : zonder; };
    if (d.van == herkomst::ascii) {
        // Every byte its own character, so a break is kept when its byte lies
        // from min_links to karakters - min_rechts: one comparison, unsigned,
        // once the word is known to have a break and room for both.
        if (grepen.size() < 3 || d.karakters < min_links || d.karakters - min_links < min_rechts) return;
        const std::size_t ruimte = d.karakters - min_links - min_rechts;
        const std::uint8_t* const eerste_teken = w.codes.eerste_teken.data();
        const std::uint8_t* const eind = grepen.data() + grepen.size() - 1;
        for (const std::uint8_t* g = grepen.data() + 1; g < eind; ++g) {
            const std::size_t plaats = eerste_teken[*g];
            if (plaats - min_links > ruimte) continue;
            neem(breuk{*g, 0, plaats, false, soort_van(static_cast<std::size_t>(g - grepen.data()))});
        }
        return;
    }
    const omgezet_woord& tekst = w.o.woord();
    for (std::size_t j = 1; j + 1 < grepen.size(); ++j) {
        const int positie = grepen[j];
        const std::size_t plaats = w.codes.eerste_teken[static_cast<std::size_t>(positie)];
        const bool binnen = !tekst.eerste[plaats];
        const std::size_t voor = tekst.karakter[plaats] + (binnen ? 1u : 0u);
        if (voor < min_links || tekst.karakters - voor < min_rechts) continue;
        neem(breuk{positie, 0, tekst.bron[plaats], binnen, soort_van(j)});
    }
}

// Calls neem(breuk) for every break of d of a kind that r.soorten keeps and
// that leaves at least r.min_links characters before it and r.min_rechts
// after it. A character is a letter with its combining marks; ĳ counts as
// one, and a break inside it counts it before.
template <class F>
[[gnu::always_inline]] inline void voor_elke_breuk(const werkplaats& w, const woorddeling& d, const woordregels& r,
                                                   F&& neem) {
    // Every kind kept, as nearly always: the loop as it is, the kinds unread.
    if (r.soorten == alle_soorten) [[likely]] {
        voor_alle_breuken(w, d, r, neem);
        return;
    }
    const soortenset soorten = r.soorten;
    voor_alle_breuken(
        w, d, r, [&](const breuk& b) __attribute__((always_inline)) {
            if ((soorten & bit_van(b.soort)) != 0) neem(b);
        });
}

}  // namespace kwistelaar
