// Random running text of every kind, for the tests that hold the ways of
// dividing it against each other.
#pragma once

#include <random>
#include <string>
#include <vector>

namespace kwistelaar::test {

// Words in capitals and with accents, marks apart and alone, ĳ, digits,
// punctuation, other scripts, emoji, white space of several kinds, NUL and
// other control characters, a noncharacter, bytes that are not UTF-8, half a
// character at the end, soft hyphens, the pieces of web and e-mail
// addresses, and words and stretches too long to hold.
inline std::string gemengde_tekst(std::size_t stukken, unsigned zaad) {
    // clang-format off
    const std::vector<std::string> soorten = {
        "ramen",  "Veronderstellen", "ZEEËN", "zee\u0308en", "\u0133sland", "IJsland", "café", "auto's",
        " ",      "\n",              "\r\n",  "\t",          ",",           ".",       "-",    "—",
        "2de",    "\u0308",          "\xC2\xAD", "日本語",   "Ελληνικά",    "😀",      std::string(1, '\0'),
        "\xFF",   "\xC3",            "\xE2\x82", "\xED\xA0\x80", "\xC0\xAF", "ŉ",     "ǅemal", "ﬁets",
        std::string(5000, 'a'),     "ernstigernstigernstigx",
        "GitHub", "iOS",             "www.",  "WwW.",        "://",         "https",   "@",    ".nl",
        "(",      "\u00A0",          "\u2028", "evenals",    "\xEF\xBB\xBF", "lampje",
        "\x1B",   "\xC2\x92",         "\xEF\xB7\x90",
        [] {
            std::string s;
            for (int i = 0; i < 500; ++i) s += "ramen-";
            return s;
        }(),
    };
    // clang-format on
    std::mt19937 toeval(zaad);
    std::string tekst;
    for (std::size_t i = 0; i < stukken; ++i) tekst += soorten[toeval() % soorten.size()];
    return tekst;
}

}  // namespace kwistelaar::test
