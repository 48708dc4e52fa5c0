// Any bytes as a Windows-1252 text: the table-driven coding against the
// rule-by-rule one, field by field.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "eis.h"
#include "engine/lettercodes.h"
#include "engine/referentie/codeer.h"

using kwistelaar::fuzz::eis;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kwistelaar;
    const std::string_view tekst(reinterpret_cast<const char*>(data), size);
    const codewoord verwacht = codeer_woord_stapsgewijs(tekst);
    const codewoord w = codeer_woord(tekst);
    eis(w.lengte == verwacht.lengte, "the coding gives another length");
    eis(w.nodig == verwacht.nodig, "the coding needs another number of codes");
    eis(w.codes == verwacht.codes, "the coding gives other codes");
    eis(w.eerste_teken == verwacht.eerste_teken, "the coding puts a code elsewhere in the text");

    // Into a codewoord that held another word before, as a werkplaats keeps
    // one: the word itself the same, what lies after it may be anything.
    static codewoord bewaard;
    codeer_woord(tekst, bewaard);
    eis(bewaard.lengte == verwacht.lengte && bewaard.nodig == verwacht.nodig, "a kept codewoord gets another length");
    for (int k = 1; k <= verwacht.lengte; ++k)
        eis(bewaard.codes[k] == verwacht.codes[k], "a kept codewoord gets other codes");
    for (int k = 1; k <= verwacht.lengte + 1; ++k) {
        eis(bewaard.eerste_teken[k] == verwacht.eerste_teken[k], "a kept codewoord puts a code elsewhere");
    }
    return 0;
}
