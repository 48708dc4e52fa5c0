// What the WebAssembly module shows JavaScript: the library's own functions
// behind a few calls on numbers. JavaScript writes its text into the input
// buffer and reads the answer from the output buffer or the list of places;
// the options it sets hold until it sets others.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kwistelaar/afbreken.h"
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
// Where the last call that gives a list of numbers put them.
KWISTELAAR_UIT(kw_getallen) const std::uint32_t* kw_getallen() { return t().getallen.data(); }

// The options of every following call: a minimum below 0 is unset, and so is
// the separator when its length is below 0; it is the first bytes of the
// input. `lijst` is a list of exceptions from kw_lees_uitzonderingen, or 0.
// `regels` is 0 for the syllable rules, 1 for the typographic ones, and
// below 0 unset: each call's own default, as in the library.
KWISTELAAR_UIT(kw_zet_opties)
void kw_zet_opties(std::int32_t min_links, std::int32_t min_rechts, std::int32_t hoofdletters,
                   std::int32_t scheiding_lengte, const uitzonderingen* lijst, std::int32_t regels) {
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
    s.uitvoer = afbreken(invoer(lengte), s.o);
    return static_cast<std::uint32_t>(s.uitvoer.size());
}

namespace {

// Writes well-formed UTF-8 as code units of T: UTF-16, or Latin-1 without
// the C1 controls (0x80 to 0x9F), where a browser's TextDecoder reads
// windows-1252. A byte that is no UTF-8 becomes U+FFFD, though text from a
// JavaScript string holds none. Null when a character does not fit in T.
template <class T>
T* schrijf_als(const unsigned char* u, std::size_t n, T* p) {
    auto vervolg = [&](std::size_t i) { return i < n && (u[i] & 0xC0) == 0x80; };
    for (std::size_t i = 0; i < n;) {
        const unsigned c = u[i];
        std::uint32_t code = 0xFFFD;
        std::size_t stap = 1;
        if (c < 0x80) {
            *p++ = static_cast<T>(c);
            ++i;
            continue;
        }
        if (c >= 0xC2 && c < 0xE0 && vervolg(i + 1)) {
            code = ((c & 0x1Fu) << 6) | (u[i + 1] & 0x3Fu);
            stap = 2;
        } else if (c >= 0xE0 && c < 0xF0 && vervolg(i + 1) && vervolg(i + 2)) {
            code = ((c & 0x0Fu) << 12) | ((u[i + 1] & 0x3Fu) << 6) | (u[i + 2] & 0x3Fu);
            stap = 3;
        } else if (c >= 0xF0 && c < 0xF5 && vervolg(i + 1) && vervolg(i + 2) && vervolg(i + 3)) {
            code = ((c & 0x07u) << 18) | ((u[i + 1] & 0x3Fu) << 12) | ((u[i + 2] & 0x3Fu) << 6) | (u[i + 3] & 0x3Fu);
            stap = 4;
        }
        i += stap;
        if constexpr (sizeof(T) == 1) {
            if (code < 0xA0 || code > 0xFF) return nullptr;
            *p++ = static_cast<T>(code);
        } else if (code >= 0x10000) {
            code -= 0x10000;
            *p++ = static_cast<T>(0xD800 + (code >> 10));
            *p++ = static_cast<T>(0xDC00 + (code & 0x3FF));
        } else {
            *p++ = static_cast<T>(code);
        }
    }
    return p;
}

// The text in the input with the separator at every break found, as T;
// false when a character does not fit.
template <class T>
bool schrijf_tekst(std::string_view tekst, std::string_view scheiding, const std::vector<std::size_t>& breuken,
                   std::vector<T>& uit) {
    const auto* u = reinterpret_cast<const unsigned char*>(tekst.data());
    const auto* sch = reinterpret_cast<const unsigned char*>(scheiding.data());
    uit.resize(tekst.size() + breuken.size() * scheiding.size());
    T* p = uit.data();
    std::size_t vorige = 0;
    for (const std::size_t b : breuken) {
        if ((p = schrijf_als(u + vorige, b - vorige, p)) == nullptr) return false;
        if ((p = schrijf_als(sch, scheiding.size(), p)) == nullptr) return false;
        vorige = b;
    }
    if ((p = schrijf_als(u + vorige, tekst.size() - vorige, p)) == nullptr) return false;
    uit.resize(static_cast<std::size_t>(p - uit.data()));
    return true;
}

}  // namespace

// Running text as afbreken divides it, for a JavaScript string: the text in
// the input with the separator at every break that vind_breuken finds (the
// one reader of running text, which afbreken also goes by), written as
// Latin-1 when every character fits and else as UTF-16, which JavaScript
// makes a string of far faster than of UTF-8 with letters beyond ASCII in it
// (the soft hyphen is one). The number of code units, times 2, plus 1 for
// UTF-16; they lie at kw_js_plek.
KWISTELAAR_UIT(kw_afbreken_js) std::uint32_t kw_afbreken_js(std::uint32_t lengte) {
    toestand& s = t();
    const std::string_view tekst = invoer(lengte);
    vind_breuken(tekst, s.o, eigen_werkplaats(), s.breuken);
    const std::string_view scheiding = s.o.scheiding.value_or("\xC2\xAD");
    s.breed = !schrijf_tekst(tekst, scheiding, s.breuken, s.latijn);
    if (!s.breed) return static_cast<std::uint32_t>(s.latijn.size()) * 2;
    schrijf_tekst(tekst, scheiding, s.breuken, s.utf16);
    return static_cast<std::uint32_t>(s.utf16.size()) * 2 + 1;
}

KWISTELAAR_UIT(kw_js_plek) const void* kw_js_plek() {
    return t().breed ? static_cast<const void*>(t().utf16.data()) : static_cast<const void*>(t().latijn.data());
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
