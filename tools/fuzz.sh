#!/bin/bash
# Builds the fuzz targets with clang, libFuzzer and the sanitizers in
# build-fuzz and runs each from the seeds in fuzz/corpus for the seconds
# given (40 by default). What a run finds is kept in build-fuzz/funde and
# fails the script; new inputs go to build-fuzz/corpus, not into the seeds.
#   tools/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
seconden=${1:-40}
# clang 16, since 14 cannot build the engine's tables; libclang-rt-16-dev has
# libFuzzer and the sanitizer runtimes, llvm-16 the symbolizer for their reports.
tools/vereisten.sh clang-16 libclang-rt-16-dev llvm-16
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-16 -DKWISTELAAR_FUZZ=ON \
  -DKWISTELAAR_VENSTER=OFF -DKWISTELAAR_TESTS=OFF -DKWISTELAAR_BENCH=OFF
cmake --build build-fuzz
export PATH="/usr/lib/llvm-16/bin:$PATH"
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1"
mkdir -p build-fuzz/funde
# A finding in one target does not keep the other from running.
gevonden=""
for doel in woord woorddelen typografisch tekst snel html html_groot codeer uitzonderingen opdracht xml epub opmaak; do
  mkdir -p "build-fuzz/corpus/$doel"
  # -timeout: one input slower than this is a finding, but the documents of
  # up to a megabyte that html_groot makes may take the parser over a second
  # of processor time before it gives up, and more on a busy machine;
  # -max_len: past the 4096 bytes after which a word is too long without
  # being read.
  tijd=5
  [ "$doel" = html_groot ] && tijd=30
  # Paths from the root: fuzz_opdracht runs in a folder of its own.
  "build-fuzz/fuzz/fuzz_$doel" -max_total_time="$seconden" -timeout="$tijd" -rss_limit_mb=2048 \
    -max_len=8192 -print_final_stats=1 -artifact_prefix="$PWD/build-fuzz/funde/$doel-" \
    "$PWD/build-fuzz/corpus/$doel" "$PWD/fuzz/corpus/$doel" || gevonden="$gevonden fuzz_$doel"
done
if [ -n "$gevonden" ]; then
  echo "Found by:$gevonden; the inputs are in build-fuzz/funde" >&2
  exit 1
fi
