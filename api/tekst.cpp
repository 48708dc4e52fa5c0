#include <algorithm>
#include <array>
#include <cstdint>

#include "kwistelaar/afbreken.h"
#include "kwistelaar/lezen.h"
#include "kwistelaar/woord.h"
#include "werkplaats.h"

namespace kwistelaar {

namespace {

bool is_ascii_letter(unsigned char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }

}  // namespace

struct tekstafbreker::binnenkant {
    std::string scheiding;
    opties o;
    werkplaats w;
    utf8_lezer lezer;
    // The word being read; once it outgrows max_woordbytes it is too long
    // and the rest of it is written as it comes.
    std::array<char, max_woordbytes> woord{};
    std::size_t woord_lengte = 0;
    bool in_woord = false;
    bool te_lang = false;

    explicit binnenkant(const opties& opt) : scheiding(opt.scheiding.value_or("\xC2\xAD")), o(opt) {
        o.scheiding = scheiding;
    }

    void neem(const char* bytes, std::size_t n, soort s, std::string& uit) {
        if (in_woord && s != soort::overig) {
            if (te_lang) {
                uit.append(bytes, n);
            } else if (woord_lengte + n > woord.size()) {
                uit.append(woord.data(), woord_lengte);
                uit.append(bytes, n);
                woord_lengte = 0;
                te_lang = true;
            } else {
                std::copy(bytes, bytes + n, woord.begin() + static_cast<std::ptrdiff_t>(woord_lengte));
                woord_lengte += n;
            }
            return;
        }
        if (in_woord) sluit_woord(uit);
        if (s == soort::letter) {  // a mark with no letter before it starts no word
            in_woord = true;
            te_lang = false;
            std::copy(bytes, bytes + n, woord.begin());
            woord_lengte = n;
        } else {
            uit.append(bytes, n);
        }
    }

    void sluit_woord(std::string& uit) {
        in_woord = false;
        if (te_lang) return;
        const std::string_view gelezen(woord.data(), woord_lengte);
        const breekpunten b = afbreekpunten(gelezen, o, w);
        std::size_t vorige = 0;
        for (const std::size_t plaats : b) {
            uit.append(gelezen.substr(vorige, plaats - vorige));
            uit.append(scheiding);
            vorige = plaats;
        }
        uit.append(gelezen.substr(vorige));
        woord_lengte = 0;
    }

    void lees(std::string_view stuk, std::string& uit) {
        lezer.lees(stuk, [&](std::int32_t code_point, const char* bytes, std::size_t n) {
            neem(bytes, n, code_point == geen_code_point ? soort::overig : soort_van(code_point), uit);
        });
    }
};

tekstafbreker::tekstafbreker(const opties& o) : b_(std::make_unique<binnenkant>(o)) {}
tekstafbreker::~tekstafbreker() = default;
tekstafbreker::tekstafbreker(tekstafbreker&&) noexcept = default;
tekstafbreker& tekstafbreker::operator=(tekstafbreker&&) noexcept = default;

void tekstafbreker::voeg_toe(std::string_view stuk, std::string& uit) {
    binnenkant& b = *b_;
    for (std::size_t i = 0; i < stuk.size(); ++i) {
        const auto c = static_cast<unsigned char>(stuk[i]);
        if (!b.lezer.houdt_vast() && c < 0x80) {
            if (!b.in_woord && !is_ascii_letter(c)) {
                // Between words: pass on the whole run of such bytes at once.
                std::size_t j = i + 1;
                while (j < stuk.size() && static_cast<unsigned char>(stuk[j]) < 0x80 &&
                       !is_ascii_letter(static_cast<unsigned char>(stuk[j])))
                    ++j;
                uit.append(stuk.substr(i, j - i));
                i = j - 1;
            } else {
                b.neem(&stuk[i], 1, is_ascii_letter(c) ? soort::letter : soort::overig, uit);
            }
            continue;
        }
        // Up to the next ASCII byte outside a code point.
        std::size_t j = i + 1;
        while (j < stuk.size() && static_cast<unsigned char>(stuk[j]) >= 0x80) ++j;
        b.lees(stuk.substr(i, j - i), uit);
        i = j - 1;
    }
}

void tekstafbreker::sluit_af(std::string& uit) {
    binnenkant& b = *b_;
    b.lezer.sluit_af([&](std::int32_t code_point, const char* bytes, std::size_t n) {
        b.neem(bytes, n, code_point == geen_code_point ? soort::overig : soort_van(code_point), uit);
    });
    if (b.in_woord) b.sluit_woord(uit);
    b.te_lang = false;
}

std::string afbreken(std::string_view tekst, const opties& o) {
    tekstafbreker a(o);
    std::string uit;
    uit.reserve(tekst.size() + tekst.size() / 4);
    a.voeg_toe(tekst, uit);
    a.sluit_af(uit);
    return uit;
}

}  // namespace kwistelaar
