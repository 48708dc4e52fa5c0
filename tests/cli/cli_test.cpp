#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../hulp.h"
#include "opdracht.h"

namespace kwistelaar::cli {
namespace {

using test::herhaal;

struct uitvoer {
    int status;
    std::string uit;
    std::string fout;
};

std::string lees_alles(std::FILE* f) {
    std::string s;
    std::rewind(f);
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) s.append(buffer, n);
    return s;
}

// Runs the command on its own temporary files, as a shell would connect it.
uitvoer voer(std::vector<std::string> argumenten, const std::string& invoer = "", std::FILE* uit = nullptr) {
    std::FILE* in = std::tmpfile();
    std::FILE* eigen_uit = std::tmpfile();
    std::FILE* fout = std::tmpfile();
    std::fwrite(invoer.data(), 1, invoer.size(), in);
    std::rewind(in);
    argumenten.insert(argumenten.begin(), "afbreek");
    std::vector<char*> argv;
    for (auto& a : argumenten) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int status = voer_uit(static_cast<int>(argumenten.size()), argv.data(), in, uit ? uit : eigen_uit, fout);
    uitvoer u{status, lees_alles(eigen_uit), lees_alles(fout)};
    std::fclose(in);
    std::fclose(eigen_uit);
    std::fclose(fout);
    return u;
}

const std::string onregelmatig = "Onregelmatig gespeld woord, niet afbreekbaar.";

TEST(Afbreek, LeestWoordenPerRegel) {
    const uitvoer u = voer({}, "ramen\nLAMPJE\nzeeën\ncafé\nevenals\n");
    EXPECT_EQ(u.uit, "ra-men\nlam-pje\nzee-en\n" + onregelmatig + "\ne-ven-als\n");
    EXPECT_EQ(u.status, status_niet_alles);
    EXPECT_EQ(u.fout, "");
}

TEST(Afbreek, RegelsZoalsHetInvoervakZeNeemt) {
    const struct {
        std::string invoer, uit;
        int status;
    } gevallen[] = {
        {"", "", status_alles_afgebroken},
        {"\n", "\n", status_alles_afgebroken},                       // the empty word
        {"ramen", "ra-men\n", status_alles_afgebroken},              // no newline at the end
        {"ramen\r\nmooie\r\n", "ra-men\nmooi-e\n", status_alles_afgebroken},
        {"ramen\r", "ra-men\n", status_alles_afgebroken},
        {"ra\rmen\n", onregelmatig + "\n", status_niet_alles},       // only a trailing return goes
        {"ramen\r\r\n", onregelmatig + "\n", status_niet_alles},
        {"lamp je\n", onregelmatig + "\n", status_niet_alles},       // blanks belong to the word
        {"\xFFramen\n", onregelmatig + "\n", status_niet_alles},
        {std::string(100000, 'b') + "\nramen\n", "Woord te lang, niet afbreekbaar.\nra-men\n", status_niet_alles},
        // Only the first 255 characters count: 85 times eeu, then hyphens that would spoil it.
        {herhaal("eeu", 85) + std::string(1000, '-') + "\n", herhaal("eeu-", 84) + "eeu\n", status_alles_afgebroken},
    };
    for (const auto& g : gevallen) {
        const uitvoer u = voer({}, g.invoer);
        EXPECT_EQ(u.uit, g.uit) << ::testing::PrintToString(g.invoer.substr(0, 40));
        EXPECT_EQ(u.status, g.status) << ::testing::PrintToString(g.invoer.substr(0, 40));
    }
}

TEST(Afbreek, WoordenAlsArgumenten) {
    const uitvoer u = voer({"ramen", "", "IJsland", "--", "--help"});
    EXPECT_EQ(u.uit, "ra-men\n\nij-sland\n" + onregelmatig + "\n");
    EXPECT_EQ(u.status, status_niet_alles);
    EXPECT_EQ(voer({"mooie"}, "dit wordt niet gelezen\n").uit, "mooi-e\n");
    EXPECT_EQ(voer({"mooie"}).status, status_alles_afgebroken);
}

TEST(Afbreek, HulpEnVersie) {
    const uitvoer hulp = voer({"--help"});
    EXPECT_EQ(hulp.status, 0);
    EXPECT_EQ(hulp.uit.rfind("Gebruik: afbreek [OPTIE]... [WOORD]...\n", 0), 0u);
    EXPECT_EQ(voer({"-h"}).uit, hulp.uit);
    const uitvoer versie = voer({"--version"});
    EXPECT_EQ(versie.status, 0);
    EXPECT_EQ(versie.uit.rfind("afbreek (Kwistelaar) ", 0), 0u);
}

TEST(Afbreek, OnbekendeOptie) {
    for (const auto& optie : {"--lang", "-x", "--help=ja"}) {
        const uitvoer u = voer({optie, "ramen"});
        EXPECT_EQ(u.status, status_fout) << optie;
        EXPECT_EQ(u.uit, "") << optie;
        EXPECT_NE(u.fout.find("afbreek: ongeldige optie"), std::string::npos) << u.fout;
        EXPECT_NE(u.fout.find("Probeer 'afbreek --help'"), std::string::npos) << u.fout;
    }
}

TEST(Afbreek, LeesfoutEnSchrijffout) {
    std::FILE* map = std::fopen(".", "r");  // reading a directory fails
    ASSERT_NE(map, nullptr);
    std::FILE* uit = std::tmpfile();
    std::FILE* fout = std::tmpfile();
    char naam[] = "afbreek";
    char* argv[] = {naam, nullptr};
    EXPECT_EQ(voer_uit(1, argv, map, uit, fout), status_fout);
    EXPECT_NE(lees_alles(fout).find("afbreek: lezen van de invoer mislukt"), std::string::npos);
    std::fclose(map);
    std::fclose(uit);
    std::fclose(fout);

    std::FILE* vol = std::fopen("/dev/full", "w");
    ASSERT_NE(vol, nullptr);
    const uitvoer u = voer({"ramen"}, "", vol);
    EXPECT_EQ(u.status, status_fout);
    EXPECT_NE(u.fout.find("afbreek: schrijven mislukt"), std::string::npos) << u.fout;
    std::fclose(vol);
}

}  // namespace
}  // namespace kwistelaar::cli
