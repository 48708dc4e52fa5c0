#include "tekst/telling.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "tekst/sleutel.h"

namespace kwistelaar {

namespace {

// Lets the table be asked with a string_view, so that a word seen before
// costs no copy.
struct zoeksleutel {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
template <class T>
using woordtabel = std::unordered_map<std::string, T, zoeksleutel, std::equal_to<>>;

struct vorm {
    std::string tekst;
    std::size_t aantal = 0;
};

// One word as a list of exceptions knows it, with the forms it was written in.
struct gegevens {
    afloop soort = afloop::afgebroken;
    bool uitzondering = false;
    bool onzekere_naad = false;
    bool naad = false;
    bool past_in_lijst = true;
    std::size_t tekens = 0;
    std::size_t aantal = 0;
    std::string deling;  // of its first form
    std::vector<breeksoort> soorten;
    std::vector<vorm> vormen;
    std::vector<std::pair<std::uint32_t, std::size_t>> bestanden;  // index in namen, count
};

// A word counted, to take back.
struct geteld {
    std::size_t woord = 0;
    std::size_t vorm = 0;
    std::size_t begin = 0;
    std::size_t eind = 0;
    bool gezet = false;
};

}  // namespace

struct woordtelling::binnenkant {
    woordtabel<std::pair<std::size_t, std::size_t>> vormen;  // a form: its word and its index there
    woordtabel<std::size_t> sleutels;                        // a key: its word
    std::vector<gegevens> woorden;
    std::vector<std::string> namen{""};  // the first for the words before any name
    std::uint32_t bestand = 0;
    std::size_t aantal = 0;
    sleutel s;
    geteld eerste, laatste, vorige;  // of the text being counted, and the last of the one before

    void tel(std::size_t woord, std::size_t v, std::size_t begin, std::size_t eind) {
        gegevens& g = woorden[woord];
        ++aantal;
        ++g.aantal;
        ++g.vormen[v].aantal;
        if (g.bestanden.empty() || g.bestanden.back().first != bestand) {
            g.bestanden.emplace_back(bestand, 1);
        } else {
            ++g.bestanden.back().second;
        }
        laatste = {woord, v, begin, eind, true};
        if (!eerste.gezet) eerste = laatste;
    }
    void neem_terug(geteld& t) {
        if (!t.gezet) return;
        t.gezet = false;
        gegevens& g = woorden[t.woord];
        if (g.aantal == 0 || g.vormen[t.vorm].aantal == 0) return;
        --aantal;
        --g.aantal;
        --g.vormen[t.vorm].aantal;
        // The count of its file: the last that holds it, as the word was
        // counted in the file being read.
        if (!g.bestanden.empty() && --g.bestanden.back().second == 0) g.bestanden.pop_back();
    }
};

woordtelling::woordtelling() : b_(std::make_unique<binnenkant>()) {}
// Defaulted here because unique_ptr needs binnenkant complete to delete it.
woordtelling::~woordtelling() = default;
woordtelling::woordtelling(woordtelling&&) noexcept = default;
woordtelling& woordtelling::operator=(woordtelling&&) noexcept = default;

void woordtelling::bestand(std::string_view naam) {
    if (b_ == nullptr) b_ = std::make_unique<binnenkant>();
    if (b_->namen[b_->bestand] == naam) return;
    b_->namen.emplace_back(naam);
    b_->bestand = static_cast<std::uint32_t>(b_->namen.size() - 1);
    b_->eerste.gezet = b_->laatste.gezet = b_->vorige.gezet = false;
}

std::size_t woordtelling::woorden() const { return b_ == nullptr ? 0 : b_->aantal; }

namespace {

woordtelling::nakijken waarom_van(const gegevens& g) {
    using n = woordtelling::nakijken;
    if (g.uitzondering) return n::geen;
    if (g.soort != afloop::afgebroken) return n::niet_afgebroken;
    if (g.onzekere_naad) return n::onzekere_naad;
    if (g.tekens >= woordtelling::lange_tekens && g.aantal <= 2 && !g.naad) return n::zeldzaam_lang;
    return n::geen;
}

}  // namespace

std::size_t woordtelling::niet_afgebroken() const {
    if (b_ == nullptr) return 0;
    return static_cast<std::size_t>(std::count_if(b_->woorden.begin(), b_->woorden.end(), [](const gegevens& g) {
        return g.aantal > 0 && waarom_van(g) == nakijken::niet_afgebroken;
    }));
}

std::size_t woordtelling::nakijken_aantal() const {
    if (b_ == nullptr) return 0;
    return static_cast<std::size_t>(std::count_if(b_->woorden.begin(), b_->woorden.end(), [](const gegevens& g) {
        return g.aantal > 0 && waarom_van(g) != nakijken::geen;
    }));
}

std::vector<woordtelling::regel> woordtelling::lijst(bool alles) const {
    std::vector<regel> uit;
    if (b_ == nullptr) return uit;
    for (const gegevens& g : b_->woorden) {
        const nakijken waarom = waarom_van(g);
        if (g.aantal == 0 || (!alles && waarom == nakijken::geen)) continue;
        regel r;
        // The form most often written, the first seen of equals.
        const vorm* meest = &g.vormen.front();
        for (const vorm& v : g.vormen) {
            if (v.aantal > meest->aantal) meest = &v;
        }
        r.woord = meest->tekst;
        r.soort = g.soort;
        r.aantal = g.aantal;
        // The division written in that form: the same breaks, as case
        // changes no break, though it may change the bytes of a letter.
        r.deling = g.deling;
        if (meest != &g.vormen.front() && !g.deling.empty()) {
            std::string d;
            std::size_t i = 0;
            for (const char c : g.deling) {
                if (c == '-') {
                    d += '-';
                    continue;
                }
                if (i < r.woord.size()) d += r.woord[i++];
            }
            // A form whose letters take other bytes keeps the first form's division.
            if (i == r.woord.size() && d.size() == g.deling.size()) r.deling = std::move(d);
        }
        r.soorten = g.soorten;
        r.van = g.uitzondering ? bron::uitzondering : bron::regels;
        r.waarom = waarom;
        r.past_in_lijst = g.past_in_lijst;
        for (const auto& [bestand, aantal] : g.bestanden) r.bestanden.push_back({b_->namen[bestand], aantal});
        uit.push_back(std::move(r));
    }
    std::sort(uit.begin(), uit.end(), [](const regel& a, const regel& b) {
        if (a.waarom != b.waarom) return a.waarom < b.waarom;
        return a.aantal != b.aantal ? a.aantal > b.aantal : a.woord < b.woord;
    });
    if (!alles && uit.size() > kort) uit.resize(kort);
    if (alles) {
        std::stable_sort(uit.begin(), uit.end(), [](const regel& a, const regel& b) {
            return a.aantal != b.aantal ? a.aantal > b.aantal : a.woord < b.woord;
        });
    }
    return uit;
}

bool detail::teller::bekend(woordtelling& t, std::string_view woord, std::size_t begin, std::size_t eind) {
    if (t.b_ == nullptr) t.b_ = std::make_unique<woordtelling::binnenkant>();
    woordtelling::binnenkant& b = *t.b_;
    const auto plek = b.vormen.find(woord);
    if (plek == b.vormen.end()) return false;
    b.tel(plek->second.first, plek->second.second, begin, eind);
    return true;
}

void detail::teller::nieuw(woordtelling& t, std::string_view woord, std::size_t begin, std::size_t eind,
                           const getelde& g) {
    if (t.b_ == nullptr) t.b_ = std::make_unique<woordtelling::binnenkant>();
    woordtelling::binnenkant& b = *t.b_;
    // The key a list would match the word by; a word no list can hold is
    // its own.
    const bool sleutel_goed = maak_sleutel(woord, b.s).fout == sleutelfout::geen;
    const std::string_view s = sleutel_goed ? b.s.tekst() : woord;
    auto plek = b.sleutels.find(s);
    if (plek == b.sleutels.end()) {
        gegevens n;
        n.soort = g.soort;
        n.uitzondering = g.uitzondering;
        n.onzekere_naad = g.onzekere_naad;
        n.naad = g.naad;
        n.past_in_lijst = sleutel_goed;
        n.tekens = g.tekens;
        if (g.soort == afloop::afgebroken) {
            std::size_t vorige = 0;
            for (const std::size_t p : g.breuken) {
                n.deling.append(woord.substr(vorige, p - vorige));
                n.deling += '-';
                vorige = p;
            }
            n.deling.append(woord.substr(vorige));
            n.soorten.assign(g.soorten.begin(), g.soorten.end());
        }
        b.woorden.push_back(std::move(n));
        plek = b.sleutels.emplace(std::string(s), b.woorden.size() - 1).first;
    }
    gegevens& w = b.woorden[plek->second];
    w.vormen.push_back({std::string(woord), 0});
    b.vormen.emplace(std::string(woord), std::make_pair(plek->second, w.vormen.size() - 1));
    b.tel(plek->second, w.vormen.size() - 1, begin, eind);
}

void detail::teller::begin_tekst(woordtelling& t) {
    if (t.b_ == nullptr) t.b_ = std::make_unique<woordtelling::binnenkant>();
    t.b_->eerste.gezet = t.b_->laatste.gezet = false;
}

void detail::teller::neem_eerste_terug(woordtelling& t) {
    if (t.b_ == nullptr || !t.b_->eerste.gezet || t.b_->eerste.begin != 0) return;
    // The last of the text may be the same word.
    if (t.b_->laatste.gezet && t.b_->laatste.begin == 0) t.b_->laatste.gezet = false;
    t.b_->neem_terug(t.b_->eerste);
}

void detail::teller::sluit_tekst(woordtelling& t, std::size_t lengte) {
    if (t.b_ == nullptr) return;
    woordtelling::binnenkant& b = *t.b_;
    b.vorige = b.laatste.gezet && b.laatste.eind == lengte ? b.laatste : geteld{};
}

void detail::teller::neem_vorige_laatste_terug(woordtelling& t) {
    if (t.b_ != nullptr) t.b_->neem_terug(t.b_->vorige);
}

}  // namespace kwistelaar
