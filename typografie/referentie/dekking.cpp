/*
 * Splits a word into known parts at the lowest total cost, and reads the list of those parts from
 * a text file. The search is dynamic programming over cells of letter position and state: each
 * cell that is reached holds the cheapest route into it, and routes grow from left to right, one
 * part at a time. Afterwards the back pointers are followed from the end of the word to the start
 * to collect the joints. The caller passes the list and two bit masks by letter index, counted
 * from 0: where a part may begin, and where a spoken syllable begins.
 */
#include "typografie/referentie/dekking.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace kwistelaar::referentie {

using woorddelen::deelsoort;

// Reads the first two fields of a line, the part and its kind, and ignores what follows. A line
// with an unknown or missing kind adds nothing. A part on several lines gathers all its kinds,
// since the bits are or-ed together.
woorddelenlijst lees_woorddelen(const std::string& pad) {
    const std::map<std::string, deelsoort> namen = {
        {"stam", deelsoort::stam},
        {"voorvoegsel", deelsoort::voorvoegsel},
        {"achtervoegsel", deelsoort::achtervoegsel},
        {"uitgang", deelsoort::uitgang},
        {"tussenklank", deelsoort::tussenklank},
        {"na_medeklinker", deelsoort::na_medeklinker},
        {"heel", deelsoort::heel},
        {"rest", deelsoort::rest},
        {"koppel_s", deelsoort::koppel_s},
        {"kort_eind", deelsoort::kort_eind},
        {"samengesteld", deelsoort::samengesteld},
    };
    woorddelenlijst lijst;
    std::ifstream in(pad);
    std::string regel;
    while (std::getline(in, regel)) {
        std::istringstream r(regel);
        std::string deel, soort;
        r >> deel >> soort;
        const auto s = namen.find(soort);
        if (s != namen.end()) lijst[deel] |= woorddelen::bit(s->second);
    }
    return lijst;
}

namespace {

bool klinker(char c) { return std::string_view("aeiouy").find(c) != std::string_view::npos; }

// One cell of the table: the cheapest route that ends at this position in this state, with the
// facts about its last part that later parts are tested against.
struct stap {
    bool bereikt = false;
    int kosten = 0;
    // Back pointers: the position where the last part begins, and the state the route was in
    // there.
    int van = 0;
    int vorig = 0;
    deelsoort soort{};
    int lengte = 0;  // the last stem, with the linking element after it
    int stammen = 0;
    // Such a stem still gets its joint, but the joint is marked as not certain.
    bool rest = false;
    bool koppel_s = false;      // a stem that takes a linking s
    bool samengesteld = false;  // a stem kept whole that may be two parts
};

}  // namespace

// The result has aantal -1 when the word cannot be covered. Zero is a success: one part, perhaps
// with an ending, covers the word without a joint.
woorddelen::dekking dek(std::string_view letters, std::uint64_t mag, std::uint64_t gesproken,
                        const woorddelenlijst& lijst) {
    using namespace woorddelen;
    dekking uit;
    uit.aantal = -1;
    const int n = static_cast<int>(letters.size());
    if (n == 0 || n > max_letters) return uit;
    for (const char c : letters) {
        // Capitals and accented letters are refused here, so the caller must fold them first.
        if (c < 'a' || c > 'z') return uit;
    }
    std::vector<std::vector<stap>> beste(static_cast<std::size_t>(n + 1), std::vector<stap>(toestanden));
    beste[0][voor_stam].bereikt = true;
    for (int i = 0; i < n; ++i) {
        // No part begins inside a unit of the spelling.
        if (i > 0 && !((mag >> i) & 1u)) continue;
        for (int s = 0; s < toestanden; ++s) {
            // Row i is final by now, as every part has at least one letter and so writes only to
            // later rows.
            const stap hier = beste[static_cast<std::size_t>(i)][static_cast<std::size_t>(s)];
            if (!hier.bereikt) continue;
            // The end of a part is not held against mag here. A route that stops inside a unit
            // ends there, because the outer loop skips that position.
            for (int j = i; j < n; ++j) {
                const int lengte = j + 1 - i;
                const auto gevonden =
                    lijst.find(letters.substr(static_cast<std::size_t>(i), static_cast<std::size_t>(lengte)));
                if (gevonden == lijst.end()) continue;
                const unsigned soorten = gevonden->second;
                const bool na_medeklinker = soorten & bit(deelsoort::na_medeklinker);
                const bool heel = soorten & bit(deelsoort::heel);
                const bool rest = soorten & bit(deelsoort::rest);
                // Only these five kinds place a part. The other bits merely qualify a stem, so a
                // part listed with nothing else is never used.
                for (const deelsoort soort : {deelsoort::stam, deelsoort::voorvoegsel, deelsoort::achtervoegsel,
                                              deelsoort::uitgang, deelsoort::tussenklank}) {
                    if (!(soorten & bit(soort)) || !(mag_na[s] & bit(soort))) continue;
                    int kosten = hier.kosten;
                    int naar = na_stam;
                    if (soort == deelsoort::stam) {
                        // A stem of no compound only where no stem came before.
                        if (heel && (s == na_tussenklank || hier.stammen > 0)) continue;
                        // A stem of three letters never after another, but
                        // for one known to end a compound after a stem of
                        // four letters.
                        if (lengte <= 3 && hier.stammen > 0 &&
                            !((soorten & bit(deelsoort::kort_eind)) && hier.lengte >= 4))
                            continue;
                        kosten += kosten_stam + (lengte <= 3 ? kosten_kort : 0);
                        if (heel) naar = na_heel;
                    } else if (soort == deelsoort::voorvoegsel) {
                        kosten += kosten_voorvoegsel;
                        // The state is that of the start of a word, which is not accepted at the
                        // end, so no cover ends in a prefix.
                        naar = voor_stam;
                    } else if (soort == deelsoort::achtervoegsel) {
                        kosten += kosten_achtervoegsel;
                    } else if (soort == deelsoort::uitgang) {
                        kosten += kosten_uitgang;
                        naar = na_uitgang;
                    } else {
                        // A linking s after a stem only where the stem takes one.
                        if (lengte == 1 && letters[static_cast<std::size_t>(i)] == 's' &&
                            hier.soort == deelsoort::stam && !hier.koppel_s) {
                            continue;
                        }
                        kosten += kosten_tussenklank;
                        naar = na_tussenklank;
                    }
                    // Endings and linking elements stay with what precedes them, so they give no
                    // joint, skip the sound test and earn no bonus.
                    const bool breuk = i > 0 && soort != deelsoort::uitgang && soort != deelsoort::tussenklank;
                    if (breuk) {
                        if (!((mag >> i) & 1u)) continue;
                        // In hierboven, hier|boven passes freely, as b is a consonant; hierb|oven
                        // has a vowel after a consonant and must meet the conditions below.
                        if (!klinker(letters[static_cast<std::size_t>(i - 1)]) &&
                            klinker(letters[static_cast<std::size_t>(i)])) {
                            // Against the sound: after a prefix a stem of four
                            // letters, after a stem of three or more only a stem
                            // known to stand there, at a cost.
                            const bool na_voorvoegsel = hier.soort == deelsoort::voorvoegsel && i > 0;
                            if (na_voorvoegsel) {
                                if (lengte < 4) continue;
                            } else {
                                if (soort != deelsoort::stam || !na_medeklinker || hier.lengte < 3) continue;
                                kosten += kosten_tegen_klank;
                            }
                        }
                        if ((gesproken >> i) & 1u) kosten -= bonus_gesproken;
                    }
                    stap& daar = beste[static_cast<std::size_t>(j + 1)][static_cast<std::size_t>(naar)];
                    // On equal cost the first route found stays. Positions are visited in rising
                    // order, so that is the one whose last part begins earliest.
                    if (!daar.bereikt || kosten < daar.kosten) {
                        daar = {true,
                                kosten,
                                i,
                                s,
                                soort,
                                soort == deelsoort::tussenklank ? hier.lengte + lengte : lengte,
                                hier.stammen + (soort == deelsoort::stam),
                                soort == deelsoort::stam && rest,
                                soort == deelsoort::stam && (soorten & bit(deelsoort::koppel_s)) != 0,
                                soort == deelsoort::stam && (soorten & bit(deelsoort::samengesteld)) != 0};
                    }
                }
            }
        }
    }
    int s = -1;
    // A word may not end in a prefix or a linking element, so those states are left out.
    for (const int e : {na_stam, na_uitgang, na_heel}) {
        const stap& st = beste[static_cast<std::size_t>(n)][static_cast<std::size_t>(e)];
        if (st.bereikt && (s < 0 || st.kosten < beste[static_cast<std::size_t>(n)][static_cast<std::size_t>(s)].kosten))
            s = e;
    }
    if (s < 0) return uit;
    std::vector<naad> naden;
    for (int p = n; p > 0;) {
        const stap& st = beste[static_cast<std::size_t>(p)][static_cast<std::size_t>(s)];
        // Marks the positions strictly inside the stem: one of nine letters from 0 sets bits 1 to
        // 8. The caller lets a joint found by its rules stand there.
        for (int k = st.van + 1; st.samengesteld && k < p; ++k) uit.onzeker |= std::uint64_t{1} << k;
        // In stads|park, with the parts stad, s and park, only park gives a joint, at 5; the s at
        // 4 gives none.
        if (st.van > 0 && st.soort != deelsoort::uitgang && st.soort != deelsoort::tussenklank) {
            const stap& ervoor = beste[static_cast<std::size_t>(st.van)][static_cast<std::size_t>(st.vorig)];
            breeksoort b = breeksoort::naad;
            if (st.soort == deelsoort::achtervoegsel) {
                b = breeksoort::voor_achtervoegsel;
            } else if (ervoor.soort == deelsoort::voorvoegsel) {
                b = breeksoort::na_voorvoegsel;
            }
            // The walk runs backwards, so inserting at the front leaves the joints in rising
            // order.
            naden.insert(naden.begin(), {static_cast<std::uint8_t>(st.van), b, !st.rest});
        }
        p = st.van;
        s = st.vorig;
    }
    uit.aantal = static_cast<int>(naden.size());
    for (std::size_t k = 0; k < naden.size(); ++k) uit.naden[k] = naden[k];
    return uit;
}

}  // namespace kwistelaar::referentie
