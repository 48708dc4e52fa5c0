"""python -m kwistelaar: the command afbreek's modes, for those who installed only the package.

    python -m kwistelaar [OPTIE]... [WOORD]...        # words, one line each
    python -m kwistelaar --text [OPTIE]... [BESTAND]...
    python -m kwistelaar --html [OPTIE]... [BESTAND]...

The same options, output, messages and exit status as afbreek (0: every
word divided, 1: some word not, 2: a usage, read or write error). Every
input is read whole, so --max-size (32 MiB unless it says otherwise) holds
for each of them.
"""

import argparse
import os
import stat
import sys

from . import Afbreker, __version__, _getoond
from ._kwistelaar import _grootste_html_document

MELDING = {
    "onregelmatig": "Onregelmatig gespeld woord, niet afbreekbaar.",
    "te_lang": "Woord te lang, niet afbreekbaar.",
}
WAAROM = {
    "te_groot": f"groter dan de parser leest ({_grootste_html_document} bytes als HTML, 2 GiB als XML)",
    "te_zwaar": "te zwaar om te ontleden, zoals elementen die tienduizenden diep genest zijn",
}


# As afbreek's: a file read whole takes a multiple of its size.
STANDAARD_MAX_GROOTTE = 32 << 20


class Gebruiksfout(Exception):
    pass


class TeGroot(Exception):
    pass


class Ontleder(argparse.ArgumentParser):
    def error(self, message):
        raise Gebruiksfout(message)


def aantal(waarde):
    if not waarde.isdigit():
        raise argparse.ArgumentTypeError(f"ongeldig aantal tekens: '{waarde}'")
    return int(waarde)


def grootte(waarde):
    """A number of bytes, with K, M or G for KiB, MiB or GiB, as afbreek reads it."""
    schuif = {"k": 10, "m": 20, "g": 30}.get(waarde[-1:].lower(), 0)
    getal = waarde[:-1] if schuif else waarde
    if not getal.isdigit() or not getal.isascii() or int(getal) == 0 or int(getal) << schuif >= 1 << 64:
        raise argparse.ArgumentTypeError(f"ongeldige grootte voor --max-size: '{waarde}'")
    return int(getal) << schuif


def grootte_getoond(n):
    for schuif, eenheid in ((30, "GiB"), (20, "MiB"), (10, "KiB")):
        if n % (1 << schuif) == 0:
            return f"{n >> schuif} {eenheid}"
    return f"{n} bytes"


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
    p.add_argument("--max-size", type=grootte, default=STANDAARD_MAX_GROOTTE, metavar="N",
                   help="een invoer of lijst met uitzonderingen van meer dan N bytes weigeren (standaard 32M)")
    p.add_argument("-V", "--version", action="version", version=f"kwistelaar {__version__}")
    p.add_argument("invoer", nargs="*", metavar="WOORD|BESTAND")
    return p


def lees_heel(f, grens):
    """All of f, or TeGroot past `grens` bytes: a regular file before it is read."""
    try:
        st = os.fstat(f.fileno())
        if stat.S_ISREG(st.st_mode) and st.st_size - f.tell() > grens:
            raise TeGroot()
    except (AttributeError, OSError, ValueError):
        pass  # no descriptor, such as a stream in memory: the read below still counts
    inhoud = f.read(grens + 1)
    if len(inhoud) > grens:
        raise TeGroot()
    return inhoud


def lees(naam, stdin, grens):
    if naam == "-":
        return lees_heel(stdin, grens), "standaardinvoer"
    with open(naam, "rb") as f:
        return lees_heel(f, grens), _getoond(naam)


def zelfde_als_uitvoer(namen, stdin, stdout, stderr, naam):
    """Whether an input is the file standard output goes to, by afbreek's rule:
    the same device and inode, where the output is a regular file. With > the
    shell has emptied it already; refused before anything is written."""
    try:
        u = os.fstat(stdout.fileno())
    except (AttributeError, OSError, ValueError):
        return False
    if not stat.S_ISREG(u.st_mode):
        return False
    for bestand in namen:
        try:
            st = os.fstat(stdin.fileno()) if bestand == "-" else os.stat(bestand)
        except (AttributeError, OSError, ValueError):
            continue
        if (st.st_dev, st.st_ino) != (u.st_dev, u.st_ino):
            continue
        geleegd = u.st_size == 0 and not _aanvullend(stdout)
        getoond = "standaardinvoer" if bestand == "-" else _getoond(bestand)
        extra = ", dat de shell met > al heeft leeggemaakt" if geleegd else ""
        print(f"{naam}: {getoond}: invoer en uitvoer zijn hetzelfde bestand{extra}; herschrijf een bestand met afbreek --in-place",
              file=stderr)
        return True
    return False


def _aanvullend(stroom):
    """Whether the stream was opened with >> rather than >."""
    try:
        import fcntl

        return bool(fcntl.fcntl(stroom.fileno(), fcntl.F_GETFL) & os.O_APPEND)
    except (ImportError, OSError):
        return False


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
    invoer = (a.invoer or ["-"]) if a.text or a.html else ([] if a.invoer else ["-"])
    if zelfde_als_uitvoer(invoer + a.exceptions, stdin, stdout, stderr, naam):
        return 2
    # The file being worked on, for the message when memory runs out.
    bezig = [None]
    try:
        return voer_uit(a, stdin, stdout, stderr, naam, bezig)
    except MemoryError:
        print(f"{naam}: geheugen vol" + (f": {_getoond(bezig[0])}" if bezig[0] else ""), file=stderr)
        return 2


def voer_uit(a, stdin, stdout, stderr, naam, bezig):
    te_groot = f"groter dan {grootte_getoond(a.max_size)}"
    regels = []
    for pad in a.exceptions:
        bezig[0] = pad
        try:
            with open(pad, "rb") as f:
                inhoud = lees_heel(f, a.max_size)
            # Read alone, so that a message names its file and line.
            Afbreker(exceptions=pad)
            regels.append(inhoud.decode("utf-8"))
        except TeGroot:
            print(f"{naam}: {_getoond(pad)}: {te_groot} (een grotere grens geeft --max-size)", file=stderr)
            return 2
        except OSError as e:
            print(f"{naam}: kan '{_getoond(pad)}' niet openen: {waarom(e)}", file=stderr)
            return 2
        except ValueError as e:
            print(f"{naam}: {e}", file=stderr)
            return 2
    bezig[0] = None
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
                bezig[0] = "standaardinvoer" if bestand == "-" else bestand
                try:
                    inhoud, getoond = lees(bestand, stdin, a.max_size)
                except TeGroot:
                    print(f"{naam}: {_getoond(bezig[0])}: {te_groot}; overgeslagen (een grotere grens geeft --max-size)",
                          file=stderr)
                    status = 2
                    continue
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
                bezig[0] = "standaardinvoer"
                try:
                    inhoud = lees_heel(stdin, a.max_size)
                except TeGroot:
                    print(f"{naam}: standaardinvoer: {te_groot} (een grotere grens geeft --max-size)", file=stderr)
                    return 2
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
