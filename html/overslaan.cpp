#include "html/overslaan.h"
#include "html/blanco.h"
#include "kwistelaar/geen_proza.h"
#include "typografie/ascii.h"

namespace kwistelaar {

namespace {

std::string_view zonder_blanks(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

bool is_geen_proza(std::string_view naam) {
    for (const std::string_view n : geen_proza)
        if (gelijk_ascii_klein(naam, n)) return true;
    return false;
}

overslaglijst::overslaglijst(std::string_view selectors) {
    while (!selectors.empty()) {
        const std::size_t komma = selectors.find(',');
        const std::string_view s = zonder_blanks(selectors.substr(0, komma));
        selectors = komma == std::string_view::npos ? std::string_view() : selectors.substr(komma + 1);
        if (s.empty()) continue;
        if (s.front() == '.' && s.size() > 1) {
            klassen_.emplace_back(s.substr(1));
        } else if (s.front() == '#' && s.size() > 1) {
            ids_.emplace_back(s.substr(1));
        } else {
            std::string naam;
            for (const char c : s) naam += ascii_klein(c);
            namen_.push_back(std::move(naam));
        }
    }
}

bool overslaglijst::past(std::string_view naam, std::string_view klassen, std::string_view id) const {
    for (const std::string& n : namen_)
        if (gelijk_ascii_klein(naam, n)) return true;
    if (!id.empty()) {
        for (const std::string& i : ids_)
            if (i == id) return true;
    }
    if (klassen_.empty()) return false;
    while (!klassen.empty()) {
        while (!klassen.empty() && is_blank(klassen.front())) klassen.remove_prefix(1);
        std::size_t n = 0;
        while (n < klassen.size() && !is_blank(klassen[n])) ++n;
        const std::string_view klasse = klassen.substr(0, n);
        klassen.remove_prefix(n);
        if (klasse.empty()) continue;
        for (const std::string& k : klassen_)
            if (k == klasse) return true;
    }
    return false;
}

}  // namespace kwistelaar
