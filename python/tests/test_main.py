"""python -m kwistelaar against afbreek: the same options, output, messages and exit status in each mode."""

import os
import re
import subprocess
import sys
from pathlib import Path

import pytest

HANDLEIDING = Path(__file__).resolve().parents[2] / "cli" / "afbreek.1"


def als_python(melding):
    """afbreek's messages as python -m kwistelaar, which runs the same command, words them."""
    return re.sub(rb"(?m)^afbreek: ", b"python -m kwistelaar: ", melding).replace(
        b"'afbreek --help'", b"'python -m kwistelaar --help'"
    )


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
    (map_ / "boek.epub").write_bytes(Path(__file__).resolve().parents[2].joinpath("tests/epub/proefboek.epub").read_bytes())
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
        # The options python -m kwistelaar lacked before it ran afbreek itself.
        (["--rules=typografisch", "bestandsnaam"], ""),
        (["--text", "--breaks=naad", "-s-"], "De bestuursvoorzitter over de vrijheid\n"),
        (["--html", "--skip=b", "--parser=xml", "-s-"], "<p>ramen <b>lampje</b></p>"),
        (["--text", "--report=/dev/stderr", "--report-all", "-s-"], "ramen café\n"),
        (["--epub", "{map}/boek.epub", "-o", "/dev/stdout"], ""),
        (["--epub", "{map}/boek.epub"], ""),
        (["--text", "-o", "{map}/a.txt", "{map}/b.txt", "{map}/a.txt"], ""),  # an output that is an input
        (["--html", "-i", "-"], ""),
        (["--force", "--max-size=1M", "--caps", "-t"], "NAVO\n"),
        (["--breaks=naden"], ""),
        (["--he"], ""),
        (["-V"], ""),
    ],
)
def test_zoals_afbreek(afbreek, bestanden, argumenten, invoer):
    argumenten = [a.replace("{map}", str(bestanden)) for a in argumenten]
    ons = draai(argumenten, invoer.encode())
    hun = draai(argumenten, invoer.encode(), afbreek)
    if argumenten in (["-V"], ["--he"]):
        # The usage lines and the version name the program.
        assert ons[0] == hun[0]
        assert ons[1] == re.sub(rb"(?m)^(Gebruik: |   of:   |)afbreek\b", rb"\1python -m kwistelaar", hun[1])
    else:
        assert ons[:2] == hun[:2]
    # The messages name the program; they say the same of the same things.
    assert ons[2] == als_python(hun[2])
    if "fout.txt" in " ".join(argumenten):
        assert b"fout.txt:2" in ons[2]


def opties_in_hulp(hulp):
    """The options of a --help, as its option lines begin: each with its letter, if it has one."""
    return set(re.findall(r"(?m)^  (?:(-\w), |    )(--[\w-]+)", hulp))


def test_opties_zoals_afbreek(afbreek):
    """afbreek --help, its manual page and python -m kwistelaar --help list the same options."""
    hun = opties_in_hulp(draai(["--help"], programma=afbreek)[1].decode())
    ons = opties_in_hulp(draai(["--help"])[1].decode())
    # The manual page's options, each a .TP item of OPTIONS: "\-o", "\-\-output=" ...
    man = HANDLEIDING.read_text(encoding="utf-8")
    deel = man.split(".SH OPTIONS", 1)[1].split("\n.SH ", 1)[0]
    koppen = re.findall(r"\.TP\n(.*)\n", deel)
    handleiding = set()
    for kop in koppen:
        kop = kop.replace("\\-", "-")
        lang = re.search(r"--[\w-]+", kop)
        if lang:
            kort = re.match(r"\.B[IR]? \"?(-\w)\b", kop)
            handleiding.add((kort.group(1) if kort else "", lang.group(0)))
    assert len(hun) > 15
    assert ons == hun
    assert handleiding == hun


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
    """afbreek's limit on what is read whole: a document or a list of exceptions. Running
    text and words are streamed, by python -m kwistelaar as by afbreek."""
    d = tmp_path / "d.html"
    d.write_bytes(b"<p>" + b"a" * 3000 + b"</p>")
    for argumenten in (["--html", "--max-size=2K", str(d)], ["--exceptions=/dev/zero", "--max-size=1M", "ramen"]):
        ons, hun = draai(argumenten), draai(argumenten, programma=afbreek)
        assert ons[:2] == hun[:2] == (2, b"")
        assert b"groter dan" in ons[2] and b"--max-size" in ons[2]
    assert draai(["--html", "--max-size=3007", str(d)])[:2] == (0, d.read_bytes())
    for argumenten in (["--text", "--max-size=1K"], ["--max-size=1K"]):
        ons, hun = draai(argumenten, b"ramen\n" * 300), draai(argumenten, b"ramen\n" * 300, afbreek)
        assert ons == hun
        assert ons[0] == 0 and len(ons[1]) > 1024
    for fout in ("0", "1X", "-5", "", "99999999999G"):
        assert draai([f"--max-size={fout}"])[0] == 2


@pytest.mark.skipif("libasan" in os.environ.get("LD_PRELOAD", ""),
                    reason="AddressSanitizer reserves more address space than any limit this test sets")
def test_geheugen_vol(tmp_path):
    """Memory that runs out is the command's message and status 2, not a traceback."""
    lijst = tmp_path / "lijst.txt"
    # Different words, each an entry of its own, 8 MiB of them.
    regels = []
    for n in range(1, 1 << 20):
        letters = ""
        while n:
            letters += chr(ord("a") + n % 26)
            n //= 26
        regels.append(f"ka-{letters}\n")
    lijst.write_text("".join(regels))
    programma = (
        "import resource, sys\n"
        "from kwistelaar.__main__ import main\n"
        "nu = int(open('/proc/self/statm').read().split()[0]) * resource.getpagesize()\n"
        "resource.setrlimit(resource.RLIMIT_AS, (nu + (32 << 20), nu + (32 << 20)))\n"
        f"sys.exit(main(['--exceptions={lijst}', 'ramen']))\n"
    )
    p = subprocess.run([sys.executable, "-c", programma], capture_output=True, timeout=300)
    assert (p.returncode, p.stdout) == (2, b"")
    assert p.stderr == f"python -m kwistelaar: geheugen vol: {lijst}\n".encode()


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
        ([f"--exceptions={map_}/g{t}.txt", "ramen"], f"{map_}/g{{t}}.txt: kan niet worden gelezen"),
        ([f"--exceptions={map_}/l{t}.txt", "ramen"], f"{map_}/l{{t}}.txt:1: geen geldige UTF-8"),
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


def test_draden(tmp_path):
    """Runs from several threads at once each read their own options: the command lets
    the GIL go, and getopt keeps its place in globals."""
    from concurrent.futures import ThreadPoolExecutor

    from kwistelaar.__main__ import main

    invoer = tmp_path / "in.txt"
    invoer.write_text("Het systeem vereist een bestandsnaam.\n" * 200)

    def run(k):
        teken = "=|+~^%"[k % 6]
        uit, fout = tmp_path / f"uit{k}", tmp_path / f"fout{k}"
        with open(uit, "wb") as u, open(fout, "wb") as f, open(os.devnull, "rb") as i:
            # Options enough that the runs read them at the same time.
            status = main(["--text", f"--separator={teken}", *["--min-left=2"] * 200000, str(invoer)], i, u, f)
        return status, uit.read_bytes(), fout.read_bytes(), teken

    with ThreadPoolExecutor(8) as uitvoerder:
        for status, uit, fout, teken in uitvoerder.map(run, range(48)):
            assert (status, fout) == (0, b"")
            assert uit == f"Het sys{teken}teem ver{teken}eist een be{teken}stands{teken}naam.\n".encode() * 200


@pytest.mark.parametrize("programma", [None, "afbreek"])
def test_onderbroken(afbreek, tmp_path, programma):
    """Ctrl+C ends python -m kwistelaar as it ends afbreek: by the signal, the file named by
    -o as it was and nothing left beside it, not with a traceback."""
    import signal
    import time

    f = tmp_path / "f.txt"
    f.write_bytes(b"oud\n")
    opdracht = [afbreek] if programma else [sys.executable, "-m", "kwistelaar"]
    p = subprocess.Popen(opdracht + ["--text", "-o", str(f)], stdin=subprocess.PIPE, stderr=subprocess.PIPE)
    p.stdin.write(b"ramen\n" * 100000)
    p.stdin.flush()
    time.sleep(0.5)
    p.send_signal(signal.SIGINT)
    _, fout = p.communicate(timeout=60)
    assert (p.returncode, fout) == (-signal.SIGINT, b"")
    assert f.read_bytes() == b"oud\n"
    assert sorted(x.name for x in tmp_path.iterdir()) == ["f.txt"]
