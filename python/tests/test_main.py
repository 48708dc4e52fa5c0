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


@pytest.mark.parametrize("wijze", ["wb", "ab"])
@pytest.mark.parametrize("argumenten", [["--text", "{f}"], ["--html", "{f}"], ["--text"], []])
def test_invoer_is_uitvoer(afbreek, tmp_path, wijze, argumenten):
    """> f and >> f of an input are refused as afbreek refuses them: status 2, the
    file as the shell left it, and a message that says whether the shell emptied it."""
    f = tmp_path / "f.txt"
    uitkomsten = []
    for programma in (None, afbreek):
        f.write_bytes(b"ramen\n")
        opdracht = [programma] if programma else [sys.executable, "-m", "kwistelaar"]
        opdracht += [a.replace("{f}", str(f)) for a in argumenten]
        with open(f, wijze) as uit, open(f, "rb") as invoer:
            p = subprocess.run(opdracht, stdin=invoer, stdout=uit, stderr=subprocess.PIPE, timeout=300)
        uitkomsten.append((p.returncode, f.read_bytes(), b"met > al heeft leeggemaakt" in p.stderr))
    assert uitkomsten[0] == uitkomsten[1]
    assert uitkomsten[0] == (2, b"" if wijze == "wb" else b"ramen\n", wijze == "wb")


def test_grootte(afbreek, tmp_path):
    """afbreek's limit on what is read whole; python -m kwistelaar reads every input whole."""
    d = tmp_path / "d.html"
    d.write_bytes(b"<p>" + b"a" * 3000 + b"</p>")
    for argumenten in (["--html", "--max-size=2K", str(d)], ["--exceptions=/dev/zero", "--max-size=1M", "ramen"]):
        ons, hun = draai(argumenten), draai(argumenten, programma=afbreek)
        assert ons[:2] == hun[:2] == (2, b"")
        assert b"groter dan" in ons[2] and b"--max-size" in ons[2]
    assert draai(["--html", "--max-size=3007", str(d)])[:2] == (0, d.read_bytes())
    for argumenten in (["--text", "--max-size=1K"], ["--max-size=1K"]):
        code, uit, fout = draai(argumenten, b"ramen\n" * 300)
        assert (code, uit) == (2, b"")
        assert fout == b"python -m kwistelaar: standaardinvoer: groter dan 1 KiB" + (
            b"; overgeslagen" if argumenten[0] == "--text" else b""
        ) + b" (een grotere grens geeft --max-size)\n"
    for fout in ("0", "1X", "-5", "", "99999999999G"):
        assert draai([f"--max-size={fout}"])[0] == 2


def test_geheugen_vol():
    """Memory that runs out is a message and status 2, not a traceback."""
    import io

    from kwistelaar.__main__ import main

    class Vol(io.BytesIO):
        def read(self, *argumenten):
            raise MemoryError

    for argumenten in (["--text"], []):
        fout = io.StringIO()
        assert main(argumenten, Vol(), io.BytesIO(), fout) == 2
        assert fout.getvalue() == "python -m kwistelaar: geheugen vol: standaardinvoer\n"


# What a terminal would act on, and how afbreek's messages show it.
VIJANDIG = [("\x1b[31m", r"\x1b[31m"), ("\x07", r"\x07"), ("\u009b", r"\u{09b}"), ("\u202e", r"\u{202e}")]


def _plekken(map_, t):
    """Each place a message of python -m kwistelaar shows a name or value from outside: its arguments, and the text it should show, with {t} for the character as shown."""
    (map_ / f"z{t}.epub").write_bytes(b"PK\x03\x04rest")
    (map_ / f"n{t}.html").write_bytes(b'<?xml version="1.0"?><html xmlns="http://www.w3.org/1999/xhtml"><p>ramen')
    (map_ / f"l{t}.txt").write_bytes(b"ca-f\xe9\n")
    (map_ / "c.html").write_bytes(f'<?xml version="1.0" encoding="x{t}"?><p>ramen</p>'.encode())
    (map_ / "e.txt").write_bytes(f"twee-de\nab{t}cd\n".encode())
    return [
        (["--text", f"{map_}/g{t}.txt"], f"kan '{map_}/g{{t}}.txt' niet openen"),
        ([f"--exceptions={map_}/g{t}.txt", "ramen"], f"kan '{map_}/g{{t}}.txt' niet openen"),
        ([f"--exceptions={map_}/l{t}.txt", "ramen"], f"{map_}/l{{t}}.txt:1: not UTF-8"),
        ([f"--exceptions={map_}/e.txt", "ramen"], "'ab{t}cd'"),
        (["--html", f"{map_}/z{t}.epub"], f"{map_}/z{{t}}.epub: een zip-archief"),
        (["--html", f"{map_}/n{t}.html"], f"{map_}/n{{t}}.html: geen welgevormde XML"),
        (["--html", f"{map_}/c.html"], "codering 'x{t}' wordt niet gelezen"),
        ([f"--min-left=1{t}", "ramen"], "'1{t}'"),
        ([f"--x{t}"], "--x{t}"),
    ]


@pytest.mark.parametrize("teken, getoond", VIJANDIG)
def test_meldingen_ontsnapt(tmp_path, teken, getoond):
    for argumenten, verwacht in _plekken(tmp_path, teken):
        status, _, fout = draai(argumenten)
        tekst = fout.decode("utf-8", "surrogateescape")
        assert status == 2 or "ongewijzigd" in tekst, (argumenten, tekst)
        assert verwacht.replace("{t}", getoond) in tekst, (argumenten, tekst)
        assert not any(t in tekst for t, _ in VIJANDIG), (argumenten, tekst)
