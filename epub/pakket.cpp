/*
 * Turns the XML files that describe an EPUB into archive names and flags that afbreken_epub can
 * match against zip entries. Each reader fills a gebeurtenissen with lambdas that capture its
 * local variables, hands it to doorloop for a single expat pass, and uses what was gathered
 * afterwards. Every href or URI goes through los_op, so names from the manifest, guide, landmarks
 * and encryption list compare equal as plain strings. The full-path from the container is taken as
 * written, and its folder becomes the base for the package's hrefs.
 */
#include "epub/pakket.h"

#include <expat.h>

#include <climits>
#include <functional>
#include <map>
#include <set>

namespace kwistelaar::epub {

namespace {

// Expat puts this between namespace URI and local name. XML 1.0 allows no such control character,
// so it can't occur in either part and the first one found is the split.
constexpr char scheider = '\x01';

// The local name of an element or attribute as expat gives it with namespaces.
std::string_view lokaal(const XML_Char* naam) {
    const std::string_view n = naam;
    const std::size_t s = n.find(scheider);
    return s == std::string_view::npos ? n : n.substr(s + 1);
}
std::string_view ruimte(const XML_Char* naam) {
    const std::string_view n = naam;
    const std::size_t s = n.find(scheider);
    return s == std::string_view::npos ? std::string_view() : n.substr(0, s);
}

using attributen = std::map<std::string, std::string, std::less<>>;

// Handlers for one pass; one left unset is skipped. The views and the attribute map last only for
// the call, so a handler must copy what it keeps.
struct gebeurtenissen {
    std::function<void(std::string_view ruimte, std::string_view naam, const attributen&)> begin;
    std::function<void(std::string_view naam)> einde;
    std::function<void(std::string_view tekst)> tekst;
};

// False when the document is not well-formed.
bool doorloop(std::string_view document, gebeurtenissen& g) {
    // XML_Parse takes its length as an int, so a larger document is refused before the cast.
    if (document.size() >= static_cast<std::size_t>(INT_MAX)) return false;
    XML_Parser p = XML_ParserCreateNS(nullptr, scheider);
    if (p == nullptr) return false;
    XML_SetUserData(p, &g);
    XML_SetElementHandler(
        p,
        [](void* u, const XML_Char* naam, const XML_Char** a) {
            auto& g = *static_cast<gebeurtenissen*>(u);
            if (!g.begin) return;
            attributen at;
            // Expat gives names and values alternately, ended by a null. Prefixes are dropped
            // here, and emplace keeps the first of two attributes that share a local name.
            for (; *a != nullptr; a += 2) at.emplace(std::string(lokaal(a[0])), a[1]);
            g.begin(ruimte(naam), lokaal(naam), at);
        },
        [](void* u, const XML_Char* naam) {
            auto& g = *static_cast<gebeurtenissen*>(u);
            if (g.einde) g.einde(lokaal(naam));
        });
    XML_SetCharacterDataHandler(p, [](void* u, const XML_Char* s, int n) {
        auto& g = *static_cast<gebeurtenissen*>(u);
        if (g.tekst && n > 0) g.tekst({s, static_cast<std::size_t>(n)});
    });
    // Handlers have already run for everything before an error, so on false the caller may hold
    // partial results.
    const bool goed = XML_Parse(p, document.data(), static_cast<int>(document.size()), XML_TRUE) == XML_STATUS_OK;
    XML_ParserFree(p);
    return goed;
}

// A missing attribute and an empty one both give an empty view. The view points into the map.
std::string_view waarde(const attributen& a, std::string_view naam) {
    const auto p = a.find(naam);
    return p == a.end() ? std::string_view() : std::string_view(p->second);
}

// Compares whole words of a whitespace-separated list: "nav" is found in "scripted nav" but not in
// "navigation".
bool heeft_woord(std::string_view lijst, std::string_view woord) {
    while (!lijst.empty()) {
        while (!lijst.empty() &&
               (lijst.front() == ' ' || lijst.front() == '\t' || lijst.front() == '\n' || lijst.front() == '\r'))
            lijst.remove_prefix(1);
        std::size_t n = 0;
        while (n < lijst.size() && lijst[n] != ' ' && lijst[n] != '\t' && lijst[n] != '\n' && lijst[n] != '\r') ++n;
        if (lijst.substr(0, n) == woord) return true;
        lijst.remove_prefix(n);
    }
    return false;
}

int hexwaarde(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // Setting bit 0x20 folds capitals to lower case: 'C' becomes 'c', which gives 12.
    if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f') return (c | 0x20) - 'a' + 10;
    return -1;
}

}  // namespace

std::string los_op(std::string_view map, std::string_view href) {
    // A fragment or query names no other entry.
    href = href.substr(0, href.find_first_of("#?"));
    // Decoding comes after the fragment is cut, so %23 stays a '#' in the name, and before the
    // split, so an encoded slash or dot counts as a real one. A '%' without two hex digits is kept
    // literally. From "OEBPS/", "../Text/a%20b.xhtml#p" gives "Text/a b.xhtml".
    std::string gedecodeerd;
    for (std::size_t i = 0; i < href.size(); ++i) {
        if (href[i] == '%' && i + 2 < href.size() && hexwaarde(href[i + 1]) >= 0 && hexwaarde(href[i + 2]) >= 0) {
            gedecodeerd += static_cast<char>(hexwaarde(href[i + 1]) * 16 + hexwaarde(href[i + 2]));
            i += 2;
        } else {
            gedecodeerd += href[i];
        }
    }
    // A leading slash means the root of the archive, so the folder is left out.
    std::string pad = gedecodeerd.starts_with('/') ? gedecodeerd.substr(1) : std::string(map) + gedecodeerd;
    std::vector<std::string> delen;
    std::size_t begin = 0;
    while (begin <= pad.size()) {
        std::size_t eind = pad.find('/', begin);
        if (eind == std::string::npos) eind = pad.size();
        const std::string deel = pad.substr(begin, eind - begin);
        if (deel == "..") {
            if (delen.empty()) return "";
            delen.pop_back();
        } else if (!deel.empty() && deel != ".") {
            delen.push_back(deel);
        }
        // Steps past the slash; after the last part this is size + 1, which ends the loop.
        begin = eind + 1;
    }
    std::string uit;
    for (const std::string& d : delen) {
        if (!uit.empty()) uit += '/';
        uit += d;
    }
    return uit;
}

std::string pakketpad(std::string_view container) {
    std::string pad;
    gebeurtenissen g;
    g.begin = [&](std::string_view, std::string_view naam, const attributen& a) {
        // A rootfile of another media-type is passed over; one that states none is accepted.
        if (naam == "rootfile" && pad.empty()) {
            const std::string_view soort = waarde(a, "media-type");
            if (soort.empty() || soort == "application/oebps-package+xml") pad = waarde(a, "full-path");
        }
    };
    if (!doorloop(container, g)) return "";
    return pad;
}

pakket lees_pakket(std::string_view document, std::string_view pad) {
    const std::size_t slash = pad.rfind('/');
    // Keeps the trailing slash, since los_op simply joins: "OEBPS/content.opf" gives "OEBPS/", and
    // a package at the root gives an empty folder.
    const std::string map(slash == std::string_view::npos ? std::string_view() : pad.substr(0, slash + 1));
    pakket p;
    std::string toc;  // the spine's NCX
    bool in_taal = false;
    bool manifest = false;
    // Held back until the parse is done, because the spine's toc and the guide's references, which
    // decide navigatie and kop, can follow the manifest.
    std::vector<std::pair<std::string, onderdeel>> items;
    std::set<std::string> koppen;  // from the guide
    gebeurtenissen g;
    g.begin = [&](std::string_view ruimte, std::string_view naam, const attributen& a) {
        if (naam == "language" && ruimte == "http://purl.org/dc/elements/1.1/" && p.taal.empty()) {
            in_taal = true;
        } else if (naam == "manifest") {
            manifest = true;
        } else if (naam == "item") {
            onderdeel o;
            o.naam = los_op(map, waarde(a, "href"));
            o.soort = waarde(a, "media-type");
            o.nav = heeft_woord(waarde(a, "properties"), "nav");
            o.navigatie = o.nav || o.soort == "application/x-dtbncx+xml";
            items.emplace_back(std::string(waarde(a, "id")), std::move(o));
        } else if (naam == "spine") {
            toc = waarde(a, "toc");
        } else if (naam == "reference") {
            const std::string_view soort = waarde(a, "type");
            if (soort == "toc" || soort == "title-page" || soort == "titlepage")
                koppen.insert(los_op(map, waarde(a, "href")));
        }
    };
    g.einde = [&](std::string_view naam) {
        if (naam == "language") in_taal = false;
    };
    g.tekst = [&](std::string_view t) {
        // Expat may deliver one text in several pieces, so they are appended.
        if (in_taal) p.taal += t;
    };
    // gelezen is still false here and onderdelen empty, though taal may already hold text.
    if (!doorloop(document, g) || !manifest) return p;
    for (auto& [id, o] : items) {
        // Without the empty check, an item lacking an id would match a spine lacking a toc and be
        // skipped as navigation.
        if (!toc.empty() && id == toc) o.navigatie = true;
        o.kop = koppen.count(o.naam) > 0;
        p.onderdelen.push_back(std::move(o));
    }
    const std::size_t b = p.taal.find_first_not_of(" \t\r\n");
    // Trims the whitespace around the text: in "\n nl-NL " the first kept index is 2 and the last
    // 6, so 5 characters remain.
    p.taal = b == std::string::npos ? "" : p.taal.substr(b, p.taal.find_last_not_of(" \t\r\n") - b + 1);
    p.gelezen = true;
    return p;
}

std::set<std::string> landmarken(std::string_view nav, std::string_view pad) {
    const std::size_t slash = pad.rfind('/');
    const std::string map(slash == std::string_view::npos ? std::string_view() : pad.substr(0, slash + 1));
    std::set<std::string> namen;
    int in_landmarken = 0;  // depth inside <nav epub:type="landmarks">
    gebeurtenissen g;
    g.begin = [&](std::string_view, std::string_view naam, const attributen& a) {
        // Attributes come by their local name: epub:type is "type".
        const std::string_view soort = waarde(a, "type");
        // Once inside, every element raises the depth, whatever its name, because einde lowers it
        // for every end tag. With nav, ol, li and a open it is 4, and it is back at 0 exactly when
        // that nav closes.
        if (in_landmarken > 0) {
            ++in_landmarken;
        } else if (naam == "nav" && heeft_woord(soort, "landmarks")) {
            in_landmarken = 1;
        }
        if (in_landmarken > 0 && naam == "a" &&
            (heeft_woord(soort, "toc") || heeft_woord(soort, "titlepage") || heeft_woord(soort, "halftitlepage")))
            namen.insert(los_op(map, waarde(a, "href")));
    };
    g.einde = [&](std::string_view) {
        if (in_landmarken > 0) --in_landmarken;
    };
    if (!doorloop(nav, g)) return {};
    return namen;
}

bool versleuteld(std::string_view encryptie, std::set<std::string>& namen) {
    gebeurtenissen g;
    g.begin = [&](std::string_view, std::string_view naam, const attributen& a) {
        if (naam == "CipherReference") {
            // Resolved from the root of the archive, not from the package's folder.
            const std::string n = los_op("", waarde(a, "URI"));
            if (!n.empty()) namen.insert(n);
        }
    };
    // On false, names found before the error remain in namen.
    return doorloop(encryptie, g);
}

}  // namespace kwistelaar::epub
