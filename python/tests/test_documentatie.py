"""The examples of docs/python.md and of the package's docstrings, run against the package as built."""

import doctest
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
