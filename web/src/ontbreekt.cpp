// What the C header has and a WebAssembly module has not: a parser of whole
// documents, since gumbo and expat are not built for it (the package parses
// with parse5 and divides each text node with kw_knoopbreuken); and in
// kwistelaar.wasm, without HTML's table of character names, that call too.
// Each is there all the same, so that the module shows the whole header.
#include <cstddef>

#include "kwistelaar/kwistelaar.h"

kw_fout kw_afbreken_html(const kw_afbreker*, const char*, std::size_t, char*, std::size_t, std::size_t*) {
    return KW_NIET_INGEBOUWD;
}

kw_fout kw_afbreken_html_naar(const kw_afbreker*, const char*, std::size_t, kw_schrijver, void*) {
    return KW_NIET_INGEBOUWD;
}

#if !KWISTELAAR_KNOOPTEKST
kw_fout kw_knoopbreuken(const kw_afbreker*, const char*, std::size_t, const char*, std::size_t, std::size_t*,
                        std::size_t, std::size_t*) {
    return KW_NIET_INGEBOUWD;
}
#endif
