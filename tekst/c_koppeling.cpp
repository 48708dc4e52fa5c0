// The C header's calls: each one the C++ call of the same name behind a
// check of its pointers and values. What a call divides is the library's
// answer, never one of the seam's own.
#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>

#include "kwistelaar/afbreken.h"
#include "kwistelaar/kwistelaar.h"
#include "kwistelaar/meldingen.h"
#include "tekst/c_afbreker.h"
#include "tekst/uitzonderingen.h"

#ifndef KWISTELAAR_VERSIE
#define KWISTELAAR_VERSIE "onbekend"
#endif

using namespace kwistelaar;
using namespace kwistelaar::c;

static_assert(KW_MAX_BREUKEN == breekpunten::max_aantal);
static_assert(KW_ALLE_SOORTEN == alle_soorten);
static_assert(KW_SOORT(KW_UITZONDERING) == bit_van(breeksoort::uitzondering));
static_assert(static_cast<int>(KW_TE_LANG) == static_cast<int>(afloop::te_lang));
static_assert(static_cast<int>(KW_UITZONDERING) == static_cast<int>(breeksoort::uitzondering));
static_assert(static_cast<int>(KW_XML) == static_cast<int>(ontleder::xml));

namespace {

// The list is looked at only when it holds a word, so that a divider
// without one divides as fast as the C++ calls without one.
void zet_lijst(kw_afbreker& a) { a.o.uitzonderingen = a.lijst.aantal() > 0 ? &a.lijst : nullptr; }

kw_fout lees_gelukt(kw_afbreker& a, bool gelukt, const detail::leesfout& fout, std::size_t* regel) {
    if (regel != nullptr) *regel = gelukt ? 0 : fout.regel;
    if (gelukt) {
        a.leesmelding.clear();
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
    return bewaakt([&] {
        *uit = new kw_afbreker();
        return KW_GOED;
    });
}

void kw_laat_afbreker(kw_afbreker* a) { delete a; }

kw_fout kw_zet_scheiding(kw_afbreker* a, const char* scheiding, std::size_t lengte) {
    if (a == nullptr) return KW_GEEN_AFBREKER;
    if (scheiding == nullptr) {
        if (lengte > 0) return KW_NULWIJZER;
        a->o.scheiding.reset();
        return KW_GOED;
    }
    return bewaakt([&] {
        a->scheiding.assign(scheiding, lengte);
        a->o.scheiding = a->scheiding;
        return KW_GOED;
    });
}

kw_fout kw_zet_minimums(kw_afbreker* a, std::size_t links, std::size_t rechts) {
    if (a == nullptr) return KW_GEEN_AFBREKER;
    a->o.min_links.reset();
    a->o.min_rechts.reset();
    if (links != KW_STANDAARD) a->o.min_links = links;
    if (rechts != KW_STANDAARD) a->o.min_rechts = rechts;
    return KW_GOED;
}

kw_fout kw_zet_regels(kw_afbreker* a, kw_regelset regels) {
    if (a == nullptr) return KW_GEEN_AFBREKER;
    switch (regels) {
        case KW_STANDAARDREGELS: a->o.regels.reset(); return KW_GOED;
        case KW_LETTERGREPEN: a->o.regels = regelset::lettergrepen; return KW_GOED;
        case KW_TYPOGRAFISCH: a->o.regels = regelset::typografisch; return KW_GOED;
        case KW_REGELSET_BEREIK: break;
    }
    return KW_ONGELDIGE_OPTIE;
}

kw_fout kw_zet_hoofdletters(kw_afbreker* a, int ja) {
    if (a == nullptr) return KW_GEEN_AFBREKER;
    a->o.hoofdletters = ja != 0;
    return KW_GOED;
}

kw_fout kw_zet_soorten(kw_afbreker* a, unsigned soorten) {
    if (a == nullptr) return KW_GEEN_AFBREKER;
    if ((soorten & ~alle_soorten) != 0) return KW_ONGELDIGE_OPTIE;
    a->o.soorten = soorten;
    return KW_GOED;
}

kw_fout kw_zet_overslaan(kw_afbreker* a, const char* keuzes, std::size_t lengte) {
    if (a == nullptr) return KW_GEEN_AFBREKER;
    std::string_view k;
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
    return bewaakt([&] {
        detail::leesfout fout;
        const bool gelukt = lees_bestand_in(a->lijst, pad, fout);
        return lees_gelukt(*a, gelukt, fout, regel);
    });
}

const char* kw_leesmelding(const kw_afbreker* a) { return a != nullptr ? a->leesmelding.c_str() : ""; }

kw_fout kw_afbreekpunten(const kw_afbreker* a, const char* woord, std::size_t lengte, std::size_t* plaatsen,
                         kw_breeksoort* soorten, std::size_t ruimte, std::size_t* aantal, kw_afloop* afloop) {
    if (a == nullptr) return KW_GEEN_AFBREKER;
    std::string_view w;
    if (!lees(woord, lengte, w) || aantal == nullptr || (ruimte > 0 && plaatsen == nullptr)) return KW_NULWIJZER;
    return bewaakt([&] {
        breeksoorten s;
        const breekpunten b =
            soorten != nullptr ? kwistelaar::afbreekpunten(w, a->o, s) : kwistelaar::afbreekpunten(w, a->o);
        *aantal = b.aantal;
        if (afloop != nullptr) *afloop = static_cast<kw_afloop>(b.soort);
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
        // The thread's own string, reused, so that a word allocates nothing
        // once the thread has written a long one.
        thread_local std::string deling;
        const kwistelaar::afloop s = kwistelaar::schrijf_deling(w, deling, a->o);
        if (afloop != nullptr) *afloop = static_cast<kw_afloop>(s);
        return schrijf_in(deling, uit, ruimte, uitlengte);
    });
}

kw_fout kw_tel_lettergrepen(const kw_afbreker* a, const char* woord, std::size_t lengte, std::size_t* aantal,
                            kw_afloop* afloop) {
    if (a == nullptr) return KW_GEEN_AFBREKER;
    std::string_view w;
    if (!lees(woord, lengte, w) || aantal == nullptr) return KW_NULWIJZER;
    return bewaakt([&] {
        opties o;
        o.regels = a->o.regels;
        o.uitzonderingen = a->o.uitzonderingen;
        const breekpunten b = kwistelaar::afbreekpunten(w, o);
        *aantal = b.soort == kwistelaar::afloop::afgebroken ? b.aantal + 1 : 0;
        if (afloop != nullptr) *afloop = static_cast<kw_afloop>(b.soort);
        return KW_GOED;
    });
}

kw_fout kw_afbreken(const kw_afbreker* a, const char* tekst, std::size_t lengte, char* uit, std::size_t ruimte,
                    std::size_t* uitlengte) {
    if (a == nullptr) return KW_GEEN_AFBREKER;
    std::string_view t;
    if (!lees(tekst, lengte, t) || controleer_uitvoer(uit, ruimte, uitlengte) != KW_GOED) return KW_NULWIJZER;
    return bewaakt([&] { return schrijf_in(kwistelaar::afbreken(t, a->o), uit, ruimte, uitlengte); });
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
        tekstafbreker ta(a->o);
        std::string uit;
        const auto geef = [&] {
            const bool verder = uit.empty() || schrijf(gegevens, uit.data(), uit.size()) == 0;
            uit.clear();
            return verder;
        };
        for (std::size_t begin = 0; begin < t.size(); begin += stuk) {
            ta.voeg_toe(t.substr(begin, stuk), uit);
            if (!geef()) return KW_GESTOPT;
        }
        ta.sluit_af(uit);
        return geef() ? KW_GOED : KW_GESTOPT;
    });
}

void* kw_geheugen(std::size_t bytes) { return std::malloc(bytes); }

void kw_laat_geheugen(void* p) { std::free(p); }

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
    const auto i = static_cast<std::size_t>(s);
    return i < breeksoortnamen.size() ? breeksoortnamen[i].data() : nullptr;
}

kw_fout kw_lees_soorten(const char* namen, std::size_t lengte, unsigned* soorten) {
    std::string_view n;
    if (!lees(namen, lengte, n) || soorten == nullptr) return KW_NULWIJZER;
    soortenset s = 0;
    if (lees_soorten(n, s)) return KW_ONGELDIGE_OPTIE;
    *soorten = s;
    return KW_GOED;
}

const char* kw_versie() { return KWISTELAAR_VERSIE; }
