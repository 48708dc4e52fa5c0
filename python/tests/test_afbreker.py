"""The methods of an Afbreker and the module's functions, on a table of words."""

import os
import pickle
import unicodedata

import pyphen
import pytest

import kwistelaar
from kwistelaar import Afbreker


def nfd(woord):
    return unicodedata.normalize("NFD", woord)


# word, left, right, positions, lettergrepen, afloop
WOORDEN = [
    ("lettergrepen", 2, 2, [3, 6, 9], ["let", "ter", "gre", "pen"], "afgebroken"),
    ("Zeeën", 2, 2, [3], ["Zee", "ën"], "afgebroken"),
    ("evenals", 2, 2, [4], ["e", "ven", "als"], "afgebroken"),
    ("evenals", 1, 1, [1, 4], ["e", "ven", "als"], "afgebroken"),
    ("evenals", 2, 4, [], ["e", "ven", "als"], "afgebroken"),
    ("ramen", 3, 1, [], ["ra", "men"], "afgebroken"),
    # Capitals stay whole as in running text, but have syllables.
    ("NATO", 2, 2, [], ["NA", "TO"], "afgebroken"),
    ("ramp", 1, 1, [], ["ramp"], "afgebroken"),
    ("", 1, 1, [], [], "afgebroken"),
    # ĳ is one character, to the minimums and in the offsets.
    ("ĳsland", 1, 1, [1], ["ĳ", "sland"], "afgebroken"),
    ("ĳsland", 2, 2, [], ["ĳ", "sland"], "afgebroken"),
    ("bĳten", 2, 2, [2], ["bĳ", "ten"], "afgebroken"),
    ("bijten", 2, 2, [3], ["bij", "ten"], "afgebroken"),
    # A decomposed ö is two characters of the str, one to the minimums.
    ("coöperatie", 1, 1, [2, 3, 5, 7], ["co", "ö", "pe", "ra", "tie"], "afgebroken"),
    (nfd("coöperatie"), 1, 1, [2, 4, 6, 8], ["co", nfd("ö"), "pe", "ra", "tie"], "afgebroken"),
    (nfd("coöperatie"), 4, 1, [6, 8], ["co", nfd("ö"), "pe", "ra", "tie"], "afgebroken"),
    (nfd("naïef"), 2, 3, [2], ["na", nfd("ï"), "ef"], "afgebroken"),
    (nfd("reëel"), 3, 2, [4], ["re", nfd("ë"), "el"], "afgebroken"),
    ("café", 1, 1, [], None, "onregelmatig"),
    ("s", 1, 1, [], None, "onregelmatig"),
    ("x" * 300, 1, 1, [], None, "te_lang"),
    ("ramen" * 60, 1, 1, [], None, "te_lang"),
]


# The table holds the syllable rules' divisions; TYPOGRAFISCH below, the
# typographic rules that hyphenate by default.
@pytest.mark.parametrize("woord, left, right, breuken, grepen, afloop", WOORDEN)
def test_methoden(woord, left, right, breuken, grepen, afloop):
    a = Afbreker(left=left, right=right, regels="lettergrepen")
    assert a.positions(woord) == breuken
    stukken = [woord[i:j] for i, j in zip([0] + breuken, breuken + [len(woord)])]
    assert a.inserted(woord, hyphen="=") == "=".join(stukken)
    assert a.lettergrepen(woord) == grepen
    assert a.afloop(woord) == afloop
    assert list(a.iterate(woord)) == [(woord[:p], woord[p:]) for p in reversed(breuken)]


@pytest.mark.parametrize("woord", ["lettergrepen", "Zeeën", "ĳsland", "café", "ramp", nfd("coöperatie")])
def test_modulefuncties_op_een_standaard_afbreker(woord):
    a = Afbreker()
    assert kwistelaar.lettergrepen(woord) == a.lettergrepen(woord)
    assert kwistelaar.afloop(woord) == a.afloop(woord)
    assert kwistelaar.afbreken(woord) == a.afbreken(woord)


def test_defaults_zijn_die_van_pyphen():
    a = Afbreker()
    assert (a.left, a.right) == (2, 2)
    assert a.inserted("lettergrepen") == "let-ter-gre-pen"
    assert a.wrap("lettergrepen", 9) == ("letter-", "grepen")


@pytest.mark.parametrize(
    "woord, width, hyphen, verwacht",
    [
        ("lettergrepen", 10, "-", ("lettergre-", "pen")),  # the longest first part that fits
        ("lettergrepen", 9, "-", ("letter-", "grepen")),
        ("lettergrepen", 4, "-", ("let-", "tergrepen")),
        ("lettergrepen", 3, "-", None),  # no first part fits
        ("lettergrepen", 100, "-", ("lettergre-", "pen")),  # even when the whole word would fit
        ("lettergrepen", 10, "\u00ad\u00ad", ("letter\u00ad\u00ad", "grepen")),  # the hyphen counts
        ("ramp", 10, "-", None),  # no break
        ("café", 10, "-", ("ca-", "fé")),
    ],
)
def test_wrap(woord, width, hyphen, verwacht):
    assert Afbreker().wrap(woord, width, hyphen) == verwacht


def test_iterate_van_de_laatste_breuk_naar_de_eerste():
    a = Afbreker()
    assert list(a.iterate("lettergrepen")) == [("lettergre", "pen"), ("letter", "grepen"), ("let", "tergrepen")]
    assert list(a("lettergrepen")) == list(a.iterate("lettergrepen"))
    assert list(a.iterate("café")) == [("ca", "fé")]
    assert list(Afbreker(regels="lettergrepen").iterate("café")) == []


@pytest.fixture(scope="module")
def pyphen_met_onze_breuken(tmp_path_factory):
    """Pyphen's own methods on the breaks of an Afbreker: what an Afbreker must answer."""
    patronen = tmp_path_factory.mktemp("pyphen") / "leeg.dic"
    patronen.write_text("UTF-8\n1q\n", encoding="utf-8")

    def maak(afbreker):
        class Nagebootst(pyphen.Pyphen):
            def positions(self, word):
                return [pyphen.DataInt(p) for p in afbreker.positions(word)]

        return Nagebootst(filename=str(patronen), left=afbreker.left, right=afbreker.right)

    return maak


@pytest.mark.parametrize("left, right", [(2, 2), (1, 1), (3, 4)])
@pytest.mark.parametrize("woord", ["lettergrepen", "Zeeën", "bĳten", nfd("coöperatie"), "ramp", "café", ""])
def test_zelfde_uitkomsten_als_pyphen(pyphen_met_onze_breuken, woord, left, right):
    a = Afbreker(left, right)
    p = pyphen_met_onze_breuken(a)
    assert a.inserted(woord) == p.inserted(woord)
    assert a.inserted(woord, "\u00ad") == p.inserted(woord, "\u00ad")
    assert list(a.iterate(woord)) == list(p.iterate(woord))
    for width in range(len(woord) + 3):
        assert a.wrap(woord, width) == p.wrap(woord, width)
        assert a.wrap(woord, width, hyphen="--") == p.wrap(woord, width, hyphen="--")


@pytest.mark.parametrize(
    "aanroep",
    [
        lambda a: a.positions(b"ramen"),
        lambda a: a.inserted(bytearray(b"ramen")),
        lambda a: a.inserted("ramen", hyphen=b"-"),
        lambda a: a.iterate(None),
        lambda a: a.wrap(5, 3),
        lambda a: a.wrap("ramen", 3, hyphen=45),
        lambda a: a.lettergrepen(["ramen"]),
        lambda a: a.afloop(1.5),
        lambda a: a.afbreken(b"De ramen."),
        lambda a: a.afbreken("De ramen.", hyphen=None),
        lambda a: a.afbreken_html(b"<p>ramen</p>"),
        lambda a: kwistelaar.lettergrepen(b"ramen"),
    ],
)
def test_alleen_str(aanroep):
    with pytest.raises(TypeError, match=r"must be str, not \w+"):
        aanroep(Afbreker())


def test_bytes_krijgt_een_hint():
    with pytest.raises(TypeError, match=r"^Afbreker.positions\(\): word must be str, not bytes \(decode it first\)$"):
        Afbreker().positions(b"ramen")


@pytest.mark.parametrize(
    "argumenten, fout, boodschap",
    [
        ({"left": -1}, ValueError, "left must be 0 or more, not -1"),
        ({"right": -5}, ValueError, "right must be 0 or more, not -5"),
        ({"left": 1.0}, TypeError, "left must be an int, not float"),
        ({"right": "2"}, TypeError, "right must be an int, not str"),
        ({"exceptions": 5}, TypeError, "exceptions must be a path or an iterable of str, not int"),
        ({"exceptions": ["twee-de", 5]}, TypeError, "exceptions: entry 2 must be str, not int"),
        ({"exceptions": ["twee-de\nca-fé"]}, ValueError, "exceptions: entry 1 holds a line break"),
    ],
)
def test_verkeerde_argumenten(argumenten, fout, boodschap):
    with pytest.raises(fout, match=boodschap):
        Afbreker(**argumenten)


def test_minimums_zijn_te_zetten():
    a = Afbreker(regels="lettergrepen")
    a.left = 1
    assert a.positions("evenals") == [1, 4]
    a.right = 2**64 - 1  # more than any word has: no break
    assert a.positions("evenals") == []
    with pytest.raises(OverflowError, match="right must be at most 18446744073709551615, not 18446744073709551616"):
        a.right = 2**64
    with pytest.raises(ValueError):
        a.left = -1
    assert a.left == 1


def test_afbreken_lopende_tekst():
    tekst = "De assistent-leraar zag Zeeën bij IJsland, auto's en een café.\n"
    assert Afbreker(1, 1).afbreken(tekst, "-") == "De as-sis-tent-le-raar zag Zee-ën bij IJs-land, au-to's en een ca-fé.\n"
    # The Afbreker's minimums apply to running text too.
    assert Afbreker(2, 3).afbreken(tekst, "-") == "De as-sis-tent-le-raar zag Zeeën bij IJs-land, auto's en een café.\n"
    assert (
        Afbreker(1, 1, regels="lettergrepen").afbreken(tekst, "-")
        == "De as-si-stent-le-raar zag Zee-ën bij IJ-sland, au-to's en een café.\n"
    )
    assert Afbreker().afbreken("ramen") == "ra\u00admen"


@pytest.mark.parametrize("tekst", ["ra\udc80men lettergrepen\udcff", "\ud800", "ramen\x00ramen", "", "\U0001f600 ramen"])
def test_afbreken_verliest_niets(tekst):
    # Lone surrogates (os.fsdecode's way with bytes that are not UTF-8), NUL
    # and the empty text come back as they were, hyphens aside.
    uit = Afbreker(1, 1).afbreken(tekst, "|")
    assert uit.replace("|", "") == tekst


@pytest.mark.parametrize(
    "woord, breuken, grepen",
    [("ra\udc80men", [], ["ra\udc80", "men"]), ("\udcff", [], []), ("ramen\x00", [2], ["ra", "men\x00"])],
)
def test_woord_met_surrogaat_of_nul(woord, breuken, grepen):
    # Neither is a letter: they part words as punctuation does, and are kept.
    a = Afbreker(1, 1)
    assert a.positions(woord) == breuken
    assert a.lettergrepen(woord) == grepen


def test_pickle_geeft_dezelfde_afbreker():
    a = pickle.loads(pickle.dumps(Afbreker(3, 1, regels="lettergrepen")))
    assert isinstance(a, Afbreker)
    assert (a.left, a.right, a.regels) == (3, 1, "lettergrepen")
    assert a.positions("evenals") == [4]
    assert a == Afbreker(3, 1, regels="lettergrepen") != Afbreker(3, 1)


class TestUitzonderingen:
    """The argument exceptions= as far as Python reads it, and what it does once the library has exceptions."""

    def test_ontbrekend_bestand(self, tmp_path):
        with pytest.raises(FileNotFoundError):
            Afbreker(exceptions=tmp_path / "geen.txt")

    def test_bestand_dat_geen_utf8_is(self, tmp_path):
        pad = tmp_path / "uitzonderingen.txt"
        pad.write_bytes(b"twee-de\nca-f\xe9\n")
        with pytest.raises(ValueError, match=r"uitzonderingen.txt:2: not UTF-8"):
            Afbreker(exceptions=pad)

    @pytest.mark.parametrize("vorm", ["pad", "str", "bytes", "lijst", "generator"])
    def test_uitzonderingen_gelden(self, tmp_path, vorm):
        regels = ["# rangtelwoorden", "twee-de", "ca-fé", "ramen"]
        pad = tmp_path / "uitzonderingen.txt"
        pad.write_text("\n".join(regels) + "\n", encoding="utf-8")
        exceptions = {
            "pad": pad,
            "str": str(pad),
            "bytes": os.fsencode(pad),
            "lijst": regels,
            "generator": (r for r in regels),
        }[vorm]
        a = Afbreker(left=1, right=1, exceptions=exceptions)
        assert a.inserted("tweede") == "twee-de"
        assert a.lettergrepen("café") == ["ca", "fé"]
        assert a.positions("ramen") == []  # an entry without hyphen: never divided
        assert a.afbreken("een tweede café", "-") == "een twee-de ca-fé"
        assert pickle.loads(pickle.dumps(a)).inserted("tweede") == "twee-de"

    def test_fout_noemt_bron_en_regel(self, tmp_path):
        pad = tmp_path / "uitzonderingen.txt"
        pad.write_text("twee-de\ntwee--de\n", encoding="utf-8")
        with pytest.raises(ValueError, match=r"uitzonderingen.txt.*2"):
            Afbreker(exceptions=pad)


def test_afbreken_html():
    document = '<p title="ramen">De <b>lettergrepen</b> &amp; ramen <code>ramen</code></p>'
    uit = kwistelaar.afbreken_html(document)
    assert uit == '<p title="ramen">De <b>let\u00adter\u00adgre\u00adpen</b> &amp; ra\u00admen <code>ramen</code></p>'
    assert Afbreker(left=3).afbreken_html("<p>ramen lettergrepen</p>") == "<p>ramen let\u00adter\u00adgre\u00adpen</p>"


@pytest.mark.parametrize(
    "document, boodschap",
    [
        # A str is decoded already; a declared 8-bit encoding would misread it.
        ('<meta charset="windows-1252"><p>ramen</p>', "declares the encoding 'windows-1252', but a str is Unicode"),
        ('<meta charset="koi8-r"><p>ramen</p>', "declares the encoding 'koi8-r', which is not read"),
        ('<meta charset="x\u200by"><p>ramen</p>', r"declares the encoding 'x\\u200by'"),  # shown escaped
        ("<p>ramen \ud800 lettergrepen</p>", r"lone surrogate, \\uD800, at character 9"),
        ("<div>" * 100_000 + "ramen", "too heavy to parse"),
        # Read as XML by its declaration, and cut off: never handed back as if divided.
        ('<?xml version="1.0"?><html xmlns="http://www.w3.org/1999/xhtml"><body><p>ramen</p>', "not well-formed"),
        ("PK\x03\x04rest", "zip archive"),
    ],
)
def test_afbreken_html_zegt_wat_er_is(document, boodschap):
    with pytest.raises(ValueError, match=boodschap):
        kwistelaar.afbreken_html(document)


def test_afbreken_html_te_groot():
    # Refused before gumbo sees it: past its billionth step, which about a
    # gigabyte of text reaches, gumbo aborts the interpreter.
    with pytest.raises(ValueError, match="too large: 200000001 bytes in UTF-8, and at most 200000000 are read as HTML"):
        kwistelaar.afbreken_html("a" * 200_000_001)


def test_afbreken_html_met_streep():
    assert kwistelaar.afbreken_html("<p>lettergrepen</p>", "-") == "<p>let-ter-gre-pen</p>"
    assert Afbreker(1, 1, regels="lettergrepen").afbreken_html("<p>evenals</p>", hyphen="|") == "<p>e|ven|als</p>"
    assert Afbreker().afbreken_html("<p>systeem</p>", hyphen="|") == "<p>sys|teem</p>"


def test_groot_html_document_zoals_klein():
    # Large documents are divided on a thread of their own: the same result.
    stuk = "<p>De <b>lettergrepen</b> &amp; ramen <code>ramen</code></p>\n"
    groot = stuk * 30_000
    assert len(groot.encode()) > 1 << 20
    assert kwistelaar.afbreken_html(groot) == kwistelaar.afbreken_html(stuk) * 30_000


@pytest.mark.parametrize(
    "aanroep, fout, boodschap",
    [
        (lambda a: a.wrap("ramen", None), TypeError, r"width must be an int, not NoneType"),
        (lambda a: a.wrap("ramen", 3.0), TypeError, r"width must be an int, not float"),
        (lambda a: Afbreker(10**20, 2), OverflowError, "left must be at most 18446744073709551615"),
        (lambda a: Afbreker(hoofdletters=1), TypeError, "hoofdletters must be a bool"),
    ],
)
def test_kleine_fouten(aanroep, fout, boodschap):
    with pytest.raises(fout, match=boodschap):
        aanroep(Afbreker())


def test_gelijkheid():
    assert Afbreker() == Afbreker(2, 2)
    assert Afbreker(exceptions=["twee-de"]) == Afbreker(exceptions=["twee-de"])
    assert Afbreker() != Afbreker(1, 2)
    assert Afbreker() != Afbreker(hoofdletters=True)
    assert Afbreker() != Afbreker(exceptions=["twee-de"])
    assert Afbreker() != "Afbreker()"
    a = Afbreker()
    a.left = 1
    assert a == Afbreker(1, 2)
    with pytest.raises(TypeError, match="unhashable"):
        hash(a)


# The typographic rules hyphenate by default; syllables are still counted by
# the syllable rules unless regels says otherwise.
TYPOGRAFISCH = [
    ("systeem", [3], ["sy", "steem"], ["sys", "teem"]),
    ("bestandsnaam", [2, 8], ["be", "stand", "snaam"], ["be", "stands", "naam"]),
    ("café", [2], None, ["ca", "fé"]),
    ("Zeeën", [3], ["Zee", "ën"], ["Zee", "ën"]),
]


@pytest.mark.parametrize("woord, breuken, grepen, typografische_grepen", TYPOGRAFISCH)
def test_regels(woord, breuken, grepen, typografische_grepen):
    assert Afbreker().positions(woord) == breuken
    assert Afbreker(regels="typografisch").positions(woord) == breuken
    assert Afbreker().lettergrepen(woord) == grepen
    assert Afbreker(regels="typografisch").lettergrepen(woord) == typografische_grepen


def test_regels_fout():
    with pytest.raises(ValueError, match="regels must be 'lettergrepen' or 'typografisch', not 'woordenboek'"):
        Afbreker(regels="woordenboek")
    with pytest.raises(TypeError, match="regels must be a str or None"):
        Afbreker(regels=1)
