// Text from outside (a file name, an entry of a list) as a message shows
// it: what a terminal would act on or not show is written as an escape,
// as ls and printf %q do, so that a NUL cannot cut a message short and an
// escape sequence cannot reach the terminal. The one escaping for every
// message, the library's, afbreek's and the Python module's; header only,
// as is the reading of one UTF-8 character it is built on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kwistelaar {

// The code point of valid UTF-8 at the start of `tekst` and its length, or
// a length of 0 when the bytes there are no valid UTF-8.
struct utf8_teken {
    std::uint32_t code_point = 0;
    std::size_t lengte = 0;
};

inline utf8_teken lees_utf8_teken(std::string_view tekst) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(tekst[i]); };
    if (tekst.empty()) return {};
    const unsigned char eerste = b(0);
    if (eerste < 0x80) return {eerste, 1};
    std::size_t n = 0;
    std::uint32_t c = 0, minimum = 0;
    if (eerste >= 0xC2 && eerste <= 0xDF) {
        n = 2, c = eerste & 0x1Fu, minimum = 0x80;
    } else if (eerste >= 0xE0 && eerste <= 0xEF) {
        n = 3, c = eerste & 0x0Fu, minimum = 0x800;
    } else if (eerste >= 0xF0 && eerste <= 0xF4) {
        n = 4, c = eerste & 0x07u, minimum = 0x10000;
    } else {
        return {};
    }
    if (tekst.size() < n) return {};
    for (std::size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80) return {};
        c = (c << 6) | (b(i) & 0x3Fu);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {};
    return {c, n};
}

inline bool is_geldige_utf8(std::string_view tekst) {
    while (!tekst.empty()) {
        const utf8_teken t = lees_utf8_teken(tekst);
        if (t.lengte == 0) return false;
        tekst.remove_prefix(t.lengte);
    }
    return true;
}

// `tekst` with every control character (C0, DEL, C1), every character that
// turns the direction of the text, the line and paragraph separators, the
// backslash and every byte that is no UTF-8 escaped: \0 \t \n \r \\, \xHH
// for a byte, \u{HHHH} for a character. Everything else stays as it is.
inline std::string ontsnapt(std::string_view tekst) {
    constexpr char hex[] = "0123456789abcdef";
    std::string uit;
    uit.reserve(tekst.size());
    while (!tekst.empty()) {
        const utf8_teken t = lees_utf8_teken(tekst);
        const std::uint32_t c = t.code_point;
        if (t.lengte == 0 || c < 0x20 || c == 0x7F) {
            const auto byte = static_cast<unsigned char>(tekst[0]);
            switch (t.lengte == 0 ? -1 : static_cast<int>(byte)) {
                case 0: uit += "\\0"; break;
                case '\t': uit += "\\t"; break;
                case '\n': uit += "\\n"; break;
                case '\r': uit += "\\r"; break;
                default: uit += {'\\', 'x', hex[byte >> 4], hex[byte & 0xF]};
            }
            tekst.remove_prefix(1);
            continue;
        }
        const bool verborgen = (c >= 0x80 && c <= 0x9F) || (c >= 0x200E && c <= 0x200F) ||
                               (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x061C;
        if (verborgen) {
            uit += "\\u{";
            for (int s = c > 0xFFF ? 12 : 8; s >= 0; s -= 4) uit += hex[(c >> s) & 0xF];
            uit += '}';
        } else if (c == '\\') {
            uit += "\\\\";
        } else {
            uit.append(tekst.substr(0, t.lengte));
        }
        tekst.remove_prefix(t.lengte);
    }
    return uit;
}

}  // namespace kwistelaar
