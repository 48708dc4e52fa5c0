// Any bytes as running text, through the shared library as other programs
// use it, with and without capitals divided, a list of exceptions and some
// kinds of break left out: the breaks may add separators and nothing else,
// whole or in pieces, and their kinds are of the kinds kept.
#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "eis.h"
#include "kwistelaar/afbreken.h"
#include "scheiding.h"

using kwistelaar::fuzz::eis;
using kwistelaar::fuzz::hash_van;
using kwistelaar::fuzz::vrije_scheiding;
using kwistelaar::fuzz::zonder;

namespace {

// The code point at p, or -1 for a byte that does not start one.
std::int32_t teken_op(std::string_view s, std::size_t p, std::size_t& lengte) {
    std::int32_t teken = -1;
    const auto n = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(s.data() + p),
                                    static_cast<utf8proc_ssize_t>(s.size() - p), &teken);
    lengte = n > 0 ? static_cast<std::size_t>(n) : 1;
    return n > 0 ? teken : -1;
}

bool is_combinerend(std::int32_t teken) {
    if (teken < 0) return false;
    const auto c = utf8proc_category(teken);
    return c == UTF8PROC_CATEGORY_MN || c == UTF8PROC_CATEGORY_MC || c == UTF8PROC_CATEGORY_ME;
}

// The whole text as one word: breaks strictly inside, ascending, each before
// a character (never before a combining mark or inside a code point), with
// at least min_links characters before the first and min_rechts after the last.
void controleer_breekpunten(std::string_view woord, const kwistelaar::opties& o) {
    const kwistelaar::breekpunten b = kwistelaar::afbreekpunten(woord, o);
    eis(b.aantal <= kwistelaar::breekpunten::max_aantal, "more breaks than a word has room for");
    if (b.soort != kwistelaar::afloop::afgebroken) {
        eis(b.aantal == 0, "a word with no division has breaks");
        return;
    }
    // begin_teken[p]: a character starts at byte p; karakters_voor[p]: how many start before p.
    std::string begin_teken(woord.size() + 1, '\0');
    std::basic_string<std::uint32_t> karakters_voor(woord.size() + 1, 0);
    std::uint32_t karakters = 0;
    for (std::size_t p = 0; p < woord.size();) {
        std::size_t n = 0;
        const std::int32_t teken = teken_op(woord, p, n);
        const bool begint = p == 0 || !is_combinerend(teken);
        begin_teken[p] = begint ? 1 : 0;
        karakters += begint ? 1 : 0;
        for (std::size_t q = p + 1; q <= std::min(p + n, woord.size()); ++q) karakters_voor[q] = karakters;
        p += n;
    }
    std::size_t vorige = 0;
    for (const std::size_t p : b) {
        eis(p > vorige && p < woord.size(), "a break outside the word or out of order");
        eis(begin_teken[p] == 1, "a break inside a character");
        eis(karakters_voor[p] >= o.min_links, "a break before min_links characters");
        eis(karakters - karakters_voor[p] >= o.min_rechts, "a break within min_rechts characters of the end");
        vorige = p;
    }
    // The same breaks with their kinds, each a kind that is kept.
    kwistelaar::breeksoorten soorten{};
    const kwistelaar::breekpunten m = kwistelaar::afbreekpunten(woord, o, soorten);
    eis(m.soort == b.soort && std::equal(m.begin(), m.end(), b.begin(), b.end()), "the kinds changed the breaks");
    for (std::size_t i = 0; i < m.aantal; ++i)
        eis((o.soorten & kwistelaar::bit_van(soorten[i])) != 0, "a break of a kind left out");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view tekst(reinterpret_cast<const char*>(data), size);
    const std::uint32_t h = hash_van(tekst);
    const std::string scheiding = vrije_scheiding(tekst, h);
    if (scheiding.empty()) return 0;

    // A few words the fuzzer finds soon, in their own divisions.
    static const kwistelaar::uitzonderingen lijst = [] {
        kwistelaar::uitzonderingen l;
        l.lees_tekst("ra-m-en\nij-s-land\nca-fé\nzee-ën\nGit-Hub\na-a\nłó-dź\n", "fuzz");
        return l;
    }();
    kwistelaar::opties o;
    o.scheiding = scheiding;
    o.min_links = 1 + (h >> 16) % 3;
    o.min_rechts = 1 + (h >> 20) % 3;
    o.hoofdletters = ((h >> 24) & 1u) != 0;
    if (((h >> 25) & 1u) != 0) o.uitzonderingen = &lijst;
    if (((h >> 26) & 1u) != 0) o.soorten = (h >> 8) & kwistelaar::alle_soorten;

    const std::string heel = kwistelaar::afbreken(tekst, o);
    eis(zonder(heel, scheiding) == tekst, "afbreken changed the text beyond its separators");

    // The same text in pieces of every size, empty ones too, split anywhere:
    // inside a character, a word, a run of marks. Twice on one tekstafbreker,
    // since after sluit_af the next piece starts a new text.
    std::minstd_rand kans(h);
    kwistelaar::tekstafbreker stroom(o);
    for (int keer = 0; keer < 2; ++keer) {
        std::string uit;
        for (std::size_t p = 0; p < tekst.size();) {
            const std::size_t n = std::min<std::size_t>(tekst.size() - p, kans() % 17);
            stroom.voeg_toe(tekst.substr(p, n), uit);
            p += n;
        }
        stroom.sluit_af(uit);
        eis(uit == heel, "the text in pieces is divided otherwise than whole");
    }

    // The breaks of running text with their kinds: the same breaks, each of
    // a kind kept, one kind a break.
    std::vector<std::size_t> breuken, zonder_soorten;
    std::vector<kwistelaar::breeksoort> soorten;
    kwistelaar::tekstbreuken(tekst, o, breuken, soorten);
    kwistelaar::tekstbreuken(tekst, o, zonder_soorten);
    eis(breuken == zonder_soorten && soorten.size() == breuken.size(), "the kinds changed the breaks of the text");
    for (const kwistelaar::breeksoort s : soorten)
        eis((o.soorten & kwistelaar::bit_van(s)) != 0, "a break of running text of a kind left out");

    controleer_breekpunten(tekst, o);
    return 0;
}
