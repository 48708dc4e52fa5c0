/*
 * Sorts elements by name, class, id and epub:type into those to skip, those that hold a title, and
 * the blocks that end an open heading. The element tests keep no state, so the caller must carry a
 * result down to child elements, as begin_element in html/xml.cpp does on its stack. An author's
 * selector list is split in the same way twice: onleesbare_keuze only checks it, while
 * overslaglijst stores it by kind for past to search and reports no errors.
 */
#include "html/overslaan.h"

#include "html/blanco.h"
#include "kwistelaar/geen_proza.h"
#include "typografie/ascii.h"

namespace kwistelaar {

namespace {

std::string_view zonder_blanks(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

bool is_geen_proza(std::string_view naam) {
    for (const std::string_view n : geen_proza)
        if (gelijk_ascii_klein(naam, n)) return true;
    return false;
}

namespace {

// One word of a list separated by white space, as class and epub:type hold them.
bool heeft_woord(std::string_view lijst, std::string_view woord) {
    // Each round drops the blanks and then one word, so "  toc  title" yields "toc" and then
    // "title". Whole words are compared, case included: "subtitle" does not match "title".
    while (!lijst.empty()) {
        while (!lijst.empty() && is_blank(lijst.front())) lijst.remove_prefix(1);
        std::size_t n = 0;
        while (n < lijst.size() && !is_blank(lijst[n])) ++n;
        if (lijst.substr(0, n) == woord) return true;
        lijst.remove_prefix(n);
    }
    return false;
}

bool is_naamteken(char c, bool eerste) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return letter || (!eerste && ((c >= '0' && c <= '9') || c == '-' || c == '_'));
}

}  // namespace

bool is_kop(std::string_view naam, std::string_view epub_type, std::string_view klassen) {
    static constexpr std::string_view namen[] = {"h1", "h2", "h3", "h4", "h5", "h6", "figcaption", "th"};
    for (const std::string_view n : namen)
        if (gelijk_ascii_klein(naam, n)) return true;
    // EPUB 2 has no epub:type: a title page says what it is by its class,
    // the page's own (titlepage) or its lines' (pandoc's title, subtitle,
    // author and date), and names and titles are not divided.
    static constexpr std::string_view klassen_titel[] = {"titlepage", "title", "subtitle", "author", "date"};
    for (const std::string_view k : klassen_titel)
        if (heeft_woord(klassen, k)) return true;
    // The class test has to come before this return, or title pages without epub:type would be
    // missed.
    if (epub_type.empty()) return false;
    static constexpr std::string_view soorten[] = {"titlepage", "halftitlepage", "title",
                                                   "fulltitle", "subtitle",      "toc"};
    for (const std::string_view s : soorten)
        if (heeft_woord(epub_type, s)) return true;
    return false;
}

bool is_kopregel(std::string_view naam) {
    // Setting bit 0x20 turns 'H' into 'h', and no other byte but 'h' itself gives that result. The
    // size test comes first so that both indexes exist; "hr" fails on its second character.
    return naam.size() == 2 && (naam[0] | 0x20) == 'h' && naam[1] >= '1' && naam[1] <= '6';
}

// Headings are not in the list, so an h2 inside an open h1 does not end it.
bool beeindigt_kopregel(std::string_view naam) {
    static constexpr std::string_view namen[] = {"p",      "div",    "ul",         "ol",      "li",
                                                 "dl",     "table",  "section",    "article", "aside",
                                                 "header", "footer", "blockquote", "figure",  "address"};
    for (const std::string_view n : namen)
        if (gelijk_ascii_klein(naam, n)) return true;
    return false;
}

// Gives the first selector that cannot be read, or nullopt when all can. The result is a view into
// `selectors`, so it lasts no longer than that text.
std::optional<std::string_view> onleesbare_keuze(std::string_view selectors) {
    while (!selectors.empty()) {
        const std::size_t komma = selectors.find(',');
        const std::string_view s = zonder_blanks(selectors.substr(0, komma));
        // Without the npos case, komma + 1 would wrap to 0 and the last selector would be read
        // forever.
        selectors = komma == std::string_view::npos ? std::string_view() : selectors.substr(komma + 1);
        if (s.empty()) continue;
        // A class or an id is anything up to what would start another
        // selector; a name is letters, then digits, '-' and '_' too.
        const bool teken = s.front() == '.' || s.front() == '#';
        // A lone '.' or '#' names nothing and is refused.
        bool goed = !teken || s.size() > 1;
        for (std::size_t i = teken ? 1 : 0; goed && i < s.size(); ++i) {
            const char c = s[i];
            // ".a.b" stops at its second '.', "p>a" at '>', and "1h" at once, as a name must start
            // with a letter.
            goed = teken ? !is_blank(c) && std::string_view(".#>+~*[]():\\\"'").find(c) == std::string_view::npos
                         : is_naamteken(c, i == 0);
        }
        if (!goed) return s;
    }
    return std::nullopt;
}

overslaglijst::overslaglijst(std::string_view selectors) {
    while (!selectors.empty()) {
        const std::size_t komma = selectors.find(',');
        const std::string_view s = zonder_blanks(selectors.substr(0, komma));
        selectors = komma == std::string_view::npos ? std::string_view() : selectors.substr(komma + 1);
        if (s.empty()) continue;
        if (s.front() == '.' && s.size() > 1) {
            klassen_.emplace_back(s.substr(1));
        } else if (s.front() == '#' && s.size() > 1) {
            ids_.emplace_back(s.substr(1));
        } else {
            std::string naam;
            // Stored in lower case, the form in which the fixed lists above also reach
            // gelijk_ascii_klein.
            for (const char c : s) naam += ascii_klein(c);
            namen_.push_back(std::move(naam));
        }
    }
}

bool overslaglijst::past(std::string_view naam, std::string_view klassen, std::string_view id) const {
    for (const std::string& n : namen_)
        if (gelijk_ascii_klein(naam, n)) return true;
    if (!id.empty()) {
        for (const std::string& i : ids_)
            if (i == id) return true;
    }
    if (klassen_.empty()) return false;
    while (!klassen.empty()) {
        while (!klassen.empty() && is_blank(klassen.front())) klassen.remove_prefix(1);
        std::size_t n = 0;
        while (n < klassen.size() && !is_blank(klassen[n])) ++n;
        const std::string_view klasse = klassen.substr(0, n);
        klassen.remove_prefix(n);
        // Blanks at the end of the attribute leave an empty last word.
        if (klasse.empty()) continue;
        for (const std::string& k : klassen_)
            if (k == klasse) return true;
    }
    return false;
}

}  // namespace kwistelaar
