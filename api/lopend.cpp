// TEMPORARY STAND-IN, to be replaced whole by the rules of running text
// (capitals, URLs and e-mail addresses, soft hyphens, exceptions) when that
// work is merged. Until then every run of letters and combining marks is
// divided as a word, with the minimums defaulting to 2, and nothing else.
#include "lopend.h"

#include <cstdint>

#include "kwistelaar/lezen.h"
#include "werkplaats.h"

namespace kwistelaar {

void vind_breuken(std::string_view tekst, const opties& o, werkplaats& w, std::vector<std::size_t>& breuken) {
    breuken.clear();
    opties woordopties = o;
    woordopties.min_links = o.min_links.value_or(2);
    woordopties.min_rechts = o.min_rechts.value_or(2);
    std::size_t begin = 0;
    bool in_woord = false;
    auto sluit = [&](std::size_t eind) {
        if (!in_woord) return;
        in_woord = false;
        for (const std::size_t p : afbreekpunten(tekst.substr(begin, eind - begin), woordopties, w))
            breuken.push_back(begin + p);
    };
    utf8_lezer lezer;
    std::size_t plaats = 0;
    auto neem = [&](std::int32_t code_point, const char*, std::size_t n) {
        const soort s = code_point == geen_code_point ? soort::overig : soort_van(code_point);
        if (s == soort::overig) {
            sluit(plaats);
        } else if (s == soort::letter && !in_woord) {
            in_woord = true;
            begin = plaats;
        }
        plaats += n;
    };
    lezer.lees(tekst, neem);
    lezer.sluit_af(neem);
    sluit(plaats);
}

}  // namespace kwistelaar
