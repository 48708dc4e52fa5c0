// The HTML module's one call more: a text node read from its source as
// afbreken_html reads it, with the character references, line ends and
// stray markup that the parser took out of its text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "html/knooptekst.h"
#include "tekst/stroom.h"
#include "tekst/woord.h"
#include "web/src/koppeling.h"

using namespace kwistelaar;
using namespace kwistelaar::web;

namespace {

knooptekst& k() {
    static knooptekst k;
    return k;
}

}  // namespace

// One text node of an HTML document as afbreken_html takes it: the input
// holds its source, then the text the parser read from it. The breaks go
// into kw_getallen as byte offsets in the source; their number,
// or -1 when the source does not read as that text (the node stays whole).
KWISTELAAR_UIT(kw_knooptekst) std::int32_t kw_knooptekst(std::uint32_t bron_lengte, std::uint32_t tekst_lengte) {
    toestand& s = t();
    const std::string_view alles = invoer(bron_lengte + tekst_lengte);
    if (!k().lees(alles.substr(0, bron_lengte), alles.substr(bron_lengte))) return -1;
    werkplaats& w = eigen_werkplaats();
    vind_breuken(k().tekst(), s.o, w, s.breuken);
    s.getallen.clear();
    for (const std::size_t b : s.breuken) {
        const std::size_t plaats = k().bron_van(b);
        if (plaats != knooptekst::geen_plaats) s.getallen.push_back(static_cast<std::uint32_t>(plaats));
    }
    return static_cast<std::int32_t>(s.getallen.size());
}
