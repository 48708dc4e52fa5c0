/*
 * Turns a document's size into a deadline on this thread's processor clock and a memory ceiling;
 * time the thread spends waiting does not count.
 */
#include "html/begroting.h"

#include <time.h>

#include <algorithm>

namespace kwistelaar {

double processortijd() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

begroting begroting::voor(std::size_t grootte, double tot) {
    begroting b;
    const double eigen =
        processortijd() + vaste_tijd + tijd_per_mib * static_cast<double>(grootte) / static_cast<double>(1 << 20);
    b.uiterlijk = std::min(eigen, tot);
    // Dividing first avoids overflow: a share too large for size_t becomes the maximum, not a
    // small wrapped number.
    b.geheugen = grootte > (std::numeric_limits<std::size_t>::max() - vast_geheugen) / geheugen_per_byte
                     ? std::numeric_limits<std::size_t>::max()
                     : vast_geheugen + geheugen_per_byte * grootte;
    return b;
}

bool begroting::verlopen() const { return processortijd() > uiterlijk; }

}  // namespace kwistelaar
