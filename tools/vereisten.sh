#!/bin/sh
# Installs what Kwistelaar needs to build, test and run on Debian 12, and the
# Debian packages named as arguments (tools/meet.sh and tools/fuzz.sh add theirs).
# gcc compiles the tests of the C header, which are C; wdutch is the word
# list the tests divide both ways; hunspell-nl is OpenTaal's spelling
# dictionary, which tools/woorddelen.py takes the word parts from
# (the test woorddelen.gegenereerd makes them again); acl's setfacl gives the
# tests of afbreek a file with an ACL to rewrite; epubcheck checks the books
# the tests make, and pandoc makes books as producers do (epub.producent).
# clang 16 with wasi-libc, libc++ for wasm32 and binaryen build the
# WebAssembly module, with utf8proc's source (tools/utf8proc_bron.sh, through dpkg-dev); Node, npm and Chromium
# test the npm package. A Node already installed from elsewhere is kept:
# Debian's npm would replace it.
set -eu
pakketten="cmake ninja-build gcc g++ pkg-config qt6-base-dev libqt6svg6 libutf8proc-dev libgumbo-dev
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth fonts-dejavu-core desktop-file-utils
  python3-dev pybind11-dev python3-pytest python3-dask python3-distributed python3-html5lib
  python3-pyphen python3-pandas python3-venv python3-pip python3-setuptools python3-wheel wdutch
  hunspell-nl libexpat1-dev libzip-dev epubcheck pandoc acl
  clang-16 lld-16 wasi-libc libc++-16-dev-wasm32 libc++abi-16-dev-wasm32 libclang-rt-16-dev-wasm32 binaryen
  dpkg-dev chromium $*"
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  pakketten="$pakketten nodejs npm"
fi

als_root=""
if [ "$(id -u)" -ne 0 ]; then
  als_root="sudo"
fi
# Skip the package lists when everything is there already.
ontbreekt=""
for pakket in $pakketten; do
  dpkg-query -W -f='${Status}' "$pakket" 2>/dev/null | grep -q "install ok installed" || ontbreekt="$ontbreekt $pakket"
done
if [ -n "$ontbreekt" ]; then
  $als_root apt-get update -q
  DEBIAN_FRONTEND=noninteractive $als_root apt-get install -y -q $pakketten
fi
"$(dirname "$0")/utf8proc_bron.sh"
