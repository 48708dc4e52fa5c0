import os
from pathlib import Path

import pytest

WOORDENLIJST = Path("/usr/share/dict/dutch")


@pytest.fixture(scope="session")
def afbreek():
    """The afbreek program of the same build, which ctest names."""
    pad = os.environ.get("KWISTELAAR_AFBREEK")
    if not pad:
        pytest.skip("KWISTELAAR_AFBREEK does not name the afbreek program (ctest sets it)")
    return pad


@pytest.fixture(scope="session")
def woorden():
    """Debian's Dutch word list (wdutch), one word a line."""
    return WOORDENLIJST.read_text(encoding="utf-8").splitlines()
