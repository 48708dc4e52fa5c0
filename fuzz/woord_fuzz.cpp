// Any bytes as one typed word, the way the window and the command take it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "eis.h"
#include "kwistelaar/lettercodes.h"
#include "kwistelaar/omzetten.h"
#include "kwistelaar/resultaat.h"

using kwistelaar::fuzz::eis;

namespace {

// What a division must spell, read straight from the text and not through
// the letter codes: the text in lower case, a vowel with a diaeresis as the
// bare vowel. A character that is no letter stays itself, so that a division
// of a word with one cannot match.
std::string verwachte_letters(std::string_view tekst) {
    std::string uit;
    for (const char c : tekst) {
        char k = kwistelaar::maak_klein(c);
        switch (static_cast<unsigned char>(k)) {
            case 0xE4: k = 'a'; break;
            case 0xEB: k = 'e'; break;
            case 0xEF: k = 'i'; break;
            case 0xF6: k = 'o'; break;
            case 0xFC: k = 'u'; break;
            default: break;
        }
        uit += k;
    }
    return uit;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kwistelaar;
    const std::string_view invoer(reinterpret_cast<const char*>(data), size);
    const std::string tekst = naar_windows1252(invoer, max_tekens);
    eis(tekst.size() <= static_cast<std::size_t>(max_tekens), "the conversion kept more than it may");

    // One state for every input, as the command keeps one for all its lines:
    // whatever a word leaves behind must not change the next.
    static toestand t;
    const afbreking a = breek_tekst_af(tekst, t);
    const std::string_view woord = a.woord();

    if (a.soort == uitkomst::afgebroken) {
        // Breaking may only add hyphens: every letter stays, in its place.
        std::string letters;
        for (const char c : woord) {
            if (c != '-') letters += c;
        }
        eis(letters == decodeer(codeer_woord(tekst)), "the division lost or changed a letter");
        eis(letters == verwachte_letters(tekst), "the division spells other letters than the text");
        if (!woord.empty()) {
            eis(woord.front() != '-' && woord.back() != '-', "a division begins or ends with a hyphen");
            eis(woord.find("--") == std::string_view::npos, "a division has an empty syllable");
        }
    } else {
        eis(woord.empty(), "a word with no division has one all the same");
    }

    // The caption comes from a fresh state, so it also checks the one kept above.
    const std::string verwacht = a.soort == uitkomst::afgebroken
                                     ? std::string(voorvoegsel_afgebroken) + std::string(woord)
                                     : std::string(a.regel());
    eis(resultaat_tekst(tekst) == verwacht, "the caption does not tell the division");
    return 0;
}
