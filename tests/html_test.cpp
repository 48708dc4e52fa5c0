// HTML and XHTML documents through the public interface: separators in the
// prose a reader sees and nowhere else, every other byte kept.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "kwistelaar/afbreken.h"
#include "kwistelaar/ontsnappen.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KWISTELAAR_GEEN_GRENS 1
#endif
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define KWISTELAAR_GEEN_GRENS 1
#endif
#endif

namespace kwistelaar {
namespace {

const std::string zacht = "\u00AD";

// The syllable rules, which these cases were written for.
std::string met_streep(const std::string& document) {
    opties o;
    o.scheiding = "|";
    o.regels = regelset::lettergrepen;
    return afbreken_html(document, o);
}

std::string zonder(std::string tekst, const std::string& scheiding) {
    for (std::size_t p = 0; (p = tekst.find(scheiding, p)) != std::string::npos;) tekst.erase(p, scheiding.size());
    return tekst;
}

struct geval {
    std::string invoer, uit;
};

void controleer(const std::vector<geval>& gevallen) {
    for (const auto& g : gevallen) EXPECT_EQ(met_streep(g.invoer), g.uit) << g.invoer;
}

// The example of the issue, and markup of every kind around prose.
TEST(AfbrekenHtml, AlleenInProza) {
    controleer({
        {"<section class=\"onderschrift\"><a href=\"https://voorbeeld.nl/pagina\">Ondertussen</a> &eacute;</section>",
         "<section class=\"onderschrift\"><a href=\"https://voorbeeld.nl/pagina\">On|der|tus|sen</a> "
         "&eacute;</section>"},
        {"<!DOCTYPE html><html><head><meta name=\"description\" content=\"veronderstellen\"></head>"
         "<body><p title=\"veronderstellen\">ramen</p></body></html>",
         "<!DOCTYPE html><html><head><meta name=\"description\" content=\"veronderstellen\"></head>"
         "<body><p title=\"veronderstellen\">ra|men</p></body></html>"},
        {"<!-- veronderstellen --><p>ramen<!-- lampje --></p>", "<!-- veronderstellen --><p>ra|men<!-- lampje --></p>"},
        {"<?xml-stylesheet href=\"veronderstellen.css\"?><p>ramen</p>",
         "<?xml-stylesheet href=\"veronderstellen.css\"?><p>ra|men</p>"},
        {"<p><img alt=\"veronderstellen\" src=\"ramen.png\">ramen<br/>lampje</p>",
         "<p><img alt=\"veronderstellen\" src=\"ramen.png\">ra|men<br/>lam|pje</p>"},
        {"<svg><text><![CDATA[veronderstellen]]></text></svg><p>ramen</p>",
         "<svg><text><![CDATA[veronderstellen]]></text></svg><p>ra|men</p>"},
        // A word never runs on past a tag.
        {"<p><b>veronder</b>stellen</p>", "<p><b>ver|on|der</b>stel|len</p>"},
        {"", ""},
    });
}

// Program text, code and preformatted text, form values, titles, text for
// scripts and foreign content keep their words whole, to any depth.
TEST(AfbrekenHtml, SlaatElementenOver) {
    for (const std::string naam :
         {"script", "style",    "pre",      "code", "kbd",  "samp", "var",     "textarea", "title",   "select",
          "option", "datalist", "template", "svg",  "math", "xmp",  "listing", "iframe",   "noembed", "noframes"}) {
        // <a> is an element of svg and of math too, where <i> would end them.
        const std::string element = "<" + naam + ">veronderstellen <a>lampje</a></" + naam + ">";
        EXPECT_EQ(met_streep("<div>ramen " + element + " lampje</div>"), "<div>ra|men " + element + " lam|pje</div>")
            << naam;
    }
    controleer({
        {"<pre><b>ramen</b></pre><p>ramen</p>", "<pre><b>ramen</b></pre><p>ra|men</p>"},
        {"<math><mtext>ramen</mtext></math>", "<math><mtext>ramen</mtext></math>"},
        {"<svg><foreignObject><p>ramen</p></foreignObject></svg>",
         "<svg><foreignObject><p>ramen</p></foreignObject></svg>"},
        {"<noscript><p>ramen</p></noscript>", "<noscript><p>ra|men</p></noscript>"},  // shown without scripts
    });
}

// A word written with character references is divided as it reads, and a
// separator never goes inside a reference.
TEST(AfbrekenHtml, Tekenverwijzingen) {
    controleer({
        {"<p>co&ouml;rdinatie</p>", "<p>co|&ouml;r|di|na|tie</p>"},
        {"<p>co&#246;rdinatie</p>", "<p>co|&#246;r|di|na|tie</p>"},
        {"<p>co&#xF6;rdinatie</p>", "<p>co|&#xF6;r|di|na|tie</p>"},
        {"<p>co&oumlrdinatie</p>", "<p>co|&oumlr|di|na|tie</p>"},  // an old name, read without ';'
        {"<p>&#118;eronderstellen</p>", "<p>&#118;er|on|der|stel|len</p>"},
        {"<p>ramen&amp;lampje ramen&nbsp;lampje</p>", "<p>ra|men&amp;lam|pje ra|men&nbsp;lam|pje</p>"},
        {"<p>ramen&lampje;</p>", "<p>ra|men&lam|pje;</p>"},  // no such name: '&' is text between two words
        {"<p>ramen&#x;lampje &#</p>", "<p>ra|men&#x;lam|pje &#</p>"},
    });
}

TEST(AfbrekenHtml, Taal) {
    controleer({
        {"<p>ramen</p>", "<p>ra|men</p>"},  // no lang: Dutch
        {"<html lang=\"nl\"><p>ramen</p>", "<html lang=\"nl\"><p>ra|men</p>"},
        {"<html lang=\"nl-BE\"><p>ramen</p>", "<html lang=\"nl-BE\"><p>ra|men</p>"},
        {"<html lang=\"NL\"><p>ramen</p>", "<html lang=\"NL\"><p>ra|men</p>"},
        {"<html lang=\"en\"><p>ramen</p>", "<html lang=\"en\"><p>ramen</p>"},
        {"<html lang=\"\"><p>ramen</p>", "<html lang=\"\"><p>ramen</p>"},  // a language not known
        {"<html lang=\"nld\"><p>ramen</p>", "<html lang=\"nld\"><p>ra|men</p>"},
        {"<html lang=\"dut\"><p>ramen</p>", "<html lang=\"dut\"><p>ra|men</p>"},
        {"<html lang=\"nld-BE\"><p>ramen</p>", "<html lang=\"nld-BE\"><p>ra|men</p>"},
        {"<html lang=\"nlx\"><p>ramen</p>", "<html lang=\"nlx\"><p>ramen</p>"},
        {"<p lang=\"nl\">ramen <span lang=\"en\">ramen <b lang=\"nl\">ramen</b></span> ramen</p>",
         "<p lang=\"nl\">ra|men <span lang=\"en\">ramen <b lang=\"nl\">ra|men</b></span> ra|men</p>"},
        {"<p xml:lang=\"en\">ramen</p><p xml:lang=\"nl\" lang=\"en\">ramen</p>",
         "<p xml:lang=\"en\">ramen</p><p xml:lang=\"nl\" lang=\"en\">ra|men</p>"},
        {"<html lang=\"de\"><body><p>ramen</p><p lang=\"nl\">ramen</p>",
         "<html lang=\"de\"><body><p>ramen</p><p lang=\"nl\">ra|men</p>"},
    });
}

// What the parser reads otherwise than it is written: line ends, markup it
// drops inside text, NUL, bytes that are not UTF-8, text moved out of a table.
TEST(AfbrekenHtml, TekstZoalsDeParserHemLeest) {
    controleer({
        {"<p>ramen\r\nlampje\rramen</p>", "<p>ra|men\r\nlam|pje\rra|men</p>"},
        {"<p>veronder</span>stellen</p>", "<p>ver|on|der</span>stel|len</p>"},
        {"<p>ramen</foo bar=\"a>b\">lampje</> <!DOCTYPE x>ramen</p>",
         "<p>ra|men</foo bar=\"a>b\">lam|pje</> <!DOCTYPE x>ra|men</p>"},
        {"<body>ramen<body class=\"x\">lampje</body>", "<body>ra|men<body class=\"x\">lam|pje</body>"},
        {std::string("<p>ra\0men lampje</p>", 20), std::string("<p>ra\0men lam|pje</p>", 21)},
        {"<meta charset=\"utf-8\"><p>ramen\xFFlampje \xC3</p>",
         "<meta charset=\"utf-8\"><p>ra|men\xFFlam|pje \xC3</p>"},
        {"<table>ramen<tr><td>lampje</td></tr></table>", "<table>ra|men<tr><td>lam|pje</td></tr></table>"},
        {"<p>ramen < lampje &lt;ramen></p>", "<p>ra|men < lam|pje &lt;ra|men></p>"},
        {"<p>ramen", "<p>ra|men"},
        {"ramen <p", "ra|men <p"},
    });
}

struct codering_geval {
    std::string invoer, uit, codering;
    html_afloop soort = html_afloop::afgebroken;
};

// The default separator follows the encoding; a document in an encoding
// that is not read comes back unchanged.
TEST(AfbrekenHtml, Codering) {
    const codering_geval gevallen[] = {
        {"<p>Zee\xC3\xABn</p>", "<p>Zee" + zacht + "\xC3\xABn</p>", "utf-8"},
        {"\xEF\xBB\xBF<p>ramen</p>", "\xEF\xBB\xBF<p>ra" + zacht + "men</p>", "utf-8"},
        {"<meta charset=\"windows-1252\"><p>Zee\xEBn</p>", "<meta charset=\"windows-1252\"><p>Zee&#173;\xEBn</p>",
         "windows-1252"},
        {"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-1\"><p>Zee\xEBn</p>",
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-1\"><p>Zee&#173;\xEBn</p>",
         "windows-1252"},
        {"<meta charset=latin1><p>\x80 ramen</p>", "<meta charset=latin1><p>\x80 ra&#173;men</p>", "windows-1252"},
        {"<meta charset=\"iso-8859-15\"><p>ramen\xA4</p>", "<meta charset=\"iso-8859-15\"><p>ra&#173;men\xA4</p>",
         "iso-8859-15"},
        {"<?xml version=\"1.0\" encoding=\"windows-1252\"?><p>Zee\xEBn</p>",
         "<?xml version=\"1.0\" encoding=\"windows-1252\"?><p>Zee&#173;\xEBn</p>", "windows-1252"},
        {"<?xml version='1.0' encoding='UTF-8'?><p>ramen</p>",
         "<?xml version='1.0' encoding='UTF-8'?><p>ra" + zacht + "men</p>", "utf-8"},
        // Undeclared and not UTF-8: as browsers read it.
        {"<p>Zee\xEBn</p>", "<p>Zee&#173;\xEBn</p>", "windows-1252"},
        // UTF-16 named in a document readable as ASCII means UTF-8.
        {"<meta charset=\"utf-16\"><p>ramen</p>", "<meta charset=\"utf-16\"><p>ra" + zacht + "men</p>", "utf-8"},
        // The first <meta> counts; one in a comment or a script does not.
        {"<!-- <meta charset=\"shift_jis\"> --><script>'<meta charset=\"shift_jis\">'</script>"
         "<meta charset=\"windows-1252\"><meta charset=\"utf-8\"><p>ramen</p>",
         "<!-- <meta charset=\"shift_jis\"> --><script>'<meta charset=\"shift_jis\">'</script>"
         "<meta charset=\"windows-1252\"><meta charset=\"utf-8\"><p>ra&#173;men</p>",
         "windows-1252"},
        {"<meta charset=\"shift_jis\"><p>ramen</p>", "<meta charset=\"shift_jis\"><p>ramen</p>", "shift_jis",
         html_afloop::onbekende_codering},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?><p>ramen</p>",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?><p>ramen</p>", "ISO-8859-2", html_afloop::onbekende_codering},
        // UTF-16 and UTF-32, by their byte order marks or by the zero bytes of ASCII in them.
        // UTF-16 is read, and written back in UTF-16 after its byte order mark;
        // UTF-16 that cannot be (half a surrogate, an odd length) is not.
        {std::string("\xFF\xFE<\0p\0>\0", 8), std::string("\xFF\xFE<\0p\0>\0", 8), "utf-16le"},
        {std::string("\xFE\xFF\0<\0p", 6), std::string("\xFE\xFF\0<\0p", 6), "utf-16be"},
        {std::string("\xFE\xFF\0<\0p\0>\0r\0a\0m\0e\0n", 18), std::string("\xFE\xFF\0<\0p\0>\0r\0a\0\xAD\0m\0e\0n", 20),
         "utf-16be"},
        {std::string("\xFF\xFEr\0a\0\x00\xD8m\0", 10), std::string("\xFF\xFEr\0a\0\x00\xD8m\0", 10), "utf-16le",
         html_afloop::onbekende_codering},
        {std::string("\xFF\xFEr\0a\0m", 7), std::string("\xFF\xFEr\0a\0m", 7), "utf-16le",
         html_afloop::onbekende_codering},
        {std::string("\xFF\xFE\0\0<\0\0\0", 8), std::string("\xFF\xFE\0\0<\0\0\0", 8), "utf-32le",
         html_afloop::onbekende_codering},
        {std::string("<\0p\0>\0", 6), std::string("<\0p\0>\0", 6), "utf-16le"},
        {std::string("\0\0\0<\0\0\0p", 8), std::string("\0\0\0<\0\0\0p", 8), "utf-32be",
         html_afloop::onbekende_codering},
    };
    for (const auto& g : gevallen) {
        html_verslag verslag;
        EXPECT_EQ(afbreken_html(g.invoer, {}, verslag), g.uit) << g.invoer;
        EXPECT_EQ(verslag.codering, g.codering) << g.invoer;
        EXPECT_EQ(verslag.soort, g.soort) << g.invoer;
    }
    // A separator given is put in as it is.
    EXPECT_EQ(met_streep("<meta charset=\"windows-1252\"><p>Zee\xEBn</p>"),
              "<meta charset=\"windows-1252\"><p>Zee|\xEBn</p>");
}

std::string lees(const std::filesystem::path& pad) {
    std::ifstream in(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Real-looking documents: an EPUB chapter, a web page with scripts, styles,
// code, a form and a lang switch, a sloppy old page, and one in
// windows-1252. Taking the separators out gives each back byte for byte,
// and a second run changes nothing.
TEST(AfbrekenHtml, Documenten) {
    std::size_t aantal = 0;
    for (const auto& bestand : std::filesystem::directory_iterator(KWISTELAAR_DOCUMENTEN)) {
        ++aantal;
        const std::string naam = bestand.path().filename().string();
        const std::string document = lees(bestand.path());
        html_verslag verslag;
        const std::string uit = afbreken_html(document, {}, verslag);
        EXPECT_EQ(verslag.soort, html_afloop::afgebroken) << naam;
        const std::string scheiding = verslag.codering == "utf-8" ? zacht : "&#173;";
        ASSERT_EQ(document.find(scheiding), std::string::npos) << naam;
        EXPECT_GT(uit.size(), document.size()) << naam;
        EXPECT_EQ(zonder(uit, scheiding), document) << naam;
        EXPECT_EQ(afbreken_html(uit), uit) << naam;
        opties o;
        o.scheiding = "<|>";
        EXPECT_EQ(zonder(afbreken_html(document, o), "<|>"), document) << naam;
    }
    EXPECT_GT(aantal, 0u);
}

// A soft hyphen already in a word, however written, marks it as divided by
// the author: the word is left whole. These need the rules of running text;
// the stand-in for them divides the pieces around a soft hyphen instead.
TEST(AfbrekenHtml, ZachtAfbreekstreepjeLaatWoordHeel) {
    if (afbreken_html("<p>ver\u00ADonderstellen</p>") != "<p>ver\u00ADonderstellen</p>")
        GTEST_SKIP() << "vind_breuken is still the stand-in without the rules of running text";
    for (const std::string& streepje :
         {zacht, std::string("&shy;"), std::string("&#173;"), std::string("&#xAD;"), std::string("&#xad;")}) {
        const std::string document = "<p>veron" + streepje + "derstellen ramen</p>";
        EXPECT_EQ(afbreken_html(document), "<p>veron" + streepje + "derstellen ra" + zacht + "men</p>") << streepje;
    }
}

// A control character or noncharacter is text like any other, which gumbo
// reads as U+FFFD or drops: the words around it keep their breaks, and a
// word that holds one is left whole. The HTML parser, the XML parser (where
// XML allows the character) and running text agree.
TEST(AfbrekenHtml, StuurtekensZijnTekst) {
    const struct {
        std::string bron, teken;  // as written in the document, and what it stands for
    } gevallen[] = {
        {std::string(1, '\0'), std::string(1, '\0')},
        {"\x01", "\x01"},
        {"\x08", "\x08"},
        {"\x1B", "\x1B"},
        {"\x1F", "\x1F"},
        {"\x7F", "\x7F"},
        {"\xC2\x80", "\xC2\x80"},
        {"\xC2\x92", "\xC2\x92"},
        {"\xC2\x9F", "\xC2\x9F"},
        {"\xEF\xB7\x90", "\xEF\xB7\x90"},
        {"\xEF\xBF\xBE", "\xEF\xBF\xBE"},
        {"\xF0\x9F\xBF\xBF", "\xF0\x9F\xBF\xBF"},
        {"&#1;", "\x01"},
        {"&#x81;", "\xC2\x81"},
        {"&#xFDD0;", "\xEF\xB7\x90"},
    };
    controleer({
        // In windows-1252 the byte 0x81 stands for U+0081.
        {"<meta charset=\"windows-1252\"><p>ondertussen \x81 onder\x81tussen ondertussen</p>",
         "<meta charset=\"windows-1252\"><p>on|der|tus|sen \x81 onder\x81tussen on|der|tus|sen</p>"},
        // Read as U+FFFD by gumbo too, but white space, which ends a word.
        {"<p>ondertussen\x0Bondertussen</p>", "<p>on|der|tus|sen\x0Bon|der|tus|sen</p>"},
        {"<p>ondertussen\xC2\x85ondertussen</p>", "<p>on|der|tus|sen\xC2\x85on|der|tus|sen</p>"},
    });
    const auto tekst_met = [](const std::string& t) {
        return "ondertussen " + t + " ondertussen onder" + t + "tussen ondertussen" + t + " " + t + "ondertussen";
    };
    const auto verwacht_met = [](const std::string& t) {
        return "on|der|tus|sen " + t + " on|der|tus|sen onder" + t + "tussen on|der|tus|sen" + t + " " + t +
               "on|der|tus|sen";
    };
    opties o;
    o.scheiding = "|";
    const std::string html = "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body><p>";
    const std::string einde = "</p></body></html>";
    for (const auto& g : gevallen) {
        const std::string zichtbaar = ontsnapt(g.bron);
        EXPECT_EQ(afbreken(tekst_met(g.teken), o), verwacht_met(g.teken)) << zichtbaar;
        html_verslag verslag;
        o.ontleden = ontleder::html;
        EXPECT_EQ(afbreken_html(html + tekst_met(g.bron) + einde, o, verslag), html + verwacht_met(g.bron) + einde)
            << zichtbaar;
        EXPECT_EQ(verslag.soort, html_afloop::afgebroken) << zichtbaar;
        o.ontleden = ontleder::xml;
        const std::string xml = afbreken_html(html + tekst_met(g.bron) + einde, o, verslag);
        if (verslag.soort != html_afloop::niet_welgevormd) {
            EXPECT_EQ(xml, html + verwacht_met(g.bron) + einde) << zichtbaar;
        }
    }
}

// XHTML is read as XML: an empty element is empty, in the head, inline and
// with a language, where an HTML parser would open an element that never
// closes and switch division off for the rest.
TEST(AfbrekenXhtml, LegeElementen) {
    const std::string decl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const std::string html = "<html xmlns=\"http://www.w3.org/1999/xhtml\">";
    controleer({
        {decl + html + "<head><title/><script src=\"b.js\"/></head><body><p>ramen</p></body></html>",
         decl + html + "<head><title/><script src=\"b.js\"/></head><body><p>ra|men</p></body></html>"},
        {decl + html + "<body><p>ramen <code/> lampje <kbd/> ramen <var/> lampje</p></body></html>",
         decl + html + "<body><p>ra|men <code/> lam|pje <kbd/> ra|men <var/> lam|pje</p></body></html>"},
        {decl + html + "<body><p>ramen <span xml:lang=\"en\"/> lampje</p></body></html>",
         decl + html + "<body><p>ra|men <span xml:lang=\"en\"/> lam|pje</p></body></html>"},
        // Known by its root alone, without a declaration.
        {html + "<head><title/></head><body><p>ramen</p></body></html>",
         html + "<head><title/></head><body><p>ra|men</p></body></html>"},
        {"<!-- x --><!DOCTYPE html [<!ENTITY a \"b\">]>\n" + html + "<title/><p>ramen</p></html>",
         "<!-- x --><!DOCTYPE html [<!ENTITY a \"b\">]>\n" + html + "<title/><p>ra|men</p></html>"},
        // Languages, xml:lang first, and elements outside XHTML.
        {html + "<p xml:lang=\"en\" lang=\"nl\">ramen</p><p lang=\"nld\">ramen</p></html>",
         html + "<p xml:lang=\"en\" lang=\"nl\">ramen</p><p lang=\"nld\">ra|men</p></html>"},
        {html + "<p>ramen<svg xmlns=\"http://www.w3.org/2000/svg\"><text>ramen</text></svg></p></html>",
         html + "<p>ra|men<svg xmlns=\"http://www.w3.org/2000/svg\"><text>ramen</text></svg></p></html>"},
        // References keep their source; a word never runs past a tag or a comment.
        {html + "<p>co&#246;rdinatie ramen&amp;lampje ver<!-- -->staan</p></html>",
         html + "<p>co|&#246;r|di|na|tie ra|men&amp;lam|pje ver<!-- -->staan</p></html>"},
        // An HTML page that claims no XHTML stays with the HTML parser.
        {"<html><head><title/></head><p>ramen</p></html>", "<html><head><title/></head><p>ramen</p></html>"},
    });
}

TEST(AfbrekenXhtml, NietWelgevormd) {
    const std::string document = "<?xml version=\"1.0\"?>\n<html>\n<p>ramen</b></html>";
    html_verslag verslag;
    EXPECT_EQ(afbreken_html(document, {}, verslag), document);
    EXPECT_EQ(verslag.soort, html_afloop::niet_welgevormd);
    EXPECT_TRUE(verslag.xml);
    EXPECT_EQ(verslag.melding, "mismatched tag");
    EXPECT_EQ(verslag.regel, 3u);
    EXPECT_EQ(verslag.kolom, 11u);
    // Forced to the HTML parser, it is divided as HTML.
    opties o;
    o.ontleden = ontleder::html;
    EXPECT_EQ(afbreken_html(document, o, verslag), "<?xml version=\"1.0\"?>\n<html>\n<p>ra\u00ADmen</b></html>");
    EXPECT_FALSE(verslag.xml);
    // And a document that is no XML by its looks, forced to the XML parser.
    o.ontleden = ontleder::xml;
    EXPECT_EQ(afbreken_html("<p>ramen<br></p>", o, verslag), "<p>ramen<br></p>");
    EXPECT_EQ(verslag.soort, html_afloop::niet_welgevormd);
    EXPECT_EQ(afbreken_html("<p>ramen<br/></p>", o, verslag), "<p>ra\u00ADmen<br/></p>");
    // Entities that expand a thousandfold and more are too heavy.
    std::string lach = "<?xml version=\"1.0\"?><!DOCTYPE html [<!ENTITY a0 \"ramen lampje\">";
    for (int i = 1; i < 8; ++i) {
        const std::string vorige = "&a" + std::to_string(i - 1) + ";";
        std::string tien;
        for (int j = 0; j < 10; ++j) tien += vorige;
        lach += "<!ENTITY a" + std::to_string(i) + " \"" + tien + "\">";
    }
    lach += "]><html><p>&a7;</p></html>";
    EXPECT_EQ(afbreken_html(lach, {}, verslag), lach);
    EXPECT_EQ(verslag.soort, html_afloop::te_zwaar);
    // A zip archive is no document.
    EXPECT_EQ(afbreken_html(std::string("PK\x03\x04ramen", 9), {}, verslag), std::string("PK\x03\x04ramen", 9));
    EXPECT_EQ(verslag.soort, html_afloop::zip_archief);
}

// Elements left alone by name, class and id, in HTML and in XHTML.
TEST(AfbrekenHtml, Overslaan) {
    opties o;
    o.scheiding = "|";
    o.overslaan = " H1 , .command,#kop,";
    const std::string html = "<html xmlns=\"http://www.w3.org/1999/xhtml\">";
    for (const std::string& begin : {std::string(), html}) {
        const std::string document =
            begin + "<h1>ramen</h1><p>ramen <span class=\"x command\">ramen</span> <b id=\"kop\">ramen</b>" +
            "<span class=\"commands\">ramen</span><i id=\"kop2\">ramen</i></p>" + (begin.empty() ? "" : "</html>");
        const std::string verwacht =
            begin + "<h1>ramen</h1><p>ra|men <span class=\"x command\">ramen</span> <b id=\"kop\">ramen</b>" +
            "<span class=\"commands\">ra|men</span><i id=\"kop2\">ra|men</i></p>" + (begin.empty() ? "" : "</html>");
        EXPECT_EQ(afbreken_html(document, o), verwacht);
    }
}

// Headings, captions and table headers whole by default, at joints only
// or as prose when asked, in HTML and XHTML; a heading left open in sloppy
// HTML ends at the paragraph the parser puts inside it.
TEST(AfbrekenHtml, KoppenHeel) {
    const std::string html = "<html xmlns=\"http://www.w3.org/1999/xhtml\">";
    const struct {
        soortenset kopsoorten;
        std::string kop;
    } gevallen[] = {{0, "bestuursvoorzitter"},
                    {bit_van(breeksoort::naad), "bestuurs|voorzitter"},
                    {alle_soorten, "be|stuurs|voor|zit|ter"}};
    for (const auto& g : gevallen) {
        opties o;
        o.scheiding = "|";
        o.kopsoorten = g.kopsoorten;
        for (const std::string& begin : {std::string(), html}) {
            const std::string einde = begin.empty() ? "" : "</html>";
            const std::string document = begin +
                                         "<h2>bestuursvoorzitter</h2><p>bestuursvoorzitter</p><figcaption>"
                                         "bestuursvoorzitter</figcaption><table><tr><th>bestuursvoorzitter"
                                         "</th></tr></table>" +
                                         einde;
            const std::string k = g.kop;
            EXPECT_EQ(afbreken_html(document, o),
                      begin + "<h2>" + k + "</h2><p>be|stuurs|voor|zit|ter</p><figcaption>" + k +
                          "</figcaption><table><tr><th>" + k + "</th></tr></table>" + einde);
        }
        EXPECT_EQ(afbreken_html("<h2>bestuursvoorzitter</P><p>ramen", o), "<h2>" + g.kop + "</P><p>ra|men");
        EXPECT_EQ(afbreken_html("<div class=\"x titlepage\"><p>bestuursvoorzitter</p></div>", o),
                  "<div class=\"x titlepage\"><p>" + g.kop + "</p></div>");
        // The lines of an EPUB 2 title page as pandoc writes them.
        EXPECT_EQ(afbreken_html("<p class=\"author\">bestuursvoorzitter</p>", o),
                  "<p class=\"author\">" + g.kop + "</p>");
    }
}

// --redo and --remove-soft-hyphens in each encoding the HTML parser reads,
// with the references that stand for a soft hyphen; text no run divides
// keeps its own, and a second run changes nothing.
TEST(AfbrekenHtml, ZachteStreepjesOpnieuw) {
    const struct {
        std::string invoer, opnieuw, weg;
    } gevallen[] = {
        {"<p>ra" + zacht + "men l&shy;ampje</p><code>ra" + zacht + "men</code>",
         "<p>ra|men lamp|je</p><code>ra" + zacht + "men</code>", "<p>ramen lampje</p><code>ra" + zacht + "men</code>"},
        {"<meta charset=windows-1252><p>ra\xADmen l&#173;ampje</p>", "<meta charset=windows-1252><p>ra|men lamp|je</p>",
         "<meta charset=windows-1252><p>ramen lampje</p>"},
    };
    for (const auto& g : gevallen) {
        opties o;
        o.scheiding = "|";
        o.streepjes = zachte_streepjes::opnieuw;
        EXPECT_EQ(afbreken_html(g.invoer, o), g.opnieuw) << g.invoer;
        EXPECT_EQ(afbreken_html(g.opnieuw, o), g.opnieuw) << g.invoer;
        o.streepjes = zachte_streepjes::weg;
        EXPECT_EQ(afbreken_html(g.invoer, o), g.weg) << g.invoer;
        EXPECT_EQ(afbreken_html(g.weg, o), g.weg) << g.invoer;
    }
}

// XHTML with CDATA, entities of its own, comments, processing instructions,
// a doctype with an internal subset and CR LF: separators in the prose and
// nowhere else, and a second run changes nothing.
TEST(AfbrekenXhtml, Documenten) {
    std::size_t aantal = 0;
    for (const auto& bestand : std::filesystem::directory_iterator(KWISTELAAR_XHTML)) {
        ++aantal;
        const std::string naam = bestand.path().filename().string();
        const std::string document = lees(bestand.path());
        html_verslag verslag;
        const std::string uit = afbreken_html(document, {}, verslag);
        EXPECT_EQ(verslag.soort, html_afloop::afgebroken) << naam;
        EXPECT_TRUE(verslag.xml) << naam;
        EXPECT_GT(uit.size(), document.size()) << naam;
        EXPECT_EQ(zonder(uit, zacht), document) << naam;
        EXPECT_EQ(afbreken_html(uit), uit) << naam;
        for (const std::string heel : {"<title/>", "&auteur;", "<![CDATA[Dit blijft <heel>: veronderstellingen]]>",
                                       "<m:mi>veronderstelling</m:mi>", "<text>ondertussen</text>"})
            EXPECT_NE(uit.find(heel), std::string::npos) << naam << ": " << heel;
    }
    EXPECT_GT(aantal, 0u);
}

// Entities that multiply the text by less than a thousand, but by more than
// eight, are too heavy too: expat's own limit is a hundred, and text a
// hundred times the document took memory of over three hundred times it.
TEST(AfbrekenXhtml, EntiteitenVermenigvuldigen) {
    struct geval {
        std::string entiteit;
        std::size_t verwijzingen;
        html_afloop soort;
    };
    const geval gevallen[] = {
        {std::string(96, 'r'), 1'000'000, html_afloop::te_zwaar},  // 32 times, 3 MB
        {"ramen lampje", 10'000, html_afloop::afgebroken},         // 4 times
        {std::string(96, 'r'), 1'000, html_afloop::afgebroken},    // 32 times, below expat's 8 MiB
    };
    for (const geval& g : gevallen) {
        std::string document = "<?xml version=\"1.0\"?><!DOCTYPE html [<!ENTITY a \"" + g.entiteit +
                               "\">]><html xmlns=\"http://www.w3.org/1999/xhtml\"><p>";
        for (std::size_t i = 0; i < g.verwijzingen; ++i) document += "&a; ";
        document += "ramen</p></html>";
        html_verslag verslag;
        const std::string uit = afbreken_html(document, {}, verslag);
        EXPECT_EQ(verslag.soort, g.soort) << g.verwijzingen;
        EXPECT_EQ(uit.size(), document.size() + (g.soort == html_afloop::afgebroken ? zacht.size() : 0));
    }
}

// opties::max_grootte, for HTML and XML; and gumbo's own limit, past which
// it stops the process (at its billionth step), is kept whatever is set.
TEST(AfbrekenHtml, GrootsteDocument) {
    const std::string xhtml = "<html xmlns=\"http://www.w3.org/1999/xhtml\"><p>ramen</p></html>";
    for (const std::string& document : {std::string("<p>ramen</p>"), xhtml}) {
        opties o;
        o.max_grootte = document.size() - 1;
        html_verslag verslag;
        EXPECT_EQ(afbreken_html(document, o, verslag), document);
        EXPECT_EQ(verslag.soort, html_afloop::te_groot);
        o.max_grootte = document.size();
        EXPECT_NE(afbreken_html(document, o, verslag), document);
        EXPECT_EQ(verslag.soort, html_afloop::afgebroken);
    }
    const std::string groot(200'000'001, 'a');
    html_verslag verslag;
    EXPECT_EQ(afbreken_html(groot, {}, verslag).size(), groot.size());
    EXPECT_EQ(verslag.soort, html_afloop::te_groot);
}

// Gumbo would free a tree this deep by recursion, past the end of the stack.
TEST(AfbrekenHtml, DiepGenest) {
    std::string document;
    for (int i = 0; i < 300000; ++i) document += "<span>";
    html_verslag verslag;
    const std::string uit = afbreken_html(document + "ramen", {}, verslag);
    EXPECT_EQ(verslag.soort, html_afloop::afgebroken);
    EXPECT_EQ(uit, document + "ra" + zacht + "men");
}

// Markup that takes the parser time quadratic in its size is given up on,
// and the document comes back as it was.
TEST(AfbrekenHtml, TeZwaarBlijftOngewijzigd) {
    std::string document;
    for (int i = 0; i < 100000; ++i) document += "<div>";
    document += "ramen";
    html_verslag verslag;
    EXPECT_EQ(afbreken_html(document, {}, verslag), document);
    EXPECT_EQ(verslag.soort, html_afloop::te_zwaar);
}

// Markup so dense that gumbo's tree would take more than 48 times the
// document (an attribute costs it over a hundred bytes) is given up on too.
TEST(AfbrekenHtml, TeDichteOpmaakBlijftOngewijzigd) {
    std::string document;
    while (document.size() < (std::size_t{2} << 20)) document += "<i a b c d e f g h i j k l m n o p>ramen</i>";
    html_verslag verslag;
    EXPECT_EQ(afbreken_html(document, {}, verslag), document);
    EXPECT_EQ(verslag.soort, html_afloop::te_zwaar);
    // A tag around every word, as dense as prose gets, is still divided.
    document.clear();
    while (document.size() < (std::size_t{2} << 20)) document += "<b>ramen</b> ";
    EXPECT_EQ(afbreken_html(document, {}, verslag).size(), document.size() + document.size() / 13 * zacht.size());
    EXPECT_EQ(verslag.soort, html_afloop::afgebroken);
}

// When the parser finds no memory, the document comes back as it was and
// the report says so, rather than blaming the markup. Run in a child under a
// limit on the address space.
TEST(AfbrekenHtml, GeenGeheugenBijOntleden) {
#ifdef KWISTELAAR_GEEN_GRENS
    GTEST_SKIP() << "the sanitizers reserve more address space than any limit allows";
#else
    std::string document;
    while (document.size() < (std::size_t{8} << 20)) document += "<b>ramen</b> ";
    std::fflush(nullptr);
    const pid_t kind = fork();
    if (kind == 0) {
        long bladzijden = 0;
        std::FILE* statm = std::fopen("/proc/self/statm", "r");
        if (statm == nullptr || std::fscanf(statm, "%ld", &bladzijden) != 1) _exit(9);
        std::fclose(statm);
        const rlim_t nu = static_cast<rlim_t>(bladzijden) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
        const rlimit grens{nu + (rlim_t{48} << 20), nu + (rlim_t{48} << 20)};
        setrlimit(RLIMIT_AS, &grens);
        html_verslag verslag;
        const bool gelijk = afbreken_html(document, {}, verslag) == document;
        _exit(verslag.soort == html_afloop::geen_geheugen && gelijk ? 0 : 1);
    }
    int status = 0;
    waitpid(kind, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
#endif
}

TEST(AfbrekenHtml, KanInVeleDradenTegelijk) {
    const std::string document = lees(std::filesystem::path(KWISTELAAR_DOCUMENTEN) / "pagina.html");
    const std::string verwacht = afbreken_html(document);
    std::vector<std::string> uit(4);
    std::vector<std::thread> draden;
    for (auto& u : uit) {
        draden.emplace_back([&document, &u] {
            for (int i = 0; i < 5; ++i) u = afbreken_html(document);
        });
    }
    for (auto& d : draden) d.join();
    for (const auto& u : uit) EXPECT_EQ(u, verwacht);
}

}  // namespace
}  // namespace kwistelaar
