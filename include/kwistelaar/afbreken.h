// Kwistelaar: Dutch words and running text in UTF-8, divided into syllables
// by rule alone.
//
//   kwistelaar::breekpunten b = kwistelaar::afbreekpunten("Zeeën");
//   // b.soort == kwistelaar::afloop::afgebroken, b.aantal == 1, b.plaats[0] == 3: Zee|ën
//
//   kwistelaar::opties o;
//   o.scheiding = "-";
//   kwistelaar::afbreken("De assistent-leraar", o);  // "De as-si-stent-le-raar"
//
// Every function may be called from several threads at once. A tekstafbreker
// belongs to one thread at a time.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#if defined(__GNUC__)
#define KWISTELAAR_API __attribute__((visibility("default")))
#else
#define KWISTELAAR_API
#endif

namespace kwistelaar {

// What became of a word.
enum class afloop : unsigned char {
    // Divided. A word of one syllable is divided too, with no break.
    afgebroken,
    // Spelt against the rules of Dutch syllables, or written with a character
    // the rules do not know (café, 2de, a blank): the word has no division.
    onregelmatig,
    // Longer than the engine reads: more than 255 characters, or more than 126
    // letter codes (a code is a letter or a unit such as ch, ij or oe).
    te_lang,
};

struct opties {
    // Put at every break by afbreken and tekstafbreker. The text it points to
    // must outlive the call or, for a tekstafbreker, its construction.
    // The default is the soft hyphen U+00AD, which shows only where a line
    // is broken.
    std::string_view scheiding = "\xC2\xAD";
    // The least number of characters before the first break and after the
    // last. A character is a letter with its combining marks; ĳ is one.
    std::size_t min_links = 1;
    std::size_t min_rechts = 1;
};

// The breaks of one word: byte offsets into the UTF-8 text given, ascending,
// each strictly inside the word and never inside a character.
struct breekpunten {
    static constexpr std::size_t max_aantal = 125;

    afloop soort = afloop::onregelmatig;
    std::size_t aantal = 0;
    std::array<std::size_t, max_aantal> plaats{};

    const std::size_t* begin() const { return plaats.data(); }
    const std::size_t* end() const { return plaats.data() + aantal; }
};

// The places where one word may be broken. The whole text counts as the word,
// so give it without blanks or punctuation around it. Allocates nothing.
KWISTELAAR_API breekpunten afbreekpunten(std::string_view woord, const opties& o = {});

// A whole UTF-8 text with o.scheiding put at every break of every word, and
// every other byte as it was: blanks, punctuation, line ends, bytes that are
// not UTF-8. A word is a run of letters and their combining marks; a word
// that has no division, or is too long, stays as it was.
KWISTELAAR_API std::string afbreken(std::string_view tekst, const opties& o = {});

// The same for a text that arrives in pieces, split anywhere, in memory that
// does not grow with the text. One that was moved from may only be assigned
// to or destroyed.
class KWISTELAAR_API tekstafbreker {
public:
    explicit tekstafbreker(const opties& o = {});
    ~tekstafbreker();
    tekstafbreker(tekstafbreker&&) noexcept;
    tekstafbreker& operator=(tekstafbreker&&) noexcept;

    // Takes the next piece and appends to `uit` all the text that is final;
    // the end of a word that may still go on is held back.
    void voeg_toe(std::string_view stuk, std::string& uit);
    // The text is complete: appends what was held back. The next piece
    // starts a new text.
    void sluit_af(std::string& uit);

private:
    struct binnenkant;
    std::unique_ptr<binnenkant> b_;
};

}  // namespace kwistelaar
