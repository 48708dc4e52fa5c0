"""The readability example: its counts, its table, and the same table with and without Dask."""

import collections
import importlib.util
import os
import subprocess
import sys
import unicodedata
from pathlib import Path

import pytest

VOORBEELD = Path(__file__).resolve().parents[1] / "examples" / "leesbaarheid.py"


@pytest.fixture(scope="module")
def leesbaarheid():
    bron = importlib.util.spec_from_file_location("leesbaarheid", VOORBEELD)
    module = importlib.util.module_from_spec(bron)
    bron.loader.exec_module(module)
    return module


@pytest.fixture(scope="module")
def korpus(tmp_path_factory):
    map_ = tmp_path_factory.mktemp("korpus")
    (map_ / "sub").mkdir()
    (map_ / "a.txt").write_text("De kat zat op de mat. Ramen!\n", encoding="utf-8")
    (map_ / "sub" / "b.txt").write_text(
        "Het café van auto's en zo'n e-mail. Bijv. dit\n\nKop zonder punt\n", encoding="utf-8"
    )
    (map_ / "c.txt").write_bytes(b"Caf\xe9 en thee.\n")
    (map_ / "leeg.txt").write_bytes(b"")
    (map_ / "notities.md").write_text("Geen tekst voor de tabel.\n", encoding="utf-8")
    # More words without division than the table shows, each as often as its number.
    (map_ / "zonder.txt").write_text(
        " ".join(f"café{chr(ord('a') + i % 26) * (1 + i // 26)}. " * (i % 7 + 1) for i in range(60)), encoding="utf-8"
    )
    return map_


@pytest.mark.parametrize(
    "tekst, woorden, zinnen, lettergrepen, zonder",
    [
        ("De kat zat op de mat. Ramen!", 7, 2, 8, {}),
        # An apostrophe joins; a part without vowel adds nothing; a hyphen parts.
        ("auto's en zo'n e-mail", 5, 1, 6, {}),
        # No division: as many syllables as groups of vowels, and counted.
        ("Het café, het CAFÉ, het cafe\u0301.", 6, 1, 9, {"café": 3}),
        # An empty line ends a sentence; so does a full stop after an abbreviation.
        ("Kop zonder punt\n \nBijv. dit", 5, 3, 6, {"bijv": 1}),
        ("...\n\n2024!", 0, 0, 0, {}),
    ],
)
def test_tellingen(leesbaarheid, tekst, woorden, zinnen, lettergrepen, zonder):
    assert leesbaarheid.meet_tekst(tekst) == (woorden, zinnen, lettergrepen, collections.Counter(zonder))


def test_flesch_douma(leesbaarheid):
    assert leesbaarheid.flesch_douma(100, 5, 150) == pytest.approx(206.84 - 0.77 * 150 - 0.93 * 20)
    assert leesbaarheid.flesch_douma(0, 0, 0) is None


def voer_uit(korpus, *argumenten):
    omgeving = dict(os.environ, PYTHONPATH=os.pathsep.join(sys.path))
    return subprocess.run(
        [sys.executable, str(VOORBEELD), str(korpus), *argumenten],
        capture_output=True, text=True, env=omgeving, timeout=240,
    )


@pytest.fixture(scope="module")
def zonder_dask(korpus):
    return voer_uit(korpus, "--zonder-dask")


def test_tabel(leesbaarheid, zonder_dask):
    assert zonder_dask.returncode == 0, zonder_dask.stderr
    assert zonder_dask.stderr == "leesbaarheid: c.txt: not UTF-8 from byte 3; such bytes are read as U+FFFD\n"
    bestanden, zonder = zonder_dask.stdout.split("\n\n")
    rijen = [r.split("\t") for r in bestanden.splitlines()]
    assert rijen[0] == ["bestand", "woorden", "zinnen", "lettergrepen", "flesch_douma"]
    assert [r[:4] for r in rijen[1:5]] == [
        ["a.txt", "7", "2", "8"],
        ["c.txt", "3", "1", "3"],
        ["leeg.txt", "0", "0", "0"],
        ["sub/b.txt", "13", "4", "16"],
    ]
    assert rijen[1][4] == f"{leesbaarheid.flesch_douma(7, 2, 8):.2f}"
    assert rijen[3][4] == "-"
    assert rijen[5][0] == "zonder.txt" and rijen[6][0] == "(corpus)"
    assert int(rijen[6][1]) == sum(int(r[1]) for r in rijen[1:6])

    lijst = [r.split("\t") for r in zonder.splitlines()]
    assert lijst[0] == ["zonder afbreking", "aantal"]
    assert len(lijst) == 1 + 50
    assert lijst[1:] == sorted(lijst[1:], key=lambda r: (-int(r[1]), r[0]))  # most frequent first, then a-z
    assert lijst[1] == ["cafébb", "7"]
    assert ["café", "1"] not in lijst and ["bijv", "1"] not in lijst  # the least frequent fall off


@pytest.fixture(scope="module")
def cluster():
    """A running cluster of two worker processes, as --scheduler finds one: its
    workers know nothing of the example's script."""
    from dask.distributed import LocalCluster

    with LocalCluster(n_workers=2, threads_per_worker=1, processes=True, host="127.0.0.1", dashboard_address=None) as c:
        yield c


@pytest.mark.filterwarnings("ignore:make_current is deprecated:DeprecationWarning")  # Debian's tornado and distributed
@pytest.mark.parametrize("eigen_cluster", [True, False], ids=["LocalCluster", "scheduler"])
def test_dask_geeft_dezelfde_tabel(request, korpus, zonder_dask, eigen_cluster):
    # Two worker processes, a task for every file: the tables must not depend
    # on which worker read which file or in which order they came back.
    if eigen_cluster:
        waar = ["--workers", "2"]
    else:
        waar = ["--scheduler", request.getfixturevalue("cluster").scheduler_address]
    met_dask = voer_uit(korpus, *waar, "--blok", "1")
    assert (met_dask.returncode, met_dask.stdout) == (0, zonder_dask.stdout), met_dask.stderr
    assert "c.txt: not UTF-8" in met_dask.stderr


def test_onleesbaar_bestand_wordt_gemeld(tmp_path):
    (tmp_path / "a.txt").write_text("Ramen.\n", encoding="utf-8")
    (tmp_path / "weg.txt").symlink_to(tmp_path / "bestaat-niet")
    uitkomst = voer_uit(tmp_path, "--zonder-dask")
    assert uitkomst.returncode == 1
    assert "weg.txt" not in uitkomst.stdout and "a.txt\t1\t1\t2" in uitkomst.stdout
