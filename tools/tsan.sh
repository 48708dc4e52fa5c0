#!/bin/bash
# Builds the tests that run threads with ThreadSanitizer (gcc) in build-tsan
# and runs those tests there: threads dividing words, texts with a shared
# list of exceptions, and HTML documents at once, and the reference engine's
# shared tables. Only what they need is built, so it stays short.
set -euo pipefail
cd "$(dirname "$0")/.."
# libtsan2 comes with g++ already; named for a machine that has less.
tools/vereisten.sh libtsan2
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKWISTELAAR_TSAN=ON \
  -DKWISTELAAR_VENSTER=OFF -DKWISTELAAR_BENCH=OFF -DKWISTELAAR_PYTHON=OFF
cmake --build build-tsan --target afbreken_test html_test engine_test
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1"
build-tsan/tests/afbreken_test --gtest_filter='*Draden*'
build-tsan/tests/html_test --gtest_filter='*Draden*'
build-tsan/tests/engine_test --gtest_filter='*Draden*'
