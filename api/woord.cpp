#include <string>

#include "kwistelaar/afbreken.h"
#include "kwistelaar/woord.h"
#include "werkplaats.h"

namespace kwistelaar {

werkplaats& eigen_werkplaats() {
    thread_local werkplaats w;
    return w;
}

breekpunten afbreekpunten(std::string_view woord, const opties& o, werkplaats& w) {
    breekpunten uit;
    const deling d = deel_utf8(woord, w, false);
    uit.soort = d.soort;
    voor_elke_breuk(w, d, o.min_links.value_or(1), o.min_rechts.value_or(1), [&uit](const breuk& b) {
        // No separator can stand inside a character.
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
    const deling d = deel_utf8(woord, w, true);
    if (d.soort != afloop::afgebroken) return d.soort;
    const std::string_view scheiding = o.scheiding.value_or("-");
    // Written in place into room for the longest it can be, then cut to size.
    uit.resize(3 * std::size_t{w.codes.lengte} + 1 + d.grepen.size() * scheiding.size());
    char* p = uit.data();
    int vorige = 1;
    auto schrijf_tot = [&](int tot) {
        p = schrijf_letters(w.codes, vorige, tot, p);
        vorige = tot;
    };
    voor_elke_breuk(w, d, o.min_links.value_or(1), o.min_rechts.value_or(1), [&](const breuk& b) {
        schrijf_tot(b.positie);
        for (const char c : scheiding) *p++ = c;
    });
    schrijf_tot(w.codes.lengte + 1);
    uit.resize(static_cast<std::size_t>(p - uit.data()));
    return d.soort;
}

}  // namespace kwistelaar
