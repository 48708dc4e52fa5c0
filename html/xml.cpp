// Expat reports each piece of character data with the bytes of the source
// it came from, so the breaks of the text go back into the source as they
// do for gumbo's text nodes, and every other byte stays as it was.
#include "html/xml.h"
#include "html/blanco.h"

// Debian's expat is built with DTDs, but its header shows the calls that
// bound entity expansion only to those who say so.
#ifndef XML_DTD
#define XML_DTD
#endif
#include <expat.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "html/begroting.h"
#include "html/codering.h"
#include "html/knooptekst.h"
#include "html/overslaan.h"
#include "html/streepjes.h"
#include "html/taal.h"
#include "tekst/stroom.h"
#include "tekst/woord.h"
#include "typografie/ascii.h"

namespace kwistelaar {

namespace {

constexpr char scheider = '\x01';  // between a namespace and a local name, as expat gives them
constexpr std::string_view xhtml = "http://www.w3.org/1999/xhtml";
constexpr std::string_view xml_lang = "http://www.w3.org/XML/1998/namespace\x01lang";
constexpr std::string_view epub_soort = "http://www.idpf.org/2007/ops\x01type";

// One piece of the text being gathered: where it lies in the text and in
// the source. A piece whose source is its text takes breaks anywhere; one
// that is a reference or a line end only at its start; one that came out of
// an entity's replacement text nowhere.
struct stuk {
    std::size_t tekst_begin, tekst_eind, bron_begin;
    bool gelijk, met_bron;
};

struct element {
    bool overslaan;
    bool nederlands;
    bool kop = false;       // in a heading or title, whose text keeps the breaks of kopsoorten
    bool kopregel = false;  // that heading is h1 to h6, which a block ends
};

// Expat's memory, counted against the parse's begroting. Expat's allocator
// takes no pointer of the caller's, so the count of the parse running on
// this thread is found here; a block carries its size in front.
struct xml_geheugen {
    std::size_t gebruikt = 0;
    std::size_t grens = 0;
    bool over = false;  // past the begroting
    bool op = false;    // malloc found none
};
thread_local xml_geheugen* huidig_geheugen = nullptr;
constexpr std::size_t kop = 16;  // keeps what follows aligned as malloc's own

bool mag(std::size_t erbij) {
    xml_geheugen* g = huidig_geheugen;
    if (g == nullptr || erbij <= g->grens - std::min(g->gebruikt, g->grens)) return true;
    g->over = true;
    return false;
}

void* xml_neem(std::size_t n) {
    if (!mag(n) || n > SIZE_MAX - kop) return nullptr;
    auto* b = static_cast<char*>(std::malloc(kop + n));
    if (b == nullptr) {
        if (huidig_geheugen != nullptr) huidig_geheugen->op = true;
        return nullptr;
    }
    std::memcpy(b, &n, sizeof n);
    if (huidig_geheugen != nullptr) huidig_geheugen->gebruikt += n;
    return b + kop;
}

void xml_laat(void* p) {
    if (p == nullptr) return;
    char* b = static_cast<char*>(p) - kop;
    std::size_t n = 0;
    std::memcpy(&n, b, sizeof n);
    if (huidig_geheugen != nullptr) huidig_geheugen->gebruikt -= std::min(n, huidig_geheugen->gebruikt);
    std::free(b);
}

void* xml_herneem(void* p, std::size_t n) {
    if (p == nullptr) return xml_neem(n);
    char* b = static_cast<char*>(p) - kop;
    std::size_t oud = 0;
    std::memcpy(&oud, b, sizeof oud);
    if ((n > oud && !mag(n - oud)) || n > SIZE_MAX - kop) return nullptr;
    auto* nieuw = static_cast<char*>(std::realloc(b, kop + n));
    if (nieuw == nullptr) {
        if (huidig_geheugen != nullptr) huidig_geheugen->op = true;
        return nullptr;
    }
    std::memcpy(nieuw, &n, sizeof n);
    if (huidig_geheugen != nullptr)
        huidig_geheugen->gebruikt = huidig_geheugen->gebruikt - std::min(oud, huidig_geheugen->gebruikt) + n;
    return nieuw + kop;
}

constexpr XML_Memory_Handling_Suite xml_geheugenbeheer = {xml_neem, xml_herneem, xml_laat};

// Sets the count of this thread's parse for as long as it runs.
struct geheugen_van_parse {
    explicit geheugen_van_parse(xml_geheugen& g) : vorige(huidig_geheugen) { huidig_geheugen = &g; }
    ~geheugen_van_parse() { huidig_geheugen = vorige; }
    geheugen_van_parse(const geheugen_van_parse&) = delete;
    geheugen_van_parse& operator=(const geheugen_van_parse&) = delete;
    xml_geheugen* vorige;
};

struct lezer {
    XML_Parser p = nullptr;
    std::string_view bron;
    const opties* o = nullptr;
    opties kop_opties;
    bool weghalen = false;                                 // only finds the soft hyphens, in weg
    std::vector<std::pair<std::size_t, std::size_t>> weg;  // in bron: where each begins, and its length
    bool nederlands_gezien = false;
    overslaglijst lijst{""};
    std::vector<element> stapel;
    bool buiten_nederlands = true;  // the language of text outside every element
    bool in_cdata = false;
    std::string tekst;
    std::vector<stuk> stukken;
    woordnaad naad;
    std::vector<std::size_t> breuken;                      // in tekst, from vind_breuken
    std::vector<std::size_t> plaatsen;                     // in bron, ascending
    std::vector<std::size_t> adresbreuken, adresplaatsen;  // the same for opties::adresbreuken
    bool na_wbr = false;                                   // the last markup ended a <wbr/>
    std::string verwijzing;
    werkplaats* w = nullptr;
    begroting b;
    xml_geheugen geheugen;
    std::size_t stappen = 0;
    bool te_zwaar = false;

    bool telt() const {
        if (in_cdata) return false;
        if (stapel.empty()) return false;  // no text outside the root
        const element& e = stapel.back();
        return !e.overslaan && e.nederlands && !(e.kop && kop_opties.soorten == 0);
    }

    // Whether the parse may go on: within its time, and with what expat
    // and this reader hold within its memory. A byte of text counts five
    // times, for the breaks vind_breuken may find in it.
    bool binnen_begroting() {
        if (te_zwaar) return false;
        const std::size_t eigen = 5 * tekst.capacity() + stukken.capacity() * sizeof(stuk) +
                                  (plaatsen.capacity() + breuken.capacity()) * sizeof(std::size_t) +
                                  stapel.capacity() * sizeof(element);
        te_zwaar = geheugen.over || eigen > geheugen.grens - std::min(geheugen.gebruikt, geheugen.grens) ||
                   ((++stappen & 0x3FF) == 0 && b.verlopen());
        if (te_zwaar) XML_StopParser(p, XML_FALSE);
        return !te_zwaar;
    }

    void neem(std::string_view deel, std::size_t bron_begin, std::size_t bron_lengte, bool met_bron) {
        if (!binnen_begroting()) return;
        const std::size_t begin = tekst.size();
        tekst.append(deel);
        met_bron = met_bron && bron_begin <= bron.size() && bron_lengte <= bron.size() - bron_begin;
        const bool gelijk = met_bron && bron_lengte == deel.size() && bron.substr(bron_begin, bron_lengte) == deel;
        met_bron = met_bron && bron_lengte > 0;
        // Text that takes no break joins the piece before of its kind, and
        // so does text whose source follows on, so that entities expanded
        // and lines ended one by one do not take a piece each.
        if (!stukken.empty() && stukken.back().tekst_eind == begin) {
            stuk& vorige = stukken.back();
            const bool zonder_bron = !met_bron && !vorige.met_bron;
            const bool aaneen =
                gelijk && vorige.gelijk && vorige.bron_begin + (vorige.tekst_eind - vorige.tekst_begin) == bron_begin;
            if (zonder_bron || aaneen) {
                vorige.tekst_eind = tekst.size();
                return;
            }
        }
        stukken.push_back({begin, tekst.size(), bron_begin, gelijk, met_bron});
    }

    // The text gathered since the last markup is complete: its breaks go
    // back into the source.
    void sluit(bool voor_wbr = false) {
        if (tekst.empty() || te_zwaar) {
            binnen_begroting();
            return;
        }
        nederlands_gezien = true;
        knooprand rand;
        rand.vervolg = naad.tekst(tekst);
        rand.begin_heel = na_wbr && !begint_wit(tekst);
        rand.eind_heel = voor_wbr && !eindigt_wit(tekst);
        rand.adresbreuken = o->adresbreuken ? &adresbreuken : nullptr;
        na_wbr = false;
        vind_breuken(tekst, rand, !stapel.empty() && stapel.back().kop ? kop_opties : *o, *w, breuken);
        zet_in_bron(breuken, plaatsen);
        if (o->adresbreuken) zet_in_bron(adresbreuken, adresplaatsen);
        tekst.clear();
        stukken.clear();
        binnen_begroting();
    }

    // Breaks in the text as places in the source.
    void zet_in_bron(const std::vector<std::size_t>& in_tekst, std::vector<std::size_t>& in_bron) const {
        std::size_t s = 0;
        for (const std::size_t b : in_tekst) {
            while (s + 1 < stukken.size() && stukken[s].tekst_eind <= b) ++s;
            const stuk& k = stukken[s];
            if (b < k.tekst_begin || b >= k.tekst_eind) continue;
            if (k.gelijk) {
                in_bron.push_back(k.bron_begin + (b - k.tekst_begin));
            } else if (k.met_bron && b == k.tekst_begin) {
                in_bron.push_back(k.bron_begin);
            }
        }
    }

    std::size_t plaats() const {
        const XML_Index i = XML_GetCurrentByteIndex(p);
        return i < 0 ? 0 : static_cast<std::size_t>(i);
    }
    std::size_t lengte() const {
        const int n = XML_GetCurrentByteCount(p);
        return n < 0 ? 0 : static_cast<std::size_t>(n);
    }
};

lezer& van(void* gebruiker) { return *static_cast<lezer*>(gebruiker); }

void XMLCALL begin_element(void* gebruiker, const XML_Char* naam, const XML_Char** attributen) {
    lezer& l = van(gebruiker);
    const std::string_view volledige_naam = naam;
    const std::size_t scheiding = volledige_naam.find(scheider);
    l.sluit(volledige_naam.substr(scheiding == std::string_view::npos ? 0 : scheiding + 1) == "wbr");
    l.na_wbr = false;
    if (!l.binnen_begroting()) return;
    const element ouder = l.stapel.empty() ? element{false, l.buiten_nederlands} : l.stapel.back();
    element e = ouder;
    if (!e.overslaan) {
        const std::string_view volledig = naam;
        const std::size_t s = volledig.find(scheider);
        const std::string_view ruimte = s == std::string_view::npos ? std::string_view() : volledig.substr(0, s);
        const std::string_view lokaal = s == std::string_view::npos ? volledig : volledig.substr(s + 1);
        std::string_view lang, xmllang, klassen, id, epub_type;
        bool heeft_lang = false, heeft_xmllang = false;
        for (const XML_Char** a = attributen; *a != nullptr; a += 2) {
            const std::string_view n = a[0];
            if (n == "lang") {
                lang = a[1];
                heeft_lang = true;
            } else if (n == xml_lang) {
                xmllang = a[1];
                heeft_xmllang = true;
            } else if (n == "class") {
                klassen = a[1];
            } else if (n == "id") {
                id = a[1];
            } else if (n == epub_soort) {
                epub_type = a[1];
            }
        }
        // Outside XHTML (svg, math) no lines are broken; an element in no
        // namespace is read as XHTML.
        e.overslaan =
            (!ruimte.empty() && ruimte != xhtml) || is_geen_proza(lokaal) || l.lijst.past(lokaal, klassen, id);
        if (!e.overslaan) l.naad.element(lokaal);
        if (!e.kop && is_kop(lokaal, epub_type, klassen)) {
            e.kop = true;
            e.kopregel = is_kopregel(lokaal);
        } else if (e.kop && e.kopregel && beeindigt_kopregel(lokaal)) {
            e.kop = false;
        }
        // The document's own language, which altijd_nederlands overrides.
        if (l.stapel.empty() && l.o->altijd_nederlands) heeft_xmllang = heeft_lang = false;
        if (heeft_xmllang || heeft_lang) {
            const taal t = taal_van_waarde(heeft_xmllang ? xmllang : lang);
            e.nederlands = t == taal::nederlands;
        }
    }
    if (e.overslaan) l.naad.grens();
    l.stapel.push_back(e);
}

void XMLCALL einde_element(void* gebruiker, const XML_Char* naam) {
    lezer& l = van(gebruiker);
    l.sluit();
    const std::string_view volledig = naam;
    const std::size_t s = volledig.find(scheider);
    const std::string_view lokaal = s == std::string_view::npos ? volledig : volledig.substr(s + 1);
    l.naad.element(lokaal);
    l.na_wbr = lokaal == "wbr";
    if (!l.stapel.empty()) l.stapel.pop_back();
}

// In weg: the soft hyphens in the source of this piece of text, in any
// language; only the elements that hold no prose keep theirs.
bool neem_streepjes(lezer& l) {
    if (!l.weghalen) return false;
    if (l.in_cdata || l.stapel.empty() || l.stapel.back().overslaan) return true;
    const std::size_t begin = l.plaats();
    const std::size_t lengte = l.lengte();
    if (begin > l.bron.size() || lengte > l.bron.size() - begin) return true;
    vind_zachte_streepjes(l.bron.substr(begin, lengte),
                          [&](std::size_t b, std::size_t n) { l.weg.emplace_back(begin + b, n); });
    return true;
}

void XMLCALL tekens(void* gebruiker, const XML_Char* s, int n) {
    lezer& l = van(gebruiker);
    if (neem_streepjes(l)) return;
    // Text left alone is counted against the time too.
    if (!l.telt() || n <= 0) {
        l.binnen_begroting();
        return;
    }
    // No source: the replacement text of an entity declared in the doctype.
    const std::size_t lengte = l.lengte();
    l.neem({s, static_cast<std::size_t>(n)}, l.plaats(), lengte, lengte > 0);
}

// An entity that the parser did not read (a document with an external DTD,
// such as XHTML 1.1's, may use &nbsp; or &eacute;) reads as HTML has it.
void XMLCALL overgeslagen_entiteit(void* gebruiker, const XML_Char*, int parameter) {
    lezer& l = van(gebruiker);
    if (parameter != 0 || neem_streepjes(l) || !l.telt()) return;
    const std::size_t begin = l.plaats();
    const std::size_t lengte = l.lengte();
    l.verwijzing.clear();
    const std::string_view bron = begin < l.bron.size() ? l.bron.substr(begin, lengte) : std::string_view();
    if (lees_verwijzing(bron, l.verwijzing) == bron.size() && !bron.empty()) {
        l.neem(l.verwijzing, begin, lengte, true);
    } else {
        l.neem(" ", begin, lengte, true);  // unknown: ends the word
    }
}

void XMLCALL begin_cdata(void* gebruiker) {
    lezer& l = van(gebruiker);
    l.sluit();
    l.naad.grens();
    l.in_cdata = true;
}

void XMLCALL einde_cdata(void* gebruiker) {
    lezer& l = van(gebruiker);
    l.in_cdata = false;
}

void XMLCALL opmaak(void* gebruiker, const XML_Char*) {
    van(gebruiker).sluit();
    van(gebruiker).na_wbr = false;
}
void XMLCALL instructie(void* gebruiker, const XML_Char*, const XML_Char*) {
    van(gebruiker).sluit();
    van(gebruiker).na_wbr = false;
}

std::string onveranderd(std::string_view document, html_verslag& verslag, html_afloop soort) {
    verslag.soort = soort;
    return std::string(document);
}

// The length of what starts at `p` up to and with the `eind` that closes it.
std::size_t tot_na(std::string_view s, std::size_t p, std::string_view eind) {
    const std::size_t e = s.find(eind, p);
    return e == std::string_view::npos ? std::string_view::npos : e + eind.size();
}

}  // namespace

bool is_xml(std::string_view document) {
    if (document.substr(0, 3) == "\xEF\xBB\xBF") document.remove_prefix(3);
    if (document.substr(0, 5) == "<?xml" && document.size() > 5 && is_blank(document[5])) return true;
    std::size_t p = 0;
    for (;;) {
        while (p < document.size() && is_blank(document[p])) ++p;
        if (p >= document.size() || document[p] != '<') return false;
        const std::string_view rest = document.substr(p);
        if (rest.substr(0, 4) == "<!--") {
            p = tot_na(document, p + 4, "-->");
        } else if (rest.substr(0, 2) == "<?") {
            p = tot_na(document, p + 2, "?>");
        } else if (rest.size() >= 9 && gelijk_ascii_klein(rest.substr(0, 9), "<!doctype")) {
            // An internal subset may hold '>' within its brackets.
            const std::size_t haak = document.find_first_of("[>", p);
            p = haak == std::string_view::npos || document[haak] == '>' ? haak : document.find(']', haak);
            if (p != std::string_view::npos) p = document.find('>', p);
            if (p != std::string_view::npos) ++p;
        } else {
            break;
        }
        if (p == std::string_view::npos) return false;
    }
    std::string_view tag = document.substr(p);
    if (tag.size() < 6 || tag.substr(0, 5) != "<html" || !(is_blank(tag[5]) || tag[5] == '>' || tag[5] == '/'))
        return false;
    // The start tag up to its '>', which a quoted value may hold.
    std::size_t eind = 5;
    for (char aanhaling = 0; eind < tag.size(); ++eind) {
        const char c = tag[eind];
        if (aanhaling != 0) {
            if (c == aanhaling) aanhaling = 0;
        } else if (c == '"' || c == '\'') {
            aanhaling = c;
        } else if (c == '>') {
            break;
        }
    }
    tag = tag.substr(0, eind);
    for (std::size_t x = tag.find("xmlns"); x != std::string_view::npos; x = tag.find("xmlns", x + 5)) {
        if (geciteerde_waarde(tag, x + 5) == xhtml) return true;
    }
    return false;
}

namespace {

// One parse of a document in UTF-8. With `weghalen` it finds the soft
// hyphens only, and gives the document without them.
std::string lees_xml(std::string_view document, const opties& o, bool nederlands, html_verslag& verslag, double tot,
                     bool weghalen) {
    verslag = {};
    verslag.xml = true;
    // Expat takes a length in an int.
    if (document.size() >= static_cast<std::size_t>(INT_MAX) || (o.max_grootte != 0 && document.size() > o.max_grootte))
        return onveranderd(document, verslag, html_afloop::te_groot);
    const begin_verklaring begin = lees_begin(document);
    // Only UTF-8 is read here, and UTF-16 as UTF-8 (see in_utf16), whose
    // declaration still names UTF-16: a separator must go in as the
    // document's own bytes.
    if (begin.soort != codering::utf8) {
        verslag.codering = begin.naam;
        return onveranderd(document, verslag, html_afloop::onbekende_codering);
    }
    verslag.codering = "utf-8";
    const std::string_view bron = document.substr(begin.bom);

    lezer l;
    l.bron = bron;
    l.o = &o;
    l.kop_opties = o;
    l.kop_opties.soorten = weghalen ? alle_soorten : o.soorten & o.kopsoorten;
    l.weghalen = weghalen;
    // What another run may have divided is all prose, whatever it skipped.
    l.lijst = overslaglijst(weghalen ? std::string_view() : o.overslaan);
    l.buiten_nederlands = nederlands;
    l.w = &eigen_werkplaats();
    l.b = begroting::voor(bron.size(), tot);
    l.geheugen.grens = l.b.geheugen;
    const geheugen_van_parse g(l.geheugen);
    l.p = XML_ParserCreate_MM("UTF-8", &xml_geheugenbeheer, &scheider);
    if (l.p == nullptr) return onveranderd(document, verslag, html_afloop::geen_geheugen);
    // Text that entities make more than eight times the document stops the
    // parse at once, sooner than the count of memory would.
    XML_SetBillionLaughsAttackProtectionMaximumAmplification(l.p, 8.0f);
    XML_SetUserData(l.p, &l);
    XML_SetElementHandler(l.p, begin_element, einde_element);
    XML_SetCharacterDataHandler(l.p, tekens);
    XML_SetCdataSectionHandler(l.p, begin_cdata, einde_cdata);
    XML_SetCommentHandler(l.p, opmaak);
    XML_SetProcessingInstructionHandler(l.p, instructie);
    XML_SetSkippedEntityHandler(l.p, overgeslagen_entiteit);
    const XML_Status s = XML_Parse(l.p, bron.data(), static_cast<int>(bron.size()), XML_TRUE);
    if (l.te_zwaar || l.geheugen.over || l.geheugen.op) {
        XML_ParserFree(l.p);
        return onveranderd(document, verslag,
                           l.geheugen.op && !l.te_zwaar ? html_afloop::geen_geheugen : html_afloop::te_zwaar);
    }
    if (s != XML_STATUS_OK) {
        const XML_Error fout = XML_GetErrorCode(l.p);
        verslag.melding = XML_ErrorString(fout) != nullptr ? XML_ErrorString(fout) : "";
        verslag.regel = static_cast<std::size_t>(XML_GetCurrentLineNumber(l.p));
        verslag.kolom = static_cast<std::size_t>(XML_GetCurrentColumnNumber(l.p)) + 1;
        XML_ParserFree(l.p);
        // Entities that expand beyond all measure make a document too heavy,
        // not a wrong one.
        const bool te_zwaar = fout == XML_ERROR_AMPLIFICATION_LIMIT_BREACH;
        return onveranderd(document, verslag, te_zwaar ? html_afloop::te_zwaar : html_afloop::niet_welgevormd);
    }
    XML_ParserFree(l.p);
    l.sluit();
    verslag.nederlands = l.nederlands_gezien;

    if (weghalen) {
        std::string uit;
        uit.reserve(document.size());
        std::size_t vorige = 0;
        for (const auto& [p, n] : l.weg) {
            // The text of an entity comes piece by piece with the source of
            // its one reference: each range is taken once.
            if (begin.bom + p < vorige) continue;
            uit.append(document.substr(vorige, begin.bom + p - vorige));
            vorige = begin.bom + p + n;
        }
        uit.append(document.substr(vorige));
        return uit;
    }
    const std::string_view scheiding = o.scheiding.value_or(standaard_tekst.scheiding);
    constexpr std::string_view wbr = "<wbr/>";
    std::string uit;
    uit.reserve(document.size() + l.plaatsen.size() * scheiding.size() + l.adresplaatsen.size() * wbr.size());
    std::size_t vorige = 0;
    // The two lists, each ascending, at once: no place is in both, as an
    // address is not divided.
    std::size_t a = 0;
    for (std::size_t z = 0; z < l.plaatsen.size() || a < l.adresplaatsen.size();) {
        const bool adres = z == l.plaatsen.size() || (a < l.adresplaatsen.size() && l.adresplaatsen[a] < l.plaatsen[z]);
        const std::size_t plaats = begin.bom + (adres ? l.adresplaatsen[a++] : l.plaatsen[z++]);
        uit.append(document.substr(vorige, plaats - vorige));
        uit.append(adres ? wbr : scheiding);
        vorige = plaats;
    }
    uit.append(document.substr(vorige));
    return uit;
}

}  // namespace

std::string afbreken_xml(std::string_view document, const opties& o, bool nederlands, html_verslag& verslag,
                         double tot) {
    auto lees = [&](std::string_view utf8) {
        if (o.streepjes == zachte_streepjes::houden) return lees_xml(utf8, o, nederlands, verslag, tot, false);
        const std::string schoon = lees_xml(utf8, o, nederlands, verslag, tot, true);
        if (o.streepjes == zachte_streepjes::weg || verslag.soort != html_afloop::afgebroken) return schoon;
        opties nu = o;
        nu.streepjes = zachte_streepjes::houden;
        return lees_xml(schoon, nu, nederlands, verslag, tot, false);
    };
    if (std::string uit; in_utf16(document, verslag, uit, [&](std::string_view utf8) { return lees(utf8); })) {
        verslag.xml = true;
        return uit;
    }
    return lees(document);
}

}  // namespace kwistelaar
