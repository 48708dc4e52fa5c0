#include "verslag.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "kwistelaar/namen.h"
#include "kwistelaar/ontsnappen.h"
#include "opdracht.h"

namespace kwistelaar::cli {

namespace {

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

// The files a word occurs in, each with its count; a name is text from
// outside, and may hold a tab or a line end that would end the field.
std::string bestanden_van(const woordtelling::regel& r) {
    constexpr std::size_t hoogstens = 10;
    std::string uit;
    for (std::size_t k = 0; k < r.bestanden.size() && k < hoogstens; ++k) {
        if (k > 0) uit += ", ";
        uit += ontsnapt(r.bestanden[k].bestand);
        uit += " (";
        uit += std::to_string(r.bestanden[k].aantal);
        uit += ')';
    }
    if (r.bestanden.size() > hoogstens) uit += ", en nog " + std::to_string(r.bestanden.size() - hoogstens);
    return uit;
}

}  // namespace

// One word a line, as a list of exceptions reads it: the division, or the
// word itself when it has none, then '#', after which the reader reads
// nothing. A word no list can hold has no division to edit.
bool schrijf_verslag(const woordtelling& t, vervanging& uit, const char* pad, bool alles, const melder& m) {
    std::string tsv = "# deling\t#\twoord\taantal\tafloop\therkomst\tnakijken\tsoorten\tbestanden\n";
    const std::vector<woordtelling::regel> lijst = t.lijst(alles);
    for (const woordtelling::regel& r : lijst) {
        // A tab or line end cannot be in a word, which is letters only.
        if (r.past_in_lijst) tsv += r.soort == afloop::afgebroken ? r.deling : r.woord;
        tsv += "\t#\t";
        tsv += r.woord;
        tsv += '\t';
        tsv += std::to_string(r.aantal);
        tsv += '\t';
        tsv += naam_van(r.soort);
        tsv += '\t';
        tsv += naam_van(r.van);
        tsv += '\t';
        tsv += naam_van(r.waarom);
        tsv += '\t';
        tsv += met_soorten(r);
        tsv += '\t';
        tsv += bestanden_van(r);
        tsv += '\n';
    }
    const std::size_t nakijken = t.nakijken_aantal();
    if (!alles && nakijken > lijst.size())
        tsv += "# en nog " + std::to_string(nakijken - lijst.size()) +
               " woorden om na te kijken; met deze in --exceptions noemt de volgende keer die, --report-all alle "
               "woorden\n";
    if (std::fwrite(tsv.data(), 1, tsv.size(), uit.stroom()) != tsv.size() || std::ferror(uit.stroom())) {
        m.meld("%s: schrijven mislukt: %s", getoond(pad).c_str(), std::strerror(errno));
        return false;
    }
    if (!uit.voltooi()) {
        m.meld("%s: %s", getoond(pad).c_str(), uit.waarom().c_str());
        return false;
    }
    if (t.niet_afgebroken() > 0)
        m.meld("%zu verschillende woorden niet afgebroken (van %zu woorden); zie %s", t.niet_afgebroken(), t.woorden(),
               getoond(pad).c_str());
    return true;
}

int met_verslag(int status, const instellingen& i, const woordtelling& t, vervanging& verslag, const melder& m) {
    if (i.verslag != nullptr && !schrijf_verslag(t, verslag, i.verslag, i.verslag_alles, m)) return status_fout;
    return status;
}

}  // namespace kwistelaar::cli
