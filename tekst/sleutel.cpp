/*
 * Builds the lower-case UTF-8 key of a word along two routes whose hashes agree for equal key
 * bytes. sleutel_uit_windows1252 works from converted text and answers utf8_nodig when a '?'
 * leaves the real character unknown; maak_sleutel decodes the UTF-8 itself, composes and lowers
 * each character, and also records where it began. Both fill a sleutel that the caller owns, whose
 * contents count only after a result of gemaakt or geen. The hash is taken over the finished key
 * by hash_van, or along with the copying when the text is ASCII.
 */
#include "tekst/sleutel.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstring>

#include "tekst/lezen.h"

namespace kwistelaar {

namespace {

// Below U+0300 a code point on its own is already in normal form C.
constexpr std::int32_t eerste_combinerend = 0x300;

// Setting 0x20 folds A-Z onto a-z. The neighbours stay out: '@' becomes 0x60, just below 'a', '['
// becomes '{', just above 'z', and bytes from 0x80 on stay above 'z'.
bool is_ascii_letter(unsigned char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }

}  // namespace

namespace {

// The hash of a key, eight bytes at a time: most keys take one or two steps.
constexpr std::uint64_t hash_begin(std::size_t lengte) { return 0x9e3779b97f4a7c15ull ^ lengte; }
constexpr std::uint64_t hash_stap(std::uint64_t h, std::uint64_t acht_bytes) {
    h = (h ^ acht_bytes) * 0xff51afd7ed558ccdull;
    // Carries in a multiplication only move upwards, so the high half is folded back into the low
    // half before the next step.
    return h ^ (h >> 32);
}
constexpr std::uint64_t hash_einde(std::uint64_t h) {
    h *= 0xc4ceb9fe1a85ec53ull;
    return h ^ (h >> 29);
}
// The first n of eight bytes.
constexpr std::uint64_t eerste_bytes(std::uint64_t x, std::size_t n) {
    // The guard is needed because shifting a 64-bit value by 64 is undefined. With n = 3 the mask
    // is 0xFFFFFF; those low-order bytes are the first in memory on a little-endian machine.
    return n < 8 ? x & ((std::uint64_t{1} << (8 * n)) - 1) : x;
}

}  // namespace

std::uint64_t hash_van(const sleutel& s) {
    std::uint64_t h = hash_begin(s.lengte);
    for (std::size_t i = 0; i < s.lengte; i += 8) {
        std::uint64_t x;
        std::memcpy(&x, s.bytes.data() + i, 8);  // past the key, into the eight bytes to spare
        // Whatever an earlier, longer key left past the end is masked off, so equal keys hash
        // alike. A key of 10 bytes takes two steps, the second with 2 bytes.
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
        // Near the end of the array a full load would run past it, so there just the remaining
        // bytes go into the zeroed x.
        if (k + 8 <= t.tekst.size()) {
            std::memcpy(&x, t.tekst.data() + k, 8);
            x = eerste_bytes(x, over);
        } else {
            std::memcpy(&x, t.tekst.data() + k, over);
        }
        alle |= x;
        // A byte of v is zero just where x holds '?', and the next line yields non-zero exactly
        // when v has a zero byte. This must precede setting 0x20, which would turn 0x1F into '?'
        // as well.
        const std::uint64_t v = x ^ (een * '?');
        vraagteken |= (v - een) & ~v & hoog;  // a byte that is '?'
        x |= eerste_bytes(een * 0x20, over);
        std::memcpy(s.bytes.data() + k, &x, 8);
        h = hash_stap(h, x);
    }
    // A single high bit means the text is not all ASCII; the loop further down then overwrites
    // these bytes from the start and the hash is taken anew.
    if ((alle & hoog) == 0) {
        if (vraagteken != 0) return uit_windows1252::utf8_nodig;
        s.ascii = true;
        s.letters = s.lengte = t.lengte;
        s.hash = hash_einde(h);
        return uit_windows1252::gemaakt;
    }
    std::size_t lengte = 0;
    for (std::size_t k = 0; k < t.lengte; ++k) {
        // '?' stands for a character Windows-1252 lacks.
        const klein_teken& kt = klein_utf8[static_cast<unsigned char>(t.tekst[k])];
        if (kt.lengte == 0 || t.tekst[k] == '?') return uit_windows1252::utf8_nodig;
        s.byte[k] = static_cast<std::uint16_t>(lengte);
        // Copies the whole four-byte entry whatever its length. The next letter overwrites the
        // surplus, and that of the last one falls in the spare bytes.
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
    // Stays false even for a word of plain ASCII, because this route fills in `byte` for each
    // letter.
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
    // Must run before the character's letters are added, as it takes s.letters for the first of
    // them. Each character yields at least one letter, so the limit on letters also bounds bron
    // and begin.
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
        const tekensoort eerste = soort_van(code_point);
        if (eerste == tekensoort::overig) return {sleutelfout::geen_letter, i};
        if (eerste == tekensoort::combinerend) return {sleutelfout::los_teken, i};
        std::size_t aantal = 0;
        karakter[aantal++] = code_point;
        std::size_t j = i + static_cast<std::size_t>(n);
        // An invalid byte or a new letter ends this loop and is judged on the next turn of the
        // outer one, so a fault there is reported at its own offset.
        while (j < woord.size() && static_cast<unsigned char>(woord[j]) >= 0x80) {
            std::int32_t volgende = 0;
            const auto m = utf8proc_iterate(tekst + j, static_cast<utf8proc_ssize_t>(woord.size() - j), &volgende);
            if (m <= 0 || soort_van(volgende) != tekensoort::combinerend) break;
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
            // utf8proc_decompose returns the length it needs even when that exceeds the buffer, so
            // a larger value means normaal is incomplete.
            if (lengte <= 0 || lengte > static_cast<utf8proc_ssize_t>(normaal.size())) {
                return {sleutelfout::te_veel_tekens, i};
            }
            // Composes in place: e and U+0308 go in as two code points and come out as the single
            // U+00EB.
            lengte = utf8proc_normalize_utf32(normaal.data(), lengte, opties);
            if (lengte <= 0) return {sleutelfout::geen_utf8, i};
        }
        if (s.letters == max_sleutel_letters) return {sleutelfout::te_lang, i};
        begin_karakter(i);
        for (utf8proc_ssize_t k = 0; k < lengte; ++k) {
            // Lowering first turns U+0132 into U+0133, so one test catches both ligatures. With
            // room for one more letter the i fits, the j does not, and the word is te_lang.
            const std::int32_t klein = utf8proc_tolower(normaal[static_cast<std::size_t>(k)]);
            const bool gelukt = klein == 0x0133 ? voeg_letter_toe('i') && voeg_letter_toe('j') : voeg_letter_toe(klein);
            if (!gelukt) return {sleutelfout::te_lang, i};
        }
        i = j;
    }
    // The closing entries let character k run from bron[k] to bron[k + 1]. For ĳs, three bytes of
    // UTF-8, bron is 0, 2, 3 and begin is 0, 2, 3, while the key ijs has byte 0, 1, 2, 3.
    s.bron[s.karakters] = static_cast<std::uint32_t>(woord.size());
    s.begin[s.karakters] = static_cast<std::uint16_t>(s.letters);
    s.byte[s.letters] = static_cast<std::uint16_t>(s.lengte);
    s.hash = hash_van(s);
    return {};
}

}  // namespace kwistelaar
