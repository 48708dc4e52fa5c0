// What a kw_afbreker of the C header is, and what every call of the seam
// shares: no exception gets past it, and a result goes into the caller's
// buffer in one way.
#pragma once

#include <cstddef>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

#include "kwistelaar/afbreken.h"
#include "kwistelaar/kwistelaar.h"

struct kw_afbreker {
    kwistelaar::opties o;
    // What o points to, owned here, since a C caller's strings need not
    // outlive the call that set them.
    std::string scheiding;
    std::string overslaan;
    kwistelaar::uitzonderingen lijst;
    std::string leesmelding;
};

namespace kwistelaar::c {

// Runs one call of the seam: what the library throws comes back as a code,
// since no C++ exception may unwind into a C caller. A build without
// exceptions (WebAssembly) has nothing to catch.
template <class F>
kw_fout bewaakt(F&& f) noexcept {
#if __cpp_exceptions
    try {
        return f();
    } catch (const std::bad_alloc&) {
        return KW_GEEN_GEHEUGEN;
    } catch (const std::length_error&) {
        // A result longer than a string can hold: no memory would hold it.
        return KW_GEEN_GEHEUGEN;
    } catch (...) {
        return KW_INTERNE_FOUT;
    }
#else
    return f();
#endif
}

// Text from the caller: NULL is the empty text only when its length is 0.
inline bool lees(const char* p, std::size_t lengte, std::string_view& uit) {
    if (p == nullptr && lengte > 0) return false;
    uit = p == nullptr ? std::string_view() : std::string_view(p, lengte);
    return true;
}

inline kw_fout controleer_uitvoer(const char* uit, std::size_t ruimte, const std::size_t* uitlengte) {
    return uitlengte == nullptr || (uit == nullptr && ruimte > 0) ? KW_NULWIJZER : KW_GOED;
}

// A result as snprintf writes one: with a NUL after it, or nothing at all
// when the room holds not both.
inline kw_fout schrijf_in(std::string_view tekst, char* uit, std::size_t ruimte, std::size_t* uitlengte) {
    *uitlengte = tekst.size();
    if (ruimte <= tekst.size()) return KW_TE_KLEIN;
    if (!tekst.empty()) std::memcpy(uit, tekst.data(), tekst.size());
    uit[tekst.size()] = '\0';
    return KW_GOED;
}

// What a call keeps between calls of its thread, so that a caller that
// divides word after word allocates nothing once it has grown. WebAssembly's
// one thread never exits, and its libc has nothing to run a thread's
// destructors with. A call that needs two of one type numbers them.
template <class T, int nummer = 0>
T& eigen() {
#if defined(__wasi__)
    static T t;
#else
    thread_local T t;
#endif
    return t;
}

// A list of offsets into the caller's room, as schrijf_in writes a text.
template <class L>
kw_fout schrijf_plaatsen(const L& lijst, std::size_t* plaatsen, std::size_t ruimte, std::size_t* aantal) {
    *aantal = lijst.size();
    if (lijst.size() > ruimte) return KW_TE_KLEIN;
    std::size_t i = 0;
    for (const std::size_t p : lijst) plaatsen[i++] = p;
    return KW_GOED;
}

}  // namespace kwistelaar::c
