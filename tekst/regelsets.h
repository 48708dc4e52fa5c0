// The rule sets the text layer chooses from, in the order of regelset: the
// engine's syllables first, then one regelset_<folder> for each folder of
// kwistelaar_regelsets (cmake/lagen.cmake), which tekst/CMakeLists.txt
// lists in tekst/regelsets_lijst.h. The choice is made per word, so it is
// a chain of comparisons the compiler sees through, never a call through a
// pointer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "engine/deling.h"
#include "engine/lettercodes.h"
#include "engine/snel.h"
#include "kwistelaar/afbreken.h"
#include "kwistelaar/breeksoort.h"

namespace kwistelaar {

struct regelset_lettergrepen {
    static constexpr std::string_view naam = "lettergrepen";
    struct toestand {};  // the engine's own, snel_toestand, is every word's
    // A break is written into the engine's codes in lower case.
    static constexpr bool eigen_spelling = false;
    // The syllable rules look for no parts.
    static constexpr breeksoort zonder = breeksoort::onbekend;

    [[gnu::always_inline]] static deling deel(std::string_view windows1252, codewoord& codes, snel_toestand& s,
                                              toestand&) {
        codeer_woord(windows1252, codes);
        return deel_woord(codes, s);
    }
    static const breeksoort* soorten(const toestand&, const std::uint8_t*) { return nullptr; }
};

template <class... R>
struct regellijst {
    static constexpr std::size_t aantal = sizeof...(R);
    template <std::size_t I>
    using nr = std::tuple_element_t<I, std::tuple<R...>>;
    // Each rule set's scratch, one per thread in werkplaats.
    using staten = std::tuple<typename R::toestand...>;
};

}  // namespace kwistelaar

#include "tekst/regelsets_lijst.h"  // using regelsets = regellijst<regelset_lettergrepen, ...>

namespace kwistelaar {

template <std::size_t I>
using regelset_nr = regelsets::template nr<I>;

namespace detail {
template <std::size_t... I>
constexpr bool namen_kloppen(std::index_sequence<I...>) {
    return ((regelset_nr<I>::naam == regelsetnamen[I]) && ...);
}
}  // namespace detail
static_assert(regelsets::aantal == regelsetnamen.size() &&
                  detail::namen_kloppen(std::make_index_sequence<regelsets::aantal>{}),
              "the rule-set folders of cmake/lagen.cmake in the order and with the names of regelsetnamen");

// f(std::integral_constant<std::size_t, I>) for the rule set r; the engine's
// syllables for any r that names none of the others, as before there was a
// list.
template <std::size_t I = regelsets::aantal - 1, class F>
[[gnu::always_inline]] inline decltype(auto) met_regelset(regelset r, F&& f) {
    if constexpr (I == 0) {
        return f(std::integral_constant<std::size_t, 0>{});
    } else {
        if (r == static_cast<regelset>(I)) return f(std::integral_constant<std::size_t, I>{});
        return met_regelset<I - 1>(r, f);
    }
}

}  // namespace kwistelaar
