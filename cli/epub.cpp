/*
 * Divides EPUB books, either one book to a given stream or several each in its own place, and
 * turns the library's verdict into messages and an exit status. breek_epub reads the book whole,
 * has it divided in memory and writes once the result is complete. herschrijf_boeken runs it for
 * each book with the stream of a vervanging as its output, and afterwards completes or drops that.
 * Built without KWISTELAAR_MET_EPUB, both functions just give the status of an error.
 */
#include "epub.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "bestanden.h"
#include "opdracht.h"
#include "uitkomst.h"
#include "uitvoer.h"

namespace kwistelaar::cli {

#if !KWISTELAAR_MET_EPUB

// lees_opties refuses --epub in such a build before either is reached.
int breek_epub(const char*, std::FILE*, const std::string&, const opties&, const melder&, bool*) { return status_fout; }
int herschrijf_boeken(const std::vector<const char*>&, bool, const opties&, melder&) { return status_fout; }

#else

namespace {

// On a read error `inhoud` holds what was read up to there, so a caller must go by the result and
// not by the contents.
bool lees_bestand(const char* pad, std::string& inhoud, const melder& m) {
    std::FILE* f = std::fopen(pad, "rb");
    if (f == nullptr) {
        m.meld("kan '%s' niet openen: %s", getoond(pad).c_str(), std::strerror(errno));
        return false;
    }
    std::vector<char> buffer(blokgrootte);
    for (;;) {
        const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), f);
        inhoud.append(buffer.data(), n);
        // A short count means the end of the file or an error; ferror tells below which of the two
        // it was.
        if (n < buffer.size()) break;
    }
    const bool goed = std::ferror(f) == 0;
    // Taken before fclose, which may set errno itself.
    const int nummer = errno;
    std::fclose(f);
    if (!goed) m.meld("%s: lezen mislukt: %s", getoond(pad).c_str(), std::strerror(nummer));
    return goed;
}

}  // namespace

int breek_epub(const char* invoer, std::FILE* uit_stroom, const std::string& uitnaam, const opties& o, const melder& m,
               bool* ongewijzigd) {
    std::string boek;
    if (!lees_bestand(invoer, boek, m)) return status_fout;
    const std::string naam = getoond(invoer);
    epub_verslag v;
    const std::string uit = afbreken_epub(boek, o, v);
    // Its message may name an entry of the book, which is text from outside.
    if (v.soort == epub_afloop::geen_epub || v.soort == epub_afloop::onleesbaar) {
        m.meld("%s: %s; niets geschreven", naam.c_str(), getoond(v.melding).c_str());
        return status_fout;
    }
    if (v.soort == epub_afloop::versleuteld) {
        m.meld("%s: %s; niets geschreven", naam.c_str(), getoond(v.melding).c_str());
        return status_fout;
    }
    if (v.soort == epub_afloop::te_groot) {
        m.meld("%s: %s; niets geschreven (een grotere grens geeft --max-size)", naam.c_str(),
               getoond(v.melding).c_str());
        return status_fout;
    }
    int status = status_alles_afgebroken;
    // These chapters stay as they were inside a book that is otherwise still written, so each
    // gives a message and raises the status to 1, not 2.
    for (const epub_verslag::document& d : v.ongewijzigd) {
        const html_verslag& h = d.verslag;
        std::string waarom;
        switch (h.soort) {
            case html_afloop::niet_welgevormd:
                waarom = "geen welgevormde XML: " + getoond(h.melding) + " (regel " + std::to_string(h.regel) +
                         ", kolom " + std::to_string(h.kolom) + ")";
                break;
            case html_afloop::onbekende_codering:
                waarom = "codering '" + getoond(h.codering) + "' wordt niet gelezen";
                break;
            case html_afloop::te_zwaar:
                waarom = "te zwaar om te ontleden, zoals elementen die tienduizenden diep genest zijn";
                break;
            default: waarom = "te groot of te zwaar om te lezen"; break;
        }
        m.meld("%s: %s: %s; ongewijzigd gelaten", naam.c_str(), getoond(d.naam).c_str(), waarom.c_str());
        status = status_niet_alles;
    }
    // Another language is no error: the message is given, but the status is not changed by it.
    if (v.soort == epub_afloop::andere_taal)
        m.meld("%s: het boek is niet in het Nederlands (dc:language '%s'); ongewijzigd", naam.c_str(),
               getoond(v.taal).c_str());
    // Set to true here but never to false, so the caller must start it at false. A caller that
    // passes no pointer, as with -o, gets the book written even when not a byte of it changed.
    if (ongewijzigd != nullptr && uit == boek) {
        *ongewijzigd = true;
        return status;
    }
    // The flush belongs to the check: a full disk may show only when the buffered bytes are really
    // written.
    if (std::fwrite(uit.data(), 1, uit.size(), uit_stroom) != uit.size() || std::fflush(uit_stroom) != 0) {
        m.schrijffout(uitnaam.empty() ? std::string() : getoond(uitnaam), errno);
        return status_fout;
    }
    return status;
}

int herschrijf_boeken(const std::vector<const char*>& boeken, bool forceren, const opties& o, melder& m) {
    int status = status_alles_afgebroken;
    for (const char* boek : boeken) {
        m.bezig = getoond(boek);
        vervanging nieuw;
        // A book refused here or below sets the status to 2, the highest there is, and the loop
        // goes on with the next one.
        if (!herschrijfbaar(boek, m.bezig, m)) {
            status = status_fout;
            continue;
        }
        // Opened before the book is read: what changes it meanwhile is seen.
        if (!nieuw.open(boek, forceren)) {
            m.meld("kan '%s' niet herschrijven: %s", m.bezig.c_str(), nieuw.waarom().c_str());
            status = status_fout;
            continue;
        }
        // A book that comes back as it was keeps its file: its inode, its times.
        bool ongewijzigd = false;
        int s = breek_epub(boek, nieuw.stroom(), boek, o, m, &ongewijzigd);
        if (ongewijzigd) {
            nieuw.laat_vallen();
        } else if (s != status_fout && !nieuw.voltooi()) {
            m.meld("%s: %s; ongewijzigd gelaten", m.bezig.c_str(), nieuw.waarom().c_str());
            s = status_fout;
        }
        // The statuses rise with their gravity, so the largest is that of the run: 1 for one book
        // and 0 for the next gives 1.
        status = std::max(status, s);
    }
    return status;
}

#endif

}  // namespace kwistelaar::cli
