#include <cstring>
#include <string>

#include "kwistelaar/afbreken.h"
#include "kwistelaar/woord.h"
#include "sleutel.h"
#include "werkplaats.h"

namespace kwistelaar {

// Not inlined: the compiler looks a thread's variable in a shared library up
// again after every call it cannot see into, which costs more per word than
// this one call.
[[gnu::noinline]] werkplaats& eigen_werkplaats() {
    thread_local werkplaats w;
    return w;
}

breekpunten afbreekpunten(std::string_view woord, const opties& o, werkplaats& w) {
    breekpunten uit;
    if (!zet_woord_om(woord, w, false)) {
        uit.soort = afloop::te_lang;
        return uit;
    }
    const std::size_t min_links = o.min_links.value_or(1);
    const std::size_t min_rechts = o.min_rechts.value_or(1);
    // No separator can stand inside a character.
    sleutel s;
    if (const uitzondering u = zoek_uitzondering(o.uitzonderingen, woord, w.o.woord(), s); u.gevonden) {
        uit.soort = afloop::afgebroken;
        voor_elke_uitzonderingsbreuk(u, w.o.woord(), s, min_links, min_rechts,
                                     [&uit](std::size_t, std::size_t byte, bool binnen) {
                                         if (!binnen) uit.plaats[uit.aantal++] = byte;
                                     });
        return uit;
    }
    const deling d = deel_omgezet(w);
    uit.soort = d.soort;
    voor_elke_breuk(w, d, min_links, min_rechts, [&uit](const breuk& b) {
        if (!b.in_karakter) uit.plaats[uit.aantal++] = b.byte;
    });
    return uit;
}

breekpunten afbreekpunten(std::string_view woord, const opties& o) {
    return afbreekpunten(woord, o, eigen_werkplaats());
}

afloop schrijf_deling(std::string_view woord, std::string& uit, const opties& o) {
    werkplaats& w = eigen_werkplaats();
    uit.clear();
    const std::string_view scheiding = o.scheiding.value_or("-");
    const std::size_t min_links = o.min_links.value_or(1);
    const std::size_t min_rechts = o.min_rechts.value_or(1);
    zet_woord_om(woord, w, true);  // only the first 255 characters count, so never too long here
    sleutel s;
    if (const uitzondering u = zoek_uitzondering(o.uitzonderingen, woord, w.o.woord(), s); u.gevonden) {
        // The entry as the list holds it: in lower case, accents and all.
        const std::string_view tekst = s.tekst();
        std::size_t vorige = 0;
        voor_elke_uitzonderingsbreuk(u, w.o.woord(), s, min_links, min_rechts,
                                     [&](std::size_t letter, std::size_t, bool) {
                                         uit.append(tekst.substr(vorige, s.byte_van(letter) - vorige));
                                         uit += scheiding;
                                         vorige = s.byte_van(letter);
                                     });
        uit.append(tekst.substr(vorige));
        return afloop::afgebroken;
    }
    const deling d = deel_omgezet(w);
    if (d.soort != afloop::afgebroken) return d.soort;
    // Written in place into room for the longest it can be, then cut to size.
    uit.resize(3 * std::size_t{w.codes.lengte} + 1 + d.grepen.size() * scheiding.size());
    char* p = uit.data();
    int vorige = 1;
    auto schrijf_tot = [&](int tot) {
        p = schrijf_letters(w.codes, vorige, tot, p);
        vorige = tot;
    };
    voor_elke_breuk(w, d, min_links, min_rechts, [&](const breuk& b) {
        schrijf_tot(b.positie);
        if (scheiding.size() == 1) {
            *p++ = scheiding[0];
        } else if (!scheiding.empty()) {
            std::memcpy(p, scheiding.data(), scheiding.size());
            p += scheiding.size();
        }
    });
    schrijf_tot(w.codes.lengte + 1);
    uit.resize(static_cast<std::size_t>(p - uit.data()));
    return d.soort;
}

}  // namespace kwistelaar
