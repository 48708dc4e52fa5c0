#include "lopend.h"

#include <algorithm>

#include "stroom.h"
#include "werkplaats.h"

namespace kwistelaar {

namespace {

bool is_ascii_wit(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool is_ascii_letter_of_cijfer(std::int32_t c) {
    return ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') || (c >= '0' && c <= '9');
}
bool is_letter(std::int32_t c) { return c >= 0 && soort_van(c) == soort::letter; }
bool is_letter_of_cijfer(std::int32_t c) { return is_letter(c) || (c >= '0' && c <= '9'); }
bool is_w(std::int32_t c) { return c == 'w' || c == 'W'; }

}  // namespace

void adreskenmerk::neem(std::int32_t code_point) {
    const auto& v = vorige_;
    if (!adres_) {
        switch (code_point) {
            case '/': adres_ = v[3] == '/' && v[2] == ':' && is_ascii_letter_of_cijfer(v[1]); break;
            case '.': adres_ = is_w(v[3]) && is_w(v[2]) && is_w(v[1]) && !is_letter_of_cijfer(v[0]); break;
            default:
                if (v[3] == '@') {
                    if (is_letter_of_cijfer(code_point) && is_letter_of_cijfer(v[2])) apenstaart_ = true;
                } else if (v[3] == '.' && apenstaart_ && is_letter(code_point)) {
                    adres_ = true;
                }
        }
    }
    vorige_ = {v[1], v[2], v[3], code_point};
}

stroom::stroom(const opties& o) : o_(o) {
    o_.min_links = o.min_links.value_or(2);
    o_.min_rechts = o.min_rechts.value_or(2);
}

void stroom::voeg_toe(std::string_view stuk, werkplaats& w, afvoer& a) {
    for (std::size_t i = 0; i < stuk.size(); ++i) {
        const auto c = static_cast<unsigned char>(stuk[i]);
        if (c < 0x80 && !lezer_.houdt_vast()) {
            if (is_ascii_wit(c)) {
                if (in_reeks_) sluit_reeks(w, a);
                // Between stretches: pass on the white space at once.
                std::size_t j = i + 1;
                while (j < stuk.size() && is_ascii_wit(static_cast<unsigned char>(stuk[j]))) ++j;
                a.tekst(stuk.substr(i, j - i));
                i = j - 1;
                continue;
            }
            if (in_reeks_ && !beslist_ && reeks_lengte_ < reeks_.size()) {
                // Plain ASCII goes straight into the stretch held back.
                std::size_t j = i;
                for (; j < stuk.size() && reeks_lengte_ < reeks_.size(); ++j) {
                    const auto d = static_cast<unsigned char>(stuk[j]);
                    if (d >= 0x80 || is_ascii_wit(d)) break;
                    reeks_[reeks_lengte_++] = static_cast<char>(d);
                    kenmerk_.neem(d);
                }
                i = j - 1;
                continue;
            }
            neem(c, &stuk[i], 1, w, a);
            continue;
        }
        // Up to the next ASCII byte outside a code point.
        std::size_t j = i + 1;
        while (j < stuk.size() && static_cast<unsigned char>(stuk[j]) >= 0x80) ++j;
        lezer_.lees(stuk.substr(i, j - i),
                    [&](std::int32_t code_point, const char* bytes, std::size_t n) { neem(code_point, bytes, n, w, a); });
        i = j - 1;
    }
}

void stroom::sluit_af(werkplaats& w, afvoer& a) {
    lezer_.sluit_af([&](std::int32_t code_point, const char* bytes, std::size_t n) { neem(code_point, bytes, n, w, a); });
    if (in_reeks_) sluit_reeks(w, a);
}

void stroom::neem(std::int32_t code_point, const char* bytes, std::size_t n, werkplaats& w, afvoer& a) {
    if (is_wit(code_point)) {
        if (in_reeks_) sluit_reeks(w, a);
        a.tekst({bytes, n});
        return;
    }
    if (!in_reeks_) {
        in_reeks_ = true;
        beslist_ = false;
        adres_ = false;
        kenmerk_ = {};
        reeks_lengte_ = 0;
    }
    if (!beslist_) {
        if (reeks_lengte_ + n <= reeks_.size()) {
            std::copy(bytes, bytes + n, reeks_.begin() + static_cast<std::ptrdiff_t>(reeks_lengte_));
            reeks_lengte_ += n;
            kenmerk_.neem(code_point);
            return;
        }
        beslis(w, a);
    }
    neem_beslist(code_point, bytes, n, w, a);
}

// The stretch held back is known to be an address or not: it goes on to
// the words, and so does the rest of the stretch as it comes.
void stroom::beslis(werkplaats& w, afvoer& a) {
    beslist_ = true;
    adres_ = kenmerk_.adres();
    const std::string_view gelezen(reeks_.data(), reeks_lengte_);
    reeks_lengte_ = 0;
    if (adres_) {
        a.tekst(gelezen);
        return;
    }
    utf8_lezer opnieuw;
    const auto neem = [&](std::int32_t code_point, const char* bytes, std::size_t n) {
        neem_beslist(code_point, bytes, n, w, a);
    };
    for (std::size_t i = 0; i < gelezen.size(); ++i) {
        const auto c = static_cast<unsigned char>(gelezen[i]);
        if (c < 0x80 && !opnieuw.houdt_vast()) {
            neem_beslist(c, &gelezen[i], 1, w, a);
        } else {
            opnieuw.lees(gelezen.substr(i, 1), neem);
        }
    }
    opnieuw.sluit_af(neem);
}

void stroom::sluit_reeks(werkplaats& w, afvoer& a) {
    if (!beslist_) beslis(w, a);
    if (in_woord_) sluit_woord(w, a);
    in_reeks_ = false;
}

void stroom::neem_beslist(std::int32_t code_point, const char* bytes, std::size_t n, werkplaats& w, afvoer& a) {
    if (adres_) {
        a.tekst({bytes, n});
        return;
    }
    const soort s = code_point == geen_code_point ? soort::overig : soort_van(code_point);
    const bool zacht = code_point == zacht_afbreekstreepje;
    if (in_woord_ && (s != soort::overig || zacht)) {
        if (zacht) zacht_ = true;
    } else {
        if (in_woord_) sluit_woord(w, a);
        if (s != soort::letter) {  // a mark with no letter before it starts no word
            a.tekst({bytes, n});
            return;
        }
        in_woord_ = true;
        te_lang_ = false;
        zacht_ = false;
        hoofd_ = false;
        klein_ = false;
        hoofd_na_klein_ = false;
        woord_lengte_ = 0;
    }
    if (s == soort::letter) {
        const kast k = kast_van(code_point);
        if (k == kast::hoofd) {
            hoofd_na_klein_ = hoofd_na_klein_ || klein_;
            hoofd_ = true;
        } else if (k == kast::klein) {
            klein_ = true;
        }
    }
    if (te_lang_) {
        a.tekst({bytes, n});
    } else if (woord_lengte_ + n > woord_.size()) {
        a.tekst({woord_.data(), woord_lengte_});
        a.tekst({bytes, n});
        woord_lengte_ = 0;
        te_lang_ = true;
    } else {
        std::copy(bytes, bytes + n, woord_.begin() + static_cast<std::ptrdiff_t>(woord_lengte_));
        woord_lengte_ += n;
    }
}

void stroom::sluit_woord(werkplaats& w, afvoer& a) {
    in_woord_ = false;
    if (te_lang_) return;
    const std::string_view gelezen(woord_.data(), woord_lengte_);
    woord_lengte_ = 0;
    // A soft hyphen is the author's division; capitals mostly name something.
    const bool heel = zacht_ || (!o_.hoofdletters && hoofd_ && (!klein_ || hoofd_na_klein_));
    if (heel) {
        a.tekst(gelezen);
        return;
    }
    const breekpunten b = afbreekpunten(gelezen, o_, w);
    std::size_t vorige = 0;
    for (const std::size_t plaats : b) {
        a.tekst(gelezen.substr(vorige, plaats - vorige));
        a.breuk();
        vorige = plaats;
    }
    a.tekst(gelezen.substr(vorige));
}

void vind_breuken(std::string_view tekst, const opties& o, werkplaats& w, std::vector<std::size_t>& breuken) {
    breuken.clear();
    afvoer a;
    a.breuken = &breuken;
    stroom s(o);
    s.voeg_toe(tekst, w, a);
    s.sluit_af(w, a);
}

}  // namespace kwistelaar
