#include "verslag.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "kwistelaar/namen.h"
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

}  // namespace

bool schrijf_verslag(const woordtelling& t, vervanging& uit, const char* pad, bool alles, const melder& m) {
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
