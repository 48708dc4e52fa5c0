#include "tekst/woord.h"

namespace kwistelaar {

// Not inlined: the compiler looks a thread's variable in a shared library up
// again after every call it cannot see into, which costs more per word than
// this one call.
[[gnu::noinline]] werkplaats& eigen_werkplaats() {
    thread_local werkplaats w;
    return w;
}

woorddeling deel_omgezet(std::string_view utf8, const woordregels& r, werkplaats& w) {
    woorddeling d;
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
    d.tekst = tekst.windows1252();
    d.regels = deel_tekst(d.tekst, r.regels, w);
    d.soort = afloop_van(d.regels.soort);
    return d;
}

}  // namespace kwistelaar
