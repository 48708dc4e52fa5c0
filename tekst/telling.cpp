#include "tekst/telling.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace kwistelaar {

namespace {

// Lets the table be asked with a string_view, so that a word seen before
// costs no copy.
struct zoeksleutel {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

struct gegevens {
    afloop soort = afloop::afgebroken;
    std::size_t aantal = 0;
    std::string deling;
    std::vector<breeksoort> soorten;
};

}  // namespace

struct woordtelling::binnenkant {
    std::unordered_map<std::string, gegevens, zoeksleutel, std::equal_to<>> woorden;
    std::size_t aantal = 0;
    std::size_t niet_afgebroken = 0;
};

woordtelling::woordtelling() : b_(std::make_unique<binnenkant>()) {}
woordtelling::~woordtelling() = default;
woordtelling::woordtelling(woordtelling&&) noexcept = default;
woordtelling& woordtelling::operator=(woordtelling&&) noexcept = default;

std::size_t woordtelling::woorden() const { return b_ == nullptr ? 0 : b_->aantal; }
std::size_t woordtelling::niet_afgebroken() const { return b_ == nullptr ? 0 : b_->niet_afgebroken; }

std::vector<woordtelling::regel> woordtelling::lijst(bool alles) const {
    std::vector<regel> uit;
    if (b_ == nullptr) return uit;
    for (const auto& [woord, g] : b_->woorden) {
        if (alles || g.soort != afloop::afgebroken) uit.push_back({woord, g.soort, g.aantal, g.deling, g.soorten});
    }
    std::sort(uit.begin(), uit.end(), [](const regel& a, const regel& b) {
        return a.aantal != b.aantal ? a.aantal > b.aantal : a.woord < b.woord;
    });
    return uit;
}

void detail::teller::tel(woordtelling& t, std::string_view woord, afloop soort, std::span<const std::size_t> breuken,
                         std::span<const breeksoort> soorten) {
    if (t.b_ == nullptr) t.b_ = std::make_unique<woordtelling::binnenkant>();
    woordtelling::binnenkant& b = *t.b_;
    ++b.aantal;
    const auto plek = b.woorden.find(woord);
    if (plek != b.woorden.end()) {
        ++plek->second.aantal;
        return;
    }
    gegevens g;
    g.soort = soort;
    g.aantal = 1;
    if (soort == afloop::afgebroken) {
        std::size_t vorige = 0;
        for (const std::size_t p : breuken) {
            g.deling.append(woord.substr(vorige, p - vorige));
            g.deling += '-';
            vorige = p;
        }
        g.deling.append(woord.substr(vorige));
        g.soorten.assign(soorten.begin(), soorten.end());
    } else {
        ++b.niet_afgebroken;
    }
    b.woorden.emplace(std::string(woord), std::move(g));
}

}  // namespace kwistelaar
