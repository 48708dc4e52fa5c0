#!/bin/sh
# The Python benchmarks on a Release build of their own (build-meet, as
# tools/meet.sh uses): Kwistelaar next to Pyphen, and the readability example.
#   python/bench/meet.sh [pyphen|leesbaarheid]...
set -eu
cd "$(dirname "$0")/../.."
tools/vereisten.sh hyphen-nl
cmake -S . -B build-meet -G Ninja -DCMAKE_BUILD_TYPE=Release -DKWISTELAAR_VENSTER=OFF -DKWISTELAAR_TESTS=OFF
cmake --build build-meet --target kwistelaar_python
echo "$(nproc) cores,$(grep -m1 '^model name' /proc/cpuinfo | cut -d: -f2)"
export PYTHONPATH="$PWD/build-meet/python"
for meting in ${*:-pyphen leesbaarheid}; do
  case $meting in
    pyphen) /usr/bin/python3 python/bench/vergelijk_pyphen.py ;;
    leesbaarheid) /usr/bin/python3 python/bench/leesbaarheid.py ;;
    *) echo "meet.sh: unknown benchmark '$meting'" >&2; exit 2 ;;
  esac
done
