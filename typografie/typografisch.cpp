#include "typografie/typografisch.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <span>

#include "typografie/ascii.h"
#include "typografie/regels.h"
#include "typografie/woorddelen.h"

namespace kwistelaar {

namespace {

// ---------------------------------------------------------------------------
// Word parts written as letters, coded at compile time the way codeer_woord
// codes a word, so that they are held against the codes themselves: "ver"
// then never matches the v and ee of "veer".

constexpr int langste_deel = 12;

struct codes_van_deel {
    std::array<lettercode, langste_deel> codes{};
    std::uint8_t lengte = 0;
    // The codes as two words of eight bytes each, as they lie in memory, and
    // which bytes of those the part fills: a part is held against a word in
    // two compares, not in a loop whose end is hard to guess.
    std::array<std::uint64_t, 2> patroon{};
    std::array<std::uint64_t, 2> masker{};
};
static_assert(langste_deel <= 16);

constexpr codes_van_deel codeer_deel(std::string_view letters) {
    codes_van_deel uit;
    std::size_t p = 0;
    while (p < letters.size()) {
        std::size_t lengte = 1;
        lettercode code = static_cast<lettercode>(letters[p] - 'a' + 1);
        // The longest unit first, as the engine's coding has it (eeu before ee).
        for (std::size_t i = 0; i < eenheden.size(); ++i) {
            const std::string_view e = eenheden[i];
            if (e.size() > lengte && letters.substr(p, e.size()) == e) {
                lengte = e.size();
                code = static_cast<lettercode>(eerste_eenheid + i);
            }
        }
        if (uit.lengte == langste_deel) bouwfout("woorddeel te lang");
        uit.codes[uit.lengte++] = code;
        p += lengte;
    }
    for (std::size_t i = 0; i < uit.lengte; ++i) {
        const std::size_t byte = std::endian::native == std::endian::little ? i % 8 : 7 - i % 8;
        uit.patroon[i / 8] |= std::uint64_t{uit.codes[i]} << (8 * byte);
        uit.masker[i / 8] |= std::uint64_t{0xFF} << (8 * byte);
    }
    return uit;
}

constexpr bool is_klinker_code(lettercode c) {
    return c == 1 || c == 5 || c == 9 || c == 15 || c == 21 || c == 25 || (c >= eerste_eenheid && c < laatste_eenheid);
}
constexpr auto klinkers_tabel = [] {
    std::array<std::uint8_t, 256> t{};
    for (std::size_t c = 0; c < t.size(); ++c) t[c] = is_klinker_code(static_cast<lettercode>(c));
    return t;
}();
constexpr bool klinker(lettercode c) { return klinkers_tabel[c] != 0; }

constexpr lettercode letter(char c) { return static_cast<lettercode>(c - 'a' + 1); }

// A table of one byte per code, what f gives for the code.
template <class F>
constexpr std::array<std::uint8_t, 256> per_code(F f) {
    std::array<std::uint8_t, 256> t{};
    for (std::size_t c = 0; c < t.size(); ++c) t[c] = f(static_cast<lettercode>(c));
    return t;
}

constexpr lettercode ch = laatste_eenheid;

consteval std::uint32_t masker_van(std::string_view letters) {
    std::uint32_t m = 0;
    for (char l : letters) m |= std::uint32_t{1} << letter(l);
    return m;
}

// Whether c is one of the letters a-z in the mask, made by masker_van at
// compile time. Without a branch on c <= 26: the compiler would make one of &&.
constexpr bool is_een_van(lettercode c, std::uint32_t masker) { return ((c <= 26) & (masker >> (c & 31u))) != 0; }

// The two kinds of joint: where a part of a compound begins, which keeps its
// first letter, and the others (after a prefix, before a suffix, at a
// diaeresis). A position marked twice keeps the last kind.
enum naadsoort : bool { naad_grens, naad_deel };

using bits128 = std::array<std::uint64_t, 2>;

// Positions are at most 127; the word index is masked all the same, so that
// no position can reach past the two words.
inline std::size_t woord_van(int p) { return static_cast<std::size_t>(p >> 6) & 1u; }
inline std::uint64_t bit_van(int p) { return std::uint64_t{1} << (p & 63); }
inline bool heeft(const bits128& bits, int p) { return (bits[woord_van(p)] & bit_van(p)) != 0; }

// The bits from van to tot of one word, 0 <= van <= tot <= 63, from two
// tables: without BMI2 a shift by a variable costs several instructions.
constexpr auto vanaf_bit = [] {
    std::array<std::uint64_t, 64> t{};
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = ~std::uint64_t{0} << i;
    return t;
}();
constexpr auto tot_bit = [] {
    std::array<std::uint64_t, 64> t{};
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = ~std::uint64_t{0} >> (63 - i);
    return t;
}();
inline std::uint64_t tussen(int van, int tot) {
    return vanaf_bit[static_cast<std::size_t>(van) & 63] & tot_bit[static_cast<std::size_t>(tot) & 63];
}

// The highest position from van to tot whose bit is set, or -1; and the
// lowest, or tot + 1. Without a branch when the word has fewer than 64 codes,
// as nearly every word has: the loops that looked for these cost a
// mispredicted branch each.
int hoogste_lang(const bits128& bits, int van, int tot) {
    for (int i = tot / 64; i >= van / 64; --i) {
        const std::uint64_t b =
            bits[static_cast<std::size_t>(i)] & tussen(std::max(van - 64 * i, 0), std::min(tot - 64 * i, 63));
        if (b != 0) return 64 * i + 63 - std::countl_zero(b);
    }
    return -1;
}

int laagste_lang(const bits128& bits, int van, int tot) {
    for (int i = van / 64; i <= tot / 64; ++i) {
        const std::uint64_t b =
            bits[static_cast<std::size_t>(i)] & tussen(std::max(van - 64 * i, 0), std::min(tot - 64 * i, 63));
        if (b != 0) return 64 * i + std::countr_zero(b);
    }
    return tot + 1;
}

inline int hoogste(const bits128& bits, int van, int tot) {
    if (tot < 64) return 63 - std::countl_zero(bits[0] & tussen(van, tot));
    return hoogste_lang(bits, van, tot);
}

inline int laagste(const bits128& bits, int van, int tot) {
    if (tot < 64) return std::min(std::countr_zero(bits[0] & tussen(van, tot)), tot + 1);
    return laagste_lang(bits, van, tot);
}

// The same on one word, for the words whose positions all lie below 64:
// their boundaries are moved without a test of which word a position is in.
inline bool heeft(std::uint64_t bits, int p) { return ((bits >> (p & 63)) & 1u) != 0; }
inline int hoogste(std::uint64_t bits, int van, int tot) { return 63 - std::countl_zero(bits & tussen(van, tot)); }

// The last vowel of the syllable from van to grens - 1 and the first of the
// one from grens to tot - 1: below van and from tot on when the syllable has
// none.
struct klinkerpaar {
    int laatste;
    int eerste;
};
inline klinkerpaar om_grens(std::uint64_t klinkers, int /*van*/, int grens, int /*tot*/) {
    const std::uint64_t na = klinkers & vanaf_bit[static_cast<std::size_t>(grens) & 63];
    return {63 - std::countl_zero(klinkers ^ na), std::countr_zero(na)};
}
inline klinkerpaar om_grens(const bits128& klinkers, int van, int grens, int tot) {
    return {hoogste(klinkers, van, grens - 1), laagste(klinkers, grens, tot - 1)};
}

// A word as the rules read it: code_op as codewoord's, without its tests,
// as the codes lie in typografie_toestand::omringd.
struct woord {
    const lettercode* codes;  // codes[-8 .. lengte + 8]; 0 outside 1..lengte
    int lengte;
    // Its vowels, marked by naadplekken before any rule reads them.
    const bits128& klinkers;
    lettercode code_op(int p) const { return codes[p]; }
};

inline void zet_naad(typografie_toestand& t, int p, naadsoort soort, breeksoort b) {
    t.naden[woord_van(p)] |= bit_van(p);
    t.naadsoort[static_cast<std::size_t>(p) & 127u] = b;
    if (soort == naad_deel) {
        t.samenstelling[woord_van(p)] |= bit_van(p);
    } else {
        t.samenstelling[woord_van(p)] &= ~bit_van(p);
    }
}

// ---------------------------------------------------------------------------
// The lists of typografie/regels.h, made into tables below.
using namespace typografische_regels;

constexpr std::uint32_t sleutel(const lettercode* c, int n) {
    std::uint32_t s = 0;
    for (int i = 0; i < n; ++i) s = s << 8 | c[i];
    return s | static_cast<std::uint32_t>(n) << 28;
}

template <auto&... lijsten>
constexpr auto sleutels_van() {
    std::array<std::uint32_t, (std::size(lijsten) + ...)> t{};
    std::size_t i = 0;
    auto voeg_toe = [&](const auto& lijst) {
        for (std::string_view groep : lijst) {
            const codes_van_deel d = codeer_deel(groep);
            t[i++] = sleutel(d.codes.data(), d.lengte);
        }
    };
    (voeg_toe(lijsten), ...);
    std::sort(t.begin(), t.end());
    return t;
}

constexpr auto begingroep_sleutels = sleutels_van<begingroepen>();
constexpr auto woordbegin_sleutels = sleutels_van<begingroepen, woordbeginnen>();

// Per pair of codes: 1 when the pair begins a syllable, 2 when it begins a
// word; the groups of three are few and looked up in their lists.
constexpr auto begin_paren = [] {
    std::array<std::array<std::uint8_t, 64>, 64> t{};
    for (std::uint32_t s : begingroep_sleutels) {
        if ((s >> 28) == 2) t[(s >> 8) & 0xFFu][s & 0xFFu] |= 1;
    }
    for (std::uint32_t s : woordbegin_sleutels) {
        if ((s >> 28) == 2) t[(s >> 8) & 0xFFu][s & 0xFFu] |= 2;
    }
    return t;
}();

// Whether the n codes at c begin a syllable; with woordbegin, a word.
bool is_begingroep(const lettercode* c, int n, bool woordbegin = false) {
    if (n == 1) return !klinker(c[0]);
    if (n == 2) return c[0] < 64 && c[1] < 64 && (begin_paren[c[0]][c[1]] & (woordbegin ? 2 : 1)) != 0;
    if (n > 3) return false;
    const auto& t = woordbegin ? std::span<const std::uint32_t>(woordbegin_sleutels)
                               : std::span<const std::uint32_t>(begingroep_sleutels);
    return std::binary_search(t.begin(), t.end(), sleutel(c, n));
}

// A stop or f followed by l or r, after a vowel: in loanwords the pair opens
// the next syllable (a-pril, ca-bri-o-let, pu-bliek, cy-clus, me-trum).
constexpr auto vloeiend = [] {
    std::array<std::array<bool, 64>, 64> t{};
    for (char a : std::string_view("bcdfgkpt")) {
        for (char b : std::string_view("lr")) t[letter(a)][letter(b)] = true;
    }
    t[letter('d')][letter('l')] = false;  // no Dutch syllable begins with dl or tl
    t[letter('t')][letter('l')] = false;
    return t;
}();

// ---------------------------------------------------------------------------
// A table of word parts, with per code the parts whose first, second and
// last code it is, one bit each: a word is held against the few parts whose
// first two codes it has, not against all of them.
template <std::size_t n>
struct deeltabel {
    static_assert(n <= 64);
    std::array<codes_van_deel, n> delen{};
    std::array<std::uint8_t, n> soorten{};
    std::array<bool, n> binnen{};
    std::array<std::uint64_t, 256> eerste{};
    std::array<std::uint64_t, 256> tweede{};
    std::array<std::uint64_t, 256> derde{};
    std::array<std::uint64_t, 256> laatste{};

    // The parts that may begin at position p.
    // The third code sorts out most of the parts that the first two let through.
    std::uint64_t vanaf(const woord& w, int p) const {
        return eerste[w.code_op(p)] & tweede[w.code_op(p + 1)] & derde[w.code_op(p + 2)];
    }
};

template <auto& bron>
constexpr auto maak_tabel() {
    deeltabel<std::size(bron)> t;
    for (std::size_t i = 0; i < std::size(bron); ++i) {
        if constexpr (requires { bron[i].letters; }) {
            t.delen[i] = codeer_deel(bron[i].letters);
            t.soorten[i] = bron[i].wanneer;
            t.binnen[i] = bron[i].binnen;
        } else {
            t.delen[i] = codeer_deel(bron[i]);
        }
        const codes_van_deel& d = t.delen[i];
        t.eerste[d.codes[0]] |= std::uint64_t{1} << i;
        if (d.lengte == 1) {
            for (auto& tweede : t.tweede) tweede |= std::uint64_t{1} << i;  // e: whatever comes after
        } else {
            t.tweede[d.codes[1]] |= std::uint64_t{1} << i;
        }
        if (d.lengte <= 2) {
            for (std::size_t c = 0; c < t.derde.size(); ++c) {
                // After a prefix of two codes, what kan_volgen lets follow
                // it: a consonant, or for the others anything but the word's
                // end (be-stand, op-eens; not be-ëdigd, ge-en, op).
                bool volgt = true;
                if constexpr (requires { bron[i].letters; }) {
                    volgt = c != 0 && (d.lengte == 1 || t.soorten[i] != medeklinker ||
                                       !is_klinker_code(static_cast<lettercode>(c)));
                }
                if (volgt) t.derde[c] |= std::uint64_t{1} << i;
            }
        } else {
            t.derde[d.codes[2]] |= std::uint64_t{1} << i;
        }
        t.laatste[d.codes[d.lengte - 1u]] |= std::uint64_t{1} << i;
    }
    return t;
}

// Calls f(i) for every bit i set.
template <class F>
constexpr void voor_elk(std::uint64_t bits, F f) {
    while (bits != 0) {
        f(static_cast<std::size_t>(std::countr_zero(bits)));
        bits &= bits - 1;
    }
}

constexpr auto voorvoegsel_tabel = maak_tabel<voorvoegsels>();
// The prefixes that may stand inside a word, alone: zoek_binnen and the
// positions that lead to it see no other, so that a word is not looked at
// for every er, in or al after a consonant.
constexpr auto binnen_tabel = [] {
    auto t = voorvoegsel_tabel;
    std::uint64_t binnen = 0;
    for (std::size_t i = 0; i < t.delen.size(); ++i) binnen |= std::uint64_t{t.binnen[i]} << i;
    for (auto& eerste : t.eerste) eerste &= binnen;
    return t;
}();
constexpr auto bijwoord_tabel = maak_tabel<bijwoorden>();
constexpr auto uitgang_tabel = maak_tabel<uitgangen>();
constexpr auto tweede_deel_tabel = maak_tabel<tweede_delen>();
constexpr auto meer_tweede_deel_tabel = maak_tabel<meer_tweede_delen>();

// Whether two parts of the table can begin at one position by vanaf: both
// have a code of their own first, second and third in common.
template <std::size_t n>
consteval bool twee_tegelijk(const deeltabel<n>& t) {
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            const std::uint64_t beide = std::uint64_t{1} << i | std::uint64_t{1} << j;
            const auto samen = [beide](const std::array<std::uint64_t, 256>& codes) {
                return std::any_of(codes.begin(), codes.end(),
                                   [beide](std::uint64_t c) { return (c & beide) == beide; });
            };
            if (samen(t.eerste) && samen(t.tweede) && samen(t.derde)) return true;
        }
    }
    return false;
}
// zoek_binnen looks at one prefix at most, and after a consonant at none of
// the second parts.
static_assert(!twee_tegelijk(binnen_tabel));
static_assert([] {
    for (std::size_t c = 0; c < 256; ++c) {
        if (!klinker(static_cast<lettercode>(c)) &&
            (tweede_deel_tabel.eerste[c] | meer_tweede_deel_tabel.eerste[c]) != 0)
            return false;
    }
    return true;
}());
constexpr auto achtervoegsel_tabel = maak_tabel<achtervoegsels>();

// Whether the codes from `van` (at most lengte + 1) begin with the part. No
// test of the word's end: the zero code after it matches no code of a part,
// and the sixteen bytes read stay inside omringd.
inline bool begint_met(const woord& w, int van, const codes_van_deel& d) {
    std::array<std::uint64_t, 2> hier;
    std::memcpy(hier.data(), w.codes + van, sizeof hier);
    return (((hier[0] ^ d.patroon[0]) & d.masker[0]) | ((hier[1] ^ d.patroon[1]) & d.masker[1])) == 0;
}

// Whether the codes from `van` to the end are exactly the part.
inline bool is_precies(const woord& w, int van, const codes_van_deel& d) {
    return van + d.lengte - 1 == w.lengte && begint_met(w, van, d);
}

// Whether what begins at `van` may follow a prefix of this kind.
bool kan_volgen(const woord& w, int van, std::uint8_t wanneer) {
    if (van > w.lengte) return false;
    // From the mask: a loop to the vowel ended at a place hard to guess.
    const int klinker_op = laagste(w.klinkers, van, w.lengte);
    if (klinker_op > w.lengte) return false;
    if (klinker_op == van) {
        if (wanneer == medeklinker) return false;
        // in before g is the ending -ing: af-zon-de-rings-cel
        bool bijwoord_volgt = false;
        voor_elk(bijwoord_tabel.vanaf(w, van), [&](std::size_t i) {
            const codes_van_deel& d = bijwoord_tabel.delen[i];
            bijwoord_volgt |= begint_met(w, van, d) &&
                              !(d.lengte == 2 && d.codes[1] == letter('n') && w.code_op(van + 2) == letter('g'));
        });
        if (wanneer == bijwoord && !bijwoord_volgt) return false;
    } else if (!is_begingroep(&w.codes[static_cast<std::size_t>(van)], klinker_op - van, true)) {
        return false;
    }
    // el is an ending only straight after the prefix (meng-sel); ge-stel is a prefix.
    if (klinker_op == van && w.code_op(van) == letter('e') && w.code_op(van + 1) == letter('l') &&
        (van + 1 == w.lengte || (van + 2 == w.lengte && is_een_van(w.code_op(van + 2), masker_van("sd"))) ||
         (van + 3 == w.lengte && w.code_op(van + 2) == letter('e') && w.code_op(van + 3) == letter('n')))) {
        return false;
    }
    bool uitgang = false;
    voor_elk(uitgang_tabel.vanaf(w, klinker_op) & uitgang_tabel.laatste[w.codes[w.lengte]],
             [&](std::size_t i) { uitgang |= is_precies(w, klinker_op, uitgang_tabel.delen[i]); });
    return !uitgang;
}

// Marks the prefixes at the start of the word, one after another (on-ge-,
// on-ver-), each as long as it can be.
void zoek_voorvoegsels(const woord& w, typografie_toestand& t, int van) {
    for (int ronde = 0; ronde < 3; ++ronde) {
        int beste = 0;
        voor_elk(voorvoegsel_tabel.vanaf(w, van), [&](std::size_t i) {
            const codes_van_deel& d = voorvoegsel_tabel.delen[i];
            if (d.lengte > beste && begint_met(w, van, d) &&
                kan_volgen(w, van + d.lengte, voorvoegsel_tabel.soorten[i])) {
                beste = d.lengte;
            }
        });
        if (beste == 0) return;
        van += beste;
        zet_naad(t, van, naad_grens, breeksoort::na_voorvoegsel);
    }
}

// Per code, the suffixes whose last code it is (in [0]), the last but one
// ([1]) and so on to the last but three ([3]); each has three codes at
// least, and one of three may have any code before it. Words ending in -en,
// -re and the like pass the last two codes of some suffix (he-den, ba-re),
// and so do many the last three (wor-den, lo-pen, pret-ti-ge): a test that
// often passes and then fails is a guess the processor often gets wrong.
// Each suffix is then held against the word's last eight codes in one
// compare.
constexpr int achtervoegsel_codes = 4;
struct achtervoegsel_einden {
    std::array<std::array<std::uint32_t, 256>, achtervoegsel_codes> codes{};
    std::array<std::uint64_t, std::size(achtervoegsels)> patroon{};
    std::array<std::uint64_t, std::size(achtervoegsels)> masker{};
};
constexpr auto achtervoegsel_eind = [] {
    achtervoegsel_einden t;
    static_assert(std::size(achtervoegsels) <= 32);
    for (std::size_t i = 0; i < achtervoegsel_tabel.delen.size(); ++i) {
        const codes_van_deel& d = achtervoegsel_tabel.delen[i];
        if (d.lengte < 3) bouwfout("achtervoegsel van minder dan drie codes");
        if (d.lengte > 8) bouwfout("achtervoegsel van meer dan acht codes");
        const std::uint32_t bit = std::uint32_t{1} << i;
        for (std::size_t k = 0; k < achtervoegsel_codes; ++k) {
            if (k < d.lengte) {
                t.codes[k][d.codes[d.lengte - 1u - k]] |= bit;
            } else {
                for (auto& c : t.codes[k]) c |= bit;
            }
        }
        // The last code in the last byte of the eight.
        for (std::size_t k = 0; k < d.lengte; ++k) {
            const std::size_t plek = 8 - d.lengte + k;
            const std::size_t byte = std::endian::native == std::endian::little ? plek : 7 - plek;
            t.patroon[i] |= std::uint64_t{d.codes[k]} << (8 * byte);
            t.masker[i] |= std::uint64_t{0xFF} << (8 * byte);
        }
    }
    return t;
}();

void zoek_achtervoegsels(const woord& w, typografie_toestand& t) {
    const int n = w.lengte;
    std::uint32_t bits = achtervoegsel_eind.codes[0][w.code_op(n)] & achtervoegsel_eind.codes[1][w.code_op(n - 1)] &
                         achtervoegsel_eind.codes[2][w.code_op(n - 2)] & achtervoegsel_eind.codes[3][w.code_op(n - 3)];
    if (bits == 0) return;
    // codes[-8] on is inside omringd.
    std::uint64_t eind;
    std::memcpy(&eind, w.codes + n - 7, sizeof eind);
    do {
        const std::size_t i = static_cast<std::size_t>(std::countr_zero(bits));
        bits &= bits - 1;
        const int van = n - achtervoegsel_tabel.delen[i].lengte + 1;
        if (van < 3 || ((eind ^ achtervoegsel_eind.patroon[i]) & achtervoegsel_eind.masker[i]) != 0) continue;
        // Only a stem with a vowel of its own takes a suffix.
        if (hoogste(w.klinkers, 1, van - 1) > 0) zet_naad(t, van, naad_grens, breeksoort::voor_achtervoegsel);
        return;
    } while (bits != 0);
}

// A prefix inside the word at p, after a consonant: the longest that a
// consonant group opening a syllable follows. One that begins with a vowel
// moves the consonant before it back (werk-om-ge-ving), so it asks for a
// first part that ends like a word: two consonants, or one after a long
// vowel (zoek-op-dracht; not ad-op-tant). Reached only after a consonant
// that may end a word (kans_deel).
void zoek_binnen(const woord& w, typografie_toestand& t, int p) {
    const std::uint64_t voor = binnen_tabel.vanaf(w, p);
    // At a consonant only a prefix may begin, with no other test: one branch
    // on the code, where the tests of the vowel below were several, each
    // hard to guess.
    if (!klinker(w.code_op(p))) {
        if (voor == 0) return;
        const std::size_t i = static_cast<std::size_t>(std::countr_zero(voor));
        const codes_van_deel& d = binnen_tabel.delen[i];
        if (!begint_met(w, p, d) || !kan_volgen(w, p + d.lengte, binnen_tabel.soorten[i])) return;
        zet_naad(t, p, naad_deel, breeksoort::naad);
        zet_naad(t, p + d.lengte, naad_grens, breeksoort::na_voorvoegsel);
        return;
    }
    const std::uint64_t tweede = tweede_deel_tabel.vanaf(w, p);
    const std::uint64_t meer = meer_tweede_deel_tabel.vanaf(w, p);
    if ((voor | tweede | meer) == 0) return;
    // or a syllable of e before n, r, l, which ends a word far more often than
    // it is the middle of one (aan-de-len-op-tie, ader-ont-ste-king).
    const bool toonloos = w.code_op(p - 2) == letter('e') && is_een_van(w.code_op(p - 1), masker_van("nrl")) &&
                          !klinker(w.code_op(p - 3)) && p > 3;
    const bool na_s = is_een_van(w.code_op(p - 1), masker_van("st"));
    // No word ends in a consonant and then l or r (aan-sluit-baar, not aansl-uit-baar).
    if (is_een_van(w.code_op(p - 1), masker_van("lr")) && !klinker(w.code_op(p - 2)) &&
        !is_een_van(w.code_op(p - 2), masker_van("lr"))) {
        return;
    }
    // A long second part is its own sign: after any consonant (af-druk-ap-pa-raat).
    const bool zwak = klinker(w.code_op(p - 2)) && w.code_op(p - 2) < eerste_eenheid && !toonloos && !na_s;
    int beste = 0;
    if (!zwak && voor != 0) {
        const std::size_t i = static_cast<std::size_t>(std::countr_zero(voor));
        const codes_van_deel& d = binnen_tabel.delen[i];
        // ver- before a vowel as at the start of a word (ac-cor-de-on-ver-e-ni-ging);
        // on-, over- and the like only before a consonant or an adverb (not
        // pers-on-eel; ders-over-een-komst).
        const std::uint8_t soort = binnen_tabel.soorten[i];
        const std::uint8_t wanneer = soort != medeklinker ? std::uint8_t{bijwoord} : soort;
        if (begint_met(w, p, d) && kan_volgen(w, p + d.lengte, wanneer)) beste = d.lengte;
    }
    bool einde = false;
    const auto tweede_delen_vanaf = [&](const auto& tabel, std::uint64_t bits) {
        voor_elk(bits, [&](std::size_t i) {
            const codes_van_deel& d = tabel.delen[i];
            if (d.lengte <= beste || (zwak && d.lengte < 5) || !begint_met(w, p, d)) return;
            const int na = p + d.lengte;
            // At the end, with an ending of its own (-s, -en, -e), or before another part.
            const int rest = w.lengte + 1 - na;
            const lettercode r = w.code_op(na);
            const bool uitgang = rest == 0 || (rest == 1 && is_een_van(r, masker_van("sne"))) ||
                                 (rest == 2 && r == letter('e') && is_een_van(w.code_op(na + 1), masker_van("ns")));
            if (uitgang || kan_volgen(w, na, medeklinker)) {
                beste = d.lengte;
                einde = uitgang;
            }
        });
    };
    if (p > 2) {
        tweede_delen_vanaf(tweede_deel_tabel, tweede);
        tweede_delen_vanaf(meer_tweede_deel_tabel, meer);
    }
    if (beste == 0) return;
    zet_naad(t, p, naad_deel, breeksoort::naad);
    if (!einde) zet_naad(t, p + beste, naad_grens, breeksoort::na_voorvoegsel);
}

// What may begin at a position, by the code there, the next and the one
// after: a part of zoek_binnen's tables, a linking s, the tens after en, or
// be- and ge- before st and sp. Each asks something of the code before as
// well, so a position is looked at only where all three allow it; most
// positions are passed over with three table look-ups.
using naadkans = std::uint16_t;
constexpr naadkans kans_s = 1;        // after d, f, g, t (a linking s) or ie (ac-tie-stra-te-gie)
constexpr naadkans kans_twintig = 2;  // tw after n
constexpr naadkans kans_be_ge = 4;    // after anything, before s
// A part may begin, after a consonant that may end a word: one bit per class
// of the part's third code, so that the endings -ing, -er, -en and -el, whose
// first two codes begin in-, er-va-ring, ener-gie and ele-ment, are not
// looked at.
constexpr int eerste_klasse = 3;
constexpr naadkans kans_deel = 0xFFF8;

// The class of a code as the third of a part: the codes that most often
// follow the first two codes of a part without being its third one each have
// one of their own, the rest share one of consonants and one of vowels.
constexpr naadkans klasse_van(lettercode c) {
    // The letters of classes 1 to 10; 0 is the word's end.
    constexpr std::string_view eigen[] = {"g", "s", "d", "t", "e", "i", "k", "l", "nrm", "a"};
    int k = c == 0 ? 0 : klinker(c) ? 12 : 11;
    for (std::size_t i = 0; i < std::size(eigen); ++i) {
        for (char l : eigen[i]) {
            if (c == letter(l)) k = 1 + static_cast<int>(i);
        }
    }
    return static_cast<naadkans>(1u << (eerste_klasse + k));
}
static_assert(eerste_klasse + 12 < 16);

constexpr auto naadkansen = [] {
    std::array<std::array<naadkans, 64>, 64> t{};
    for (std::size_t c = 0; c < 64; ++c) {
        for (std::size_t na = 0; na < 64; ++na) {
            naadkans k = 0;
            // The classes of every third code that the part's table lets
            // through: its own, or after a part of two codes what may follow it.
            const auto delen = [&](const auto& tabel) {
                voor_elk(tabel.eerste[c] & tabel.tweede[na], [&](std::size_t i) {
                    for (std::size_t derde = 0; derde < tabel.derde.size(); ++derde) {
                        if (((tabel.derde[derde] >> i) & 1u) != 0) k |= klasse_van(static_cast<lettercode>(derde));
                    }
                });
            };
            delen(binnen_tabel);
            delen(tweede_deel_tabel);
            delen(meer_tweede_deel_tabel);
            if (c == letter('s')) k |= kans_s;
            if (c == letter('t') && na == letter('w')) k |= kans_twintig;
            if ((c == letter('b') || c == letter('g')) && na == letter('e')) k |= kans_be_ge;
            t[c][na] = k;
        }
    }
    return t;
}();

constexpr auto kansen_na = [] {
    std::array<naadkans, 256> t{};
    for (std::size_t c = 0; c < t.size(); ++c) {
        const auto code = static_cast<lettercode>(c);
        naadkans k = kans_be_ge;
        // No Dutch word ends in c, h, j, q, v or z: con-tro-le, aan-deel-hou-ders.
        if (!klinker(code) && !is_een_van(code, masker_van("chjqvz"))) k |= kans_deel;
        if (is_een_van(code, masker_van("dfgt")) || code == code_van("ie")) k |= kans_s;
        if (code == letter('n')) k |= kans_twintig;
        t[c] = k;
    }
    return t;
}();

// Per code, as the third of a position: its class, and be- or ge- only
// before s.
constexpr auto kansen_derde = [] {
    std::array<naadkans, 256> t{};
    for (std::size_t c = 0; c < t.size(); ++c) {
        const auto code = static_cast<lettercode>(c);
        t[c] = klasse_van(code) | kans_s | kans_twintig | (code == letter('s') ? kans_be_ge : 0);
    }
    return t;
}();

// The tables of naadplekken as it reads them: naadkansen by two codes as they
// lie in memory, one 16-bit word with each byte masked to six bits; each kans
// already where plekken holds it, above the position; and kansen_derde with
// the top bit set for a vowel, so that one look-up serves both.
constexpr std::size_t paar_index(std::size_t c, std::size_t na) {
    return std::endian::native == std::endian::little ? c | na << 8 : c << 8 | na;
}
constexpr unsigned paar_masker = 0x3F3F;
constexpr auto naadkansen_paar = [] {
    std::array<std::uint32_t, paar_masker + 1> t{};
    for (std::size_t c = 0; c < 64; ++c) {
        for (std::size_t na = 0; na < 64; ++na) t[paar_index(c, na)] = std::uint32_t{naadkansen[c][na]} << 8;
    }
    return t;
}();
constexpr auto kansen_na_plek = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::size_t c = 0; c < t.size(); ++c) t[c] = std::uint32_t{kansen_na[c]} << 8;
    return t;
}();
constexpr std::uint64_t klinker_bit = std::uint64_t{1} << 63;
constexpr auto derde_en_klinker = [] {
    std::array<std::uint64_t, 256> t{};
    for (std::size_t c = 0; c < t.size(); ++c) {
        t[c] = std::uint64_t{kansen_derde[c]} << 8 | (klinkers_tabel[c] != 0 ? klinker_bit : 0);
    }
    return t;
}();

// The positions at which zoek_naden has anything to look at, in one tight
// pass over the codes; returns how many were written to `plekken`, each as
// the position with above it what it may be (naadkans), so that only those
// rules are tried. The same pass marks the vowels in `klinkers`, which would
// cost a pass of its own.
int naadplekken(const woord& w, std::array<std::uint32_t, max_codes>& plekken, bits128& klinkers) {
    // Every value the loop needs is kept in a local: a store to plekken may
    // alias any byte, which would have the codes' pointer read again.
    const lettercode* const codes = w.codes;
    const int lengte = w.lengte;
    std::size_t aantal = 0;
    // The vowels come in at the top and move down one a code, so that the
    // loop needs no bit of its own: position q is at bit 63 - (3 - q) before
    // it and at q + 62 - lengte after it.
    std::uint64_t laag = (derde_en_klinker[codes[1]] & klinker_bit) >> 2 |
                         (derde_en_klinker[codes[2]] & klinker_bit) >> 1 | (derde_en_klinker[codes[3]] & klinker_bit);
    for (int p = 2; p < lengte; ++p) {
        // The codes from p - 1 to p + 2 in one read, as they lie in memory:
        // read one by one, GCC unrolls the loop to pass them on from one
        // round to the next, and the rest after it is a second exit that is
        // hard to guess. Position lengte + 1 holds a zero code.
        std::uint32_t vier;
        std::memcpy(&vier, codes + p - 1, 4);
        constexpr bool klein = std::endian::native == std::endian::little;
        const unsigned voor = klein ? vier & 0xFFu : vier >> 24;
        const std::uint64_t derde = derde_en_klinker[klein ? vier >> 24 : vier & 0xFFu];
        const unsigned kans =
            naadkansen_paar[(vier >> 8) & paar_masker] & kansen_na_plek[voor] & static_cast<unsigned>(derde);
        plekken[aantal] = static_cast<unsigned>(p) | kans;
        aantal += kans != 0;
        laag = laag >> 1 | (derde & klinker_bit);
    }
    if (lengte <= 62) {
        klinkers = {laag >> (62 - lengte), 0};
    } else {
        klinkers = {};
        for (int p = 1; p <= lengte; ++p) {
            if (klinker(codes[p])) klinkers[woord_van(p)] |= bit_van(p);
        }
    }
    return static_cast<int>(aantal);
}

// The joints inside the word that its letters betray, and the prefixes after
// them.
void zoek_naden(const woord& w, typografie_toestand& t, std::span<const std::uint32_t> plekken) {
    const auto code = [&w](int k) { return w.code_op(k); };
    for (const std::uint32_t plek : plekken) {
        const int p = plek & 0xFF;
        const unsigned kans = plek >> 8u;
        if (kans & kans_s) {
            // A linking s: after ng before any word (ver-ze-ke-rings-pro-ce-du-re,
            // aar-dings-in-stal-la-tie), after d, f, t before a word that
            // begins with a vowel (ar-beids-on-ge-schikt, rechts-af). Not
            // before e, i, ie: those begin the endings (plaat-sen, ver-sie).
            const lettercode voor = code(p - 1);
            const lettercode na = code(p + 1);
            bool naad = false;
            const bool heids = voor == letter('d') && code(p - 2) == code_van("ei") && code(p - 3) == letter('h');
            if ((voor == letter('g') && code(p - 2) == letter('n')) || heids) {
                naad = kan_volgen(w, p + 1, klinker(na) ? klinker_ook : medeklinker);
            } else if (is_een_van(voor, masker_van("dfgt")) && klinker(na) && !is_een_van(na, masker_van("eiy")) &&
                       na != code_van("ie")) {
                naad = kan_volgen(w, p + 1, klinker_ook);
            }
            if (naad) {
                zet_naad(t, p + 1, naad_deel, breeksoort::naad);
                zoek_voorvoegsels(w, t, p + 1);
            }
        }
        if (kans & kans_deel) zoek_binnen(w, t, p);
        if ((kans & kans_twintig) && code(p - 2) == letter('e')) {
            // The tens after en: een-en-twin-tig, vijf-en-twin-tig
            zet_naad(t, p, naad_deel, breeksoort::naad);
            if (!klinker(code(p - 3)) || code(p - 3) == code_van("ee")) zet_naad(t, p - 2, naad_deel, breeksoort::naad);
        }
        if ((kans & kans_s) && code(p - 1) == code_van("ie") && !klinker(code(p + 1))) {
            // A word that ends in ie (-tie, -gie, -mie) before one that begins
            // with s and a consonant: ac-tie-stra-te-gie, aca-de-mie-stad; not
            // pries-ter, whose rest is an ending.
            if (kan_volgen(w, p, medeklinker)) zet_naad(t, p, naad_deel, breeksoort::naad);
        }
        if ((kans & kans_be_ge) && code(p + 2) == letter('s') && !klinker(code(p + 3))) {
            // be- and ge- inside a compound, before st and sp, which the
            // consonant rule would part: con-fi-gu-ra-tie-be-stand,
            // aan-koop-ge-sprek; not al-ler-bes-te.
            if (kan_volgen(w, p + 2, medeklinker)) zet_naad(t, p + 2, naad_grens, breeksoort::na_voorvoegsel);
        }
    }
}

// Diminutives: -tje after a vowel or l, n, r, w that ends a syllable
// (rin-ge-tje, koe-tje, deel-tje, tuin-tje, vrouw-tje), -pje after a long
// vowel and m (bloem-pje). After aa, ee, oo the t mostly ends the word the
// -je is put to (beet-je, straat-je), and so does mp (lamp-je): the
// consonant rule gives those.
void zoek_verkleinwoord(const woord& w, typografie_toestand& t) {
    // Tests joined without a branch between them: few words end in -je(s),
    // and a branch on the e alone would be guessed wrong often.
    const int eind = w.lengte - static_cast<int>(w.code_op(w.lengte) == letter('s'));
    const bool geen_e = w.code_op(eind) != letter('e');
    const bool geen_j = w.code_op(eind - 1) != letter('j');
    if (geen_e | geen_j) return;
    const int x = eind - 2;
    const lettercode c = w.code_op(x);
    const lettercode v = w.code_op(x - 1);
    bool naad = false;
    if (c == letter('t')) {
        const lettercode vv = w.code_op(x - 2);
        naad = v == letter('e') || v == code_van("oe") || v == code_van("ie") || v == code_van("ij") ||
               v == code_van("ei") || v == code_van("au") || v == code_van("eu") ||
               (v == letter('i') && (vv == code_van("aa") || vv == code_van("oo") || vv == code_van("oe"))) ||
               (is_een_van(v, masker_van("lnrw")) && klinker(w.code_op(x - 2)) &&
                !(v == letter('r') && w.code_op(x - 2) == code_van("aa")));  // kaart-je, taart-je
    } else if (c == letter('k')) {
        naad = v == letter('n') && w.code_op(x - 2) == letter('i');  // ko-nin-kje, the -ing made small; bank-je
    } else if (c == letter('p')) {
        naad = v == letter('m') && w.code_op(x - 2) >= eerste_eenheid;
    }
    if (naad && x > 2) zet_naad(t, x, naad_grens, breeksoort::voor_achtervoegsel);
}

// ---------------------------------------------------------------------------
// Accents. Each accented letter is read as its base letter (é as e, ç as c),
// so that één, vóór, ca-fé and crè-me divide; the text keeps its accents, as
// only the copy that is coded loses them. A diaeresis starts a new vowel
// group: the letter is coded as its base letter, apart from the letters
// before it (be-ëin-di-gen, na-ief, re-eel).

struct vouwing {
    std::array<char, 256> naar{};
    std::array<bool, 256> trema{};
};

constexpr vouwing vouw = [] {
    vouwing v;
    for (std::size_t c = 0; c < 256; ++c) v.naar[c] = static_cast<char>(c);
    auto zet = [&v](std::string_view bytes, char basis, bool trema) {
        for (char b : bytes) {
            v.naar[static_cast<unsigned char>(b)] = basis;
            v.trema[static_cast<unsigned char>(b)] = trema;
        }
    };
    // Windows-1252, capitals and small letters.
    zet("\xC0\xC1\xC2\xC3\xC5\xE0\xE1\xE2\xE3\xE5", 'a', false);
    zet("\xC4\xE4", 'a', true);
    zet("\xC7\xE7", 'c', false);
    zet("\xC8\xC9\xCA\xE8\xE9\xEA", 'e', false);
    zet("\xCB\xEB", 'e', true);
    zet("\xCC\xCD\xCE\xEC\xED\xEE", 'i', false);
    zet("\xCF\xEF", 'i', true);
    zet("\xD1\xF1", 'n', false);
    zet("\xD2\xD3\xD4\xD5\xF2\xF3\xF4\xF5", 'o', false);
    zet("\xD6\xF6", 'o', true);
    zet("\xD9\xDA\xDB\xF9\xFA\xFB", 'u', false);
    zet("\xDC\xFC", 'u', true);
    zet("\xDD\xFD\xFF", 'y', false);
    return v;
}();

// Codes the folded text, in pieces split before every letter with a
// diaeresis and before ook_voor, into one codewoord whose eerste_teken count from the start of
// the whole text.
void codeer_in_stukken(std::string_view tekst, std::size_t ook_voor, codewoord& uit, typografie_toestand& t) {
    uit.lengte = 0;
    uit.nodig = 0;
    std::size_t begin = 0;
    while (begin < tekst.size()) {
        std::size_t eind = begin + 1;
        while (eind < tekst.size() && !vouw.trema[static_cast<unsigned char>(tekst[eind])] && eind != ook_voor) {
            ++eind;
        }
        // The text still holds the letter with its diaeresis, read above; the
        // piece is coded with it folded.
        std::array<char, max_tekens> stuk;
        for (std::size_t i = begin; i < eind; ++i) stuk[i - begin] = vouw.naar[static_cast<unsigned char>(tekst[i])];
        codeer_woord(std::string_view(stuk.data(), eind - begin), t.stuk);
        if (uit.lengte > 0 && uit.lengte + 1 <= max_codes)
            zet_naad(t, uit.lengte + 1, naad_grens, breeksoort::binnen_deel);
        uit.nodig = static_cast<std::uint16_t>(uit.nodig + t.stuk.nodig);
        for (int k = 1; k <= t.stuk.lengte && uit.lengte < max_codes; ++k) {
            ++uit.lengte;
            uit.codes[uit.lengte] = t.stuk.codes[static_cast<std::size_t>(k)];
            uit.eerste_teken[uit.lengte] =
                static_cast<std::uint8_t>(t.stuk.eerste_teken[static_cast<std::size_t>(k)] + begin);
        }
        begin = eind;
    }
    uit.eerste_teken[uit.lengte + 1u] = static_cast<std::uint8_t>(tekst.size());
}

// ---------------------------------------------------------------------------
// Where the break between two vowels goes: van is the first code after the
// one vowel, tot the other vowel.

constexpr auto toonloos_begin = [] {
    std::array<std::array<bool, 64>, 64> t{};
    for (std::string_view paar : {"sl", "sn", "kn", "kw", "vr", "zw"}) t[letter(paar[0])][letter(paar[1])] = true;
    return t;
}();

bool na_toonloos(const woord& w, int van) {
    const lettercode v = w.code_op(van - 1);
    return v == letter('e') || v == code_van("ie");
}

constexpr int geen_grens = 0;

// Two consonants between two vowels stay together, opening the next
// syllable, by the pair and by the vowel before them; otherwise the second
// goes. Per pair what it asks of that vowel, per vowel what it gives; the
// two are anded, so that the commonest case, two consonants, is decided
// without a branch the processor might guess wrong.
enum paar_blijft : std::uint8_t {
    blijft_altijd = 1,       // one sound
    blijft_na_kort = 2,      // a stop or f before l or r, after any vowel but aa, ee, oo, uu
    blijft_na_toonloos = 4,  // sl, sn, kn, kw, vr, zw after e or ie
};

constexpr auto twee_samen = [] {
    std::array<std::array<std::uint8_t, 64>, 64> t{};
    for (std::size_t a = 0; a < 64; ++a) {
        for (std::size_t b = 0; b < 64; ++b) {
            std::uint8_t k = 0;
            // sch opens a syllable: ge-schikt, lo-gi-sche
            if (a == letter('s') && b == ch) k |= blijft_altijd;
            // th and ph of Greek words are one sound: me-tho-de, al-pha
            if (b == letter('h') && (a == letter('t') || a == letter('p'))) k |= blijft_altijd;
            if (vloeiend[a][b]) k |= blijft_na_kort;
            if (toonloos_begin[a][b]) k |= blijft_na_toonloos;
            t[a][b] = k;
        }
    }
    return t;
}();

constexpr auto klinker_voor_paar = per_code([](lettercode v) {
    std::uint8_t k = blijft_altijd;
    // After a long vowel written double the pair mostly joins two words
    // (maat-re-gel, boot-reis); elsewhere it opens the syllable
    // (ma-tras, tie-pro-ces, bij-dra-ge). wit-ruim-te is the exception
    // that letters cannot tell.
    if (v != code_van("aa") && v != code_van("ee") && v != code_van("oo") && v != code_van("uu")) {
        k |= blijft_na_kort;
    }
    // After an e or ie that ends a syllable, mostly of a prefix or of the
    // first part of a compound, the groups that seldom stand inside a
    // Dutch word open the next one: be-sluit, ge-sne-den, ge-kwetst,
    // ac-tie-vriend (st and sp stay kas-ten, bes-te, res-pect).
    if (v == letter('e') || v == code_van("ie")) k |= blijft_na_toonloos;
    return k;
});

template <class Bits>
int kies_grens(const woord& w, const Bits& naden, int van, int tot) {
    // The last joint between the vowels; position 0 holds none.
    if (const int k = hoogste(naden, van, tot); k > 0) return k;
    const int n = tot - van;
    const lettercode* c = &w.codes[static_cast<std::size_t>(van)];
    if (n <= 2) {
        // One consonant goes to the next syllable, but x is two sounds, ks,
        // that no break parts: exa-men, taxi, syn-taxis. Of two the second
        // goes, unless they stay together. Worked out in arithmetic, not
        // chosen by branches: one and two consonants are about as common, and
        // a branch between them is guessed wrong about as often as right.
        const bool samen = (twee_samen[c[0] & 63u][c[1] & 63u] & klinker_voor_paar[w.code_op(van - 1)]) != 0;
        const int grens = van + static_cast<int>((n == 2) & !samen);
        const int geen_x = -static_cast<int>(!((n == 1) & (c[0] == letter('x'))));
        return grens & geen_x;  // geen_grens is 0
    }
    // The same after a long vowel or a diphthong, after which a group of three
    // seldom stands inside one word: aard-bei-straat, vrij-sprak.
    if (n == 3 && (na_toonloos(w, van) || w.code_op(van - 1) >= eerste_eenheid) && c[0] == letter('s') &&
        is_begingroep(c, 3))
        return van;  // be-stra-fen, ge-sprek
    for (int m = n - 1; m >= 2; --m) {
        // ng is one sound, and gl after it begins the next word: mai-ling-lijst
        if (c[n - m] == letter('g') && c[n - m + 1] == letter('l') && c[n - m - 1] == letter('n')) continue;
        if (is_begingroep(c + n - m, m)) return tot - m;
    }
    return tot - 1;
}

// Vowels of loanwords that the spoken syllables part and spelling keeps as
// one: ni-veau, bu-reau (eau), sta-tion, vi-sion (ion after t or s), team,
// Cu-ra-çao. k is the first of the two vowels. The hyphenation patterns part
// ion (sta-ti-on); readers of Dutch text do not want it parted.
bool een_klank(std::string_view tekst, const woord& w, const codewoord& bron, int k) {
    const lettercode a = w.codes[static_cast<std::size_t>(k)];
    const lettercode b = w.codes[static_cast<std::size_t>(k + 1)];
    if (a == letter('e') && b == code_van("au")) return true;
    // io at the end of a word of Latin or Greek: ra-dio, stu-dio, au-dio (not pi-o-nier)
    if (a == letter('i') && b == letter('o') &&
        (k + 1 == w.lengte || (k + 2 == w.lengte && w.code_op(k + 2) == letter('s')))) {
        return true;
    }
    if (a == letter('i') && b == letter('o')) {
        const lettercode voor = w.code_op(k - 1);
        // Not before a vowel: na-ti-o-naal, func-ti-o-ne-ren stay as spoken.
        return (voor == letter('t') || voor == letter('s')) && w.code_op(k + 2) == letter('n') &&
               !klinker(w.code_op(k + 3));
    }
    // French ouill, euill: bouil-lon, por-te-feuil-le
    if ((a == code_van("ou") || a == code_van("eu")) && b == letter('i') && w.code_op(k + 2) == letter('l') &&
        w.code_op(k + 3) == letter('l')) {
        return true;
    }
    // English oa and ea before one consonant that ends the word: coach, board, deal, steak, break
    if ((a == letter('o') || a == letter('e')) && b == letter('a')) {
        const lettercode na = w.code_op(k + 2);
        int eind = k + 3;
        if (w.code_op(eind) == letter('d') && na == letter('r')) ++eind;  // board
        if (w.code_op(eind) == letter('s')) ++eind;
        if (!klinker(na) && na != 0 && eind == w.lengte + 1 &&
            (a == letter('o') ? is_een_van(na, masker_van("rt")) : is_een_van(na, masker_van("klmt"))))
            return true;
        if (a == letter('o') && na == ch) return true;
    }
    // ay, ey, oy of English words: sprays, ab-beys
    if (b == letter('y') && !klinker(w.code_op(k + 2))) return true;
    // oi of French words, not the ooi and oei that coding keeps apart: toi-let, ex-ploi-tant
    if (a == letter('o') && b == letter('i') && !klinker(w.code_op(k + 2)) && k + 1 < w.lengte) return true;
    if (a == letter('e') && b == letter('a')) {
        // team, teams: a short word of English, ending in m
        return w.code_op(k + 2) == letter('m') &&
               (k + 2 == w.lengte || (k + 3 == w.lengte && w.code_op(k + 3) == letter('s')));
    }
    if (a == letter('a') && b == letter('o')) {
        const std::size_t teken = bron.eerste_teken[static_cast<std::size_t>(k)];
        return teken > 0 && (tekst[teken - 1] == '\xE7' || tekst[teken - 1] == '\xC7');
    }
    return false;
}

// Moves each spoken boundary of g between the last vowel of the syllable
// before it and the first of the syllable after it; writes the boundaries to
// grepen from its second entry on and returns how many it holds then.
// With delen false the word has no joint, so no
// boundary is dropped for one: most words, which are spared the tests.
template <bool delen, class Bits>
std::size_t verschuif_grenzen(std::string_view tekst, const woord& w, const codewoord& codes, const Bits& klinkers,
                              const Bits& naden, const Bits& samenstelling, std::span<const std::uint8_t> g,
                              std::uint8_t* grepen) {
    std::size_t m = 1;
    for (std::size_t k = 1; k + 1 < g.size(); ++k) {
        const auto [laatste, eerste] = om_grens(klinkers, g[k - 1], g[k], g[k + 1]);
        if (laatste < g[k - 1] || eerste >= g[k + 1]) {
            grepen[m++] = g[k];
            continue;
        }
        if (laatste + 1 == eerste && !heeft(naden, eerste) && een_klank(tekst, w, codes, laatste)) continue;
        const int grens = kies_grens(w, naden, laatste + 1, eerste);
        // A syllable of one vowel is never split off at the edge of a word
        // part, after a prefix as inside a compound, as a word keeps its
        // first two letters: ver-eni-gen (not ver-e-ni-gen), ge-opend,
        // aan-deel-hou-ders-over-een-komst, af-scheids-avond, trek-ezel; and
        // before a joint, re-gio-po-li-tie (not re-gi-o-po-li-tie). The tests
        // are joined without branches and the boundary is written either way:
        // which of them fails is hard to guess.
        bool letter_alleen = false;
        if constexpr (delen) {
            const std::uint8_t vorige = grepen[m - 1];
            const bool na_deel = heeft(naden, vorige);
            const bool naad_hier = heeft(naden, grens);
            // Not at a diaeresis, which begins a syllable of its own
            // (tan-gen-ti-ë-le, ge-ë-va-cu-eerd) and no part.
            const auto trema_bij = [&](int p) {
                const std::size_t i = codes.eerste_teken[static_cast<std::size_t>(p)];
                return i < tekst.size() && vouw.trema[static_cast<unsigned char>(tekst[i])];
            };
            const bool na_naad = (m > 1) && na_deel && grens == vorige + 1 && w.codes[vorige] <= 26 &&
                                 (heeft(samenstelling, vorige) || !trema_bij(vorige));
            const bool voor_naad = grens != geen_grens && heeft(naden, grens + 1) && w.codes[grens] <= 26 &&
                                   klinker(static_cast<lettercode>(w.codes[grens])) && !trema_bij(grens + 1);
            letter_alleen = (na_naad || voor_naad) && !naad_hier;
        }
        grepen[m] = static_cast<std::uint8_t>(grens);
        m += static_cast<std::size_t>((grens != geen_grens) & !letter_alleen);
    }
    return m;
}

// The cover by the inventory of word parts is not yet the default: it
// divides the word list and the prose of the quality report better than the
// rules without it, but a typographic word then costs half as much again
// and more, and afbreek --text is 1.96 times as fast as libhyphen, not the
// 2.5 times it must be (docs/typografisch.md). Built in with
// -DKWISTELAAR_WOORDDELEN=ON.
#ifdef KWISTELAAR_MET_WOORDDELEN
constexpr bool met_woorddelen = true;
#else
constexpr bool met_woorddelen = false;
#endif

// Whether a cover could change the division, so that most words are spared
// it: where the rules found a part of a compound before a vowel after a
// consonant, which a joint of the cover may replace, or three consonants or
// more between two vowels with no joint, or two that the consonant rule keeps
// together, where the cover may put a joint that the rule would not. Between
// two other consonants the rule breaks as a joint mostly lies, and before one
// consonant always.
bool kan_delen_helpen(const woord& w, const typografie_toestand& t, int lengte) {
    // Two parts of a compound that the rules would part otherwise are seven
    // codes at least (raad-slid, stad-spark).
    if (lengte >= 63 || lengte < 7) return false;
    const std::uint64_t k = t.klinkers[0];
    if ((t.samenstelling[0] & k & ~(k << 1u)) != 0) return true;
    for (std::uint64_t rest = k; rest != 0;) {
        const int a = std::countr_zero(rest);
        rest &= rest - 1;
        if (rest == 0) break;
        const int b = std::countr_zero(rest);
        if (b - a < 3 || (t.naden[0] & tussen(a + 1, b)) != 0) continue;
        // Two that stay together, as a stop before l or r (schij-fruim-te
        // beside schijf|ruimte), where a joint may part them.
        if (b - a > 3 || kies_grens(w, t.naden[0], a + 1, b) == a + 1) return true;
    }
    return false;
}

// The joints of the word's parts, when the inventory covers the word, set
// against those that the rules above found in its letters. The rules keep
// their joints where the cover has none: the rules know the adverbs and the
// parts of compounds that stand after a vowel (waar-op, aard-gas-au-to), and
// a cover that keeps a look-alike whole (aardappel, tandarts) would take
// away its true joint too.
// The word's letters as the inventory spells its parts, small base letters
// a-z, and per letter the code that begins there (0 where none does, the j
// of ij) with a bit in `mag` for each; false for a word of other letters or
// too long to cover.
bool delen_letters(std::string_view tekst, const codewoord& codes, std::array<char, woorddelen::max_letters>& letters,
                   std::array<std::uint8_t, woorddelen::max_letters + 1>& code_bij, std::uint64_t& mag) {
    const std::size_t n = tekst.size();
    if (n > static_cast<std::size_t>(woorddelen::max_letters)) return false;
    for (std::size_t i = 0; i < n; ++i) {
        const auto b = static_cast<unsigned char>(vouw.naar[static_cast<unsigned char>(tekst[i])]);
        const char c = ascii_klein(static_cast<char>(b));
        if (c < 'a' || c > 'z') return false;
        letters[i] = c;
    }
    code_bij = {};
    mag = 0;
    for (int p = 1; p <= codes.lengte; ++p) {
        const std::size_t i = codes.eerste_teken[static_cast<std::size_t>(p)];
        if (i >= n) return false;
        code_bij[i] = static_cast<std::uint8_t>(p);
        mag |= std::uint64_t{1} << i;
    }
    return true;
}

void dek_met_delen(std::string_view tekst, const codewoord& codes, const deling& gesproken, typografie_toestand& t) {
    const std::size_t n = tekst.size();
    std::array<char, woorddelen::max_letters> letters;
    std::array<std::uint8_t, woorddelen::max_letters + 1> code_bij;
    std::uint64_t mag;
    if (!delen_letters(tekst, codes, letters, code_bij, mag)) return;
    std::uint64_t spreek = 0;
    for (std::size_t k = 1; k + 1 < gesproken.grepen.size(); ++k) {
        const std::size_t i = codes.eerste_teken[gesproken.grepen[k]];
        if (i < n) spreek |= std::uint64_t{1} << i;
    }
    const woorddelen::dekking d = woorddelen::dek(std::string_view(letters.data(), n), mag, spreek);
    if (d.aantal < 0) return;
    // The joints of the cover, as code positions.
    bits128 delen{};
    for (int k = 0; k < d.aantal; ++k) {
        if (!d.naden[static_cast<std::size_t>(k)].zeker) continue;
        const int p = code_bij[d.naden[static_cast<std::size_t>(k)].plek];
        delen[woord_van(p)] |= bit_van(p);
    }
    // A joint the rules found before a vowel, where a part of a compound
    // would begin after a consonant (hierb-oven, verp-akte, aank-oppelen),
    // gives way to a joint of the cover between the same two vowels: the
    // letters alone cannot tell hier|boven from hierb|oven.
    for (int p = 2; p <= codes.lengte; ++p) {
        if (heeft(t.samenstelling, p) && !heeft(delen, p) && klinker(codes.codes[static_cast<std::size_t>(p)]) &&
            !klinker(codes.codes[static_cast<std::size_t>(p - 1)]) &&
            hoogste(delen, hoogste(t.klinkers, 1, p - 1) + 1, p) > 0) {
            t.naden[woord_van(p)] &= ~bit_van(p);
            t.samenstelling[woord_van(p)] &= ~bit_van(p);
        }
    }
    // Nor does a second part of a compound stand inside a part of the
    // cover, which spells the word without it (ge|loven is one stem, not
    // gel|oven; on|der|wijzeres, not onderw|ijzeres), but inside a stem kept
    // whole that may be two parts (aard|appel in aardappel), of which the
    // cover says nothing. Nor the joints after the rules' linking elements,
    // an s (op-lei-dings-ei-sen) or the en before the tens
    // (vijf-en-twin-tig), which the cover may hold in one part.
    std::uint64_t geen_naad = ~d.onzeker;
    for (int k = 0; k < d.aantal; ++k) geen_naad &= ~(std::uint64_t{1} << d.naden[static_cast<std::size_t>(k)].plek);
    for (int p = 2; p <= codes.lengte; ++p) {
        const lettercode voor = codes.codes[static_cast<std::size_t>(p - 1)];
        const bool koppeling =
            voor == letter('s') || (p < codes.lengte && codes.codes[static_cast<std::size_t>(p)] == letter('e') &&
                                    codes.codes[static_cast<std::size_t>(p + 1)] == letter('n'));
        if (heeft(t.samenstelling, p) && klinker(codes.codes[static_cast<std::size_t>(p)]) && !klinker(voor) &&
            !koppeling && ((geen_naad >> codes.eerste_teken[static_cast<std::size_t>(p)]) & 1u) != 0) {
            t.naden[woord_van(p)] &= ~bit_van(p);
            t.samenstelling[woord_van(p)] &= ~bit_van(p);
        }
    }
    // A joint of the cover before a consonant, where the rules found none
    // between the two vowels around it (schijf|ruimte, stads|park); or
    // before a vowel after a consonant, where they found none since the
    // vowel before (standaard|installatie, spoorweg|emplacement): the cover
    // makes such a joint only after a prefix or before a part known to
    // stand there.
    for (int k = 0; k < d.aantal; ++k) {
        const woorddelen::naad& nd = d.naden[static_cast<std::size_t>(k)];
        const int p = code_bij[nd.plek];
        if (!nd.zeker || (klinker(codes.codes[static_cast<std::size_t>(p)]) &&
                          klinker(codes.codes[static_cast<std::size_t>(p - 1)]))) {
            continue;
        }
        const int voor = hoogste(t.klinkers, 1, p - 1);
        const int na = laagste(t.klinkers, p, codes.lengte);
        if (voor < 1 || na > codes.lengte) continue;
        if (hoogste(t.naden, voor + 1, na) > 0) continue;
        zet_naad(t, p, naad_deel, nd.soort);
    }
}

// Diminutives by the inventory, as the convention keeps the stem's
// consonants: -tje after a stem that ends in a vowel, whose last vowel the
// diminutive may write double (abon-nee-tje, zee-tje, ca-me-raa-tje,
// au-too-tje), or in l, n, r, w (aar-tje, tuin-tje); -je after one that ends
// in t (goot-je, beet-je, kaart-je, plant-je, pak-ket-je). Letters alone
// cannot tell aar|tje from kaart|je or zee|tje from beet|je: the longer stem
// that the word ends in decides: the one that begins first (zee|tje, not
// z|eet); where neither is known or both begin at the same letter (plan and
// plant, bel and belt, koe and koet), the rules' diminutive stands.
void verkleinwoord_met_delen(std::string_view tekst, const woord& w, const codewoord& codes, typografie_toestand& t) {
    const int eind = w.lengte - static_cast<int>(w.code_op(w.lengte) == letter('s'));
    const int x = eind - 2;
    if (x < 3 || w.code_op(eind) != letter('e') || w.code_op(eind - 1) != letter('j') || w.code_op(x) != letter('t')) {
        return;
    }
    const lettercode v = w.code_op(x - 1);
    // After a short e the -etje of ring-etje, bal-letje is an ending that the
    // consonant rule divides (bal-le-tje, not ballet|je).
    if ((!klinker(v) && !is_een_van(v, masker_van("lnrw"))) || v == letter('e')) return;
    std::array<char, woorddelen::max_letters> letters;
    std::array<std::uint8_t, woorddelen::max_letters + 1> code_bij;
    std::uint64_t mag;
    if (!delen_letters(tekst, codes, letters, code_bij, mag)) return;
    // Where the longest stem begins that ends before the t, before a vowel
    // written double there (ca-me-raa-tje of camera, au-too-tje of auto),
    // and after the t; past the word for none. A stem of three letters
    // counts only at the word's start, as a cover would take it (zee|tje;
    // not bestuur|s|ui|tje beside uit|je).
    const int i = codes.eerste_teken[static_cast<std::size_t>(x)];
    const bool dubbel =
        i >= 2 && letters[static_cast<std::size_t>(i - 1)] == letters[static_cast<std::size_t>(i - 2)] &&
        std::string_view("aeou").find(letters[static_cast<std::size_t>(i - 1)]) != std::string_view::npos;
    const std::array<int, 3> einden = {i, dubbel ? i - 1 : -1, i + 1};
    std::array<int, 3> begin;
    woorddelen::begin_van_stammen(std::string_view(letters.data(), static_cast<std::size_t>(i + 1)), mag, einden,
                                  begin);
    for (std::size_t m = 0; m < 3; ++m) {
        if (begin[m] != woorddelen::max_letters && einden[m] - begin[m] == 3 && begin[m] > 0) {
            begin[m] = woorddelen::max_letters;
        }
    }
    const int zonder = std::min(begin[0], begin[1]);
    const int met = begin[2];
    if (zonder == met) return;
    const int naad = zonder < met ? x : x + 1;
    const int geen = zonder < met ? x + 1 : x;
    t.naden[woord_van(geen)] &= ~bit_van(geen);
    t.samenstelling[woord_van(geen)] &= ~bit_van(geen);
    zet_naad(t, naad, naad_grens, breeksoort::voor_achtervoegsel);
}

}  // namespace

deling deel_typografisch(std::string_view tekst, codewoord& codes, typografie_toestand& t) {
    const std::size_t n = std::min<std::size_t>(tekst.size(), max_tekens);
    t.naden = {};
    t.samenstelling = {};
    // Most words are plain ASCII, which is coded as it stands. Their bytes
    // are read in a few words whose places follow from the length, without a
    // loop: a word of 4 to 16 bytes as its first and last eight, each read as
    // two fours.
    const auto lees = [](const char* van, std::size_t aantal) {
        std::uint64_t bytes = 0;
        std::memcpy(&bytes, van, aantal);
        return bytes;
    };
    const char* const begin = tekst.data();
    std::uint64_t hoog = 0;
    // n from 4 to 16: below 4 the unsigned difference wraps past 12.
    if (n - 4 <= 12) {
        const std::size_t k = std::min<std::size_t>(n, 8);
        hoog = lees(begin, 4) | lees(begin + k - 4, 4) | lees(begin + n - k, 4) | lees(begin + n - 4, 4);
    } else {
        std::size_t i = 0;
        for (; i + 8 <= n; i += 8) hoog |= lees(begin + i, 8);
        if (i < n) {
            if (n >= 8) {
                hoog |= lees(begin + n - 8, 8);
            } else {
                for (; i < n; ++i) hoog |= static_cast<unsigned char>(tekst[i]);
            }
        }
    }
    hoog &= 0x8080808080808080u;
    std::string_view te_coderen = tekst.substr(0, n);
    bool trema = false;
    if (hoog != 0) {
        // Letters with a diaeresis stay as they are here, for the pieces to be cut before them.
        for (std::size_t i = 0; i < n; ++i) {
            const auto b = static_cast<unsigned char>(tekst[i]);
            trema |= vouw.trema[b];
            t.tekst[i] = vouw.trema[b] ? tekst[i] : vouw.naar[b];
        }
        te_coderen = std::string_view(t.tekst.data(), n);
    }
    // -eum of Latin words is two syllables, though eu is one unit: mu-se-um,
    // ju-bi-le-um. Seen in the last four bytes, lowered, as they lie in memory.
    std::size_t eum = max_tekens;
    if (n >= 4) {
        const auto vier = [](unsigned a, unsigned b, unsigned c, unsigned d) {
            return std::endian::native == std::endian::little ? a | b << 8 | c << 16 | d << 24
                                                              : a << 24 | b << 16 | c << 8 | d;
        };
        std::uint32_t staart;
        std::memcpy(&staart, te_coderen.data() + n - 4, 4);
        staart |= vier(32, 32, 32, 32);
        if (n >= 5 && staart == vier('e', 'u', 'm', 's')) {
            eum = n - 3;
        } else if ((staart & vier(0, 255, 255, 255)) == vier(0, 'e', 'u', 'm')) {
            eum = n - 2;
        }
    }
    if (trema || eum != max_tekens) {
        codeer_in_stukken(te_coderen, eum, codes, t);
    } else {
        codeer_woord(te_coderen, codes);
    }
    if (tekst.size() > max_tekens) codes.nodig = max_codes + 1;

    const deling gesproken = deel_woord(codes, t.snel);
    // One syllable has no boundary to move.
    if (gesproken.soort != uitslag::afgebroken || gesproken.grepen.size() <= 2) return gesproken;

    // The engine takes no word of more than max_woord_codes codes; the test
    // keeps the copy below inside omringd whatever it may do.
    if (codes.lengte > max_woord_codes) return gesproken;
    std::memset(t.omringd.data(), 0, 9);
    // A copy of fixed size, which the compiler writes as a few moves, for the
    // words that fit in it: the copy of all 127 codes was a string move that
    // cost more than some of the rules.
    if (codes.lengte <= 32) {
        std::memcpy(t.omringd.data() + 9, codes.codes.data() + 1, 32);
    } else {
        std::memcpy(t.omringd.data() + 9, codes.codes.data() + 1, max_codes);
    }
    std::memset(t.omringd.data() + 9 + codes.lengte, 0, 8);
    const woord w{t.omringd.data() + 8, codes.lengte, t.klinkers};

    std::array<std::uint32_t, max_codes> plekken;
    const int aantal = naadplekken(w, plekken, t.klinkers);
    // Most words begin with no prefix: that is seen without a call.
    if (voorvoegsel_tabel.vanaf(w, 1) != 0) zoek_voorvoegsels(w, t, 1);
    zoek_naden(w, t, std::span<const std::uint32_t>(plekken.data(), static_cast<std::size_t>(aantal)));
    zoek_achtervoegsels(w, t);
    zoek_verkleinwoord(w, t);
    // Not if constexpr: a function named only in a discarded branch is one
    // that clang warns was never needed.
    if (met_woorddelen && kan_delen_helpen(w, t, codes.lengte)) dek_met_delen(te_coderen, codes, gesproken, t);
    if (met_woorddelen) verkleinwoord_met_delen(te_coderen, w, codes, t);

    const auto& g = gesproken.grepen;
    t.grepen[0] = g[0];
    // Below 63 codes every position, the end included, has its bit in the
    // first word of each set.
    std::size_t m;
    if (codes.lengte >= 63) {
        m = verschuif_grenzen<true>(tekst, w, codes, t.klinkers, t.naden, t.samenstelling, g, t.grepen.data());
    } else if (t.naden[0] != 0) {
        m = verschuif_grenzen<true>(tekst, w, codes, t.klinkers[0], t.naden[0], t.samenstelling[0], g, t.grepen.data());
    } else {
        m = verschuif_grenzen<false>(tekst, w, codes, t.klinkers[0], t.naden[0], t.samenstelling[0], g,
                                     t.grepen.data());
    }
    t.grepen[m++] = g.back();
    t.soorten[0] = breeksoort::binnen_deel;
    for (std::size_t k = 1; k + 1 < m; ++k) {
        const int p = t.grepen[k];
        t.soorten[k] = heeft(t.naden, p) ? t.naadsoort[static_cast<std::size_t>(p)] : breeksoort::binnen_deel;
    }
    t.soorten[m - 1] = breeksoort::binnen_deel;
    return {uitslag::afgebroken, std::span<const std::uint8_t>(t.grepen.data(), m)};
}

}  // namespace kwistelaar
