// What the library's calls share: one werkplaats per thread.
#pragma once

#include "kwistelaar/afbreken.h"
#include "kwistelaar/woord.h"

namespace kwistelaar {

werkplaats& eigen_werkplaats();

breekpunten afbreekpunten(std::string_view woord, const opties& o, werkplaats& w);

}  // namespace kwistelaar
