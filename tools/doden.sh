#!/bin/bash
# Kills afbreek with SIGKILL at random moments while it rewrites a 20 MB
# text in place (or, with -o as second argument, writes it over an existing
# file with -o), as often as the first argument says (200 by default), and
# counts the runs that left anything behind but the file, and the runs that
# left the file neither old nor new. Where the folder's file system has
# O_TMPFILE both must be 0. Runs the afbreek of build/ (or of $AFBREEK), in
# a folder of its own under $TMPDIR (or /tmp).
#   tools/doden.sh [RUNS] [-o]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-200}
afbreek=${AFBREEK:-$PWD/build/cli/afbreek}
map=$(mktemp -d "${TMPDIR:-/tmp}/afbreek_dodenXXXXXX")
if [ "${2:-}" = -o ]; then
  schrijf=(--text -o "$map/f.txt" "$map/oud")
else
  schrijf=(--text -i "$map/f.txt")
fi
trap 'rm -rf "$map"' EXIT
python3 -c "import sys; sys.stdout.write('Het systeem vereist een bestandsnaam, ramen en lampjes.\n' * 360000)" >"$map/oud"
cp "$map/oud" "$map/nieuw"
"$afbreek" --text -i "$map/nieuw"
begin=$(date +%s%N)
cp "$map/oud" "$map/f.txt"
"$afbreek" "${schrijf[@]}"
duur=$((($(date +%s%N) - begin) / 1000))  # microseconds, copy included
achter=0
half=0
for ((k = 0; k < runs; k++)); do
  cp "$map/oud" "$map/f.txt"
  "$afbreek" "${schrijf[@]}" &
  pid=$!
  sleep "$(awk -v d="$duur" -v r="$RANDOM" 'BEGIN { printf "%.6f", d * r / 32768 / 1e6 }')"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  namen=$(cd "$map" && ls -A | grep -vx -e oud -e nieuw -e f.txt || true)
  if [ -n "$namen" ]; then
    achter=$((achter + 1))
    (cd "$map" && rm -f -- $namen)
  fi
  cmp -s "$map/f.txt" "$map/oud" || cmp -s "$map/f.txt" "$map/nieuw" || half=$((half + 1))
done
echo "$runs runs of kill -9 during afbreek ${schrijf[*]}: $achter left a file behind, $half left the text neither old nor new"
[ "$achter" -eq 0 ] && [ "$half" -eq 0 ]
