"""Tokens as Pyphen's users pass them: text split on white space, punctuation and all."""

import gettext
import random
import re
import subprocess
import unicodedata
from pathlib import Path

import pytest

import kwistelaar
from kwistelaar import Afbreker

# token, inserted by Afbreker(), lettergrepen
TOKENS = [
    ("Ramen.", "Ra-men.", ["Ra", "men."]),
    ("(lettergrepen)", "(let-ter-gre-pen)", ["(let", "ter", "gre", "pen)"]),
    ('"Ramen,"', '"Ra-men,"', ['"Ra', 'men,"']),
    ("«Ramen»", "«Ra-men»", ["«Ra", "men»"]),
    ("programma's", "pro-gram-ma's", ["pro", "gram", "ma's"]),
    ("auto’s", "au-to’s", ["au", "to’s"]),
    # A hyphen between words is a break, as Pyphen has it (De-bi-an--sys-teem).
    ("Debian-systeem", "De-bi-an--sys-teem", ["De", "bi", "an-", "sy", "steem"]),
    ("e-mail", "e--mail", ["e-", "mail"]),
    ("Noord-Holland", "Noord--Hol-land", ["Noord-", "Hol", "land"]),
    ("NAVO-top", "NAVO--top", ["NA", "VO-", "top"]),
    ("half-", "half-", ["half-"]),
    ("-achtig", "-ach-tig", ["-ach", "tig"]),
    ("10-jarige", "10-ja-ri-ge", ["10-ja", "ri", "ge"]),
    ("2de", "2de", ["2de"]),
    # Letters mixed with digits are technical text, which stays whole.
    ("ramen2", "ramen2", ["ra", "men2"]),
    ("Zeeën", "Zee-ën", ["Zee", "ën"]),
    (unicodedata.normalize("NFD", "coöperatie,"), unicodedata.normalize("NFD", "co-ö-pe-ra-tie,"),
     ["co", unicodedata.normalize("NFD", "ö"), "pe", "ra", "tie,"]),
    ("IJsland.", "IJs-land.", ["IJ", "sland."]),
    ("lettergrepen—ramen", "let-ter-gre-pen—ra-men", ["let", "ter", "gre", "pen—", "ra", "men"]),
    # What running text leaves whole stays whole; its syllables are still there.
    ("NAVO", "NAVO", ["NA", "VO"]),
    ("GitHub", "GitHub", ["Gi", "tHub"]),
    ("www.lettergrepen.nl", "www.lettergrepen.nl", ["www.let", "ter", "gre", "pen.nl"]),
    ("https://lettergrepen-ramen.nl/", "https://lettergrepen-ramen.nl/", ["https://let", "ter", "gre", "pen-", "ra", "men.nl/"]),
    ("ra\u00admen", "ra\u00admen", None),
    ("één", "één", None),
    ("...", "...", []),
]


@pytest.mark.parametrize("token, ingevoegd, grepen", TOKENS)
def test_token(token, ingevoegd, grepen):
    a = Afbreker()
    assert a.inserted(token) == ingevoegd
    breuken = a.positions(token)
    assert "-".join(token[i:j] for i, j in zip([0] + breuken, breuken + [len(token)])) == ingevoegd
    assert a.lettergrepen(token) == grepen
    # Running text divides the words of the token alike; the breaks after a
    # hyphen are the only ones it does not put in.
    zonder_streep = [p for p in breuken if token[p - 1] not in "-\u2010"]
    assert _breuken_in(a.afbreken(token, "\x1f"), "\x1f") == zonder_streep


def _breuken_in(tekst, streep):
    stukken = tekst.split(streep)
    return [sum(len(s) for s in stukken[: i + 1]) for i in range(len(stukken) - 1)]


# The table the C++ library and the web package are held to as well.
TABEL = Path(__file__).resolve().parents[2] / "tests" / "tokens.tsv"
PUNT = "\u00b7"


def _tabel():
    for regel in TABEL.read_text(encoding="utf-8").splitlines():
        if regel and not regel.startswith("#"):
            yield regel.split("\t")


def _zonder_streepbreuken(gemerkt):
    return gemerkt.replace("-" + PUNT, "-").replace("\u2010" + PUNT, "\u2010")


@pytest.mark.parametrize("token, breuken, grepen, aantal, afloop", list(_tabel()))
def test_tabel(token, breuken, grepen, aantal, afloop):
    a = Afbreker()
    assert a.inserted(token, PUNT) == breuken
    assert a.afbreken(token, PUNT) == _zonder_streepbreuken(breuken)
    assert a.tel_lettergrepen(token) == int(aantal)
    assert a.afloop(token) == afloop
    if grepen == "geschat":
        assert a.lettergrepen(token) is None
        assert a.tel_lettergrepen(token, schatten=False) is None
    else:
        assert a.lettergrepen(token) == (grepen.split(PUNT) if int(aantal) else [])
        assert a.tel_lettergrepen(token, schatten=False) == int(aantal)


def test_tabel_door_afbreek(afbreek):
    """afbreek --text puts in the same breaks, but for those after a hyphen."""
    rijen = list(_tabel())
    tekst = "\n".join(t for t, *_ in rijen) + "\n"
    uit = subprocess.run([afbreek, "--text", f"--separator={PUNT}"], input=tekst.encode(),
                         capture_output=True, check=True).stdout.decode()
    assert uit.split("\n")[:-1] == [_zonder_streepbreuken(b) for _, b, *_ in rijen]


@pytest.mark.parametrize(
    "token, left, right, hoofdletters, breuken",
    [
        ("e-mail", 3, 2, False, []),  # the hyphen counts as a character before the break
        ("e-mail", 2, 5, False, []),
        ("NAVO-top", 2, 2, True, [2, 5]),
        ("GitHub,", 2, 2, True, [2]),
        ("Debian-systeem", 1, 1, False, [2, 4, 7, 10]),
    ],
)
def test_minimums_en_hoofdletters(token, left, right, hoofdletters, breuken):
    assert Afbreker(left, right, hoofdletters=hoofdletters).positions(token) == breuken


WOORD = re.compile(r"[^\W\d_](?:[^\W\d_]|[\u0300-\u036f\u00ad])*")


def _klinkers(woord):
    kaal = "".join(c for c in unicodedata.normalize("NFKD", woord.lower()) if not unicodedata.combining(c))
    return len(re.findall("[aeiouy]+", kaal))


def _korpus_mo():
    """Dutch running text of the machine: the translations of its programs."""
    teksten = []
    for pad in sorted(Path("/usr/share/locale/nl/LC_MESSAGES").glob("*.mo")):
        try:
            with open(pad, "rb") as f:
                vertaling = gettext.GNUTranslations(f)
        except (OSError, UnicodeDecodeError, ValueError):
            continue
        teksten += [t for t in vertaling._catalog.values() if isinstance(t, str)]
    return "\n".join(teksten)


def _korpus_woordenlijst(woorden):
    """The word list as sentences, with the punctuation, digits, apostrophes and hyphens of real text."""
    kans = random.Random(20)
    zinnen = []
    for begin in range(0, len(woorden), 12):
        zin = []
        for w in woorden[begin : begin + 12]:
            keuze = kans.random()
            if keuze < 0.05:
                w = f'"{w}"'
            elif keuze < 0.1:
                w = f"({w}),"
            elif keuze < 0.15:
                w += "'s"
            elif keuze < 0.2 and zin:
                w = zin.pop() + "-" + w
            elif keuze < 0.23:
                w = f"{kans.randint(2, 99)}-{w}"
            zin.append(w)
        zinnen.append(" ".join(zin).capitalize() + kans.choice([".", "!", "?", "...", ";"]))
    return "\n".join(zinnen) + "\n"


@pytest.fixture(scope="module", params=["vertalingen", "woordenlijst"])
def korpus(request, woorden):
    if request.param == "vertalingen":
        tekst = _korpus_mo()
        if len(tekst.split()) < 10000:
            pytest.skip("no Dutch translations in /usr/share/locale/nl")
        return tekst
    return _korpus_woordenlijst(woorden)


def test_korpus_op_witruimte_gesplitst(afbreek, korpus):
    """Every break running text puts into a token, positions gives too; the syllables add up to afbreek's."""
    streep = "\ue000"
    assert streep not in korpus
    a = Afbreker()
    uit = subprocess.run([afbreek, "--text", f"--separator={streep}"], input=korpus.encode(),
                         capture_output=True, check=True).stdout.decode()
    tokens = korpus.split()
    lopend = uit.split()
    assert len(lopend) == len(tokens)
    gemist = []
    for token, afgebroken in zip(tokens, lopend):
        breuken = a.positions(token)
        verwacht = _breuken_in(afgebroken, streep)
        if not set(verwacht) <= set(breuken) or any(token[p - 1] not in "-\u2010" for p in set(breuken) - set(verwacht)):
            gemist.append((token, afgebroken, breuken))
    assert gemist[:20] == []

    # Syllables: afbreek at minimums 1 with capitals divided counts a word
    # it divides as its breaks and one. A word it does not break is counted
    # alone: one if the rules divide it into one syllable, else by its vowels.
    uit = subprocess.run([afbreek, "--text", "--rules=lettergrepen", f"--separator={streep}", "--caps", "--min-left=1", "--min-right=1"],
                         input=korpus.encode(), capture_output=True, check=True).stdout.decode()
    van_afbreek = 0
    for token in uit.split():
        kaal = token.replace(streep, "")
        plaatsen = _breuken_in(token, streep)
        grepen = None
        for m in WOORD.finditer(kaal):
            binnen = sum(1 for p in plaatsen if m.start() < p < m.end())
            if binnen:
                van_woord = binnen + 1
            elif kwistelaar.afloop(m.group()) == "afgebroken":
                van_woord = kwistelaar.tel_lettergrepen(m.group())
            else:
                van_woord = _klinkers(m.group())
            grepen = (grepen or 0) + van_woord
        van_afbreek += 0 if grepen is None else max(grepen, 1)
    van_ons = sum(kwistelaar.per_woord("tel_lettergrepen", tokens))
    print(f"{len(tokens)} tokens, {van_ons} syllables")
    assert van_ons == van_afbreek
