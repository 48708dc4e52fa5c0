#include "epub.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "opdracht.h"
#include "tekst/ontsnappen.h"
#include "uitvoer.h"

namespace kwistelaar::cli {

namespace {

bool lees_bestand(const char* pad, std::string& inhoud, std::FILE* fout) {
    std::FILE* f = std::fopen(pad, "rb");
    if (f == nullptr) {
        std::fprintf(fout, "afbreek: kan '%s' niet openen: %s\n", ontsnapt(pad).c_str(), std::strerror(errno));
        return false;
    }
    std::vector<char> buffer(std::size_t{1} << 16);
    for (;;) {
        const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), f);
        inhoud.append(buffer.data(), n);
        if (n < buffer.size()) break;
    }
    const bool goed = std::ferror(f) == 0;
    const int nummer = errno;
    std::fclose(f);
    if (!goed) std::fprintf(fout, "afbreek: %s: lezen mislukt: %s\n", ontsnapt(pad).c_str(), std::strerror(nummer));
    return goed;
}

const char* naam_van(afloop a) {
    switch (a) {
        case afloop::afgebroken: return "afgebroken";
        case afloop::onregelmatig: return "onregelmatig";
        case afloop::te_lang: return "te lang";
    }
    return "";
}

// The division with each break's mark in place of its hyphen: a word is
// letters only, so every hyphen in it is a break.
std::string met_soorten(const woordtelling::regel& r) {
    std::string uit = r.deling;
    std::size_t k = 0;
    for (char& c : uit) {
        if (c != '-') continue;
        if (k < r.soorten.size()) c = teken_van(r.soorten[k]);
        ++k;
    }
    return uit;
}

}  // namespace

int breek_epub(const char* invoer, std::FILE* uit_stroom, const std::string& uitnaam, const opties& o,
               std::FILE* fout) {
    std::string boek;
    if (!lees_bestand(invoer, boek, fout)) return status_fout;
    const std::string naam = ontsnapt(invoer);
    epub_verslag v;
    std::string uit;
    // Not reached without EPUB, whose option is refused, and so not linked.
    if constexpr (KWISTELAAR_MET_EPUB) uit = afbreken_epub(boek, o, v);
    // Its message may name an entry of the book, which is text from outside.
    if (v.soort == epub_afloop::geen_epub || v.soort == epub_afloop::onleesbaar) {
        std::fprintf(fout, "afbreek: %s: %s; niets geschreven\n", naam.c_str(), ontsnapt(v.melding).c_str());
        return status_fout;
    }
    if (v.soort == epub_afloop::te_groot) {
        std::fprintf(fout, "afbreek: %s: %s; niets geschreven (een grotere grens geeft --max-size)\n", naam.c_str(),
                     ontsnapt(v.melding).c_str());
        return status_fout;
    }
    int status = status_alles_afgebroken;
    for (const epub_verslag::document& d : v.ongewijzigd) {
        const html_verslag& h = d.verslag;
        std::string waarom;
        switch (h.soort) {
            case html_afloop::niet_welgevormd:
                waarom = "geen welgevormde XML: " + ontsnapt(h.melding) + " (regel " + std::to_string(h.regel) +
                         ", kolom " + std::to_string(h.kolom) + ")";
                break;
            case html_afloop::onbekende_codering:
                waarom = "codering '" + ontsnapt(h.codering) + "' wordt niet gelezen";
                break;
            case html_afloop::te_zwaar:
                waarom = "te zwaar om te ontleden, zoals elementen die tienduizenden diep genest zijn";
                break;
            default: waarom = "te groot of te zwaar om te lezen"; break;
        }
        std::fprintf(fout, "afbreek: %s: %s: %s; ongewijzigd gelaten\n", naam.c_str(), ontsnapt(d.naam).c_str(),
                     waarom.c_str());
        status = status_niet_alles;
    }
    if (v.soort == epub_afloop::andere_taal)
        std::fprintf(fout, "afbreek: %s: het boek is niet in het Nederlands (dc:language '%s'); ongewijzigd\n",
                     naam.c_str(), ontsnapt(v.taal).c_str());
    if (std::fwrite(uit.data(), 1, uit.size(), uit_stroom) != uit.size() || std::fflush(uit_stroom) != 0) {
        std::fprintf(fout, "afbreek: %s: schrijven mislukt: %s\n", ontsnapt(uitnaam).c_str(), std::strerror(errno));
        return status_fout;
    }
    return status;
}

bool schrijf_verslag(const woordtelling& t, vervanging& uit, const char* pad, bool alles, std::FILE* fout) {
    std::string tsv = "aantal\twoord\tafloop\tdeling\tsoorten\n";
    for (const woordtelling::regel& r : t.lijst(alles)) {
        tsv += std::to_string(r.aantal);
        tsv += '\t';
        // A tab or line end cannot be in a word, which is letters only.
        tsv += r.woord;
        tsv += '\t';
        tsv += naam_van(r.soort);
        tsv += '\t';
        tsv += r.deling;
        tsv += '\t';
        tsv += met_soorten(r);
        tsv += '\n';
    }
    if (std::fwrite(tsv.data(), 1, tsv.size(), uit.stroom()) != tsv.size() || std::ferror(uit.stroom())) {
        std::fprintf(fout, "afbreek: %s: schrijven mislukt: %s\n", ontsnapt(pad).c_str(), std::strerror(errno));
        return false;
    }
    if (!uit.voltooi()) {
        std::fprintf(fout, "afbreek: %s: %s\n", ontsnapt(pad).c_str(), uit.waarom().c_str());
        return false;
    }
    if (t.niet_afgebroken() > 0)
        std::fprintf(fout, "afbreek: %zu verschillende woorden niet afgebroken (van %zu woorden); zie %s\n",
                     t.niet_afgebroken(), t.woorden(), ontsnapt(pad).c_str());
    return true;
}

}  // namespace kwistelaar::cli
