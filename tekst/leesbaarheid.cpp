/*
 * Counts the words, sentences and syllables of a text that comes in pieces, and works a reading
 * score out of such counts. voeg_toe holds back the tail of the text and passes the rest to tel,
 * which walks the words and the offsets from zinseinden side by side. Whether a sentence is still
 * open carries over from piece to piece. The counts are complete once sluit_af has taken the tail,
 * and the meter is then ready for another text.
 */
#include "kwistelaar/leesbaarheid.h"

#include <utf8proc.h>

#include <cstdlib>
#include <map>

#include "kwistelaar/lettergrepen.h"
#include "kwistelaar/zinnen.h"

namespace kwistelaar {

namespace {

bool is_ascii_wit(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// An apostrophe between two letters joins them into one word: auto's, zo'n.
bool is_apostrof(std::string_view tussen) { return tussen == "'" || tussen == "\xE2\x80\x99"; }

std::size_t eindteken(std::string_view t, std::size_t i) {
    const char c = t[i];
    if (c == '.' || c == '!' || c == '?') return 1;
    if (t.substr(i, 3) == "\xE2\x80\xA6") return 3;  // …
    return 0;
}

bool sluit(std::string_view t, std::size_t i) {
    const char c = t[i];
    if (c == '"' || c == '\'' || c == ')' || c == ']') return true;
    for (const std::string_view q : {"\xE2\x80\x99", "\xE2\x80\x9D", "\xC2\xBB"})  // ’ ” »
        if (t.substr(i, q.size()) == q) return true;
    return false;
}

// A word as zonder_deling names it: in normal form C, each code point in
// small letters. The words of running text are valid UTF-8.
std::string als_sleutel(std::string_view woord) {
    utf8proc_uint8_t* nfc = nullptr;
    const utf8proc_ssize_t n = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(woord.data()),
                                            static_cast<utf8proc_ssize_t>(woord.size()), &nfc,
                                            static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    // utf8proc_map leaves nothing to free when it fails, and the word then serves as its own key,
    // capitals and all.
    if (n < 0) return std::string(woord);
    std::string uit;
    for (utf8proc_ssize_t i = 0; i < n;) {
        utf8proc_int32_t c = 0;
        const utf8proc_ssize_t stap = utf8proc_iterate(nfc + i, n - i, &c);
        if (stap <= 0) break;
        utf8proc_uint8_t bytes[4];
        const utf8proc_ssize_t m = utf8proc_encode_char(utf8proc_tolower(c), bytes);
        uit.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(m));
        i += stap;
    }
    std::free(nfc);
    return uit;
}

}  // namespace

void zinseinden(std::string_view t, std::vector<std::size_t>& einden) {
    einden.clear();
    std::size_t i = 0;
    while (i < t.size()) {
        const std::size_t n = eindteken(t, i);
        if (n != 0) {
            std::size_t j = i + n;
            for (std::size_t m; j < t.size() && (m = eindteken(t, j)) != 0;) j += m;
            // A run of marks is one end, and it must be followed by white space, a closing mark or
            // the end of the text. "Ja?! Nee." gives 4 and 9, while 3.14 gives none.
            if (j == t.size() || is_ascii_wit(t[j]) || sluit(t, j)) einden.push_back(j);
            i = j;
            continue;
        }
        if (t[i] == '\n') {
            std::size_t j = i + 1;
            while (j < t.size() && (t[j] == ' ' || t[j] == '\t' || t[j] == '\r')) ++j;
            if (j < t.size() && t[j] == '\n') {
                // i stays on the second newline, so three in a row give two ends. tel counts a
                // single sentence for them, as the first end closes it.
                einden.push_back(j);
                i = j;
                continue;
            }
        }
        ++i;
    }
}

std::optional<double> flesch_douma(double woorden, double zinnen, double lettergrepen) {
    if (woorden == 0 || zinnen == 0) return std::nullopt;
    // 100 words in 10 sentences with 150 syllables give 206.835 - 9.3 - 115.5 = 82.035.
    return 206.835 - 0.93 * (woorden / zinnen) - 77 * (lettergrepen / woorden);
}

struct leesbaarheidsmeter::binnenkant {
    opties o;
    leesbaarheid telling;
    std::map<std::string, std::size_t, std::less<>> geschat;
    bool open = false;  // a sentence has words not yet counted
    std::string rest;   // held back: the text after the last white space
    std::vector<std::size_t> einden;
    std::vector<tekstwoord> woorden;
    grepen g;

    // A piece that ends after white space, so that no word and no sentence
    // end is cut, or the whole rest of the text.
    void tel(std::string_view t) {
        zinseinden(t, einden);
        tekstwoorden(t, woorden);
        std::size_t e = 0;
        std::size_t i = 0;
        while (i < woorden.size()) {
            std::size_t j = i + 1;
            while (j < woorden.size() &&
                   is_apostrof(t.substr(woorden[j - 1].eind, woorden[j].begin - woorden[j - 1].eind)))
                ++j;
            const std::size_t begin = woorden[i].begin;
            const std::size_t eind = woorden[j - 1].eind;
            // Ends up to this word close the sentence before it, and an end without words since
            // the last one counts for nothing. In "Ja?! Nee." the end at 4 is counted when Nee, at
            // 5, comes up; the end at 9 is left for after the loop.
            while (e < einden.size() && einden[e] <= begin) {
                if (open) ++telling.zinnen;
                open = false;
                ++e;
            }
            open = true;
            const std::string_view woord = t.substr(begin, eind - begin);
            tel_lettergrepen(woord, o, g);
            ++telling.woorden;
            telling.lettergrepen += g.aantal;
            if (g.geschat) ++geschat[als_sleutel(woord)];
            i = j;
        }
        if (e < einden.size() && open) {
            ++telling.zinnen;
            open = false;
        }
    }
};

// The options are copied, but not what they point to, such as the list of exceptions: that must
// outlive the meter.
leesbaarheidsmeter::leesbaarheidsmeter(const opties& o) : b_(std::make_unique<binnenkant>()) { b_->o = o; }
leesbaarheidsmeter::~leesbaarheidsmeter() = default;
// A meter that was moved from has no binnenkant, so it may only be destroyed or assigned to.
leesbaarheidsmeter::leesbaarheidsmeter(leesbaarheidsmeter&&) noexcept = default;
leesbaarheidsmeter& leesbaarheidsmeter::operator=(leesbaarheidsmeter&&) noexcept = default;

void leesbaarheidsmeter::voeg_toe(std::string_view stuk) {
    binnenkant& b = *b_;
    // The last place after white space that comes before something else,
    // looked for only in what is new: the rest held back has none.
    const std::size_t oud = b.rest.size();
    const auto snede = [&](std::string_view t) {
        // p runs down to oud, so the border between old and new text is tried too: "Ja " and then
        // "nee" cut at 3. White space at the end stays held back, which keeps a blank line whole
        // when its two newlines come in different pieces.
        for (std::size_t p = t.size(); p-- > std::max<std::size_t>(oud, 1);)
            if (is_ascii_wit(t[p - 1]) && !is_ascii_wit(t[p])) return p;
        return std::size_t{0};
    };
    if (oud == 0) {
        const std::size_t p = snede(stuk);
        b.tel(stuk.substr(0, p));
        b.rest.assign(stuk.substr(p));
        return;
    }
    b.rest.append(stuk);
    const std::size_t p = snede(b.rest);
    if (p == 0) return;
    b.tel(std::string_view(b.rest).substr(0, p));
    // Only after tel, which reads from a view of these same bytes.
    b.rest.erase(0, p);
}

leesbaarheid leesbaarheidsmeter::sluit_af() {
    binnenkant& b = *b_;
    b.tel(b.rest);
    // The last sentence counts even without an end mark.
    if (b.open) ++b.telling.zinnen;
    leesbaarheid uit = std::move(b.telling);
    uit.zonder_deling.assign(b.geschat.begin(), b.geschat.end());
    b.telling = {};
    b.geschat.clear();
    b.open = false;
    b.rest.clear();
    return uit;
}

leesbaarheid meet_leesbaarheid(std::string_view tekst, const opties& o) {
    leesbaarheidsmeter m(o);
    m.voeg_toe(tekst);
    return m.sluit_af();
}

}  // namespace kwistelaar
