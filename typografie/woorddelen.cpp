#include "typografie/woorddelen.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "typografie/woorddelen_tabel.h"

namespace kwistelaar::woorddelen {
namespace {

// ---------------------------------------------------------------------------
// The inventory as a trie of letters a-z, built once from the generated
// table into fixed arrays: the children of a node lie side by side, found by
// the bits of the letters it has (kinderen) and their count below a letter.
// The table in the program is the parts' letters alone, front-coded; a trie
// written out by the generator, eight bytes a node, would be 1 MB in the web
// module, and the trie in memory costs the module nothing.

constexpr std::size_t max_knopen = letters + 1;

// The bits of a mask of letters, without the call that std::popcount is on
// a processor of the first x86-64.
constexpr unsigned tel_bits(std::uint32_t x) {
    x = x - ((x >> 1) & 0x55555555u);
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0Fu;
    return (x * 0x01010101u) >> 24;
}

// Eight bytes, so that more of the trie stays in the cache.
struct knoop {
    std::uint32_t kinderen = 0;  // one bit per letter that follows
    std::uint32_t rest = 0;      // the first child (the others follow it), and above it the kinds that end here

    std::uint32_t eerste() const { return rest & 0xFFFFFu; }
    // One bit per deelsoort, bit 0 unused, as the table gives them.
    unsigned soorten() const { return (rest >> 20u) << 1u; }
};
static_assert(max_knopen < (1u << 20) && static_cast<unsigned>(deelsoort::samengesteld) <= 12);

// The nodes in breadth-first order, so that the few nodes near the root,
// which every walk passes, lie together.
struct trie {
    std::array<knoop, max_knopen> knopen{};

    struct deel {
        std::uint32_t begin;
        std::uint8_t lengte;
        std::uint16_t soorten;  // one bit per deelsoort
    };
    std::array<deel, aantal> delen{};
    // While it is built: the parts under each node, which share its letters.
    struct bereik {
        std::uint32_t van, tot;
        std::uint8_t diepte;
    };
    std::array<bereik, max_knopen> bereiken{};

    // The letters of every part, one after another, as the front-coded table
    // leaves them out.
    std::array<char, letters> tekens{};

    trie() {
        std::size_t n = 0;
        std::uint32_t eind = 0;
        std::uint32_t vorig = 0;
        for (const std::string_view stuk : tabel) {
            for (std::size_t i = 0; i < stuk.size();) {
                const auto gedeeld = static_cast<unsigned char>(stuk[i++]);
                const std::uint32_t begin = eind;
                for (unsigned k = 0; k < gedeeld; ++k) tekens[eind++] = tekens[vorig + k];
                while (static_cast<unsigned char>(stuk[i]) < 0x80) tekens[eind++] = stuk[i++];
                unsigned bits = static_cast<unsigned char>(stuk[i++]) & 0x7Fu;
                if (i < stuk.size() && static_cast<unsigned char>(stuk[i]) >= 0x80) {
                    bits |= (static_cast<unsigned char>(stuk[i++]) & 0x7Fu) << 7;
                }
                // The table's bits in the order of soort_van_bit, one bit per
                // deelsoort here.
                unsigned soorten = 0;
                for (std::size_t b = 0; b < std::size(soort_van_bit); ++b) {
                    if ((bits >> b) & 1u) soorten |= 1u << soort_van_bit[b];
                }
                delen[n++] = {begin, static_cast<std::uint8_t>(eind - begin), static_cast<std::uint16_t>(soorten)};
                vorig = begin;
            }
        }
        bereiken[0] = {0, static_cast<std::uint32_t>(n), 0};
        std::size_t gebruikt = 1;
        // A part of exactly a node's length sorts before the longer ones.
        for (std::size_t k = 0; k < gebruikt; ++k) {
            auto [van, tot, diepte] = bereiken[k];
            knoop& kn = knopen[k];
            while (van < tot && delen[van].lengte == diepte) {
                kn.rest |= static_cast<std::uint32_t>(delen[van++].soorten >> 1u) << 20u;
            }
            kn.rest |= static_cast<std::uint32_t>(gebruikt);
            while (van < tot) {
                std::uint32_t eind = van + 1;
                while (eind < tot && letter(eind, diepte) == letter(van, diepte)) ++eind;
                kn.kinderen |= 1u << (letter(van, diepte) - 'a');
                bereiken[gebruikt++] = {van, eind, static_cast<std::uint8_t>(diepte + 1)};
                van = eind;
            }
        }
    }

    char letter(std::size_t d, std::size_t diepte) const { return tekens[delen[d].begin + diepte]; }

    // The node after `k` by letter l (0-25), or 0 when no part goes on so.
    std::uint32_t volgende(std::uint32_t k, unsigned l) const {
        const knoop& kn = knopen[k];
        if (((kn.kinderen >> l) & 1u) == 0) return 0;
        return kn.eerste() + tel_bits(kn.kinderen & ((1u << l) - 1u));
    }
};

const trie& de_trie() {
    static const trie t;
    return t;
}

constexpr bool is_klinker(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y'; }

constexpr int oneindig = std::numeric_limits<int>::max() / 2;

// Trivial, so that no step is cleared before a cover reaches it: the whole
// array cleared was a fifth of the cost of a cover.
struct stap {
    int kosten;
    std::uint8_t van;      // where the last part begins
    std::uint8_t vorig;    // the state before it
    std::uint8_t soort;    // its deelsoort
    std::uint8_t lengte;   // the letters of the last stem, with a linking element after it
    std::uint8_t stammen;  // the stems so far
    bool rest;             // the last part is a rest
    bool koppel_s;         // the last part is a stem that takes a linking s
    bool samengesteld;     // the last part is a stem kept whole that may be two
};
constexpr stap geen_stap{oneindig, 0, 0, 0, 0, 0, false, false, false};

}  // namespace

unsigned soorten_van(std::string_view letters) {
    const trie& t = de_trie();
    std::uint32_t k = 0;
    for (const char c : letters) {
        if (c < 'a' || c > 'z') return 0;
        k = t.volgende(k, static_cast<unsigned>(c - 'a'));
        if (k == 0) return 0;
    }
    return t.knopen[k].soorten() >> 1u;
}

void begin_van_stammen(std::string_view letters, std::uint64_t mag, std::span<const int> einden, std::span<int> begin) {
    const trie& t = de_trie();
    const int n = static_cast<int>(letters.size());
    std::fill(begin.begin(), begin.end(), max_letters);
    if (n > max_letters) return;
    // From the first letter on, so that the first stem found to end at an
    // end is the longest.
    std::size_t open = einden.size();
    for (int b = 0; b + 3 <= n && open > 0; ++b) {
        if (b > 0 && ((mag >> b) & 1u) == 0) continue;
        std::uint32_t k = 0;
        for (int j = b; j < n; ++j) {
            const char c = letters[static_cast<std::size_t>(j)];
            if (c < 'a' || c > 'z') break;
            k = t.volgende(k, static_cast<unsigned>(c - 'a'));
            if (k == 0) break;
            if (j + 1 - b < 3 || (t.knopen[k].soorten() & bit(deelsoort::stam)) == 0) continue;
            for (std::size_t m = 0; m < einden.size(); ++m) {
                if (einden[m] == j + 1 && begin[m] == max_letters) {
                    begin[m] = b;
                    --open;
                }
            }
        }
    }
}

dekking dek(std::string_view letters, std::uint64_t mag, std::uint64_t gesproken) {
    dekking uit;
    uit.aantal = -1;
    const int n = static_cast<int>(letters.size());
    if (n == 0 || n > max_letters) return uit;
    const trie& t = de_trie();
    // Per position the states a cover reaches there, one bit each: a step is
    // read only where its bit is set, so that no step is cleared first.
    std::array<std::array<stap, toestanden>, max_letters + 1> beste;
    std::array<std::uint8_t, max_letters + 1> bereikt;
    std::fill_n(bereikt.begin(), n + 1, std::uint8_t{0});
    beste[0][voor_stam] = geen_stap;
    beste[0][voor_stam].kosten = 0;
    bereikt[0] = 1u << voor_stam;
    for (int i = 0; i < n; ++i) {
        // No part begins inside a unit of the spelling (the e of ee, the j
        // of ij). The parts that begin here are read once, for every state
        // the cover may be in here.
        if (((mag >> i) & 1u) == 0 && i > 0) continue;
        const unsigned actief = bereikt[static_cast<std::size_t>(i)];
        if (actief == 0) continue;
        // After an ending or a whole stem alone no stem follows: only the
        // short parts that may, which are soon read.
        int tot = n;
        if ((actief & ((1u << voor_stam) | (1u << na_stam) | (1u << na_tussenklank))) == 0) {
            tot = std::min(n, i + std::max({langste_uitgang, langste_tussenklank, langste_achtervoegsel}));
        }
        std::uint32_t kn = 0;
        for (int j = i; j < tot; ++j) {
            const char c = letters[static_cast<std::size_t>(j)];
            if (c < 'a' || c > 'z') break;
            kn = t.volgende(kn, static_cast<unsigned>(c - 'a'));
            if (kn == 0) break;
            const unsigned hier_soorten = t.knopen[kn].soorten();
            if (hier_soorten == 0) continue;
            for (unsigned a = actief; a != 0; a &= a - 1) {
                const int s = std::countr_zero(a);
                const stap& hier = beste[static_cast<std::size_t>(i)][static_cast<std::size_t>(s)];
                unsigned soorten = hier_soorten;
                const bool na_medeklinker = (soorten & bit(deelsoort::na_medeklinker)) != 0;
                // A stem of no compound stands only where no other stem came
                // before: at the start or after prefixes alone.
                const bool heel = (soorten & bit(deelsoort::heel)) != 0;
                const bool rest = (soorten & bit(deelsoort::rest)) != 0;
                if (heel && (s == na_tussenklank || hier.stammen > 0)) soorten &= ~bit(deelsoort::stam);
                const int lengte = j + 1 - i;
                // What may come here: a prefix or a stem before a stem; after
                // one, a stem, a suffix, an ending or a linking element.
                soorten &= mag_na[s];
                for (; soorten != 0; soorten &= soorten - 1) {
                    const auto soort = static_cast<deelsoort>(std::countr_zero(soorten));
                    int kosten = hier.kosten;
                    int naar = na_stam;
                    switch (soort) {
                        case deelsoort::stam:
                            // A stem of three letters fits inside too many
                            // words to follow another (cent+rum, gesp+rek),
                            // but for those known to end a compound after
                            // one of four letters (raads+lid).
                            if (lengte <= 3 && hier.stammen > 0 &&
                                !((hier_soorten & bit(deelsoort::kort_eind)) != 0 && hier.lengte >= 4)) {
                                continue;
                            }
                            kosten += kosten_stam + (lengte <= 3 ? kosten_kort : 0);
                            if (heel) naar = na_heel;
                            break;
                        case deelsoort::voorvoegsel:
                            kosten += kosten_voorvoegsel;
                            naar = voor_stam;
                            break;
                        case deelsoort::achtervoegsel: kosten += kosten_achtervoegsel; break;
                        case deelsoort::uitgang:
                            kosten += kosten_uitgang;
                            naar = na_uitgang;
                            break;
                        case deelsoort::tussenklank:
                            // A linking s only after a stem that takes one, or
                            // after a suffix or an ending (-heids, -ings).
                            if (lengte == 1 && c == 's' && hier.soort == static_cast<std::uint8_t>(deelsoort::stam) &&
                                !hier.koppel_s) {
                                continue;
                            }
                            kosten += kosten_tussenklank;
                            naar = na_tussenklank;
                            break;
                        case deelsoort::na_medeklinker:
                        case deelsoort::heel:
                        case deelsoort::rest:
                        case deelsoort::koppel_s:
                        case deelsoort::kort_eind:
                        case deelsoort::samengesteld: break;
                    }
                    // The break before this part, if it has one: an ending
                    // and a linking element have none of their own.
                    const bool breuk = i > 0 && soort != deelsoort::uitgang && soort != deelsoort::tussenklank;
                    if (breuk) {
                        if (((mag >> i) & 1u) == 0) continue;
                        const char voor = letters[static_cast<std::size_t>(i - 1)];
                        if (!is_klinker(voor) && is_klinker(letters[static_cast<std::size_t>(i)])) {
                            // After a prefix a stem of four letters (ver-eisen, on-eens);
                            // after a stem only one known to stand there, and
                            // after a part of three letters at least.
                            const bool na_voorvoegsel = hier.soort == static_cast<std::uint8_t>(deelsoort::voorvoegsel);
                            if (na_voorvoegsel ? lengte < 4
                                               : !(soort == deelsoort::stam && na_medeklinker) || hier.lengte < 3) {
                                continue;
                            }
                            if (!na_voorvoegsel) kosten += kosten_tegen_klank;
                        }
                        if ((gesproken >> i) & 1u) kosten -= bonus_gesproken;
                    }
                    stap& daar = beste[static_cast<std::size_t>(j + 1)][static_cast<std::size_t>(naar)];
                    std::uint8_t& daar_bereikt = bereikt[static_cast<std::size_t>(j + 1)];
                    if (((daar_bereikt >> naar) & 1u) == 0 || kosten < daar.kosten) {
                        daar_bereikt = static_cast<std::uint8_t>(daar_bereikt | (1u << naar));
                        daar.kosten = kosten;
                        daar.van = static_cast<std::uint8_t>(i);
                        daar.vorig = static_cast<std::uint8_t>(s);
                        daar.soort = static_cast<std::uint8_t>(soort);
                        daar.lengte =
                            static_cast<std::uint8_t>(soort == deelsoort::tussenklank ? hier.lengte + lengte : lengte);
                        daar.stammen = static_cast<std::uint8_t>(hier.stammen + (soort == deelsoort::stam));
                        daar.rest = soort == deelsoort::stam && rest;
                        daar.koppel_s = soort == deelsoort::stam && (hier_soorten & bit(deelsoort::koppel_s)) != 0;
                        daar.samengesteld =
                            soort == deelsoort::stam && (hier_soorten & bit(deelsoort::samengesteld)) != 0;
                    }
                }
            }
        }
    }
    // The word ends after a stem, a suffix or an ending, whichever is cheapest.
    int s = -1;
    const unsigned einde = bereikt[static_cast<std::size_t>(n)];
    for (const int e : {na_stam, na_uitgang, na_heel}) {
        if (((einde >> e) & 1u) == 0) continue;
        if (s < 0 || beste[static_cast<std::size_t>(n)][static_cast<std::size_t>(e)].kosten <
                         beste[static_cast<std::size_t>(n)][static_cast<std::size_t>(s)].kosten) {
            s = e;
        }
    }
    if (s < 0) return uit;
    // Back from the end: the joints come out last first.
    std::array<naad, max_letters> omgekeerd;
    int m = 0;
    int p = n;
    while (p > 0) {
        const stap& st = beste[static_cast<std::size_t>(p)][static_cast<std::size_t>(s)];
        const auto soort = static_cast<deelsoort>(st.soort);
        if (st.samengesteld) {
            for (int k = st.van + 1; k < p; ++k) uit.onzeker |= std::uint64_t{1} << k;
        }
        if (st.van > 0 && soort != deelsoort::uitgang && soort != deelsoort::tussenklank) {
            const stap& ervoor = beste[st.van][st.vorig];
            breeksoort b = breeksoort::naad;
            if (soort == deelsoort::achtervoegsel) {
                b = breeksoort::voor_achtervoegsel;
            } else if (static_cast<deelsoort>(ervoor.soort) == deelsoort::voorvoegsel) {
                b = breeksoort::na_voorvoegsel;
            }
            omgekeerd[static_cast<std::size_t>(m++)] = {st.van, b, !st.rest};
        }
        p = st.van;
        s = st.vorig;
    }
    uit.aantal = m;
    for (int k = 0; k < m; ++k) uit.naden[static_cast<std::size_t>(k)] = omgekeerd[static_cast<std::size_t>(m - 1 - k)];
    return uit;
}

}  // namespace kwistelaar::woorddelen
