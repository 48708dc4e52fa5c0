#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include <utf8proc.h>

#include "kwistelaar/afbreken.h"
#include "tekst/lezen.h"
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
    r.min_links = o.min_links.value_or(standaard_woord.min_links);
    r.min_rechts = o.min_rechts.value_or(standaard_woord.min_rechts);
    r.afkappen = afkappen;
    r.regels = o.regels.value_or(standaard_woord.regels);
    r.soorten = o.soorten;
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
    voor_elke_breuk(
        w, d, r, [&](const breuk& b) __attribute__((always_inline)) {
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
void schrijf_uitzondering(const werkplaats& w, const woorddeling& d, const woordregels& r, std::string_view scheiding,
                          std::string& uit) {
    const sleutel& k = w.k;
    const std::string_view tekst = k.tekst();
    std::size_t vorige = 0;
    voor_elke_breuk(
        w, d, r, [&](const breuk& b) __attribute__((always_inline)) {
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
    voor_elke_breuk(
        w, d, r, [&uit](const breuk& b) __attribute__((always_inline)) {
            if (!b.in_karakter) uit.plaats[uit.aantal++] = b.byte;
        });
    return uit;
}

breekpunten afbreekpunten(std::string_view woord, const opties& o, breeksoorten& soorten) {
    werkplaats& w = eigen_werkplaats();
    const woordregels r = regels_van(o, false);
    const woorddeling d = deel(woord, r, w);
    breekpunten uit;
    uit.soort = d.soort;
    voor_elke_breuk(w, d, r, [&](const breuk& b) {
        if (b.in_karakter) return;
        soorten[uit.aantal] = b.soort;
        uit.plaats[uit.aantal++] = b.byte;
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
    const std::string_view scheiding = o.scheiding.value_or(standaard_woord.scheiding);
    if (d.van == herkomst::uitzondering) {
        schrijf_uitzondering(w, d, r, scheiding, uit);
    } else if (met_regelset(r.regels, [](auto i) { return regelset_nr<i>::eigen_spelling; })) {
        schrijf_spelling(w, d, r, scheiding, uit);
    } else {
        schrijf_grepen(w, d, r, scheiding, uit);
    }
    return d.soort;
}

struct tekstafbreker::binnenkant {
    std::string scheiding;
    werkplaats w;
    stroom s;

    explicit binnenkant(const opties& o) : scheiding(o.scheiding.value_or(standaard_tekst.scheiding)), s(o) {}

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

void schrijf_afgebroken(std::string_view tekst, const opties& o, werkplaats& w, std::string& uit) {
    uit.clear();
    uit.reserve(tekst.size() + tekst.size() / 4);
    afvoer a;
    a.uit = &uit;
    a.scheiding = o.scheiding.value_or(standaard_tekst.scheiding);
    stroom s(o);
    s.voeg_toe(tekst, w, a);
    s.sluit_af(w, a);
}

std::string afbreken(std::string_view tekst, const opties& o) {
    std::string uit;
    schrijf_afgebroken(tekst, o, eigen_werkplaats(), uit);
    return uit;
}

void tekstbreuken(std::string_view tekst, const opties& o, std::vector<std::size_t>& breuken) {
    vind_breuken(tekst, o, eigen_werkplaats(), breuken);
}

void tekstbreuken(std::string_view tekst, const opties& o, std::vector<std::size_t>& breuken,
                  std::vector<breeksoort>& soorten) {
    vind_breuken(tekst, o, eigen_werkplaats(), breuken);
    soorten.clear();
    if (breuken.empty()) return;
    // Each break lies in a word that running text divided whole, with the
    // rules and minimums of running text: that word alone gives the same
    // breaks, and their kinds. Only a caller that asks pays for this.
    const woordregels r = regels_van_lopende_tekst(o);
    werkplaats& w = eigen_werkplaats();
    std::vector<tekstwoord> woorden;
    tekstwoorden(tekst, woorden);
    std::size_t k = 0;
    for (const tekstwoord& wd : woorden) {
        if (k == breuken.size()) break;
        if (breuken[k] >= wd.eind) continue;
        const woorddeling d = deel(tekst.substr(wd.begin, wd.eind - wd.begin), r, w);
        voor_elke_breuk(w, d, r, [&](const breuk& b) {
            if (b.in_karakter) return;
            for (; k < breuken.size() && breuken[k] < wd.begin + b.byte; ++k)
                soorten.push_back(breeksoort::binnen_deel);
            if (k < breuken.size() && breuken[k] == wd.begin + b.byte) {
                soorten.push_back(b.soort);
                ++k;
            }
        });
        for (; k < breuken.size() && breuken[k] < wd.eind; ++k) soorten.push_back(breeksoort::binnen_deel);
    }
    // One kind a break, whatever the text.
    soorten.resize(breuken.size(), breeksoort::binnen_deel);
}

namespace {

// A letter as a vowel of a, e, i, o, u or y: its first code point with
// accents taken off and in small letters; ĳ gives i.
bool is_klinker(std::int32_t code_point) {
    if (code_point < 0x80) return std::strchr("aeiouyAEIOUY", code_point) != nullptr && code_point != 0;
    std::array<utf8proc_int32_t, 8> delen{};
    int last = 0;
    const auto n = utf8proc_decompose_char(
        code_point, delen.data(), static_cast<utf8proc_ssize_t>(delen.size()),
        static_cast<utf8proc_option_t>(UTF8PROC_DECOMPOSE | UTF8PROC_COMPAT | UTF8PROC_CASEFOLD | UTF8PROC_STRIPMARK),
        &last);
    return n >= 1 && n <= static_cast<utf8proc_ssize_t>(delen.size()) && delen[0] < 0x80 && delen[0] != 0 &&
           std::strchr("aeiouy", delen[0]) != nullptr;
}

}  // namespace

void tekstwoorden(std::string_view tekst, std::vector<tekstwoord>& woorden) {
    woorden.clear();
    // The words are read as the stream reads them; whether a stretch between
    // white space stays whole is asked of the stream's own test once the
    // stretch is complete.
    std::size_t plaats = 0;
    std::size_t reeks_begin = 0;
    std::size_t eerste_in_reeks = 0;
    bool in_woord = false;
    bool klinker_voor = false;
    const auto sluit_reeks = [&](std::size_t eind) {
        if (eerste_in_reeks < woorden.size() &&
            is_heel(tekst.substr(reeks_begin, std::min(eind - reeks_begin, max_woordbytes)))) {
            for (std::size_t i = eerste_in_reeks; i < woorden.size(); ++i) woorden[i].in_adres = true;
        }
        eerste_in_reeks = woorden.size();
        reeks_begin = eind;
    };
    const auto neem = [&](std::int32_t code_point, const char*, std::size_t n) {
        const std::size_t hier = plaats;
        plaats += n;
        if (code_point != geen_code_point && is_wit(code_point)) {
            in_woord = false;
            sluit_reeks(hier);
            reeks_begin = plaats;
            return;
        }
        const tekensoort s = code_point == geen_code_point ? tekensoort::overig : soort_van(code_point);
        if (in_woord && gaat_door_in_woord(s, code_point)) {
            tekstwoord& w = woorden.back();
            w.eind = plaats;
            if (s == tekensoort::letter) {
                ++w.tekens;
                const bool klinker = is_klinker(code_point);
                if (klinker && !klinker_voor) ++w.klinkergroepen;
                klinker_voor = klinker;
            }
            return;
        }
        in_woord = s == tekensoort::letter;
        if (!in_woord) return;
        tekstwoord w;
        w.begin = hier;
        w.eind = plaats;
        w.tekens = 1;
        klinker_voor = is_klinker(code_point);
        w.klinkergroepen = klinker_voor ? 1 : 0;
        woorden.push_back(w);
    };
    utf8_lezer lezer;
    lezer.lees(tekst, neem);
    lezer.sluit_af(neem);
    sluit_reeks(plaats);
}

// Here and not with HTML, whose documents it tells from books: afbreek --text
// refuses a book with it, in a build without HTML too.
bool is_zip(std::string_view bytes) {
    // A local file header, or the end of an empty archive.
    return bytes.substr(0, 4) == std::string_view("PK\x03\x04", 4) ||
           bytes.substr(0, 4) == std::string_view("PK\x05\x06", 4);
}

}  // namespace kwistelaar
