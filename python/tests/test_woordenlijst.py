"""positions and inserted against `afbreek --text` on the whole of Debian's Dutch word list."""

import re
import subprocess
import unicodedata

import pytest

from kwistelaar import Afbreker

SCHEIDING = "\u00ad"


def woorden_in(regel):
    """The words of a line as afbreek --text reads them, with their offsets:
    runs of letters and the combining marks after them."""
    begin = None
    for i, c in enumerate(regel + " "):
        soort = unicodedata.category(c)[0]
        if soort == "L" or (soort == "M" and begin is not None):
            if begin is None:
                begin = i
        elif begin is not None:
            yield begin, regel[begin:i]
            begin = None


def is_technisch(reeks):
    """Whether afbreek --text leaves a stretch between white space whole as
    technical text: a '/' or '\\' between two letters or digits, a '.'
    between two letters, a '_', or a run of letters and digits mixing both
    that no hyphen follows (24/7-bereikbaarheid, nl.openoffice.org, Giro555)."""
    alnum = r"[^\W_]"
    letter = r"[^\W\d_]"
    if "_" in reeks or re.search(alnum + r"[/\\]" + alnum, reeks) or re.search(letter + r"\." + letter, reeks):
        return True
    for groep in re.finditer(r"[^\W_]+", reeks):
        tekst = groep.group()
        gemengd = any(c.isdigit() for c in tekst) and any(not c.isdigit() for c in tekst)
        if gemengd and reeks[groep.end() : groep.end() + 1] != "-":
            return True
    return False


def met_afbreker(a, regel):
    """The line with a's hyphens in every word, and the breaks as offsets into the line."""
    stukken, breuken, vorige = [], [], 0
    heel = [False] * len(regel)
    for reeks in re.finditer(r"\S+", regel):
        if is_technisch(reeks.group()):
            heel[reeks.start() : reeks.end()] = [True] * len(reeks.group())
    for begin, woord in woorden_in(regel):
        if heel[begin]:
            continue
        stukken += [regel[vorige:begin], a.inserted(woord, SCHEIDING)]
        breuken += [begin + p for p in a.positions(woord)]
        vorige = begin + len(woord)
    stukken.append(regel[vorige:])
    return "".join(stukken), breuken


def breuken_in(afgebroken):
    stukken = afgebroken.split(SCHEIDING)
    return [sum(len(s) for s in stukken[: i + 1]) for i in range(len(stukken) - 1)]


@pytest.fixture(scope="module")
def kent_caps(afbreek):
    hulp = subprocess.run([afbreek, "--help"], capture_output=True, text=True, check=True).stdout
    return "--caps" in hulp


@pytest.mark.parametrize("left, right", [(2, 2), (1, 1), (3, 2)])
def test_zelfde_als_afbreek_text(afbreek, kent_caps, woorden, left, right):
    # The word functions divide words in capitals, as Pyphen does; running
    # text may leave them whole unless --caps asks for them.
    opdracht = [afbreek, "--text", f"--min-left={left}", f"--min-right={right}"] + (["--caps"] if kent_caps else [])
    tekst = "\n".join(woorden) + "\n"
    uit = subprocess.run(opdracht, input=tekst.encode(), capture_output=True, check=True).stdout.decode()
    regels = uit.split("\n")[:-1]
    assert len(regels) == len(woorden)

    a = Afbreker(left, right, hoofdletters=kent_caps)
    verschillen = []
    for regel, afgebroken in zip(woorden, regels):
        onze, breuken = met_afbreker(a, regel)
        if (onze, breuken) != (afgebroken, breuken_in(afgebroken)):
            verschillen.append((regel, afgebroken, onze, breuken))
    assert verschillen[:20] == []


@pytest.mark.parametrize("left, right", [(2, 2), (1, 3)])
def test_afbreken_zelfde_als_afbreek_text(afbreek, woorden, left, right):
    # The list as one running text, with afbreek's own defaults but the minimums.
    tekst = "\n".join(woorden) + "\n"
    opdracht = [afbreek, "--text", f"--min-left={left}", f"--min-right={right}"]
    uit = subprocess.run(opdracht, input=tekst.encode(), capture_output=True, check=True).stdout.decode()
    assert Afbreker(left, right).afbreken(tekst) == uit
