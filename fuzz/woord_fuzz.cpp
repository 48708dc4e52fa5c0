// Any bytes as one typed word, the way the window and the command take it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "eis.h"
#include "engine/deling.h"
#include "engine/lettercodes.h"
#include "engine/referentie/breek_af.h"
#include "engine/referentie/codeer.h"
#include "kwistelaar/afbreken.h"
#include "tekst/omzetten.h"
#include "tekst/woord.h"

using kwistelaar::fuzz::eis;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kwistelaar;
    const std::string_view invoer(reinterpret_cast<const char*>(data), size);
    static omzetter o;
    const omgezet_woord& tekst = zet_om(invoer.substr(0, 4096), o);
    eis(tekst.lengte <= static_cast<std::size_t>(max_tekens), "the conversion kept more than it may");

    // The library keeps one state per thread for every word, as the command
    // does for all its lines: whatever a word leaves behind must not change
    // the next.
    static std::string woord;
    const afloop a = schrijf_deling(invoer, woord);

    if (a == afloop::afgebroken) {
        // Breaking may only add hyphens: every letter stays, in its place.
        std::string letters;
        for (const char c : woord) {
            if (c != '-') letters += c;
        }
        // The decoder writes at most 255 letters; units such as eeu, which some
        // signs stand for as { stands for aa, can spell a longer division.
        const std::string gedecodeerd = decodeer(codeer_woord(tekst.windows1252()));
        eis(letters.compare(0, gedecodeerd.size(), gedecodeerd) == 0 &&
                (letters.size() == gedecodeerd.size() || gedecodeerd.size() == max_tekens),
            "the division lost or changed a letter");
        if (!woord.empty()) {
            eis(woord.front() != '-' && woord.back() != '-', "a division begins or ends with a hyphen");
            eis(woord.find("--") == std::string::npos, "a division has an empty syllable");
        }
    } else {
        eis(woord.empty(), "a word with no division has one all the same");
    }

    // The engine step by step, on a fresh state, gives the same outcome.
    toestand vers;
    const codewoord codes = codeer_woord(tekst.windows1252());
    eis(afloop_van(deel_woord_stapsgewijs(codes, vers).soort) == a, "the engine step by step divides differently");
    return 0;
}
