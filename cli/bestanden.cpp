#include "bestanden.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kwistelaar::cli {

lezing lees_heel(std::FILE* in, std::string& inhoud, std::size_t grens) {
    inhoud.clear();
    struct stat st {};
    if (fstat(fileno(in), &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0) {
        const off_t plaats = ftello(in);
        const auto over = static_cast<std::uintmax_t>(st.st_size - std::max<off_t>(plaats, 0));
        if (over > grens) return lezing::te_groot;
        inhoud.reserve(static_cast<std::size_t>(over));
    }
    std::vector<char> buffer(blokgrootte);
    for (;;) {
        const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), in);
        if (n > grens - inhoud.size()) return lezing::te_groot;
        inhoud.append(buffer.data(), n);
        if (n < buffer.size()) break;
    }
    return std::ferror(in) == 0 ? lezing::goed : lezing::fout;
}

bool lees_uitzonderingen(const char* naam, const instellingen& i, uitzonderingen& lijst, melder& m) {
    m.bezig = getoond(naam);
    std::FILE* f = std::fopen(naam, "rb");
    std::string inhoud;
    const lezing l = f == nullptr ? lezing::fout : lees_heel(f, inhoud, i.max_grootte);
    const int fout_nummer = errno;
    if (f != nullptr) std::fclose(f);
    if (l == lezing::fout) {
        m.meld("%s: kan niet worden gelezen: %s", m.bezig.c_str(), std::strerror(fout_nummer));
        return false;
    }
    if (l == lezing::te_groot) {
        m.meld("%s: groter dan %s (een grotere grens geeft --max-size)", m.bezig.c_str(),
               grootte_getoond(i.max_grootte).c_str());
        return false;
    }
    try {
        lijst.lees_tekst(inhoud, naam);
    } catch (const uitzonderingsfout& f) {
        m.meld("%s", f.what());
        return false;
    }
    return true;
}

// Only -o may be the one input of its run, which it then rewrites as
// --in-place does, and a file rewritten in place is its own output; what is
// written through (/dev/stdout >> f) never is.
bool botst(const instellingen& i, const std::vector<const char*>& bestanden, std::FILE* in, std::FILE* uit,
           const melder& m) {
    struct bestand {
        std::string wat;
        bestandsplek plek;
    };
    std::vector<bestand> invoer;
    for (const char* naam : bestanden) {
        if (std::strcmp(naam, "-") != 0) {
            invoer.push_back({"de invoer '" + getoond(naam) + "'", plek_van(naam)});
            continue;
        }
        bestandsplek p;
        p.bestaat = fstat(fileno(in), &p.st) == 0;
        invoer.push_back({"de standaardinvoer", p});
    }
    const std::size_t bestandsinvoer = invoer.size();
    for (const char* naam : i.uitzonderingsbestanden)
        invoer.push_back({"de lijst met uitzonderingen '" + getoond(naam) + "'", plek_van(naam)});

    enum class soort { uitvoer, verslag, ter_plaatse, standaard };
    struct uitgang : bestand {
        soort s;
    };
    std::vector<uitgang> uitvoer;
    if (i.uitvoerbestand != nullptr)
        uitvoer.push_back(
            {{"de uitvoer '" + getoond(i.uitvoerbestand) + "'", plek_van(i.uitvoerbestand)}, soort::uitvoer});
    if (i.verslag != nullptr)
        uitvoer.push_back({{"het verslag '" + getoond(i.verslag) + "'", plek_van(i.verslag)}, soort::verslag});
    if (i.ter_plaatse) {
        for (std::size_t k = 0; k < bestandsinvoer; ++k)
            uitvoer.push_back({{"het bestand '" + getoond(bestanden[k]) + "'", invoer[k].plek}, soort::ter_plaatse});
    }
    // What goes to standard output and error would be lost under a file
    // that takes the place of theirs.
    auto standaard = [&](const char* wat, std::FILE* f) {
        bestandsplek p;
        p.bestaat = fstat(fileno(f), &p.st) == 0;
        p.doorgeschreven = true;
        if (p.bestaat) uitvoer.push_back({{wat, p}, soort::standaard});
    };
    if (i.uitvoerbestand == nullptr && !i.ter_plaatse) standaard("de standaarduitvoer", uit);
    standaard("de standaardfout", m.stroom());
    auto weiger = [&](const std::string& a, const std::string& b) {
        m.meld("%s is hetzelfde bestand als %s; niets geschreven", a.c_str(), b.c_str());
        return true;
    };
    for (std::size_t u = 0; u < uitvoer.size(); ++u) {
        const uitgang& o = uitvoer[u];
        for (std::size_t k = 0; k < invoer.size() && o.s != soort::standaard; ++k) {
            const bool mag =
                k < bestandsinvoer &&
                ((o.s == soort::uitvoer && bestandsinvoer == 1 && !o.plek.doorgeschreven) || o.s == soort::ter_plaatse);
            if (!mag && o.plek.bestaat && invoer[k].plek.bestaat && zelfde_bestand(invoer[k].plek.st, o.plek.st))
                return weiger(o.wat, invoer[k].wat);
        }
        for (std::size_t v = u + 1; v < uitvoer.size(); ++v) {
            const uitgang& w = uitvoer[v];
            // Two written through, as with > log 2>&1, lose nothing.
            if ((w.s == soort::ter_plaatse && o.s == soort::ter_plaatse) ||
                (o.plek.doorgeschreven && w.plek.doorgeschreven))
                continue;
            if (zelfde_plek(o.plek, w.plek)) return weiger(o.wat, w.wat);
        }
    }
    return false;
}

// Such a file would be read while it is written (it grows without end) or
// be found emptied by the shell already. Refused, like cat does, before
// anything is written.
bool zelfde_als_uitvoer(std::vector<const char*> bestanden, const std::vector<const char*>& lijsten, std::FILE* in,
                        std::FILE* uit, const melder& m) {
    struct stat u {};
    if (fstat(fileno(uit), &u) != 0 || !S_ISREG(u.st_mode)) return false;
    bestanden.insert(bestanden.end(), lijsten.begin(), lijsten.end());
    for (const char* naam : bestanden) {
        const bool standaard = std::strcmp(naam, "-") == 0;
        struct stat st {};
        if ((standaard ? fstat(fileno(in), &st) : stat(naam, &st)) != 0 || !zelfde_bestand(st, u)) continue;
        // Written with > rather than >>: the shell emptied it before afbreek began.
        const int vlaggen = fcntl(fileno(uit), F_GETFL);
        const bool geleegd = vlaggen != -1 && (vlaggen & O_APPEND) == 0 && u.st_size == 0;
        m.meld("%s: invoer en uitvoer zijn hetzelfde bestand%s; herschrijf een bestand met --in-place",
               naam_van_invoer(naam).c_str(), geleegd ? ", dat de shell met > al heeft leeggemaakt" : "");
        return true;
    }
    return false;
}

// What is no regular file cannot be put in its own place, and a name for a
// descriptor (a link to /dev/stdout) would be written through, into what it
// is read from.
bool herschrijfbaar(const char* naam, const std::string& getoond_naam, const melder& m) {
    if (!plek_van(naam).doorgeschreven) return true;
    m.meld("%s: geen gewoon bestand; niet herschreven", getoond_naam.c_str());
    return false;
}

// A file that cannot be read gets a message and the others are still done;
// the first write error ends it all.
int breek_bestanden(const std::vector<const char*>& bestanden, std::FILE* in, std::FILE* uit,
                    const std::string& uitnaam, const melder& m, const verwerking& v) {
    int status = status_alles_afgebroken;
    for (const char* naam : bestanden) {
        const bool standaard = std::strcmp(naam, "-") == 0;
        std::FILE* f = standaard ? in : std::fopen(naam, "rb");
        if (f == nullptr) {
            std::fflush(uit);
            m.meld("kan '%s' niet openen: %s", getoond(naam).c_str(), std::strerror(errno));
            status = status_fout;
            continue;
        }
        int fout_nummer = 0;
        const uitkomst u = v(f, naam_van_invoer(naam), uit, fout_nummer);
        if (!standaard) std::fclose(f);
        if (u == uitkomst::schrijffout) {
            m.schrijffout(uitnaam, fout_nummer);
            return status_fout;
        }
        status = std::max(status, status_van(u));
    }
    return status;
}

// Through a temporary file: one that fails stays as it was, and the others
// are still done. A file whose text is left as it was is not rewritten at
// all.
int herschrijf_bestanden(const std::vector<const char*>& bestanden, bool forceren, const melder& m,
                         const verwerking& v) {
    int status = status_alles_afgebroken;
    for (const char* naam : bestanden) {
        const std::string getoond_naam = getoond(naam);
        std::FILE* f = nullptr;
        if (!herschrijfbaar(naam, getoond_naam, m)) {
            status = status_fout;
            continue;
        }
        if ((f = std::fopen(naam, "rb")) == nullptr) {
            m.meld("kan '%s' niet openen: %s", getoond_naam.c_str(), std::strerror(errno));
            status = status_fout;
            continue;
        }
        vervanging nieuw;
        if (!nieuw.open(naam, forceren)) {
            m.meld("kan '%s' niet herschrijven: %s", getoond_naam.c_str(), nieuw.waarom().c_str());
            std::fclose(f);
            status = status_fout;
            continue;
        }
        int fout_nummer = 0;
        uitkomst u = v(f, getoond_naam, nieuw.stroom(), fout_nummer);
        std::fclose(f);
        if (u == uitkomst::schrijffout) {
            m.meld("%s: schrijven mislukt: %s; ongewijzigd gelaten", getoond_naam.c_str(), std::strerror(fout_nummer));
        } else if (u == uitkomst::afgebroken && !nieuw.voltooi()) {
            m.meld("%s: %s; ongewijzigd gelaten", getoond_naam.c_str(), nieuw.waarom().c_str());
            u = uitkomst::schrijffout;
        }
        nieuw.laat_vallen();
        status = std::max(status, status_van(u));
    }
    return status;
}

}  // namespace kwistelaar::cli
