/*
 * Formats what the command tells its user and writes it to the stream the melder was given, each
 * message headed by the program's name. onjuist and schrijffout build on meld. Names and values
 * from outside are not escaped by meld itself: callers pass them through getoond first.
 */
#include "meldingen.h"

#include <cstdarg>
#include <cstring>

#include "kwistelaar/ontsnappen.h"
#include "opdracht.h"

namespace kwistelaar::cli {

std::string getoond(std::string_view naam) { return ontsnapt(naam); }

std::string naam_van_invoer(const char* naam) {
    return std::strcmp(naam, "-") == 0 ? std::string("standaardinvoer") : getoond(naam);
}

// Takes the largest unit that divides n exactly, so nothing is rounded: 2048 gives "2 KiB", 1536
// gives "1536 bytes". Zero is divisible by every unit, and the test n > 0 keeps it from becoming
// "0 GiB".
std::string grootte_getoond(std::size_t n) {
    if (n > 0 && n % (std::size_t{1} << 30) == 0) return std::to_string(n >> 30) + " GiB";
    if (n > 0 && n % (std::size_t{1} << 20) == 0) return std::to_string(n >> 20) + " MiB";
    if (n > 0 && n % (std::size_t{1} << 10) == 0) return std::to_string(n >> 10) + " KiB";
    return std::to_string(n) + " bytes";
}

void melder::meld(const char* opmaak, ...) const {
    // Made whole before it is written, so that it reaches an unbuffered
    // standard error in one write; without allocating, since it also tells
    // that memory ran out.
    char regel[1024];
    const int kop =
        std::snprintf(regel, sizeof regel, "%.*s: ", static_cast<int>(programma_.size()), programma_.data());
    va_list argumenten;
    va_start(argumenten, opmaak);
    const int n = kop < 0 || static_cast<std::size_t>(kop) >= sizeof regel
                      ? -1
                      : std::vsnprintf(regel + kop, sizeof regel - static_cast<std::size_t>(kop), opmaak, argumenten);
    va_end(argumenten);
    if (n >= 0 && static_cast<std::size_t>(kop + n) + 1 < sizeof regel) {
        // The newline takes the place of the closing null, which fwrite does not need as it is
        // given the length.
        regel[kop + n] = '\n';
        std::fwrite(regel, 1, static_cast<std::size_t>(kop + n) + 1, fout_);
        return;
    }
    std::fprintf(fout_, "%.*s: ", static_cast<int>(programma_.size()), programma_.data());
    // Started anew, because vsnprintf may have used up the first list. This path serves a message
    // too long for the buffer and writes it in pieces.
    va_start(argumenten, opmaak);
    std::vfprintf(fout_, opmaak, argumenten);
    va_end(argumenten);
    std::fputc('\n', fout_);
}

int melder::onjuist(const std::string& melding) const {
    meld("%s", melding.c_str());
    std::fprintf(fout_, "Probeer '%.*s --help' voor meer informatie.\n", static_cast<int>(programma_.size()),
                 programma_.data());
    return status_fout;
}

void melder::schrijffout(const std::string& uitnaam, int fout_nummer) const {
    if (uitnaam.empty()) {
        meld("schrijven mislukt: %s", std::strerror(fout_nummer));
    } else {
        meld("%s: schrijven mislukt: %s", uitnaam.c_str(), std::strerror(fout_nummer));
    }
}

}  // namespace kwistelaar::cli
