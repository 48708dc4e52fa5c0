// The C header's HTML calls, apart from the rest so that a build without
// the HTML layer can leave them out.
#include <cstddef>
#include <string>
#include <string_view>

#include "kwistelaar/afbreken.h"
#include "kwistelaar/kwistelaar.h"
#include "tekst/c_afbreker.h"

using namespace kwistelaar;
using namespace kwistelaar::c;

namespace {

// A document the library leaves as it was is an error here: the caller
// still has it, and gets nothing to write in its place.
kw_fout code_van(html_afloop a) {
    switch (a) {
        case html_afloop::afgebroken: return KW_GOED;
        case html_afloop::onbekende_codering: return KW_ONBEKENDE_CODERING;
        case html_afloop::te_groot: return KW_TE_GROOT;
        case html_afloop::te_zwaar: return KW_TE_ZWAAR;
        case html_afloop::geen_geheugen: return KW_GEEN_GEHEUGEN;
        case html_afloop::niet_welgevormd: return KW_NIET_WELGEVORMD;
        case html_afloop::zip_archief: return KW_ZIP_ARCHIEF;
    }
    return KW_INTERNE_FOUT;
}

}  // namespace

kw_fout kw_afbreken_html(const kw_afbreker* a, const char* document, std::size_t lengte, char* uit, std::size_t ruimte,
                         std::size_t* uitlengte) {
    if (a == nullptr) return KW_GEEN_AFBREKER;
    std::string_view d;
    if (!lees(document, lengte, d) || controleer_uitvoer(uit, ruimte, uitlengte) != KW_GOED) return KW_NULWIJZER;
    return bewaakt([&] {
        html_verslag v;
        const std::string tekst = afbreken_html(d, a->o, v);
        const kw_fout f = code_van(v.soort);
        if (f != KW_GOED) return f;
        return schrijf_in(tekst, uit, ruimte, uitlengte);
    });
}

kw_fout kw_afbreken_html_naar(const kw_afbreker* a, const char* document, std::size_t lengte, kw_schrijver schrijf,
                              void* gegevens) {
    if (a == nullptr) return KW_GEEN_AFBREKER;
    std::string_view d;
    if (!lees(document, lengte, d) || schrijf == nullptr) return KW_NULWIJZER;
    return bewaakt([&] {
        // A parse needs the whole document, so the result comes whole too.
        html_verslag v;
        const std::string tekst = afbreken_html(d, a->o, v);
        const kw_fout f = code_van(v.soort);
        if (f != KW_GOED) return f;
        return tekst.empty() || schrijf(gegevens, tekst.data(), tekst.size()) == 0 ? KW_GOED : KW_GESTOPT;
    });
}
