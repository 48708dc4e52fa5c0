// Running text under its rules, as it arrives in pieces: the one reader behind
// afbreken, tekstafbreker and vind_breuken, so that all three break alike.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kwistelaar/afbreken.h"
#include "tekst/lezen.h"
#include "tekst/woord.h"

namespace kwistelaar {

// Where the text goes once its breaks are known: written out with the
// separator at every break, or only the breaks' offsets counted.
struct afvoer {
    std::string* uit = nullptr;
    std::vector<std::size_t>* breuken = nullptr;
    std::string_view scheiding;
    // The break opportunities of opties::adresbreuken: their own separator,
    // or their own offsets.
    std::string_view adresscheiding = "\u200B";
    std::vector<std::size_t>* adresbreuken = nullptr;
    std::size_t geschreven = 0;  // bytes of the text passed on so far

    void tekst(std::string_view s) {
        if (uit != nullptr) uit->append(s);
        geschreven += s.size();
    }
    void breuk() {
        if (uit != nullptr) {
            uit->append(scheiding);
        } else {
            breuken->push_back(geschreven);
        }
    }
    void adresbreuk() {
        if (uit != nullptr) {
            uit->append(adresscheiding);
        } else if (adresbreuken != nullptr) {
            adresbreuken->push_back(geschreven);
        }
    }
    // The text with a break before each of the places given, which point
    // into it, ascending.
    void tekst_met_breuken(std::string_view s, std::span<const char* const> plaatsen);
};

class stroom {
public:
    // The minimums unset in o become those of running text.
    explicit stroom(const opties& o);

    void voeg_toe(std::string_view stuk, werkplaats& w, afvoer& a);
    // The stretch the next text begins with, or the one it ends with, goes
    // on past it, in a text of HTML beside a <wbr>: it stays whole.
    void heel_aan_randen(bool begin, bool eind) {
        begin_heel_ = begin;
        eind_heel_ = eind;
    }
    // The text is complete; the next piece starts a new one.
    void sluit_af(werkplaats& w, afvoer& a);

private:
    std::size_t snel(std::string_view stuk, std::size_t i, werkplaats& w, afvoer& a);
    template <class F>
    void breek_woord(std::string_view woord, bool ascii, werkplaats& w, F&& bij_breuk);
    void neem(std::int32_t code_point, const char* bytes, std::size_t n, werkplaats& w, afvoer& a);
    void beslis(werkplaats& w, afvoer& a, bool laatste = false);
    void sluit_reeks(werkplaats& w, afvoer& a, bool laatste = false);
    void schrijf_adres(std::string_view reeks, afvoer& a);
    void neem_beslist(std::int32_t code_point, const char* bytes, std::size_t n, werkplaats& w, afvoer& a);
    void sluit_woord(werkplaats& w, afvoer& a);
    void begin_woord();
    void neem_kast(kast k);
    // A letter, mark or soft hyphen of the word after control characters:
    // they are inside the word.
    void neem_na_stuur() {
        stuur_ = stuur_ || stuur_open_;
        stuur_open_ = false;
    }
    bool blijft_heel(bool hoofd, bool klein, bool hoofd_na_klein) const;
    void neem_ascii_letters(std::string_view letters, afvoer& a);
    void voeg_aan_woord_toe(std::string_view stuk, afvoer& a);
    void tel(std::string_view woord, std::size_t begin, bool ascii, werkplaats& w);

    woordregels r_;
    bool hoofdletters_;
    bool adresbreuken_;
    bool begin_heel_ = false;
    bool eind_heel_ = false;
    bool reeks_heel_ = false;  // the stretch began the text, and begin_heel_ was set
    woordtelling* telling_;
    std::vector<std::size_t> telbreuken_;
    std::vector<breeksoort> telsoorten_;
    std::vector<std::size_t> spreekbreuken_;
    utf8_lezer lezer_;

    // The stretch since the last white space (reeks). Until it is known
    // whether it stays whole, as an address or technical text, it is held
    // here; past max_woordbytes that is decided on what was seen.
    bool in_reeks_ = false;
    bool beslist_ = false;
    bool heel_ = false;
    bool teken_ = false;  // it holds a sign or digit, without which it is not whole
    std::array<char, max_woordbytes> reeks_;
    std::size_t reeks_lengte_ = 0;

    // The word being read; once it outgrows max_woordbytes it is too long
    // and the rest of it is written as it comes.
    std::array<char, max_woordbytes> woord_;
    std::size_t woord_lengte_ = 0;
    bool in_woord_ = false;
    bool te_lang_ = false;
    bool zacht_ = false;       // it holds a soft hyphen
    bool stuur_ = false;       // it holds a control character between letters
    bool stuur_open_ = false;  // it ends in control characters, from stuur_begin_ on
    std::size_t stuur_begin_ = 0;
    bool hoofd_ = false;           // it has a capital
    bool klein_ = false;           // it has a small letter
    bool hoofd_na_klein_ = false;  // a capital after a small letter
};

// The rules of one word of running text that o sets: where o leaves them
// unset, typesetting's minimums of two characters on either side of a break
// and the typographic rules.
woordregels regels_van_lopende_tekst(const opties& o);

// Whether a stretch of text between white space stays whole: a web or
// e-mail address, a path, a domain or file name, or other technical text;
// the stream looks at its first max_woordbytes bytes.
bool is_heel(std::string_view reeks);

// Every break in a whole UTF-8 text under the rules of running text that o
// sets (minimums defaulting to 2, capitals, addresses, soft hyphens,
// exceptions), as byte offsets into the text, ascending; `breuken` is
// cleared first. Allocates nothing once `breuken` has grown.
void vind_breuken(std::string_view tekst, const opties& o, werkplaats& w, std::vector<std::size_t>& breuken);

// What HTML knows of one text node around it.
struct knooprand {
    // The text goes on with the word that the text before it ended in (see
    // woordnaad): a word so parted is left out of o.telling, its pieces on
    // both sides.
    bool vervolg = false;
    // A <wbr> stands right before it, or right after it: the stretch there
    // goes on past it, and stays whole.
    bool begin_heel = false;
    bool eind_heel = false;
    // Where the break opportunities of opties::adresbreuken go; none when null.
    std::vector<std::size_t>* adresbreuken = nullptr;
};
void vind_breuken(std::string_view tekst, const knooprand& r, const opties& o, werkplaats& w,
                  std::vector<std::size_t>& breuken);
// A text of HTML not divided: no word before it goes on past it.
void sla_tekst_over(const opties& o);

// A whole text as afbreken writes it, into `uit`, which is cleared first: a
// caller that divides one text after another keeps the room it has.
void schrijf_afgebroken(std::string_view tekst, const opties& o, werkplaats& w, std::string& uit);

}  // namespace kwistelaar
