/*
 * Finds the encoding a document declares at its start or in a content attribute, and converts text
 * to and from UTF-8. Declared names are matched against tables of aliases; bytes of an 8-bit
 * encoding become code points one at a time and go out through one UTF-8 writer. UTF-16 comes in
 * through that same writer and goes back out through the step that measures valid UTF-8. Nothing
 * is shared but constant tables, and names cut from a document or attribute are views that last
 * only as long as that text.
 */
#include "html/codering.h"
#include "html/blanco.h"

#include <algorithm>
#include <array>

#include "kwistelaar/brede_codering.h"
#include "typografie/ascii.h"

namespace kwistelaar {

namespace {

std::string_view zonder_blanks(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

// The names browsers take for each encoding read here.
constexpr std::string_view namen_utf8[] = {
    "unicode-1-1-utf-8", "unicode11utf8", "unicode20utf8", "utf-8", "utf8", "x-unicode20utf8",
    // UTF-16 named in a document readable as ASCII
    "csunicode", "iso-10646-ucs-2", "ucs-2", "unicode", "unicodefeff", "unicodefffe", "utf-16", "utf-16be", "utf-16le"};
constexpr std::string_view namen_windows1252[] = {
    "ansi_x3.4-1968", "ascii",        "cp1252",   "cp819",      "csisolatin1",     "ibm819", "iso-8859-1",
    "iso-ir-100",     "iso8859-1",    "iso88591", "iso_8859-1", "iso_8859-1:1987", "l1",     "latin1",
    "us-ascii",       "windows-1252", "x-cp1252"};
constexpr std::string_view namen_iso8859_15[] = {"csisolatin9", "iso-8859-15", "iso8859-15",
                                                 "iso885915",   "iso_8859-15", "l9"};

template <std::size_t n>
bool komt_voor(const std::string_view (&namen)[n], std::string_view naam) {
    return std::any_of(std::begin(namen), std::end(namen),
                       [naam](std::string_view x) { return gelijk_ascii_klein(naam, x); });
}

// Windows-1252 from 0x80 to 0x9F; the five bytes it leaves open stay the
// C1 controls of the same number, as browsers read them.
constexpr std::array<std::uint16_t, 32> windows1252_c1 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// For example, 0x80 in windows-1252 takes entry 0 of the table, 0x20AC, while 0xE9 falls through
// to the end and stays 0xE9, since ISO 8859-1 numbers its characters as Unicode does.
std::uint32_t code_point_van(codering c, unsigned char b) {
    if (c == codering::windows1252 && b >= 0x80 && b <= 0x9F) return windows1252_c1[b - 0x80];
    if (c == codering::iso8859_15) {
        // Where ISO 8859-15 differs from ISO 8859-1.
        switch (b) {
            case 0xA4: return 0x20AC;
            case 0xA6: return 0x0160;
            case 0xA8: return 0x0161;
            case 0xB4: return 0x017D;
            case 0xB8: return 0x017E;
            case 0xBC: return 0x0152;
            case 0xBD: return 0x0153;
            case 0xBE: return 0x0178;
            default: break;
        }
    }
    return b;
}

}  // namespace

codering codering_van_naam(std::string_view naam) {
    naam = zonder_blanks(naam);
    if (komt_voor(namen_utf8, naam)) return codering::utf8;
    if (komt_voor(namen_windows1252, naam)) return codering::windows1252;
    if (komt_voor(namen_iso8859_15, naam)) return codering::iso8859_15;
    return codering::onbekend;
}

std::string_view naam_van(codering c) {
    switch (c) {
        case codering::utf8: return "utf-8";
        case codering::windows1252: return "windows-1252";
        case codering::iso8859_15: return "iso-8859-15";
        case codering::onbekend: break;
    }
    return "";
}

// The order matters: byte order mark, then wide encodings, then the XML declaration, which can
// only be matched as ASCII bytes.
begin_verklaring lees_begin(std::string_view document) {
    begin_verklaring v;
    if (document.substr(0, 3) == "\xEF\xBB\xBF") {
        v.gevonden = true;
        v.naam = "utf-8";
        v.bom = 3;
        return v;
    }
    if (const std::string_view breed = brede_codering(document); !breed.empty()) {
        v.gevonden = true;
        // Found, yet of unknown kind: the name can be reported, but the bytes must not be decoded
        // as one of the encodings above.
        v.soort = codering::onbekend;
        v.naam = breed;
        return v;
    }
    // <?xml version="1.0" encoding="windows-1252"?>, nothing before it.
    if (document.substr(0, 5) != "<?xml" || document.size() < 6 || !is_blank(document[5])) return v;
    const std::size_t einde = document.find("?>");
    if (einde == std::string_view::npos) return v;
    const std::string_view verklaring = document.substr(0, einde);
    // An "encoding" without '=' and a quoted value after it is passed over and the search goes on.
    // The view ends before "?>", so nothing later in the document can match.
    for (std::size_t p = verklaring.find("encoding"); p != std::string_view::npos;
         p = verklaring.find("encoding", p + 1)) {
        const auto waarde = geciteerde_waarde(verklaring, p + 8);
        if (!waarde) continue;
        v.gevonden = true;
        v.naam = *waarde;
        // A declared name that is in no table still counts as found, with the kind onbekend.
        v.soort = codering_van_naam(v.naam);
        return v;
    }
    return v;
}

std::string_view charset_uit_content(std::string_view content) {
    // As browsers read it: "charset" in any case, then blanks, '=', blanks,
    // and the name, quoted or up to a blank or ';'.
    for (std::size_t p = 0; p + 7 <= content.size(); ++p) {
        if (!gelijk_ascii_klein(content.substr(p, 7), "charset")) continue;
        std::size_t q = p + 7;
        while (q < content.size() && is_blank(content[q])) ++q;
        // Without '=' this was not the parameter, so a later "charset" may still match. Once '='
        // is seen the answer is final, even when it is empty because the value is missing or its
        // quote never closes.
        if (q >= content.size() || content[q] != '=') continue;
        ++q;
        while (q < content.size() && is_blank(content[q])) ++q;
        if (q >= content.size()) return {};
        if (content[q] == '"' || content[q] == '\'') {
            const std::size_t slot = content.find(content[q], q + 1);
            if (slot == std::string_view::npos) return {};
            return content.substr(q + 1, slot - q - 1);
        }
        std::size_t eind = q;
        while (eind < content.size() && !is_blank(content[eind]) && content[eind] != ';') ++eind;
        return content.substr(q, eind - q);
    }
    return {};
}

// The text must not be empty, since the first byte is read at once. The result is at least 1, so a
// loop that adds it moves forward.
std::size_t utf8_stap(std::string_view tekst, bool& geldig) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(tekst[i]); };
    const unsigned char eerste = byte(0);
    geldig = true;
    if (eerste < 0x80) return 1;
    std::size_t nodig = 0;
    // Only the second byte has a narrower range: after E0 and F0 it shuts out overlong forms,
    // after ED the surrogates, after F4 anything above 0x10FFFF.
    unsigned char laag = 0x80, hoog = 0xBF;  // the second byte's range
    if (eerste >= 0xC2 && eerste <= 0xDF) {
        nodig = 1;
    } else if (eerste >= 0xE0 && eerste <= 0xEF) {
        nodig = 2;
        if (eerste == 0xE0) laag = 0xA0;
        if (eerste == 0xED) hoog = 0x9F;
    } else if (eerste >= 0xF0 && eerste <= 0xF4) {
        nodig = 3;
        if (eerste == 0xF0) laag = 0x90;
        if (eerste == 0xF4) hoog = 0x8F;
    } else {
        geldig = false;
        return 1;
    }
    std::size_t n = 1;
    for (; n <= nodig; ++n) {
        if (n >= tekst.size()) break;
        const unsigned char b = byte(n);
        const unsigned char l = n == 1 ? laag : 0x80;
        const unsigned char h = n == 1 ? hoog : 0xBF;
        // The byte that does not fit is left for the next call: E2 82 41 gives 2 and not valid,
        // and 41 is then read as a letter.
        if (b < l || b > h) break;
    }
    geldig = n == nodig + 1;
    return n;
}

// The caller provides room for four bytes. 0x20AC, for example, takes the three-byte form and
// becomes E2 82 AC.
std::size_t schrijf_utf8(std::uint32_t c, char* uit) {
    if (c < 0x80) {
        uit[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        uit[0] = static_cast<char>(0xC0 | (c >> 6));
        uit[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        uit[0] = static_cast<char>(0xE0 | (c >> 12));
        uit[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        uit[2] = static_cast<char>(0x80 | (c & 0x3F));
        return 3;
    }
    uit[0] = static_cast<char>(0xF0 | (c >> 18));
    uit[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    uit[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    uit[3] = static_cast<char>(0x80 | (c & 0x3F));
    return 4;
}

// Three bytes suffice, as no 8-bit code point here exceeds 0xFFFF. The limits must stay equal to
// those in schrijf_utf8.
std::size_t utf8_lengte(codering c, unsigned char byte) {
    const std::uint32_t code_point = code_point_van(c, byte);
    return code_point < 0x80 ? 1 : code_point < 0x800 ? 2 : 3;
}

// The first pass adds up the exact length so that the second appends without growing the string.
// The source may not be a view of uit, which is cleared before the second pass.
void naar_utf8(std::string_view bron, codering c, std::string& uit) {
    std::size_t lengte = 0;
    for (const char b : bron) lengte += utf8_lengte(c, static_cast<unsigned char>(b));
    uit.clear();
    uit.reserve(lengte);
    char teken[4];
    for (const char b : bron) uit.append(teken, schrijf_utf8(code_point_van(c, static_cast<unsigned char>(b)), teken));
}

bool utf16_naar_utf8(std::string_view bron, bool groot, std::string& uit) {
    uit.clear();
    if (bron.size() % 2 != 0) return false;
    // An upper bound: a two-byte unit becomes at most three bytes, and a surrogate pair four bytes
    // for four.
    uit.reserve(bron.size() + bron.size() / 2);
    auto eenheid = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bron[i]);
        const auto b = static_cast<unsigned char>(bron[i + 1]);
        return static_cast<std::uint32_t>(groot ? (a << 8) | b : (b << 8) | a);
    };
    char teken[4];
    for (std::size_t i = 0; i < bron.size(); i += 2) {
        std::uint32_t c = eenheid(i);
        // A low half is taken together with its high half below, so one met here stands alone. On
        // failure uit may hold the part already converted.
        if (c >= 0xDC00 && c <= 0xDFFF) return false;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 2 >= bron.size()) return false;
            const std::uint32_t laag = eenheid(i + 2);
            if (laag < 0xDC00 || laag > 0xDFFF) return false;
            // D83D DE00, for example, gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (laag - 0xDC00);
            i += 2;
        }
        uit.append(teken, schrijf_utf8(c, teken));
    }
    return true;
}

bool utf8_naar_utf16(std::string_view bron, bool groot, std::string& uit) {
    uit.clear();
    uit.reserve(bron.size() * 2);
    auto schrijf = [&](std::uint32_t e) {
        const char hoog = static_cast<char>(e >> 8), laag = static_cast<char>(e & 0xFF);
        uit += groot ? hoog : laag;
        uit += groot ? laag : hoog;
    };
    for (std::size_t i = 0; i < bron.size();) {
        bool geldig = false;
        const std::size_t n = utf8_stap(bron.substr(i), geldig);
        if (!geldig) return false;
        const auto b0 = static_cast<unsigned char>(bron[i]);
        // The mask keeps the payload of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
        // for four. ASCII is kept apart because the shift would cut off its bit 6.
        std::uint32_t c = n == 1 ? b0 : b0 & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(bron[i + k]) & 0x3F);
        // The reverse of the pairing above: 0x1F600 leaves 0xF600, written as D83D and DE00.
        // Smaller values fit in one unit and cannot be surrogates, which utf8_stap has refused.
        if (c >= 0x10000) {
            c -= 0x10000;
            schrijf(0xD800 + (c >> 10));
            schrijf(0xDC00 + (c & 0x3FF));
        } else {
            schrijf(c);
        }
        i += n;
    }
    return true;
}

}  // namespace kwistelaar
