#include "html/knooptekst.h"
#include "html/blanco.h"

#include <utf8proc.h>
#include <algorithm>
#include <array>

#include "html/codering.h"
#include "html/entiteiten.h"
#include "tekst/lezen.h"

namespace kwistelaar {

namespace {

static_assert(std::is_sorted(std::begin(entiteiten), std::end(entiteiten),
                             [](const entiteit& a, const entiteit& b) { return a.naam < b.naam; }));

constexpr std::size_t langste_naam = 32;  // CounterClockwiseContourIntegral;

const entiteit* zoek_entiteit(std::string_view naam) {
    const auto p = std::lower_bound(std::begin(entiteiten), std::end(entiteiten), naam,
                                    [](const entiteit& e, std::string_view n) { return e.naam < n; });
    return p != std::end(entiteiten) && p->naam == naam ? p : nullptr;
}

bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_cijfer(char c) { return c >= '0' && c <= '9'; }
bool is_hex(char c) { return is_cijfer(c) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f'); }

// What a numeric reference to 0x80 to 0x9F stands for: the character of
// Windows-1252 there, as HTML reads it; the five it leaves open stay.
constexpr std::array<std::uint16_t, 32> c1_vervanging = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::size_t lees_getal(std::string_view bron, std::string& uit) {
    const bool hex = bron.size() > 2 && (bron[2] == 'x' || bron[2] == 'X');
    std::size_t p = hex ? 3 : 2;
    const std::size_t begin = p;
    std::uint32_t waarde = 0;
    for (; p < bron.size() && (hex ? is_hex(bron[p]) : is_cijfer(bron[p])); ++p) {
        const char c = bron[p];
        const std::uint32_t cijfer =
            is_cijfer(c) ? static_cast<std::uint32_t>(c - '0') : static_cast<std::uint32_t>((c | 0x20) - 'a' + 10);
        // Past the last code point the value no longer matters.
        waarde = std::min<std::uint32_t>(waarde * (hex ? 16 : 10) + cijfer, 0x110000);
    }
    if (p == begin) return 0;  // &# or &#x with no digits is text
    if (p < bron.size() && bron[p] == ';') ++p;
    if (waarde == 0 || waarde > 0x10FFFF || (waarde >= 0xD800 && waarde <= 0xDFFF)) {
        waarde = 0xFFFD;
    } else if (waarde >= 0x80 && waarde <= 0x9F) {
        waarde = c1_vervanging[waarde - 0x80];
    }
    char teken[4];
    uit.append(teken, schrijf_utf8(waarde, teken));
    return p;
}

// The longest name in the table that the text after '&' starts with.
std::size_t lees_naam(std::string_view bron, std::string& uit) {
    std::size_t eind = 1;
    while (eind < bron.size() && eind <= langste_naam && (is_ascii_letter(bron[eind]) || is_cijfer(bron[eind]))) ++eind;
    if (eind < bron.size() && bron[eind] == ';' && eind <= langste_naam) {
        if (const entiteit* e = zoek_entiteit(bron.substr(1, eind))) {
            uit.append(e->tekst);
            return eind + 1;
        }
    }
    for (std::size_t lengte = std::min(eind - 1, langste_naam - 1); lengte > 0; --lengte) {
        if (const entiteit* e = zoek_entiteit(bron.substr(1, lengte))) {
            uit.append(e->tekst);
            return lengte + 1;
        }
    }
    return 0;
}

// The length of the tag, doctype or the like at the start of `bron`, as the
// parser reads it in text; 0 when it does not end within `bron` or is a
// comment, which the parser would have made a node of its own.
std::size_t lengte_opmaak(std::string_view bron) {
    if (bron.substr(0, 4) == "<!--") return 0;
    if (bron.size() < 2) return 0;
    if (bron[1] == '!' || bron[1] == '?') {
        const std::size_t slot = bron.find('>');
        return slot == std::string_view::npos ? 0 : slot + 1;
    }
    std::size_t p = 1;
    if (bron[p] == '/') {
        ++p;
        if (p < bron.size() && bron[p] == '>') return p + 1;  // </> is dropped
    }
    if (p >= bron.size() || !is_ascii_letter(bron[p])) return 0;
    while (p < bron.size() && !is_blank(bron[p]) && bron[p] != '/' && bron[p] != '>') ++p;
    // Attributes: a quoted value may hold '>'.
    for (;;) {
        while (p < bron.size() && (is_blank(bron[p]) || bron[p] == '/')) ++p;
        if (p >= bron.size()) return 0;
        if (bron[p] == '>') return p + 1;
        ++p;  // a name may start with '='
        while (p < bron.size() && !is_blank(bron[p]) && bron[p] != '/' && bron[p] != '>' && bron[p] != '=') ++p;
        while (p < bron.size() && is_blank(bron[p])) ++p;
        if (p >= bron.size() || bron[p] != '=') continue;
        ++p;
        while (p < bron.size() && is_blank(bron[p])) ++p;
        if (p >= bron.size()) return 0;
        if (bron[p] == '"' || bron[p] == '\'') {
            const std::size_t slot = bron.find(bron[p], p + 1);
            if (slot == std::string_view::npos) return 0;
            p = slot + 1;
        } else {
            while (p < bron.size() && !is_blank(bron[p]) && bron[p] != '>') ++p;
        }
    }
}

bool begint_met_letter(std::string_view tekst) {
    std::int32_t code_point = -1;
    utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(tekst.data()),
                     static_cast<utf8proc_ssize_t>(tekst.size()), &code_point);
    return code_point >= 0 && soort_van(code_point) != tekensoort::overig;
}

constexpr std::string_view vervangingsteken = "\xEF\xBF\xBD";

// The code point of the valid UTF-8 of n bytes at the start of `tekst`.
std::int32_t code_point_van(std::string_view tekst, std::size_t n) {
    std::int32_t c = -1;
    utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(tekst.data()), static_cast<utf8proc_ssize_t>(n), &c);
    return c;
}

// Whether the valid code point of n bytes at the start of `tekst` is one
// that gumbo reads as U+FFFD: a control character or noncharacter, or the
// vertical tab and U+0085, which the text layer takes for white space. Only
// C1 controls, led by C2, and the noncharacters, led by EF or F0 to F4, need
// decoding.
bool is_vervangbaar(std::string_view tekst, std::size_t n) {
    const auto eerste = static_cast<unsigned char>(tekst[0]);
    if (n == 1) return is_stuurteken(eerste) || eerste == '\v';
    if (eerste != 0xC2 && eerste != 0xEF && eerste < 0xF0) return false;
    const std::int32_t c = code_point_van(tekst, n);
    return c == 0x85 || is_stuurteken(c);
}

}  // namespace

bool is_inline(std::string_view naam) {
    // Sorted, for a binary search.
    static constexpr std::array<std::string_view, 25> namen = {
        "a",    "abbr", "b",    "bdi", "bdo",   "cite", "data",   "del", "dfn", "em",   "font", "i",   "ins",
        "mark", "q",    "ruby", "s",   "small", "span", "strong", "sub", "sup", "time", "u",    "wbr",
    };
    static_assert(std::is_sorted(namen.begin(), namen.end()));
    return std::binary_search(namen.begin(), namen.end(), naam);
}

bool begint_wit(std::string_view tekst) {
    std::int32_t c = -1;
    utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(tekst.data()),
                     static_cast<utf8proc_ssize_t>(tekst.size()), &c);
    return c >= 0 && is_wit(c);
}

bool eindigt_wit(std::string_view tekst) {
    if (tekst.empty()) return false;
    std::size_t begin = tekst.size() - 1;
    while (begin > 0 && (static_cast<unsigned char>(tekst[begin]) & 0xC0) == 0x80) --begin;
    return begint_wit(tekst.substr(begin));
}

void woordnaad::element(std::string_view naam) {
    if (!is_inline(naam)) open_ = false;
}

bool woordnaad::tekst(std::string_view t) {
    if (t.empty()) return false;
    const bool vervolg = open_ && begint_met_letter(t);
    // The last character: back over the bytes that continue it.
    std::size_t begin = t.size() - 1;
    while (begin > 0 && (static_cast<unsigned char>(t[begin]) & 0xC0) == 0x80) --begin;
    open_ = begint_met_letter(t.substr(begin));
    return vervolg;
}

std::size_t lees_verwijzing(std::string_view bron, std::string& uit) {
    if (bron.size() < 2) return 0;
    return bron[1] == '#' ? lees_getal(bron, uit) : lees_naam(bron, uit);
}

void knooptekst::neem(std::size_t bron_lengte, std::string_view gedecodeerd) {
    const auto tekst_begin = static_cast<std::uint32_t>(tekst_.size());
    const auto bron_begin = static_cast<std::uint32_t>(gelezen_);
    tekst_.append(gedecodeerd);
    gelezen_ += bron_lengte;
    const auto tekst_eind = static_cast<std::uint32_t>(tekst_.size());
    const auto bron_eind = static_cast<std::uint32_t>(gelezen_);
    // No break falls before anything but a letter, so a piece that starts
    // with none may join the one before: a run of line ends or &nbsp; takes
    // one entry.
    if (!sprongen_.empty() && sprongen_.back().tekst_eind == tekst_begin && sprongen_.back().bron_eind == bron_begin &&
        !begint_met_letter(gedecodeerd)) {
        sprongen_.back().tekst_eind = tekst_eind;
        sprongen_.back().bron_eind = bron_eind;
        return;
    }
    sprongen_.push_back({tekst_begin, tekst_eind, bron_begin, bron_eind});
}

bool knooptekst::lees(std::string_view bron, std::string_view verwacht) {
    tekst_.clear();
    sprongen_.clear();
    gelezen_ = 0;
    gevraagd_ = 0;
    std::size_t t = 0;  // in verwacht
    auto verwacht_hier = [&](std::string_view s) {
        if (verwacht.substr(t, s.size()) != s) return false;
        t += s.size();
        return true;
    };
    while (gelezen_ < bron.size()) {
        const std::string_view rest = bron.substr(gelezen_);
        // The plain text up to the next byte that may mean more than itself.
        std::size_t gewoon = 0;
        std::size_t stuur = 0;  // the bytes of a character there that gumbo may read as U+FFFD
        while (gewoon < rest.size()) {
            const char c = rest[gewoon];
            if (c == '&' || c == '<' || c == '\r') break;
            const auto byte = static_cast<unsigned char>(c);
            if (byte >= 0x20 && byte < 0x7F) {
                ++gewoon;
                continue;
            }
            bool geldig = false;
            const std::size_t n = utf8_stap(rest.substr(gewoon), geldig);
            if (!geldig) break;
            if (is_vervangbaar(rest.substr(gewoon), n)) {
                stuur = n;
                break;
            }
            gewoon += n;
        }
        if (gewoon > 0) {
            if (!verwacht_hier(rest.substr(0, gewoon))) return false;
            tekst_.append(rest.substr(0, gewoon));
            gelezen_ += gewoon;
            continue;
        }
        if (stuur > 0) {
            // Text like any other, which the text layer reads as it is
            // written. Gumbo reads it as U+FFFD and drops a NUL, parse5 keeps
            // both; the NUL may also be U+FFFD.
            const std::string_view teken = rest.substr(0, stuur);
            if (!verwacht_hier(teken) && !verwacht_hier(vervangingsteken) && teken != std::string_view("\0", 1))
                return false;
            tekst_.append(teken);
            gelezen_ += stuur;
            continue;
        }
        const char c = rest[0];
        if (c == '&') {
            verwijzing_.clear();
            const std::size_t n = lees_verwijzing(rest, verwijzing_);
            // A reference to a control character or noncharacter, which gumbo
            // reads as U+FFFD.
            if (n > 0 && !verwacht_hier(verwijzing_) &&
                !(is_stuurteken(code_point_van(verwijzing_, verwijzing_.size())) && verwacht_hier(vervangingsteken)))
                return false;
            if (n > 0) {
                neem(n, verwijzing_);
                continue;
            }
        } else if (c == '\r') {
            // The parser reads CR LF and a lone CR as LF.
            if (!verwacht_hier("\n")) return false;
            neem(rest.size() > 1 && rest[1] == '\n' ? 2 : 1, "\n");
            continue;
        } else if (c == '<' && rest.size() > 1 &&
                   (is_ascii_letter(rest[1]) || rest[1] == '/' || rest[1] == '!' || rest[1] == '?')) {
            // In text this always starts markup: one the parser skipped.
            const std::size_t n = lengte_opmaak(rest);
            if (n == 0) return false;
            neem(n, " ");
            continue;
        } else if (static_cast<unsigned char>(c) >= 0x80) {
            // Not UTF-8: the parser reads the longest start of a code point as one U+FFFD.
            bool geldig = false;
            const std::size_t n = utf8_stap(rest, geldig);
            if (!verwacht_hier(vervangingsteken)) return false;
            neem(n, vervangingsteken);
            continue;
        }
        // A '&' or '<' that is text.
        if (!verwacht_hier(rest.substr(0, 1))) return false;
        tekst_ += c;
        ++gelezen_;
    }
    return t == verwacht.size();
}

std::size_t knooptekst::bron_van(std::size_t plaats) {
    while (gevraagd_ < sprongen_.size() && sprongen_[gevraagd_].tekst_begin <= plaats) ++gevraagd_;
    if (gevraagd_ == 0) return plaats;
    const sprong& s = sprongen_[gevraagd_ - 1];
    if (plaats == s.tekst_begin) return s.bron_begin;
    if (plaats < s.tekst_eind) return geen_plaats;
    return s.bron_eind + (plaats - s.tekst_eind);
}

}  // namespace kwistelaar
