#include "kwistelaar/woord.h"

namespace kwistelaar {

deling deel_utf8(std::string_view utf8, werkplaats& w, bool afkappen) {
    if (!afkappen && utf8.size() > max_woordbytes) return {afloop::te_lang, {}};
    const omgezet_woord& tekst = zet_om(utf8.substr(0, max_woordbytes), w.o);
    if (!afkappen && !tekst.volledig) return {afloop::te_lang, {}};
    codeer_woord(tekst.windows1252(), w.codes);
    return deel_woord(w.codes, w.s);
}

}  // namespace kwistelaar
