// Dividing a word takes no memory from the heap: whatever one division needs
// lives in the caller's state and in fixed buffers. Every allocation of the
// process, C or C++, goes through the malloc below while a test counts.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <vector>

#include "kwistelaar/afbreken.h"
#include "tekst/woord.h"
#include "tekst/stroom.h"
#include "tekst/woord.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define KWISTELAAR_EIGEN_MALLOC 0
#endif
#endif
#if !defined(KWISTELAAR_EIGEN_MALLOC) && defined(__SANITIZE_ADDRESS__)
#define KWISTELAAR_EIGEN_MALLOC 0
#endif
#ifndef KWISTELAAR_EIGEN_MALLOC
#define KWISTELAAR_EIGEN_MALLOC 1
#endif

namespace {
std::atomic<bool> tellen{false};
std::atomic<std::size_t> toewijzingen{0};
}  // namespace

#if KWISTELAAR_EIGEN_MALLOC
namespace {
void tel() {
    if (tellen.load(std::memory_order_relaxed)) toewijzingen.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

// glibc's own allocator under its other name; the sanitizers bring their own
// and are left alone.
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);

void* malloc(std::size_t n) {
    tel();
    return __libc_malloc(n);
}
void* calloc(std::size_t n, std::size_t grootte) {
    tel();
    return __libc_calloc(n, grootte);
}
void* realloc(void* p, std::size_t n) {
    tel();
    return __libc_realloc(p, n);
}
void* memalign(std::size_t uitlijning, std::size_t n) {
    tel();
    return __libc_memalign(uitlijning, n);
}
}
#endif

namespace kwistelaar {
namespace {

// Counts what the body allocates.
template <typename F>
std::size_t toewijzingen_in(F&& f) {
    toewijzingen = 0;
    tellen = true;
    f();
    tellen = false;
    return toewijzingen;
}

const std::vector<std::string> woorden = {
    "ramen",
    "Lampje",
    "evenals",
    "draaien",
    "veronderstellen",
    "Zeeën",
    "IJsland",
    "\u0133sland",
    "café",
    "chaos",
    "milieu",
    "zee\u0308en",
    "ernstigernstigernstigernstigernstigernstigx",
    std::string(200, 'a'),
    "",
    "auto",
};

void* volatile plek = nullptr;

class Geheugen : public ::testing::Test {
protected:
    void SetUp() override {
        if (!KWISTELAAR_EIGEN_MALLOC) GTEST_SKIP() << "the sanitizer's allocator cannot be counted";
        // The counter must see an allocation it is shown, or its zeros say nothing.
        ASSERT_GT(toewijzingen_in([] {
                      plek = std::malloc(16);
                      std::free(plek);
                  }),
                  0u);
    }
};

// What is divided is summed up, so that no division can be left out.
volatile std::size_t uitkomst_som = 0;

// A list that holds some of the words, in several spellings, and many others.
const uitzonderingen& lijst() {
    static const uitzonderingen l = [] {
        uitzonderingen u;
        std::string inhoud = "ra-m-en\nzee-ën\nij-s-land\nca-fé\nauto\n";
        for (int i = 0; i < 10000; ++i)
            inhoud += "woord" + std::string(1 + i % 50, 'a') + "-" + std::string(1 + i / 50, 'b') + "\n";
        u.lees_tekst(inhoud, "lijst");
        return u;
    }();
    return l;
}

opties met_lijst() {
    opties o;
    o.uitzonderingen = &lijst();
    return o;
}

// Conversion, codes and the engine, on a werkplaats kept from word to word.
TEST_F(Geheugen, GeenToewijzingPerWoordInDeEngine) {
    werkplaats w;
    woordregels r;
    r.afkappen = true;
    EXPECT_EQ(toewijzingen_in([&] {
                  for (int ronde = 0; ronde < 100; ++ronde) {
                      for (const auto& woord : woorden)
                          uitkomst_som = uitkomst_som + deel(woord, r, w).regels.grepen.size();
                  }
              }),
              0u);
}

TEST_F(Geheugen, GeenToewijzingPerWoordVoorSchrijfDeling) {
    std::string deling;
    deling.reserve(1024);
    for (const opties& o : {opties{}, met_lijst()}) {
        EXPECT_EQ(toewijzingen_in([&] {
                      for (int ronde = 0; ronde < 100; ++ronde) {
                          for (const auto& woord : woorden) {
                              uitkomst_som = uitkomst_som + static_cast<std::size_t>(schrijf_deling(woord, deling, o));
                          }
                      }
                  }),
                  0u);
    }
}

TEST_F(Geheugen, GeenToewijzingPerWoordVoorAfbreekpunten) {
    uitkomst_som = uitkomst_som + afbreekpunten("ramen").aantal;  // the thread's state is set up once
    for (const opties& o : {opties{}, met_lijst()}) {
        EXPECT_EQ(toewijzingen_in([&] {
                      for (int ronde = 0; ronde < 100; ++ronde) {
                          for (const auto& w : woorden) uitkomst_som = uitkomst_som + afbreekpunten(w, o).aantal;
                      }
                  }),
                  0u);
    }
}

// A stream of text takes memory once, for its state, and then only where
// the output string must grow.
TEST_F(Geheugen, GeenToewijzingPerWoordInLopendeTekst) {
    std::string tekst;
    for (const auto& w : woorden) tekst += w + ", ";
    tekst += "GitHub www.ramen.nl nieu\u00ADwe ";
    for (const opties& o : {opties{}, met_lijst()}) {
        std::string uit;
        uit.reserve(4 * tekst.size());
        tekstafbreker a(o);
        EXPECT_EQ(toewijzingen_in([&] {
                      for (int ronde = 0; ronde < 100; ++ronde) {
                          uit.clear();
                          a.voeg_toe(tekst, uit);
                          a.sluit_af(uit);
                      }
                  }),
                  0u);
        EXPECT_EQ(uit, afbreken(tekst, o));
    }
}

// The breaks of a whole text, once the list of them has grown.
TEST_F(Geheugen, GeenToewijzingPerWoordVoorVindBreuken) {
    std::string tekst;
    for (const auto& w : woorden) tekst += w + ", GitHub www.ramen.nl nieu\u00ADwe ";
    std::vector<std::size_t> breuken;
    breuken.reserve(tekst.size());
    werkplaats& w = eigen_werkplaats();
    for (const opties& o : {opties{}, met_lijst()}) {
        EXPECT_EQ(toewijzingen_in([&] {
                      for (int ronde = 0; ronde < 100; ++ronde) {
                          vind_breuken(tekst, o, w, breuken);
                          uitkomst_som = uitkomst_som + breuken.size();
                      }
                  }),
                  0u);
        EXPECT_FALSE(breuken.empty());
    }
}

}  // namespace
}  // namespace kwistelaar
