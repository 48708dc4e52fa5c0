"""Syllable counts, many words at once, readability, and the readability example with its tables."""

import os
import subprocess
import sys
import unicodedata
from pathlib import Path

import pytest

import kwistelaar
from kwistelaar import Afbreker

VOORBEELD = Path(__file__).resolve().parents[1] / "examples" / "leesbaarheid.py"


@pytest.mark.parametrize(
    "woord, aantal, zonder_schatting",
    [
        ("lettergrepen", 4, 4),
        ("Zeeën", 2, 2),
        ("NAVO", 2, 2),  # capitals have syllables, whatever typesetting does
        ("Ramen.", 2, 2),
        ("programma's", 3, 3),  # a part without vowels adds none
        ("zo'n", 1, 1),
        ("Debian-systeem", 5, 5),
        ("café", 2, None),  # no division: its groups of vowels
        (unicodedata.normalize("NFD", "café"), 2, None),
        ("cafés-terras", 4, None),
        ("ijs", 1, 1),
        ("s", 1, None),  # letters but no vowel: at least one
        ("x²", 1, None),
        ("", 0, 0),  # no letters, no syllables: empty and blank alike
        ("  ", 0, 0),
        ("2024!", 0, 0),
    ],
)
def test_tel_lettergrepen(woord, aantal, zonder_schatting):
    assert kwistelaar.tel_lettergrepen(woord) == aantal
    assert kwistelaar.tel_lettergrepen(woord, schatten=False) == zonder_schatting
    grepen = kwistelaar.lettergrepen(woord)
    # lettergrepen says None exactly where the count is an estimate.
    assert (grepen is None) == (zonder_schatting is None)
    if grepen is not None:
        assert len(grepen) == aantal and "".join(grepen) == (woord if grepen else "")


def test_lege_en_blanke_woorden_een_regel():
    for woord in ["", " ", "\t", "...", "12"]:
        assert (kwistelaar.lettergrepen(woord), kwistelaar.afloop(woord), kwistelaar.tel_lettergrepen(woord)) == (
            [], "afgebroken", 0)


def test_uitzonderingen_tellen_mee():
    a = Afbreker(exceptions=["ca-fé"])
    assert a.tel_lettergrepen("café", schatten=False) == 2
    assert a.lettergrepen("cafés") is None  # not the entry
    assert a.leesbaarheid("Een café.").zonder_deling == {}


@pytest.mark.parametrize("methode", ["positions", "inserted", "lettergrepen", "tel_lettergrepen", "afloop"])
def test_per_woord_zoals_een_voor_een(woorden, methode):
    a = Afbreker(1, 3)
    stuk = woorden[::7] + ["Ramen.", "café", "", "NAVO-top", "ra\udc80men"]
    een_voor_een = [getattr(a, methode)(w) for w in stuk]
    assert a.per_woord(methode, stuk) == een_voor_een
    assert a.per_woord(methode, iter(stuk)) == een_voor_een  # any iterable


def test_per_woord_argumenten():
    a = Afbreker()
    assert a.per_woord("inserted", ("ramen", "café"), hyphen="=") == ["ra=men", "ca=fé"]
    assert a.per_woord("tel_lettergrepen", ["café"], schatten=False) == [None]
    assert kwistelaar.per_woord("lettergrepen", []) == []
    with pytest.raises(TypeError, match="word 1 must be str, not int"):
        a.per_woord("positions", ["ramen", 5])
    with pytest.raises(TypeError, match="iterable of str, not one str"):
        a.per_woord("positions", "ramen")
    with pytest.raises(ValueError, match="no method 'wrap'"):
        a.per_woord("wrap", ["ramen"])


def test_per_woord_met_pandas():
    pd = pytest.importorskip("pandas")
    df = pd.DataFrame({"woord": ["lettergrepen", "café", "Ramen."]})
    df["grepen"] = kwistelaar.per_woord("tel_lettergrepen", df["woord"])
    assert df["grepen"].tolist() == [4, 2, 2] and df["grepen"].dtype == "int64"
    assert df["woord"].map(kwistelaar.tel_lettergrepen).tolist() == [4, 2, 2]


# A small text counted by hand. Words: De kat zat op de mat | Zeeën ramen en
# auto's | Het café sloot | Kop zonder punt | Bijv | dit | x (of x²) en H O
# (of H₂O): 6 + 4 + 3 + 3 + 1 + 1 + 4 = 22 in 7 sentences, ending at . ! ?
# an empty line, "Bijv." before a blank, … and the last full stop.
# Syllables: 6 | 2+2+1+2 | 1+2+1 | 1+2+1 | 1 | 1 | 1+1+1+1 = 27, where café
# counts its vowels, and x and H (no vowel, no division) one each.
TEKST = (
    "De kat zat op de mat. Zeeën, ramen en auto's! Het café sloot?\n"
    "Kop zonder punt\n \nBijv. dit… x² en H₂O."
)


def test_leesbaarheid_met_de_hand_geteld():
    m = kwistelaar.leesbaarheid(TEKST)
    assert (m.woorden, m.zinnen, m.lettergrepen) == (22, 7, 27)
    assert m.flesch_douma == pytest.approx(206.835 - 0.93 * 22 / 7 - 77 * 27 / 22)
    assert m.zonder_deling == {"café": 1, "bijv": 1, "x": 1, "h": 1}


@pytest.mark.parametrize(
    "tekst, woorden, zinnen, lettergrepen",
    [
        ("", 0, 0, 0),
        ("...\n\n2024!", 0, 0, 0),
        ("Ramen", 1, 1, 2),  # a sentence without an end still counts
        ("Hij zei: 'Ramen.' En toen", 5, 2, 6),  # an end before a closing quote
        ("Zie blz.5 en verder", 4, 1, 5),  # a full stop before a letter ends nothing
        ("Wat?! Echt...", 2, 2, 2),
        ("e-mail", 2, 1, 2),  # a hyphen ends a word
        ("Ramen\r\n\r\nDeuren", 2, 2, 4),
    ],
)
def test_leesbaarheid_regels(tekst, woorden, zinnen, lettergrepen):
    m = kwistelaar.leesbaarheid(tekst)
    assert (m.woorden, m.zinnen, m.lettergrepen) == (woorden, zinnen, lettergrepen)
    assert (m.flesch_douma is None) == (woorden == 0)


def test_leesbaarheid_van_een_lange_tekst_in_stukken(woorden):
    # Longer than a piece: the counts do not depend on where the pieces end.
    tekst = " ".join(woorden) + ". " + "Ramen. " * 200_000
    geheel = kwistelaar.leesbaarheid(tekst)
    delen = [kwistelaar.leesbaarheid(" ".join(woorden) + "."), kwistelaar.leesbaarheid("Ramen. " * 200_000)]
    assert geheel.woorden == sum(d.woorden for d in delen)
    assert geheel.zinnen == sum(d.zinnen for d in delen)
    assert geheel.lettergrepen == sum(d.lettergrepen for d in delen)


# The example, on a small corpus.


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
    return map_


def voer_uit(korpus, *argumenten):
    omgeving = dict(os.environ, PYTHONPATH=os.pathsep.join(sys.path))
    return subprocess.run(
        [sys.executable, str(VOORBEELD), str(korpus), *argumenten],
        capture_output=True, text=True, env=omgeving, timeout=240,
    )


@pytest.fixture(scope="module")
def zonder_dask(korpus, tmp_path_factory):
    uit = tmp_path_factory.mktemp("uit") / "tabel.tsv"
    proces = voer_uit(korpus, "--zonder-dask", "-o", str(uit))
    return proces, uit


def test_tabel_voor_pandas(zonder_dask):
    pd = pytest.importorskip("pandas")
    proces, uit = zonder_dask
    assert proces.returncode == 0, proces.stderr
    assert proces.stderr == "leesbaarheid: c.txt: not UTF-8 from byte 3; such bytes are read as U+FFFD\n"
    tabel = pd.read_csv(uit, sep="\t")
    assert tabel.dtypes.to_dict() == {
        "bestand": object, "woorden": "int64", "zinnen": "int64", "lettergrepen": "int64", "flesch_douma": "float64"
    }
    assert tabel["bestand"].tolist() == ["a.txt", "c.txt", "leeg.txt", "sub/b.txt", "(corpus)"]
    a = kwistelaar.leesbaarheid("De kat zat op de mat. Ramen!\n")
    assert tabel.iloc[0, 1:4].tolist() == [a.woorden, a.zinnen, a.lettergrepen]
    assert tabel.iloc[0, 4] == pytest.approx(a.flesch_douma, abs=0.005)
    assert pd.isna(tabel.iloc[2, 4])  # no words, no score
    assert tabel.iloc[4, 1:4].tolist() == tabel.iloc[:4, 1:4].sum().tolist()

    zonder = pd.read_csv(uit.with_suffix(".zonder.tsv"), sep="\t")
    assert zonder.dtypes.to_dict() == {"woord": object, "aantal": "int64"}
    assert zonder.to_dict("list") == {"woord": ["bijv", "café"], "aantal": [1, 1]}


@pytest.fixture(scope="module")
def cluster():
    """A running cluster of two worker processes, as --scheduler finds one: its
    workers know nothing of the example's script."""
    from dask.distributed import LocalCluster

    with LocalCluster(n_workers=2, threads_per_worker=1, processes=True, host="127.0.0.1", dashboard_address=None) as c:
        yield c


@pytest.mark.filterwarnings("ignore:make_current is deprecated:DeprecationWarning")  # Debian's tornado and distributed
@pytest.mark.parametrize("eigen_cluster", [True, False], ids=["LocalCluster", "scheduler"])
def test_dask_geeft_dezelfde_tabel(request, korpus, zonder_dask, eigen_cluster, tmp_path):
    # Two worker processes, a task for every file: the tables must not depend
    # on which worker read which file or in which order they came back.
    if eigen_cluster:
        waar = ["--workers", "2"]
    else:
        waar = ["--scheduler", request.getfixturevalue("cluster").scheduler_address]
    uit = tmp_path / "tabel.tsv"
    met_dask = voer_uit(korpus, *waar, "--blok", "1", "-o", str(uit))
    assert met_dask.returncode == 0, met_dask.stderr
    _, eerder = zonder_dask
    assert uit.read_text() == eerder.read_text()
    assert uit.with_suffix(".zonder.tsv").read_text() == eerder.with_suffix(".zonder.tsv").read_text()
    assert "c.txt: not UTF-8" in met_dask.stderr


def test_onleesbaar_bestand_wordt_gemeld(tmp_path):
    (tmp_path / "a.txt").write_text("Ramen.\n", encoding="utf-8")
    (tmp_path / "weg.txt").symlink_to(tmp_path / "bestaat-niet")
    uitkomst = voer_uit(tmp_path, "--zonder-dask")
    assert uitkomst.returncode == 1
    assert "weg.txt" not in uitkomst.stdout and "a.txt\t1\t1\t2\t" in uitkomst.stdout
