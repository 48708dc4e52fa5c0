// The messages for a word live in the public kwistelaar/meldingen.h, which the
// window includes too; this name stays for afbreek and the web package until
// their include lines name that one.
#pragma once

#include "kwistelaar/meldingen.h"
