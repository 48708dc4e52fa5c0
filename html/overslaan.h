// The elements HTML and XHTML leave alone: those whose text is no prose, and
// those an author asks to leave alone (opties::overslaan): by name, by class
// and by id, as "h1,.command,#inhoud".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kwistelaar/afbreken.h"

namespace kwistelaar {

// An element of kwistelaar/geen_proza.h's list, whose text is no prose to
// divide. Names count in any case.
bool is_geen_proza(std::string_view naam);

// The elements whose text is a name or a title, which a producer wants
// whole unless opties::kopsoorten says otherwise: the headings h1 to h6,
// figcaption and th by name (in any case), and any element whose epub:type
// (a list separated by white space) marks a title page, a title or a table
// of contents, or whose class is that of a title page or one of its lines
// (titlepage; title, subtitle, author, date as pandoc writes them), as EPUB 2
// title pages have it where there is no epub:type.
bool is_kop(std::string_view naam, std::string_view epub_type, std::string_view klassen);

// Whether an element inside a heading (h1 to h6) ends it: a block, which a
// heading cannot hold. A heading left open in sloppy HTML (<h2>...</P>)
// holds the rest of the page in the parser's tree, and its paragraphs are
// prose all the same.
bool is_kopregel(std::string_view naam);
bool beeindigt_kopregel(std::string_view naam);

class overslaglijst {
public:
    explicit overslaglijst(std::string_view selectors);
    bool leeg() const { return namen_.empty() && klassen_.empty() && ids_.empty(); }
    // An element by its name, the value of its class attribute (classes
    // separated by white space) and of its id. Names count in any case, as
    // HTML has them; classes and ids as written.
    bool past(std::string_view naam, std::string_view klassen, std::string_view id) const;

private:
    std::vector<std::string> namen_, klassen_, ids_;
};

}  // namespace kwistelaar
