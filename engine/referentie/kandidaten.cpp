/*
 * Reads one syllable from a given position as onset, nucleus and coda, and records each position
 * where that syllable may end. An onset or nucleus that does not fit ends the attempt with the
 * record unchanged. Candidates are added from short to long, an order that orden_voorkeur relies
 * on.
 */
#include "engine/referentie/kandidaten.h"

#include <span>

#include "engine/referentie/tabellen.h"

namespace kwistelaar {

void voeg_opvolger_toe(opvolgertabel& opvolgers, std::uint8_t positie, std::uint8_t opvolger) {
    opvolger_record& record = opvolgers[positie];
    // A full record drops what follows, so the longest candidates are lost first.
    if (record.aantal == max_opvolgers) return;
    record.slot[++record.aantal] = opvolger;
}

// Appends without clearing, so a second call for the same start would enter its candidates twice.
// A start just past the word adds nothing.
void vind_opvolgers(opvolgertabel& opvolgers, const codewoord& woord, std::uint8_t start) {
    const int n = woord.lengte;
    const auto binnen = [n](int q) { return q >= 1 && q <= n; };
    const auto codes_van = [&woord](int van, int tot) {
        return std::span<const lettercode>(woord.codes.data() + van, static_cast<std::size_t>(tot - van));
    };
    int p = start;

    // The onset is the whole consonant run; it is never split.
    vondst begin;
    if (binnen(p) && is_medeklinker(woord.codes[p])) {
        const int van = p;
        while (binnen(p) && is_medeklinker(woord.codes[p])) ++p;
        // The second code of the pair did not count as a consonant above; left there, it would be
        // read as the nucleus.
        if (woord.codes[p - 1] == bron::qu.eerste && binnen(p) && woord.codes[p] == bron::qu.tweede) ++p;
        begin = zoek_begincluster(codes_van(van, p));
        if (!begin.gevonden) return;
        const lettercode voor = start > 1 ? woord.codes[start - 1] : grensteken;
        for (const bron::begin_na& eis : bron::begin_alleen_na) {
            if (p - van == 2 && woord.codes[van] == eis.begin.eerste && woord.codes[van + 1] == eis.begin.tweede &&
                voor != eis.voor) {
                return;
            }
        }
    }

    if (!binnen(p) || !is_klinker(woord.codes[p])) return;
    const vondst kern = zoek_kern(woord.codes[p]);
    ++p;
    if (begin.gevonden && !kern_toegestaan(begin.index, kern.index)) return;
    // The open syllable goes first: orden_voorkeur finds the nucleus at slot 1 less one.
    voeg_opvolger_toe(opvolgers, start, static_cast<std::uint8_t>(p));

    // The coda may end after each of its codes; a key that is not permitted
    // does not keep a longer one from being tried.
    const int coda = p;
    const auto probeer_coda = [&] {
        const vondst eind = zoek_eindcluster(codes_van(coda, p));
        if (eind.gevonden && eindcluster_toegestaan(kern.index, eind.index)) {
            voeg_opvolger_toe(opvolgers, start, static_cast<std::uint8_t>(p));
        }
    };
    // The glide is no consonant, so the loop below would stop at it.
    if (binnen(p) && woord.codes[p] == bron::glij_i) {
        ++p;
        probeer_coda();
    }
    // In daarom (d aa r o m) from 1, slot 1 is 3; the r then offers 4, and the o ends the loop.
    while (binnen(p) && is_medeklinker(woord.codes[p])) {
        ++p;
        probeer_coda();
    }
}

}  // namespace kwistelaar
