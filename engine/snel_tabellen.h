// The tables of the fast division, worked out from engine/regels.h and
// engine/verboden.h while the program is built: the automata over onsets and
// codas, the choices per nucleus and the exclusions as numbered syllables.
// Only snel.cpp includes this file, and everything in it stays in an
// unnamed namespace, so that the tables stay that one file's as they were
// when they stood in it: nothing else can come to depend on their layout,
// and the optimiser sees every use.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "engine/codetabel.h"
#include "engine/lettercodes.h"
#include "engine/regels.h"
#include "engine/verboden.h"

namespace kwistelaar {

namespace {

// ---------------------------------------------------------------------------
// Per code

using bron::klank_van;

// The nucleus index zoek_kern gives a vowel.
constexpr std::array<std::uint8_t, 256> kern_index = [] {
    std::array<std::uint8_t, 256> t{};
    for (std::size_t c = 0; c < t.size(); ++c) {
        const lettercode sleutel[] = {static_cast<lettercode>(c)};
        t[c] = static_cast<std::uint8_t>(ondergrens(bron::kernen, sleutel));
    }
    return t;
}();

// The nucleus index of a vowel, or 22 for any other code: a bit no mask has.
constexpr unsigned geen_kern = 22;
constexpr std::array<std::uint8_t, 256> kern_of_geen = [] {
    std::array<std::uint8_t, 256> t{};
    for (std::size_t c = 0; c < t.size(); ++c) t[c] = klank_van[c] == klank::klinker ? kern_index[c] : geen_kern;
    return t;
}();

// The symbols of both automata: the consonants numbered 0.., then the glide
// i that may begin a coda, the u of q u that may end an onset, and one for
// every other code, which leads nowhere. Rows are 32 wide, for the index.
constexpr std::size_t aantal_medeklinkers = bron::medeklinkers.aantal();
constexpr std::uint8_t symbool_i = aantal_medeklinkers;
constexpr std::uint8_t symbool_u = aantal_medeklinkers + 1;
constexpr std::uint8_t dood_symbool = aantal_medeklinkers + 2;
constexpr std::size_t aantal_symbolen = 32;
static_assert(dood_symbool < aantal_symbolen);

constexpr std::array<std::uint8_t, 256> symbool = [] {
    std::array<std::uint8_t, 256> t{};
    std::uint8_t volgnummer = 0;
    for (std::size_t c = 0; c < t.size(); ++c) {
        t[c] = bron::medeklinkers.bevat(c) ? volgnummer++
               : c == bron::glij_i         ? symbool_i
               : c == bron::qu.tweede      ? symbool_u
                                           : dood_symbool;
    }
    return t;
}();

// ---------------------------------------------------------------------------
// Automata over clusters: node 0 leads nowhere, node 1 is the empty key.

constexpr std::size_t max_knopen = 1024;

template <std::size_t N>
struct automaat {
    std::array<std::array<std::uint16_t, aantal_symbolen>, N> naar{};
    std::array<std::uint32_t, N> masker{};  // per node, see where it is built
    std::array<lettercode, N> eis{};        // the onset automaton's p j and k j
    std::array<std::uint8_t, N> diepte{};   // the length of the key
};

// Adds the key as far as the walk can read it: consonants, and the extra
// symbol only first. Returns the node of every prefix added.
template <std::size_t N>
constexpr std::size_t voeg_toe(automaat<N>& a, std::size_t& aantal, std::uint8_t extra, const lettercode* sleutel,
                               std::size_t lengte, std::array<std::uint16_t, 8>& knopen) {
    std::size_t knoop = 1;
    std::size_t diepte = 0;
    for (; diepte < lengte; ++diepte) {
        const std::uint8_t s = symbool[sleutel[diepte]];
        if (s >= aantal_medeklinkers && (s != extra || diepte != 0)) break;
        if (a.naar[knoop][s] == 0) {
            if (aantal == N) bouwfout("te veel knopen");
            a.naar[knoop][s] = static_cast<std::uint16_t>(aantal++);
        }
        knoop = a.naar[knoop][s];
        a.diepte[knoop] = static_cast<std::uint8_t>(diepte + 1);
        knopen[diepte] = static_cast<std::uint16_t>(knoop);
    }
    return diepte;
}

// The codas as the candidate loop reads them: an optional glide i, then
// consonants. The mask of a node has bit k when nucleus k permits the coda
// that the key is, or begins, as zoek_eindcluster finds it. A key that begins
// no coda is never found, so the walk stops where the automaton does.
template <std::size_t N>
consteval std::pair<automaat<N>, std::size_t> bouw_coda_automaat() {
    automaat<N> a{};
    std::size_t aantal = 2;
    for (const auto& eind : bron::eindclusters) {
        const std::size_t lengte =
            static_cast<std::size_t>(std::find(eind.begin(), eind.end(), grensteken) - eind.begin());
        std::array<std::uint16_t, 8> knopen{};
        const std::size_t diepte = voeg_toe(a, aantal, symbool_i, eind.data(), lengte, knopen);
        for (std::size_t d = 0; d < diepte; ++d) {
            const vondst v = bron::zoek_eindcluster_in_tabel(std::span<const lettercode>(eind.data(), d + 1));
            if (!v.gevonden) bouwfout("het begin van een coda wordt niet gevonden");
            std::uint32_t masker = 0;
            for (std::size_t k = 0; k < aantal_kernen; ++k) {
                if (bron::toegestane_eindclusters[k].bevat(v.index)) masker |= std::uint32_t{1} << k;
            }
            a.masker[knopen[d]] = masker;
        }
    }
    return {a, aantal};
}

// The onsets read backwards, from the end of the consonant run (after the u
// of q u) towards the start of the syllable. The mask of a node whose key is
// an onset is the nuclei it permits, with bit 31 set so that an onset that
// permits none still counts as found.
constexpr std::uint32_t gevonden_bit = std::uint32_t{1} << 31;
constexpr std::size_t begin_breedte = 3;

template <std::size_t N>
consteval std::pair<automaat<N>, std::size_t> bouw_begin_automaat() {
    automaat<N> a{};
    std::size_t aantal = 2;
    const auto& laatste = bron::beginclusters[aantal_beginclusters - 1];
    for (const auto& begin : bron::beginclusters) {
        const std::size_t lengte =
            static_cast<std::size_t>(std::find(begin.begin(), begin.end(), grensteken) - begin.begin());
        std::array<lettercode, begin_breedte> achterstevoren{};
        for (std::size_t i = 0; i < lengte; ++i) achterstevoren[i] = begin[lengte - 1 - i];
        std::array<std::uint16_t, 8> knopen{};
        const std::size_t diepte = voeg_toe(a, aantal, symbool_u, achterstevoren.data(), lengte, knopen);
        for (std::size_t d = 0; d < diepte; ++d) {
            // The key of this node in reading order: the last d + 1 codes.
            const std::span<const lettercode> sleutel(begin.data() + (lengte - 1 - d), d + 1);
            const vondst v = bron::zoek_begincluster_in_tabel(sleutel);
            const auto& gevonden = bron::beginclusters[v.index];
            const bool precies = v.gevonden && std::equal(sleutel.begin(), sleutel.end(), gevonden.begin()) &&
                                 (sleutel.size() == begin_breedte || gevonden[sleutel.size()] == grensteken);
            // Found otherwise only as the beginning of the last entry, which
            // the walk tests on the codes themselves.
            const bool begint_met_laatste = sleutel.size() >= 2 && sleutel[0] == laatste[0] && sleutel[1] == laatste[1];
            if (!precies && v.gevonden != begint_met_laatste) bouwfout("een onset wordt anders gevonden dan verwacht");
            if (precies) a.masker[knopen[d]] = bron::toegestane_kernen[v.index] | gevonden_bit;
            for (const bron::begin_na& eis : bron::begin_alleen_na) {
                if (sleutel.size() == 2 && sleutel[0] == eis.begin.eerste && sleutel[1] == eis.begin.tweede) {
                    a.eis[knopen[d]] = eis.voor;
                }
            }
        }
    }
    return {a, aantal};
}

constexpr std::size_t coda_knopen = bouw_coda_automaat<max_knopen>().second;
constexpr std::size_t begin_knopen = bouw_begin_automaat<max_knopen>().second;

// The tries merged into automata: nodes with the same mask and requirement
// and the same successors are one state. So a state fits in a byte, and the
// tables in a few kilobytes of cache. State 0 leads nowhere. Coda states
// keep the length of their key as well, so that a state alone tells which
// candidate it gives.
template <std::size_t M>
struct samengevoegd {
    automaat<M> a{};
    std::size_t aantal = 1;
    std::uint16_t begin = 0;
};

template <std::size_t M>
consteval samengevoegd<M> voeg_samen(const automaat<M>& boom, std::size_t knopen, bool met_diepte) {
    samengevoegd<M> uit;
    std::array<std::uint16_t, M> toestand_van{};
    // Children are made after their parents, so going down from the last
    // node every child has its state before its parent is looked at.
    for (std::size_t x = knopen; x-- > 1;) {
        std::array<std::uint16_t, aantal_symbolen> naar{};
        for (std::size_t s = 0; s < aantal_symbolen; ++s) naar[s] = toestand_van[boom.naar[x][s]];
        std::size_t gelijk = 0;  // the state that leads nowhere, unless another matches
        const bool leeg = boom.masker[x] == 0 && boom.eis[x] == 0 &&
                          std::all_of(naar.begin(), naar.end(), [](std::uint16_t t) { return t == 0; });
        if (!leeg) {
            gelijk = uit.aantal;
            for (std::size_t t = 1; t < uit.aantal; ++t) {
                // The rows last: comparing them is what costs steps.
                if (uit.a.masker[t] == boom.masker[x] && uit.a.eis[t] == boom.eis[x] &&
                    (!met_diepte || uit.a.diepte[t] == boom.diepte[x]) && uit.a.naar[t] == naar)
                    gelijk = t;
            }
            if (gelijk == uit.aantal) {
                uit.a.naar[gelijk] = naar;
                uit.a.masker[gelijk] = boom.masker[x];
                uit.a.eis[gelijk] = boom.eis[x];
                uit.a.diepte[gelijk] = boom.diepte[x];
                ++uit.aantal;
            }
        }
        toestand_van[x] = static_cast<std::uint16_t>(gelijk);
    }
    uit.begin = toestand_van[1];
    return uit;
}

// The automaton as the walks read it: a byte per state, and a row by code
// rather than by symbol, so that a step needs no translation. Only codes of
// letters are ever read: any other ends the word before a step sees it.
constexpr std::size_t breedte = 64;
static_assert(laatste_eenheid < breedte);

template <std::size_t N>
struct klein_automaat {
    std::array<std::array<std::uint8_t, breedte>, N> naar{};
    // Per state: the nuclei permitted (bits 0-20); for onsets, bit 31 when
    // the key is one, and bit 30 with the code that must stand before it in
    // bits 24-29.
    std::array<std::uint32_t, N> masker{};
    std::uint8_t begin = 0;
};

constexpr std::size_t eis_schuif = 24;
constexpr std::uint32_t eis_bit = std::uint32_t{1} << 30;

template <std::size_t N, std::size_t M>
consteval klein_automaat<N> verklein(const samengevoegd<M>& groot) {
    klein_automaat<N> a{};
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t c = 0; c < breedte; ++c) a.naar[i][c] = static_cast<std::uint8_t>(groot.a.naar[i][symbool[c]]);
        if (groot.a.eis[i] >= 64 || (groot.a.masker[i] & (std::uint32_t{63} << eis_schuif)) != 0) {
            bouwfout("geen plaats voor de eis in het masker");
        }
        a.masker[i] =
            groot.a.masker[i] | std::uint32_t{groot.a.eis[i]} << eis_schuif | (groot.a.eis[i] != 0 ? eis_bit : 0);
    }
    a.begin = static_cast<std::uint8_t>(groot.begin);
    return a;
}

constexpr auto coda_groot = voeg_samen(bouw_coda_automaat<max_knopen>().first, coda_knopen, true);
constexpr auto begin_groot = voeg_samen(bouw_begin_automaat<max_knopen>().first, begin_knopen, false);
static_assert(coda_groot.aantal <= 256 && begin_groot.aantal <= 256);
constexpr klein_automaat<coda_groot.aantal> coda = verklein<coda_groot.aantal>(coda_groot);
constexpr klein_automaat<begin_groot.aantal> begin_automaat = verklein<begin_groot.aantal>(begin_groot);

constexpr std::uint8_t begin_na_u = begin_automaat.naar[begin_automaat.begin][bron::qu.tweede];

// Every key that begins with the last onset entry (ch r) is found as that
// entry, however long the run.
constexpr auto& laatste_begin = bron::beginclusters[aantal_beginclusters - 1];
static_assert(laatste_begin[2] == grensteken && bron::medeklinkers.bevat(laatste_begin[0]) &&
                  bron::medeklinkers.bevat(laatste_begin[1]),
              "the last onset is taken to be two consonants");
constexpr std::uint32_t laatste_begin_masker = bron::toegestane_kernen[aantal_beginclusters - 1];

// A run that begins with the last onset (ch r) is found as that one, however
// long the run and whether or not it is an onset. That hangs on the code
// after ch, which is the code read just before it: so every state that an r
// leads to, where ch leads to no onset, gets a twin that is alike but for
// ch, which leads to a copy with the mask of ch r. The step needs no test.
static_assert(aantal_kernen <= geen_kern, "no onset permits the nucleus of none");

struct begin_met_tweelingen {
    klein_automaat<256> a{};
    std::size_t aantal = 0;
};

constexpr auto begin_met_ch = [] {
    constexpr std::size_t N = begin_groot.aantal;
    constexpr lettercode ch = laatste_begin[0];
    constexpr lettercode r = laatste_begin[1];
    begin_met_tweelingen uit;
    auto& a = uit.a;
    std::array<std::uint8_t, N> tweeling{};  // per state an r leads to; 0: none needed
    std::array<std::uint8_t, N> na_ch{};     // per state ch leads to, its copy with the mask of ch r
    std::size_t aantal = N;
    for (std::size_t i = 0; i < N; ++i) {
        a.naar[i] = begin_automaat.naar[i];
        a.masker[i] = begin_automaat.masker[i];
    }
    for (std::size_t i = 0; i < N; ++i) {
        const std::uint8_t t = begin_automaat.naar[i][r];
        const std::uint8_t u = begin_automaat.naar[t][ch];
        if (begin_automaat.masker[u] != 0 || tweeling[t] != 0) continue;
        if (aantal + 2 > 256) bouwfout("te veel toestanden");
        if (na_ch[u] == 0) {
            na_ch[u] = static_cast<std::uint8_t>(aantal);
            a.naar[aantal] = begin_automaat.naar[u];
            a.masker[aantal] = laatste_begin_masker;
            ++aantal;
        }
        tweeling[t] = static_cast<std::uint8_t>(aantal);
        a.naar[aantal] = begin_automaat.naar[t];
        a.naar[aantal][ch] = na_ch[u];
        a.masker[aantal] = begin_automaat.masker[t];
        ++aantal;
    }
    for (std::size_t i = 0; i < aantal; ++i) {
        const std::uint8_t t = a.naar[i][r];
        if (t < N && tweeling[t] != 0) a.naar[i][r] = tweeling[t];
    }
    a.begin = begin_automaat.begin;
    uit.aantal = aantal;
    return uit;
}();

// Per code in one look-up, for the pass from the right: the nucleus index of
// a vowel, or one of these.
constexpr std::uint8_t klank_medeklinker = 64;
constexpr std::uint8_t geen_letter = 255;
constexpr std::array<std::uint8_t, 256> klank_of_kern = [] {
    std::array<std::uint8_t, 256> t{};
    for (std::size_t c = 0; c < t.size(); ++c) {
        t[c] = klank_van[c] == klank::klinker       ? kern_index[c]
               : klank_van[c] == klank::medeklinker ? klank_medeklinker
                                                    : geen_letter;
    }
    return t;
}();
static_assert(aantal_kernen < klank_medeklinker);

// What the steps of a coda give, as one number: bit d for each candidate d
// (the coda of d codes, or none for 0), and above them the preferences.
// A state's key has one length, so per nucleus a state gives its candidate
// bit in place and the steps only or them together.
constexpr unsigned eerst_een = 1u << 8;  // the candidate 1 first
constexpr unsigned na_t = 1u << 9;       // ... but not when j follows
constexpr unsigned glijder = 1u << 10;   // the glide rule decides
constexpr unsigned kandidaat_bits = 255;

static_assert(
    [] {
        for (std::size_t t = 0; t < coda_groot.aantal; ++t) {
            if (coda_groot.a.diepte[t] >= 8) return false;
        }
        return true;
    }(),
    "the candidates of a nucleus are read from eight positions");

constexpr auto coda_bits = [] {
    std::array<std::array<std::uint8_t, 256>, aantal_kernen> t{};  // rows of 256: an index by shifting
    for (std::size_t k = 0; k < aantal_kernen; ++k) {
        for (std::size_t s = 0; s < coda_groot.aantal; ++s) {
            if ((coda.masker[s] >> k) & 1u) t[k][s] = static_cast<std::uint8_t>(1u << coda_groot.a.diepte[s]);
        }
    }
    return t;
}();

// The first step, per nucleus and the code after it: the state in the low
// byte, then the candidates 0 and 1 and the preferences shifted up by eight.
// The preferences need the candidate 1 and hang on that code alone, but
// for t before j: a long vowel before one consonant takes it (daar-om), not
// t before j (maa-tje); a glide i after aa, oe, oo goes by the rule that
// looks further.
constexpr auto coda_eerste = []() consteval {
    std::array<std::array<std::uint32_t, breedte>, aantal_kernen> t{};
    for (std::size_t kern = 0; kern < 256; ++kern) {
        if (klank_van[kern] != klank::klinker) continue;
        const std::size_t k = kern_index[kern];
        if (t[k][0] != 0) bouwfout("twee klinkers met een kern");
        const bool lang = bron::lange_klinkers.bevat(kern);
        const bool neemt = bron::voor_glij_i.bevat(kern);
        for (std::size_t c = 0; c < breedte; ++c) {
            const std::uint8_t s = coda.naar[coda.begin][c];
            const bool een = ((coda.masker[s] >> k) & 1u) != 0;
            unsigned w = 1u | (een ? 2u : 0u);
            if (een && lang && bron::medeklinkers.bevat(c)) {
                w |= eerst_een;
                if (c == bron::niet_na_lang.eerste) w |= na_t;
            }
            if (een && neemt && c == bron::glij_i) w |= glijder;
            t[k][c] = s | w << 8;
        }
    }
    return t;
}
();

// ---------------------------------------------------------------------------
// The exclusions, as sequences of syllables. Every syllable of an entry gets a
// number; a syllable of the word that is none of them can be no part of one.

constexpr std::size_t lengte_van(const std::array<lettercode, verboden_breedte>& reeks) {
    std::size_t n = verboden_breedte;
    while (n > 0 && reeks[n - 1] == grensteken) --n;
    return n;
}

// The syllables of an entry, newest first as they are written.
struct grepen_van_reeks {
    std::array<std::array<std::uint8_t, 2>, verboden_breedte> greep{};  // start, length
    std::size_t aantal = 0;
};
constexpr grepen_van_reeks splits(const std::array<lettercode, verboden_breedte>& reeks) {
    grepen_van_reeks g;
    const std::size_t n = lengte_van(reeks);
    std::size_t van = 0;
    for (std::size_t i = 0; i <= n; ++i) {
        if (i == n || reeks[i] == grensteken) {
            g.greep[g.aantal++] = {static_cast<std::uint8_t>(van), static_cast<std::uint8_t>(i - van)};
            van = i + 1;
        }
    }
    return g;
}

// How far back the exclusions can see: the codes of the longest entry and the
// syllables of the one with most.
constexpr std::size_t langste_reeks = [] {
    std::size_t langste = 0;
    for (const auto& r : bron::verboden_reeksen) langste = std::max(langste, lengte_van(r));
    return langste;
}();
constexpr std::size_t meeste_grepen = [] {
    std::size_t meeste = 0;
    for (const auto& r : bron::verboden_reeksen) meeste = std::max(meeste, splits(r).aantal);
    return meeste;
}();
constexpr std::size_t langste_greep = [] {
    std::size_t langste = 0;
    for (const auto& r : bron::verboden_reeksen) {
        const auto g = splits(r);
        for (std::size_t i = 0; i < g.aantal; ++i) langste = std::max<std::size_t>(langste, g.greep[i][1]);
    }
    return langste;
}();
static_assert(meeste_grepen <= 3, "the check and the failure memory look two syllables back");
static_assert(langste_greep <= 8, "a syllable is looked up as one 64-bit key");

// A syllable as one number: its codes, first code in the lowest byte. Codes
// are never 0 inside a syllable, so the length is part of the number.
constexpr std::uint64_t sleutel_van(const lettercode* codes, std::size_t lengte) {
    std::uint64_t s = 0;
    for (std::size_t i = 0; i < lengte; ++i) s |= std::uint64_t{codes[i]} << (8 * i);
    return s;
}

constexpr std::size_t hash_bits = 8;
constexpr std::size_t hash_grootte = std::size_t{1} << hash_bits;
constexpr std::size_t hash_plek(std::uint64_t sleutel) {
    return static_cast<std::size_t>((sleutel * 0x9E3779B97F4A7C15ull) >> (64 - hash_bits));
}

// One entry seen from its newest syllable: the numbers of the one or two
// syllables that must stand before it (0: none needed).
struct patroon {
    std::uint8_t eerder = 0;
    std::uint8_t nog_eerder = 0;
};

struct uitsluitingen {
    // Open addressing: a syllable's key and number.
    std::array<std::uint64_t, hash_grootte> sleutel{};
    std::array<std::uint8_t, hash_grootte> nummer{};
    // Quick refusal: bit c of eerste[l] when some syllable of l codes begins with c.
    std::array<std::uint64_t, langste_greep + 2> eerste{};  // the last: longer than any
    std::array<std::uint64_t, langste_greep + 2> laatste{};
    // Bit c of nieuw[l][b]: some entry ends in a syllable of l codes that
    // begins with b and ends with c.
    std::array<std::array<std::uint64_t, 64>, langste_greep + 2> nieuw{};
    // The entries by the number of their newest syllable.
    std::array<std::uint8_t, 2 * aantal_verboden_reeksen + 2> patronen_van{};  // begin of each number's run
    std::array<patroon, aantal_verboden_reeksen> patronen{};
    std::size_t aantal_nummers = 0;
};

constexpr std::uint8_t zoek_nummer(const uitsluitingen& u, std::uint64_t sleutel) {
    for (std::size_t plek = hash_plek(sleutel);; plek = (plek + 1) % hash_grootte) {
        if (u.sleutel[plek] == sleutel) return u.nummer[plek];
        if (u.sleutel[plek] == 0) return 0;
    }
}

constexpr uitsluitingen maak_uitsluitingen() {
    uitsluitingen u;
    auto nummer_van = [&u](const lettercode* codes, std::size_t lengte) {
        const std::uint64_t s = sleutel_van(codes, lengte);
        std::size_t plek = hash_plek(s);
        while (u.sleutel[plek] != 0 && u.sleutel[plek] != s) plek = (plek + 1) % hash_grootte;
        if (u.sleutel[plek] == 0) {
            u.sleutel[plek] = s;
            u.nummer[plek] = static_cast<std::uint8_t>(++u.aantal_nummers);
            u.eerste[lengte] |= std::uint64_t{1} << codes[0];
            u.laatste[lengte] |= std::uint64_t{1} << codes[lengte - 1];
        }
        return u.nummer[plek];
    };
    std::array<std::array<std::uint8_t, 3>, aantal_verboden_reeksen> reeksen{};
    for (std::size_t r = 0; r < aantal_verboden_reeksen; ++r) {
        const auto& reeks = bron::verboden_reeksen[r];
        const auto g = splits(reeks);
        for (std::size_t i = 0; i < g.aantal; ++i) {
            for (std::size_t k = 0; k < g.greep[i][1]; ++k) {
                if (reeks[g.greep[i][0] + k] >= 64) bouwfout("een lettergreep van een reeks heeft een code boven 63");
            }
            reeksen[r][i] = nummer_van(reeks.data() + g.greep[i][0], g.greep[i][1]);
        }
        const auto [van, lengte] = g.greep[0];
        u.nieuw[lengte][reeks[van]] |= std::uint64_t{1} << reeks[van + lengte - 1u];
    }
    // Sorted by newest syllable, as runs.
    std::size_t n = 0;
    for (std::size_t nummer = 1; nummer <= u.aantal_nummers; ++nummer) {
        u.patronen_van[nummer] = static_cast<std::uint8_t>(n);
        for (const auto& r : reeksen) {
            if (r[0] == nummer) u.patronen[n++] = {r[1], r[2]};
        }
    }
    u.patronen_van[u.aantal_nummers + 1] = static_cast<std::uint8_t>(n);
    return u;
}

constexpr uitsluitingen uitsluiting = maak_uitsluitingen();
static_assert(uitsluiting.aantal_nummers < 2 * aantal_verboden_reeksen + 1);

// Whether a syllable may end an entry by its first and last code alone,
// whatever its length: bit c of slot[b] when some entry ends in a syllable
// that begins with b and ends with c. Cheaper to test on every syllable of a
// word's first division than kan_laatste_greep_zijn, which the few it lets
// through get.
constexpr auto slot = [] {
    std::array<std::uint64_t, 256> t{};
    for (const auto& per_lengte : uitsluiting.nieuw) {
        for (std::size_t b = 0; b < per_lengte.size(); ++b) t[b] |= per_lengte[b];
    }
    return t;
}();

// And by the first code of the syllable before (0 for none): bit c of
// paar[b] when some entry ends in a syllable that begins with c, after one
// that begins with b or after any.
constexpr auto paar = [] {
    std::array<std::uint64_t, 256> t{};
    for (const auto& reeks : bron::verboden_reeksen) {
        const auto g = splits(reeks);
        const std::uint64_t bit = std::uint64_t{1} << reeks[g.greep[0][0]];
        if (g.aantal == 1) {
            for (auto& rij : t) rij |= bit;
        } else {
            t[reeks[g.greep[1][0]]] |= bit;
        }
    }
    return t;
}();

// ---------------------------------------------------------------------------
// The candidates of one nucleus

// Bit d of kandidaten: a syllable with its nucleus at v may end at v + 1 + d.
// eerst is the d that a preference puts first; 0, the shortest, when none
// does, which leaves the order as it is.
struct keus {
    unsigned kandidaten = 1;
    unsigned eerst = 0;
};

// The first candidate, in preference order, among the set bits of levend; 32
// when there is none. The preferred one swaps places with the shortest.
constexpr unsigned eerste_van(const keus& k, unsigned levend) {
    levend &= k.kandidaten;
    const unsigned tussen = levend & ((1u << k.eerst) - 2u);  // after the preferred one, before the shortest
    const unsigned anders = static_cast<unsigned>(std::countr_zero(tussen != 0 ? tussen : levend));
    return ((levend >> k.eerst) & 1u) != 0 ? k.eerst : anders;
}

// eerste_van plus one, 0 for none, by the preference (0 or 1) and the
// candidates left, for the nuclei that the glide rule leaves alone.
constexpr auto kies = [] {
    std::array<std::uint8_t, 512> t{};
    for (unsigned eerst = 0; eerst < 2; ++eerst) {
        for (unsigned levend = 0; levend < 256; ++levend) {
            const unsigned d = eerste_van(keus{kandidaat_bits, eerst}, levend);
            t[eerst * 256 + levend] = static_cast<std::uint8_t>(d < 32 ? d + 1 : 0);
        }
    }
    return t;
}();

// A state of the onset automaton with its mask in the columns no letter
// uses: a step finds both behind one address. A row holds where the next
// row begins, in bytes from the first: a step is then one add, where a
// state number needs scaling and adding.
struct alignas(128) begin_rij {
    std::array<std::uint16_t, 60> naar{};
    std::uint32_t masker = 0;
};
static_assert(sizeof(begin_rij) == 128 && laatste_eenheid < 60);

constexpr auto begin_rijen = [] {
    std::array<begin_rij, begin_met_ch.aantal> t{};
    static_assert(sizeof t <= 65536);
    for (std::size_t i = 0; i < t.size(); ++i) {
        for (std::size_t c = 0; c < t[i].naar.size(); ++c) {
            t[i].naar[c] = static_cast<std::uint16_t>(begin_met_ch.a.naar[i][c] * sizeof(begin_rij));
        }
        t[i].masker = begin_met_ch.a.masker[i];
    }
    return t;
}();

// All that the pass from the right reads, in one object: one base address
// serves every table.
struct tabellen {
    klein_automaat<coda_groot.aantal> coda;
    decltype(begin_rijen) begin;
    decltype(coda_bits) bits;
    decltype(coda_eerste) eerste;
    decltype(kies) kiezen;
    decltype(klank_of_kern) klank;
};
constexpr tabellen tabel{coda, begin_rijen, coda_bits, coda_eerste, kies, klank_of_kern};

}  // namespace

}  // namespace kwistelaar
