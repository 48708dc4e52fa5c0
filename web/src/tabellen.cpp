// Writes tabellen.js, the library's own tables for the package's JavaScript:
// which language tags are Dutch, the names of the public enums' values, in
// the order of their numbers, which the module gives, the elements left
// alone and the separator of running text, with their types in
// tabellen.d.ts. Built and run on
// the host while the package is put together, so that no table is written a
// second time by hand.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "kwistelaar/afbreken.h"
#include "kwistelaar/breeksoort.h"
#include "kwistelaar/geen_proza.h"
#include "kwistelaar/namen.h"
#include "kwistelaar/ontsnappen.h"
#include "kwistelaar/taal.h"

namespace {

// A JavaScript string of UTF-8 text, with what is no printable ASCII
// character escaped.
void schrijf_tekst(std::FILE* f, std::string_view s) {
    std::fputc('\'', f);
    while (!s.empty()) {
        const kwistelaar::utf8_teken t = kwistelaar::lees_utf8_teken(s);
        const std::uint32_t c = t.lengte == 0 ? static_cast<unsigned char>(s[0]) : t.code_point;
        if (c < 0x20 || c == 0x7F || c == '\'' || c == '\\') {
            std::fprintf(f, "\\x%02x", static_cast<unsigned>(c));
        } else if (c < 0x7F) {
            std::fputc(static_cast<int>(c), f);
        } else {
            std::fprintf(f, "\\u{%x}", static_cast<unsigned>(c));
        }
        s.remove_prefix(t.lengte == 0 ? 1 : t.lengte);
    }
    std::fputc('\'', f);
}

template <class L>
void schrijf_lijst(std::FILE* f, const char* naam, const L& lijst) {
    std::fprintf(f, "export const %s = [", naam);
    bool eerste = true;
    for (const std::string_view s : lijst) {
        if (!eerste) std::fputs(", ", f);
        eerste = false;
        schrijf_tekst(f, s);
    }
    std::fputs("];\n", f);
}

// Written beside it and renamed, so that a build stopped halfway leaves no
// half a table for the next one to take as made.
template <class F>
bool schrijf_bestand(const std::string& pad, F inhoud) {
    const std::string nieuw = pad + ".nieuw";
    std::FILE* f = std::fopen(nieuw.c_str(), "w");
    if (f == nullptr) {
        std::perror(nieuw.c_str());
        return false;
    }
    inhoud(f);
    const bool goed = std::ferror(f) == 0;
    if (std::fclose(f) != 0 || !goed || std::rename(nieuw.c_str(), pad.c_str()) != 0) {
        std::perror(pad.c_str());
        std::remove(nieuw.c_str());
        return false;
    }
    return true;
}

void schrijf_tabellen(std::FILE* f) {
    std::fputs("// Written by web/src/tabellen.cpp from the library's public headers: do not edit.\n", f);
    std::fputs("// The language tags that are Dutch (kwistelaar/taal.h): one of these codes, in any case,\n", f);
    std::fputs("// after blanks and before a subtag or a blank.\n", f);
    schrijf_lijst(f, "nederlandseCodes", kwistelaar::nederlandse_codes);
    std::fputs("export const subtagtekens = ", f);
    schrijf_tekst(f, kwistelaar::subtagtekens);
    std::fputs(";\nexport const taalblanco = ", f);
    schrijf_tekst(f, kwistelaar::taalblanco);
    std::fputs(";\n// The names of the enums' values (kwistelaar/namen.h, kwistelaar/breeksoort.h).\n", f);
    schrijf_lijst(f, "afloopnamen", kwistelaar::afloopnamen);
    schrijf_lijst(f, "regelnamen", kwistelaar::regelsetnamen);
    schrijf_lijst(f, "soortnamen", kwistelaar::breeksoortnamen);
    std::fputs("// The elements whose text is no prose (kwistelaar/geen_proza.h), in lower case.\n", f);
    schrijf_lijst(f, "geenProza", kwistelaar::geen_proza);
    std::fputs("// The separator of running text where none is set (kwistelaar/afbreken.h).\n", f);
    std::fputs("export const scheidingTekst = ", f);
    schrijf_tekst(f, kwistelaar::standaard_tekst.scheiding);
    std::fputs(";\n", f);
}

// The types of tabellen.js, and the rule sets' names as the type of
// kwistelaar.d.ts's regels, so that a rule set added to the library is one
// the package's users may name.
void schrijf_typen(std::FILE* f) {
    std::fputs("// Written by web/src/tabellen.cpp from the library's public headers: do not edit.\n", f);
    std::fputs("/** A rule set (kwistelaar/namen.h). */\nexport type Regelset =", f);
    for (const std::string_view naam : kwistelaar::regelsetnamen) {
        std::fputs(naam == kwistelaar::regelsetnamen.front() ? " " : " | ", f);
        schrijf_tekst(f, naam);
    }
    std::fputs(";\n", f);
    for (const char* naam : {"nederlandseCodes", "afloopnamen", "soortnamen", "geenProza"})
        std::fprintf(f, "export declare const %s: readonly string[];\n", naam);
    std::fputs("export declare const regelnamen: readonly Regelset[];\n", f);
    for (const char* naam : {"subtagtekens", "taalblanco", "scheidingTekst"})
        std::fprintf(f, "export declare const %s: string;\n", naam);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "gebruik: %s tabellen.js tabellen.d.ts\n", argv[0]);
        return 2;
    }
    return schrijf_bestand(argv[1], schrijf_tabellen) && schrijf_bestand(argv[2], schrijf_typen) ? 0 : 1;
}
