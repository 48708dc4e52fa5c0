/*
 * Keeps a list of words with fixed breaks and looks words up in it. Text goes through lezer line
 * by line: an entry is split into its letters and the places of its hyphens, maak_sleutel turns
 * the letters into a normalized lower-case key with a hash, and binnenkant stores key and breaks.
 * A lookup builds its key with the same function, so a word matches its entry in either case and
 * in composed or decomposed form. Loading fills a copy that replaces the list at the end; a bad
 * line or an unreadable file ends in an uitzonderingsfout.
 */
#include <utf8proc.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kwistelaar/afbreken.h"
#include "kwistelaar/lezen.h"
#include "sleutel.h"

namespace kwistelaar {

namespace {

constexpr std::uint64_t hash_begin = 14695981039346656037ull;
constexpr std::uint64_t hash_priem = 1099511628211ull;

// Below U+0300 a code point on its own is already in normal form C.
constexpr std::int32_t eerste_combinerend = 0x300;

bool is_ascii_letter(unsigned char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }

}  // namespace

// Walks the word one written character at a time, a letter with its marks, and appends each to the
// key while hashing it. On an error s is left half filled and its hash unset, so it may be read
// only when the result is sleutelfout::geen. An empty word gives an empty key, not an error.
sleutel_uitslag maak_sleutel(std::string_view woord, sleutel& s) {
    s.lengte = 0;
    s.letters = 0;
    s.karakters = 0;
    std::uint64_t h = hash_begin;
    auto voeg_letter_toe = [&](std::int32_t code_point) {
        // This limit also keeps the write below in bounds: bytes has four places for each of the
        // 255 code points, the most UTF-8 needs.
        if (s.letters == max_sleutel_letters) return false;
        s.byte[s.letters++] = static_cast<std::uint16_t>(s.lengte);
        auto* doel = reinterpret_cast<utf8proc_uint8_t*>(s.bytes.data() + s.lengte);
        const auto n = static_cast<std::size_t>(utf8proc_encode_char(code_point, doel));
        // The hash covers the key's bytes, not the word's, so every spelling that leads to one key
        // also leads to one hash.
        for (std::size_t k = 0; k < n; ++k) h = (h ^ doel[k]) * hash_priem;
        s.lengte += n;
        return true;
    };
    // Must run before the character's letters are added, since begin takes the current count as
    // the index of its first one.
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
            // Setting bit 0x20 folds the case of ASCII letters, which is also how the short path
            // below makes them lower case.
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
            // The letter itself takes the first of the 32 places, so 31 marks still fit and the
            // next one ends here.
            if (aantal == karakter.size()) return {sleutelfout::te_veel_tekens, i};
            karakter[aantal++] = volgende;
            j += static_cast<std::size_t>(m);
        }
        utf8proc_ssize_t lengte = 1;
        if (aantal == 1 && code_point < eerste_combinerend) {
            normaal[0] = code_point;
        } else {
            const auto opties = static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE);
            // Decomposition reports the length it needs even when that exceeds the buffer, so the
            // length is checked before normalizing reads that many code points. Composing then
            // happens in place and can shorten the result: e with a separate diaeresis becomes the
            // single ë.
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
            // One written character can give two key letters. For "ĳs" the key is "ijs", with bron
            // 0, 2, 3 and begin 0, 2, 3: the s is character 1 but code point 2.
            const bool gelukt = klein == 0x0133 ? voeg_letter_toe('i') && voeg_letter_toe('j') : voeg_letter_toe(klein);
            if (!gelukt) return {sleutelfout::te_lang, i};
        }
        i = j;
    }
    // The closing entry holds the ends, so a character's extent can be read as the difference with
    // the next one. It fits because each character adds at least one letter, which keeps karakters
    // at 255 or less in arrays of 256.
    s.bron[s.karakters] = static_cast<std::uint32_t>(woord.size());
    s.begin[s.karakters] = static_cast<std::uint16_t>(s.letters);
    s.byte[s.letters] = static_cast<std::uint16_t>(s.lengte);
    s.hash = h;
    return {};
}

// Open addressing over the keys' hashes, at most half full, so that a word
// not in the list is mostly answered by the first empty slot.
struct uitzonderingen::binnenkant {
    // Holds offsets instead of pointers, because sleutels and breuken move in memory as they grow,
    // and so that a copied binnenkant needs no repair. The narrow types suffice: a key has at most
    // 1020 bytes and 254 breaks.
    struct ingang {
        std::uint64_t hash;
        std::uint32_t sleutel;  // offset in sleutels
        std::uint32_t breuken;  // offset in breuken
        std::uint16_t lengte;   // bytes of the key
        std::uint8_t aantal;    // breaks
    };
    std::string sleutels;
    std::vector<std::uint8_t> breuken;
    std::vector<ingang> ingangen;
    std::vector<std::uint32_t> tabel;  // 1 + an index in ingangen, or 0 for a free slot

    std::string_view sleutel_van(const ingang& i) const { return std::string_view(sleutels).substr(i.sleutel, i.lengte); }

    // Gives the slot that holds the key, or the free slot where it belongs. The mask works only
    // while the table size is a power of two, and the loop ends only because a free slot remains;
    // the table must not be empty, so voeg_toe grows it first.
    std::uint32_t* slot_voor(std::string_view tekst, std::uint64_t hash) {
        const std::size_t masker = tabel.size() - 1;
        for (std::size_t p = hash & masker;; p = (p + 1) & masker) {
            if (tabel[p] == 0) return &tabel[p];
            const ingang& i = ingangen[tabel[p] - 1];
            if (i.hash == hash && sleutel_van(i) == tekst) return &tabel[p];
        }
    }

    // The read-only twin of slot_voor. It too needs a table that is not empty, which
    // zoek_uitzondering ensures by testing ingangen beforehand.
    const ingang* zoek(std::string_view tekst, std::uint64_t hash) const {
        const std::size_t masker = tabel.size() - 1;
        for (std::size_t p = hash & masker;; p = (p + 1) & masker) {
            const std::uint32_t t = tabel[p];
            if (t == 0) return nullptr;
            const ingang& i = ingangen[t - 1];
            if (i.hash == hash && sleutel_van(i) == tekst) return &i;
        }
    }

    void groei() {
        // Sizes run 16, 32, 64 and so on. Each key's place depends on the mask, so after the swap
        // all entries are put in again; ingangen itself stays as it is.
        std::vector<std::uint32_t> oud(std::max<std::size_t>(16, 2 * tabel.size()), 0);
        tabel.swap(oud);
        for (std::size_t k = 0; k < ingangen.size(); ++k) {
            *slot_voor(sleutel_van(ingangen[k]), ingangen[k].hash) = static_cast<std::uint32_t>(k + 1);
        }
    }

    void voeg_toe(const sleutel& s, const std::vector<std::uint8_t>& b) {
        // Growing comes before the slot is sought, as it would leave the pointer dangling. The
        // ninth entry makes 18 > 16 and takes the table from 16 to 32 slots.
        if (2 * (ingangen.size() + 1) > tabel.size()) groei();
        std::uint32_t* slot = slot_voor(s.tekst(), s.hash);
        if (*slot == 0) {
            // The two zeros are filled in below, where new and repeated words meet.
            ingangen.push_back({s.hash, static_cast<std::uint32_t>(sleutels.size()), 0,
                                static_cast<std::uint16_t>(s.lengte), 0});
            sleutels.append(s.tekst());
            *slot = static_cast<std::uint32_t>(ingangen.size());
        }
        // A word entered again takes the later breaks.
        ingang& i = ingangen[*slot - 1];
        // The breaks of a repeated word are appended too; the old ones stay in breuken with no
        // entry pointing at them.
        i.breuken = static_cast<std::uint32_t>(breuken.size());
        i.aantal = static_cast<std::uint8_t>(b.size());
        breuken.insert(breuken.end(), b.begin(), b.end());
    }
};

const uitzonderingen::binnenkant* binnenkant_van(const uitzonderingen& u) noexcept { return u.b_.get(); }

uitzondering zoek_uitzondering(const uitzonderingen* lijst, std::string_view woord, sleutel& s) {
    if (lijst == nullptr) return {};
    const uitzonderingen::binnenkant* b = binnenkant_van(*lijst);
    // The pointer is null in a list that has been moved from, which counts as empty.
    if (b == nullptr || b->ingangen.empty()) return {};
    // A word that cannot be made into a key cannot be in the list either, so the error becomes a
    // plain "not found".
    if (maak_sleutel(woord, s).fout != sleutelfout::geen) return {};
    const auto* i = b->zoek(s.tekst(), s.hash);
    if (i == nullptr) return {};
    // The span points into the list and holds only until the list is changed or destroyed. An
    // entry without hyphens gives an empty span with gevonden true, which sets it apart from a
    // word with no entry.
    return {true, std::span<const std::uint8_t>(b->breuken).subspan(i->breuken, i->aantal)};
}

namespace {

// An entry as a message shows it: in full unless it is very long.
std::string getoond(std::string_view ingang) {
    constexpr std::size_t hoogstens = 60;
    if (ingang.size() <= hoogstens) return "'" + std::string(ingang) + "'";
    // Steps back while the first byte left out is a continuation byte, so no code point is cut in
    // two. If an ë takes bytes 59 and 60, n becomes 59 and the whole ë is dropped.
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
    // Keeps a reference and a view, so the list and the name must outlive the reader.
    lezer(uitzonderingen::binnenkant& lijst, std::string_view naam) : lijst_(lijst), naam_(naam) {}

    void lees(std::string_view inhoud) {
        constexpr std::string_view bom = "\xEF\xBB\xBF";
        if (inhoud.substr(0, bom.size()) == bom) inhoud.remove_prefix(bom.size());
        while (!inhoud.empty()) {
            // Blank lines and comment lines count as well, so the number in a message is the
            // line's place in the text.
            ++regel_;
            const std::size_t einde = inhoud.find('\n');
            std::string_view r = inhoud.substr(0, einde);
            // The last line may lack a newline; npos + 1 would wrap to 0 and the loop would never
            // end.
            inhoud.remove_prefix(einde == std::string_view::npos ? inhoud.size() : einde + 1);
            r = r.substr(0, r.find('#'));
            // The carriage return is blank too, so lines ending in CR LF read the same as those
            // ending in LF.
            const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
            while (!r.empty() && blank(r.front())) r.remove_prefix(1);
            while (!r.empty() && blank(r.back())) r.remove_suffix(1);
            if (!r.empty()) lees_ingang(r);
        }
    }

private:
    // The cases below that end in fout have no break and rely on its never returning.
    [[noreturn]] void fout(const std::string& melding) const {
        throw uitzonderingsfout(std::string(naam_), regel_, melding);
    }

    // Splits an entry into the bare word and the byte offsets in it where hyphens stood:
    // "af-bre-ken" gives "afbreken" with 2 and 5. The value of vorige rejects a hyphen at the
    // start, at the end or next to another.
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
                    if (vorige != na::letter) fout(getoond(r) + ": " + teken_genoemd(code_point) + " staat niet na een letter");
                    break;
                case soort::overig: fout(getoond(r) + ": " + teken_genoemd(code_point) + " is geen letter");
            }
            woord_.append(bytes);
            // A mark counts as a letter here, so a second mark or a hyphen may follow it.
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
        // Turns byte offsets into key positions. In "reë-el" with a composed ë the hyphen stands
        // at byte 4, where character 3 begins, so the break is 3. The offsets ascend, so j never
        // has to go back, and a letter follows each hyphen, so the search always hits.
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
    // Work space reused from entry to entry; each one clears or overwrites it before reading it.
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
// Copies the contents, so the two lists change independently; a source that was moved from gives
// an empty list.
uitzonderingen::uitzonderingen(const uitzonderingen& ander)
    : b_(std::make_unique<binnenkant>(ander.b_ ? *ander.b_ : binnenkant{})) {}
uitzonderingen& uitzonderingen::operator=(const uitzonderingen& ander) {
    if (this != &ander) b_ = std::make_unique<binnenkant>(ander.b_ ? *ander.b_ : binnenkant{});
    return *this;
}
uitzonderingen::uitzonderingen(uitzonderingen&&) noexcept = default;
uitzonderingen& uitzonderingen::operator=(uitzonderingen&&) noexcept = default;

// Counts distinct keys: a word entered twice, or in another case, counts once.
std::size_t uitzonderingen::aantal() const { return b_ ? b_->ingangen.size() : 0; }

// Adds to the entries already there, so several texts can be read in turn, and the last one to
// name a word sets its breaks.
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
    // Saved at once, since fclose may change errno before the message is made. ferror must
    // likewise be asked while the file is still open; it tells a failed read from the end of the
    // file, as fread returns 0 for both.
    const int fout_nummer = errno;
    const bool leesfout = std::ferror(f) != 0;
    std::fclose(f);
    if (leesfout) throw uitzonderingsfout(pad, 0, std::string("kan niet worden gelezen: ") + std::strerror(fout_nummer));
    lees_tekst(inhoud, pad);
}

}  // namespace kwistelaar
