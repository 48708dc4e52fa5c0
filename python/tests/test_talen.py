"""The language tags that are Dutch, as afbreken_html reads lang and xml:lang: the library's own decision."""

from pathlib import Path

import pytest

import kwistelaar

# The table the C++ library and the web package are held to as well.
TABEL = Path(__file__).resolve().parents[2] / "tests" / "talen.tsv"
BLANCO = {"\\t": "\t", "\\n": "\n", "\\r": "\r", "\\f": "\f"}


def _tabel():
    for regel in TABEL.read_text(encoding="utf-8").splitlines():
        if regel and not regel.startswith("#"):
            tag, nl = regel.split("\t")
            for teken, blanco in BLANCO.items():
                tag = tag.replace(teken, blanco)
            yield pytest.param(tag, nl == "ja", id=repr(tag))


@pytest.mark.parametrize("tag, nederlands", list(_tabel()))
def test_tabel(tag, nederlands):
    verwacht = "ra-men" if nederlands else "ramen"
    assert kwistelaar.afbreken_html(f'<p lang="{tag}">ramen</p>', "-") == f'<p lang="{tag}">{verwacht}</p>'
    if "\f" not in tag:  # which XML allows nowhere
        xhtml = f'<html xmlns="http://www.w3.org/1999/xhtml" xml:lang="{tag}"><body>'
        assert kwistelaar.afbreken_html(xhtml + "ramen</body></html>", "-") == xhtml + verwacht + "</body></html>"
