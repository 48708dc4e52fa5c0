// The elements whose text is no prose to divide: program text, code and
// preformatted text, text for scripts, form values, the title, and raw text
// that is never shown. The one list, for the library's HTML, XHTML and EPUB
// and, through tabellen.js, for the web package's afbrekenHtml and
// afbrekenDom.
#pragma once

#include <array>
#include <string_view>

namespace kwistelaar {

// In lower case; names count in any case.
inline constexpr std::array<std::string_view, 19> geen_proza = {
    "script",   "style",  "pre",      "listing", "xmp",   "plaintext", "code",    "kbd",      "samp",     "var",
    "textarea", "select", "datalist", "option",  "title", "iframe",    "noembed", "noframes", "template",
};

}  // namespace kwistelaar
