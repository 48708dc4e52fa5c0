/*
 * Takes a UTF-8 word through conversion into w.o and codes in w.codes to deel_woord, every step
 * overwriting the same workspace.
 */
#include "kwistelaar/woord.h"

namespace kwistelaar {

bool zet_woord_om(std::string_view utf8, werkplaats& w, bool afkappen) {
    // A refusal here leaves w.o holding the previous word.
    if (!afkappen && utf8.size() > max_woordbytes) return false;
    const omgezet_woord& tekst = zet_om(utf8.substr(0, max_woordbytes), w.o);
    return afkappen || tekst.volledig;
}

deling deel_omgezet(werkplaats& w) {
    codeer_woord(w.o.woord().windows1252(), w.codes);
    return deel_woord(w.codes, w.s);
}

deling deel_utf8(std::string_view utf8, werkplaats& w, bool afkappen) {
    if (!zet_woord_om(utf8, w, afkappen)) return {afloop::te_lang, {}};
    return deel_omgezet(w);
}

}  // namespace kwistelaar
