// Any bytes as an EPUB, mostly broken archives grown from the test book:
// nothing crashes or reads out of bounds, a book left alone comes back as it
// was, and a book written anew reads again as a book that changes no more.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "eis.h"
#include "kwistelaar/afbreken.h"

using kwistelaar::fuzz::eis;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view boek(reinterpret_cast<const char*>(data), size);
    kwistelaar::epub_verslag verslag;
    const std::string uit = kwistelaar::afbreken_epub(boek, {}, verslag);
    if (verslag.soort != kwistelaar::epub_afloop::afgebroken) {
        eis(uit == boek, "a book left alone was changed");
        return 0;
    }
    kwistelaar::epub_verslag opnieuw;
    const std::string tweede = kwistelaar::afbreken_epub(uit, {}, opnieuw);
    eis(opnieuw.soort != kwistelaar::epub_afloop::geen_epub, "a book written cannot be read again");
    eis(tweede == uit, "a second run changed the book");
    return 0;
}
