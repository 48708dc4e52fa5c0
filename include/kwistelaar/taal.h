// Which language tags name Dutch: a lang or xml:lang value of HTML and
// XHTML, and an EPUB's dc:language. The one place that says so, for the
// library's parsers and, through a table generated from these, for the web
// package.
//
//   kwistelaar::is_nederlands("nl-BE");  // true, and so for "NL", "nld", "dut", "nl_NL", " nl"
//   kwistelaar::is_nederlands("en");     // false, and so for "" (the language is not known)
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace kwistelaar {

// nl, and the ISO 639-2 codes nld and dut, in any case.
inline constexpr std::array<std::string_view, 3> nederlandse_codes = {"nl", "nld", "dut"};
// What ends the code: a subtag follows (nl-BE, and nl_NL as locales write it) ...
inline constexpr std::string_view subtagtekens = "-_";
// ... or a blank, as HTML counts them; blanks before the code are passed over.
inline constexpr std::string_view taalblanco = " \t\n\r\f";

constexpr bool is_nederlands(std::string_view tag) {
    while (!tag.empty() && taalblanco.find(tag.front()) != std::string_view::npos) tag.remove_prefix(1);
    const std::string_view code =
        tag.substr(0, std::min(tag.find_first_of(subtagtekens), tag.find_first_of(taalblanco)));
    for (const std::string_view naam : nederlandse_codes) {
        if (code.size() != naam.size()) continue;
        bool gelijk = true;
        for (std::size_t i = 0; i < code.size(); ++i) gelijk = gelijk && (code[i] | 0x20) == naam[i];
        if (gelijk) return true;
    }
    return false;
}

// An EPUB's dc:language, which producers fill with the language's name as
// often as with its code: besides the tags is_nederlands reads, the names
// Dutch, Flemish, Nederlands and Vlaams, in any case, as a whole value or
// before a ';', ',', '(' or '/' ("Dutch; Flemish", the name ISO 639-2
// gives, or "Nederlands (België)"). Only the book's language: a lang value
// is a tag, and stays is_nederlands's.
inline constexpr std::array<std::string_view, 4> nederlandse_namen = {"dutch", "flemish", "nederlands", "vlaams"};

constexpr bool noemt_nederlands(std::string_view waarde) {
    if (is_nederlands(waarde)) return true;
    waarde = waarde.substr(0, waarde.find_first_of(";,(/"));
    while (!waarde.empty() && taalblanco.find(waarde.front()) != std::string_view::npos) waarde.remove_prefix(1);
    while (!waarde.empty() && taalblanco.find(waarde.back()) != std::string_view::npos) waarde.remove_suffix(1);
    for (const std::string_view naam : nederlandse_namen) {
        if (waarde.size() != naam.size()) continue;
        bool gelijk = true;
        for (std::size_t i = 0; i < waarde.size(); ++i) gelijk = gelijk && (waarde[i] | 0x20) == naam[i];
        if (gelijk) return true;
    }
    return false;
}

}  // namespace kwistelaar
