/*
 * Sends a text through the tekstafbreker in blocks of 64 KiB, writing each result before the next
 * read. The first block settles the course: a zip is refused before any output, and a wide
 * encoding has every block copied as it is.
 */
#include "tekst.h"

#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

#include "kwistelaar/brede_codering.h"

namespace kwistelaar::cli {

// Sets fout_nummer only with schrijffout; a read error is told here.
uitkomst breek_tekst(std::FILE* in, const std::string& naam, std::FILE* uit, const melder& m, tekstafbreker& a,
                     int& fout_nummer) {
    std::vector<char> buffer(blokgrootte);
    std::string uitvoer;
    uitvoer.reserve(2 * blokgrootte);
    auto schrijf_uitvoer = [&] {
        const bool goed = schrijf(uit, uitvoer);
        uitvoer.clear();
        return goed;
    };
    std::string_view breed;
    for (bool eerste = true;; eerste = false) {
        const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), in);
        const std::string_view blok(buffer.data(), n);
        if (eerste && is_zip(blok)) {
            m.meld("%s: %s", naam.c_str(), zip_melding);
            return uitkomst::fout;
        }
        if (eerste) breed = brede_codering(blok);
        if (breed.empty()) {
            a.voeg_toe(blok, uitvoer);
        } else {
            uitvoer.append(blok);
        }
        // A short read is the end or an error, told apart below; a text of exactly 65536 bytes
        // needs a second read, of 0 bytes, to end.
        if (n < buffer.size()) break;
        if (!schrijf_uitvoer()) {
            fout_nummer = errno;
            // What is held back belongs to this text, not to the next file.
            a.sluit_af(uitvoer);
            return uitkomst::schrijffout;
        }
    }
    const bool leesfout = std::ferror(in) != 0;
    // Kept now, as the writing below may change errno.
    const int lees_nummer = errno;
    if (breed.empty()) a.sluit_af(uitvoer);
    if (!schrijf_uitvoer()) {
        fout_nummer = errno;
        return uitkomst::schrijffout;
    }
    if (leesfout) {
        // Flushed first, so that on a shared terminal the message follows the text.
        std::fflush(uit);
        m.meld("%s: lezen mislukt: %s", naam.c_str(), std::strerror(lees_nummer));
        return uitkomst::fout;
    }
    if (!breed.empty()) {
        std::fflush(uit);
        m.meld("%s: codering '%.*s' wordt niet gelezen; ongewijzigd doorgegeven", naam.c_str(),
               static_cast<int>(breed.size()), breed.data());
        return uitkomst::niet_alles;
    }
    return uitkomst::afgebroken;
}

}  // namespace kwistelaar::cli
