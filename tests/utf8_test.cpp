// The HTML layer's measure of UTF-8, which also tells how long a wrong
// sequence is, against the one decoder that says what is valid.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "html/codering.h"
#include "kwistelaar/ontsnappen.h"

namespace kwistelaar {
namespace {

TEST(Utf8, DeStapZegtWatDeLezerZegt) {
    // Every first and second byte, with the bytes at the edges of the ranges
    // after them, and every sequence cut short.
    constexpr std::array<unsigned char, 9> rest = {0x00, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0};
    std::size_t fouten = 0;
    for (int a = 0; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            for (const unsigned char c : rest) {
                for (const unsigned char d : rest) {
                    const std::string vol = {static_cast<char>(a), static_cast<char>(b), static_cast<char>(c),
                                             static_cast<char>(d)};
                    for (std::size_t lengte = 1; lengte <= vol.size(); ++lengte) {
                        const std::string_view s(vol.data(), lengte);
                        const utf8_teken t = lees_utf8_teken(s);
                        bool geldig = false;
                        const std::size_t n = utf8_stap(s, geldig);
                        const bool goed = t.lengte != 0 ? geldig && n == t.lengte : !geldig && n >= 1 && n <= lengte;
                        if (!goed && ++fouten <= 10)
                            ADD_FAILURE()
                                << std::hex << a << ' ' << b << ' ' << int{c} << ' ' << int{d} << " lengte " << lengte
                                << ": lezer " << t.lengte << ", stap " << n << (geldig ? " geldig" : "");
                    }
                }
            }
        }
    }
    EXPECT_EQ(fouten, 0u);
}

}  // namespace
}  // namespace kwistelaar
