// The state both modules keep for JavaScript between calls, and how a call
// is shown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kwistelaar/afbreken.h"
#include "kwistelaar/lettergrepen.h"

#define KWISTELAAR_UIT(naam) extern "C" __attribute__((export_name(#naam), visibility("default")))

namespace kwistelaar::web {

struct toestand {
    std::string invoer;
    std::string uitvoer;
    std::string scheiding;
    opties o;
    // Byte offsets, then each as UTF-16 code units for JavaScript's strings.
    std::uint32_t plaatsen[breekpunten::max_aantal];
    breeksoorten soorten;  // kw_breeksoorten: the kind of each of plaatsen
    std::vector<std::size_t> breuken;
    std::vector<std::uint32_t> getallen;  // kw_getallen
    grepen grepen;                        // kw_lettergrepen
    std::vector<char16_t> utf16;          // kw_afbreken_js, which only grows
    bool breed = false;
};

toestand& t();

inline std::string_view invoer(std::uint32_t lengte) { return std::string_view(t().invoer).substr(0, lengte); }

// The UTF-16 offset of each byte offset of a well-formed UTF-8 text, which a
// JavaScript string encodes to: four bytes make a surrogate pair, fewer one
// code unit.
inline void naar_utf16(std::string_view utf8, std::uint32_t* plaatsen, std::size_t aantal) {
    std::size_t byte = 0;
    std::uint32_t eenheden = 0;
    for (std::size_t i = 0; i < aantal; ++i) {
        for (; byte < plaatsen[i]; ++byte) {
            const auto c = static_cast<unsigned char>(utf8[byte]);
            if ((c & 0xC0) != 0x80) eenheden += c >= 0xF0 ? 2 : 1;
        }
        plaatsen[i] = eenheden;
    }
}

}  // namespace kwistelaar::web
