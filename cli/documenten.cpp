/*
 * Divides one HTML or XHTML document from one open stream to another and gives the outcome. The
 * input is read whole, divided in memory and written, and only then are a read error or a document
 * left as it was told. Three cases write nothing: input over the size limit, a zip archive, and
 * memory that ran out, which leaves as std::bad_alloc for voer_uit to catch.
 */
#include "documenten.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <string_view>

#include "bestanden.h"

namespace kwistelaar::cli {

namespace {

// breek_document asks for a reason only when the document was not divided, and has by then thrown
// on geen_geheugen, so the empty string reaches no message.
std::string waarom_ongewijzigd(const html_verslag& v) {
    switch (v.soort) {
        case html_afloop::onbekende_codering: return "codering '" + getoond(v.codering) + "' wordt niet gelezen";
        case html_afloop::te_groot:
            return "groter dan de parser leest (" + std::to_string(grootste_html_document) +
                   " bytes als HTML, 2 GiB als XML)";
        case html_afloop::te_zwaar:
            return "te zwaar om te ontleden, zoals elementen die tienduizenden diep genest zijn";
        case html_afloop::niet_welgevormd:
            return "geen welgevormde XML: " + v.melding + " (regel " + std::to_string(v.regel) + ", kolom " +
                   std::to_string(v.kolom) + "); --parser=html leest het als HTML";
        case html_afloop::zip_archief: return zip_melding;
        case html_afloop::geen_geheugen:
        case html_afloop::afgebroken: break;
    }
    return "";
}

// Endings in mixed case do not count: "a.XHTML" matches, "a.Xhtml" does not.
bool heeft_xhtml_naam(std::string_view naam) {
    return naam.ends_with(".xhtml") || naam.ends_with(".xht") || naam.ends_with(".XHTML") || naam.ends_with(".XHT");
}

}  // namespace

uitkomst breek_document(std::FILE* in, const std::string& naam, std::FILE* uit, const melder& m, const instellingen& i,
                        int& fout_nummer) {
    std::string document;
    const lezing l = lees_heel(in, document, i.max_grootte);
    // Kept at once, because the dividing and writing below may change errno before a read error is
    // told.
    const int lees_nummer = errno;
    if (l == lezing::te_groot) {
        std::fflush(uit);
        m.meld("%s: groter dan %s; overgeslagen (een grotere grens geeft --max-size)", naam.c_str(),
               grootte_getoond(i.max_grootte).c_str());
        return uitkomst::fout;
    }
    html_verslag verslag;
    // A copy, so that XML chosen for this name does not carry over to the next document.
    opties o = i.o;
    if (!i.parser_gezet && heeft_xhtml_naam(naam)) o.ontleden = ontleder::xml;
    std::string afgebroken;
    // Not reached without HTML, whose option is refused, and so not linked.
    if constexpr (met_html) afgebroken = afbreken_html(document, o, verslag);
    if (verslag.soort == html_afloop::geen_geheugen) throw std::bad_alloc();
    if (verslag.soort == html_afloop::zip_archief) {
        // Not passed on: its bytes are no document to write out.
        m.meld("%s: %s", naam.c_str(), zip_melding);
        return uitkomst::fout;
    }
    document = std::string();
    if (!schrijf(uit, afgebroken)) {
        fout_nummer = errno;
        return uitkomst::schrijffout;
    }
    // Told this late so that what could be read has already been divided and written.
    if (l == lezing::fout) {
        std::fflush(uit);
        m.meld("%s: lezen mislukt: %s", naam.c_str(), std::strerror(lees_nummer));
        return uitkomst::fout;
    }
    if (verslag.soort != html_afloop::afgebroken) {
        std::fflush(uit);
        m.meld("%s: %s; ongewijzigd doorgegeven", naam.c_str(), waarom_ongewijzigd(verslag).c_str());
        return uitkomst::niet_alles;
    }
    return uitkomst::afgebroken;
}

}  // namespace kwistelaar::cli
