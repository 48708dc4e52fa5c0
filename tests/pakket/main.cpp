// A program of another project that uses the installed library, built once
// through the CMake package and once with pkg-config's flags alone.
#include <kwistelaar/afbreken.h>
#include <kwistelaar/kwistelaar.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

namespace {

int fouten = 0;

void verwacht(bool goed, const char* wat) {
    if (!goed) {
        std::fprintf(stderr, "fout: %s\n", wat);
        ++fouten;
    }
}

}  // namespace

int main() {
    const kwistelaar::breekpunten b = kwistelaar::afbreekpunten(
        "Zee\xC3\xAB"
        "n");
    verwacht(b.soort == kwistelaar::afloop::afgebroken && b.aantal == 1 && b.plaats[0] == 3, "Zeeën breekt na byte 3");

    kwistelaar::opties o;
    o.scheiding = "-";
    const std::string_view zin = "De assistent-leraar";
    const std::string_view afgebroken = "De as-sis-tent-le-raar";
    verwacht(kwistelaar::afbreken(zin, o) == afgebroken, "afbreken van een zin");

    // The class crosses the library's boundary too: construction, move and
    // destruction must all be exported.
    std::string uit;
    kwistelaar::tekstafbreker eerste(o);
    kwistelaar::tekstafbreker t(std::move(eerste));
    t.voeg_toe(zin.substr(0, 7), uit);
    t.voeg_toe(zin.substr(7), uit);
    t.sluit_af(uit);
    verwacht(uit == afgebroken, "tekstafbreker in twee stukken");

    // The C header, read as C++ beside the C++ one.
    kw_afbreker* a = nullptr;
    char c_uit[32];
    std::size_t lengte = 0;
    verwacht(kw_nieuwe_afbreker(&a) == KW_GOED && kw_zet_scheiding(a, "-", 1) == KW_GOED &&
                 kw_afbreken(a, zin.data(), zin.size(), c_uit, sizeof c_uit, &lengte) == KW_GOED && afgebroken == c_uit,
             "kw_afbreken van een zin");
    kw_laat_afbreker(a);

    return fouten == 0 ? 0 : 1;
}
