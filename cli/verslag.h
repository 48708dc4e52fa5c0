// afbreek --report: the review report, the words of a whole run as TSV.
#pragma once

#include <cstdio>

#include "kwistelaar/afbreken.h"
#include "meldingen.h"
#include "opties.h"
#include "uitvoer.h"

namespace kwistelaar::cli {

// Writes the words of the run as TSV to `uit`, opened on `pad` before the
// run began, all of them or only those left undivided, puts it in place,
// and tells the run's summary when any word was left undivided. False, with
// a message, when the report could not be written.
bool schrijf_verslag(const woordtelling& t, vervanging& uit, const char* pad, bool alles, const melder& m);

// The run's status once its report, if it asked for one, is written: the
// report leaves it as it is, since undivided words are no fault, unless it
// could not be written.
int met_verslag(int status, const instellingen& i, const woordtelling& t, vervanging& verslag, const melder& m);

}  // namespace kwistelaar::cli
