// The soft hyphens that a text's source holds, written as U+00AD or as a
// character reference to it (&shy;, &#173;, &#xAD;), for --redo and
// --remove-soft-hyphens: what they remove.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "html/knooptekst.h"

namespace kwistelaar {

// Calls neem(begin, lengte) for each soft hyphen in the UTF-8 source of a
// piece of text, in order.
template <class F>
void vind_zachte_streepjes(std::string_view bron, F&& neem) {
    std::string verwijzing;
    for (std::size_t i = 0; i < bron.size();) {
        if (bron.compare(i, 2, "\xC2\xAD") == 0) {
            neem(i, std::size_t{2});
            i += 2;
            continue;
        }
        if (bron[i] == '&') {
            verwijzing.clear();
            const std::size_t n = lees_verwijzing(bron.substr(i), verwijzing);
            if (n > 0) {
                if (verwijzing == "\xC2\xAD") neem(i, n);
                i += n;
                continue;
            }
        }
        ++i;
    }
}

}  // namespace kwistelaar
