// afbreken_html for a document of a book, which shares the book's time.
#pragma once

#include <string>
#include <string_view>

#include "kwistelaar/afbreken.h"

namespace kwistelaar {

// Past `tot`, in processortijd(), the document is too heavy, whatever its
// own share of time.
std::string afbreken_html_tot(std::string_view document, const opties& o, html_verslag& verslag, double tot);

}  // namespace kwistelaar
