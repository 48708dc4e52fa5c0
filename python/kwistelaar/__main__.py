"""python -m kwistelaar: the command afbreek's modes, for those who installed only the package.

    python -m kwistelaar [OPTIE]... [WOORD]...        # words, one line each
    python -m kwistelaar --text [OPTIE]... [BESTAND]...
    python -m kwistelaar --html [OPTIE]... [BESTAND]...

The same options, output, messages and exit status as afbreek (0: every
word divided, 1: some word not, 2: a usage, read or write error).
"""

import argparse
import os
import sys

from . import Afbreker, __version__, _getoond

MELDING = {
    "onregelmatig": "Onregelmatig gespeld woord, niet afbreekbaar.",
    "te_lang": "Woord te lang, niet afbreekbaar.",
}
WAAROM = {
    "te_groot": "4 GiB of groter",
    "te_zwaar": "te zwaar om te ontleden, zoals elementen die tienduizenden diep genest zijn",
}


class Gebruiksfout(Exception):
    pass


class Ontleder(argparse.ArgumentParser):
    def error(self, message):
        raise Gebruiksfout(message)


def aantal(waarde):
    if not waarde.isdigit():
        raise argparse.ArgumentTypeError(f"ongeldig aantal tekens: '{waarde}'")
    return int(waarde)


def ontleder():
    p = Ontleder(
        prog="python -m kwistelaar",
        description="Breekt Nederlandse woorden af in lettergrepen, alleen volgens regels (zoals afbreek).",
    )
    p.add_argument("-t", "--text", action="store_true", help="lopende tekst afbreken")
    p.add_argument("--html", action="store_true", help="HTML- of XHTML-documenten afbreken")
    p.add_argument("-s", "--separator", metavar="TEKST", help="scheidingsteken (standaard - voor woorden, U+00AD voor tekst en HTML)")
    p.add_argument("--min-left", type=aantal, metavar="N", help="minstens N tekens voor de eerste afbreekplaats")
    p.add_argument("--min-right", type=aantal, metavar="N", help="minstens N tekens na de laatste")
    p.add_argument("--caps", action="store_true", help="met --text ook woorden in hoofdletters afbreken")
    p.add_argument("--exceptions", action="append", default=[], metavar="BESTAND", help="eigen afbrekingen uit BESTAND; mag vaker")
    p.add_argument("-V", "--version", action="version", version=f"kwistelaar {__version__}")
    p.add_argument("invoer", nargs="*", metavar="WOORD|BESTAND")
    return p


def lees(naam, stdin):
    if naam == "-":
        return stdin.read(), "standaardinvoer"
    with open(naam, "rb") as f:
        return f.read(), _getoond(naam)


def waarom(e):
    return _getoond(e.strerror or str(e))


def main(argv=None, stdin=None, stdout=None, stderr=None):
    stdin = stdin or sys.stdin.buffer
    stdout = stdout or sys.stdout.buffer
    stderr = stderr or sys.stderr
    naam = "python -m kwistelaar"
    try:
        a = ontleder().parse_args(argv)
        if a.text and a.html:
            raise Gebruiksfout("--text en --html gaan niet samen")
    except Gebruiksfout as e:
        # argparse names the arguments it refuses as they were given.
        print(f"{naam}: {_getoond(str(e))}", file=stderr)
        return 2
    regels = []
    for pad in a.exceptions:
        try:
            # Read alone first, so that a message names its file and line.
            Afbreker(exceptions=pad)
            with open(pad, "rb") as f:
                regels.append(f.read().decode("utf-8"))
        except OSError as e:
            print(f"{naam}: kan '{_getoond(pad)}' niet openen: {waarom(e)}", file=stderr)
            return 2
        except ValueError as e:
            print(f"{naam}: {e}", file=stderr)
            return 2
    try:
        # Later files win, as with afbreek: one list of all their entries in turn.
        uitzonderingen = "\n".join(regels).splitlines() if regels else None
        links = 2 if a.min_left is None else a.min_left
        rechts = 2 if a.min_right is None else a.min_right
        afbreker = Afbreker(links, rechts, exceptions=uitzonderingen, hoofdletters=a.caps)
    except (ValueError, OverflowError) as e:
        print(f"{naam}: {e}", file=stderr)
        return 2
    scheiding = a.separator
    status = 0
    try:
        if a.text or a.html:
            for bestand in a.invoer or ["-"]:
                try:
                    inhoud, getoond = lees(bestand, stdin)
                except OSError as e:
                    print(f"{naam}: kan '{_getoond(bestand)}' niet openen: {waarom(e)}", file=stderr)
                    status = 2
                    continue
                if a.text:
                    # Bytes that are not UTF-8 go through as they came.
                    tekst = inhoud.decode("utf-8", "surrogateescape")
                    uit = afbreker.afbreken(tekst, "\u00ad" if scheiding is None else scheiding)
                    stdout.write(uit.encode("utf-8", "surrogateescape"))
                else:
                    streep = None if scheiding is None else os.fsencode(scheiding)
                    uit, soort, codering, melding, regel, kolom = afbreker._afbreken_html_bytes(inhoud, streep)
                    if soort == "zip_archief":
                        # Not passed on, as afbreek does: its bytes are no document to write out.
                        print(f"{naam}: {getoond}: een zip-archief, geen HTML", file=stderr)
                        status = 2
                        continue
                    stdout.write(uit)
                    if soort != "afgebroken":
                        if soort == "niet_welgevormd":
                            reden = f"geen welgevormde XML: {_getoond(melding)} (regel {regel}, kolom {kolom})"
                        else:
                            reden = WAAROM.get(soort) or f"codering '{_getoond(codering)}' wordt niet gelezen"
                        print(f"{naam}: {getoond}: {reden}; ongewijzigd doorgegeven", file=stderr)
                        status = max(status, 1)
        else:
            woorden = [os.fsencode(w) for w in a.invoer] if a.invoer else None
            if woorden is None:
                inhoud = stdin.read()
                if inhoud.startswith(b"\xef\xbb\xbf"):
                    inhoud = inhoud[3:]
                woorden = inhoud.split(b"\n")
                if woorden and woorden[-1] == b"":
                    woorden.pop()
                woorden = [w[:-1] if w.endswith(b"\r") else w for w in woorden]
            streep = b"-" if scheiding is None else os.fsencode(scheiding)
            for w in woorden:
                soort, uit = afbreker._schrijf_deling(w, streep, a.min_left, a.min_right)
                if soort == "afgebroken":
                    stdout.write(uit + b"\n")
                else:
                    stdout.write(MELDING[soort].encode() + b"\n")
                    status = 1
        stdout.flush()
    except BrokenPipeError:
        return 2
    except OSError as e:
        print(f"{naam}: schrijven mislukt: {waarom(e)}", file=stderr)
        return 2
    return status


if __name__ == "__main__":
    sys.exit(main())
