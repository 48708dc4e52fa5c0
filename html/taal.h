// The language a lang or xml:lang value names, as both parsers read it.
#pragma once

#include <cstdint>
#include <string_view>

#include "html/blanco.h"
#include "kwistelaar/taal.h"

namespace kwistelaar {

// Unset: the element sets none, and its parent's holds.
enum class taal : std::uint8_t { ongezet, nederlands, anders };

// The tags say which blanks end a code: those of the markup.
static_assert([] {
    for (int c = 0; c < 256; ++c)
        if (is_blank(static_cast<char>(c)) != (taalblanco.find(static_cast<char>(c)) != std::string_view::npos))
            return false;
    return true;
}());

// An empty value means the language is not known: another than Dutch.
inline taal taal_van_waarde(std::string_view waarde) { return is_nederlands(waarde) ? taal::nederlands : taal::anders; }

}  // namespace kwistelaar
