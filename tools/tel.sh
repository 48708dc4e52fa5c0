#!/bin/sh
# Instructions per word of each way of dividing, on Debian's word list, in
# the Release build of tools/meet.sh (build-meet). With hardware counters
# (perf stat -e instructions,cycles works) perf counts instructions and cycles
# over several rounds, less a run that only reads the list; without them
# (as on most virtual machines) callgrind counts the instructions of one
# round inside the dividing loop alone.
#   tools/tel.sh [ways...]    default: breek_af snel codeer tekst tekst_snel
#   tools/tel.sh lettergrepen typografisch   the typographic rules next to the syllables
set -eu
cd "$(dirname "$0")/.."
tools/vereisten.sh wdutch valgrind
cmake -S . -B build-meet -G Ninja -DCMAKE_BUILD_TYPE=Release -DKWISTELAAR_VENSTER=OFF -DKWISTELAAR_TESTS=OFF >/dev/null
cmake --build build-meet --target lijst_delen >/dev/null
programma=build-meet/bench/lijst_delen
woorden=$($programma leeg 1 | cut -d' ' -f1)
[ $# -gt 0 ] || set -- breek_af snel codeer tekst tekst_snel

# Both counters must work; a virtual machine often has neither.
if [ "$(perf stat -x, -e instructions,cycles true 2>&1 | grep -c '^[0-9]')" = 2 ]; then
  rondes=20
  tel() {  # instructions and cycles of one run, as "instructions cycles"
    perf stat -x, -e instructions,cycles "$programma" "$1" "$rondes" 2>&1 >/dev/null |
      awk -F, '$3 ~ /^instructions/ { i = $1 } $3 ~ /^cycles/ { c = $1 } END { print i, c }'
  }
  leeg=$(tel leeg)
  for wijze; do
    r=$(tel "$wijze")
    echo "$wijze: $(( (${r% *} - ${leeg% *}) / (woorden * rondes) )) instructions," \
      "$(( (${r#* } - ${leeg#* }) / (woorden * rondes) )) cycles per word (perf stat)"
  done
else
  for wijze; do
    uit=$(mktemp)
    valgrind --tool=callgrind --toggle-collect='*deel*' --callgrind-out-file="$uit" "$programma" "$wijze" 1 >/dev/null 2>&1
    totaal=$(callgrind_annotate "$uit" 2>/dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }')
    rm -f "$uit"
    echo "$wijze: $(( totaal / woorden )) instructions per word (callgrind; no hardware counters for cycles)"
  done
fi
