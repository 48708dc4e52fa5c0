"""afbreek --epub on the test books, as a producer uses it: the Dutch
chapters divided, everything else byte for byte, a valid container, a
second run that changes nothing, and epubcheck's messages the same before
and after.
    boeken_test.py AFBREEK [EPUBCHECK.jar]"""
import re
import subprocess
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path

from maak import maak

AFBREEK = sys.argv[1]
EPUBCHECK = sys.argv[2] if len(sys.argv) > 2 and sys.argv[2] else None
BRON = Path(__file__).parent / "boek"
ZACHT = "\u00ad".encode()
HOOFDSTUKKEN = {"OEBPS/hoofdstuk1.xhtml", "OEBPS/tekst/hoofdstuk 2.xhtml", "OEBPS/english.xhtml"}


def afbreek(*argumenten):
    return subprocess.run([AFBREEK, *map(str, argumenten)], capture_output=True, text=True)


def epubcheck(boek: Path):
    uit = subprocess.run(["java", "-jar", EPUBCHECK, str(boek)], capture_output=True, text=True)
    # The book's own name aside, the messages must be the same.
    regels = (uit.stdout + uit.stderr).splitlines()
    return sorted(r.replace(boek.name, "BOEK") for r in regels if re.match(r"(FATAL|ERROR|WARNING|INFO|USAGE)", r))


class Boeken(unittest.TestCase):
    def setUp(self):
        self.map = Path(tempfile.mkdtemp())

    def boek(self, naam="in.epub", wijzigingen=None):
        pad = self.map / naam
        maak(BRON, pad, wijzigingen)
        return pad

    def breek(self, boek, *extra, naam="uit.epub"):
        uit = self.map / naam
        r = afbreek("--epub", *extra, boek, "-o", uit)
        return r, uit

    def test_nederlands_boek(self):
        boek = self.boek()
        r, uit = self.breek(boek)
        self.assertEqual(r.returncode, 0, r.stderr)
        with zipfile.ZipFile(boek) as a, zipfile.ZipFile(uit) as b:
            oud, nieuw = a.infolist(), b.infolist()
            self.assertEqual([i.filename for i in oud], [i.filename for i in nieuw])
            self.assertEqual(nieuw[0].filename, "mimetype")
            self.assertEqual(nieuw[0].compress_type, zipfile.ZIP_STORED)
            self.assertEqual(nieuw[0].extra, b"")
            self.assertEqual(b.read("mimetype"), b"application/epub+zip")
            for x, y in zip(oud, nieuw):
                self.assertEqual((x.date_time, x.compress_type), (y.date_time, y.compress_type), x.filename)
                voor, na = a.read(x), b.read(y)
                if x.filename in HOOFDSTUKKEN:
                    self.assertIn(ZACHT, na, x.filename)
                    self.assertEqual(na.replace(ZACHT, b""), voor, x.filename)
                else:
                    # The nav, the package, the font named in encryption.xml, ...
                    self.assertEqual(na, voor, x.filename)
            h1 = b.read("OEBPS/hoofdstuk1.xhtml").decode().replace("\u00ad", "|")
            h2 = b.read("OEBPS/tekst/hoofdstuk 2.xhtml").decode().replace("\u00ad", "|")
            en = b.read("OEBPS/english.xhtml").decode().replace("\u00ad", "|")
        # Empty elements in the head and inline switch nothing off.
        self.assertIn("<title>Veronderstellingen</title>", h1)
        self.assertIn("On|der|tus|sen ver|on|der|stel|len", h1)
        self.assertIn("<code/> be|won|de|ren", h1)
        self.assertIn('<span xml:lang="en"/> die het schil|de|rij', h1)
        self.assertIn("wonderful butterflies", h1)
        self.assertIn("co|&#246;r|di|na|tie|cen|trum", h1)
        for heel in ("/etc/freeradius/3.0/clients.conf", "irc.debian.org", "rijksoverheid.nl/documentatie",
                     "utf8proc", "<kbd>onderhoudsprogramma</kbd>", "<pre>voorgeformatteerde programmatekst</pre>"):
            self.assertIn(heel, h2)
        self.assertIn("3D-prin|ter", h2)
        self.assertIn("10-ja|ri|ge", h2)
        self.assertIn("Understanding the unbelievable circumstances", en)
        self.assertIn("Ne|der|land|se", en)

        # A second run changes nothing.
        r, opnieuw = self.breek(uit, naam="opnieuw.epub")
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(opnieuw.read_bytes(), uit.read_bytes())

        if EPUBCHECK:
            self.assertEqual(epubcheck(boek), epubcheck(uit))

    def test_overslaan(self):
        r, uit = self.breek(self.boek(), "--skip=.command,h1")
        self.assertEqual(r.returncode, 0, r.stderr)
        with zipfile.ZipFile(uit) as b:
            h2 = b.read("OEBPS/tekst/hoofdstuk 2.xhtml").decode()
        self.assertIn('<span class="command">bewerkingsprogramma</span>', h2)
        self.assertIn("<h1>Programmatuur en documentatie</h1>", h2)

    def test_andere_taal(self):
        # The package's language, and chapters without a language of their own.
        boek = self.boek(wijzigingen={
            "OEBPS/inhoud.opf": [(b"<dc:language>nl</dc:language>", b"<dc:language>en</dc:language>")],
            "OEBPS/hoofdstuk1.xhtml": [(b' xml:lang="nl" lang="nl"', b"")],
            "OEBPS/tekst/hoofdstuk 2.xhtml": [(b' xml:lang="nl" lang="nl"', b"")],
            "OEBPS/english.xhtml": [(b'<p xml:lang="nl" lang="nl">', b"<p>")],
        })
        r, uit = self.breek(boek)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertIn("niet in het Nederlands", r.stderr)
        self.assertEqual(uit.read_bytes(), boek.read_bytes())
        # A package in Dutch gives its language to a chapter without one.
        boek = self.boek("zonder.epub", {"OEBPS/hoofdstuk1.xhtml": [(b' xml:lang="nl" lang="nl"', b"")]})
        r, uit = self.breek(boek)
        with zipfile.ZipFile(uit) as b:
            self.assertIn(ZACHT, b.read("OEBPS/hoofdstuk1.xhtml"))

    def test_versleuteld_en_fout(self):
        # A chapter listed as encrypted cannot be divided: the book is
        # refused, naming it, and nothing is written.
        versleuteld = self.boek("versleuteld.epub", {
            "META-INF/encryption.xml": [(b'<enc:CipherReference URI="OEBPS/fonts/letter.otf"/>',
                                         b'<enc:CipherReference URI="OEBPS/fonts/letter.otf"/>'
                                         b'<enc:CipherReference URI="OEBPS/hoofdstuk1.xhtml"/>')],
        })
        r, uit = self.breek(versleuteld)
        self.assertEqual(r.returncode, 2, r.stderr)
        self.assertIn("OEBPS/hoofdstuk1.xhtml: een versleuteld inhoudsdocument kan niet worden afgebroken", r.stderr)
        self.assertFalse(uit.exists())
        # One not well-formed is left alone, with the parser's message and
        # status 1; the encrypted font goes over as it was.
        boek = self.boek(wijzigingen={"OEBPS/english.xhtml": [(b"</h1>", b"</h2>")]})
        r, uit = self.breek(boek)
        self.assertEqual(r.returncode, 1, r.stderr)
        self.assertRegex(r.stderr, r"OEBPS/english.xhtml: geen welgevormde XML: mismatched tag \(regel 6, kolom \d+\)")
        with zipfile.ZipFile(boek) as a, zipfile.ZipFile(uit) as b:
            for naam in ("OEBPS/fonts/letter.otf", "OEBPS/english.xhtml"):
                self.assertEqual(a.read(naam), b.read(naam))
            self.assertIn(ZACHT, b.read("OEBPS/hoofdstuk1.xhtml"))
            self.assertIn(ZACHT, b.read("OEBPS/tekst/hoofdstuk 2.xhtml"))

    def test_max_size(self):
        # --max-size bounds what the book unpacks, before anything is
        # unpacked: past it nothing is written; the default takes the book.
        for grens, status in (("1K", 2), ("1M", 0)):
            r, uit = self.breek(self.boek(), f"--max-size={grens}", naam=f"uit-{grens}.epub")
            self.assertEqual(r.returncode, status, r.stderr)
            self.assertEqual(uit.exists(), status == 0)
            if status:
                self.assertRegex(r.stderr, r"in\.epub: [^:]+: .*grens van 1024.*niets geschreven \(een grotere grens geeft --max-size\)")

    def test_geen_boek(self):
        kapot = self.map / "kapot.epub"
        kapot.write_bytes(self.boek().read_bytes()[:300])
        for boek in (kapot, BRON / "mimetype"):
            r, uit = self.breek(boek)
            self.assertEqual(r.returncode, 2, r.stderr)
            self.assertIn("niets geschreven", r.stderr)
            self.assertFalse(uit.exists())
        # A book given to --html or --text is refused, naming --epub.
        for modus in ("--html", "--text"):
            r = afbreek(modus, self.boek())
            self.assertEqual(r.returncode, 2)
            self.assertEqual(r.stdout, "")
            self.assertIn("--epub", r.stderr)

    def test_verslag(self):
        verslag = self.map / "verslag.tsv"
        # The syllable rules leave café and Curaçao undivided, the typographic
        # ones do not. Undivided words are no fault; the summary line says how
        # many.
        r, _ = self.breek(self.boek(), f"--report={verslag}", "--rules=lettergrepen")
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertRegex(r.stderr, r"^afbreek: 2 verschillende woorden niet afgebroken \(van \d+ woorden\); zie ")
        # First the words the rules could not divide, each with its chapter;
        # then others that need a look.
        rijen = [regel.split("\t") for regel in verslag.read_text().splitlines()[1:]]
        niet = [r for r in rijen if r[6] == "niet_afgebroken"]
        self.assertEqual([r[:7] for r in niet],
                         [["Curaçao", "#", "Curaçao", "1", "onregelmatig", "regels", "niet_afgebroken"],
                          ["café", "#", "café", "1", "onregelmatig", "regels", "niet_afgebroken"]])
        self.assertEqual(rijen[:2], niet)
        for rij in rijen:
            self.assertRegex(rij[8], r"^OEBPS/.+\.xhtml \(\d+\)", rij)
        r, _ = self.breek(self.boek(), f"--report={verslag}", "--report-all")
        self.assertEqual(r.returncode, 0, r.stderr)
        regels = verslag.read_text().splitlines()
        self.assertEqual(regels[0], "# deling\t#\twoord\taantal\tafloop\therkomst\tnakijken\tsoorten\tbestanden")
        rijen = [regel.split("\t") for regel in regels[1:]]
        aantallen = [int(r[3]) for r in rijen]
        self.assertEqual(aantallen, sorted(aantallen, reverse=True))
        veronderstellen = next(r for r in rijen if r[2] == "veronderstellen")
        self.assertEqual(veronderstellen[:5], ["ver-on-der-stel-len", "#", "veronderstellen", "1", "afgebroken"])
        # The division with each break marked by its kind, after the division
        # a list of exceptions reads.
        for rij in rijen:
            self.assertEqual(len(rij), 9, rij)
            if rij[4] == "afgebroken":
                self.assertEqual(re.sub(r"[-|<>~=]", "-", rij[7]), rij[0], rij)

    def test_soorten(self):
        # --breaks keeps some of the breaks of each chapter, at the places
        # they have without it, and the rest of the book as it was.
        def breuken(tekst):
            plaatsen, k = set(), 0
            for stuk in tekst.split(ZACHT)[:-1]:
                k += len(stuk)
                plaatsen.add(k)
            return tekst.replace(ZACHT, b""), plaatsen

        r, alle = self.breek(self.boek(), naam="alle.epub")
        self.assertEqual(r.returncode, 0, r.stderr)
        r, enkele = self.breek(self.boek(), "--breaks=na_voorvoegsel,naad", naam="enkele.epub")
        self.assertEqual(r.returncode, 0, r.stderr)
        with zipfile.ZipFile(alle) as a, zipfile.ZipFile(enkele) as b:
            self.assertEqual(a.namelist(), b.namelist())
            for naam in a.namelist():
                tekst_a, plaatsen_a = breuken(a.read(naam))
                tekst_b, plaatsen_b = breuken(b.read(naam))
                self.assertEqual(tekst_a, tekst_b, naam)
                self.assertLessEqual(plaatsen_b, plaatsen_a, naam)
                if naam == "OEBPS/hoofdstuk1.xhtml":
                    self.assertTrue(plaatsen_b and plaatsen_b < plaatsen_a, naam)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
