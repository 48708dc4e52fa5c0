#!/bin/sh
# Installs the package into a new virtual environment in one of the ways
# docs/python.md shows, then uses it from there, with nothing of the build
# tree or the repository on the path:
#   installatie.sh WAY REPOSITORY WORKDIR PYTHON [BUILD/python]
# WAY is pythonpath (the build tree's package on PYTHONPATH), pip (pip
# install ./python), editable (pip install -e ./python), sdist (a tarball
# made by setup.py sdist, installed from itself alone) or zonder-wheel (a
# venv without Debian's wheel: pip must fail with a message that says what
# to install).
set -eu
wijze=$1
bron=$2
werk=$3
python=$4
pakket=${5:-}
rm -rf "$werk"
mkdir -p "$werk"
# The CMake build of pip and editable is shared (the tests take turns), so
# that the second builds only what changed.
export KWISTELAAR_PIP_BOUW="${KWISTELAAR_PIP_BOUW:-$werk/pip}"
unset PYTHONPATH
pip_install() {
  "$werk/venv/bin/pip" install --no-index --no-build-isolation "$@"
}

if [ "$wijze" = zonder-wheel ]; then
  # ensurepip gives a plain venv pip and setuptools, but no wheel.
  "$python" -m venv "$werk/venv"
  if "$werk/venv/bin/python" -c 'import wheel' 2>/dev/null; then
    echo "this venv has wheel after all: nothing to test"
    exit 0
  fi
  if pip_install "$bron/python" > "$werk/uit.txt" 2>&1; then
    echo "pip installed without wheel"; exit 1
  fi
  grep -q "building needs the Python package 'wheel'" "$werk/uit.txt" || { cat "$werk/uit.txt"; exit 1; }
  grep -q "apt-get install python3-wheel" "$werk/uit.txt"
  echo "pip without wheel says what to install"
  exit 0
fi

"$python" -m venv --system-site-packages "$werk/venv"
# New files only: what git does not know or ignores (edits of tracked files
# are someone else's work).
nieuw() { git -C "$bron" status --porcelain --ignored --untracked-files=all -- python 2>/dev/null | grep -E '^(\?\?|!!)' || true; }
voor=$(nieuw)
case $wijze in
  pythonpath)
    export PYTHONPATH="$pakket"
    ;;
  pip)
    pip_install "$bron/python"
    ;;
  editable)
    pip_install -e "$bron/python"
    ;;
  sdist)
    (cd "$bron/python" && "$python" setup.py -q sdist --dist-dir "$werk/dist")
    # Unpacked elsewhere, as pip does with it, far from the repository.
    mkdir "$werk/los"
    tar -xzf "$werk"/dist/kwistelaar-*.tar.gz -C "$werk/los"
    test -f "$werk"/los/kwistelaar-*/bron/CMakeLists.txt
    test -f "$werk"/los/kwistelaar-*/LICENSE
    KWISTELAAR_PIP_BOUW="$werk/sdist-bouw" pip_install "$werk"/dist/kwistelaar-*.tar.gz
    ;;
  *)
    echo "unknown way: $wijze"; exit 2
    ;;
esac
na=$(nieuw)
if [ "$voor" != "$na" ]; then
  echo "the install left files in the source tree:"
  echo "$na"
  exit 1
fi

cd "$werk"
"$werk/venv/bin/python" - "$wijze" "$werk/venv" "$bron" <<'PY'
import sys
from importlib import metadata
from pathlib import Path

import kwistelaar

wijze, venv, bron = sys.argv[1], Path(sys.argv[2]).resolve(), Path(sys.argv[3]).resolve()
module = Path(kwistelaar._kwistelaar.__file__).resolve()
if wijze == "pythonpath":
    assert venv not in module.parents, module
else:
    # The module is the environment's own, whatever the package's Python files are.
    assert venv in module.parents, f"the module comes from {module}, not from {venv}"
    assert metadata.metadata("kwistelaar")["License"] == "MIT"
    if wijze != "editable":
        pakket = Path(kwistelaar.__file__).resolve().parent
        for naam in ("__init__.pyi", "py.typed", "__main__.py"):
            assert (pakket / naam).is_file(), f"{naam} is not installed"
    # One module, utf8proc and gumbo inside: nothing else of ours is loaded.
    geladen = {Path(r.split()[-1]).name for r in open("/proc/self/maps") if r.count("/") and ".so" in r}
    assert not [n for n in geladen if n.startswith(("libkwistelaar", "libutf8proc", "libgumbo"))], geladen
assert kwistelaar.Afbreker().inserted("lettergrepen") == "let-ter-gre-pen"
assert kwistelaar.Afbreker().inserted('"Ramen,"') == '"Ra-men,"'
assert kwistelaar.tel_lettergrepen("café") == 2
assert kwistelaar.leesbaarheid("De kat zat op de mat.").woorden == 6
assert kwistelaar.afbreken_html("<p>lettergrepen</p>", "-") == "<p>let-ter-gre-pen</p>"
assert "Divides Dutch words" in kwistelaar.Afbreker.__doc__
print("kwistelaar", kwistelaar.__version__, "from", module)
PY
echo ramen | "$werk/venv/bin/python" -m kwistelaar | grep -qx ra-men
if [ "$wijze" != pythonpath ]; then
  "$werk/venv/bin/python" -m pytest -p no:cacheprovider -q "$bron/python/tests/test_afbreker.py"
fi
