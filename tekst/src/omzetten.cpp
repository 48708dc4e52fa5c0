#include "kwistelaar/omzetten.h"

#include <utf8proc.h>

#include <algorithm>

namespace kwistelaar {

namespace {

// Below U+0300 every character is its own normal form C and nothing before it
// can combine with it, so normalisation may start afresh in front of it.
constexpr std::int32_t eerste_combinerend = 0x300;

// A run of one character and its combining marks longer than this is
// normalised in pieces, as the stream-safe text format does, so that memory
// stays bounded whatever the text.
constexpr std::size_t langste_reeks = 1024;

constexpr unsigned char vraagteken = '?';

// The characters that Windows-1252 places in 0x80..0x9F.
struct plaats {
    std::int32_t teken;
    unsigned char byte;
};
constexpr plaats tekens_80_9f[] = {
    {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85}, {0x2020, 0x86},
    {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A}, {0x2039, 0x8B}, {0x0152, 0x8C},
    {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92}, {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95},
    {0x2013, 0x96}, {0x2014, 0x97}, {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B},
    {0x0153, 0x9C}, {0x017E, 0x9E}, {0x0178, 0x9F},
};

}  // namespace

omzetter::omzetter(std::size_t grens) : grens_(grens) {}

void omzetter::begin_opnieuw() {
    uit_.clear();
    deel_lengte_ = 0;
    reeks_.clear();
    tekens_in_reeks_ = 0;
}

void omzetter::voeg_toe(std::string_view utf8) {
    for (const char c : utf8) {
        if (vol()) return;
        deel_[deel_lengte_++] = static_cast<std::uint8_t>(c);
        verwerk_deel(false);
    }
}

void omzetter::sluit_af() {
    verwerk_deel(true);
    werk_reeks_af();
}

// Takes every complete character out of the held-back bytes; a byte that
// cannot start or continue a valid character counts as one character of its own.
void omzetter::verwerk_deel(bool einde) {
    while (deel_lengte_ > 0) {
        const auto nodig = static_cast<std::size_t>(utf8proc_utf8class[deel_[0]]);
        if (nodig > deel_lengte_ && !einde) return;
        std::int32_t teken = -1;
        const auto gelezen = nodig == 0 ? -1
                                        : utf8proc_iterate(deel_.data(), static_cast<utf8proc_ssize_t>(deel_lengte_),
                                                           &teken);
        const std::size_t verder = gelezen > 0 ? static_cast<std::size_t>(gelezen) : 1;
        if (gelezen > 0) {
            neem(teken);
        } else {
            ongeldig();
        }
        std::copy(deel_.begin() + static_cast<std::ptrdiff_t>(verder),
                  deel_.begin() + static_cast<std::ptrdiff_t>(deel_lengte_), deel_.begin());
        deel_lengte_ -= verder;
    }
}

void omzetter::neem(std::int32_t teken) {
    if (teken < eerste_combinerend || tekens_in_reeks_ >= langste_reeks) werk_reeks_af();
    std::array<utf8proc_uint8_t, 4> bytes{};
    const auto n = utf8proc_encode_char(teken, bytes.data());
    reeks_.append(reinterpret_cast<const char*>(bytes.data()), static_cast<std::size_t>(n));
    ++tekens_in_reeks_;
}

void omzetter::ongeldig() {
    werk_reeks_af();
    if (!vol()) uit_.push_back(static_cast<char>(vraagteken));
}

void omzetter::werk_reeks_af() {
    if (tekens_in_reeks_ == 0) return;
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(reeks_.data());
    const auto lengte = static_cast<utf8proc_ssize_t>(reeks_.size());
    std::int32_t eerste = -1;
    if (tekens_in_reeks_ == 1 && utf8proc_iterate(bytes, lengte, &eerste) > 0 && eerste < eerste_combinerend) {
        schrijf(eerste);
    } else {
        const auto opties = static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE);
        utf8proc_ssize_t n = 0;
        for (;;) {
            n = utf8proc_decompose(bytes, lengte, werkruimte_.data(),
                                   static_cast<utf8proc_ssize_t>(werkruimte_.size()), opties);
            if (n < 0 || static_cast<std::size_t>(n) <= werkruimte_.size()) break;
            werkruimte_.resize(static_cast<std::size_t>(n));
        }
        if (n >= 0) n = utf8proc_normalize_utf32(werkruimte_.data(), n, opties);
        if (n < 0) {  // the run was built from valid characters only; stay safe all the same
            for (std::size_t i = 0; i < tekens_in_reeks_; ++i) schrijf(-1);
        } else {
            for (utf8proc_ssize_t i = 0; i < n; ++i) schrijf(werkruimte_[static_cast<std::size_t>(i)]);
        }
    }
    reeks_.clear();
    tekens_in_reeks_ = 0;
}

void omzetter::schrijf(std::int32_t teken) {
    std::array<char, 2> bytes{};
    const std::size_t n = windows1252_van(teken, bytes);
    for (std::size_t i = 0; i < n && !vol(); ++i) uit_.push_back(bytes[i]);
}

std::size_t windows1252_van(std::int32_t teken, std::array<char, 2>& uit) {
    auto zet = [&uit](unsigned char byte) {
        uit[0] = static_cast<char>(byte);
        return std::size_t{1};
    };
    if (teken == 0x0132 || teken == 0x0133) {  // Ĳ, ĳ
        const bool hoofdletter = teken == 0x0132;
        uit[0] = hoofdletter ? 'I' : 'i';
        uit[1] = hoofdletter ? 'J' : 'j';
        return 2;
    }
    if ((teken >= 0 && teken < 0x80) || (teken >= 0xA0 && teken <= 0xFF)) return zet(static_cast<unsigned char>(teken));
    const auto* p = std::find_if(std::begin(tekens_80_9f), std::end(tekens_80_9f),
                                 [teken](const plaats& pl) { return pl.teken == teken; });
    return zet(p != std::end(tekens_80_9f) ? p->byte : vraagteken);
}

std::string naar_windows1252(std::string_view utf8, std::size_t grens) {
    omzetter o(grens);
    o.voeg_toe(utf8);
    o.sluit_af();
    return o.tekst();
}

}  // namespace kwistelaar
