/*
 * Puts a separator at the breaks of running text, in one call or piece by piece. Both ways run a
 * stroom that writes through an afvoer into the caller's string. The piecewise one keeps its state
 * between calls, and needs sluit_af at the end because the stream holds back an unfinished
 * stretch.
 */
#include <string>

#include "kwistelaar/afbreken.h"
#include "stroom.h"
#include "werkplaats.h"

namespace kwistelaar {

namespace {

constexpr std::string_view zacht = "\xC2\xAD";

}  // namespace

struct tekstafbreker::binnenkant {
    std::string scheiding;
    werkplaats w;
    stroom s;

    explicit binnenkant(const opties& o) : scheiding(o.scheiding.value_or(zacht)), s(o) {}

    afvoer naar(std::string& uit) {
        afvoer a;
        a.uit = &uit;
        a.scheiding = scheiding;
        return a;
    }
};

tekstafbreker::tekstafbreker(const opties& o) : b_(std::make_unique<binnenkant>(o)) {}
tekstafbreker::~tekstafbreker() = default;
tekstafbreker::tekstafbreker(tekstafbreker&&) noexcept = default;
tekstafbreker& tekstafbreker::operator=(tekstafbreker&&) noexcept = default;

void tekstafbreker::voeg_toe(std::string_view stuk, std::string& uit) {
    afvoer a = b_->naar(uit);
    b_->s.voeg_toe(stuk, b_->w, a);
}

void tekstafbreker::sluit_af(std::string& uit) {
    afvoer a = b_->naar(uit);
    b_->s.sluit_af(b_->w, a);
}

std::string afbreken(std::string_view tekst, const opties& o) {
    std::string uit;
    // Reserves a quarter more than the input, so 400 bytes get room for 500; a longer result still
    // grows.
    uit.reserve(tekst.size() + tekst.size() / 4);
    afvoer a;
    a.uit = &uit;
    a.scheiding = o.scheiding.value_or(zacht);
    stroom s(o);
    werkplaats& w = eigen_werkplaats();
    s.voeg_toe(tekst, w, a);
    s.sluit_af(w, a);
    return uit;
}

}  // namespace kwistelaar
