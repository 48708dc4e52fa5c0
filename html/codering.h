// Which encoding an HTML document is written in, and its text as UTF-8 for
// the parser, which reads nothing else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "kwistelaar/afbreken.h"
#include "kwistelaar/brede_codering.h"

namespace kwistelaar {

// The encodings read; every byte of the two 8-bit ones is a character.
enum class codering : std::uint8_t { utf8, windows1252, iso8859_15, onbekend };

// An encoding by one of the names that browsers accept for it, in any case
// and with blanks around it: latin1, iso-8859-1 and us-ascii are read as
// windows-1252, as browsers do. A UTF-16 name means UTF-8, since a document
// whose declaration can be read as ASCII is not UTF-16.
codering codering_van_naam(std::string_view naam);

// The name the library reports for an encoding it reads.
std::string_view naam_van(codering c);

// What the document says before any element: a byte order mark, or an XML
// declaration with an encoding.
struct begin_verklaring {
    bool gevonden = false;
    codering soort = codering::utf8;
    std::string_view naam;  // as declared
    std::size_t bom = 0;    // bytes of the byte order mark
};
begin_verklaring lees_begin(std::string_view document);

// The encoding in the content of <meta http-equiv="Content-Type">, as in
// "text/html; charset=windows-1252"; empty when it names none.
std::string_view charset_uit_content(std::string_view content);

// The bytes of an 8-bit encoding as UTF-8, and how many bytes of UTF-8 each
// byte becomes.
void naar_utf8(std::string_view bron, codering c, std::string& uit);
std::size_t utf8_lengte(codering c, unsigned char byte);

// The bytes a code point takes in UTF-8 (1 to 4), written to uit.
std::size_t schrijf_utf8(std::uint32_t code_point, char* uit);

// A document in UTF-16 as UTF-8 and back, for documents that are read and
// written in their own encoding: the byte order mark stays out of it, and
// `groot` is big endian. False for UTF-16 that cannot be read (an odd
// length, a surrogate without its other half) and for UTF-8 that is not
// valid, which nothing round trips.
bool utf16_naar_utf8(std::string_view bron, bool groot, std::string& uit);
bool utf8_naar_utf16(std::string_view bron, bool groot, std::string& uit);

// How many bytes from the start of `tekst` form one code point of valid
// UTF-8, or, when they do not, the longest start of one that they hold
// (at least 1), which a browser reads as one U+FFFD; `geldig` tells which.
// Which UTF-8 is valid is lees_utf8_teken's (kwistelaar/ontsnappen.h), the
// one decoder; this one also measures what is not, and a test holds the two
// to the same answers.
std::size_t utf8_stap(std::string_view tekst, bool& geldig);

// A document in UTF-16 divided as `deel` divides its UTF-8, which sets
// `verslag`, and written back in UTF-16 after the byte order mark it had,
// so that a chapter keeps its own encoding. False, and nothing done, for a
// document that is not in UTF-16.
template <class Deel>
bool in_utf16(std::string_view document, html_verslag& verslag, std::string& uit, Deel&& deel) {
    const std::string_view breed = brede_codering(document);
    if (breed != "utf-16le" && breed != "utf-16be") return false;
    const bool groot = breed == "utf-16be";
    const std::size_t bom = document.starts_with("\xFF\xFE") || document.starts_with("\xFE\xFF") ? 2 : 0;
    std::string utf8;
    bool goed = utf16_naar_utf8(document.substr(bom), groot, utf8);
    if (goed) {
        const std::string nieuw = deel(std::string_view(utf8));
        if (verslag.soort != html_afloop::afgebroken) {
            uit.assign(document);
        } else if (utf8_naar_utf16(nieuw, groot, uit)) {
            uit.insert(0, document.substr(0, bom));
        } else {
            goed = false;
        }
    }
    if (!goed) {
        verslag = {};
        verslag.soort = html_afloop::onbekende_codering;
        uit.assign(document);
    }
    verslag.codering = breed;
    return true;
}

}  // namespace kwistelaar
