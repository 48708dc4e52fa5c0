// Divides the words on standard input, one UTF-8 word a line, by the
// typographic rules, and writes each in lower case with its spelling kept
// and "-" at every break, as afbreek writes the spoken syllables: the quality
// report reads both side by side.
//   typografisch_lijst [--min-left=N] [--min-right=N] < woorden
#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "kwistelaar/omzetten.h"
#include "kwistelaar/typografisch.h"

namespace {

using namespace kwistelaar;

// Covers code points up to U+FFFF, as the longest form here is three bytes; a negative code is
// written as "?". U+00E9 takes the middle branch: 0xC0 | 3 and 0x80 | 0x29 give C3 A9.
void schrijf_utf8(std::int32_t c, std::string& uit) {
    if (c < 0) c = '?';
    if (c < 0x80) {
        uit += static_cast<char>(c);
    } else if (c < 0x800) {
        uit += static_cast<char>(0xC0 | c >> 6);
        uit += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        uit += static_cast<char>(0xE0 | c >> 12);
        uit += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        uit += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// False both for another option's name and for a value that does not start with a number; `getal`
// then keeps what it had, so the defaults of main survive.
bool lees_getal(std::string_view arg, std::string_view naam, std::size_t& getal) {
    if (arg.substr(0, naam.size()) != naam) return false;
    arg.remove_prefix(naam.size());
    return std::from_chars(arg.data(), arg.data() + arg.size(), getal).ec == std::errc{};
}

}  // namespace

int main(int argc, char** argv) {
    std::size_t links = 2, rechts = 2;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!lees_getal(arg, "--min-left=", links) && !lees_getal(arg, "--min-right=", rechts)) {
            std::cerr << "gebruik: typografisch_lijst [--min-left=N] [--min-right=N] < woorden\n";
            return 2;
        }
    }
    std::ios::sync_with_stdio(false);
    static omzetter o;
    static typografie_toestand t;
    static codewoord codes;
    std::array<bool, max_tekens + 1> breuk{};
    std::string regel, uit;
    while (std::getline(std::cin, regel)) {
        // getline takes off only the "\n"; the "\r" of a CRLF line would otherwise count as a
        // character of the word.
        if (!regel.empty() && regel.back() == '\r') regel.pop_back();
        const omgezet_woord& w = zet_om(regel, o);
        const deling d = deel_typografisch(w.windows1252(), codes, t);
        uit.clear();
        if (d.soort == afloop::te_lang) {
            uit = "Woord te lang, niet afbreekbaar.";
        } else if (d.soort != afloop::afgebroken) {
            uit = "Onregelmatig gespeld woord, niet afbreekbaar.";
        } else {
            breuk.fill(false);
            // The first start and the closing end are no breaks: of 0, 3, 6 for kas-ten only the 3
            // is looked at.
            for (std::size_t k = 1; k + 1 < d.grepen.size(); ++k) {
                const std::size_t teken = codes.eerste_teken[d.grepen[k]];
                const std::size_t voor = w.karakter[teken];
                // `voor` counts the characters before the break, while `breuk` goes by index in
                // w.tekst, as the loop below reads it. In kasten 3 stand on either side, so
                // --min-right=4 drops the break.
                if (voor >= links && w.karakters - voor >= rechts) breuk[teken] = true;
            }
            for (std::size_t i = 0; i < w.lengte; ++i) {
                if (breuk[i]) uit += '-';
                schrijf_utf8(code_point_van(maak_klein(w.tekst[i])), uit);
            }
        }
        uit += '\n';
        // One line out for each line in, messages included, so that the output stays in step with
        // the input.
        std::fwrite(uit.data(), 1, uit.size(), stdout);
    }
    return 0;
}
