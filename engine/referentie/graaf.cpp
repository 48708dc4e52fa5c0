#include "engine/referentie/graaf.h"

#include <algorithm>
#include <utility>

#include "engine/referentie/kandidaten.h"
#include "engine/referentie/tabellen.h"

namespace kwistelaar {

void bouw_graaf(opvolgertabel& opvolgers, const codewoord& woord) {
    // Sixteen slots are enough: every candidate lies within six codes of its
    // nucleus, so no more than twelve positions ever wait at once.
    std::array<std::uint8_t, 16> ring{};
    std::size_t lees = 0;
    std::size_t schrijf = 0;
    bitverzameling<256> gezien;

    ring[schrijf++] = 1;
    gezien.voeg_toe(1);
    while (lees != schrijf) {
        const std::uint8_t p = ring[lees];
        lees = (lees + 1) % ring.size();
        vind_opvolgers(opvolgers, woord, p);
        const opvolger_record& record = opvolgers[p];
        for (int i = 1; i <= record.aantal; ++i) {
            const std::uint8_t s = record.slot[i];
            if (gezien.bevat(s)) continue;
            gezien.voeg_toe(s);
            ring[schrijf] = s;
            schrijf = (schrijf + 1) % ring.size();
        }
    }
}

void orden_voorkeur(opvolgertabel& opvolgers, const codewoord& woord) {
    for (int p = 1; p <= woord.lengte; ++p) {
        opvolger_record& record = opvolgers[p];
        if (record.aantal < 2) continue;
        const int s1 = record.slot[1];
        const int s2 = record.slot[2];
        const lettercode na_kern = woord.code_op(s1);
        const lettercode kern = woord.code_op(s1 - 1);
        int q = 0;

        // Long vowel before one consonant: the syllable that takes it comes first.
        if (is_medeklinker(na_kern) &&
            !(na_kern == bron::niet_na_lang.eerste && woord.code_op(s2) == bron::niet_na_lang.tweede) && s2 == s1 + 1 &&
            bron::lange_klinkers.bevat(kern)) {
            q = 2;
        }
        // Glide i: the syllable that takes it, or else the first later one from
        // which the word goes on, or else the last.
        if (s2 == s1 + 1 && na_kern == bron::glij_i && bron::voor_glij_i.bevat(kern)) {
            q = 2;
            while (opvolgers[record.slot[q]].aantal == 0 && q < record.aantal) ++q;
        }
        if (q != 0) std::swap(record.slot[1], record.slot[q]);
    }
}

void wis_graaf(opvolgertabel& opvolgers, const codewoord& woord) {
    const auto eind = std::min<std::size_t>(woord.lengte + 2u, opvolgers.size());
    std::fill(opvolgers.begin() + 1, opvolgers.begin() + static_cast<std::ptrdiff_t>(eind), opvolger_record{});
}

}  // namespace kwistelaar
