// The C header's call for a caller with a parser of its own: one text node
// read from its source as afbreken_html reads it, apart from the calls that
// parse, so that a build without the parsers (the WebAssembly module, which
// parse5 parses for) has it.
#include <cstddef>
#include <string_view>
#include <vector>

#include "html/knooptekst.h"
#include "kwistelaar/kwistelaar.h"
#include "tekst/c_afbreker.h"
#include "tekst/stroom.h"
#include "tekst/woord.h"

using namespace kwistelaar;
using namespace kwistelaar::c;

kw_fout kw_knoopbreuken(const kw_afbreker* a, const char* bron, std::size_t bron_lengte, const char* tekst,
                        std::size_t tekst_lengte, std::size_t* plaatsen, std::size_t ruimte, std::size_t* aantal) {
    if (a == nullptr) return KW_GEEN_AFBREKER;
    std::string_view b;
    std::string_view t;
    if (!lees(bron, bron_lengte, b) || !lees(tekst, tekst_lengte, t) || aantal == nullptr ||
        (ruimte > 0 && plaatsen == nullptr))
        return KW_NULWIJZER;
    return bewaakt([&] {
        knooptekst& k = eigen<knooptekst>();
        std::vector<std::size_t>& breuken = eigen<std::vector<std::size_t>>();
        std::vector<std::size_t>& uit = eigen<std::vector<std::size_t>, 1>();
        uit.clear();
        if (k.lees(b, t)) {
            vind_breuken(k.tekst(), a->o, eigen_werkplaats(), breuken);
            // A break inside what one character reference or line end became
            // has no place in the source, and is left out.
            for (const std::size_t p : breuken) {
                const std::size_t plaats = k.bron_van(p);
                if (plaats != knooptekst::geen_plaats) uit.push_back(plaats);
            }
        }
        return schrijf_plaatsen(uit, plaatsen, ruimte, aantal);
    });
}
