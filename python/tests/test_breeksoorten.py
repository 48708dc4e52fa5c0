"""The kind of each break, and the breaks kept by kind, through the package."""

import pickle
from pathlib import Path

import pytest

import kwistelaar
from kwistelaar import Afbreker

TABEL = Path(__file__).resolve().parents[2] / "tests" / "breeksoorten.tsv"
TEKENS = {"-": "binnen_deel", "|": "naad", "<": "na_voorvoegsel", ">": "voor_achtervoegsel"}


def tabel():
    for regel in TABEL.read_text(encoding="utf-8").splitlines():
        if regel and not regel.startswith("#"):
            woord, deling = regel.split("\t")
            verwacht, plaats = [], 0
            for teken in deling:
                if teken in TEKENS:
                    verwacht.append((plaats, TEKENS[teken]))
                else:
                    plaats += 1
            yield woord, verwacht


@pytest.mark.parametrize("woord,verwacht", list(tabel()))
def test_tabel(woord, verwacht):
    a = Afbreker()
    assert a.breeksoorten(woord) == verwacht
    assert a.break_kinds(woord) == verwacht
    assert [p for p, _ in verwacht] == a.positions(woord)
    # Capitals, punctuation around it, and a decomposed accent elsewhere in the token.
    token = "(" + woord.capitalize() + "),"
    assert a.breeksoorten(token) == [(p + 1, s) for p, s in verwacht]


def test_zonder_delen():
    assert Afbreker(regels="lettergrepen").breeksoorten("veranderen") == [(2, "onbekend"), (5, "onbekend"), (7, "onbekend")]
    a = Afbreker(exceptions=["pro-gram-ma"])
    assert a.breeksoorten("programma's") == [(3, "uitzondering"), (7, "uitzondering")]
    # After a hyphen between two words: a joint.
    assert a.breeksoorten("Debian-systeem") == [(2, "binnen_deel"), (4, "binnen_deel"), (7, "naad"), (10, "binnen_deel")]
    assert a.breeksoorten("") == []
    assert a.breeksoorten("NAVO") == []


def test_alleen_gekozen():
    a = Afbreker(soorten="naad", exceptions=["pro-gram-ma"])
    assert a.inserted("bestuursvoorzitter") == "bestuurs-voorzitter"
    assert a.inserted("programma") == "programma"
    assert a.positions("Debian-systeem") == [7]
    assert a.afbreken("De plaatsvervanger.", "-") == "De plaats-vervanger."
    assert a.afbreken_html("<p>De plaatsvervanger</p>", "-") == "<p>De plaats-vervanger</p>"
    # Headings stay whole, as in afbreek --html.
    assert a.afbreken_html("<h1>De plaatsvervanger</h1>", "-") == "<h1>De plaatsvervanger</h1>"
    assert a.soorten == frozenset({"naad"})
    # The syllables are there whatever is kept.
    assert a.lettergrepen("ramen") == ["ra", "men"]
    b = Afbreker(soorten=["na_voorvoegsel", "voor_achtervoegsel"])
    assert b.inserted("gevaarlijk") == "ge-vaar-lijk"
    assert b.positions("Debian-systeem") == []
    assert Afbreker(soorten=()).positions("ramen") == []
    assert Afbreker(soorten="naad,uitzondering", exceptions=["pro-gram-ma"]).inserted("programma") == "pro-gram-ma"
    assert Afbreker().soorten is None
    b.soorten = None
    assert b.inserted("gevaarlijk") == "ge-vaar-lijk"


def test_gelijk_en_pickle():
    a = Afbreker(soorten="naad,na_voorvoegsel")
    assert a == Afbreker(soorten=["na_voorvoegsel", "naad"])
    assert a != Afbreker()
    assert pickle.loads(pickle.dumps(a)) == a
    assert "soorten='na_voorvoegsel,naad'" in repr(a)


@pytest.mark.parametrize(
    "waarde,fout,tekst",
    [
        ("naden", ValueError, "no kind of break 'naden'"),
        ("naad,", ValueError, "no kind of break ''"),
        (["naad", 1], TypeError, "must be a str, not int"),
        (3, TypeError, "not int"),
    ],
)
def test_verkeerde_soorten(waarde, fout, tekst):
    with pytest.raises(fout, match=tekst):
        Afbreker(soorten=waarde)
    a = Afbreker()
    with pytest.raises(fout, match=tekst):
        a.soorten = waarde
    assert a.soorten is None


def test_module():
    assert kwistelaar.Afbreker.breeksoorten.__doc__.startswith("The breaks of positions(word)")
