// The C header's calls: each one the C++ call of the same name behind a
// check of its pointers and values. What a call divides is the library's
// answer, never one of the seam's own.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "kwistelaar/afbreken.h"
#include "kwistelaar/kwistelaar.h"
#include "kwistelaar/leesbaarheid.h"
#include "kwistelaar/lettergrepen.h"
#include "kwistelaar/meldingen.h"
#include "kwistelaar/namen.h"
#include "tekst/c_afbreker.h"
#include "tekst/lezen.h"
#include "tekst/stroom.h"
#include "tekst/uitzonderingen.h"
#include "tekst/woord.h"

#ifndef KWISTELAAR_VERSIE
#define KWISTELAAR_VERSIE "onbekend"
#endif

using namespace kwistelaar;
using namespace kwistelaar::c;

// The seam hands numbers over without a table: kw_zet_soorten passes the bits on as they are, and
// kw_afbreekpunten casts outcomes and kinds. A number compared here that moves on one side stops
// the build.
static_assert(KW_MAX_BREUKEN == breekpunten::max_aantal);
static_assert(KW_ALLE_SOORTEN == alle_soorten);
static_assert(KW_SOORT(KW_UITZONDERING) == bit_van(breeksoort::uitzondering));
static_assert(static_cast<int>(KW_TE_LANG) == static_cast<int>(afloop::te_lang));
static_assert(static_cast<int>(KW_UITZONDERING) == static_cast<int>(breeksoort::uitzondering));
static_assert(static_cast<int>(KW_XML) == static_cast<int>(ontleder::xml));

static_assert(KW_LETTERGREPEN == static_cast<int>(regelset::lettergrepen) &&
              KW_TYPOGRAFISCH == static_cast<int>(regelset::typografisch));

namespace {

// The list is looked at only when it holds a word, so that a divider
// without one divides as fast as the C++ calls without one.
void zet_lijst(kw_afbreker& a) { a.o.uitzonderingen = a.lijst.aantal() > 0 ? &a.lijst : nullptr; }

kw_fout lees_gelukt(kw_afbreker& a, bool gelukt, const detail::leesfout& fout, std::size_t* regel) {
    if (regel != nullptr) *regel = gelukt ? 0 : fout.regel;
    if (gelukt) {
        a.leesmelding.clear();
        // A list that was empty may hold a word now, and o must then begin to point to it. After a
        // failure o.uitzonderingen stays as it was.
        zet_lijst(a);
        return KW_GOED;
    }
    a.leesmelding = fout.tekst();
    return fout.regel == 0 ? KW_ONLEESBAAR : KW_FOUTE_UITZONDERING;
}

}  // namespace

kw_fout kw_nieuwe_afbreker(kw_afbreker** uit) {
    if (uit == nullptr) return KW_NULWIJZER;
    *uit = nullptr;
    // *uit is NULL before the allocation, so a caller that gets KW_GEEN_GEHEUGEN holds no stale
    // pointer, and kw_laat_afbreker accepts that NULL.
    return bewaakt([&] {
        *uit = new kw_afbreker();
        return KW_GOED;
    });
}

void kw_laat_afbreker(kw_afbreker* a) { delete a; }

// NULL with length 0 unsets the option, a pointer with length 0 sets an empty separator, and NULL
// with a length is refused. lees would make one empty text of the first two, so the cases are told
// apart here.
kw_fout kw_zet_scheiding(kw_afbreker* a, const char* scheiding, std::size_t lengte) {
    if (a == nullptr) return KW_GEEN_AFBREKER;
    if (scheiding == nullptr) {
        if (lengte > 0) return KW_NULWIJZER;
        a->o.scheiding.reset();
        return KW_GOED;
    }
    return bewaakt([&] {
        // Copy first, then point o at the copy: assign may move the characters to another buffer,
        // which leaves an earlier view dangling. When assign throws, the old text is unchanged and
        // o still fits it.
        a->scheiding.assign(scheiding, lengte);
        a->o.scheiding = a->scheiding;
        return KW_GOED;
    });
}

kw_fout kw_zet_minimums(kw_afbreker* a, std::size_t links, std::size_t rechts) {
    if (a == nullptr) return KW_GEEN_AFBREKER;
    // Both are unset first, so a call replaces the pair: after (3, 4), a call with (KW_STANDAARD,
    // 2) leaves the left minimum unset, not at 3.
    a->o.min_links.reset();
    a->o.min_rechts.reset();
    if (links != KW_STANDAARD) a->o.min_links = links;
    if (rechts != KW_STANDAARD) a->o.min_rechts = rechts;
    return KW_GOED;
}

kw_fout kw_zet_regels(kw_afbreker* a, kw_regelset regels) {
    if (a == nullptr) return KW_GEEN_AFBREKER;
    // A KW_ name is its enumerator's number, so that a rule set added to
    // regelset and regelsetnamen needs no case here.
    const long n = regels;
    // The standard is the absence of a choice, so it unsets the option. A number out of range,
    // negative ones included, is refused and leaves the earlier choice in place.
    if (n == KW_STANDAARDREGELS) {
        a->o.regels.reset();
    } else if (n >= 0 && static_cast<unsigned long>(n) < regelsetnamen.size()) {
        a->o.regels = static_cast<regelset>(n);
    } else {
        return KW_ONGELDIGE_OPTIE;
    }
    return KW_GOED;
}

kw_fout kw_zet_hoofdletters(kw_afbreker* a, int ja) {
    if (a == nullptr) return KW_GEEN_AFBREKER;
    a->o.hoofdletters = ja != 0;
    return KW_GOED;
}

kw_fout kw_zet_soorten(kw_afbreker* a, unsigned soorten) {
    if (a == nullptr) return KW_GEEN_AFBREKER;
    // One unknown bit refuses the whole set and keeps the earlier one; 0 passes, as a set without
    // kinds.
    if ((soorten & ~alle_soorten) != 0) return KW_ONGELDIGE_OPTIE;
    a->o.soorten = soorten;
    return KW_GOED;
}

kw_fout kw_zet_overslaan(kw_afbreker* a, const char* keuzes, std::size_t lengte) {
    if (a == nullptr) return KW_GEEN_AFBREKER;
    std::string_view k;
    // Unlike in kw_zet_scheiding, NULL with length 0 is the empty text here and does not unset the
    // option.
    if (!lees(keuzes, lengte, k)) return KW_NULWIJZER;
    return bewaakt([&] {
        a->overslaan.assign(k);
        a->o.overslaan = a->overslaan;
        return KW_GOED;
    });
}

kw_fout kw_zet_ontleder(kw_afbreker* a, kw_ontleder o) {
    if (a == nullptr) return KW_GEEN_AFBREKER;
    switch (o) {
        case KW_VANZELF: a->o.ontleden = ontleder::vanzelf; return KW_GOED;
        case KW_HTML: a->o.ontleden = ontleder::html; return KW_GOED;
        case KW_XML: a->o.ontleden = ontleder::xml; return KW_GOED;
        case KW_ONTLEDER_BEREIK: break;
    }
    // Reached by KW_ONTLEDER_BEREIK and by numbers that are no enumerator, which a C caller can
    // pass. Without a default, a compiler can warn when the enum gains a parser that has no case.
    return KW_ONGELDIGE_OPTIE;
}

kw_fout kw_zet_max_grootte(kw_afbreker* a, std::size_t bytes) {
    if (a == nullptr) return KW_GEEN_AFBREKER;
    a->o.max_grootte = bytes;
    return KW_GOED;
}

kw_fout kw_lees_uitzonderingen(kw_afbreker* a, const char* tekst, std::size_t lengte, const char* naam,
                               std::size_t* regel) {
    if (a == nullptr) return KW_GEEN_AFBREKER;
    std::string_view t;
    if (!lees(tekst, lengte, t)) return KW_NULWIJZER;
    return bewaakt([&] {
        detail::leesfout fout;
        const bool gelukt = lees_in(a->lijst, t, naam != nullptr ? naam : "uitzonderingen", fout);
        return lees_gelukt(*a, gelukt, fout, regel);
    });
}

kw_fout kw_lees_uitzonderingsbestand(kw_afbreker* a, const char* pad, std::size_t* regel) {
    if (a == nullptr) return KW_GEEN_AFBREKER;
    if (pad == nullptr) return KW_NULWIJZER;
#if defined(__wasi__)
    // The WebAssembly module calls nothing of the system, and so opens no
    // file: its caller reads the file and gives the text.
    if (regel != nullptr) *regel = 0;
    return KW_NIET_INGEBOUWD;
#else
    return bewaakt([&] {
        detail::leesfout fout;
        const bool gelukt = lees_bestand_in(a->lijst, pad, fout);
        return lees_gelukt(*a, gelukt, fout, regel);
    });
#endif
}

// The pointer leads into the divider's own string, so a later reading of exceptions or
// kw_laat_afbreker can invalidate it; a caller that keeps the message copies it.
const char* kw_leesmelding(const kw_afbreker* a) { return a != nullptr ? a->leesmelding.c_str() : ""; }

kw_fout kw_afbreekpunten(const kw_afbreker* a, const char* woord, std::size_t lengte, std::size_t* plaatsen,
                         kw_breeksoort* soorten, std::size_t ruimte, std::size_t* aantal, kw_afloop* afloop) {
    if (a == nullptr) return KW_GEEN_AFBREKER;
    std::string_view w;
    // plaatsen may be NULL when ruimte is 0, which lets a caller ask for the number first. ruimte
    // holds for both arrays: soorten, when given, needs as many places as plaatsen.
    if (!lees(woord, lengte, w) || aantal == nullptr || (ruimte > 0 && plaatsen == nullptr)) return KW_NULWIJZER;
    return bewaakt([&] {
        breeksoorten s;
        const breekpunten b =
            soorten != nullptr ? kwistelaar::afbreekpunten(w, a->o, s) : kwistelaar::afbreekpunten(w, a->o);
        *aantal = b.aantal;
        if (afloop != nullptr) *afloop = static_cast<kw_afloop>(b.soort);
        // Number and outcome are already set, so the caller can make room and call again. With 3
        // points and ruimte 2, *aantal is 3 and neither array is touched.
        if (b.aantal > ruimte) return KW_TE_KLEIN;
        for (std::size_t i = 0; i < b.aantal; ++i) {
            plaatsen[i] = b.plaats[i];
            if (soorten != nullptr) soorten[i] = static_cast<kw_breeksoort>(s[i]);
        }
        return KW_GOED;
    });
}

kw_fout kw_schrijf_deling(const kw_afbreker* a, const char* woord, std::size_t lengte, char* uit, std::size_t ruimte,
                          std::size_t* uitlengte, kw_afloop* afloop) {
    if (a == nullptr) return KW_GEEN_AFBREKER;
    std::string_view w;
    if (!lees(woord, lengte, w) || controleer_uitvoer(uit, ruimte, uitlengte) != KW_GOED) return KW_NULWIJZER;
    return bewaakt([&] {
        // kw_afbreken uses this same string on the thread, so the result has to be copied to uit
        // before the call returns. A result of 6 bytes needs ruimte 7, for the NUL, while
        // *uitlengte says 6.
        std::string& deling = eigen<std::string>();
        const kwistelaar::afloop s = kwistelaar::schrijf_deling(w, deling, a->o);
        if (afloop != nullptr) *afloop = static_cast<kw_afloop>(s);
        return schrijf_in(deling, uit, ruimte, uitlengte);
    });
}

// An estimate does not count as an answer here and gives 0; kw_lettergrepen gives the estimated
// number together with a flag.
kw_fout kw_tel_lettergrepen(const kw_afbreker* a, const char* woord, std::size_t lengte, std::size_t* aantal,
                            kw_afloop* afloop) {
    if (a == nullptr) return KW_GEEN_AFBREKER;
    std::string_view w;
    if (!lees(woord, lengte, w) || aantal == nullptr) return KW_NULWIJZER;
    return bewaakt([&] {
        grepen& g = eigen<grepen>();
        kwistelaar::tel_lettergrepen(w, a->o, g);
        *aantal = g.geschat ? 0 : g.aantal;
        if (afloop != nullptr) *afloop = static_cast<kw_afloop>(g.soort);
        return KW_GOED;
    });
}

kw_fout kw_lettergrepen(const kw_afbreker* a, const char* token, std::size_t lengte, std::size_t* snedes,
                        std::size_t ruimte, std::size_t* aantal, int* geschat, kw_afloop* afloop) {
    if (a == nullptr) return KW_GEEN_AFBREKER;
    std::string_view t;
    if (!lees(token, lengte, t) || aantal == nullptr || (ruimte > 0 && snedes == nullptr)) return KW_NULWIJZER;
    return bewaakt([&] {
        grepen& g = eigen<grepen>();
        kwistelaar::tel_lettergrepen(t, a->o, g);
        *aantal = g.aantal;
        if (geschat != nullptr) *geschat = g.geschat ? 1 : 0;
        if (afloop != nullptr) *afloop = static_cast<kw_afloop>(g.soort);
        // With an estimate no cuts are written, and the call succeeds whatever the room, even 0.
        if (g.geschat) return KW_GOED;
        // schrijf_plaatsen would overwrite *aantal with the number of cuts, so that number goes
        // into n and is dropped. With KW_TE_KLEIN the caller therefore knows the syllables, not
        // the cuts.
        std::size_t n = 0;
        return schrijf_plaatsen(g.snedes, snedes, ruimte, &n);
    });
}

kw_fout kw_afbreken(const kw_afbreker* a, const char* tekst, std::size_t lengte, char* uit, std::size_t ruimte,
                    std::size_t* uitlengte) {
    if (a == nullptr) return KW_GEEN_AFBREKER;
    std::string_view t;
    if (!lees(tekst, lengte, t) || controleer_uitvoer(uit, ruimte, uitlengte) != KW_GOED) return KW_NULWIJZER;
    return bewaakt([&] {
        // Hides the parameter tekst, which t already views. The result is complete in this string
        // before schrijf_in looks at the room, so uit gets all of it or nothing.
        std::string& tekst = eigen<std::string>();
        schrijf_afgebroken(t, a->o, eigen_werkplaats(), tekst);
        return schrijf_in(tekst, uit, ruimte, uitlengte);
    });
}

kw_fout kw_breuken(const kw_afbreker* a, const char* tekst, std::size_t lengte, std::size_t* plaatsen,
                   std::size_t ruimte, std::size_t* aantal) {
    if (a == nullptr) return KW_GEEN_AFBREKER;
    std::string_view t;
    if (!lees(tekst, lengte, t) || aantal == nullptr || (ruimte > 0 && plaatsen == nullptr)) return KW_NULWIJZER;
    return bewaakt([&] {
        std::vector<std::size_t>& breuken = eigen<std::vector<std::size_t>>();
        vind_breuken(t, a->o, eigen_werkplaats(), breuken);
        // *aantal gets the full number even when the offsets do not fit, so a first call with
        // ruimte 0 measures.
        return schrijf_plaatsen(breuken, plaatsen, ruimte, aantal);
    });
}

kw_fout kw_afbreken_naar(const kw_afbreker* a, const char* tekst, std::size_t lengte, kw_schrijver schrijf,
                         void* gegevens) {
    if (a == nullptr) return KW_GEEN_AFBREKER;
    std::string_view t;
    if (!lees(tekst, lengte, t) || schrijf == nullptr) return KW_NULWIJZER;
    return bewaakt([&] {
        // The text goes through in pieces, so that what is held at once is
        // a piece and what the stream holds back, whatever the text.
        constexpr std::size_t stuk = std::size_t{1} << 16;
        // ta carries text over from one piece to the next, so a single object has to take the
        // pieces in order and sluit_af after them.
        tekstafbreker ta(a->o);
        std::string uit;
        // The writer returns 0 to go on. The pointer it gets is good during that call alone, since
        // uit is emptied right after it. With nothing ready the writer is skipped, which counts as
        // going on.
        const auto geef = [&] {
            const bool verder = uit.empty() || schrijf(gegevens, uit.data(), uit.size()) == 0;
            uit.clear();
            return verder;
        };
        // 150000 bytes go in as 65536, 65536 and 18928, since substr stops at the end of t. A
        // border may fall inside a character. An empty text meets sluit_af alone.
        for (std::size_t begin = 0; begin < t.size(); begin += stuk) {
            ta.voeg_toe(t.substr(begin, stuk), uit);
            // After a stop sluit_af is not called: what ta still holds is dropped and the writer
            // hears nothing more.
            if (!geef()) return KW_GESTOPT;
        }
        ta.sluit_af(uit);
        return geef() ? KW_GOED : KW_GESTOPT;
    });
}

kw_fout kw_leesbaarheid(const kw_afbreker* a, const char* tekst, std::size_t lengte, std::size_t* woorden,
                        std::size_t* zinnen, std::size_t* lettergrepen, double* score) {
    if (a == nullptr) return KW_GEEN_AFBREKER;
    std::string_view t;
    if (!lees(tekst, lengte, t)) return KW_NULWIJZER;
    return bewaakt([&] {
        const leesbaarheid l = meet_leesbaarheid(t, a->o);
        if (woorden != nullptr) *woorden = l.woorden;
        if (zinnen != nullptr) *zinnen = l.zinnen;
        if (lettergrepen != nullptr) *lettergrepen = l.lettergrepen;
        // Without words or sentences there is no score, and C gets NaN for it. A caller has to
        // test with isnan, since NaN does not even equal itself.
        if (score != nullptr) {
            const auto s = flesch_douma(static_cast<double>(l.woorden), static_cast<double>(l.zinnen),
                                        static_cast<double>(l.lettergrepen));
            *score = s.value_or(std::numeric_limits<double>::quiet_NaN());
        }
        return KW_GOED;
    });
}

// Memory from here has to go back through kw_laat_geheugen, so that the C library that gave it
// also frees it. The result is NULL when malloc fails, and may be NULL for 0 bytes.
void* kw_geheugen(std::size_t bytes) { return std::malloc(bytes); }

void kw_laat_geheugen(void* p) { std::free(p); }

namespace {

// How code units are written: only counted, each one alone, or runs of
// ASCII eight at a time, past the end of the run, where the room holds two
// bytes for every byte of the text.
enum class wijze { tellen, precies, ruim };

// Writes UTF-8 from u[i] on as code units of T from p[j] on: UTF-16, or
// Latin-1 without U+0080 to U+009F. Stops, false, at a character that does
// not fit in T; i and j are then where it lies.
template <class T, wijze w>
bool schrijf_als(const unsigned char* u, std::size_t n, std::size_t& i, T* p, std::size_t& j) {
    // Each turn takes at least one byte and adds no more code units than it takes bytes: ASCII
    // gives one for one, two bytes give one, four give two. So j never passes i, and the room
    // asked for ruim rests on that.
    while (i < n) {
        const unsigned c = u[i];
        if (c < 0x80) {
            // Most of a Dutch text is ASCII: the run up to the next other
            // byte, of at most eight, at once where eight can be read.
            if (i + 8 > n) {
                if constexpr (w != wijze::tellen) p[j] = static_cast<T>(c);
                ++i;
                ++j;
                continue;
            }
            std::uint64_t acht;
            std::memcpy(&acht, u + i, 8);
            const std::uint64_t hoog = acht & 0x8080808080808080ull;
            // A set high bit marks a byte that is not ASCII, and the lowest one ends the run. In
            // cafés, é starts at byte 3, so the lowest set bit is 31, and 31 / 8 = 3. This takes
            // the first byte in memory as the lowest of acht, as little-endian machines do. c is
            // ASCII, so k is at least 1.
            const std::size_t k = hoog == 0 ? 8 : static_cast<std::size_t>(std::countr_zero(hoog)) / 8;
            if constexpr (w == wijze::precies) {
                for (std::size_t m = 0; m < k; ++m) p[j + m] = static_cast<T>(u[i + m]);
            } else if constexpr (w == wijze::ruim && sizeof(T) == 1) {
                // Eight bytes are written, but j goes up by k, so what follows overwrites the
                // surplus. It stays within the room because j <= i and i + 8 <= n.
                std::memcpy(p + j, u + i, 8);
            } else if constexpr (w == wijze::ruim) {
                // All eight, of which the code units past the run are written
                // again.
                for (std::size_t m = 0; m < 8; ++m) p[j + m] = u[i + m];
            }
            i += k;
            j += k;
            continue;
        }
        // Two bytes, as the soft hyphen and the accented letters are, at once.
        if (c >= 0xC2 && c < 0xE0 && i + 1 < n && (u[i + 1] & 0xC0) == 0x80) {
            // C3 A9 gives (3 << 6) | 0x29 = 0xE9, which is é. C0 and C1 do not get here: they
            // would spell ASCII in two bytes.
            const std::uint32_t code = ((c & 0x1Fu) << 6) | (u[i + 1] & 0x3Fu);
            if constexpr (sizeof(T) == 1) {
                if (code < 0xA0 || code > 0xFF) return false;
            }
            if constexpr (w != wijze::tellen) p[j] = static_cast<T>(code);
            ++j;
            i += 2;
            continue;
        }
        if constexpr (sizeof(T) == 1) {
            return false;  // three bytes or four, or no UTF-8: none of it Latin-1
        } else {
            std::int32_t code = geen_code_point;
            // A byte that begins no valid UTF-8 becomes one U+FFFD and a step of 1, so the
            // characters after it are kept.
            const auto gelezen = utf8proc_iterate(u + i, static_cast<utf8proc_ssize_t>(n - i), &code);
            i += gelezen > 0 ? static_cast<std::size_t>(gelezen) : 1;
            if (gelezen <= 0) code = 0xFFFD;
            if (code >= 0x10000) {
                if constexpr (w != wijze::tellen) {
                    // A surrogate pair: U+1F600 has v = 0xF600, which gives 0xD800 + 0x3D = 0xD83D
                    // and 0xDC00 + 0x200 = 0xDE00.
                    const auto v = static_cast<std::uint32_t>(code) - 0x10000;
                    p[j] = static_cast<T>(0xD800 + (v >> 10));
                    p[j + 1] = static_cast<T>(0xDC00 + (v & 0x3FF));
                }
                j += 2;
            } else {
                if constexpr (w != wijze::tellen) p[j] = static_cast<T>(code);
                ++j;
            }
        }
    }
    return true;
}

// Latin-1 as far as it goes, then the rest widened into UTF-16 after it.
template <wijze w>
void zet_om_naar(const unsigned char* u, std::size_t n, void* uit, std::size_t& eenheden, int& breedte) {
    auto* smal = static_cast<unsigned char*>(uit);
    std::size_t i = 0;
    std::size_t j = 0;
    if (schrijf_als<unsigned char, w>(u, n, i, smal, j)) {
        eenheden = j;
        breedte = 1;
        return;
    }
    auto* breed = static_cast<char16_t*>(uit);
    // breed[k] covers bytes 2k and 2k + 1 of the same room. With j = 3 the writes hit bytes 4-5,
    // 2-3 and 0-1, and what is still to be read lies below them; going upwards, breed[0] would
    // destroy smal[1]. When counting, uit is NULL.
    if constexpr (w != wijze::tellen) {
        // Widened from the back, where each byte becomes two over itself.
        for (std::size_t k = j; k-- > 0;) breed[k] = smal[k];
    }
    // Goes on at the i and j where Latin-1 stopped, since a character counts as one unit in either
    // width. No character stops the char16_t form, so its answer is not looked at.
    schrijf_als<char16_t, w>(u, n, i, breed, j);
    eenheden = j;
    breedte = 2;
}

}  // namespace

kw_fout kw_naar_utf16(const char* tekst, std::size_t lengte, void* uit, std::size_t ruimte, std::size_t* eenheden,
                      int* breedte) {
    std::string_view t;
    if (!lees(tekst, lengte, t) || eenheden == nullptr || breedte == nullptr || (uit == nullptr && ruimte > 0))
        return KW_NULWIJZER;
    const auto* u = reinterpret_cast<const unsigned char*>(t.data());
    // Holds from 2n + 2 bytes on: n units of two bytes and a wide NUL. A text of 5 bytes needs 12,
    // as 11 / 2 = 5 is not enough. Halving the room cannot overflow, as doubling the length could.
    if (ruimte / 2 > t.size()) {
        zet_om_naar<wijze::ruim>(u, t.size(), uit, *eenheden, *breedte);
    } else {
        // Less room than the most a text can need: measured first.
        zet_om_naar<wijze::tellen>(u, t.size(), nullptr, *eenheden, *breedte);
        // Units and width are already set, so they tell the caller the room needed. café needs (4
        // + 1) * 1 = 5 bytes, € needs (1 + 1) * 2 = 4.
        if (ruimte < (*eenheden + 1) * static_cast<std::size_t>(*breedte)) return KW_TE_KLEIN;
        zet_om_naar<wijze::precies>(u, t.size(), uit, *eenheden, *breedte);
    }
    if (*breedte == 1) {
        static_cast<unsigned char*>(uit)[*eenheden] = 0;
    } else {
        static_cast<char16_t*>(uit)[*eenheden] = 0;
    }
    return KW_GOED;
}

// The texts are literals, which a caller must not free. A number outside the enum gets a text too,
// so the result is never NULL.
const char* kw_foutmelding(kw_fout f) {
    switch (f) {
        case KW_GOED: return "gelukt";
        case KW_GEEN_AFBREKER: return "geen afbreker (een nulwijzer)";
        case KW_NULWIJZER: return "een nulwijzer waar de aanroep tekst of ruimte verwacht";
        case KW_ONGELDIGE_OPTIE: return "een waarde die de optie niet kent";
        case KW_TE_KLEIN: return "te weinig ruimte voor het resultaat; de lengte die nodig is, is gegeven";
        case KW_ONLEESBAAR: return "het bestand met uitzonderingen kan niet worden gelezen";
        case KW_FOUTE_UITZONDERING: return "een regel van de uitzonderingen is geen geldige ingang";
        case KW_ONBEKENDE_CODERING: return "het document noemt een codering die niet wordt gelezen";
        case KW_TE_GROOT: return "het document is groter dan wordt gelezen";
        case KW_TE_ZWAAR:
            return "het document is te zwaar om te ontleden, zoals elementen die tienduizenden diep genest zijn";
        case KW_NIET_WELGEVORMD: return "het document is als XML gelezen en is geen welgevormde XML";
        case KW_ZIP_ARCHIEF: return "het document is een zip-archief, zoals een EPUB, geen HTML";
        case KW_GESTOPT: return "gestopt op verzoek van de functie die het resultaat kreeg";
        case KW_GEEN_GEHEUGEN: return "geen geheugen meer";
        case KW_INTERNE_FOUT: return "een fout in de bibliotheek zelf";
        case KW_NIET_INGEBOUWD:
            return "deze bouw van de bibliotheek kan dit niet, zoals bestanden of HTML ontleden in WebAssembly";
        case KW_FOUT_BEREIK: break;
    }
    return "onbekende foutcode";
}

const char* kw_afloopmelding(kw_afloop a) {
    switch (a) {
        case KW_AFGEBROKEN: return nullptr;
        case KW_ONREGELMATIG:
        case KW_TE_LANG:
            // The program texts are string literals: their views end in a NUL.
            return melding_van(static_cast<kwistelaar::afloop>(a)).data();
        case KW_AFLOOP_BEREIK: break;
    }
    return nullptr;
}

const char* kw_soortnaam(kw_breeksoort s) {
    // A negative number becomes a huge one in size_t, so one comparison refuses both ends of the
    // range.
    const auto i = static_cast<std::size_t>(s);
    return i < breeksoortnamen.size() ? breeksoortnamen[i].data() : nullptr;
}

kw_fout kw_lees_soorten(const char* namen, std::size_t lengte, unsigned* soorten) {
    std::string_view n;
    if (!lees(namen, lengte, n) || soorten == nullptr) return KW_NULWIJZER;
    // Read into s first, so that *soorten stays as it was when the names are refused.
    soortenset s = 0;
    if (lees_soorten(n, s)) return KW_ONGELDIGE_OPTIE;
    *soorten = s;
    return KW_GOED;
}

const char* kw_versie() { return KWISTELAAR_VERSIE; }
