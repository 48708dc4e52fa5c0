"""The examples of docs/python.md and of the package's docstrings, run against the package as built."""

import doctest
import inspect
from pathlib import Path

import pytest

import kwistelaar

PAGINA = Path(__file__).resolve().parents[2] / "docs" / "python.md"


def test_voorbeelden_van_de_pagina():
    pytest.importorskip("pandas")
    tekst = PAGINA.read_text(encoding="utf-8")
    test = doctest.DocTestParser().get_doctest(tekst, {}, "docs/python.md", str(PAGINA), 0)
    assert len(test.examples) > 30
    runner = doctest.DocTestRunner(optionflags=doctest.ELLIPSIS)
    runner.run(test)
    assert runner.summarize(verbose=False).failed == 0


def test_voorbeelden_van_de_docstrings():
    uitkomst = doctest.testmod(kwistelaar)
    assert uitkomst.failed == 0 and uitkomst.attempted > 0


def test_elke_naam_heeft_uitleg():
    publiek = [kwistelaar, kwistelaar.Afbreker, kwistelaar.Leesbaarheid]
    publiek += [getattr(kwistelaar, n) for n in kwistelaar.__all__ if n != "__version__"]
    publiek += [getattr(kwistelaar.Afbreker, n) for n in dir(kwistelaar.Afbreker) if not n.startswith("_")]
    assert [p for p in publiek if not (p.__doc__ or "").strip()] == []


def test_de_scheiding_van_de_stub_is_die_van_de_bibliotheek():
    # The stub writes the defaults out for help() and type checkers; the
    # library owns them: "-" for one word, the soft hyphen in running text.
    from kwistelaar import _kwistelaar

    gezien = []
    for doel in [kwistelaar.Afbreker, kwistelaar]:
        for naam in dir(doel):
            functie = getattr(doel, naam)
            if naam.startswith("_") or not callable(functie):
                continue
            try:
                parameter = inspect.signature(functie).parameters.get("hyphen")
            except (TypeError, ValueError):
                continue
            if parameter is None or parameter.default is None:
                continue
            verwacht = _kwistelaar._scheiding_tekst if naam == "afbreken" else _kwistelaar._scheiding_woord
            gezien.append((naam, parameter.default == verwacht))
    assert {n for n, _ in gezien} >= {"afbreken", "inserted", "wrap", "per_woord"}
    assert [n for n, goed in gezien if not goed] == []
