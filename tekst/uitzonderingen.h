// The author's own divisions as the word's trip looks them up: the entry
// for a converted word, and its breaks put back into the word as written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "kwistelaar/afbreken.h"
#include "tekst/omzetten.h"
#include "tekst/sleutel.h"

namespace kwistelaar {

// A faulty line of a list of exceptions, or a file that could not be read
// (regel 0).
struct detail::leesfout {
    std::string bestand;
    std::size_t regel = 0;
    std::string melding;
    // The whole message, as uitzonderingsfout::what() gives it.
    std::string tekst() const;
};

// uitzonderingen::lees_tekst without throwing: false on a faulty line, which
// `fout` names, and then the list is as it was.
bool lees_in(uitzonderingen& u, std::string_view inhoud, std::string_view naam, detail::leesfout& fout);
// The same for a file, which a file that cannot be read fails with regel 0.
bool lees_bestand_in(uitzonderingen& u, const std::string& pad, detail::leesfout& fout);

// A word found in the list: the code points of its key before which the
// entry breaks, and where the key was made from.
struct uitzondering {
    bool gevonden = false;
    bool uit_utf8 = false;
    std::span<const std::uint8_t> breuken;
};

// Looks up the word converted into t. Fills s when the
// list holds anything.
uitzondering zoek_uitzondering(const uitzonderingen* lijst, std::string_view woord, const omgezet_woord& t, sleutel& s);

// Calls neem(letter, byte, binnen) for every break of an entry that leaves
// at least min_links characters as written before it and min_rechts after
// it: the code point of the key it stands before, the byte offset in the
// written word of the character it falls in, and whether it falls inside
// that character (between i and j of ĳ), which then counts before it.
template <class F>
void voor_elke_uitzonderingsbreuk(const uitzondering& u, const omgezet_woord& t, const sleutel& s,
                                  std::size_t min_links, std::size_t min_rechts, F&& neem) {
    if (!u.uit_utf8) {
        // One byte of Windows-1252 is one code point of the key.
        for (const std::uint8_t letter : u.breuken) {
            const bool binnen = !t.eerste[letter];
            const std::size_t voor = t.karakter[letter] + (binnen ? 1u : 0u);
            if (voor < min_links || t.karakters - voor < min_rechts) continue;
            neem(std::size_t{letter}, std::size_t{t.bron[letter]}, binnen);
        }
        return;
    }
    std::size_t j = 0;
    for (const std::uint8_t letter : u.breuken) {
        while (j + 1 < s.karakters && s.begin[j + 1] <= letter) ++j;
        const bool binnen = s.begin[j] != letter;
        const std::size_t voor = j + (binnen ? 1u : 0u);
        if (voor < min_links || s.karakters - voor < min_rechts) continue;
        neem(std::size_t{letter}, std::size_t{s.bron[j]}, binnen);
    }
}

}  // namespace kwistelaar
