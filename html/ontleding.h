// One parse by gumbo, with all its memory kept apart: gumbo frees a tree by
// recursion, which a document nested a million deep overflows, and some
// markup takes it time quadratic in its size. So the memory is freed in one
// sweep, and a parse that takes longer than its begroting, or more memory,
// or finds no memory, is broken off from inside the allocator. Gumbo keeps
// no state outside the parse that this could leave behind, and everything it
// allocated is in the arena.
#pragma once

#include <gumbo.h>

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "html/begroting.h"
#include "kwistelaar/afbreken.h"

namespace kwistelaar {

class ontleding {
public:
    ontleding() = default;
    ontleding(const ontleding&) = delete;
    ontleding& operator=(const ontleding&) = delete;
    ~ontleding() { geef_vrij(); }

    // Gumbo stops the process at its billionth step (an assert in
    // gumbo_parse_with_options); a step is a token or a token taken again in
    // another insertion mode, and a character of text is a token. No
    // markup found takes five steps a byte.
    static constexpr std::size_t grootste_document = grootste_html_document;

    // The tree of a UTF-8 document of at most grootste_document bytes, which
    // must outlive it; nullptr when the parse was broken off. A new parse
    // frees the last.
    const GumboOutput* ontleed(std::string_view utf8, const begroting& b);

    // Frees the tree.
    void geef_vrij();

    // Whether the last parse was broken off for want of memory, rather than time.
    bool geheugen_op() const { return geheugen_op_; }

private:
    static void* neem(void* gebruiker, std::size_t grootte);
    static void laat(void* gebruiker, void* blok);
    void* nieuw(std::size_t klasse);

    // Small blocks come from large pieces, by size in steps of 8 bytes, each
    // with 8 bytes in front that tell its size; a freed one waits on the
    // list of its size for the next of that size. Gumbo aligns nothing on
    // more than 8 bytes. Larger blocks are allocated one by one.
    static constexpr std::size_t stap = 8;
    static constexpr std::size_t klassen = 128;  // up to 1 KiB
    static constexpr std::size_t eerste_stuk = std::size_t{1} << 12;
    static constexpr std::size_t stukgrootte = std::size_t{1} << 18;

    std::jmp_buf terug_{};
    std::vector<void*> stukken_;
    std::vector<void*> groot_;
    void* vrij_[klassen + 1] = {};
    char* volgende_ = nullptr;
    char* einde_ = nullptr;
    std::size_t aantal_ = 0;
    double grens_ = 0;          // in processortijd()
    std::size_t gebruikt_ = 0;  // bytes taken from malloc
    std::size_t geheugengrens_ = 0;
    bool geheugen_op_ = false;
};

}  // namespace kwistelaar
