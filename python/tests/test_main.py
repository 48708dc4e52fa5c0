"""python -m kwistelaar against afbreek: the same output and exit status in each mode."""

import os
import subprocess
import sys

import pytest


def draai(argumenten, invoer=b"", programma=None):
    opdracht = [programma] if programma else [sys.executable, "-m", "kwistelaar"]
    p = subprocess.run(opdracht + argumenten, input=invoer, capture_output=True, env=dict(os.environ), timeout=300)
    return p.returncode, p.stdout, p.stderr


@pytest.fixture(scope="module")
def bestanden(tmp_path_factory):
    map_ = tmp_path_factory.mktemp("invoer")
    (map_ / "a.txt").write_bytes("De assistent-leraar zag Zeeën bij IJsland, NAVO.\n".encode())
    (map_ / "b.txt").write_bytes(b"Caf\xe9 lettergrepen \xff ramen\r\n")
    (map_ / "c.html").write_bytes(b'<meta charset="windows-1252"><p>Caf\xe9 lettergrepen</p>')
    (map_ / "d.html").write_bytes(b'<meta charset="koi8-r"><p>lettergrepen</p>')
    (map_ / "e.html").write_bytes(b'<?xml version="1.0"?><html xmlns="http://www.w3.org/1999/xhtml"><p>ramen</p>')
    (map_ / "f.epub").write_bytes(b"PK\x03\x04rest")
    (map_ / "eigen.txt").write_bytes("twee-de\nca-fé\n".encode())
    (map_ / "fout.txt").write_bytes("twee-de\ntwee--de\n".encode())
    return map_


@pytest.mark.parametrize(
    "argumenten, invoer",
    [
        ([], "ramen\nLAMPJE\nzeeën\ncafé\nevenals\r\n\ufeff\n"),
        (["--separator==", "--min-left=2"], "lettergrepen\nevenals\n"),
        (["ramen", "café"], ""),
        (["--exceptions={map}/eigen.txt", "tweede", "café"], ""),
        (["--exceptions={map}/fout.txt", "tweede"], ""),
        (["--text"], "Evenals de NAVO en GitHub: zie www.kwistelaar.nl.\n"),
        (["-t", "--caps", "--min-left=1", "--min-right=1", "-s", "|"], "Evenals de NAVO en GitHub.\n"),
        (["--text", "{map}/a.txt", "-", "{map}/b.txt"], "ramen\n"),
        (["--text", "{map}/a.txt", "{map}/geen.txt"], ""),  # a file that cannot be read: 2, the others done
        (["--html", "{map}/c.html", "{map}/d.html"], ""),
        (["--html", "{map}/e.html"], ""),  # not well-formed XML: passed on unchanged, status 1
        (["--html", "{map}/f.epub", "{map}/c.html"], ""),  # a zip archive: not passed on, status 2
        (["--html", "-s", "-"], "<p>lettergrepen <code>ramen</code></p>"),
        (["--text", "--html"], ""),
        (["--min-left=x"], ""),
    ],
)
def test_zoals_afbreek(afbreek, bestanden, argumenten, invoer):
    argumenten = [a.replace("{map}", str(bestanden)) for a in argumenten]
    ons = draai(argumenten, invoer.encode())
    hun = draai(argumenten, invoer.encode(), afbreek)
    assert ons[:2] == hun[:2]
    # The messages name the program; they say the same of the same things.
    assert bool(ons[2]) == bool(hun[2])
    if "fout.txt" in " ".join(argumenten):
        assert b"fout.txt:2" in ons[2]


def test_woordenlijst_zoals_afbreek(afbreek, woorden):
    invoer = ("\n".join(woorden) + "\n").encode()
    for argumenten in ([], ["--text"]):
        assert draai(argumenten, invoer)[:2] == draai(argumenten, invoer, afbreek)[:2]
