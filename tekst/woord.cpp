#include "tekst/woord.h"

namespace kwistelaar {

// Not inlined: the compiler looks a thread's variable in a shared library up
// again after every call it cannot see into, which costs more per word than
// this one call.
[[gnu::noinline]] werkplaats& eigen_werkplaats() {
    thread_local werkplaats w;
    return w;
}

namespace {

// The seam where the rules are chosen: the engine's text of one word, as
// codes, divided.
deling deel_tekst(std::string_view windows1252, werkplaats& w) {
    codeer_woord(windows1252, w.codes);
    return deel_woord(w.codes, w.s);
}

}  // namespace

woorddeling deel(std::string_view utf8, const woordregels& r, werkplaats& w, bool ascii) {
    woorddeling d;
    // Plain ASCII is its own Windows-1252, one byte a character, and needs
    // no converter; a word in the list is looked up as converted.
    if (r.lijst == nullptr && (ascii || is_ascii(utf8))) {
        const std::size_t max = static_cast<std::size_t>(max_tekens);
        if (utf8.size() > max) {
            if (!r.afkappen) {
                d.soort = afloop::te_lang;
                return d;
            }
            utf8 = utf8.substr(0, max);
        }
        d.van = herkomst::ascii;
        d.lengte = utf8.size();
        d.regels = deel_tekst(utf8, w);
        d.soort = d.regels.soort;
        return d;
    }
    // No word of more bytes than max_woordbytes fits in 255 characters.
    if (!r.afkappen && utf8.size() > max_woordbytes) {
        d.soort = afloop::te_lang;
        return d;
    }
    const omgezet_woord& tekst = zet_om(utf8.substr(0, max_woordbytes), w.o);
    if (!r.afkappen && !tekst.volledig) {
        d.soort = afloop::te_lang;
        return d;
    }
    if (const uitzondering u = zoek_uitzondering(r.lijst, utf8, tekst, w.k); u.gevonden) {
        d.van = herkomst::uitzondering;
        d.lijst = u;
        d.soort = afloop::afgebroken;
        return d;
    }
    d.regels = deel_tekst(tekst.windows1252(), w);
    d.soort = d.regels.soort;
    return d;
}

}  // namespace kwistelaar
