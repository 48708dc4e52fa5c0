// Any bytes as a word for the typographic rules, and as letters for the cover
// by word parts: the joints of a cover lie inside the word, in order, where a
// code begins, and are those of the plain cover; the boundaries come out in
// order, each with its kind.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "eis.h"
#include "typografie/referentie/dekking.h"
#include "typografie/typografisch.h"
#include "typografie/woorddelen.h"

using kwistelaar::fuzz::eis;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kwistelaar;
    // The first eight bytes say where a joint may fall, the rest are letters.
    std::uint64_t mag = ~std::uint64_t{0};
    if (size >= 8) {
        std::memcpy(&mag, data, 8);
        data += 8;
        size -= 8;
    }
    std::array<char, 80> letters{};
    const std::size_t n = std::min(size, letters.size());
    for (std::size_t i = 0; i < n; ++i) letters[i] = static_cast<char>('a' + data[i] % 26);
    const woorddelen::dekking d = woorddelen::dek(std::string_view(letters.data(), n), mag, mag >> 1);
    eis(d.aantal >= -1 && d.aantal < woorddelen::max_letters, "a cover with more joints than letters");
    int vorige = 0;
    for (int k = 0; k < d.aantal; ++k) {
        const int p = d.naden[static_cast<std::size_t>(k)].plek;
        eis(p > vorige && p < static_cast<int>(n), "a joint out of order or outside the word");
        eis(((mag >> p) & 1u) != 0, "a joint where no code begins");
        vorige = p;
    }
    // The same as the plain cover, joint for joint.
    static const referentie::woorddelenlijst lijst = referentie::lees_woorddelen(KWISTELAAR_WOORDDELEN_LIJST);
    eis(!lijst.empty(), "no typografie/woorddelen.txt");
    const woorddelen::dekking plat = referentie::dek(std::string_view(letters.data(), n), mag, mag >> 1, lijst);
    eis(plat.aantal == d.aantal, "a cover other than the plain one");
    for (int k = 0; k < d.aantal; ++k) {
        const auto& a = d.naden[static_cast<std::size_t>(k)];
        const auto& b = plat.naden[static_cast<std::size_t>(k)];
        eis(a.plek == b.plek && a.soort == b.soort && a.zeker == b.zeker, "a joint other than the plain cover's");
    }

    static typografie_toestand t;
    static codewoord codes;
    const std::string_view tekst(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 4096));
    const deling g = deel_typografisch(tekst, codes, t);
    if (g.soort == uitslag::afgebroken) {
        eis(!g.grepen.empty() && g.grepen.front() == 1 && g.grepen.back() == codes.lengte + 1,
            "a division that does not span the word");
        for (std::size_t k = 1; k < g.grepen.size(); ++k) eis(g.grepen[k - 1] < g.grepen[k], "boundaries out of order");
        if (g.grepen.data() == t.grepen.data()) {
            eis(t.soorten[0] == breeksoort::binnen_deel && t.soorten[g.grepen.size() - 1] == breeksoort::binnen_deel,
                "a kind of break at the start or the end");
            for (std::size_t k = 0; k < g.grepen.size(); ++k) {
                eis(static_cast<unsigned>(t.soorten[k]) <= static_cast<unsigned>(breeksoort::voor_achtervoegsel),
                    "a kind of break that does not exist");
            }
        }
    }
    return 0;
}
