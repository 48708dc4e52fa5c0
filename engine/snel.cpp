// The fast division. breek_af takes the first path through the candidate
// graph in the order of the successor lists that passes the exclusion check.
// Here the same path comes from two passes over the word:
//
// - From the right, every position gets the successor that path would take
//   from there if no exclusion stood in the way: the first in preference
//   order from which the end is still reachable. A syllable's successors
//   depend only on its nucleus and what follows, so one choice per vowel
//   serves every start in the consonant run before it.
// - From the left, the walk along those choices is the division, unless one
//   of its syllables ends an excluded sequence. Then, and only then, a search
//   like breek_af's runs, but into viable positions only.
//
// The automata and tables, in engine/snel_tabellen.h, are derived from the
// rules of engine/regels.h while the program is built, the ones that are no
// table (q u, p j and k j, the preferences) included, so that they cannot
// drift from the rules the step-by-step engine reads.
#include "engine/snel.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/snel_tabellen.h"

namespace kwistelaar {

namespace {

// Whether codes[van..tot) may be a syllable of an entry at all, by its
// length and its first and last code: most syllables of a word are not.
inline bool kan_greep_zijn(const lettercode* codes, int van, int tot) {
    const unsigned lengte = std::min(static_cast<unsigned>(tot - van), static_cast<unsigned>(langste_greep + 1));
    return ((uitsluiting.eerste[lengte] >> codes[van]) & (uitsluiting.laatste[lengte] >> codes[tot - 1]) & 1u) != 0;
}

// The same for the last syllable of an entry, in one look-up: only where
// this holds can a division run into an exclusion.
inline bool kan_laatste_greep_zijn(const lettercode* codes, int van, int tot) {
    const unsigned lengte = std::min(static_cast<unsigned>(tot - van), static_cast<unsigned>(langste_greep + 1));
    return ((uitsluiting.nieuw[lengte][codes[van]] >> codes[tot - 1]) & 1u) != 0;
}

// The number of the syllable codes[van..tot), or 0. The codes are read eight
// at a time, so the buffer reaches eight past the last syllable.
inline std::uint8_t nummer_van(const lettercode* codes, int van, int tot) {
    if (!kan_greep_zijn(codes, van, tot)) return 0;
    const unsigned lengte = static_cast<unsigned>(tot - van);
    std::uint64_t sleutel;
    std::memcpy(&sleutel, codes + van, sizeof sleutel);
    if constexpr (std::endian::native == std::endian::big) sleutel = __builtin_bswap64(sleutel);
    if (lengte < 8) sleutel &= (std::uint64_t{1} << (8 * lengte)) - 1;
    return zoek_nummer(uitsluiting, sleutel);
}

// True when the syllable pad[m - 1]..pad[m] ends an entry, with the
// syllables before it on the path.
inline bool sluit_reeks(const lettercode* codes, const std::uint8_t* pad, int m) {
    const std::uint8_t nieuw = nummer_van(codes, pad[m - 1], pad[m]);
    if (nieuw == 0) return false;
    // The numbers of the syllables before, looked up once needed; 0 where
    // the path has none, or none that is numbered.
    int eerder = -1;
    int nog_eerder = -1;
    for (std::size_t i = uitsluiting.patronen_van[nieuw]; i < uitsluiting.patronen_van[nieuw + 1u]; ++i) {
        const patroon& p = uitsluiting.patronen[i];
        if (p.eerder == 0) return true;
        if (eerder < 0) eerder = m >= 3 ? nummer_van(codes, pad[m - 2], pad[m - 1]) : 0;
        if (p.eerder != eerder) continue;
        if (p.nog_eerder == 0) return true;
        if (nog_eerder < 0) nog_eerder = m >= 4 ? nummer_van(codes, pad[m - 3], pad[m - 2]) : 0;
        if (p.nog_eerder == nog_eerder) return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// The candidates of one nucleus, at run time

// The top bits of eight bytes as the bits of one byte, the first byte's lowest.
inline unsigned bits_van(std::uint64_t hoog) {
    return static_cast<unsigned>(((hoog >> 7) * 0x0102040810204080ull) >> 56);
}

constexpr std::uint64_t hoge_bits = 0x8080808080808080ull;

// The eight bytes of keuze after position v, as one number, the first lowest.
inline std::uint64_t acht_na(const std::uint8_t* keuze, int v) {
    std::uint64_t na;
    std::memcpy(&na, keuze + v + 1, sizeof na);
    if constexpr (std::endian::native == std::endian::big) na = __builtin_bswap64(na);
    return na;
}

// The steps of the coda after the nucleus at *c, whose index is k: the
// candidates and preferences as coda_eerste lays them out, shifted down.
// Most codas are short: the first two steps always, more only when the walk is still
// in a coda.
inline unsigned coda_van(const lettercode* c, unsigned k) {
    const std::uint32_t eerste = tabel.eerste[k][c[1]];
    const std::uint8_t* const bits = tabel.bits[k].data();
    unsigned uit = eerste >> 8;
    std::uint8_t knoop = tabel.coda.naar[static_cast<std::uint8_t>(eerste)][c[2]];
    uit |= bits[knoop];
    for (int d = 3; knoop != 0; ++d) {
        knoop = tabel.coda.naar[knoop][c[d]];
        uit |= bits[knoop];
    }
    return uit;
}

// The candidate a preference puts first, from what coda_van gave for the
// nucleus at *c, whose entry in keuze is *k: the glide i goes to the
// syllable that takes it, or the first longer one from which a syllable may
// begin, or else the longest.
inline unsigned voorkeur(unsigned coda, const lettercode* c, const std::uint8_t* k) {
    if ((coda & glijder) != 0) [[unlikely]] {
        const unsigned kandidaten = coda & kandidaat_bits;
        const unsigned begint = bits_van(acht_na(k, 0) & hoge_bits);
        const unsigned langste = static_cast<unsigned>(std::bit_width(kandidaten)) - 1;
        const unsigned verder = (kandidaten & ~1u & begint) | (1u << langste);
        return static_cast<unsigned>(std::countr_zero(verder));
    }
    return ((coda & eerst_een) != 0) && !((coda & na_t) != 0 && c[2] == bron::niet_na_lang.tweede);
}

// The candidates of the nucleus at v; keuze must hold the positions after it.
inline keus kandidaten_van(const lettercode* codes, const std::uint8_t* keuze, int v) {
    const unsigned c = coda_van(codes + v, kern_index[codes[v]]);
    return {c & kandidaat_bits, voorkeur(c, codes + v, keuze + v)};
}

// ---------------------------------------------------------------------------
// The search for the words whose first division ends an excluded sequence

// An entry that reaches back over a boundary holds a code after it and a 0
// for it, so the boundaries it can see lie within this many codes.
constexpr int venster = static_cast<int>(langste_reeks) - 2;
constexpr int zichtsleutels = (venster + 1) * (venster + 1);
static_assert(zichtsleutels <= 128, "the failure memory holds 128 patterns per position");

struct zoeker {
    snel_toestand& s;
    const lettercode* codes;
    const std::uint8_t* keuze;
    int n;

    bool gaat_door(int p) const { return p > n || (keuze[p] & 127u) != 0; }

    // The exclusion check of the newest syllable, pad[m - 1]..pad[m].
    bool verboden(int m) const {
        return kan_laatste_greep_zijn(codes, s.pad[m - 1], s.pad[m]) && sluit_reeks(codes, s.pad.data(), m);
    }

    // The boundaries before pad[m] that a later check can still see: that of
    // the syllable before and the one before that, by distance.
    unsigned zicht(int m) const {
        const int p = s.pad[m];
        int d1 = 0;
        int d2 = 0;
        if (m >= 2 && p - s.pad[m - 1] <= venster) {
            d1 = p - s.pad[m - 1];
            if (m >= 3 && p - s.pad[m - 2] <= venster) d2 = p - s.pad[m - 2];
        }
        return static_cast<unsigned>(d1 + (venster + 1) * d2);
    }

    // The nucleus of a syllable beginning at p, or 0.
    int kern_van(int p) const {
        if (klank_van[codes[p]] == klank::klinker) return p;
        if ((keuze[p] & 128u) == 0) return 0;
        while (klank_van[codes[p]] == klank::medeklinker) ++p;
        return codes[p - 1] == bron::qu.eerste && codes[p] == bron::qu.tweede ? p + 1 : p;
    }

    bool zoek(int m) {
        const int p = s.pad[m];
        if (p > n) {
            s.aantal_grepen = static_cast<std::uint8_t>(m - 1);
            return true;
        }
        const unsigned z = zicht(m);
        if ((s.mislukt[p][z / 64] >> (z % 64)) & 1u) return false;

        const int v = kern_van(p);
        if (v != 0) {
            const keus k = kandidaten_van(codes, keuze, v);
            // The candidates one by one in preference order: take the first
            // left, then leave it out.
            for (unsigned over = k.kandidaten; over != 0;) {
                const unsigned d = eerste_van(k, over);
                over &= ~(1u << d);
                const int t = v + 1 + static_cast<int>(d);
                if (!gaat_door(t)) continue;
                s.pad[m + 1] = static_cast<std::uint8_t>(t);
                if (verboden(m + 1)) continue;
                if (zoek(m + 1)) return true;
            }
        }
        s.mislukt[p][z / 64] |= std::uint64_t{1} << (z % 64);
        return false;
    }
};

}  // namespace

bool breek_af_snel(snel_toestand& s, const codewoord& woord) {
    const int n = woord.lengte;
    if (n > max_woord_codes || woord.nodig > n) return false;

    // The codes with room on both sides: no letter at 0 and after the word,
    // so that no look-ahead or look-behind needs a bounds check. Copied in
    // blocks up to the word's end only; codewoord holds the last block.
    // keuze follows at a fixed distance in the same array, so that one
    // pointer reaches a position in both. Per position it holds in the low
    // seven bits where the first division from there goes on, 0 when none
    // reaches the end; bit 7 when a syllable may begin there at all. It is
    // read eight at a time after a vowel, hence the room at the end, cleared
    // as the codes are.
    constexpr std::ptrdiff_t rij = max_codes + 1 + 16;
    std::array<std::uint8_t, 2 * rij> werk;
    lettercode* const codes = werk.data();
    std::uint8_t* const keuze = werk.data() + rij;
    static_assert((max_woord_codes / 16 + 1) * 16 <= std::tuple_size_v<decltype(woord.codes)>);
    // Two blocks always, which most words fit in: no loop, no call.
    std::memcpy(codes, woord.codes.data(), 32);
    for (int i = 32; i <= n; i += 16) std::memcpy(codes + i, woord.codes.data() + i, 16);
    codes[0] = grensteken;
    std::memset(codes + n + 1, 0, 16);
    std::memset(keuze + n + 1, 0, 16);
    keuze[n + 1] = 1;  // the end: every division reaches it, no syllable begins there

    // From the right. The consonant run being read: the onset automaton's
    // state for the rest of the run, the nucleus after it (22 when there is
    // none: a bit no mask has) and what a position that begins a syllable
    // with that nucleus gets in keuze, with whether it goes on at all.
    const auto* const rijen = reinterpret_cast<const unsigned char*>(tabel.begin.data());
    const begin_rij* knoop = &tabel.begin[begin_automaat.begin];
    unsigned kern = geen_kern;
    unsigned na_kern = 128;
    unsigned na_kern_door = 0;
    // Bit i: a division goes on from the position 1 + i after this one. Kept
    // as the pass goes rather than read back from keuze.
    unsigned door = 1;
    for (lettercode* c = codes + n; c != codes; --c) {
        std::uint8_t* const k = c + rij;  // keuze at the same position
        const lettercode x = *c;
        const unsigned sk = tabel.klank[x];
        if (sk == klank_medeklinker) [[likely]] {
            knoop = reinterpret_cast<const begin_rij*>(rijen + knoop->naar[x]);
            std::uint32_t masker = knoop->masker;
            if ((masker & eis_bit) != 0 && c[-1] != ((masker >> eis_schuif) & 63u)) [[unlikely]] {
                masker = 0;  // p j and k j only behind m and n
            }
            const unsigned neemt = (masker >> kern) & 1u;
            *k = static_cast<std::uint8_t>(na_kern * neemt);
            door = door * 2 + (neemt & na_kern_door);
        } else if (sk < klank_medeklinker) {
            const unsigned coda = coda_van(c, sk);
            unsigned plus_een;  // the candidate taken, plus one; 0 for none
            if ((coda & (na_t | glijder)) == 0) [[likely]] {
                plus_een = tabel.kiezen[coda & (door | eerst_een)];
            } else if ((coda & glijder) == 0) {
                // A long vowel takes a t, but not one before j (maa-tje): a
                // common case, so the table serves it too.
                plus_een =
                    tabel.kiezen[(coda & door & kandidaat_bits) | (c[2] == bron::niet_na_lang.tweede ? 0u : eerst_een)];
            } else {
                const unsigned d = eerste_van(keus{coda & kandidaat_bits, voorkeur(coda, c, k)}, door);
                plus_een = d < 32 ? d + 1 : 0;
            }
            unsigned volgende = 0;
            unsigned gaat = 0;
            if (plus_een != 0) [[likely]] {
                volgende = static_cast<unsigned>(c - codes) + plus_een;
                gaat = 1;
            }
            *k = static_cast<std::uint8_t>(volgende | 128u);
            door = door * 2 + gaat;
            // A syllable that begins in the run before takes the rest of the
            // run as onset and this vowel as nucleus; after q, a u joins the
            // onset and the vowel after it is the nucleus.
            if (x == bron::qu.tweede && c[-1] == bron::qu.eerste) [[unlikely]] {
                knoop = &tabel.begin[begin_na_u];
                kern = kern_of_geen[c[1]];
                na_kern = k[1];
                na_kern_door = (door >> 1) & 1u;
            } else {
                knoop = &tabel.begin[begin_automaat.begin];
                kern = sk;
                na_kern = volgende | 128u;
                na_kern_door = gaat;
            }
        } else {
            return false;  // no syllable holds a code that is no letter
        }
    }
    if (n > 0 && (keuze[1] & 127u) == 0) return false;

    // From the left, along the choices. Only a syllable that may end an
    // excluded sequence, by its first and last code and the first code of
    // the one before, is looked at again: its bit in verdacht, which turns
    // by one for every syllable, so that the last syllable's is bit 0 and
    // syllable g's bit (m - g) % 64.
    s.pad[1] = 1;
    std::uint8_t* pad = s.pad.data() + 1;
    std::uint64_t verdacht = 0;
    lettercode vorige = grensteken;  // the first code of the syllable before
    for (std::size_t q = 1; q <= static_cast<std::size_t>(n);) {
        const std::size_t t = keuze[q] & 127u;
        *++pad = static_cast<std::uint8_t>(t);
        const lettercode eerste = codes[q];
        verdacht = std::rotl(verdacht, 1) | ((slot[eerste] >> codes[t - 1]) & (paar[vorige] >> eerste) & 1u);
        vorige = eerste;
        q = t;
    }
    const int m = static_cast<int>(pad - s.pad.data());
    s.aantal_grepen = static_cast<std::uint8_t>(m - 1);
    if (verdacht == 0) return true;

    zoeker z{s, codes, keuze, n};
    bool raakt = false;
    for (; verdacht != 0 && !raakt; verdacht &= verdacht - 1) {
        for (int g = m - std::countr_zero(verdacht); g >= 2 && !raakt; g -= 64) raakt = z.verboden(g);
    }
    if (!raakt) return true;
    std::fill(s.mislukt.begin() + 1, s.mislukt.begin() + n + 2, std::array<std::uint64_t, 2>{});
    s.pad[1] = 1;
    return z.zoek(1);
}

}  // namespace kwistelaar
