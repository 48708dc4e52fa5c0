#!/bin/sh
# Unpacks the source of Debian's utf8proc, the version its libutf8proc-dev
# has, for the WebAssembly module: Debian ships utf8proc built for the host
# only. apt-get source reads a private list of source archives, made from the
# machine's own, so that the system's apt configuration stays as it was.
#   tools/utf8proc_bron.sh [DIR]     (default /usr/local/src/kwistelaar: DIR/utf8proc)
set -eu
doel=${1:-/usr/local/src/kwistelaar}
versie=$(dpkg-query -W -f='${Version}' libutf8proc-dev)
kaal=${versie%-*}
kaal=${kaal#*:}
# The version unpacked is written beside it; another one is replaced.
if [ -f "$doel/utf8proc/utf8proc.c" ] && [ "$(cat "$doel/utf8proc/.debian-versie" 2>/dev/null)" = "$versie" ]; then
  exit 0
fi
als_root=""
if [ "$(id -u)" -ne 0 ] && [ ! -w "$(dirname "$doel")" ]; then
  als_root="sudo"
fi
werk=$(mktemp -d)
trap 'rm -rf "$werk"' EXIT
mkdir -p "$werk/lijsten/partial" "$werk/cache/archives/partial" "$werk/bron"
# deb822 lists become deb-src lists; one-line lists too.
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  case "$f" in
    *.sources) sed 's/^Types:.*/Types: deb-src/' "$f" > "$werk/$(basename "$f")" ;;
    *) sed -n 's/^deb \(.*\)/deb-src \1/p' "$f" > "$werk/$(basename "$f").list" ;;
  esac
done
mkdir -p "$werk/bronnen.d"
for f in "$werk"/*.sources "$werk"/*.list; do
  [ -f "$f" ] && mv "$f" "$werk/bronnen.d/"
done
instellingen="-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts=$werk/bronnen.d
  -o Dir::State::Lists=$werk/lijsten -o Dir::Cache=$werk/cache -o Dir::State::status=/var/lib/dpkg/status
  -o APT::Sandbox::User=root"
# shellcheck disable=SC2086
apt-get $instellingen update -q >/dev/null
# shellcheck disable=SC2086
(cd "$werk/bron" && apt-get $instellingen source -q --only-source "utf8proc=$versie" >/dev/null)
echo "$versie" > "$werk/bron/utf8proc-$kaal/.debian-versie"
$als_root mkdir -p "$doel"
$als_root rm -rf "$doel/utf8proc"
$als_root cp -r "$werk/bron/utf8proc-$kaal" "$doel/utf8proc"
echo "utf8proc $versie in $doel/utf8proc"
