// Large HTML documents, which inputs of a few kilobytes never are: the
// input is a piece of markup and how often to repeat it, up to a megabyte,
// so that the parser's limits on time and memory, the documents it gives up
// on, and the walk over a wide or deep tree are reached. The same checks as
// for any document: separators are all that is added, and a document left
// alone comes back as it was.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "eis.h"
#include "kwistelaar/afbreken.h"
#include "scheiding.h"

using kwistelaar::fuzz::eis;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // The first byte gives the size in steps of 4 KiB; the rest is split at
    // the first NUL into a start, written once, and the piece repeated.
    const std::size_t grootte = (std::size_t{data[0]} + 1) << 12;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t nul = rest.find('\0');
    const std::string_view begin = nul == std::string_view::npos ? std::string_view() : rest.substr(0, nul);
    const std::string_view stuk = nul == std::string_view::npos ? rest : rest.substr(nul + 1);
    if (stuk.empty()) return 0;
    std::string document(begin);
    while (document.size() < grootte) document.append(stuk);

    const std::string scheiding = kwistelaar::fuzz::vrije_scheiding(document, kwistelaar::fuzz::hash_van(stuk));
    if (scheiding.empty()) return 0;
    kwistelaar::opties o;
    o.scheiding = scheiding;
    kwistelaar::html_verslag verslag;
    const std::string uit = kwistelaar::afbreken_html(document, o, verslag);
    eis(kwistelaar::fuzz::zonder(uit, scheiding) == document,
        "afbreken_html changed the document beyond its separators");
    if (verslag.soort != kwistelaar::html_afloop::afgebroken) eis(uit == document, "a document left alone was changed");
    return 0;
}
