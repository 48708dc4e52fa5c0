// The messages for a word live in the public kwistelaar/meldingen.h, which the
// window and afbreek include too; this name stays for the web package alone
// (web/src/koppeling.cpp) until its include line names that one.
#pragma once

#include "kwistelaar/meldingen.h"
