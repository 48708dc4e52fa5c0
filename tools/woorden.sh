#!/bin/bash
# Builds the library for words and running text alone (KWISTELAAR_HTML and
# KWISTELAAR_EPUB off) in build-woorden, with afbreek and the tests that need
# neither, and runs them: among them that afbreek refuses --html and --epub,
# that neither afbreek nor libkwistelaar.so links gumbo, expat or libzip
# (ldd), and that word and text mode write what the full build writes
# (afbreek.vingerafdrukken). Only that is built, so it stays short.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-woorden -G Ninja -DCMAKE_BUILD_TYPE=Release -DKWISTELAAR_HTML=OFF -DKWISTELAAR_EPUB=OFF \
  -DKWISTELAAR_VENSTER=OFF -DKWISTELAAR_BENCH=OFF -DKWISTELAAR_PYTHON=OFF -DKWISTELAAR_WEB=OFF
cmake --build build-woorden --target kwistelaar_bibliotheek afbreek tekst_test lopend_test afbreken_test
ldd build-woorden/libkwistelaar.so build-woorden/cli/afbreek
# The suites not built here register a test *_NOT_BUILT each; the install
# test wants everything built, the word parts' generator no library at all.
ctest --test-dir build-woorden --output-on-failure -E '_NOT_BUILT|pakket\.|woorddelen\.gegenereerd'
