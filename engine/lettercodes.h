// Letter codes: a word rewritten so that every Dutch multi-letter unit is one code.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace kwistelaar {

// 1-26 are a-z, 27-41 the vowel units, 42 is ch. 0 marks a syllable boundary in
// exclusion sequences; 43-255 name no letter and so never fit a syllable.
using lettercode = std::uint8_t;

// Stops the building of a table with the reason in the compiler's message:
// the tables are built at compile time, where a call of a function that is
// not constexpr ends the evaluation, and a build without exceptions (the
// WebAssembly module) compiles it all the same.
[[noreturn]] inline void bouwfout(const char* reden) {
    (void)reden;
    std::abort();
}

inline constexpr lettercode grensteken = 0;
inline constexpr lettercode eerste_eenheid = 27;
inline constexpr lettercode laatste_eenheid = 42;

// The letters of the units 27..42, in code order.
inline constexpr std::array<std::string_view, 16> eenheden = {
    "aa", "ai", "au", "ee", "eeu", "ei", "eu", "ie", "ieu", "ij", "oe", "oo", "ou", "ui", "uu", "ch",
};

// The code of a letter a-z or of a unit, by its letters: code_van("ch") is 42.
// "/" gives the boundary mark. For tables written as letters.
consteval lettercode code_van(std::string_view letters) {
    if (letters == "/") return grensteken;
    if (letters.size() == 1 && letters[0] >= 'a' && letters[0] <= 'z') {
        return static_cast<lettercode>(letters[0] - 'a' + 1);
    }
    for (std::size_t i = 0; i < eenheden.size(); ++i) {
        if (eenheden[i] == letters) return static_cast<lettercode>(eerste_eenheid + i);
    }
    bouwfout("geen letter of eenheid");
}

inline constexpr int max_codes = 127;        // what a codewoord holds
inline constexpr int max_woord_codes = 126;  // the longest word the engine divides
inline constexpr int max_tekens = 255;       // the longest text encoded or decoded

// A word as letter codes, addressed by 1-based positions; position lengte + 1 is
// the end of the word. The per-position tables of the engine stop at 127, which
// is why the codes stop there too.
struct codewoord {
    std::uint8_t lengte = 0;
    std::array<lettercode, max_codes + 1> codes{};  // codes[1..lengte]; codes[0] unused
    // How many codes the text needed. Above max_codes the codes past the 127th
    // were not written, so the word is incomplete.
    std::uint16_t nodig = 0;
    // Where each code came from: eerste_teken[k] is the index in the text of
    // the first character of code k, and eerste_teken[lengte + 1] the number
    // of characters read, so that a division can be put back into the text.
    std::array<std::uint8_t, max_codes + 2> eerste_teken{};

    // The code at a position, or 0 (no letter) outside 1..lengte.
    constexpr lettercode code_op(int positie) const {
        return positie >= 1 && positie <= lengte ? codes[positie] : grensteken;
    }
};

// Encodes at most the first 255 characters of a Windows-1252 text, each lowered
// first. Never fails. A character that starts no unit gives its byte less 96,
// as the letters do: so ` and the middle dot give the boundary mark, the six
// after z ({ | } ~ DEL) and the ten from 0x80 (€ ‚ ƒ „ … † ‡ ˆ ‰ Š) give the
// units aa to ch (m{n reads as maan, as intended), and the rest give codes
// 43-255 that no syllable accepts.
codewoord codeer_woord(std::string_view tekst);
// The same into a codewoord the caller keeps, without clearing it first:
// lengte, nodig, codes[1..lengte] and eerste_teken[1..lengte + 1] are
// written, everything after them is left as the last word left it. Nothing
// reads there; a fresh codewoord coded this way equals codeer_woord's.
void codeer_woord(std::string_view tekst, codewoord& uit);

// The letters of one code: "" for 0 and for 43-255. A table, since writing a
// division reads it for every code.
inline constexpr std::array<std::string_view, 256> letters_per_code = [] {
    std::array<std::string_view, 256> tabel{};
    constexpr std::string_view alfabet = "abcdefghijklmnopqrstuvwxyz";
    for (std::size_t c = 1; c <= 26; ++c) tabel[c] = alfabet.substr(c - 1, 1);
    for (std::size_t i = 0; i < eenheden.size(); ++i) tabel[eerste_eenheid + i] = eenheden[i];
    return tabel;
}();
constexpr std::string_view letters_van(lettercode code) { return letters_per_code[code]; }

// The same packed for writing with one store per code: the letters, then
// zeros, and in the last byte how many letters there are (at most three).
inline constexpr std::array<std::array<char, 4>, 256> letters_met_aantal = [] {
    std::array<std::array<char, 4>, 256> tabel{};
    for (std::size_t c = 1; c <= 26; ++c) {
        tabel[c] = {static_cast<char>('a' + c - 1), 0, 0, 1};
    }
    for (std::size_t i = 0; i < eenheden.size(); ++i) {
        auto& letters = tabel[eerste_eenheid + i];
        for (std::size_t j = 0; j < eenheden[i].size(); ++j) letters[j] = eenheden[i][j];
        letters[3] = static_cast<char>(eenheden[i].size());
    }
    return tabel;
}();

// Writes the letters of codes[van..tot) of a word at `uit` and returns where
// they end. Each code is written as four bytes, so the three bytes after the
// end are overwritten too: `uit` needs room for 3 * (tot - van) + 1.
inline char* schrijf_letters(const codewoord& woord, int van, int tot, char* uit) {
    // Positions lie in 1..lengte + 1; held to the array all the same, which
    // costs nothing and keeps GCC from seeing a negative index on a path
    // that never runs.
    for (int k = van; k < tot; ++k) {
        const auto& letters = letters_met_aantal[woord.codes[static_cast<std::size_t>(k) % woord.codes.size()]];
        std::memcpy(uit, letters.data(), letters.size());
        uit += static_cast<unsigned char>(letters[3]);
    }
    return uit;
}

}  // namespace kwistelaar
