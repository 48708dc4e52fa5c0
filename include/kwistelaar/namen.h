// The names of the public enums' values, as every binding and message
// writes them: the enumerator's own (te_lang, not "te lang").
//
//   kwistelaar::naam_van(kwistelaar::afloop::te_lang);  // "te_lang"
//   kwistelaar::regelset_van("typografisch");           // regelset::typografisch
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "kwistelaar/afbreken.h"
#include "kwistelaar/afloop.h"

namespace kwistelaar {

// In the order of the enumerators, whose numbers index them.
inline constexpr std::array<std::string_view, 3> afloopnamen = {"afgebroken", "onregelmatig", "te_lang"};
// regelsetnamen stands beside its enum, in kwistelaar/afbreken.h.
inline constexpr std::array<std::string_view, 7> html_afloopnamen = {
    "afgebroken", "onbekende_codering", "te_groot", "te_zwaar", "geen_geheugen", "niet_welgevormd", "zip_archief",
};
inline constexpr std::array<std::string_view, 2> bronnamen = {"regels", "uitzondering"};
// geen is written as nothing: the report's column is empty for such a word.
inline constexpr std::array<std::string_view, 4> nakijknamen = {"niet_afgebroken", "onzekere_naad", "zeldzaam_lang",
                                                                ""};

constexpr std::string_view naam_van(afloop a) { return afloopnamen[static_cast<std::size_t>(a)]; }
constexpr std::string_view naam_van(regelset r) { return regelsetnamen[static_cast<std::size_t>(r)]; }
constexpr std::string_view naam_van(html_afloop a) { return html_afloopnamen[static_cast<std::size_t>(a)]; }
constexpr std::string_view naam_van(woordtelling::bron b) { return bronnamen[static_cast<std::size_t>(b)]; }
constexpr std::string_view naam_van(woordtelling::nakijken n) { return nakijknamen[static_cast<std::size_t>(n)]; }

namespace detail {
template <class E, std::size_t N>
constexpr std::optional<E> waarde_van(const std::array<std::string_view, N>& namen, std::string_view naam) {
    for (std::size_t i = 0; i < N; ++i)
        if (namen[i] == naam) return static_cast<E>(i);
    return std::nullopt;
}
}  // namespace detail

constexpr std::optional<afloop> afloop_van(std::string_view naam) {
    return detail::waarde_van<afloop>(afloopnamen, naam);
}
constexpr std::optional<regelset> regelset_van(std::string_view naam) {
    return detail::waarde_van<regelset>(regelsetnamen, naam);
}

// The names as a message offers them: "a, b of c", with the binding's own
// word for "or" and, if it quotes them, its quote, so that a name added to a
// table reaches every message that lists the table.
template <std::size_t N>
std::string opsomming(const std::array<std::string_view, N>& namen, std::string_view of,
                      std::string_view aanhaling = {}) {
    std::string uit;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) uit += i + 1 == N ? " " + std::string(of) + " " : ", ";
        uit.append(aanhaling).append(namen[i]).append(aanhaling);
    }
    return uit;
}

static_assert(naam_van(afloop::te_lang) == "te_lang" && naam_van(regelset::typografisch) == "typografisch" &&
              naam_van(html_afloop::zip_archief) == "zip_archief");

}  // namespace kwistelaar
