// The library's side of a woordtelling: running text hands it each word it
// asked the rules about.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "kwistelaar/afbreken.h"

namespace kwistelaar::detail {

struct teller {
    // A word with its breaks as offsets into it, ascending, and their kinds.
    static void tel(woordtelling& t, std::string_view woord, afloop soort, std::span<const std::size_t> breuken,
                    std::span<const breeksoort> soorten);
};

}  // namespace kwistelaar::detail
