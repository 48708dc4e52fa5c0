#!/bin/sh
# Installs the package into a new virtual environment as the README shows,
# then uses it from there, with nothing of the build tree on the path.
#   installatie.sh REPOSITORY WORKDIR PYTHON
set -eu
bron=$1
werk=$2
python=$3
rm -rf "$werk"
mkdir -p "$werk"
"$python" -m venv --system-site-packages "$werk/venv"
KWISTELAAR_PIP_BOUW="$werk/pip" "$werk/venv/bin/pip" install --no-build-isolation "$bron/python"

cd "$werk"
unset PYTHONPATH
"$werk/venv/bin/python" - "$werk/venv" <<'PY'
import sys
from pathlib import Path

import kwistelaar

venv = Path(sys.argv[1]).resolve()
pakket = Path(kwistelaar.__file__).resolve().parent
assert venv in pakket.parents, f"kwistelaar comes from {pakket}, not from {venv}"
for naam in ("__init__.pyi", "py.typed"):
    assert (pakket / naam).is_file(), f"{naam} is not installed"
# The extension must load the library installed beside it, whatever else
# the machine has.
geladen = {r.split()[-1] for r in open("/proc/self/maps") if "libkwistelaar" in r}
assert geladen == {str(pakket / "libkwistelaar.so.1")}, geladen
assert kwistelaar.Afbreker().inserted("lettergrepen") == "let-ter-gre-pen"
print("kwistelaar", kwistelaar.__version__, "from", pakket)
PY
"$werk/venv/bin/python" -m pytest -p no:cacheprovider -q "$bron/python/tests/test_afbreker.py"
