// What the step-by-step engine looks up in the rules' tables: whether a code
// is a consonant or a vowel, and onsets, nuclei and codas by their codes.
#pragma once

#include <cstdint>
#include <span>

#include "engine/codetabel.h"
#include "engine/lettercodes.h"
#include "engine/regels.h"

namespace kwistelaar {

// The tables are the shipped engine's, so that both engines divide by one set
// of rules.
using bron::beginclusters;
using bron::eindclusters;
using bron::kernen;
using bron::klank_van;
using bron::klinkers;
using bron::medeklinkers;
using bron::toegestane_eindclusters;
using bron::toegestane_kernen;

inline bool is_medeklinker(lettercode c) { return klank_van[c] == klank::medeklinker; }
inline bool is_klinker(lettercode c) { return klank_van[c] == klank::klinker; }

// An onset is found only as a whole entry, except that every key that begins
// with ch r lands on the last entry and is found as ch r.
vondst zoek_begincluster(std::span<const lettercode> sleutel);
vondst zoek_kern(lettercode kern);
// A coda is found when the key is an entry or the beginning of one; it then
// takes the index, and so the permissions, of the first entry it begins.
vondst zoek_eindcluster(std::span<const lettercode> sleutel);

inline bool kern_toegestaan(std::uint8_t begincluster, std::uint8_t kern) {
    return kern < 32 && ((toegestane_kernen[begincluster] >> kern) & 1u) != 0;
}
inline bool eindcluster_toegestaan(std::uint8_t kern, std::uint8_t eindcluster) {
    return toegestane_eindclusters[kern].bevat(eindcluster);
}

}  // namespace kwistelaar
