// XHTML documents put together from pieces that the fuzzer's bytes choose:
// elements in and out of prose, attributes that set a language, a class or
// an id, references, comments, control characters and Dutch words. Built so
// that the HTML parser reads the same tree as the XML parser, so that the two
// must give the same document; and each word, placed between white space or
// markup, must get the breaks it gets alone, or none where it is no prose.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "eis.h"
#include "kwistelaar/afbreken.h"
#include "scheiding.h"

using kwistelaar::fuzz::eis;

namespace {

// The fuzzer's bytes as choices; past the end every choice is the first.
class keuzes {
public:
    keuzes(const std::uint8_t* data, std::size_t size) : p_(data), n_(size) {}
    unsigned kies(unsigned uit) {
        if (n_ == 0) return 0;
        --n_;
        return *p_++ % uit;
    }
    bool op() const { return n_ == 0; }

private:
    const std::uint8_t* p_;
    std::size_t n_;
};

// Words of every kind the rules see: compounds, diaereses, accents,
// capitals, short words, and words with a control character inside, which
// stay whole.
constexpr std::string_view woorden[] = {
    "ondertussen",
    "bestandsnaam",
    "veronderstellen",
    "evenals",
    "ramen",
    "lampje",
    "zeeën",
    "coördinatie",
    "café",
    "kinderen",
    "fietsenstalling",
    "aardappelen",
    "NAVO",
    "Amsterdam",
    "IJsland",
    "ijsje",
    "politie",
    "koffiekopje",
    "systeem",
    "ontwikkeling",
    "een",
    "de",
    "naïef",
    "België",
    "geïnteresseerd",
    "ziekenhuisbed",
    "Ondertussen",
    "GitHub",
    "x86",
    "beëindigen",
    "onder\xC2\x92tussen",
    "zee\xEF\xB7\x90"
    "en",
    "scheepsramp",
    "verkeersregelaar",
    "zo",
};

// Text between words: white space, punctuation, references, a soft hyphen,
// control characters; `xml` tells whether XML allows it, `gelijk` whether
// both parsers read it as the same character. The last few, which keep the
// two parsers from agreeing, are chosen less often.
struct stuk {
    std::string_view tekst;
    bool xml = true, gelijk = true;
};
constexpr stuk tussenstukken[] = {
    {" "},
    {"\n"},
    {"\r\n"},
    {"\t"},
    {", "},
    {". "},
    {" ("},
    {") "},
    {" — "},
    {"&amp;"},
    {"&lt;"},
    {"&gt;"},
    {"&quot;"},
    {"&#233;"},
    {"&#x2019;"},
    {"&#160;"},
    {"&#173;"},
    {"'s "},
    {"-"},
    {"\xC2\x92"},
    {"&#x81;"},
    {"\xEF\xB7\x90"},
    {"\r"},
    {"&#13;"},
    {"&#10;"},
    {"&#9;"},
    {"&apos;"},
    {"&#x65;"},
    {"\xC2\x85"},
    {"\x0B", false},
    {"&#0;", false},
    {"\x01", false},
    {"&eacute;", false},
    {"&nbsp;", false},
    {"&#x92;", true, false},
};
constexpr unsigned zeldzaam = 6;  // the last ones

constexpr std::string_view talen[] = {"nl", "nl-BE", "NLD", "nl_NL", "dut", "en", "de", "fr", "", "nlx"};

template <class T, std::size_t n>
constexpr unsigned aantal(const T (&)[n]) {
    return static_cast<unsigned>(n);
}

bool nederlands(std::string_view taal) {
    return taal == "nl" || taal == "nl-BE" || taal == "NLD" || taal == "nl_NL" || taal == "dut";
}

// A word and where it stands in the document, with what its place makes of it.
struct woord {
    std::size_t begin;
    std::string_view tekst;
    bool proza;  // Dutch prose, outside every element left alone
};

class bouwer {
public:
    // With alleen_gelijk, only pieces that both parsers read alike.
    bouwer(keuzes& k, bool overslaan, bool alleen_gelijk)
        : k_(k), overslaan_(overslaan), alleen_gelijk_(alleen_gelijk) {}

    std::string document;
    std::vector<woord> geplaatst;
    bool xml = true, gelijk = true;

    void begin() {
        if (k_.kies(4) == 0) document += "\xEF\xBB\xBF";
        if (k_.kies(2) == 0) document += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        if (k_.kies(2) == 0) document += "<!DOCTYPE html>\n";
        document += "<html xmlns=\"http://www.w3.org/1999/xhtml\"";
        staat s = attributen({true, false}, "html");
        document += ">";
        if (k_.kies(3) == 0) document += "<head><title>Ondertussen ramen</title></head>";
        document += "<body";
        s = attributen(s, "body");
        document += ">";
        stroom(s, 0);
        document += "</body></html>\n";
    }

private:
    struct staat {
        bool nl;
        bool overgeslagen;
        bool in_a = false;
    };

    void tekst(std::string_view t, bool mag_xml = true, bool zelfde = true) {
        document += t;
        xml = xml && mag_xml;
        gelijk = gelijk && zelfde;
    }

    void plaats_woord(const staat& s) {
        const std::string_view w = woorden[k_.kies(aantal(woorden))];
        geplaatst.push_back({document.size(), w, s.nl && !s.overgeslagen});
        document += w;
    }

    // Words and what lies between them: mostly a blank, so that most words
    // stand alone.
    void zinnen(const staat& s) {
        for (unsigned n = 1 + k_.kies(8); n > 0 && !k_.op(); --n) {
            if (k_.kies(4) != 0) plaats_woord(s);
            const unsigned keuze = k_.kies(8);
            if (keuze < 5) {
                document += ' ';
            } else if (keuze < 7) {
                const unsigned gewoon = aantal(tussenstukken) - zeldzaam;
                const bool ander = !alleen_gelijk_ && k_.kies(8) == 0;
                const stuk& t = tussenstukken[ander ? gewoon + k_.kies(zeldzaam) : k_.kies(gewoon)];
                tekst(t.tekst, t.xml, t.gelijk);
            }
        }
    }

    // Attributes of an element, and the state its content is in.
    staat attributen(staat s, std::string_view naam) {
        const unsigned keuze = k_.kies(8);
        if (keuze == 0 || keuze == 1) {
            const std::string_view t = talen[k_.kies(aantal(talen))];
            document += keuze == 0 ? " lang=\"" : " xml:lang=\"";
            document += t;
            document += "\"";
            s.nl = nederlands(t);
        } else if (keuze == 2) {
            // xml:lang goes before lang, in either order.
            const std::string_view a = talen[k_.kies(aantal(talen))];
            const std::string_view b = talen[k_.kies(aantal(talen))];
            document += " lang=\"" + std::string(a) + "\" xml:lang=\"" + std::string(b) + "\"";
            s.nl = nederlands(b);
        }
        if (k_.kies(4) == 0) {
            const bool x = k_.kies(2) == 0;
            document += x ? " class=\"a x\"" : " class=\"a\"";
            s.overgeslagen = s.overgeslagen || (x && overslaan_);
        }
        if (k_.kies(6) == 0) {
            const bool y = k_.kies(2) == 0;
            document += y ? " id=\"y\"" : " id=\"z\"";
            s.overgeslagen = s.overgeslagen || (y && overslaan_);
        }
        if (k_.kies(6) == 0) document += " title=\"ondertussen &amp; ramen\"";
        // A heading stays whole unless asked otherwise, as a producer wants.
        if (naam == "h1") s.overgeslagen = true;
        return s;
    }

    void element(std::string_view naam, staat s, bool blok, unsigned diepte, bool overslaan = false) {
        document += "<";
        document += naam;
        s = attributen(s, naam);
        s.overgeslagen = s.overgeslagen || overslaan;
        if (naam == "a") {
            document += " href=\"#ramen\"";
            s.in_a = true;
        }
        document += ">";
        if (blok) {
            stroom(s, diepte + 1);
        } else {
            regel(s, diepte + 1);
        }
        document += "</";
        document += naam;
        document += ">";
    }

    // Text whose element takes no markup in HTML: words and references only.
    void rauw(std::string_view naam, staat s) {
        document += "<";
        document += naam;
        document += ">";
        s.overgeslagen = true;
        zinnen(s);
        document += "</";
        document += naam;
        document += ">";
    }

    // Phrasing content: text and inline elements, never a block, which
    // would end a paragraph in HTML.
    void regel(const staat& s, unsigned diepte) {
        for (unsigned n = 1 + k_.kies(4); n > 0 && !k_.op(); --n) {
            const unsigned keuze = diepte > 8 ? 0 : k_.kies(24);
            switch (keuze) {
                case 1: element("b", s, false, diepte); break;
                case 2: element("em", s, false, diepte); break;
                case 3: element("span", s, false, diepte); break;
                case 4:
                    if (!s.in_a) element("a", s, false, diepte);
                    break;
                case 5: element(k_.kies(2) == 0 ? "code" : "kbd", s, false, diepte, true); break;
                case 6: element(k_.kies(2) == 0 ? "var" : "samp", s, false, diepte, true); break;
                case 7: document += k_.kies(2) == 0 ? "<br/>" : "<img src=\"r.png\" alt=\"ondertussen\"/>"; break;
                case 8: document += "<!-- ondertussen -->"; break;
                case 9: {
                    // Outside XHTML, in both parsers.
                    staat buiten = s;
                    buiten.overgeslagen = true;
                    document += "<svg xmlns=\"http://www.w3.org/2000/svg\"><text>";
                    zinnen(buiten);
                    document += "</text></svg>";
                    break;
                }
                case 10: {
                    staat buiten = s;
                    buiten.overgeslagen = true;
                    document += "<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mi>";
                    zinnen(buiten);
                    document += "</mi></math>";
                    break;
                }
                case 11: element("q", s, false, diepte); break;
                default: zinnen(s); break;
            }
        }
    }

    // Flow content: blocks, and text between them.
    void stroom(const staat& s, unsigned diepte) {
        for (unsigned n = 1 + k_.kies(5); n > 0 && !k_.op(); --n) {
            const unsigned keuze = diepte > 8 ? 0 : k_.kies(18);
            switch (keuze) {
                case 1:
                case 2: element("p", s, false, diepte); break;
                case 3: element("div", s, true, diepte); break;
                case 4: element("h1", s, false, diepte); break;
                case 5: element("blockquote", s, true, diepte); break;
                case 6:
                    document += "<ul>";
                    for (unsigned i = 1 + k_.kies(3); i > 0 && !k_.op(); --i) element("li", s, true, diepte);
                    document += "</ul>";
                    break;
                case 7:
                    // A line end right after <pre> is dropped by HTML; all of it is left alone.
                    element("pre", s, false, diepte, true);
                    break;
                case 8: {
                    static constexpr std::string_view rauwe[] = {"script", "style", "textarea", "title"};
                    rauw(rauwe[k_.kies(aantal(rauwe))], s);
                    break;
                }
                case 9: document += "<hr/>"; break;
                case 10: document += "<![CDATA[ ondertussen ramen ]]>"; break;
                default: regel(s, diepte); break;
            }
        }
    }

    keuzes& k_;
    bool overslaan_;
    bool alleen_gelijk_;
};

bool is_grens_voor(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '>'; }
bool is_grens_na(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '<'; }

// The places in the document where the output has a separator.
std::vector<std::size_t> breuken_in(std::string_view uit, std::string_view scheiding) {
    std::vector<std::size_t> plaatsen;
    std::size_t weg = 0;
    for (std::size_t p = 0; p < uit.size();) {
        if (uit.substr(p, scheiding.size()) == scheiding) {
            plaatsen.push_back(p - weg);
            weg += scheiding.size();
            p += scheiding.size();
        } else {
            ++p;
        }
    }
    return plaatsen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;
    keuzes k(data, size);
    kwistelaar::opties o;
    o.min_links = 1 + k.kies(3);
    o.min_rechts = 1 + k.kies(3);
    o.hoofdletters = k.kies(4) == 0;
    if (k.kies(4) == 0) o.regels = kwistelaar::regelset::lettergrepen;
    const bool overslaan = k.kies(3) == 0;
    if (overslaan) o.overslaan = ".x,#y,h1";
    kwistelaar::uitzonderingen lijst;
    if (k.kies(4) == 0) {
        lijst.lees_tekst("even-als\nra-men\nondertussen\n", "lijst");
        o.uitzonderingen = &lijst;
    }
    bouwer b(k, overslaan, k.kies(2) == 0);
    b.begin();
    const std::string& document = b.document;

    const std::string scheiding = kwistelaar::fuzz::vrije_scheiding(document, kwistelaar::fuzz::hash_van(document));
    if (scheiding.empty()) return 0;
    o.scheiding = scheiding;

    kwistelaar::html_verslag html_verslag, xml_verslag;
    o.ontleden = kwistelaar::ontleder::html;
    const std::string html = kwistelaar::afbreken_html(document, o, html_verslag);
    o.ontleden = kwistelaar::ontleder::xml;
    const std::string xml = kwistelaar::afbreken_html(document, o, xml_verslag);
    eis(kwistelaar::fuzz::zonder(html, scheiding) == document, "the HTML path changed more than its separators");
    eis(kwistelaar::fuzz::zonder(xml, scheiding) == document, "the XML path changed more than its separators");
    eis(html_verslag.soort == kwistelaar::html_afloop::afgebroken, "the HTML parser left a document alone");
    if (b.xml) eis(xml_verslag.soort == kwistelaar::html_afloop::afgebroken, "the XML parser refused XHTML");
    const bool beide = xml_verslag.soort == kwistelaar::html_afloop::afgebroken;
    if (beide && b.gelijk) eis(html == xml, "the HTML and the XML parser divided the same document differently");

    std::vector<std::size_t> alleen;
    const std::vector<std::size_t> html_breuken = breuken_in(html, scheiding);
    const std::vector<std::size_t> xml_breuken = breuken_in(xml, scheiding);
    for (const woord& w : b.geplaatst) {
        const std::size_t eind = w.begin + w.tekst.size();
        if (w.begin == 0 || eind >= document.size() || !is_grens_voor(document[w.begin - 1]) ||
            !is_grens_na(document[eind]))
            continue;
        alleen.clear();
        if (w.proza) kwistelaar::tekstbreuken(w.tekst, o, alleen);
        for (const auto* breuken : {&html_breuken, beide ? &xml_breuken : nullptr}) {
            if (breuken == nullptr) continue;
            std::vector<std::size_t> hier;
            for (const std::size_t p : *breuken)
                if (p > w.begin && p < eind) hier.push_back(p - w.begin);
            eis(hier == alleen,
                w.proza ? "a word in prose lost the breaks it has alone" : "a word that is no Dutch prose was divided");
        }
    }
    return 0;
}
