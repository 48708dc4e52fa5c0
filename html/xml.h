// XHTML read as XML, by expat: what makes a document XML, and its division
// under the same rules as HTML.
#pragma once

#include <string>
#include <string_view>

#include "kwistelaar/afbreken.h"

namespace kwistelaar {

// An XML declaration at the start, or a root html element in the XHTML
// namespace; a byte order mark, blanks, comments, processing instructions
// and a doctype may come before the root.
bool is_xml(std::string_view document);

// `nederlands` is the language of text that no xml:lang or lang sets: a
// document on its own is Dutch, an EPUB's is the package's language.
// Past `tot`, in processortijd(), the document is too heavy, whatever its
// own share of time.
std::string afbreken_xml(std::string_view document, const opties& o, bool nederlands, html_verslag& verslag,
                         double tot);

}  // namespace kwistelaar
