#!/bin/bash
# Builds everything but the window with AddressSanitizer and
# UndefinedBehaviorSanitizer (gcc) in build-san and runs every test there; the
# first finding fails its test. The window is left out: Qt and X keep memory
# until exit that LeakSanitizer would report as leaks of ours, and the
# window's logic is the text library, which the other tests run.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/vereisten.sh
cmake -S . -B build-san -G Ninja -DKWISTELAAR_SANITIZERS=ON -DKWISTELAAR_VENSTER=OFF -DKWISTELAAR_BENCH=OFF
cmake --build build-san
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1"
ctest --test-dir build-san --output-on-failure
