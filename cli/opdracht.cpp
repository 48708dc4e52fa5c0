#include "opdracht.h"

#include <cerrno>
#include <new>
#include <string>
#include <vector>

#include "bestanden.h"
#include "documenten.h"
#include "epub.h"
#include "meldingen.h"
#include "opties.h"
#include "tekst.h"
#include "uitvoer.h"
#include "verslag.h"
#include "woorden.h"

namespace kwistelaar::cli {

namespace {

// What one run reads besides its options, and what it counts for the report.
struct lopend {
    woordtelling telling;
    uitzonderingen lijst;
};

int voer_uit_zelf(int argc, char* argv[], std::FILE* in, std::FILE* uit, melder& m) {
    instellingen i;
    if (const auto einde = lees_opties(argc, argv, uit, m, i)) return *einde;
    lopend l;
    if (i.verslag != nullptr) i.o.telling = &l.telling;
    const bool woorden = i.wijze == modus::woorden;
    // The files read; words given as arguments read none.
    const std::vector<const char*> invoer =
        woorden ? std::vector<const char*>(i.argumenten.empty() ? 1 : 0, "-") : i.argumenten;
    if (botst(i, invoer, in, uit, m)) return status_fout;
    // Every list is read before anything is written, so a faulty entry stops
    // the command with no output.
    for (const char* naam : i.uitzonderingsbestanden) {
        if (!lees_uitzonderingen(naam, i, l.lijst, m)) return status_fout;
    }
    if (l.lijst.aantal() > 0) i.o.uitzonderingen = &l.lijst;
    m.bezig.clear();
    // The report is opened before anything is read, so that one that cannot
    // be written stops the run before any file is changed.
    vervanging verslag;
    if (i.verslag != nullptr && !verslag.open(i.verslag, i.forceren)) {
        m.meld("kan '%s' niet schrijven: %s", getoond(i.verslag).c_str(), verslag.waarom().c_str());
        return status_fout;
    }
    auto klaar = [&](int status) { return met_verslag(status, i, l.telling, verslag, m); };

    // A book is unpacked entry by entry, so --max-size bounds what it unpacks.
    opties boek_opties = i.o;
    boek_opties.max_grootte = i.max_grootte;
    if (i.wijze == modus::epub && i.ter_plaatse)
        return klaar(herschrijf_boeken(i.argumenten, i.forceren, boek_opties, m));

    tekstafbreker tekst(i.o);
    const verwerking verwerk = [&](std::FILE* f, const std::string& naam, std::FILE* naar, int& fout_nummer) {
        m.bezig = naam;
        if (i.o.telling != nullptr) i.o.telling->bestand(naam);
        return i.wijze == modus::html ? breek_document(f, naam, naar, m, i, fout_nummer)
                                      : breek_tekst(f, naam, naar, m, tekst, fout_nummer);
    };
    if (i.ter_plaatse) return klaar(herschrijf_bestanden(i.argumenten, i.forceren, m, verwerk));

    vervanging bestand;
    std::string uitnaam;
    if (i.uitvoerbestand != nullptr) {
        uitnaam = getoond(i.uitvoerbestand);
        if (!bestand.open(i.uitvoerbestand, i.forceren)) {
            m.meld("kan '%s' niet openen: %s", uitnaam.c_str(), bestand.waarom().c_str());
            return status_fout;
        }
        uit = bestand.stroom();
    } else if (zelfde_als_uitvoer(invoer, i.uitzonderingsbestanden, in, uit, m)) {
        return status_fout;
    }

    int status = status_alles_afgebroken;
    switch (i.wijze) {
        case modus::epub:
            m.bezig = getoond(i.argumenten[0]);
            status =
                breek_epub(i.argumenten[0], uit, i.uitvoerbestand != nullptr ? i.uitvoerbestand : "", boek_opties, m);
            break;
        case modus::tekst:
        case modus::html:
            status = breek_bestanden(i.argumenten, in, uit, uitnaam, m, verwerk);
            if (status == status_fout && std::ferror(uit)) return status;
            break;
        case modus::woorden:
            status = breek_woorden(i, in, uit, uitnaam, m);
            // A write error has been told, and a read error with what was
            // read before it written.
            if (status == status_fout) return status;
            break;
    }
    if (i.uitvoerbestand != nullptr) {
        // The file named is replaced only by a complete output, and only when
        // the run ends with 0 or 1: the report is written first.
        if (status == status_fout) return status;
        if (klaar(status) == status_fout) return status_fout;
        if (!bestand.voltooi()) {
            m.meld("%s: %s", uitnaam.c_str(), bestand.waarom().c_str());
            return status_fout;
        }
        return status;
    }
    if (std::fflush(uit) != 0 || std::ferror(uit)) {
        m.schrijffout(uitnaam, errno);
        return status_fout;
    }
    return klaar(status);
}

}  // namespace

int voer_uit(int argc, char* argv[], std::FILE* in, std::FILE* uit, std::FILE* fout, std::string_view programma) {
    melder m(fout, programma);
    // Out of memory anywhere ends the command with a message, never an
    // abort; a file being rewritten has been left as it was on the way out.
    try {
        return voer_uit_zelf(argc, argv, in, uit, m);
    } catch (const std::bad_alloc&) {
        std::fflush(uit);
        if (m.bezig.empty()) {
            m.meld("geheugen vol");
        } else {
            m.meld("geheugen vol: %s", m.bezig.c_str());
        }
        return status_fout;
    }
}

}  // namespace kwistelaar::cli
