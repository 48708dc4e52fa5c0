// The files of a run: what is read whole, which outputs may be written at
// all, and each input to its output, in turn or in its own place. Writing a
// file safely is uitvoer.h's.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "meldingen.h"
#include "opties.h"
#include "uitkomst.h"
#include "uitvoer.h"

namespace kwistelaar::cli {

enum class lezing { goed, fout, te_groot };

// Reads a whole file, up to `grens` bytes: a regular file larger than that
// is refused before a byte is read, and is read into memory of its own size.
lezing lees_heel(std::FILE* in, std::string& inhoud, std::size_t grens);

// Reads a list of exceptions into `lijst`, whole and within the limit, as a
// document. False with a message.
bool lees_uitzonderingen(const char* naam, const instellingen& i, uitzonderingen& lijst, melder& m);

// Every output named against every input, before anything is written: a
// report or output that is a file read, or a list of exceptions, would put
// itself in that file's place. True, with a message, when one would.
bool botst(const instellingen& i, const std::vector<const char*>& bestanden, std::FILE* in, std::FILE* uit,
           const melder& m);

// Whether an input (or a list of exceptions) is the file standard output
// goes to. True, with a message, when one is.
bool zelfde_als_uitvoer(std::vector<const char*> bestanden, const std::vector<const char*>& lijsten, std::FILE* in,
                        std::FILE* uit, const melder& m);

// False, with a message, for what cannot be rewritten in its own place.
bool herschrijfbaar(const char* naam, const std::string& getoond_naam, const melder& m);

// One text or document from an open file, shown as `naam`, to `uit`.
using verwerking = std::function<uitkomst(std::FILE* in, const std::string& naam, std::FILE* uit, int& fout_nummer)>;

// Every file in turn to one output, like cat. Gives the status.
int breek_bestanden(const std::vector<const char*>& bestanden, std::FILE* in, std::FILE* uit,
                    const std::string& uitnaam, const melder& m, const verwerking& v);

// Each file rewritten in its own place. Gives the status.
int herschrijf_bestanden(const std::vector<const char*>& bestanden, bool forceren, const melder& m,
                         const verwerking& v);

}  // namespace kwistelaar::cli
