// Any bytes as an XHTML document, read by the XML parser whatever they look
// like: the separators are all that may be added, a document left alone
// comes back as it was, and one not well-formed says where.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "eis.h"
#include "kwistelaar/afbreken.h"
#include "scheiding.h"

using kwistelaar::fuzz::eis;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view document(reinterpret_cast<const char*>(data), size);
    const std::uint32_t h = kwistelaar::fuzz::hash_van(document);
    const std::string scheiding = kwistelaar::fuzz::vrije_scheiding(document, h);
    if (scheiding.empty()) return 0;

    kwistelaar::opties o;
    o.scheiding = scheiding;
    o.min_links = 1 + (h >> 16) % 3;
    o.min_rechts = 1 + (h >> 20) % 3;
    o.ontleden = kwistelaar::ontleder::xml;
    if ((h >> 24) % 2 == 0) o.overslaan = "h1,.command,#kop";
    kwistelaar::woordtelling telling;
    if ((h >> 25) % 2 == 0) o.telling = &telling;
    kwistelaar::html_verslag verslag;
    const std::string uit = kwistelaar::afbreken_html(document, o, verslag);
    // The report of what was counted, pieces taken back and all.
    for (const bool alles : {false, true}) {
        for (const kwistelaar::woordtelling::regel& r : telling.lijst(alles))
            eis(r.aantal > 0 && !r.bestanden.empty(), "a word in the report that was not counted");
    }
    eis(kwistelaar::fuzz::zonder(uit, scheiding) == document,
        "the XML path changed the document beyond its separators");
    if (verslag.soort != kwistelaar::html_afloop::afgebroken) eis(uit == document, "a document left alone was changed");
    if (verslag.soort == kwistelaar::html_afloop::niet_welgevormd)
        eis(verslag.regel > 0 && verslag.kolom > 0 && !verslag.melding.empty(), "a parse error without its place");
    return 0;
}
