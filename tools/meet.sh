#!/bin/sh
# Sets Kwistelaar next to libhyphen on Debian's Dutch word list, in a Release
# build of its own (build-meet), and prints the ratio of the throughputs.
# Arguments go to the benchmark, such as --benchmark_filter=libhyphen.
set -eu
cd "$(dirname "$0")/.."
tools/vereisten.sh wdutch libhyphen-dev hyphen-nl

KWISTELAAR_WOORDEN=$(dpkg -L wdutch | grep -m1 '/dict/dutch$')
KWISTELAAR_PATRONEN=$(dpkg -L hyphen-nl | grep -m1 '/hyph_nl_NL\.dic$')
export KWISTELAAR_WOORDEN KWISTELAAR_PATRONEN

cmake -S . -B build-meet -G Ninja -DCMAKE_BUILD_TYPE=Release -DKWISTELAAR_VENSTER=OFF -DKWISTELAAR_TESTS=OFF
cmake --build build-meet --target vergelijk_bench
echo "$(nproc) cores,$(grep -m1 '^model name' /proc/cpuinfo | cut -d: -f2)"
build-meet/bench/vergelijk_bench "$@"
