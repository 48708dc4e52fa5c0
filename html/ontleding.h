// One parse by gumbo, with all its memory kept apart: gumbo frees a tree by
// recursion, which a document nested a million deep overflows, and some
// markup takes it time quadratic in its size (elements nested tens of
// thousands deep, a tag with tens of thousands of attributes). So the memory
// is freed in one sweep, and a parse that takes longer than its share of
// processor time, or more memory than its share, or finds no memory, is
// broken off from inside the allocator. Gumbo keeps no state outside the parse that this could leave
// behind, and everything it allocated is in the arena.
#pragma once

#include <gumbo.h>

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kwistelaar {

class ontleding {
public:
    ontleding() = default;
    ontleding(const ontleding&) = delete;
    ontleding& operator=(const ontleding&) = delete;
    ~ontleding() { geef_vrij(); }

    // The tree of a UTF-8 document, which must outlive it; nullptr when the
    // parse was broken off. A new parse frees the last.
    const GumboOutput* ontleed(std::string_view utf8);

    // Frees the tree.
    void geef_vrij();

    // The memory a parse may take: gumbo's tree costs some 130 bytes a node,
    // and markup with a tag around every word has a node for every four
    // bytes or so, 36 times the document; past this the markup is too dense.
    static constexpr std::size_t deel_per_byte = 48;
    static constexpr std::size_t vast_deel = std::size_t{16} << 20;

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
    double grens_ = 0;
    std::size_t gebruikt_ = 0;  // bytes taken from malloc
    std::size_t geheugengrens_ = 0;
    bool geheugen_op_ = false;
};

}  // namespace kwistelaar
