#include "html/ontleding.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace kwistelaar {

namespace {

// Room for one more in v, or false when there is no memory for it; gumbo
// is C, so no exception may pass through it.
bool ruimte_voor_een(std::vector<void*>& v) {
    if (v.size() < v.capacity()) return true;
    try {
        v.reserve(2 * v.size() + 64);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// In front of a large block: its size, where it stands in groot_, then 0
// where a small block has its size class.
constexpr std::size_t kop_groot = 24;

}  // namespace

const GumboOutput* ontleding::ontleed(std::string_view utf8, const begroting& b) {
    geef_vrij();
    grens_ = b.uiterlijk;
    geheugengrens_ = b.geheugen;
    if (utf8.size() > grootste_document) return nullptr;
    GumboOptions o = kGumboDefaultOptions;
    o.allocator = &neem;
    o.deallocator = &laat;
    o.userdata = this;
    o.max_errors = 0;  // nothing here reads them
    geheugen_op_ = false;
    // setjmp may stand only as a whole condition, so a switch tells why.
    switch (setjmp(terug_)) {
        case 0: break;
        case 2: geheugen_op_ = true; [[fallthrough]];
        default: geef_vrij(); return nullptr;
    }
    return gumbo_parse_with_options(&o, utf8.data(), utf8.size());
}

void ontleding::geef_vrij() {
    for (void* s : stukken_) std::free(s);
    for (void* g : groot_) std::free(g);
    stukken_.clear();
    groot_.clear();
    gebruikt_ = 0;
    std::memset(vrij_, 0, sizeof vrij_);
    volgende_ = einde_ = nullptr;
}

void* ontleding::nieuw(std::size_t klasse) {
    const std::size_t grootte = stap + klasse * stap;
    if (static_cast<std::size_t>(einde_ - volgende_) < grootte) {
        // Small documents take small pieces; the rest of the last piece goes
        // unused, at most 1 KiB in 256 once they are large.
        const std::size_t n = std::min(stukgrootte, eerste_stuk << std::min<std::size_t>(stukken_.size(), 16));
        gebruikt_ += n;
        if (gebruikt_ > geheugengrens_) std::longjmp(terug_, 1);
        void* stuk = ruimte_voor_een(stukken_) ? std::malloc(n) : nullptr;
        if (stuk == nullptr) std::longjmp(terug_, 2);
        stukken_.push_back(stuk);
        volgende_ = static_cast<char*>(stuk);
        einde_ = volgende_ + n;
    }
    char* blok = volgende_;
    volgende_ += grootte;
    const std::uint64_t k = klasse;
    std::memcpy(blok, &k, sizeof k);
    return blok + stap;
}

void* ontleding::neem(void* gebruiker, std::size_t grootte) {
    auto* self = static_cast<ontleding*>(gebruiker);
    if ((++self->aantal_ & 0x3FF) == 0 && processortijd() > self->grens_) std::longjmp(self->terug_, 1);
    const std::size_t klasse = grootte == 0 ? 1 : (grootte + stap - 1) / stap;
    if (klasse <= klassen) {
        if (void* blok = self->vrij_[klasse]) {
            std::memcpy(&self->vrij_[klasse], blok, sizeof(void*));
            return blok;
        }
        return self->nieuw(klasse);
    }
    if (grootte > self->geheugengrens_ - std::min(self->gebruikt_, self->geheugengrens_)) std::longjmp(self->terug_, 1);
    auto* blok = ruimte_voor_een(self->groot_) ? static_cast<char*>(std::malloc(kop_groot + grootte)) : nullptr;
    if (blok == nullptr) std::longjmp(self->terug_, 2);
    self->gebruikt_ += grootte;
    const std::uint64_t kop[3] = {grootte, self->groot_.size(), 0};
    std::memcpy(blok, kop, sizeof kop);
    self->groot_.push_back(blok);
    return blok + kop_groot;
}

void ontleding::laat(void* gebruiker, void* p) {
    if (p == nullptr) return;
    auto* self = static_cast<ontleding*>(gebruiker);
    char* blok = static_cast<char*>(p);
    std::uint64_t klasse = 0;
    std::memcpy(&klasse, blok - stap, sizeof klasse);
    if (klasse != 0) {
        std::memcpy(blok, &self->vrij_[klasse], sizeof(void*));
        self->vrij_[klasse] = blok;
        return;
    }
    // A large block leaves groot_ by taking the place of the last one.
    std::uint64_t kop[2] = {};
    std::memcpy(kop, blok - kop_groot, sizeof kop);
    self->gebruikt_ -= kop[0];
    const std::uint64_t plaats = kop[1];
    char* laatste = static_cast<char*>(self->groot_.back());
    self->groot_[plaats] = laatste;
    std::memcpy(laatste + sizeof(std::uint64_t), &plaats, sizeof plaats);
    self->groot_.pop_back();
    std::free(blok - kop_groot);
}

}  // namespace kwistelaar
