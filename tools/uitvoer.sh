#!/bin/bash
# Writes what an afbreek program makes of Debian's Dutch word list and of
# seeded random inputs, in word mode and as running text, into a directory,
# so that two builds can be compared byte for byte:
#   tools/uitvoer.sh build-oud/cli/afbreek /tmp/oud
#   tools/uitvoer.sh build/cli/afbreek /tmp/nieuw && diff -r /tmp/oud /tmp/nieuw
# Extra arguments go to every run of the program.
set -uo pipefail
cd "$(dirname "$0")/.."
afbreek=$(realpath "$1")
map=$2
shift 2
woorden=/usr/share/dict/dutch
[ -f "$woorden" ] || tools/vereisten.sh wdutch
mkdir -p "$map"
python3 tools/willekeurig.py 1 200000 > "$map/willekeurig.in"
for invoer in "$woorden" "$map/willekeurig.in"; do
  naam=$(basename "$invoer" .in)
  "$afbreek" "$@" < "$invoer" > "$map/$naam.woorden"; echo "status $?" >> "$map/$naam.woorden"
  "$afbreek" "$@" --text < "$invoer" > "$map/$naam.tekst"; echo "status $?" >> "$map/$naam.tekst"
  "$afbreek" "$@" --text --separator='|' --min-left=2 --min-right=3 < "$invoer" > "$map/$naam.tekst-min"
  "$afbreek" "$@" --separator='=' < "$invoer" > "$map/$naam.woorden-sep"
done
# The sentences of the list as running text, fifteen words a line.
paste -d' ' - - - - - - - - - - - - - - - < "$woorden" | "$afbreek" "$@" --text > "$map/zinnen.tekst"
rm -f "$map/willekeurig.in"
