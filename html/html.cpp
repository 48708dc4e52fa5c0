// HTML and XHTML documents: gumbo parses them, the text nodes a reader sees
// as Dutch prose are divided, and the separators go into the source itself,
// so that every other byte stays as it was.
#include <gumbo.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "html/begroting.h"
#include "html/codering.h"
#include "html/html.h"
#include "html/knooptekst.h"
#include "html/ontleding.h"
#include "html/overslaan.h"
#include "html/streepjes.h"
#include "html/taal.h"
#include "html/xml.h"
#include "kwistelaar/afbreken.h"
#include "kwistelaar/ontsnappen.h"
#include "tekst/stroom.h"
#include "tekst/woord.h"
#include "typografie/ascii.h"

namespace kwistelaar {

namespace {

const GumboVector& kinderen_van(const GumboNode* n) {
    return n->type == GUMBO_NODE_DOCUMENT ? n->v.document.children : n->v.element.children;
}

// What a walk does after a node: go into its children, go on past them, or stop.
enum class stap : std::uint8_t { erin, verder, klaar };

// Walks the tree in document order by the nodes' links to their parents,
// with nothing on the side: a document may nest as deep as it likes, and a
// stack of what is still to visit took a multiple of the document when an
// element has hundreds of thousands of children. bezoek(n) says where to go
// from n; verlaat(n) is called once the children of n, gone into, are done.
template <class Bezoek, class Verlaat>
void doorloop(const GumboNode* wortel, Bezoek&& bezoek, Verlaat&& verlaat) {
    const GumboNode* n = wortel;
    for (;;) {
        const stap s = bezoek(n);
        if (s == stap::klaar) return;
        if (s == stap::erin && kinderen_van(n).length > 0) {
            n = static_cast<const GumboNode*>(kinderen_van(n).data[0]);
            continue;
        }
        // The next sibling of n, or of the nearest ancestor that has one.
        for (;;) {
            if (n == wortel) return;
            const GumboNode* ouder = n->parent;
            const GumboVector& k = kinderen_van(ouder);
            std::size_t i = n->index_within_parent;
            // Gumbo keeps the index as it moves nodes; look it up should it not.
            if (i >= k.length || k.data[i] != n) {
                for (i = 0; i < k.length && k.data[i] != n; ++i) {
                }
            }
            if (i + 1 < k.length) {
                n = static_cast<const GumboNode*>(k.data[i + 1]);
                break;
            }
            n = ouder;
            verlaat(n);
        }
    }
}

// Gumbo knows an element by its tag; its name is the same list's. svg and
// math break no lines.
bool slaat_over(const GumboElement& e) {
    return e.tag_namespace != GUMBO_NAMESPACE_HTML || is_geen_proza(gumbo_normalized_tagname(e.tag));
}

// The language an element sets for its content: xml:lang, which an XML
// reader of XHTML goes by, before lang.
taal taal_van(const GumboElement& e, const opties& o) {
    // The document's own language, which altijd_nederlands overrides.
    if (o.altijd_nederlands && (e.tag == GUMBO_TAG_HTML || e.tag == GUMBO_TAG_BODY)) return taal::ongezet;
    const GumboAttribute* a = gumbo_get_attribute(&e.attributes, "xml:lang");
    if (a == nullptr) a = gumbo_get_attribute(&e.attributes, "lang");
    if (a == nullptr) return taal::ongezet;
    return taal_van_waarde(a->value);
}

bool overgeslagen(const GumboElement& e, const overslaglijst& lijst) {
    if (lijst.leeg()) return false;
    std::string_view naam;
    if (e.tag != GUMBO_TAG_UNKNOWN) {
        naam = gumbo_normalized_tagname(e.tag);
    } else {
        GumboStringPiece stuk = e.original_tag;
        gumbo_tag_from_original_text(&stuk);
        naam = {stuk.data, stuk.length};
    }
    const GumboAttribute* klassen = gumbo_get_attribute(&e.attributes, "class");
    const GumboAttribute* id = gumbo_get_attribute(&e.attributes, "id");
    return lijst.past(naam, klassen != nullptr ? klassen->value : "", id != nullptr ? id->value : "");
}

bool is_kop_element(const GumboElement& e) {
    const GumboAttribute* soort = gumbo_get_attribute(&e.attributes, "epub:type");
    const GumboAttribute* klassen = gumbo_get_attribute(&e.attributes, "class");
    return is_kop(e.tag != GUMBO_TAG_UNKNOWN ? gumbo_normalized_tagname(e.tag) : "",
                  soort != nullptr ? soort->value : "", klassen != nullptr ? klassen->value : "");
}

// The options for the text of headings and titles: only the kinds of break
// both sets keep.
opties voor_koppen(const opties& o) {
    opties k = o;
    k.soorten = o.soorten & o.kopsoorten;
    return k;
}

// The encoding the first <meta> names, charset or http-equiv.
struct meta_codering {
    bool gevonden = false;
    std::string_view naam;
};

meta_codering zoek_meta(const GumboNode* document) {
    meta_codering gevonden;
    auto bezoek = [&](const GumboNode* n) {
        if (n->type == GUMBO_NODE_ELEMENT && n->v.element.tag == GUMBO_TAG_META &&
            n->v.element.tag_namespace == GUMBO_NAMESPACE_HTML) {
            const GumboVector& a = n->v.element.attributes;
            // An empty name declares nothing, as for browsers.
            const GumboAttribute* charset = gumbo_get_attribute(&a, "charset");
            if (charset != nullptr && charset->value[0] != '\0') {
                gevonden = {true, charset->value};
                return stap::klaar;
            }
            const GumboAttribute* soort = gumbo_get_attribute(&a, "http-equiv");
            const GumboAttribute* inhoud = gumbo_get_attribute(&a, "content");
            if (soort != nullptr && inhoud != nullptr) {
                std::string_view s = soort->value;
                constexpr std::string_view content_type = "content-type";
                bool is_content_type = s.size() == content_type.size();
                for (std::size_t i = 0; is_content_type && i < s.size(); ++i)
                    is_content_type = ascii_klein(s[i]) == content_type[i];
                const std::string_view naam = charset_uit_content(inhoud->value);
                if (is_content_type && !naam.empty()) {
                    gevonden = {true, naam};
                    return stap::klaar;
                }
            }
        }
        return n->type == GUMBO_NODE_DOCUMENT || n->type == GUMBO_NODE_ELEMENT ? stap::erin : stap::verder;
    };
    doorloop(document, bezoek, [](const GumboNode*) {});
    return gevonden;
}

// One bit per byte of the parsed text: a separator goes before it.
class breukenkaart {
public:
    explicit breukenkaart(std::size_t lengte) : woorden_(lengte / 64 + 1, 0) {}
    void zet(std::size_t plaats) { woorden_[plaats / 64] |= std::uint64_t{1} << (plaats % 64); }
    bool staat(std::size_t plaats) const { return (woorden_[plaats / 64] >> (plaats % 64)) & 1u; }
    // Takes the places of another map of the same length too.
    void voeg_bij(const breukenkaart& ander) {
        for (std::size_t w = 0; w < woorden_.size() && w < ander.woorden_.size(); ++w) woorden_[w] |= ander.woorden_[w];
    }
    // Calls neem(plaats) for every place set, ascending.
    template <class F>
    void voor_elke(F&& neem) const {
        for (std::size_t w = 0; w < woorden_.size(); ++w) {
            for (std::uint64_t bits = woorden_[w]; bits != 0; bits &= bits - 1)
                neem(w * 64 + static_cast<std::size_t>(__builtin_ctzll(bits)));
        }
    }

private:
    std::vector<std::uint64_t> woorden_;
};

// Marks the bytes of every soft hyphen in text that a run may have divided:
// all text but that of the elements that hold no prose, whatever its
// language or --skip says, since another run may have said otherwise.
bool markeer_streepjes(const GumboNode* document, std::string_view bron, breukenkaart& kaart) {
    bool gevonden = false;
    auto bezoek = [&](const GumboNode* n) {
        if (n->type == GUMBO_NODE_ELEMENT) return slaat_over(n->v.element) ? stap::verder : stap::erin;
        if (n->type == GUMBO_NODE_DOCUMENT) return stap::erin;
        if (n->type != GUMBO_NODE_TEXT) return stap::verder;
        const GumboStringPiece& stuk = n->v.text.original_text;
        const auto begin = reinterpret_cast<std::uintptr_t>(stuk.data) - reinterpret_cast<std::uintptr_t>(bron.data());
        if (stuk.length == 0 || begin > bron.size() || stuk.length > bron.size() - begin) return stap::verder;
        vind_zachte_streepjes(bron.substr(begin, stuk.length), [&](std::size_t b, std::size_t lengte) {
            for (std::size_t i = 0; i < lengte; ++i) kaart.zet(begin + b + i);
            gevonden = true;
        });
        return stap::verder;
    };
    doorloop(document, bezoek, [](const GumboNode*) {});
    return gevonden;
}

// Whether the node beside n, one back or one on, is a <wbr>.
bool wbr_ernaast(const GumboNode* n, int stap) {
    const GumboNode* ouder = n->parent;
    if (ouder == nullptr) return false;
    const GumboVector& k = kinderen_van(ouder);
    const std::size_t i = n->index_within_parent;
    if (i >= k.length || k.data[i] != n) return false;
    if ((stap < 0 && i == 0) || (stap > 0 && i + 1 >= k.length)) return false;
    const auto* buur = static_cast<const GumboNode*>(k.data[stap < 0 ? i - 1 : i + 1]);
    return buur->type == GUMBO_NODE_ELEMENT && buur->v.element.tag == GUMBO_TAG_WBR;
}

// Marks the breaks of every text node in Dutch prose, and in `adres` those
// of opties::adresbreuken.
void markeer_breuken(const GumboNode* document, std::string_view bron, const opties& o, breukenkaart& kaart,
                     breukenkaart& adres, bool& nederlands_gezien) {
    // The elements gone into that set a language, each with the language
    // around it, to take back on leaving it.
    struct taalwissel {
        const GumboNode* knoop;
        bool nederlands_erbuiten;
    };
    std::vector<taalwissel> wissels;
    bool nederlands = true;
    const overslaglijst lijst(o.overslaan);
    const opties kop_opties = voor_koppen(o);
    const GumboNode* kop = nullptr;      // the heading gone into, whose text keeps kop_opties's breaks
    const GumboNode* kop_uit = nullptr;  // a block inside a heading h1 to h6, which ends it (see beeindigt_kopregel)
    knooptekst k;
    woordnaad naad;
    werkplaats& w = eigen_werkplaats();
    std::vector<std::size_t> breuken, adresbreuken;
    auto bezoek = [&](const GumboNode* n) {
        if (n->type == GUMBO_NODE_ELEMENT) {
            if (slaat_over(n->v.element) || overgeslagen(n->v.element, lijst)) {
                naad.grens();
                return stap::verder;
            }
            const GumboElement& e = n->v.element;
            const std::string_view naam = e.tag != GUMBO_TAG_UNKNOWN ? gumbo_normalized_tagname(e.tag) : "";
            naad.element(gumbo_normalized_tagname(e.tag));
            if (e.children.length > 0) {
                if (kop == nullptr && is_kop_element(e)) {
                    kop = n;
                } else if (kop != nullptr && kop_uit == nullptr &&
                           is_kopregel(gumbo_normalized_tagname(kop->v.element.tag)) && beeindigt_kopregel(naam)) {
                    kop_uit = n;
                }
            }
            const taal t = taal_van(n->v.element, o);
            if (t != taal::ongezet && n->v.element.children.length > 0) {
                wissels.push_back({n, nederlands});
                nederlands = t == taal::nederlands;
            }
            return stap::erin;
        }
        if (n->type == GUMBO_NODE_DOCUMENT) return stap::erin;
        // Comments, CDATA, blanks, and template content stay as they are.
        if (n->type == GUMBO_NODE_WHITESPACE || n->type == GUMBO_NODE_CDATA) naad.grens();
        if (n->type != GUMBO_NODE_TEXT) return stap::verder;
        const bool in_kop = kop != nullptr && kop_uit == nullptr;
        // Text in another language, or in a heading kept whole, is still the
        // neighbour of a word split by markup beside it.
        if (!nederlands || (in_kop && kop_opties.soorten == 0)) {
            naad.tekst(n->v.text.text);
            sla_tekst_over(o);
            return stap::verder;
        }
        // Text the parser made up itself, such as the prompt of <isindex>,
        // has no source in the document.
        const GumboStringPiece& stuk = n->v.text.original_text;
        const auto begin = reinterpret_cast<std::uintptr_t>(stuk.data) - reinterpret_cast<std::uintptr_t>(bron.data());
        if (stuk.length == 0 || begin > bron.size() || stuk.length > bron.size() - begin) return stap::verder;
        if (!k.lees(bron.substr(begin, stuk.length), n->v.text.text)) {
            naad.grens();
            sla_tekst_over(o);
            return stap::verder;
        }
        nederlands_gezien = true;
        knooprand rand;
        rand.vervolg = naad.tekst(k.tekst());
        rand.begin_heel = wbr_ernaast(n, -1) && !begint_wit(k.tekst());
        rand.eind_heel = wbr_ernaast(n, 1) && !eindigt_wit(k.tekst());
        rand.adresbreuken = o.adresbreuken ? &adresbreuken : nullptr;
        vind_breuken(k.tekst(), rand, in_kop ? kop_opties : o, w, breuken);
        // Both ascending, and never the same place: asked in one order.
        std::size_t a = 0;
        for (std::size_t z = 0; z < breuken.size() || a < adresbreuken.size();) {
            const bool is_adres = z == breuken.size() || (a < adresbreuken.size() && adresbreuken[a] < breuken[z]);
            const std::size_t plaats = k.bron_van(is_adres ? adresbreuken[a++] : breuken[z++]);
            if (plaats != knooptekst::geen_plaats) (is_adres ? adres : kaart).zet(begin + plaats);
        }
        return stap::verder;
    };
    auto verlaat = [&](const GumboNode* n) {
        if (n->type == GUMBO_NODE_ELEMENT) naad.element(gumbo_normalized_tagname(n->v.element.tag));
        if (n == kop_uit) kop_uit = nullptr;
        if (n == kop) kop = nullptr;
        if (!wissels.empty() && wissels.back().knoop == n) {
            nederlands = wissels.back().nederlands_erbuiten;
            wissels.pop_back();
        }
    };

    doorloop(document, bezoek, verlaat);
}

html_afloop reden_van(const ontleding& p) {
    return p.geheugen_op() ? html_afloop::geen_geheugen : html_afloop::te_zwaar;
}

std::string onveranderd(std::string_view document, html_verslag& verslag, html_afloop soort) {
    verslag.soort = soort;
    return std::string(document);
}

}  // namespace

std::string afbreken_html_tot(std::string_view document, const opties& o, html_verslag& verslag, double tot) {
    verslag = {};
    if (is_zip(document)) return onveranderd(document, verslag, html_afloop::zip_archief);
    if (o.max_grootte != 0 && document.size() > o.max_grootte)
        return onveranderd(document, verslag, html_afloop::te_groot);
    if (std::string uit; in_utf16(document, verslag, uit,
                                  [&](std::string_view utf8) { return afbreken_html_tot(utf8, o, verslag, tot); }))
        return uit;
    // XML in another encoding than UTF-8 stays with the HTML parser, which
    // reads windows-1252 and iso-8859-15 and puts in &#173;.
    if (o.ontleden == ontleder::xml ||
        (o.ontleden == ontleder::vanzelf && is_xml(document) && lees_begin(document).soort == codering::utf8))
        return afbreken_xml(document, o, true, verslag, tot);
    constexpr std::size_t grootste_document = ontleding::grootste_document;
    if (document.size() > grootste_document) return onveranderd(document, verslag, html_afloop::te_groot);

    const begin_verklaring begin = lees_begin(document);
    codering c = begin.soort;
    if (c == codering::onbekend) {
        verslag.codering = begin.naam;
        return onveranderd(document, verslag, html_afloop::onbekende_codering);
    }
    const std::string_view bron = document.substr(begin.bom);
    std::string utf8;
    auto tekst_voor_gumbo = [&]() -> std::string_view {
        if (c == codering::utf8) return bron;
        naar_utf8(bron, c, utf8);
        return utf8;
    };
    std::string_view gelezen = tekst_voor_gumbo();
    if (gelezen.size() > grootste_document) return onveranderd(document, verslag, html_afloop::te_groot);
    ontleding p;
    const GumboOutput* boom = p.ontleed(gelezen, begroting::voor(document.size(), tot));
    if (boom == nullptr) return onveranderd(document, verslag, reden_van(p));

    if (!begin.gevonden) {
        // Tags are ASCII in every encoding read here, so the first parse
        // finds the <meta> whatever the encoding, as a browser would.
        const meta_codering meta = zoek_meta(boom->document);
        if (meta.gevonden) {
            c = codering_van_naam(meta.naam);
            if (c == codering::onbekend) {
                verslag.codering = meta.naam;
                return onveranderd(document, verslag, html_afloop::onbekende_codering);
            }
        } else {
            // Undeclared: UTF-8 if it is, otherwise what browsers take.
            c = is_geldige_utf8(bron) ? codering::utf8 : codering::windows1252;
        }
        if (c != codering::utf8) {
            gelezen = tekst_voor_gumbo();
            if (gelezen.size() > grootste_document) return onveranderd(document, verslag, html_afloop::te_groot);
            boom = p.ontleed(gelezen, begroting::voor(document.size(), tot));
            if (boom == nullptr) return onveranderd(document, verslag, reden_van(p));
        }
    }
    verslag.codering = naam_van(c);

    if (o.streepjes != zachte_streepjes::houden) {
        breukenkaart weg(gelezen.size());
        if (markeer_streepjes(boom->document, gelezen, weg)) {
            p.geef_vrij();
            std::string schoon;
            schoon.reserve(document.size());
            schoon.append(document.substr(0, begin.bom));
            std::size_t u = 0;
            for (std::size_t i = begin.bom; i < document.size(); ++i) {
                const auto byte = static_cast<unsigned char>(document[i]);
                if (!weg.staat(u)) schoon += document[i];
                u += c == codering::utf8 ? 1 : utf8_lengte(c, byte);
            }
            if (o.streepjes == zachte_streepjes::weg) return schoon;
            opties nu = o;
            nu.streepjes = zachte_streepjes::houden;
            return afbreken_html_tot(schoon, nu, verslag, tot);
        }
        if (o.streepjes == zachte_streepjes::weg) return std::string(document);
    }

    const std::string_view scheiding =
        o.scheiding.value_or(c == codering::utf8 ? standaard_tekst.scheiding : standaard_scheiding_8bit);
    breukenkaart kaart(gelezen.size());
    breukenkaart adres(o.adresbreuken ? gelezen.size() : 0);
    markeer_breuken(boom->document, gelezen, o, kaart, adres, verslag.nederlands);
    p.geef_vrij();
    // Every place in one map, each with its own separator.
    if (o.adresbreuken) kaart.voeg_bij(adres);
    const auto scheiding_op = [&](std::size_t plaats) {
        return o.adresbreuken && adres.staat(plaats) ? std::string_view("<wbr>") : scheiding;
    };

    std::string uit;
    if (c == codering::utf8) {
        std::size_t aantal = 0;
        kaart.voor_elke([&](std::size_t) { ++aantal; });
        uit.reserve(document.size() + aantal * std::max<std::size_t>(scheiding.size(), 5));
        std::size_t vorige = 0;
        kaart.voor_elke([&](std::size_t plaats) {
            uit.append(document.substr(vorige, begin.bom + plaats - vorige));
            uit.append(scheiding_op(plaats));
            vorige = begin.bom + plaats;
        });
        uit.append(document.substr(vorige));
        return uit;
    }
    // The breaks lie in the UTF-8; find their bytes in the document.
    utf8 = std::string();
    uit.reserve(document.size() + document.size() / 8);
    std::size_t u = 0;
    std::size_t vorige = 0;
    for (std::size_t i = 0; i < document.size(); ++i) {
        if (kaart.staat(u)) {
            uit.append(document.substr(vorige, i - vorige));
            uit.append(scheiding_op(u));
            vorige = i;
        }
        u += utf8_lengte(c, static_cast<unsigned char>(document[i]));
    }
    uit.append(document.substr(vorige));
    return uit;
}

std::string afbreken_html(std::string_view document, const opties& o, html_verslag& verslag) {
    return afbreken_html_tot(document, o, verslag, begroting{}.uiterlijk);
}

std::string afbreken_html(std::string_view document, const opties& o) {
    html_verslag verslag;
    return afbreken_html(document, o, verslag);
}

}  // namespace kwistelaar
