#include "lopend.h"

#include <algorithm>

#include "stroom.h"
#include "werkplaats.h"

namespace kwistelaar {

namespace {

// What the stream must know of an ASCII byte while it holds a stretch back.
enum bytesoort : std::uint8_t { gewoon = 0, wit = 1, adresteken = 2, niet_ascii = 3 };
constexpr std::array<std::uint8_t, 256> bytesoorten = [] {
    std::array<std::uint8_t, 256> tabel{};
    for (unsigned b = 0; b < 256; ++b) {
        const bool w = b == ' ' || (b >= '\t' && b <= '\r');
        tabel[b] = b >= 0x80 ? niet_ascii : w ? wit : (b == '/' || b == '.' || b == '@') ? adresteken : gewoon;
    }
    return tabel;
}();

bool is_ascii_wit(unsigned char c) { return bytesoorten[c] == wit; }
bool is_adresteken(std::int32_t c) { return c == '/' || c == '.' || c == '@'; }
bool is_ascii_letter(unsigned char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }
bool is_ascii_letter_of_cijfer(unsigned char c) { return is_ascii_letter(c) || (c >= '0' && c <= '9'); }

// Whether a stretch of text between white space is a web or e-mail address,
// told from its code points one by one.
class adreskenmerk {
public:
    void neem(std::int32_t code_point) {
        // Past ASCII only whether it is a letter matters: a letter counts as 'a'.
        const auto c = code_point >= 0 && code_point < 0x80 ? static_cast<std::uint8_t>(code_point)
                       : code_point >= 0 && soort_van(code_point) == soort::letter ? std::uint8_t{'a'}
                                                                                   : anders;
        if (!adres_) kijk(c);
        vorige_ = (vorige_ << 8) | c;
    }
    bool adres() const { return adres_; }

private:
    static constexpr std::uint8_t anders = 1;  // no letter, digit or sign that counts
    void kijk(std::uint8_t c);

    std::uint32_t vorige_ = 0;  // the last four, the newest lowest; 0 before the first
    bool apenstaart_ = false;   // an '@' between two letters or digits
    bool adres_ = false;
};

void adreskenmerk::kijk(std::uint8_t c) {
    // v(1) is the code point before this one, v(2) the one before that.
    const auto v = [this](int terug) { return static_cast<std::uint8_t>(vorige_ >> (8 * (terug - 1))); };
    const auto is_w = [](std::uint8_t b) { return (b | 0x20) == 'w'; };
    if (c == '/') {
        adres_ = v(1) == '/' && v(2) == ':' && is_ascii_letter_of_cijfer(v(3));
    } else if (c == '.' && is_w(v(1)) && is_w(v(2)) && is_w(v(3)) && !is_ascii_letter_of_cijfer(v(4))) {
        adres_ = true;
    } else if (v(1) == '@') {
        apenstaart_ = apenstaart_ || (is_ascii_letter_of_cijfer(c) && is_ascii_letter_of_cijfer(v(2)));
    } else if (v(1) == '.' && apenstaart_ && is_ascii_letter(c)) {
        adres_ = true;
    }
}

// The stream asks only of a stretch that holds a '/', '.' or '@'.
bool is_adres(std::string_view reeks) {
    adreskenmerk kenmerk;
    utf8_lezer lezer;
    const auto neem = [&kenmerk](std::int32_t code_point, const char*, std::size_t) { kenmerk.neem(code_point); };
    lezer.lees(reeks, neem);
    lezer.sluit_af(neem);
    return kenmerk.adres();
}

}  // namespace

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
                std::uint8_t tekens = 0;
                for (; j < stuk.size() && reeks_lengte_ < reeks_.size(); ++j) {
                    const std::uint8_t soort = bytesoorten[static_cast<unsigned char>(stuk[j])];
                    if ((soort & wit) != 0) break;  // white space or past ASCII
                    tekens |= soort;
                    reeks_[reeks_lengte_++] = stuk[j];
                }
                teken_ = teken_ || tekens != 0;
                i = j - 1;
                continue;
            }
            neem(c, &stuk[i], 1, w, a);
            continue;
        }
        // Up to the next ASCII byte outside a code point.
        std::size_t j = i + 1;
        while (j < stuk.size() && static_cast<unsigned char>(stuk[j]) >= 0x80) ++j;
        lezer_.lees(stuk.substr(i, j - i), [&](std::int32_t code_point, const char* bytes, std::size_t n) {
            neem(code_point, bytes, n, w, a);
        });
        i = j - 1;
    }
}

void stroom::sluit_af(werkplaats& w, afvoer& a) {
    lezer_.sluit_af(
        [&](std::int32_t code_point, const char* bytes, std::size_t n) { neem(code_point, bytes, n, w, a); });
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
        teken_ = false;
        reeks_lengte_ = 0;
    }
    if (!beslist_) {
        if (reeks_lengte_ + n <= reeks_.size()) {
            std::copy(bytes, bytes + n, reeks_.begin() + static_cast<std::ptrdiff_t>(reeks_lengte_));
            reeks_lengte_ += n;
            teken_ = teken_ || is_adresteken(code_point);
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
    const std::string_view gelezen(reeks_.data(), reeks_lengte_);
    adres_ = teken_ && is_adres(gelezen);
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
        if (c >= 0x80 || opnieuw.houdt_vast()) {
            opnieuw.lees(gelezen.substr(i, 1), neem);
            continue;
        }
        // A run of ASCII letters, or of other ASCII, at once.
        const bool letters = is_ascii_letter(c);
        std::size_t j = i + 1;
        while (j < gelezen.size() && static_cast<unsigned char>(gelezen[j]) < 0x80 &&
               is_ascii_letter(static_cast<unsigned char>(gelezen[j])) == letters)
            ++j;
        const std::string_view stuk = gelezen.substr(i, j - i);
        if (letters) {
            neem_ascii_letters(stuk, a);
        } else {
            if (in_woord_) sluit_woord(w, a);
            a.tekst(stuk);
        }
        i = j - 1;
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
    soort s = soort::overig;
    kast k = kast::geen;
    if (code_point >= 0 && code_point < 0x80) {
        if (code_point >= 'a' && code_point <= 'z') {
            s = soort::letter;
            k = kast::klein;
        } else if (code_point >= 'A' && code_point <= 'Z') {
            s = soort::letter;
            k = kast::hoofd;
        }
    } else if (code_point != geen_code_point) {
        s = soort_van(code_point);
        if (s == soort::letter) k = kast_van(code_point);
    }
    const bool zacht = code_point == zacht_afbreekstreepje;
    if (in_woord_ && (s != soort::overig || zacht)) {
        if (zacht) zacht_ = true;
    } else {
        if (in_woord_) sluit_woord(w, a);
        if (s != soort::letter) {  // a mark with no letter before it starts no word
            a.tekst({bytes, n});
            return;
        }
        begin_woord();
    }
    neem_kast(k);
    voeg_aan_woord_toe({bytes, n}, a);
}

void stroom::neem_ascii_letters(std::string_view letters, afvoer& a) {
    if (!in_woord_) begin_woord();
    for (const char c : letters) neem_kast((c & 0x20) != 0 ? kast::klein : kast::hoofd);
    voeg_aan_woord_toe(letters, a);
}

void stroom::begin_woord() {
    in_woord_ = true;
    te_lang_ = false;
    zacht_ = false;
    hoofd_ = false;
    klein_ = false;
    hoofd_na_klein_ = false;
    woord_lengte_ = 0;
}

void stroom::neem_kast(kast k) {
    if (k == kast::hoofd) {
        hoofd_na_klein_ = hoofd_na_klein_ || klein_;
        hoofd_ = true;
    } else if (k == kast::klein) {
        klein_ = true;
    }
}

void stroom::voeg_aan_woord_toe(std::string_view stuk, afvoer& a) {
    const char* bytes = stuk.data();
    const std::size_t n = stuk.size();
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
