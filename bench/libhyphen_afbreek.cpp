// What afbreek's word mode does, done by libhyphen with Dutch patterns: one
// UTF-8 word a line from standard input, each written hyphenated with '-' to
// standard output. It is the other side of afbreek in vergelijk_bench, and is
// written as a careful user of libhyphen would: blocks read and written whole,
// no allocation per word, the conversion to the patterns' ISO 8859-1 by hand.
//   libhyphen_afbreek PATTERNS < words > hyphenated
#include <hyphen.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The longest word that is hyphenated; the rest of a longer line is cut off,
// as afbreek counts only the first 255 characters of a word.
constexpr std::size_t langste = 255;

// UTF-8 to lower-case ISO 8859-1, as the Dutch patterns are written; a
// character outside Latin-1, or a byte that is not UTF-8, becomes '?'.
std::size_t naar_latin1(std::string_view utf8, char* uit) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < utf8.size() && n < langste;) {
        auto b = static_cast<unsigned char>(utf8[i]);
        unsigned code_point = b;
        std::size_t lengte = 1;
        if (b >= 0x80) {
            const bool twee =
                (b & 0xE0) == 0xC0 && i + 1 < utf8.size() && (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80;
            code_point = twee ? ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu) : '?';
            lengte = twee ? 2 : 1;
            // A longer sequence is one character all the same.
            if (!twee && b >= 0xC0) {
                while (i + lengte < utf8.size() && (static_cast<unsigned char>(utf8[i + lengte]) & 0xC0) == 0x80) {
                    ++lengte;
                }
            }
            if (code_point < 0xA0 && code_point >= 0x80) code_point = '?';
        }
        if ((code_point >= 'A' && code_point <= 'Z') ||
            (code_point >= 0xC0 && code_point <= 0xDE && code_point != 0xD7)) {
            code_point += 0x20;
        }
        uit[n++] = static_cast<char>(code_point);
        i += lengte;
    }
    return n;
}

// ISO 8859-1 back to UTF-8, with '-' for libhyphen's '='.
char* naar_utf8(const char* latin1, char* uit) {
    for (; *latin1 != '\0'; ++latin1) {
        const auto b = static_cast<unsigned char>(*latin1);
        if (b == '=') {
            *uit++ = '-';
        } else if (b < 0x80) {
            *uit++ = static_cast<char>(b);
        } else {
            *uit++ = static_cast<char>(0xC0 | (b >> 6));
            *uit++ = static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return uit;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("gebruik: libhyphen_afbreek PATRONEN < woorden\n", stderr);
        return 2;
    }
    HyphenDict* patronen = hnj_hyphen_load(argv[1]);
    if (patronen == nullptr) {
        std::fprintf(stderr, "libhyphen_afbreek: kan %s niet laden\n", argv[1]);
        return 2;
    }
    constexpr std::size_t blok = std::size_t{1} << 16;
    std::vector<char> invoer(blok);
    std::string regel;  // only a line split over two blocks is put together here
    std::string uitvoer;
    uitvoer.reserve(2 * blok);
    std::array<char, langste + 5> woord{};
    std::array<char, langste + 5> breuken{};
    std::array<char, 2 * langste + 5> gedeeld{};
    std::array<char, 4 * langste + 5> utf8{};

    auto deel = [&](std::string_view r) {
        if (!r.empty() && r.back() == '\r') r.remove_suffix(1);
        const std::size_t n = naar_latin1(r, woord.data());
        woord[n] = '\0';
        char** vervanging = nullptr;
        int* plaats = nullptr;
        int* weg = nullptr;
        gedeeld[0] = '\0';
        if (n > 0) {
            hnj_hyphen_hyphenate2(patronen, woord.data(), static_cast<int>(n), breuken.data(), gedeeld.data(),
                                  &vervanging, &plaats, &weg);
        }
        if (vervanging != nullptr) {  // the Dutch patterns have none; stay correct all the same
            for (std::size_t i = 0; i < n; ++i) std::free(vervanging[i]);
            std::free(vervanging);
            std::free(plaats);
            std::free(weg);
        }
        char* eind = naar_utf8(gedeeld.data(), utf8.data());
        *eind++ = '\n';
        uitvoer.append(utf8.data(), static_cast<std::size_t>(eind - utf8.data()));
        if (uitvoer.size() >= blok) {
            std::fwrite(uitvoer.data(), 1, uitvoer.size(), stdout);
            uitvoer.clear();
        }
    };

    for (;;) {
        const std::size_t n = std::fread(invoer.data(), 1, invoer.size(), stdin);
        std::string_view rest(invoer.data(), n);
        while (!rest.empty()) {
            const std::size_t nl = rest.find('\n');
            if (nl == std::string_view::npos) {
                regel.append(rest);
                break;
            }
            if (regel.empty()) {
                deel(rest.substr(0, nl));
            } else {
                regel.append(rest.substr(0, nl));
                deel(regel);
                regel.clear();
            }
            rest.remove_prefix(nl + 1);
        }
        if (n < invoer.size()) break;
    }
    if (!regel.empty()) deel(regel);
    std::fwrite(uitvoer.data(), 1, uitvoer.size(), stdout);
    hnj_hyphen_free(patronen);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) && !std::ferror(stdin) ? 0 : 2;
}
