// The text of one text node as a reader sees it, with the character
// references decoded, and where each of its characters stands in the source.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kwistelaar {

// Decodes one character reference at the start of `bron` ('&' included) as
// HTML does in text: &#N; &#xH; and the named ones, the old names also
// without ';'. Appends what it stands for to `uit` and gives the bytes it
// takes, or 0 when the '&' starts none.
std::size_t lees_verwijzing(std::string_view bron, std::string& uit);

// Whether a text goes on with the word that the text before it ended in:
// with only inline markup between, as in <b>ge</b>zellig or a drop
// capital's <span>O</span>ndertussen, the two are pieces of one word,
// which a word count leaves out. Elements are told by their local name.
class woordnaad {
public:
    // An element begins or ends; one that is not inline parts the words
    // around it.
    void element(std::string_view naam);
    // Markup or text that is not read parts them too.
    void grens() { open_ = false; }
    // The next text: whether it goes on with the word before it.
    bool tekst(std::string_view t);

private:
    bool open_ = false;  // the text before ended in a letter
};

// Whether a text begins or ends with white space, as running text reads it.
bool begint_wit(std::string_view tekst);
bool eindigt_wit(std::string_view tekst);

// Whether an element of HTML runs on in the line, inside a word too.
bool is_inline(std::string_view naam);

class knooptekst {
public:
    // Reads the source of a text node, `bron`, which the parser read as
    // `verwacht`. Markup that the parser skipped inside it (an end tag
    // without an element to close, a second doctype) becomes a blank, which
    // ends a word. A control character or noncharacter stays as it is
    // written, whether the parser kept it, dropped it (NUL) or read it as
    // U+FFFD. False when the source does not come out as `verwacht`: then
    // the node is left alone.
    bool lees(std::string_view bron, std::string_view verwacht);

    // The decoded text, which the parser's own text equals but for the blanks
    // and the control characters.
    std::string_view tekst() const { return tekst_; }

    // The offset in `bron` of the character that starts at `plaats` in the
    // decoded text, or geen_plaats when `plaats` lies inside what one
    // character reference, line end or piece of markup became. The places
    // must be asked in ascending order; lees starts the order anew.
    static constexpr std::size_t geen_plaats = static_cast<std::size_t>(-1);
    std::size_t bron_van(std::size_t plaats);

private:
    // Where a piece of source and the text it became differ in length:
    // everything between two of them is copied as it is.
    struct sprong {
        std::uint32_t tekst_begin, tekst_eind, bron_begin, bron_eind;
    };
    void neem(std::size_t bron_lengte, std::string_view gedecodeerd);

    std::string tekst_;
    std::string verwijzing_;
    std::vector<sprong> sprongen_;
    std::size_t gelezen_ = 0;   // bytes of `bron` read
    std::size_t gevraagd_ = 0;  // sprongen_ before the last place asked
};

}  // namespace kwistelaar
