// The wrong divisions that the rules would otherwise allow, written as
// letters and turned into codes while the program is built. The fast division
// derives its exclusion tables from these; the step-by-step engine checks
// its paths against them as they are.
#pragma once

#include <algorithm>
#include <string_view>

#include "engine/codetabel.h"
#include "engine/lettercodes.h"

namespace kwistelaar {

// Wrong divisions of consecutive syllables, written last syllable first with a
// 0 between syllables, padded with 0 to 16 codes and sorted by code.
inline constexpr std::size_t aantal_verboden_reeksen = 63;
inline constexpr std::size_t verboden_breedte = 16;

}  // namespace kwistelaar

namespace kwistelaar::bron {

// Entries are written as letters, the last syllable first and / between
// syllables, each with the division it forbids in reading order.
// clang-format off
inline constexpr std::string_view verboden_lijst[] = {
    "d a f / w oo r",              // woor-daf
    "d e r / r o n / v e",         // ve-ron-der
    "d e r s / r o n / v e",       // ve-ron-ders
    "d e r s t / r o n / v e",     // ve-ron-derst
    "e / e m / r a l g",           // ralg-em-e
    "e / g e m / r a l",           // ral-gem-e
    "e n / e m / r a l g",         // ralg-em-en
    "e n / g e m / r a l",         // ral-gem-en
    "g e / i / s t a l",           // stal-i-ge
    "i g / s t a l",               // stal-ig
    "k l ij / n i n",              // nin-klij
    "k l ij k / n i n",            // nin-klijk
    "k r ij k",                    // krijk
    "k oo r d / p a k",            // pak-koord
    "l i / s t a / l a n d",       // land-sta-li
    "l i g / s t a / l a n d",     // land-sta-lig
    "l o g / s oo r",              // soor-log
    "m e / e / r a l g",           // ralg-e-me
    "m e / g e / r a l",           // ral-ge-me
    "m e n / e / r a l g",         // ralg-e-men
    "m e n / g e / r a l",         // ral-ge-men
    "m ee n / e / r a l g",        // ralg-e-meen
    "m ee n / g e / r a l",        // ral-ge-meen
    "m ee n d / e / r a l g",      // ralg-e-meend
    "m ee n d / g e / r a l",      // ral-ge-meend
    "m ee n t / e / r a l g",      // ralg-e-meent
    "m ee n t / g e / r a l",      // ral-ge-meent
    "n a l s / v e",               // ve-nals
    "p l i ch t / l a m",          // lam-plicht
    "p l o / t e x",               // tex-plo
    "p l o s / t e x",             // tex-plos
    "r o n d / v e",               // ve-rond
    "s i / s p o / r i n g",       // ring-spo-si
    "s i t / s p o / r i n g",     // ring-spo-sit
    "s l ij s t / r i n g",        // ring-slijst
    "s o r / h ei d",              // heid-sor
    "s p a / l i n g",             // ling-spa
    "s p a r / l i n g",           // ling-spar
    "s p o s / r i n g",           // ring-spos
    "s t a ch / h e r f",          // herf-stach
    "s t a ch t / h e r f",        // herf-stacht
    "s t e n / t e",               // te-sten
    "s t e x",                     // stex
    "s t aa l / l a n d",          // land-staal
    "t a ch / h e r f s",          // herfs-tach
    "t a ch t / h e r f s",        // herfs-tacht
    "t e r / z ee s",              // zees-ter
    "t w a / o n",                 // on-twa
    "t w a r / o n",               // on-twar
    "t w e n / o n",               // on-twen
    "t w e r / o n",               // on-twer
    "t w e r p / o n",             // on-twerp
    "v ie s / p a d",              // pad-vies
    "v oe r / s t aa n",           // staan-voer
    "v oe r / t aa n",             // taan-voer
    "v oe r d / s t aa n",         // staan-voerd
    "v oe r d / t aa n",           // taan-voerd
    "ee n / e m / r a l g",        // ralg-em-een
    "ee n / g e m / r a l",        // ral-gem-een
    "ee n d / e m / r a l g",      // ralg-em-eend
    "ee n d / g e m / r a l",      // ral-gem-eend
    "ee n t / e m / r a l g",      // ralg-em-eent
    "ee n t / g e m / r a l",      // ral-gem-eent
};
// clang-format on

consteval codetabel<aantal_verboden_reeksen, verboden_breedte> maak_verboden_reeksen() {
    codetabel<aantal_verboden_reeksen, verboden_breedte> tabel{};
    for (std::size_t i = 0; i < aantal_verboden_reeksen; ++i) {
        std::string_view tekst = verboden_lijst[i];
        std::size_t n = 0;
        while (!tekst.empty()) {
            const std::size_t blank = std::min(tekst.find(' '), tekst.size());
            if (n == verboden_breedte) bouwfout("reeks te lang");
            tabel[i][n++] = code_van(tekst.substr(0, blank));
            tekst.remove_prefix(std::min(blank + 1, tekst.size()));
        }
    }
    return tabel;
}

inline constexpr codetabel<aantal_verboden_reeksen, verboden_breedte> verboden_reeksen = maak_verboden_reeksen();

}  // namespace kwistelaar::bron
