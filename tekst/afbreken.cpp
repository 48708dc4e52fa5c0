#include <cstring>
#include <string>

#include "kwistelaar/afbreken.h"
#include "tekst/woord.h"
#include "tekst/sleutel.h"
#include "tekst/stroom.h"
#include "tekst/woord.h"

namespace kwistelaar {

breekpunten afbreekpunten(std::string_view woord, const opties& o, werkplaats& w) {
    breekpunten uit;
    const std::size_t min_links = o.min_links.value_or(1);
    const std::size_t min_rechts = o.min_rechts.value_or(1);
    if (o.uitzonderingen == nullptr && woord.size() <= static_cast<std::size_t>(max_tekens) && is_ascii(woord)) {
        const deling d = deel_ascii(woord, w);
        uit.soort = d.soort;
        voor_elke_ascii_breuk(w, d, woord.size(), min_links, min_rechts,
                              [&uit](const breuk& b) { uit.plaats[uit.aantal++] = b.byte; });
        return uit;
    }
    if (!zet_woord_om(woord, w, false)) {
        uit.soort = afloop::te_lang;
        return uit;
    }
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

namespace {

// The divided word in lower case, written in place into room for the
// longest it can be, then cut to size; voor_elke(neem) calls neem(breuk)
// for every break to write.
template <class F>
void schrijf_grepen(const codewoord& codes, const deling& d, std::string_view scheiding, std::string& uit,
                    F&& voor_elke) {
    uit.resize(3 * std::size_t{codes.lengte} + 1 + d.grepen.size() * scheiding.size());
    char* p = uit.data();
    int vorige = 1;
    auto schrijf_tot = [&](int tot) {
        p = schrijf_letters(codes, vorige, tot, p);
        vorige = tot;
    };
    voor_elke([&](const breuk& b) {
        schrijf_tot(b.positie);
        if (scheiding.size() == 1) {
            *p++ = scheiding[0];
        } else if (!scheiding.empty()) {
            std::memcpy(p, scheiding.data(), scheiding.size());
            p += scheiding.size();
        }
    });
    schrijf_tot(codes.lengte + 1);
    uit.resize(static_cast<std::size_t>(p - uit.data()));
}

}  // namespace

afloop schrijf_deling(std::string_view woord, std::string& uit, const opties& o) {
    werkplaats& w = eigen_werkplaats();
    uit.clear();
    const std::string_view scheiding = o.scheiding.value_or("-");
    const std::size_t min_links = o.min_links.value_or(1);
    const std::size_t min_rechts = o.min_rechts.value_or(1);
    // Only the first 255 characters count, so a word is never too long here.
    if (o.uitzonderingen == nullptr && is_ascii(woord)) {
        const std::string_view ascii = woord.substr(0, max_tekens);
        const deling d = deel_ascii(ascii, w);
        if (d.soort != afloop::afgebroken) return d.soort;
        schrijf_grepen(w.codes, d, scheiding, uit,
                       [&](auto&& neem) { voor_elke_ascii_breuk(w, d, ascii.size(), min_links, min_rechts, neem); });
        return d.soort;
    }
    zet_woord_om(woord, w, true);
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
    schrijf_grepen(w.codes, d, scheiding, uit,
                   [&](auto&& neem) { voor_elke_breuk(w, d, min_links, min_rechts, neem); });
    return d.soort;
}

namespace {

constexpr std::string_view zacht = "\xC2\xAD";

}  // namespace

struct tekstafbreker::binnenkant {
    std::string scheiding;
    werkplaats w;
    stroom s;

    explicit binnenkant(const opties& o) : scheiding(o.scheiding.value_or(zacht)), s(o) {}

    afvoer naar(std::string& uit) {
        afvoer a;
        a.uit = &uit;
        a.scheiding = scheiding;
        return a;
    }
};

tekstafbreker::tekstafbreker(const opties& o) : b_(std::make_unique<binnenkant>(o)) {}
tekstafbreker::~tekstafbreker() = default;
tekstafbreker::tekstafbreker(tekstafbreker&&) noexcept = default;
tekstafbreker& tekstafbreker::operator=(tekstafbreker&&) noexcept = default;

void tekstafbreker::voeg_toe(std::string_view stuk, std::string& uit) {
    afvoer a = b_->naar(uit);
    b_->s.voeg_toe(stuk, b_->w, a);
}

void tekstafbreker::sluit_af(std::string& uit) {
    afvoer a = b_->naar(uit);
    b_->s.sluit_af(b_->w, a);
}

std::string afbreken(std::string_view tekst, const opties& o) {
    std::string uit;
    uit.reserve(tekst.size() + tekst.size() / 4);
    afvoer a;
    a.uit = &uit;
    a.scheiding = o.scheiding.value_or(zacht);
    stroom s(o);
    werkplaats& w = eigen_werkplaats();
    s.voeg_toe(tekst, w, a);
    s.sluit_af(w, a);
    return uit;
}


}  // namespace kwistelaar
