// The elements HTML and XHTML leave alone: those whose text is no prose, and
// those an author asks to leave alone (opties::overslaan): by name, by class
// and by id, as "h1,.command,#inhoud".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kwistelaar {

// An element of kwistelaar/geen_proza.h's list, whose text is no prose to
// divide. Names count in any case.
bool is_geen_proza(std::string_view naam);

class overslaglijst {
public:
    explicit overslaglijst(std::string_view selectors);
    bool leeg() const { return namen_.empty() && klassen_.empty() && ids_.empty(); }
    // An element by its name, the value of its class attribute (classes
    // separated by white space) and of its id. Names count in any case, as
    // HTML has them; classes and ids as written.
    bool past(std::string_view naam, std::string_view klassen, std::string_view id) const;

private:
    std::vector<std::string> namen_, klassen_, ids_;
};

}  // namespace kwistelaar
