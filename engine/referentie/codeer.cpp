// The coding as it was first written: every rule tried in its order at every
// position, every code written with its checks. The tests and the fuzzer hold
// the table-driven codeer_woord against it.
#include "engine/referentie/codeer.h"

#include <algorithm>

#include "engine/eenheden.h"

namespace kwistelaar {

namespace {

using bron::eenheidsregel;
using bron::eenheidsregels;

// The rules by their first letter, each list in the order above, so that a
// position tries only the rules that can stand there.
struct regels_van_letter {
    std::array<std::uint8_t, 6> index{};
    std::uint8_t aantal = 0;
};
constexpr std::array<regels_van_letter, 256> regels_per_letter = [] {
    std::array<regels_van_letter, 256> tabel{};
    for (std::size_t i = 0; i < std::size(eenheidsregels); ++i) {
        auto& lijst = tabel[static_cast<unsigned char>(eenheidsregels[i].letters[0])];
        lijst.index[lijst.aantal++] = static_cast<std::uint8_t>(i);
    }
    return tabel;
}();

using bron::code_van_teken;

constexpr auto code_van_los_teken = [] {
    std::array<lettercode, 256> tabel{};
    for (std::size_t c = 0; c < tabel.size(); ++c) tabel[c] = code_van_teken(static_cast<unsigned char>(c));
    return tabel;
}();

// The letters of a rule are at most four, so a plain loop beats a call to memcmp.
bool begint_met(std::string_view tekst, std::string_view letters) {
    if (tekst.size() < letters.size()) return false;
    for (std::size_t i = 1; i < letters.size(); ++i) {  // the first letter chose the rule
        if (tekst[i] != letters[i]) return false;
    }
    return true;
}

constexpr char klein(char teken) {
    const auto c = static_cast<unsigned char>(teken);
    if ((c >= 'A' && c <= 'Z') || (c >= 192 && c <= 222)) return static_cast<char>(c + 32);
    return teken;
}

constexpr auto klein_van = [] {
    std::array<char, 256> tabel{};
    for (std::size_t c = 0; c < tabel.size(); ++c) tabel[c] = klein(static_cast<char>(c));
    return tabel;
}();

}  // namespace

codewoord codeer_woord_stapsgewijs(std::string_view tekst) {
    std::array<char, max_tekens> kleine_letters;  // only the first n are written and read
    const std::size_t n = std::min<std::size_t>(tekst.size(), max_tekens);
    for (std::size_t i = 0; i < n; ++i) kleine_letters[i] = klein_van[static_cast<unsigned char>(tekst[i])];
    const std::string_view woord(kleine_letters.data(), n);

    codewoord uit;
    auto schrijf = [&uit](lettercode code, std::size_t teken) {
        if (uit.nodig < max_codes) {
            uit.codes[++uit.lengte] = code;
            uit.eerste_teken[uit.lengte] = static_cast<std::uint8_t>(teken);
        } else if (uit.nodig == max_codes) {
            uit.eerste_teken[max_codes + 1] = static_cast<std::uint8_t>(teken);
        }
        ++uit.nodig;
    };
    std::size_t p = 0;
    while (p < n) {
        const std::string_view rest = woord.substr(p);
        const regels_van_letter& kandidaten = regels_per_letter[static_cast<unsigned char>(rest[0])];
        const eenheidsregel* regel = nullptr;
        for (std::uint8_t i = 0; i < kandidaten.aantal && regel == nullptr; ++i) {
            const eenheidsregel& r = eenheidsregels[kandidaten.index[i]];
            if (begint_met(rest, r.letters)) regel = &r;
        }
        if (regel != nullptr) {
            // Every code of a rule is made of letters, so its letters say where the next begins.
            std::size_t teken = p;
            for (std::uint8_t i = 0; i < regel->aantal_codes; ++i) {
                schrijf(regel->codes[i], teken);
                teken += letters_van(regel->codes[i]).size();
            }
            p += regel->letters.size();
        } else {
            schrijf(code_van_los_teken[static_cast<unsigned char>(woord[p])], p);
            ++p;
        }
    }
    if (uit.nodig <= max_codes) uit.eerste_teken[uit.lengte + 1u] = static_cast<std::uint8_t>(n);
    return uit;
}

char maak_klein(char teken) { return klein(teken); }

std::string decodeer(const codewoord& woord) {
    std::string tekst;
    for (int k = 1; k <= woord.lengte; ++k) {
        const std::string_view letters = letters_van(woord.codes[k]);
        tekst.append(letters.substr(0, max_tekens - tekst.size()));
    }
    return tekst;
}

}  // namespace kwistelaar
