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
// `regels` is 1 for the typographic rule set, which the library does not
// have yet: until opties::regels exists every call divides by syllables.
KWISTELAAR_UIT(kw_zet_opties)
void kw_zet_opties(std::int32_t min_links, std::int32_t min_rechts, std::int32_t hoofdletters,
                   std::int32_t scheiding_lengte, const uitzonderingen* lijst, [[maybe_unused]] std::int32_t regels) {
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

// Appends well-formed UTF-8 to `uit` as UTF-16; a byte that is no UTF-8
// becomes U+FFFD, though text from a JavaScript string holds none.
char16_t* naar_utf16(const unsigned char* u, std::size_t n, char16_t* p) {
    auto vervolg = [&](std::size_t i) { return i < n && (u[i] & 0xC0) == 0x80; };
    for (std::size_t i = 0; i < n;) {
        const unsigned c = u[i];
        if (c < 0x80) {
            *p++ = static_cast<char16_t>(c);
            i += 1;
        } else if (c >= 0xC2 && c < 0xE0 && vervolg(i + 1)) {
            *p++ = static_cast<char16_t>(((c & 0x1F) << 6) | (u[i + 1] & 0x3F));
            i += 2;
        } else if (c >= 0xE0 && c < 0xF0 && vervolg(i + 1) && vervolg(i + 2)) {
            *p++ = static_cast<char16_t>(((c & 0x0F) << 12) | ((u[i + 1] & 0x3Fu) << 6) | (u[i + 2] & 0x3F));
            i += 3;
        } else if (c >= 0xF0 && c < 0xF5 && vervolg(i + 1) && vervolg(i + 2) && vervolg(i + 3)) {
            const std::uint32_t code =
                (((c & 0x07u) << 18) | ((u[i + 1] & 0x3Fu) << 12) | ((u[i + 2] & 0x3Fu) << 6) | (u[i + 3] & 0x3Fu)) -
                0x10000;
            *p++ = static_cast<char16_t>(0xD800 + (code >> 10));
            *p++ = static_cast<char16_t>(0xDC00 + (code & 0x3FF));
            i += 4;
        } else {
            *p++ = 0xFFFD;
            i += 1;
        }
    }
    return p;
}

}  // namespace

// Running text as afbreken divides it, written as UTF-16, which JavaScript
// makes a string of far faster than of UTF-8 with letters beyond ASCII in it
// (the soft hyphen is one): the text in the input with the separator at
// every break that vind_breuken finds, the one reader of running text that
// afbreken also goes by. The number of code units.
KWISTELAAR_UIT(kw_afbreken_utf16) std::uint32_t kw_afbreken_utf16(std::uint32_t lengte) {
    toestand& s = t();
    const std::string_view tekst = invoer(lengte);
    vind_breuken(tekst, s.o, eigen_werkplaats(), s.breuken);
    const std::string_view scheiding = s.o.scheiding.value_or("\xC2\xAD");
    const auto* u = reinterpret_cast<const unsigned char*>(tekst.data());
    const auto* sch = reinterpret_cast<const unsigned char*>(scheiding.data());
    s.utf16.resize(tekst.size() + s.breuken.size() * scheiding.size());
    char16_t* p = s.utf16.data();
    std::size_t vorige = 0;
    for (const std::size_t b : s.breuken) {
        p = naar_utf16(u + vorige, b - vorige, p);
        p = naar_utf16(sch, scheiding.size(), p);
        vorige = b;
    }
    p = naar_utf16(u + vorige, tekst.size() - vorige, p);
    s.utf16.resize(static_cast<std::size_t>(p - s.utf16.data()));
    return static_cast<std::uint32_t>(s.utf16.size());
}

KWISTELAAR_UIT(kw_utf16_plek) const char16_t* kw_utf16_plek() { return t().utf16.data(); }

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
