// What one parse may take, in proportion to its document: processor time
// and memory. Some markup makes gumbo's work quadratic in its size (elements
// nested tens of thousands deep, a tag with thousands of attributes), and an
// XML document's entities multiply its text, so each parser is broken off
// past its share: a document then comes back as it was, too heavy.
#pragma once

#include <cstddef>
#include <limits>

namespace kwistelaar {

// This thread's processor time, in seconds.
double processortijd();

struct begroting {
    // Gumbo's tree costs some 130 bytes a node, and markup with a tag around
    // every word has a node for every four bytes or so, 36 times the
    // document; past 48 the markup is too dense. With the document itself,
    // what is written and the breaks, a process holds at most 50 times it.
    static constexpr std::size_t geheugen_per_byte = 48;
    static constexpr std::size_t vast_geheugen = std::size_t{16} << 20;
    // Gumbo reads the densest markup at ten megabytes a second and more,
    // expat faster: twice that time, and a second for the start. A document
    // of 32 MiB, afbreek's limit, may take 7.4 s.
    static constexpr double vaste_tijd = 1.0;
    static constexpr double tijd_per_mib = 0.2;

    double uiterlijk = std::numeric_limits<double>::infinity();  // in processortijd()
    std::size_t geheugen = 0;

    // From now, for a document of `grootte` bytes, and not past `tot`: the
    // end of the time a whole book was given.
    static begroting voor(std::size_t grootte, double tot = std::numeric_limits<double>::infinity());
    bool verlopen() const;
};

}  // namespace kwistelaar
