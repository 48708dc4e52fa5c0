// Reading markup by hand, where no parser has run yet or none is asked: the
// blanks HTML and XML allow between names, and a quoted value after a name.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace kwistelaar {

// ASCII whitespace as HTML counts it (XML's blanks are the same four but \f).
constexpr bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// The value of `naam = "waarde"` (or 'waarde'), blanks allowed around the
// '=', whose name ends just before `na_naam` in `tekst`; nullopt when no '='
// and quoted value follow there.
inline std::optional<std::string_view> geciteerde_waarde(std::string_view tekst, std::size_t na_naam) {
    std::size_t q = na_naam;
    while (q < tekst.size() && is_blank(tekst[q])) ++q;
    if (q >= tekst.size() || tekst[q] != '=') return std::nullopt;
    ++q;
    while (q < tekst.size() && is_blank(tekst[q])) ++q;
    if (q >= tekst.size() || (tekst[q] != '"' && tekst[q] != '\'')) return std::nullopt;
    const std::size_t slot = tekst.find(tekst[q], q + 1);
    if (slot == std::string_view::npos) return std::nullopt;
    return tekst.substr(q + 1, slot - q - 1);
}

}  // namespace kwistelaar
