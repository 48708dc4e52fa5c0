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
    int vorige = 1;
    auto schrijf_tot = [&](int tot) {
        for (int k = vorige; k < tot; ++k) uit += letters_van(w.codes.codes[static_cast<std::size_t>(k)]);
        vorige = tot;
    };
    voor_elke_breuk(w, d, o.min_links.value_or(1), o.min_rechts.value_or(1), [&](const breuk& b) {
        schrijf_tot(b.positie);
        uit += scheiding;
    });
    schrijf_tot(w.codes.lengte + 1);
    return d.soort;
}

}  // namespace kwistelaar
