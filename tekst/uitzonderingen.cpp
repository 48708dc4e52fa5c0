#include "tekst/uitzonderingen.h"

#include <utf8proc.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kwistelaar/afbreken.h"
#include "kwistelaar/ontsnappen.h"
#include "tekst/lezen.h"

namespace kwistelaar {

// Open addressing over the keys' hashes, at most half full; each slot bears
// part of its key's hash, so that a word seldom looks further than the slot.
// In front of it a sieve of one bit per hash, eight or more bits per entry,
// small enough to stay in the cache: it turns away nine in ten words that
// are not in the list before the table is touched.
struct detail::uitzonderingslijst {
    struct ingang {
        std::uint64_t hash;
        std::uint32_t sleutel;  // offset in sleutels
        std::uint32_t breuken;  // offset in breuken
        std::uint16_t lengte;   // bytes of the key
        std::uint8_t aantal;    // breaks
    };
    struct slot {
        std::uint32_t merk;    // the hash's upper half
        std::uint32_t nummer;  // 1 + an index in ingangen, or 0 when free
    };
    std::string sleutels;
    std::vector<std::uint8_t> breuken;
    std::vector<ingang> ingangen;
    std::vector<slot> tabel;
    std::vector<std::uint64_t> zeef;  // four bits per slot of the table

    std::size_t zeefbit(std::uint64_t hash) const { return (hash >> 24) & (64 * zeef.size() - 1); }
    bool misschien(std::uint64_t hash) const {
        const std::size_t bit = zeefbit(hash);
        return ((zeef[bit / 64] >> (bit % 64)) & 1u) != 0;
    }
    void zeef_in(std::uint64_t hash) {
        const std::size_t bit = zeefbit(hash);
        zeef[bit / 64] |= std::uint64_t{1} << (bit % 64);
    }

    std::string_view sleutel_van(const ingang& i) const {
        return std::string_view(sleutels).substr(i.sleutel, i.lengte);
    }

    // The slot of the key, or the free slot where it would go.
    std::size_t plek_van(std::string_view tekst, std::uint64_t hash) const {
        const std::size_t masker = tabel.size() - 1;
        const auto merk = static_cast<std::uint32_t>(hash >> 32);
        for (std::size_t p = hash & masker;; p = (p + 1) & masker) {
            const slot& s = tabel[p];
            if (s.nummer == 0 || (s.merk == merk && sleutel_van(ingangen[s.nummer - 1]) == tekst)) return p;
        }
    }

    const ingang* zoek(std::string_view tekst, std::uint64_t hash) const {
        if (!misschien(hash)) return nullptr;
        const slot& s = tabel[plek_van(tekst, hash)];
        return s.nummer == 0 ? nullptr : &ingangen[s.nummer - 1];
    }

    void groei() {
        std::vector<slot> oud(std::max<std::size_t>(16, 2 * tabel.size()), slot{0, 0});
        tabel.swap(oud);
        zeef.assign(tabel.size() / 16, 0);
        for (const slot& s : oud) {
            if (s.nummer == 0) continue;
            const ingang& i = ingangen[s.nummer - 1];
            tabel[plek_van(sleutel_van(i), i.hash)] = s;
            zeef_in(i.hash);
        }
    }

    void voeg_toe(const sleutel& s, const std::vector<std::uint8_t>& b) {
        if (2 * (ingangen.size() + 1) > tabel.size()) groei();
        slot& plek = tabel[plek_van(s.tekst(), s.hash)];
        if (plek.nummer == 0) {
            ingangen.push_back(
                {s.hash, static_cast<std::uint32_t>(sleutels.size()), 0, static_cast<std::uint16_t>(s.lengte), 0});
            sleutels.append(s.tekst());
            plek = {static_cast<std::uint32_t>(s.hash >> 32), static_cast<std::uint32_t>(ingangen.size())};
            zeef_in(s.hash);
        }
        // A word entered again takes the later breaks.
        ingang& i = ingangen[plek.nummer - 1];
        i.breuken = static_cast<std::uint32_t>(breuken.size());
        i.aantal = static_cast<std::uint8_t>(b.size());
        breuken.insert(breuken.end(), b.begin(), b.end());
    }
};

const detail::uitzonderingslijst* lijst_van(const uitzonderingen& u) noexcept { return u.b_.get(); }

uitzondering zoek_uitzondering(const uitzonderingen* lijst, std::string_view woord, const omgezet_woord& t,
                               sleutel& s) {
    if (lijst == nullptr) return {};
    const detail::uitzonderingslijst* b = lijst_van(*lijst);
    if (b == nullptr || b->ingangen.empty() || woord.size() > max_woordbytes) return {};
    bool uit_utf8 = false;
    switch (sleutel_uit_windows1252(t, s)) {
        case uit_windows1252::gemaakt: break;
        case uit_windows1252::te_lang: return {};
        case uit_windows1252::utf8_nodig:
            // Letters outside Windows-1252: rare, and read again from the UTF-8.
            if (maak_sleutel(woord, s).fout != sleutelfout::geen) return {};
            uit_utf8 = true;
    }
    const auto* i = b->zoek(s.tekst(), s.hash);
    if (i == nullptr) return {};
    return {true, uit_utf8, std::span<const std::uint8_t>(b->breuken).subspan(i->breuken, i->aantal)};
}

namespace {

// An entry as a message shows it: in full unless it is very long, and with
// what a terminal would act on escaped, since the list may be anyone's.
std::string getoond(std::string_view ingang) {
    constexpr std::size_t hoogstens = 60;
    if (ingang.size() <= hoogstens) return "'" + ontsnapt(ingang) + "'";
    std::size_t n = hoogstens;
    while (n > 0 && (static_cast<unsigned char>(ingang[n]) & 0xC0) == 0x80) --n;
    return "'" + ontsnapt(ingang.substr(0, n)) + "…'";
}

// A character as a message names it: its number, and itself when it can be seen.
std::string teken_genoemd(std::int32_t code_point) {
    // U+ and four hex digits at least, by hand: snprintf would bring all of
    // printf into the WebAssembly module for this alone.
    const auto c = static_cast<std::uint32_t>(code_point);
    std::string nummer = "U+";
    int cijfers = 4;
    while (cijfers < 8 && (c >> (4 * cijfers)) != 0) ++cijfers;
    for (int i = cijfers - 1; i >= 0; --i) nummer += "0123456789ABCDEF"[(c >> (4 * i)) & 0xF];
    switch (utf8proc_category(code_point)) {
        case UTF8PROC_CATEGORY_MN:  // a mark alone would sit on the quote
        case UTF8PROC_CATEGORY_MC:
        case UTF8PROC_CATEGORY_ME:
        case UTF8PROC_CATEGORY_ZS:
        case UTF8PROC_CATEGORY_ZL:
        case UTF8PROC_CATEGORY_ZP:
        case UTF8PROC_CATEGORY_CC:
        case UTF8PROC_CATEGORY_CF:
        case UTF8PROC_CATEGORY_CS:
        case UTF8PROC_CATEGORY_CO:
        case UTF8PROC_CATEGORY_CN: return nummer;
        default: break;
    }
    utf8proc_uint8_t bytes[4];
    const auto n = utf8proc_encode_char(code_point, bytes);
    return "'" + std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(n)) + "' (" + nummer + ")";
}

// Reads the entries of a text into a list, line by line.
class lezer {
public:
    lezer(detail::uitzonderingslijst& lijst, std::string_view naam) : lijst_(lijst), naam_(naam) {}

    // False at the first faulty line, which `fout` then names.
    bool lees(std::string_view inhoud, detail::leesfout& fout) {
        constexpr std::string_view bom = "\xEF\xBB\xBF";
        if (inhoud.substr(0, bom.size()) == bom) inhoud.remove_prefix(bom.size());
        while (!inhoud.empty()) {
            ++regel_;
            const std::size_t einde = inhoud.find('\n');
            std::string_view r = inhoud.substr(0, einde);
            inhoud.remove_prefix(einde == std::string_view::npos ? inhoud.size() : einde + 1);
            r = r.substr(0, r.find('#'));
            const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
            while (!r.empty() && blank(r.front())) r.remove_prefix(1);
            while (!r.empty() && blank(r.back())) r.remove_suffix(1);
            if (!r.empty() && !lees_ingang(r)) {
                fout = {std::string(naam_), regel_, melding_};
                return false;
            }
        }
        return true;
    }

private:
    bool fout(std::string melding) {
        melding_ = std::move(melding);
        return false;
    }

    bool lees_ingang(std::string_view r) {
        woord_.clear();
        streepjes_.clear();
        enum class na { begin, streepje, letter } vorige = na::begin;
        const auto* tekst = reinterpret_cast<const utf8proc_uint8_t*>(r.data());
        for (std::size_t i = 0; i < r.size();) {
            std::int32_t code_point = 0;
            const auto n = utf8proc_iterate(tekst + i, static_cast<utf8proc_ssize_t>(r.size() - i), &code_point);
            if (n <= 0) return fout("geen geldige UTF-8");
            const std::string_view bytes = r.substr(i, static_cast<std::size_t>(n));
            i += static_cast<std::size_t>(n);
            if (code_point == '-') {
                if (vorige == na::begin) return fout(getoond(r) + " begint met een streepje");
                if (vorige == na::streepje) return fout(getoond(r) + " heeft twee streepjes na elkaar");
                streepjes_.push_back(woord_.size());
                vorige = na::streepje;
                continue;
            }
            switch (soort_van(code_point)) {
                case tekensoort::letter: break;
                case tekensoort::combinerend:
                    if (vorige != na::letter)
                        return fout(getoond(r) + ": " + teken_genoemd(code_point) + " staat niet na een letter");
                    break;
                case tekensoort::overig: return fout(getoond(r) + ": " + teken_genoemd(code_point) + " is geen letter");
            }
            woord_.append(bytes);
            vorige = na::letter;
        }
        if (vorige == na::streepje) return fout(getoond(r) + " eindigt op een streepje");
        switch (maak_sleutel(woord_, s_).fout) {
            case sleutelfout::geen: break;
            case sleutelfout::te_lang:
                return fout(getoond(r) + " is langer dan " + std::to_string(max_sleutel_letters) + " letters");
            case sleutelfout::te_veel_tekens:
                return fout(getoond(r) + ": een letter draagt meer dan " + std::to_string(max_tekens_per_karakter - 1) +
                            " tekens");
            default: return fout(getoond(r) + " is geen woord");  // already ruled out above
        }
        // Each hyphen stood before a letter, so before a character as written.
        breuken_.clear();
        std::size_t j = 0;
        for (const std::size_t plaats : streepjes_) {
            while (s_.bron[j] < plaats) ++j;
            breuken_.push_back(static_cast<std::uint8_t>(s_.begin[j]));
        }
        lijst_.voeg_toe(s_, breuken_);
        return true;
    }

    detail::uitzonderingslijst& lijst_;
    std::string_view naam_;
    std::size_t regel_ = 0;
    std::string woord_;
    std::vector<std::size_t> streepjes_;
    std::vector<std::uint8_t> breuken_;
    sleutel s_;
    std::string melding_;
};

}  // namespace

std::string detail::leesfout::tekst() const {
    return ontsnapt(bestand) + (regel > 0 ? ":" + std::to_string(regel) : std::string()) + ": " + melding;
}

uitzonderingsfout::uitzonderingsfout(const std::string& bestand, std::size_t regel, const std::string& melding)
    : std::runtime_error(detail::leesfout{bestand, regel, melding}.tekst()), bestand_(bestand), regel_(regel) {}

uitzonderingen::uitzonderingen() : b_(std::make_unique<detail::uitzonderingslijst>()) {}
uitzonderingen::~uitzonderingen() = default;
uitzonderingen::uitzonderingen(const uitzonderingen& ander)
    : b_(std::make_unique<detail::uitzonderingslijst>(ander.b_ ? *ander.b_ : detail::uitzonderingslijst{})) {}
uitzonderingen& uitzonderingen::operator=(const uitzonderingen& ander) {
    if (this != &ander)
        b_ = std::make_unique<detail::uitzonderingslijst>(ander.b_ ? *ander.b_ : detail::uitzonderingslijst{});
    return *this;
}
uitzonderingen::uitzonderingen(uitzonderingen&&) noexcept = default;
uitzonderingen& uitzonderingen::operator=(uitzonderingen&&) noexcept = default;

std::size_t uitzonderingen::aantal() const { return b_ ? b_->ingangen.size() : 0; }

bool lees_in(uitzonderingen& u, std::string_view inhoud, std::string_view naam, detail::leesfout& fout) {
    // Read into a copy, so that a faulty line leaves the list as it was.
    auto nieuw = std::make_unique<detail::uitzonderingslijst>(u.b_ ? *u.b_ : detail::uitzonderingslijst{});
    if (!lezer(*nieuw, naam).lees(inhoud, fout)) return false;
    u.b_ = std::move(nieuw);
    return true;
}

bool lees_bestand_in(uitzonderingen& u, const std::string& pad, detail::leesfout& fout) {
    const auto onleesbaar = [&](int nummer) {
        fout = {pad, 0, std::string("kan niet worden gelezen: ") + std::strerror(nummer)};
        return false;
    };
    std::FILE* f = std::fopen(pad.c_str(), "rb");
    if (f == nullptr) return onleesbaar(errno);
    std::string inhoud;
    char blok[1 << 16];
    std::size_t n = 0;
    while ((n = std::fread(blok, 1, sizeof blok, f)) > 0) inhoud.append(blok, n);
    const int fout_nummer = errno;
    const bool leesfout = std::ferror(f) != 0;
    std::fclose(f);
    if (leesfout) return onleesbaar(fout_nummer);
    return lees_in(u, inhoud, pad, fout);
}

// A build without exceptions (the WebAssembly module) reads with lees_in.
#if __cpp_exceptions
void uitzonderingen::lees_tekst(std::string_view inhoud, std::string_view naam) {
    detail::leesfout fout;
    if (!lees_in(*this, inhoud, naam, fout)) throw uitzonderingsfout(fout.bestand, fout.regel, fout.melding);
}

void uitzonderingen::lees_bestand(const std::string& pad) {
    detail::leesfout fout;
    if (!lees_bestand_in(*this, pad, fout)) throw uitzonderingsfout(fout.bestand, fout.regel, fout.melding);
}

#endif

}  // namespace kwistelaar
