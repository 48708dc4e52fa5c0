#include "tekst/woord.h"

namespace kwistelaar {

// Not inlined: the compiler looks a thread's variable in a shared library up
// again after every call it cannot see into, which costs more per word than
// this one call.
[[gnu::noinline]] werkplaats& eigen_werkplaats() {
    thread_local werkplaats w;
    return w;
}


bool zet_woord_om(std::string_view utf8, werkplaats& w, bool afkappen) {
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
