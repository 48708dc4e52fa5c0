// afbreken_epub on the test book in memory, and on broken copies of it: a
// zip reader must take any bytes, and the sanitizer run runs this too.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "kwistelaar/afbreken.h"

namespace kwistelaar {
namespace {

std::string proefboek() {
    std::ifstream in(KWISTELAAR_PROEFBOEK, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(AfbrekenEpub, Proefboek) {
    const std::string boek = proefboek();
    ASSERT_TRUE(is_zip(boek));
    epub_verslag v;
    const std::string uit = afbreken_epub(boek, {}, v);
    EXPECT_EQ(v.soort, epub_afloop::afgebroken);
    EXPECT_EQ(v.taal, "nl");
    EXPECT_EQ(v.afgebroken, 3u);  // two chapters, and the English one's Dutch quote
    EXPECT_TRUE(v.ongewijzigd.empty());
    EXPECT_EQ(uit.substr(30, 8), "mimetype");  // the first entry's name, right after its header
    epub_verslag opnieuw;
    EXPECT_EQ(afbreken_epub(uit, {}, opnieuw), uit);
    EXPECT_EQ(opnieuw.soort, epub_afloop::ongewijzigd);
}

// Cut short anywhere, or with a byte changed anywhere: a message or a book,
// never a crash; a book left alone comes back as it was.
TEST(AfbrekenEpub, KapotteArchieven) {
    const std::string boek = proefboek();
    auto probeer = [](const std::string& kapot) {
        epub_verslag v;
        const std::string uit = afbreken_epub(kapot, {}, v);
        if (v.soort != epub_afloop::afgebroken) {
            EXPECT_EQ(uit, kapot);
        }
        if (v.soort == epub_afloop::geen_epub) {
            EXPECT_FALSE(v.melding.empty());
        }
    };
    for (std::size_t n = 0; n < boek.size(); n += 7) probeer(boek.substr(0, n));
    for (std::size_t i = 0; i < boek.size(); i += 3) {
        std::string kapot = boek;
        kapot[i] = static_cast<char>(kapot[i] ^ 0x5A);
        probeer(kapot);
    }
    epub_verslag v;
    EXPECT_EQ(afbreken_epub("", {}, v), "");
    EXPECT_EQ(v.soort, epub_afloop::geen_epub);
}

}  // namespace
}  // namespace kwistelaar
