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
        // The decoder writes at most 255 letters; units such as eeu, which some
        // signs stand for as { stands for aa, can spell a longer division.
        const std::string gedecodeerd = decodeer(codeer_woord(tekst));
        eis(letters.compare(0, gedecodeerd.size(), gedecodeerd) == 0 &&
                (letters.size() == gedecodeerd.size() || gedecodeerd.size() == max_tekens),
            "the division lost or changed a letter");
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
