#!/bin/sh
# Installs what Kwistelaar needs to build, test and run on Debian 12, and the
# Debian packages named as arguments (tools/meet.sh and tools/fuzz.sh add theirs).
set -eu
pakketten="cmake ninja-build g++ pkg-config qt6-base-dev libutf8proc-dev libgumbo-dev
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth fonts-dejavu-core python3-html5lib $*"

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
