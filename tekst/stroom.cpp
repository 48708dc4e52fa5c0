#include "tekst/stroom.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "tekst/sleutel.h"
#include "tekst/telling.h"
#include "tekst/woord.h"

namespace kwistelaar {

namespace {

// What the stream must know of a byte to read ASCII without the reader:
// every byte is one of these, and the two kinds of letter share a bit. A
// control byte (stuur) may join the letters around it into a word that stays
// whole, which only the reader tells.
enum klasse : std::uint8_t {
    klein = 1,
    hoofd = 3,
    letter = 1,
    wit = 4,
    hoog = 8,
    reeksteken = 16,
    overig = 32,
    stuur = 64
};

// The signs without which a stretch is neither an address nor technical text.
constexpr bool is_reeksteken(char c) {
    return c == '/' || c == '.' || c == '@' || c == '\\' || c == '_' || (c >= '0' && c <= '9');
}
constexpr std::array<std::uint8_t, 256> klassen = [] {
    std::array<std::uint8_t, 256> tabel{};
    for (unsigned b = 0; b < 256; ++b) {
        const bool w = b == ' ' || (b >= '\t' && b <= '\r');
        tabel[b] = b >= 0x80                                     ? hoog
                   : w                                           ? wit
                   : is_stuurteken(static_cast<std::int32_t>(b)) ? stuur
                   : is_reeksteken(static_cast<char>(b))         ? reeksteken
                   : b >= 'a' && b <= 'z'                        ? klein
                   : b >= 'A' && b <= 'Z'                        ? hoofd
                                                                 : overig;
    }
    return tabel;
}();

std::uint8_t klasse_op(const char* p, std::size_t i) { return klassen[static_cast<unsigned char>(p[i])]; }

// The end of the run of small ASCII letters from k on, before grens; eight
// bytes at a time while eight can be read, since most of a word is such a run.
std::size_t na_kleine_letters(const char* p, std::size_t k, std::size_t grens) {
    constexpr std::uint64_t een = 0x0101010101010101ull;
    constexpr std::uint64_t hoog_bit = 0x80 * een;
    for (; k + 8 <= grens; k += 8) {
        std::uint64_t x;
        std::memcpy(&x, p + k, sizeof x);
        if constexpr (std::endian::native == std::endian::big) x = __builtin_bswap64(x);
        // Per byte the top bit: from 'a' on, from past 'z' on, and ASCII at all.
        const std::uint64_t laag = x & ~hoog_bit;
        const std::uint64_t vanaf_a = laag + (0x80 - 'a') * een;
        const std::uint64_t na_z = laag + (0x80 - 'z' - 1) * een;
        const std::uint64_t anders = ~(vanaf_a & ~na_z & ~x) & hoog_bit;
        if (anders != 0) return k + static_cast<std::size_t>(std::countr_zero(anders)) / 8;
    }
    while (k < grens && klasse_op(p, k) == klein) ++k;
    return k;
}
bool is_ascii_wit(unsigned char c) { return klassen[c] == wit; }
bool is_reeksteken(std::int32_t c) { return c >= 0 && c < 0x80 && is_reeksteken(static_cast<char>(c)); }
bool is_ascii_letter(unsigned char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }
bool is_ascii_letter_of_cijfer(unsigned char c) { return is_ascii_letter(c) || (c >= '0' && c <= '9'); }

// Whether a stretch of text between white space stays whole: a web or
// e-mail address, or technical text (a path, a domain, a file name, a name
// from a program), told from its code points one by one.
class reekskenmerk {
public:
    void neem(std::int32_t code_point) {
        // An opportunity that opties::adresbreuken put in is not there.
        if (code_point == 0x200B) return;
        // Past ASCII only whether it is a letter matters: a letter counts as 'a'.
        const auto c = code_point >= 0 && code_point < 0x80 ? static_cast<std::uint8_t>(code_point)
                       : code_point >= 0 && soort_van(code_point) == tekensoort::letter ? std::uint8_t{'a'}
                                                                                        : anders;
        if (!heel_) kijk(c);
        vorige_ = (vorige_ << 8) | c;
    }
    // The stretch is complete.
    bool heel() {
        if (!heel_) sluit_groep(' ');
        return heel_;
    }
    // Already known before the stretch is complete.
    bool al_heel() const { return heel_; }

private:
    static constexpr std::uint8_t anders = 1;  // no letter, digit or sign that counts
    void kijk(std::uint8_t c);
    void sluit_groep(std::uint8_t na);

    std::uint32_t vorige_ = 0;   // the last four, the newest lowest; 0 before the first
    bool apenstaart_ = false;    // an '@' between two letters or digits
    bool groep_letter_ = false;  // the run of letters and digits up to here has a letter
    bool groep_cijfer_ = false;  // and a digit
    bool heel_ = false;
};

bool is_cijfer(std::uint8_t c) { return c >= '0' && c <= '9'; }

// A run of letters and digits that mixes both is a name such as utf8proc or
// x86, unless a hyphen joins it to a word: 3D-printer, mp3-speler.
void reekskenmerk::sluit_groep(std::uint8_t na) {
    if (groep_letter_ && groep_cijfer_ && na != '-') heel_ = true;
    groep_letter_ = false;
    groep_cijfer_ = false;
}

void reekskenmerk::kijk(std::uint8_t c) {
    // v(1) is the code point before this one, v(2) the one before that.
    const auto v = [this](int terug) { return static_cast<std::uint8_t>(vorige_ >> (8 * (terug - 1))); };
    const auto is_w = [](std::uint8_t b) { return (b | 0x20) == 'w'; };
    if (is_ascii_letter(c)) {
        groep_letter_ = true;
    } else if (is_cijfer(c)) {
        groep_cijfer_ = true;
    } else {
        sluit_groep(c);
        if (heel_) return;
    }
    if (c == '_') {
        heel_ = true;
    } else if (c == '/') {
        heel_ = v(1) == '/' && v(2) == ':' && is_ascii_letter_of_cijfer(v(3));
    } else if (c == '.' && is_w(v(1)) && is_w(v(2)) && is_w(v(3)) && !is_ascii_letter_of_cijfer(v(4))) {
        heel_ = true;
    } else if (v(1) == '@') {
        apenstaart_ = apenstaart_ || (is_ascii_letter_of_cijfer(c) && is_ascii_letter_of_cijfer(v(2)));
    } else if (v(1) == '.' && apenstaart_ && is_ascii_letter(c)) {
        heel_ = true;
    }
    if (heel_) return;
    // A path (usr/share, C:\\Windows), a domain or file name (debian.org, clients.conf, o.a.).
    if (is_ascii_letter_of_cijfer(c) && (v(1) == '/' || v(1) == '\\') && is_ascii_letter_of_cijfer(v(2))) heel_ = true;
    if (is_ascii_letter(c) && v(1) == '.' && is_ascii_letter(v(2))) heel_ = true;
}

}  // namespace

// The stream asks only of a stretch that holds one of the reekstekens.
bool is_heel(std::string_view reeks) {
    reekskenmerk kenmerk;
    utf8_lezer lezer;
    const auto neem = [&kenmerk](std::int32_t code_point, const char*, std::size_t) { kenmerk.neem(code_point); };
    lezer.lees(reeks, neem);
    lezer.sluit_af(neem);
    return kenmerk.heel();
}

namespace {

bool is_ascii_heel(std::string_view reeks) {
    reekskenmerk kenmerk;
    for (const char c : reeks) {
        kenmerk.neem(static_cast<unsigned char>(c));
        if (kenmerk.al_heel()) return true;
    }
    return kenmerk.heel();
}

}  // namespace

namespace {

// Copies n bytes sixteen at a time, as a move or two where a call to
// memcpy would cost more than the copy: up to 15 bytes past both ends are
// read and written, which the caller must have room for.
char* kopieer_ruim(char* d, const char* bron, std::size_t n) {
    constexpr std::size_t blok = 16;
    std::size_t k = 0;
    do {
        std::memcpy(d + k, bron + k, blok);
        k += blok;
    } while (k < n);
    return d + n;
}

}  // namespace

void afvoer::tekst_met_breuken(std::string_view s, std::span<const char* const> plaatsen) {
    if (uit == nullptr) {
        for (const char* plaats : plaatsen)
            breuken->push_back(geschreven + static_cast<std::size_t>(plaats - s.data()));
        geschreven += s.size();
        return;
    }
    // Made room for at once, with room behind it for copies that write on,
    // and written in place.
    constexpr std::size_t over = 32;
    const std::size_t oud = uit->size();
    const std::size_t lengte = s.size() + plaatsen.size() * scheiding.size();
    uit->resize(oud + lengte + over);
    char* d = uit->data() + oud;
    const char* vorige = s.data();
    const char* const s_eind = s.data() + s.size();
    // A break this far from the end leaves room to read on to it.
    const char* const ruim = s.size() > over ? s_eind - over : s.data();
    // A short separator goes as one move of 16 bytes.
    const std::string_view sch = scheiding;
    std::array<char, over / 2> kort{};
    const bool is_kort = sch.size() <= kort.size();
    if (is_kort) std::copy(sch.begin(), sch.end(), kort.begin());
    for (const char* plaats : plaatsen) {
        const auto n = static_cast<std::size_t>(plaats - vorige);
        d = plaats < ruim ? kopieer_ruim(d, vorige, n) : std::copy_n(vorige, n, d);
        if (is_kort) {
            std::memcpy(d, kort.data(), kort.size());
            d += sch.size();
        } else {
            d = std::copy(sch.begin(), sch.end(), d);
        }
        vorige = plaats;
    }
    std::copy(vorige, s_eind, d);
    uit->resize(oud + lengte);
    geschreven += s.size();
}

woordregels regels_van_lopende_tekst(const opties& o) {
    woordregels r;
    r.lijst = o.uitzonderingen;
    r.min_links = o.min_links.value_or(standaard_tekst.min_links);
    r.min_rechts = o.min_rechts.value_or(standaard_tekst.min_rechts);
    r.regels = o.regels.value_or(standaard_tekst.regels);
    r.soorten = o.soorten;
    return r;
}

stroom::stroom(const opties& o)
    : r_(regels_van_lopende_tekst(o)),
      hoofdletters_(o.hoofdletters),
      adresbreuken_(o.adresbreuken),
      telling_(o.telling) {}

void stroom::voeg_toe(std::string_view stuk, werkplaats& w, afvoer& a) {
    for (std::size_t i = 0; i < stuk.size(); ++i) {
        if (!in_reeks_ && !lezer_.houdt_vast() && !begin_heel_) {
            i = snel(stuk, i, w, a);
            if (i == stuk.size()) break;
        }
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
                    const std::uint8_t soort = klasse_op(stuk.data(), j);
                    if ((soort & (wit | hoog)) != 0) break;
                    tekens |= soort & reeksteken;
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

// Whole stretches of ASCII that end in this piece are divided where they
// lie: nothing is held back or copied. The words of a run of stretches are
// found first and divided after, each in a loop of its own, so that neither
// keeps the other's state across the call into the rules; the text and its
// breaks are passed on a few hundred breaks at a time. Returns where a
// stretch begins that needs the reader byte by byte: one with other bytes,
// one longer than the stream holds, or one the next piece may go on with.
std::size_t stroom::snel(std::string_view stuk, std::size_t i, werkplaats& w, afvoer& a) {
    const char* const p = stuk.data();
    const std::size_t n = stuk.size();
    std::size_t gegeven = i;  // passed on up to here
    for (;;) {
        // The words to divide, of whole stretches only; a stretch with more
        // words than fit in an empty batch goes the slow way.
        std::array<std::string_view, 128> woorden;
        std::size_t aantal = 0;
        bool vol = false;
        while (i < n) {
            if (klasse_op(p, i) == wit) {
                ++i;
                continue;
            }
            // One past the longest stretch the stream holds is as far as it
            // need be read. Its words are dropped again when it turns out to
            // be an address or not to be whole here.
            const std::size_t eerder = aantal;
            const std::size_t grens = std::min(n, i + reeks_.size() + 1);
            std::uint8_t tekens = 0;
            std::size_t k = i;
            bool heel_hier = false;
            while (k < grens) {
                const std::uint8_t c = klasse_op(p, k);
                if ((c & letter) == 0) {
                    if ((c & (wit | hoog | stuur)) != 0) {
                        heel_hier = c == wit;
                        break;
                    }
                    tekens |= c;
                    ++k;
                    continue;
                }
                const std::size_t woord_begin = k;
                while (k < grens && klasse_op(p, k) == hoofd) ++k;
                const std::size_t na_hoofd = k;
                k = na_kleine_letters(p, k, grens);
                const bool hoofd_na_klein = k < grens && klasse_op(p, k) == hoofd;
                const bool heel = blijft_heel(na_hoofd > woord_begin || hoofd_na_klein, k > na_hoofd, hoofd_na_klein);
                while (k < grens && (klasse_op(p, k) & letter) != 0) ++k;
                // The word must end in ASCII that is no control, and there
                // must be room for it.
                if (k == grens || (klasse_op(p, k) & (hoog | stuur)) != 0) break;
                if (!heel) {
                    if (aantal == woorden.size()) {
                        vol = eerder > 0;
                        break;
                    }
                    woorden[aantal++] = {p + woord_begin, k - woord_begin};
                }
            }
            if (!heel_hier) {
                aantal = eerder;
                break;
            }
            if ((tekens & reeksteken) != 0 && is_ascii_heel({p + i, k - i})) {
                aantal = eerder;
                // Its break opportunities are the slow way's.
                if (adresbreuken_) break;
            }
            i = k;
        }

        // Room for one word's breaks whenever one is divided; each word adds
        // fewer than max_tekens.
        std::array<const char*, 1024> breuken;
        std::size_t tal = 0;
        const auto neem = [&breuken, &tal](const char* plaats) { breuken[tal++] = plaats; };
        for (std::size_t j = 0; j < aantal; ++j) {
            const std::string_view woord = woorden[j];
            if (tal + max_tekens > breuken.size()) {
                const auto tot = static_cast<std::size_t>(woord.data() - p);
                a.tekst_met_breuken({p + gegeven, tot - gegeven}, {breuken.data(), tal});
                gegeven = tot;
                tal = 0;
            }
            breek_woord(woord, true, w, neem);
        }
        a.tekst_met_breuken({p + gegeven, i - gegeven}, {breuken.data(), tal});
        gegeven = i;
        // Counted only now: a stretch may yet turn out to stay whole, or be
        // read again the slow way.
        if (telling_ != nullptr) {
            // Everything up to p + i is passed on.
            for (std::size_t j = 0; j < aantal; ++j)
                tel(woorden[j], a.geschreven - static_cast<std::size_t>(p + i - woorden[j].data()), true, w);
        }
        if (!vol) return i;
    }
}

// bij_breuk gets every break as a pointer into the word.
template <class F>
void stroom::breek_woord(std::string_view woord, bool ascii, werkplaats& w, F&& bij_breuk) {
    // A character takes a byte at least; a word too short to leave the
    // minimums on both sides has no break to find.
    if (woord.size() < r_.min_links || woord.size() - r_.min_links < r_.min_rechts) return;
    const char* const begin = woord.data();
    // No separator can stand inside a character.
    voor_elke_breuk(
        w, deel(woord, r_, w, ascii), r_, [&](const breuk& b) __attribute__((always_inline)) {
            if (!b.in_karakter) bij_breuk(begin + b.byte);
        });
}

// What the rules make of a word, for the telling; asked again, since only
// a report costs this, and only for a form not seen before.
void stroom::tel(std::string_view woord, std::size_t begin, bool ascii, werkplaats& w) {
    std::size_t tekens = woord.size();
    if (!ascii)
        tekens = static_cast<std::size_t>(std::count_if(
            woord.begin(), woord.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    // No break, the rules' or an entry's, can part it: nothing to review.
    if (tekens < r_.min_links + r_.min_rechts) return;
    const std::size_t eind = begin + woord.size();
    if (detail::teller::bekend(*telling_, woord, begin, eind)) return;
    const woorddeling d = deel(woord, r_, w, ascii);
    telbreuken_.clear();
    telsoorten_.clear();
    voor_elke_breuk(w, d, r_, [&](const breuk& b) {
        if (b.in_karakter) return;
        telbreuken_.push_back(b.byte);
        telsoorten_.push_back(b.soort);
    });
    detail::getelde g;
    g.soort = d.soort;
    g.uitzondering = d.van == herkomst::uitzondering;
    g.tekens = tekens;
    g.naad = std::find(telsoorten_.begin(), telsoorten_.end(), breeksoort::naad) != telsoorten_.end();
    if (g.naad) {
        // A joint where the spoken syllables have none: the parts decided.
        woordregels gesproken = r_;
        gesproken.lijst = nullptr;
        gesproken.regels = regelset::lettergrepen;
        gesproken.soorten = alle_soorten;
        gesproken.min_links = gesproken.min_rechts = 1;
        spreekbreuken_.clear();
        voor_elke_breuk(w, deel(woord, gesproken, w, ascii), gesproken,
                        [&](const breuk& b) { spreekbreuken_.push_back(b.byte); });
        for (std::size_t k = 0; k < telbreuken_.size(); ++k) {
            if (telsoorten_[k] == breeksoort::naad &&
                std::find(spreekbreuken_.begin(), spreekbreuken_.end(), telbreuken_[k]) == spreekbreuken_.end())
                g.onzekere_naad = true;
        }
    }
    g.breuken = telbreuken_;
    g.soorten = telsoorten_;
    detail::teller::nieuw(*telling_, woord, begin, eind, g);
}

// Capitals mostly name something: a word all in capitals (AOW, NAVO) or with
// a capital after a small letter (GitHub, iOS) stays whole, unless asked.
bool stroom::blijft_heel(bool hoofd, bool klein, bool hoofd_na_klein) const {
    return !hoofdletters_ && hoofd && (!klein || hoofd_na_klein);
}

void stroom::sluit_af(werkplaats& w, afvoer& a) {
    lezer_.sluit_af(
        [&](std::int32_t code_point, const char* bytes, std::size_t n) { neem(code_point, bytes, n, w, a); });
    if (in_reeks_) sluit_reeks(w, a, true);
    begin_heel_ = eind_heel_ = false;
}

void stroom::neem(std::int32_t code_point, const char* bytes, std::size_t n, werkplaats& w, afvoer& a) {
    if (is_wit(code_point)) {
        if (in_reeks_) sluit_reeks(w, a);
        a.tekst({bytes, n});
        return;
    }
    if (!in_reeks_) {
        reeks_heel_ = begin_heel_;
        begin_heel_ = false;
        in_reeks_ = true;
        beslist_ = false;
        heel_ = false;
        teken_ = false;
        reeks_lengte_ = 0;
    }
    if (!beslist_) {
        if (reeks_lengte_ + n <= reeks_.size()) {
            std::copy(bytes, bytes + n, reeks_.begin() + static_cast<std::ptrdiff_t>(reeks_lengte_));
            reeks_lengte_ += n;
            teken_ = teken_ || is_reeksteken(code_point);
            return;
        }
        beslis(w, a);
    }
    neem_beslist(code_point, bytes, n, w, a);
}

// The stretch held back is known to be an address or not: it goes on to
// the words, and so does the rest of the stretch as it comes.
void stroom::beslis(werkplaats& w, afvoer& a, bool laatste) {
    beslist_ = true;
    const std::string_view gelezen(reeks_.data(), reeks_lengte_);
    heel_ = (teken_ && is_heel(gelezen)) || reeks_heel_ || (laatste && eind_heel_);
    reeks_lengte_ = 0;
    if (heel_) {
        if (adresbreuken_) {
            schrijf_adres(gelezen, a);
        } else {
            a.tekst(gelezen);
        }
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
        if (klassen[c] == stuur) {
            neem_beslist(c, &gelezen[i], 1, w, a);
            continue;
        }
        // A run of ASCII letters, or of other ASCII, at once.
        const bool letters = is_ascii_letter(c);
        std::size_t j = i + 1;
        while (j < gelezen.size() && static_cast<unsigned char>(gelezen[j]) < 0x80 &&
               klassen[static_cast<unsigned char>(gelezen[j])] != stuur &&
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

namespace {

bool is_adresteken(char c) { return c == '/' || c == '.' || c == '-' || c == '_' || c == '@'; }
// A letter or digit, or a byte of a character past ASCII, taken for a letter.
bool is_adresletter(char c) {
    return is_ascii_letter_of_cijfer(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
}

}  // namespace

// An address, a path or other technical text with a break opportunity
// after each / . - _ @ that stands between what went before and a letter or
// digit: not inside a pair such as the // after the scheme, not among the
// signs before the first letter (/etc, (www), never before the end or its
// punctuation. A second run finds no place: after a sign stands the
// opportunity, no letter.
void stroom::schrijf_adres(std::string_view reeks, afvoer& a) {
    bool letter_gezien = false;
    std::size_t vorige = 0;
    for (std::size_t i = 0; i + 1 < reeks.size(); ++i) {
        letter_gezien = letter_gezien || is_adresletter(reeks[i]);
        if (!letter_gezien || !is_adresteken(reeks[i]) || !is_adresletter(reeks[i + 1]) ||
            reeks.substr(i + 1, 3) == "\u200B")
            continue;
        a.tekst(reeks.substr(vorige, i + 1 - vorige));
        a.adresbreuk();
        vorige = i + 1;
    }
    a.tekst(reeks.substr(vorige));
}

void stroom::sluit_reeks(werkplaats& w, afvoer& a, bool laatste) {
    if (!beslist_) beslis(w, a, laatste);
    if (in_woord_) sluit_woord(w, a);
    in_reeks_ = false;
}

void stroom::neem_beslist(std::int32_t code_point, const char* bytes, std::size_t n, werkplaats& w, afvoer& a) {
    if (heel_) {
        a.tekst({bytes, n});
        return;
    }
    tekensoort s = tekensoort::overig;
    kast k = kast::geen;
    if (code_point >= 0 && code_point < 0x80) {
        if (code_point >= 'a' && code_point <= 'z') {
            s = tekensoort::letter;
            k = kast::klein;
        } else if (code_point >= 'A' && code_point <= 'Z') {
            s = tekensoort::letter;
            k = kast::hoofd;
        }
    } else if (code_point != geen_code_point) {
        s = soort_van(code_point);
        if (s == tekensoort::letter) k = kast_van(code_point);
    }
    const bool zacht = code_point == zacht_afbreekstreepje;
    if (in_woord_ && is_stuurteken(code_point)) {
        // Part of the word only if a letter follows.
        if (!stuur_open_) stuur_begin_ = woord_lengte_;
        stuur_open_ = true;
        if (!te_lang_ && woord_lengte_ + n > woord_.size()) {
            // More than the word can hold: the letters before keep their
            // breaks, and what follows is a word too long.
            sluit_woord(w, a);
            in_woord_ = true;
            te_lang_ = true;
        }
        voeg_aan_woord_toe({bytes, n}, a);
        return;
    }
    if (in_woord_ && gaat_door_in_woord(s, code_point)) {
        if (zacht) zacht_ = true;
        neem_na_stuur();
    } else {
        if (in_woord_) sluit_woord(w, a);
        if (s != tekensoort::letter) {  // a mark with no letter before it starts no word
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
    neem_na_stuur();
    for (const char c : letters) neem_kast((c & 0x20) != 0 ? kast::klein : kast::hoofd);
    voeg_aan_woord_toe(letters, a);
}

void stroom::begin_woord() {
    in_woord_ = true;
    te_lang_ = false;
    zacht_ = false;
    stuur_ = false;
    stuur_open_ = false;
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
    const std::size_t begin = a.geschreven;
    // Control characters after the last letter follow the word.
    const std::size_t lengte = stuur_open_ ? stuur_begin_ : woord_lengte_;
    const std::string_view gelezen(woord_.data(), lengte);
    const std::string_view erna(woord_.data() + lengte, woord_lengte_ - lengte);
    woord_lengte_ = 0;
    // A soft hyphen is the author's division; a control character shows that
    // the word was read wrongly, and where it breaks is unknown.
    const bool heel = zacht_ || stuur_ || blijft_heel(hoofd_, klein_, hoofd_na_klein_);
    if (heel) {
        a.tekst(gelezen);
        a.tekst(erna);
        return;
    }
    const char* vorige = gelezen.data();
    breek_woord(gelezen, false, w, [&](const char* plaats) {
        a.tekst({vorige, static_cast<std::size_t>(plaats - vorige)});
        a.breuk();
        vorige = plaats;
    });
    a.tekst({vorige, static_cast<std::size_t>(gelezen.data() + gelezen.size() - vorige)});
    a.tekst(erna);
    if (telling_ != nullptr) tel(gelezen, begin, false, w);
}

void vind_breuken(std::string_view tekst, const opties& o, werkplaats& w, std::vector<std::size_t>& breuken) {
    breuken.clear();
    afvoer a;
    a.breuken = &breuken;
    stroom s(o);
    s.voeg_toe(tekst, w, a);
    s.sluit_af(w, a);
}

void vind_breuken(std::string_view tekst, const knooprand& r, const opties& o, werkplaats& w,
                  std::vector<std::size_t>& breuken) {
    woordtelling* const t = o.telling;
    if (t != nullptr) {
        detail::teller::begin_tekst(*t);
        if (r.vervolg) detail::teller::neem_vorige_laatste_terug(*t);
    }
    breuken.clear();
    if (r.adresbreuken != nullptr) r.adresbreuken->clear();
    afvoer a;
    a.breuken = &breuken;
    a.adresbreuken = r.adresbreuken;
    stroom s(o);
    s.heel_aan_randen(r.begin_heel, r.eind_heel);
    s.voeg_toe(tekst, w, a);
    s.sluit_af(w, a);
    if (t != nullptr) {
        if (r.vervolg) detail::teller::neem_eerste_terug(*t);
        detail::teller::sluit_tekst(*t, tekst.size());
    }
}

void sla_tekst_over(const opties& o) {
    if (o.telling == nullptr) return;
    detail::teller::begin_tekst(*o.telling);
    detail::teller::sluit_tekst(*o.telling, static_cast<std::size_t>(-1));
}

}  // namespace kwistelaar
