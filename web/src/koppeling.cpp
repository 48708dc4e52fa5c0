// What the WebAssembly module shows JavaScript: the library's own functions
// behind a few calls on numbers. JavaScript writes its text into the input
// buffer and reads the answer from the output buffer or the list of places;
// the options it sets hold until it sets others.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kwistelaar/afbreken.h"
#include "kwistelaar/lettergrepen.h"
#include "tekst/meldingen.h"
#include "tekst/stroom.h"
#include "tekst/uitzonderingen.h"
#include "tekst/woord.h"
#include "web/src/koppeling.h"

namespace kwistelaar::web {

toestand& t() {
    static toestand s;
    return s;
}

}  // namespace kwistelaar::web

using namespace kwistelaar;
using namespace kwistelaar::web;

// Room for `lengte` bytes of input; the pointer holds until the next call.
KWISTELAAR_UIT(kw_invoer) char* kw_invoer(std::uint32_t lengte) {
    if (t().invoer.size() < lengte) t().invoer.resize(lengte);
    return t().invoer.data();
}

KWISTELAAR_UIT(kw_uitvoer) const char* kw_uitvoer() { return t().uitvoer.data(); }
KWISTELAAR_UIT(kw_plaatsen) std::uint32_t* kw_plaatsen() { return t().plaatsen; }
KWISTELAAR_UIT(kw_soorten) const breeksoort* kw_soorten() { return t().soorten.data(); }
// Where the last call that gives a list of numbers put them.
KWISTELAAR_UIT(kw_getallen) const std::uint32_t* kw_getallen() { return t().getallen.data(); }

// The options of every following call: a minimum below 0 is unset, and so is
// the separator when its length is below 0; it is the first bytes of the
// input. `lijst` is a list of exceptions from kw_lees_uitzonderingen, or 0.
// `regels` is 0 for the syllable rules, 1 for the typographic ones, and
// below 0 unset: each call's own default, as in the library. `soorten` is
// the set of kinds of break kept (opties::soorten), all when below 0.
KWISTELAAR_UIT(kw_zet_opties)
void kw_zet_opties(std::int32_t min_links, std::int32_t min_rechts, std::int32_t hoofdletters,
                   std::int32_t scheiding_lengte, const uitzonderingen* lijst, std::int32_t regels,
                   std::int32_t soorten) {
    toestand& s = t();
    s.o = opties{};
    if (min_links >= 0) s.o.min_links = static_cast<std::size_t>(min_links);
    if (min_rechts >= 0) s.o.min_rechts = static_cast<std::size_t>(min_rechts);
    s.o.hoofdletters = hoofdletters != 0;
    if (scheiding_lengte >= 0) {
        s.scheiding.assign(invoer(static_cast<std::uint32_t>(scheiding_lengte)));
        s.o.scheiding = s.scheiding;
    }
    s.o.uitzonderingen = lijst;
    if (regels >= 0) s.o.regels = regels == 0 ? regelset::lettergrepen : regelset::typografisch;
    if (soorten >= 0) s.o.soorten = static_cast<soortenset>(soorten) & alle_soorten;
}

// Names of kinds separated by commas, in the input, as a set for
// kw_zet_opties; below 0 when one of them is no kind.
KWISTELAAR_UIT(kw_lees_soorten) std::int32_t kw_lees_soorten(std::uint32_t lengte) {
    soortenset uit = 0;
    if (lees_soorten(invoer(lengte), uit)) return -1;
    return static_cast<std::int32_t>(uit);
}

// The breaks of the word in the input, as UTF-16 offsets in kw_plaatsen:
// the number of breaks times 4, plus the afloop.
KWISTELAAR_UIT(kw_afbreekpunten) std::uint32_t kw_afbreekpunten(std::uint32_t lengte, std::int32_t ascii) {
    toestand& s = t();
    const std::string_view woord = invoer(lengte);
    const breekpunten b = afbreekpunten(woord, s.o);
    for (std::size_t i = 0; i < b.aantal; ++i) s.plaatsen[i] = static_cast<std::uint32_t>(b.plaats[i]);
    if (ascii == 0) naar_utf16(woord, s.plaatsen, b.aantal);
    return static_cast<std::uint32_t>(b.aantal) * 4 + static_cast<std::uint32_t>(b.soort);
}

// The same, and the kind of each break in kw_soorten.
KWISTELAAR_UIT(kw_breeksoorten) std::uint32_t kw_breeksoorten(std::uint32_t lengte, std::int32_t ascii) {
    toestand& s = t();
    const std::string_view woord = invoer(lengte);
    const breekpunten b = afbreekpunten(woord, s.o, s.soorten);
    for (std::size_t i = 0; i < b.aantal; ++i) s.plaatsen[i] = static_cast<std::uint32_t>(b.plaats[i]);
    if (ascii == 0) naar_utf16(woord, s.plaatsen, b.aantal);
    return static_cast<std::uint32_t>(b.aantal) * 4 + static_cast<std::uint32_t>(b.soort);
}

// The syllables of the word or token in the input, as the library counts
// them: its number of syllables times 8, plus 4 when the count rests on its
// vowels, plus the afloop. Where the syllables after the first begin lie in
// kw_getallen as UTF-16 offsets, one fewer than the syllables unless counted
// by the vowels. `ascii` as for kw_afbreekpunten.
KWISTELAAR_UIT(kw_lettergrepen) std::uint32_t kw_lettergrepen(std::uint32_t lengte, std::int32_t ascii) {
    toestand& s = t();
    const std::string_view token = invoer(lengte);
    tel_lettergrepen(token, s.o, s.grepen);
    s.getallen.assign(s.grepen.snedes.begin(), s.grepen.snedes.end());
    if (ascii == 0) naar_utf16(token, s.getallen.data(), s.getallen.size());
    return static_cast<std::uint32_t>(s.grepen.aantal) * 8 + (s.grepen.geschat ? 4u : 0u) +
           static_cast<std::uint32_t>(s.grepen.soort);
}

// The division as afbreek writes it in the output, its length times 4 plus
// the afloop.
KWISTELAAR_UIT(kw_schrijf_deling) std::uint32_t kw_schrijf_deling(std::uint32_t lengte) {
    toestand& s = t();
    const afloop a = schrijf_deling(invoer(lengte), s.uitvoer, s.o);
    return static_cast<std::uint32_t>(s.uitvoer.size()) * 4 + static_cast<std::uint32_t>(a);
}

// Running text divided, in the output; its length.
KWISTELAAR_UIT(kw_afbreken) std::uint32_t kw_afbreken(std::uint32_t lengte) {
    toestand& s = t();
    schrijf_afgebroken(invoer(lengte), s.o, eigen_werkplaats(), s.uitvoer);
    return static_cast<std::uint32_t>(s.uitvoer.size());
}

namespace {

// A code point of three or four bytes from u[i] on, and how many bytes it
// takes; a byte that is no UTF-8 is U+FFFD, though text from a JavaScript
// string holds none.
std::uint32_t lees_teken(const unsigned char* u, std::size_t n, std::size_t i, std::size_t& stap) {
    auto vervolg = [&](std::size_t k) { return k < n && (u[k] & 0xC0) == 0x80; };
    const unsigned c = u[i];
    stap = 1;
    if (c >= 0xE0 && c < 0xF0 && vervolg(i + 1) && vervolg(i + 2)) {
        stap = 3;
        return ((c & 0x0Fu) << 12) | ((u[i + 1] & 0x3Fu) << 6) | (u[i + 2] & 0x3Fu);
    }
    if (c >= 0xF0 && c < 0xF5 && vervolg(i + 1) && vervolg(i + 2) && vervolg(i + 3)) {
        stap = 4;
        return ((c & 0x07u) << 18) | ((u[i + 1] & 0x3Fu) << 12) | ((u[i + 2] & 0x3Fu) << 6) | (u[i + 3] & 0x3Fu);
    }
    return 0xFFFD;
}

// Writes UTF-8 from u[i] on as code units of T from p[j] on: UTF-16, or
// Latin-1 without the C1 controls (0x80 to 0x9F), where a browser's
// TextDecoder reads windows-1252. Latin-1 may be written over the UTF-8
// itself, which it never outruns. Stops, false, at a character that does
// not fit in T; i and j are then where it lies.
template <class T>
bool schrijf_als(const unsigned char* u, std::size_t n, std::size_t& i, T* p, std::size_t& j) {
    while (i < n) {
        const unsigned c = u[i];
        if (c < 0x80) {
            // Most of a Dutch text is ASCII: the run up to the next other
            // byte, of at most eight, at once where eight can be read.
            if (i + 8 > n) {
                p[j++] = static_cast<T>(c);
                ++i;
                continue;
            }
            std::uint64_t acht;
            std::memcpy(&acht, u + i, 8);
            const std::uint64_t hoog = acht & 0x8080808080808080ull;
            const std::size_t k = hoog == 0 ? 8 : static_cast<std::size_t>(std::countr_zero(hoog)) / 8;
            if constexpr (sizeof(T) == 1) {
                // Over the UTF-8 itself: not one byte past the run.
                std::memmove(p + j, u + i, k);
            } else {
                // All eight, of which the code units past the run are written
                // again: there is room, since each byte left gives one.
                for (std::size_t m = 0; m < 8; ++m) p[j + m] = u[i + m];
            }
            i += k;
            j += k;
            continue;
        }
        // Two bytes, as the soft hyphen and the accented letters are, at once.
        if (c >= 0xC2 && c < 0xE0 && i + 1 < n && (u[i + 1] & 0xC0) == 0x80) {
            const std::uint32_t code = ((c & 0x1Fu) << 6) | (u[i + 1] & 0x3Fu);
            if constexpr (sizeof(T) == 1) {
                if (code < 0xA0 || code > 0xFF) return false;
            }
            p[j++] = static_cast<T>(code);
            i += 2;
            continue;
        }
        if constexpr (sizeof(T) == 1) {
            return false;  // three bytes or four, or no UTF-8: none of it Latin-1
        } else {
            std::size_t stap = 1;
            std::uint32_t code = lees_teken(u, n, i, stap);
            if (code >= 0x10000) {
                code -= 0x10000;
                p[j++] = static_cast<T>(0xD800 + (code >> 10));
                p[j++] = static_cast<T>(0xDC00 + (code & 0x3FF));
            } else {
                p[j++] = static_cast<T>(code);
            }
            i += stap;
        }
    }
    return true;
}

}  // namespace

// Running text as afbreken divides it, for a JavaScript string: written as
// Latin-1 when every character fits and else as UTF-16, which JavaScript
// makes a string of far faster than of UTF-8 with letters beyond ASCII in it
// (the soft hyphen is one). The number of code units, times 2, plus 1 for
// UTF-16; they lie at kw_js_plek.
KWISTELAAR_UIT(kw_afbreken_js) std::uint32_t kw_afbreken_js(std::uint32_t lengte) {
    toestand& s = t();
    schrijf_afgebroken(invoer(lengte), s.o, eigen_werkplaats(), s.uitvoer);
    auto* u = reinterpret_cast<unsigned char*>(s.uitvoer.data());
    const std::size_t n = s.uitvoer.size();
    std::size_t i = 0;
    std::size_t j = 0;
    s.breed = !schrijf_als(u, n, i, u, j);
    if (!s.breed) return static_cast<std::uint32_t>(j) * 2;
    // The Latin-1 so far widened, and the rest from where it stopped; a code
    // unit takes a byte of UTF-8 at least.
    if (s.utf16.size() < j + n - i) s.utf16.resize(j + n - i);
    char16_t* p = s.utf16.data();
    std::copy(u, u + j, p);
    schrijf_als(u, n, i, p, j);
    return static_cast<std::uint32_t>(j) * 2 + 1;
}

KWISTELAAR_UIT(kw_js_plek) const void* kw_js_plek() {
    return t().breed ? static_cast<const void*>(t().utf16.data()) : static_cast<const void*>(t().uitvoer.data());
}

// The message afbreek prints for a word without division.
KWISTELAAR_UIT(kw_melding) std::uint32_t kw_melding(std::int32_t soort) {
    toestand& s = t();
    s.uitvoer.assign(melding_van(static_cast<afloop>(soort)));
    return static_cast<std::uint32_t>(s.uitvoer.size());
}

// A list of exceptions read from the input: its text, then its name. Null
// when a line is faulty, and the message is in the output, as afbreek has it
// after "afbreek: ".
KWISTELAAR_UIT(kw_lees_uitzonderingen)
uitzonderingen* kw_lees_uitzonderingen(std::uint32_t lengte, std::uint32_t naam_lengte) {
    toestand& s = t();
    const std::string_view alles = invoer(lengte + naam_lengte);
    auto lijst = std::make_unique<uitzonderingen>();
    detail::leesfout fout;
    if (!lees_in(*lijst, alles.substr(0, lengte), alles.substr(lengte), fout)) {
        s.uitvoer = fout.tekst();
        return nullptr;
    }
    return lijst.release();
}

KWISTELAAR_UIT(kw_laat_uitzonderingen) void kw_laat_uitzonderingen(uitzonderingen* lijst) { delete lijst; }

// Every break in a running text in the input, as afbreken puts its
// separators, in kw_getallen as UTF-16 offsets; their number.
KWISTELAAR_UIT(kw_vind_breuken) std::uint32_t kw_vind_breuken(std::uint32_t lengte) {
    toestand& s = t();
    const std::string_view tekst = invoer(lengte);
    vind_breuken(tekst, s.o, eigen_werkplaats(), s.breuken);
    s.getallen.assign(s.breuken.begin(), s.breuken.end());
    naar_utf16(tekst, s.getallen.data(), s.getallen.size());
    return static_cast<std::uint32_t>(s.breuken.size());
}
