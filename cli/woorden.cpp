#include "woorden.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

#include "kwistelaar/meldingen.h"
#include "uitkomst.h"

namespace kwistelaar::cli {

namespace {

class afbreker {
public:
    afbreker(std::FILE* uit, const opties& o) : uit_(uit), o_(o) { uitvoer_.reserve(2 * blokgrootte); }

    // Divides one word and puts its line in the output, which is written a
    // block at a time: one write per line would cost more than the division.
    void breek(std::string_view utf8) {
        const afloop a = schrijf_deling(utf8, deling_, o_);
        if (a == afloop::afgebroken) {
            uitvoer_ += deling_;
        } else {
            alles_afgebroken_ = false;
            uitvoer_ += melding_van(a);
        }
        uitvoer_ += '\n';
        if (uitvoer_.size() >= blokgrootte) schrijf_uit();
    }

    // Hands what is held to the output stream, before each new read of the
    // input, before a message and at the end. After the first failure
    // nothing more is written.
    void schrijf_uit() {
        if (!mislukt_ && !schrijf(uit_, uitvoer_)) {
            mislukt_ = true;
            fout_nummer_ = errno;
        }
        uitvoer_.clear();
    }

    bool alles_afgebroken() const { return alles_afgebroken_; }
    bool mislukt() const { return mislukt_; }
    int fout_nummer() const { return fout_nummer_; }

private:
    std::FILE* uit_;
    const opties& o_;
    std::string deling_;
    std::string uitvoer_;
    bool alles_afgebroken_ = true;
    bool mislukt_ = false;
    int fout_nummer_ = 0;
};

// Reads one word per line and streams: only the first bytes of a line are
// kept, enough for the 255 characters that count, so memory stays flat
// however long the input or its lines. A line that lies whole in the block
// read is divided where it lies. Stops at the first write error, with
// input still to come.
uitkomst lees_woorden(std::FILE* in, afbreker& a, int& fout_nummer) {
    std::string woord;  // a line begun in an earlier block
    woord.reserve(max_woordbytes + 1);
    bool regel_begonnen = false;
    auto breek = [&a](std::string_view regel) {
        // A carriage return is dropped only at the end of a line; one byte past
        // the limit tells a line that was cut from one that was not.
        if (regel.size() <= max_woordbytes && !regel.empty() && regel.back() == '\r') regel.remove_suffix(1);
        a.breek(regel.substr(0, max_woordbytes + 1));
    };
    auto neem = [&](std::string_view stuk) {
        if (stuk.empty()) return;
        regel_begonnen = true;
        woord.append(stuk.substr(0, max_woordbytes + 1 - std::min(woord.size(), max_woordbytes + 1)));
    };

    std::vector<char> buffer(blokgrootte);
    bool eerste_blok = true;
    for (;;) {
        const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), in);
        std::string_view rest(buffer.data(), n);
        // A byte order mark, as some editors write it, is not part of the first word.
        constexpr std::string_view bom = "\xEF\xBB\xBF";
        if (eerste_blok && rest.substr(0, bom.size()) == bom) rest.remove_prefix(bom.size());
        eerste_blok = false;
        while (!rest.empty()) {
            const std::size_t nl = rest.find('\n');
            if (nl == std::string_view::npos) {
                neem(rest);
                break;
            }
            if (regel_begonnen) {
                neem(rest.substr(0, nl));
                breek(woord);
                woord.clear();
                regel_begonnen = false;
            } else {
                breek(rest.substr(0, nl));
            }
            rest.remove_prefix(nl + 1);
        }
        a.schrijf_uit();
        if (a.mislukt()) break;
        if (n < buffer.size()) break;
    }
    if (!a.mislukt() && std::ferror(in)) {
        fout_nummer = errno;
        return uitkomst::fout;
    }
    if (regel_begonnen) breek(woord);
    a.schrijf_uit();
    if (a.mislukt()) {
        fout_nummer = a.fout_nummer();
        return uitkomst::schrijffout;
    }
    return a.alles_afgebroken() ? uitkomst::afgebroken : uitkomst::niet_alles;
}

}  // namespace

int breek_woorden(const instellingen& i, std::FILE* in, std::FILE* uit, const std::string& uitnaam, melder& m) {
    afbreker a(uit, i.o);
    m.bezig = "standaardinvoer";
    if (!i.argumenten.empty()) {
        for (std::size_t k = 0; k < i.argumenten.size() && !a.mislukt(); ++k) a.breek(i.argumenten[k]);
        a.schrijf_uit();
        if (a.mislukt()) {
            m.schrijffout(uitnaam, a.fout_nummer());
            return status_fout;
        }
        return a.alles_afgebroken() ? status_alles_afgebroken : status_niet_alles;
    }
    int fout_nummer = 0;
    const uitkomst u = lees_woorden(in, a, fout_nummer);
    if (u == uitkomst::schrijffout) {
        m.schrijffout(uitnaam, fout_nummer);
        return status_fout;
    }
    if (u == uitkomst::fout) {
        std::fflush(uit);
        m.meld("lezen van de invoer mislukt: %s", std::strerror(fout_nummer));
        return status_fout;
    }
    return status_van(u);
}

}  // namespace kwistelaar::cli
