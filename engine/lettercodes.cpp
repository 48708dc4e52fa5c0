#include "engine/lettercodes.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/eenheden.h"

namespace kwistelaar {

namespace {

using bron::code_van_teken;
using bron::eenheidsregel;
using bron::eenheidsregels;

// A rule as the scan tries it: its letters as one 32-bit number to hold
// against the next four bytes of the text, and its codes with where each
// begins.
struct vorm {
    std::uint32_t masker = 0;
    std::uint32_t patroon = 0;
    std::array<lettercode, 3> codes{};
    std::array<std::uint8_t, 3> plaats{};  // the first character of each code, from the rule's start
    std::uint8_t aantal = 1;
    std::uint8_t lengte = 1;
};

// Or-ing 0x20 lowers A-Z and turns no other byte into a-z, so a rule, all
// letters a-z, holds on the text or-ed with this exactly where it holds on
// the lowered text.
constexpr std::uint32_t klein_ascii = 0x20202020u;

constexpr std::uint32_t als_getal(const std::array<unsigned char, 4>& bytes) {
    return std::bit_cast<std::uint32_t>(bytes);
}

constexpr vorm vorm_van(const eenheidsregel& r) {
    std::array<unsigned char, 4> masker{}, patroon{};
    for (std::size_t i = 0; i < r.letters.size(); ++i) {
        masker[i] = 0xFF;
        patroon[i] = static_cast<unsigned char>(r.letters[i]);
    }
    vorm v;
    v.masker = als_getal(masker);
    v.patroon = als_getal(patroon);
    v.aantal = r.aantal_codes;
    v.lengte = static_cast<std::uint8_t>(r.letters.size());
    std::size_t teken = 0;
    for (std::uint8_t i = 0; i < r.aantal_codes; ++i) {
        v.codes[i] = r.codes[i];
        v.plaats[i] = static_cast<std::uint8_t>(teken);
        teken += letters_van(r.codes[i]).size();
    }
    return v;
}

// The rules chosen by the first two letters: per pair a list of the rules
// that begin with them, in the order above, ended by a rule of no letters
// that always holds, the first letter alone. A list is short (ie has the
// longest, ieuw iee ieu ie i), and every rule in it is longer than the
// ones after it, so the first that holds is the one the order picks.
constexpr std::size_t max_vormen = 64;
constexpr std::size_t aantal_groepen = 8;  // 0 for the bytes that begin no unit, then the seven letters that do

// What a pair of letters gives when no longer rule begins with it: the
// code of the unit or of the first letter alone, and how many characters
// that takes; 0 characters when the list must be tried.
struct paarsoort {
    lettercode code = 0;
    std::uint8_t lengte = 0;
};

struct vormtabel {
    std::array<vorm, max_vormen> vormen{};
    // Per byte of the text, the group of its first letter; 0 when no unit begins with it.
    std::array<std::uint8_t, 256> groep{};
    // Per group and second byte or-ed with 0x20, where its list begins in vormen.
    std::array<std::array<std::uint8_t, 256>, aantal_groepen> lijst{};
    // Per group and second byte or-ed with 0x20, what the pair gives.
    std::array<std::array<paarsoort, 256>, aantal_groepen> paar{};
};

constexpr vormtabel maak_vormtabel() {
    vormtabel t;
    std::size_t volgende = 1;  // 0 unused
    std::uint8_t groep = 0;
    for (unsigned eerste = 'a'; eerste <= 'z'; ++eerste) {
        bool begint_eenheid = false;
        for (const eenheidsregel& r : eenheidsregels)
            begint_eenheid |= static_cast<unsigned char>(r.letters[0]) == eerste;
        if (!begint_eenheid) continue;
        ++groep;
        t.groep[eerste] = t.groep[eerste - 32] = groep;
        vorm alleen;
        alleen.codes[0] = code_van_teken(static_cast<unsigned char>(eerste));
        const std::size_t zonder = volgende;  // the letter alone, for a second byte that no rule has
        t.vormen[volgende++] = alleen;
        for (std::size_t tweede = 0; tweede < 256; ++tweede) {
            t.lijst[groep][tweede] = static_cast<std::uint8_t>(zonder);
            t.paar[groep][tweede] = {alleen.codes[0], 1};
        }
        for (unsigned tweede = 'a'; tweede <= 'z'; ++tweede) {
            const std::size_t begin = volgende;
            for (const eenheidsregel& r : eenheidsregels) {
                if (static_cast<unsigned char>(r.letters[0]) == eerste &&
                    static_cast<unsigned char>(r.letters[1]) == tweede) {
                    t.vormen[volgende++] = vorm_van(r);
                }
            }
            if (volgende == begin) continue;
            t.vormen[volgende++] = alleen;
            t.lijst[groep][tweede] = static_cast<std::uint8_t>(begin);
            const vorm& eerste_vorm = t.vormen[begin];
            const bool alleen_het_paar = volgende - begin == 2 && eerste_vorm.lengte == 2 && eerste_vorm.aantal == 1;
            t.paar[groep][tweede] = alleen_het_paar ? paarsoort{eerste_vorm.codes[0], 2} : paarsoort{};
        }
    }
    if (groep + 1u != aantal_groepen || volgende > max_vormen) bouwfout("de tabel past niet bij de regels");
    return t;
}

constexpr vormtabel vormen = maak_vormtabel();

constexpr char klein(char teken) {
    const auto c = static_cast<unsigned char>(teken);
    if ((c >= 'A' && c <= 'Z') || (c >= 192 && c <= 222)) return static_cast<char>(c + 32);
    return teken;
}

// Per byte of the text, its code when it starts no unit, lowered first, and
// the group of its first letter (0 when no unit begins with it): one load
// tells both.
struct bytesoort {
    lettercode code;
    std::uint8_t groep;
};

constexpr auto soort_van_byte = [] {
    std::array<bytesoort, 256> tabel{};
    for (std::size_t c = 0; c < tabel.size(); ++c) {
        tabel[c].code = code_van_teken(static_cast<unsigned char>(klein(static_cast<char>(c))));
        tabel[c].groep = vormen.groep[c];
    }
    return tabel;
}();

constexpr int tweede_byte = std::endian::native == std::endian::little ? 8 : 16;

// The rule that holds where the four bytes `volgende` stand, or-ed with
// 0x20, whose first byte is of group `groep`.
inline const vorm& vorm_op(std::uint32_t volgende, std::uint8_t groep) {
    const vorm* v = &vormen.vormen[vormen.lijst[groep][(volgende >> tweede_byte) & 0xFFu]];
    while ((volgende & v->masker) != v->patroon) ++v;
    return *v;
}

// The text with room for a four-byte look at its last character. The
// zeros after it are no letter, before or after or-ing 0x20.
class lezer {
public:
    // Most words are copied as two pieces of 4, 8 or 16 bytes that may
    // overlap: a call of memcpy cost as much as coding two letters.
    lezer(const unsigned char* tekst, std::size_t n) {
        unsigned char* t = t_.data();
        if (n >= 8 && n <= 16) {
            kopieer<8>(t, tekst);
            kopieer<8>(t + n - 8, tekst + n - 8);
        } else if (n > 16 && n <= 32) {
            kopieer<16>(t, tekst);
            kopieer<16>(t + n - 16, tekst + n - 16);
        } else if (n >= 4 && n < 8) {
            kopieer<4>(t, tekst);
            kopieer<4>(t + n - 4, tekst + n - 4);
        } else if (n > 0) {
            std::memcpy(t, tekst, n);
        }
        std::memset(t + n, 0, 4);
    }
    unsigned char operator[](std::size_t p) const { return t_[p]; }
    std::uint32_t vier(std::size_t p) const {
        std::uint32_t v;
        std::memcpy(&v, t_.data() + p, sizeof v);
        return v;
    }

private:
    template <std::size_t aantal>
    static void kopieer(unsigned char* naar, const unsigned char* van) {
        std::array<unsigned char, aantal> stuk;
        std::memcpy(stuk.data(), van, aantal);
        std::memcpy(naar, stuk.data(), aantal);
    }

    std::array<unsigned char, max_tekens + 4> t_;
};

// One unit or character at character p. The codes go after code k
// unchecked: the caller knows three more fit.
inline void stap(const lezer& lees, std::size_t& p, std::size_t& k, codewoord& uit) {
    const bytesoort b = soort_van_byte[lees[p]];
    paarsoort een{b.code, 1};
    if (b.groep != 0) {
        // Most pairs begin no longer rule, and the pair alone tells the code.
        const std::uint32_t volgende = lees.vier(p) | klein_ascii;
        een = vormen.paar[b.groep][(volgende >> tweede_byte) & 0xFFu];
        if (een.lengte == 0) [[unlikely]] {
            const vorm& v = vorm_op(volgende, b.groep);
            for (unsigned i = 0; i < v.aantal; ++i) {
                uit.codes[k + 1 + i] = v.codes[i];
                uit.eerste_teken[k + 1 + i] = static_cast<std::uint8_t>(p + v.plaats[i]);
            }
            k += v.aantal;
            p += v.lengte;
            return;
        }
    }
    ++k;
    uit.codes[k] = een.code;
    uit.eerste_teken[k] = static_cast<std::uint8_t>(p);
    p += een.lengte;
}

// What is left of a word of over 125 characters from character p on, where
// a code may no longer fit.
[[gnu::noinline]] void codeer_lange_rest(const lezer& lees, std::size_t n, std::size_t p, std::size_t k,
                                         codewoord& uit) {
    unsigned nodig = static_cast<unsigned>(k);
    auto schrijf = [&uit, &nodig](lettercode code, std::size_t teken) {
        if (nodig < max_codes) {
            uit.codes[nodig + 1] = code;
            uit.eerste_teken[nodig + 1] = static_cast<std::uint8_t>(teken);
        } else if (nodig == max_codes) {
            uit.eerste_teken[max_codes + 1] = static_cast<std::uint8_t>(teken);
        }
        ++nodig;
    };
    while (p < n) {
        const bytesoort b = soort_van_byte[lees[p]];
        if (b.groep == 0) {
            schrijf(b.code, p);
            ++p;
            continue;
        }
        const vorm& v = vorm_op(lees.vier(p) | klein_ascii, b.groep);
        for (unsigned i = 0; i < v.aantal; ++i) schrijf(v.codes[i], p + v.plaats[i]);
        p += v.lengte;
    }
    uit.nodig = static_cast<std::uint16_t>(nodig);
    uit.lengte = static_cast<std::uint8_t>(std::min<unsigned>(nodig, max_codes));
    if (nodig <= max_codes) uit.eerste_teken[uit.lengte + 1u] = static_cast<std::uint8_t>(n);
}

}  // namespace

void codeer_woord(std::string_view tekst, codewoord& uit) {
    const std::size_t n = std::min<std::size_t>(tekst.size(), max_tekens);
    const auto* s = reinterpret_cast<const unsigned char*>(tekst.data());
    const lezer lees(s, n);

    // Nothing past the word is read, so the codes after it are left as they
    // were: clearing the two arrays would cost as much as coding a short word.
    // No rule gives more codes than it reads characters, so up to character
    // 124 three more codes always fit and no code needs a check: only a
    // word of over 125 characters goes on with the checks.
    constexpr std::size_t ongecontroleerd = max_codes - 2;
    const std::size_t direct = std::min(n, ongecontroleerd);
    std::size_t k = 0;
    std::size_t p = 0;
    while (p < direct) stap(lees, p, k, uit);
    if (p < n) [[unlikely]] {
        codeer_lange_rest(lees, n, p, k, uit);
        return;
    }
    uit.nodig = static_cast<std::uint16_t>(k);
    uit.lengte = static_cast<std::uint8_t>(k);
    uit.eerste_teken[k + 1] = static_cast<std::uint8_t>(n);
}

codewoord codeer_woord(std::string_view tekst) {
    codewoord uit;  // all zeros, as a new codewoord is
    codeer_woord(tekst, uit);
    return uit;
}

}  // namespace kwistelaar
