// The language a lang or xml:lang value names, as both parsers read it.
#pragma once

#include <cstdint>
#include <string_view>

#include "html/blanco.h"

namespace kwistelaar {

// Unset: the element sets none, and its parent's holds.
enum class taal : std::uint8_t { ongezet, nederlands, anders };

// nl, and the ISO 639-2 codes nld and dut, each alone or followed by a
// subtag (nl-BE); an empty value means the language is not known.
inline taal taal_van_waarde(std::string_view waarde) {
    while (!waarde.empty() && is_blank(waarde.front())) waarde.remove_prefix(1);
    std::size_t n = 0;
    while (n < waarde.size() && waarde[n] != '-' && waarde[n] != '_' && !is_blank(waarde[n])) ++n;
    const std::string_view code = waarde.substr(0, n);
    auto is = [&code](std::string_view naam) {
        if (code.size() != naam.size()) return false;
        for (std::size_t i = 0; i < code.size(); ++i)
            if ((code[i] | 0x20) != naam[i]) return false;
        return true;
    };
    return is("nl") || is("nld") || is("dut") ? taal::nederlands : taal::anders;
}

}  // namespace kwistelaar
