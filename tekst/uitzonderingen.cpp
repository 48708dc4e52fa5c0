#include <utf8proc.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kwistelaar/afbreken.h"
#include "tekst/lezen.h"
#include "tekst/woord.h"
#include "tekst/sleutel.h"

namespace kwistelaar {

namespace {

// Below U+0300 a code point on its own is already in normal form C.
constexpr std::int32_t eerste_combinerend = 0x300;

bool is_ascii_letter(unsigned char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }

// Each byte of Windows-1252 as the UTF-8 of its lower case; none (0 bytes)
// for '?', which stands for a character Windows-1252 lacks, and for the
// bytes it leaves unused.
struct klein_teken {
    std::uint8_t lengte;
    std::array<char, 4> bytes;
};
const std::array<klein_teken, 256> klein_utf8 = [] {
    std::array<klein_teken, 256> tabel{};
    for (std::size_t b = 0; b < tabel.size(); ++b) {
        const std::int32_t code_point = code_point_van(static_cast<char>(b));
        if (code_point == geen_code_point || b == '?') continue;
        tabel[b].lengte = static_cast<std::uint8_t>(utf8proc_encode_char(
            utf8proc_tolower(code_point), reinterpret_cast<utf8proc_uint8_t*>(tabel[b].bytes.data())));
    }
    return tabel;
}();

}  // namespace

namespace {

// The hash of a key, eight bytes at a time: most keys take one or two steps.
constexpr std::uint64_t hash_begin(std::size_t lengte) { return 0x9e3779b97f4a7c15ull ^ lengte; }
constexpr std::uint64_t hash_stap(std::uint64_t h, std::uint64_t acht_bytes) {
    h = (h ^ acht_bytes) * 0xff51afd7ed558ccdull;
    return h ^ (h >> 32);
}
constexpr std::uint64_t hash_einde(std::uint64_t h) {
    h *= 0xc4ceb9fe1a85ec53ull;
    return h ^ (h >> 29);
}
// The first n of eight bytes.
constexpr std::uint64_t eerste_bytes(std::uint64_t x, std::size_t n) {
    return n < 8 ? x & ((std::uint64_t{1} << (8 * n)) - 1) : x;
}

}  // namespace

std::uint64_t hash_van(const sleutel& s) {
    std::uint64_t h = hash_begin(s.lengte);
    for (std::size_t i = 0; i < s.lengte; i += 8) {
        std::uint64_t x;
        std::memcpy(&x, s.bytes.data() + i, 8);  // past the key, into the eight bytes to spare
        h = hash_stap(h, eerste_bytes(x, s.lengte - i));
    }
    return hash_einde(h);
}

uit_windows1252 sleutel_uit_windows1252(const omgezet_woord& t, sleutel& s) {
    if (!t.volledig || t.lengte > max_sleutel_letters) return uit_windows1252::te_lang;
    // Most words are ASCII: eight bytes at a time, made small by setting bit
    // 0x20, which turns A-Z into a-z and no other byte into a letter; a word
    // with another byte than a letter is in no list however it is made small.
    // The hash is taken on the way, as hash_van takes it.
    constexpr std::uint64_t een = 0x0101010101010101ull, hoog = 0x8080808080808080ull;
    std::uint64_t alle = 0, vraagteken = 0;
    std::uint64_t h = hash_begin(t.lengte);
    for (std::size_t k = 0; k < t.lengte; k += 8) {
        std::uint64_t x = 0;
        const std::size_t over = t.lengte - k;
        if (k + 8 <= t.tekst.size()) {
            std::memcpy(&x, t.tekst.data() + k, 8);
            x = eerste_bytes(x, over);
        } else {
            std::memcpy(&x, t.tekst.data() + k, over);
        }
        alle |= x;
        const std::uint64_t v = x ^ (een * '?');
        vraagteken |= (v - een) & ~v & hoog;  // a byte that is '?'
        x |= eerste_bytes(een * 0x20, over);
        std::memcpy(s.bytes.data() + k, &x, 8);
        h = hash_stap(h, x);
    }
    if ((alle & hoog) == 0) {
        if (vraagteken != 0) return uit_windows1252::utf8_nodig;
        s.ascii = true;
        s.letters = s.lengte = t.lengte;
        s.hash = hash_einde(h);
        return uit_windows1252::gemaakt;
    }
    std::size_t lengte = 0;
    for (std::size_t k = 0; k < t.lengte; ++k) {
        const klein_teken& kt = klein_utf8[static_cast<unsigned char>(t.tekst[k])];
        if (kt.lengte == 0) return uit_windows1252::utf8_nodig;
        s.byte[k] = static_cast<std::uint16_t>(lengte);
        std::memcpy(s.bytes.data() + lengte, kt.bytes.data(), kt.bytes.size());
        lengte += kt.lengte;
    }
    s.ascii = false;
    s.letters = t.lengte;
    s.byte[s.letters] = static_cast<std::uint16_t>(lengte);
    s.lengte = lengte;
    s.hash = hash_van(s);
    return uit_windows1252::gemaakt;
}

sleutel_uitslag maak_sleutel(std::string_view woord, sleutel& s) {
    s.ascii = false;
    s.lengte = 0;
    s.letters = 0;
    s.karakters = 0;
    auto voeg_letter_toe = [&](std::int32_t code_point) {
        if (s.letters == max_sleutel_letters) return false;
        s.byte[s.letters++] = static_cast<std::uint16_t>(s.lengte);
        if (code_point < 0x80) {
            s.bytes[s.lengte++] = static_cast<char>(code_point);
        } else {
            auto* doel = reinterpret_cast<utf8proc_uint8_t*>(s.bytes.data() + s.lengte);
            s.lengte += static_cast<std::size_t>(utf8proc_encode_char(code_point, doel));
        }
        return true;
    };
    auto begin_karakter = [&](std::size_t plaats) {
        s.bron[s.karakters] = static_cast<std::uint32_t>(plaats);
        s.begin[s.karakters] = static_cast<std::uint16_t>(s.letters);
        ++s.karakters;
    };
    const auto* tekst = reinterpret_cast<const utf8proc_uint8_t*>(woord.data());
    std::array<std::int32_t, max_tekens_per_karakter> karakter;
    std::array<std::int32_t, 4 * max_tekens_per_karakter> normaal;
    for (std::size_t i = 0; i < woord.size();) {
        const auto c = static_cast<unsigned char>(woord[i]);
        if (c < 0x80) {
            if (!is_ascii_letter(c)) return {sleutelfout::geen_letter, i};
            // Only a byte from 0x80 on can start a mark on this letter.
            if (i + 1 == woord.size() || static_cast<unsigned char>(woord[i + 1]) < 0x80) {
                if (s.letters == max_sleutel_letters) return {sleutelfout::te_lang, i};
                begin_karakter(i);
                voeg_letter_toe(c | 0x20);
                ++i;
                continue;
            }
        }
        std::int32_t code_point = 0;
        const auto n = utf8proc_iterate(tekst + i, static_cast<utf8proc_ssize_t>(woord.size() - i), &code_point);
        if (n <= 0) return {sleutelfout::geen_utf8, i};
        const soort eerste = soort_van(code_point);
        if (eerste == soort::overig) return {sleutelfout::geen_letter, i};
        if (eerste == soort::combinerend) return {sleutelfout::los_teken, i};
        std::size_t aantal = 0;
        karakter[aantal++] = code_point;
        std::size_t j = i + static_cast<std::size_t>(n);
        while (j < woord.size() && static_cast<unsigned char>(woord[j]) >= 0x80) {
            std::int32_t volgende = 0;
            const auto m = utf8proc_iterate(tekst + j, static_cast<utf8proc_ssize_t>(woord.size() - j), &volgende);
            if (m <= 0 || soort_van(volgende) != soort::combinerend) break;
            if (aantal == karakter.size()) return {sleutelfout::te_veel_tekens, i};
            karakter[aantal++] = volgende;
            j += static_cast<std::size_t>(m);
        }
        utf8proc_ssize_t lengte = 1;
        if (aantal == 1 && code_point < eerste_combinerend) {
            normaal[0] = code_point;
        } else {
            const auto opties = static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE);
            lengte = utf8proc_decompose(tekst + i, static_cast<utf8proc_ssize_t>(j - i), normaal.data(),
                                        static_cast<utf8proc_ssize_t>(normaal.size()), opties);
            if (lengte <= 0 || lengte > static_cast<utf8proc_ssize_t>(normaal.size())) {
                return {sleutelfout::te_veel_tekens, i};
            }
            lengte = utf8proc_normalize_utf32(normaal.data(), lengte, opties);
            if (lengte <= 0) return {sleutelfout::geen_utf8, i};
        }
        if (s.letters == max_sleutel_letters) return {sleutelfout::te_lang, i};
        begin_karakter(i);
        for (utf8proc_ssize_t k = 0; k < lengte; ++k) {
            const std::int32_t klein = utf8proc_tolower(normaal[static_cast<std::size_t>(k)]);
            const bool gelukt = klein == 0x0133 ? voeg_letter_toe('i') && voeg_letter_toe('j') : voeg_letter_toe(klein);
            if (!gelukt) return {sleutelfout::te_lang, i};
        }
        i = j;
    }
    s.bron[s.karakters] = static_cast<std::uint32_t>(woord.size());
    s.begin[s.karakters] = static_cast<std::uint16_t>(s.letters);
    s.byte[s.letters] = static_cast<std::uint16_t>(s.lengte);
    s.hash = hash_van(s);
    return {};
}

// Open addressing over the keys' hashes, at most half full; each slot bears
// part of its key's hash, so that a word seldom looks further than the slot.
// In front of it a sieve of one bit per hash, eight or more bits per entry,
// small enough to stay in the cache: it turns away nine in ten words that
// are not in the list before the table is touched.
struct uitzonderingen::binnenkant {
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

const uitzonderingen::binnenkant* binnenkant_van(const uitzonderingen& u) noexcept { return u.b_.get(); }

uitzondering zoek_uitzondering(const uitzonderingen* lijst, std::string_view woord, const omgezet_woord& t,
                               sleutel& s) {
    if (lijst == nullptr) return {};
    const uitzonderingen::binnenkant* b = binnenkant_van(*lijst);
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

// An entry as a message shows it: in full unless it is very long.
std::string getoond(std::string_view ingang) {
    constexpr std::size_t hoogstens = 60;
    if (ingang.size() <= hoogstens) return "'" + std::string(ingang) + "'";
    std::size_t n = hoogstens;
    while (n > 0 && (static_cast<unsigned char>(ingang[n]) & 0xC0) == 0x80) --n;
    return "'" + std::string(ingang.substr(0, n)) + "…'";
}

// A character as a message names it: its number, and itself when it can be seen.
std::string teken_genoemd(std::int32_t code_point) {
    char nummer[16];
    std::snprintf(nummer, sizeof nummer, "U+%04X", static_cast<unsigned>(code_point));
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
    lezer(uitzonderingen::binnenkant& lijst, std::string_view naam) : lijst_(lijst), naam_(naam) {}

    void lees(std::string_view inhoud) {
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
            if (!r.empty()) lees_ingang(r);
        }
    }

private:
    [[noreturn]] void fout(const std::string& melding) const {
        throw uitzonderingsfout(std::string(naam_), regel_, melding);
    }

    void lees_ingang(std::string_view r) {
        woord_.clear();
        streepjes_.clear();
        enum class na { begin, streepje, letter } vorige = na::begin;
        const auto* tekst = reinterpret_cast<const utf8proc_uint8_t*>(r.data());
        for (std::size_t i = 0; i < r.size();) {
            std::int32_t code_point = 0;
            const auto n = utf8proc_iterate(tekst + i, static_cast<utf8proc_ssize_t>(r.size() - i), &code_point);
            if (n <= 0) fout("geen geldige UTF-8");
            const std::string_view bytes = r.substr(i, static_cast<std::size_t>(n));
            i += static_cast<std::size_t>(n);
            if (code_point == '-') {
                if (vorige == na::begin) fout(getoond(r) + " begint met een streepje");
                if (vorige == na::streepje) fout(getoond(r) + " heeft twee streepjes na elkaar");
                streepjes_.push_back(woord_.size());
                vorige = na::streepje;
                continue;
            }
            switch (soort_van(code_point)) {
                case soort::letter: break;
                case soort::combinerend:
                    if (vorige != na::letter)
                        fout(getoond(r) + ": " + teken_genoemd(code_point) + " staat niet na een letter");
                    break;
                case soort::overig: fout(getoond(r) + ": " + teken_genoemd(code_point) + " is geen letter");
            }
            woord_.append(bytes);
            vorige = na::letter;
        }
        if (vorige == na::streepje) fout(getoond(r) + " eindigt op een streepje");
        switch (maak_sleutel(woord_, s_).fout) {
            case sleutelfout::geen: break;
            case sleutelfout::te_lang:
                fout(getoond(r) + " is langer dan " + std::to_string(max_sleutel_letters) + " letters");
            case sleutelfout::te_veel_tekens:
                fout(getoond(r) + ": een letter draagt meer dan " + std::to_string(max_tekens_per_karakter - 1) +
                     " tekens");
            default: fout(getoond(r) + " is geen woord");  // already ruled out above
        }
        // Each hyphen stood before a letter, so before a character as written.
        breuken_.clear();
        std::size_t j = 0;
        for (const std::size_t plaats : streepjes_) {
            while (s_.bron[j] < plaats) ++j;
            breuken_.push_back(static_cast<std::uint8_t>(s_.begin[j]));
        }
        lijst_.voeg_toe(s_, breuken_);
    }

    uitzonderingen::binnenkant& lijst_;
    std::string_view naam_;
    std::size_t regel_ = 0;
    std::string woord_;
    std::vector<std::size_t> streepjes_;
    std::vector<std::uint8_t> breuken_;
    sleutel s_;
};

}  // namespace

uitzonderingsfout::uitzonderingsfout(const std::string& bestand, std::size_t regel, const std::string& melding)
    : std::runtime_error(bestand + (regel > 0 ? ":" + std::to_string(regel) : std::string()) + ": " + melding),
      bestand_(bestand),
      regel_(regel) {}

uitzonderingen::uitzonderingen() : b_(std::make_unique<binnenkant>()) {}
uitzonderingen::~uitzonderingen() = default;
uitzonderingen::uitzonderingen(const uitzonderingen& ander)
    : b_(std::make_unique<binnenkant>(ander.b_ ? *ander.b_ : binnenkant{})) {}
uitzonderingen& uitzonderingen::operator=(const uitzonderingen& ander) {
    if (this != &ander) b_ = std::make_unique<binnenkant>(ander.b_ ? *ander.b_ : binnenkant{});
    return *this;
}
uitzonderingen::uitzonderingen(uitzonderingen&&) noexcept = default;
uitzonderingen& uitzonderingen::operator=(uitzonderingen&&) noexcept = default;

std::size_t uitzonderingen::aantal() const { return b_ ? b_->ingangen.size() : 0; }

void uitzonderingen::lees_tekst(std::string_view inhoud, std::string_view naam) {
    // Read into a copy, so that a faulty line leaves the list as it was.
    auto nieuw = std::make_unique<binnenkant>(b_ ? *b_ : binnenkant{});
    lezer(*nieuw, naam).lees(inhoud);
    b_ = std::move(nieuw);
}

void uitzonderingen::lees_bestand(const std::string& pad) {
    std::FILE* f = std::fopen(pad.c_str(), "rb");
    if (f == nullptr) throw uitzonderingsfout(pad, 0, std::string("kan niet worden gelezen: ") + std::strerror(errno));
    std::string inhoud;
    char blok[1 << 16];
    std::size_t n = 0;
    while ((n = std::fread(blok, 1, sizeof blok, f)) > 0) inhoud.append(blok, n);
    const int fout_nummer = errno;
    const bool leesfout = std::ferror(f) != 0;
    std::fclose(f);
    if (leesfout)
        throw uitzonderingsfout(pad, 0, std::string("kan niet worden gelezen: ") + std::strerror(fout_nummer));
    lees_tekst(inhoud, pad);
}

}  // namespace kwistelaar
