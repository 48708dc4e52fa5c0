// What afbreek tells on standard error, and how it shows what came from
// outside in it.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace kwistelaar::cli {

// A zip archive given where text or a document was asked for.
inline constexpr const char* zip_melding = "een zip-archief; een EPUB breekt u af met --epub";

// A name or value from outside as messages show it: kwistelaar::ontsnapt,
// the one escaping function of the library and the programs.
std::string getoond(std::string_view naam);

// An input's name as messages show it; "-" is standard input.
std::string naam_van_invoer(const char* naam);

// A size as the user would write it for --max-size.
std::string grootte_getoond(std::size_t n);

// Where the messages of one run go, under the program's name, and the file
// it is working on, for the message when memory runs out.
class melder {
public:
    melder(std::FILE* fout, std::string_view programma) : fout_(fout), programma_(programma) {}

    std::FILE* stroom() const { return fout_; }
    std::string_view programma() const { return programma_; }

    // One line: the program's name, a colon, and the text as printf makes it.
    [[gnu::format(printf, 2, 3)]] void meld(const char* opmaak, ...) const;

    // A usage error, with the hint that every one ends with; status 2.
    int onjuist(const std::string& melding) const;

    // A failed write, naming the file written unless it is standard output.
    void schrijffout(const std::string& uitnaam, int fout_nummer) const;

    std::string bezig;

private:
    std::FILE* fout_;
    std::string_view programma_;
};

}  // namespace kwistelaar::cli
