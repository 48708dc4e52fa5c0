#include <cstring>
#include <string>

#include "kwistelaar/afbreken.h"
#include "tekst/sleutel.h"
#include "tekst/stroom.h"
#include "tekst/woord.h"

namespace kwistelaar {

namespace {

// The options of one word as its trip takes them: each word alone keeps at
// least one character on either side of a break.
woordregels regels_van(const opties& o, bool afkappen) {
    woordregels r;
    r.lijst = o.uitzonderingen;
    r.min_links = o.min_links.value_or(1);
    r.min_rechts = o.min_rechts.value_or(1);
    r.afkappen = afkappen;
    r.regels = o.regels.value_or(regelset::lettergrepen);
    return r;
}

// The divided word in lower case, as the rules read it, written in place
// into room for the longest it can be, then cut to size.
void schrijf_grepen(const werkplaats& w, const woorddeling& d, const woordregels& r, std::string_view scheiding,
                    std::string& uit) {
    const codewoord& codes = w.codes;
    uit.resize(3 * std::size_t{codes.lengte} + 1 + d.regels.grepen.size() * scheiding.size());
    char* p = uit.data();
    int vorige = 1;
    auto schrijf_tot = [&](int tot) {
        p = schrijf_letters(codes, vorige, tot, p);
        vorige = tot;
    };
    voor_elke_breuk(w, d, r, [&](const breuk& b) __attribute__((always_inline)) {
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

// A word divided by the typographic rules keeps its spelling: the text as
// the engine read it, each character in lower case, accents and diaeresis
// and all (ca-fé, zee-ën).
void schrijf_spelling(const werkplaats& w, const woorddeling& d, const woordregels& r, std::string_view scheiding,
                      std::string& uit) {
    std::size_t vorige = 0;
    auto schrijf_tot = [&](std::size_t tot) {
        for (; vorige < tot; ++vorige) {
            const klein_teken& k = klein_utf8[static_cast<unsigned char>(d.tekst[vorige])];
            uit.append(k.bytes.data(), k.lengte);
        }
    };
    voor_elke_breuk(w, d, r, [&](const breuk& b) {
        schrijf_tot(w.codes.eerste_teken[static_cast<std::size_t>(b.positie)]);
        uit += scheiding;
    });
    schrijf_tot(d.tekst.size());
}

// A word the list holds, as the list holds it: in lower case, accents and all.
void schrijf_uitzondering(const werkplaats& w, const woorddeling& d, const woordregels& r,
                          std::string_view scheiding, std::string& uit) {
    const sleutel& k = w.k;
    const std::string_view tekst = k.tekst();
    std::size_t vorige = 0;
    voor_elke_breuk(w, d, r, [&](const breuk& b) __attribute__((always_inline)) {
        uit.append(tekst.substr(vorige, k.byte_van(b.letter) - vorige));
        uit += scheiding;
        vorige = k.byte_van(b.letter);
    });
    uit.append(tekst.substr(vorige));
}

}  // namespace

breekpunten afbreekpunten(std::string_view woord, const opties& o) {
    werkplaats& w = eigen_werkplaats();
    const woordregels r = regels_van(o, false);
    const woorddeling d = deel(woord, r, w);
    breekpunten uit;
    uit.soort = d.soort;
    // No separator can stand inside a character.
    voor_elke_breuk(w, d, r, [&uit](const breuk& b) __attribute__((always_inline)) {
        if (!b.in_karakter) uit.plaats[uit.aantal++] = b.byte;
    });
    return uit;
}

afloop schrijf_deling(std::string_view woord, std::string& uit, const opties& o) {
    werkplaats& w = eigen_werkplaats();
    uit.clear();
    // Only the first 255 characters count, so a word is never too long here.
    const woordregels r = regels_van(o, true);
    const woorddeling d = deel(woord, r, w);
    if (d.soort != afloop::afgebroken) return d.soort;
    const std::string_view scheiding = o.scheiding.value_or("-");
    if (d.van == herkomst::uitzondering) {
        schrijf_uitzondering(w, d, r, scheiding, uit);
    } else if (r.regels == regelset::typografisch) {
        schrijf_spelling(w, d, r, scheiding, uit);
    } else {
        schrijf_grepen(w, d, r, scheiding, uit);
    }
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
