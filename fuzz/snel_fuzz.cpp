// The fast path against breek_af on any bytes: read as a Windows-1252 word,
// and read as the codes of a word, counts included.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "eis.h"
#include "engine/deling.h"
#include "engine/referentie/breek_af.h"
#include "engine/lettercodes.h"
#include "engine/snel.h"

using kwistelaar::fuzz::eis;

namespace {

using namespace kwistelaar;

// Both states are kept from input to input, as a program keeps them.
void vergelijk(const codewoord& w) {
    static toestand t;
    static snel_toestand s;
    t.pad_lengte = 0;
    t.aantal_grepen = 0;
    const bool verwacht = breek_af(t, w);
    eis(breek_af_snel(s, w) == verwacht, "the fast path and breek_af disagree on whether there is a division");
    if (!verwacht) return;
    eis(s.aantal_grepen == t.aantal_grepen, "the fast path divides into another number of syllables");
    for (int i = 1; i <= t.aantal_grepen + 1; ++i) eis(s.pad[i] == t.pad[i], "the fast path divides elsewhere");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view tekst(reinterpret_cast<const char*>(data), size);
    vergelijk(codeer_woord(tekst.substr(0, max_tekens)));

    // As codes: the first byte chooses letters only (odd) or any code, and
    // from 0xF0 up a count of codes needed beyond the length; the rest are
    // the codes. Bytes after the word stay as the last input left them.
    if (size < 1) return 0;
    static codewoord w;
    const std::uint8_t keus = data[0];
    w.lengte = static_cast<std::uint8_t>(std::min<std::size_t>(size - 1, max_codes));
    w.nodig = static_cast<std::uint16_t>(w.lengte + (keus >= 0xF0 ? keus - 0xEF : 0));
    for (int k = 1; k <= w.lengte; ++k) {
        const std::uint8_t b = data[k];
        w.codes[k] = keus % 2 == 1 ? static_cast<lettercode>(b % (laatste_eenheid + 1)) : b;
    }
    vergelijk(w);
    return 0;
}
