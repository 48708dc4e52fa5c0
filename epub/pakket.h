// What an EPUB says of itself: where its package document lies, what the
// package holds, and which resources are encrypted.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kwistelaar::epub {

// The full-path of the first rootfile in META-INF/container.xml; empty when
// there is none or the file is not well-formed.
std::string pakketpad(std::string_view container);

struct onderdeel {
    std::string naam;        // in the archive, resolved from the package's folder
    std::string soort;       // media-type
    bool navigatie = false;  // the navigation document or the NCX
    bool nav = false;        // the navigation document itself, which may hold landmarks
    bool kop = false;        // the guide names it as the title page or the contents
};

struct pakket {
    bool gelezen = false;  // well-formed, with a manifest
    std::string taal;      // the first dc:language
    std::vector<onderdeel> onderdelen;
};
pakket lees_pakket(std::string_view document, std::string_view pad);

// The documents the landmarks of a navigation document (at `pad`) name as
// the title page or the contents, as names in the archive; nothing when it
// is not well-formed.
std::set<std::string> landmarken(std::string_view nav, std::string_view pad);

// The names of the resources that META-INF/encryption.xml lists; false when
// it is not well-formed, and so does not tell.
bool versleuteld(std::string_view encryptie, std::set<std::string>& namen);

// A name relative to a folder ("OEBPS/"), percent-decoded, with "." and
// ".." resolved; empty when it climbs out of the archive.
std::string los_op(std::string_view map, std::string_view href);

}  // namespace kwistelaar::epub
