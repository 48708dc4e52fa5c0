// Any bytes as a list of exceptions, through the shared library: a list is
// read whole or not at all, and a message about it shows no byte that a
// terminal would act on.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "eis.h"
#include "kwistelaar/afbreken.h"

using kwistelaar::fuzz::eis;

namespace {

bool is_veilig(std::string_view melding) {
    for (const char c : melding) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view tekst(reinterpret_cast<const char*>(data), size);
    kwistelaar::uitzonderingen lijst;
    lijst.lees_tekst("twee-de\n", "eerder");
    // The name is part of the message too, and may be anyone's.
    const std::string naam(tekst.substr(0, tekst.size() % 7));
    try {
        lijst.lees_tekst(tekst, naam);
    } catch (const kwistelaar::uitzonderingsfout& f) {
        eis(lijst.aantal() == 1, "a faulty list changed the list");
        eis(is_veilig(f.what()), "a message holds a control character");
        eis(f.bestand() == naam, "the message names another file");
        return 0;
    }
    // Every word still divides, with the list or without.
    kwistelaar::opties o;
    o.uitzonderingen = &lijst;
    std::string deling;
    for (std::size_t begin = 0; begin < tekst.size();) {
        const std::size_t eind = std::min(tekst.find('\n', begin), tekst.size());
        kwistelaar::schrijf_deling(tekst.substr(begin, eind - begin), deling, o);
        begin = eind + 1;
    }
    eis(kwistelaar::afbreken(tekst, o).size() >= tekst.size(), "running text lost bytes");
    return 0;
}
