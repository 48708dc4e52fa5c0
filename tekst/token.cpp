#include "kwistelaar/token.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "kwistelaar/lettergrepen.h"
#include "tekst/stroom.h"

namespace kwistelaar {

namespace {

bool is_streepje(std::string_view tussen) { return tussen == "-" || tussen == "\xE2\x80\x90"; }

// A thread's words of the last token, so that a list of tokens allocates
// once. WebAssembly's one thread never exits, and its libc has nothing to run
// a thread's destructors with.
std::vector<tekstwoord>& eigen_woorden() {
#if defined(__wasi__)
    static std::vector<tekstwoord> w;
#else
    thread_local std::vector<tekstwoord> w;
#endif
    return w;
}

// The places after a hyphen between two words that keep the minimums,
// appended to `breuken`.
void na_streepjes(std::string_view t, const opties& o, std::vector<std::size_t>& breuken) {
    if (t.find('-') == std::string_view::npos && t.find("\xE2\x80\x90") == std::string_view::npos) return;
    if ((o.soorten & bit_van(breeksoort::naad)) == 0) return;
    const woordregels r = regels_van_lopende_tekst(o);
    std::vector<tekstwoord>& woorden = eigen_woorden();
    tekstwoorden(t, woorden);
    for (std::size_t i = 1; i < woorden.size(); ++i) {
        const tekstwoord& links = woorden[i - 1];
        const tekstwoord& rechts = woorden[i];
        if (links.in_adres || rechts.in_adres) continue;
        if (!is_streepje(t.substr(links.eind, rechts.begin - links.eind))) continue;
        if (links.tekens + 1 < r.min_links || rechts.tekens < r.min_rechts) continue;
        breuken.push_back(rechts.begin);
    }
}

}  // namespace

void tokenbreuken(std::string_view token, const opties& o, std::vector<std::size_t>& breuken) {
    tekstbreuken(token, o, breuken);
    const auto voor = static_cast<std::ptrdiff_t>(breuken.size());
    na_streepjes(token, o, breuken);
    std::inplace_merge(breuken.begin(), breuken.begin() + voor, breuken.end());
}

void tokenbreuken(std::string_view token, const opties& o, std::vector<std::size_t>& breuken,
                  std::vector<breeksoort>& soorten) {
    tekstbreuken(token, o, breuken, soorten);
    const std::size_t voor = breuken.size();
    na_streepjes(token, o, breuken);
    if (breuken.size() == voor) return;
    // Merged with their kinds: no break falls both inside a word and after a hyphen.
    std::vector<std::pair<std::size_t, breeksoort>> paren;
    for (std::size_t i = 0; i < breuken.size(); ++i)
        paren.emplace_back(breuken[i], i < voor ? soorten[i] : breeksoort::naad);
    std::inplace_merge(paren.begin(), paren.begin() + static_cast<std::ptrdiff_t>(voor), paren.end());
    soorten.resize(paren.size());
    for (std::size_t i = 0; i < paren.size(); ++i) std::tie(breuken[i], soorten[i]) = paren[i];
}

void tel_lettergrepen(std::string_view token, const opties& o, grepen& g) {
    opties een;
    een.min_links = standaard_woord.min_links;
    een.min_rechts = standaard_woord.min_rechts;
    een.uitzonderingen = o.uitzonderingen;
    een.regels = o.regels.value_or(standaard_woord.regels);
    g.soort = afloop::afgebroken;
    g.aantal = 0;
    g.geschat = false;
    g.snedes.clear();
    // Most tokens are one word of ASCII letters, which is its own word: only
    // one the rules cannot divide is read again, for its vowels.
    if (!token.empty() && std::all_of(token.begin(), token.end(),
                                      [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); })) {
        const breekpunten b = afbreekpunten(token, een);
        if (b.soort == afloop::afgebroken) {
            g.snedes.assign(b.begin(), b.end());
            g.aantal = b.aantal + 1;
            return;
        }
    }
    std::vector<tekstwoord>& woorden = eigen_woorden();
    tekstwoorden(token, woorden);
    bool telt = false;
    afloop eerste = afloop::afgebroken;
    for (std::size_t i = 0; i < woorden.size(); ++i) {
        const tekstwoord& wd = woorden[i];
        const breekpunten b = afbreekpunten(token.substr(wd.begin, wd.eind - wd.begin), een);
        if (i == 0) eerste = b.soort;
        if (b.soort == afloop::afgebroken) {
            if (telt) g.snedes.push_back(wd.begin);
            telt = true;
            for (const std::size_t p : b) g.snedes.push_back(wd.begin + p);
            g.aantal += b.aantal + 1;
        } else if (wd.klinkergroepen > 0) {
            if (telt) g.snedes.push_back(wd.begin);
            telt = true;
            if (!g.geschat) g.soort = b.soort;
            g.geschat = true;
            g.aantal += wd.klinkergroepen;
        }
    }
    if (!woorden.empty() && !telt) {
        g.geschat = true;
        g.soort = eerste;
        g.aantal = 1;
    }
}

}  // namespace kwistelaar
