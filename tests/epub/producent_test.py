"""afbreek --epub on books made as a producer makes them, from one Markdown
text: by pandoc as EPUB 3 and EPUB 2 and by calibre's ebook-convert where
those are installed, and by hand (an EPUB 3 with a title page in its
landmarks) always. Headings and title pages stay whole by default, the
prose is divided, epubcheck (when given) says the same of each book before
and after, and --redo followed by a new list of exceptions applies it.
    producent_test.py AFBREEK [EPUBCHECK.jar]
pandoc and calibre are not among the project's requirements (calibre is
large): the books they make are tried only where they are installed."""
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path

AFBREEK = sys.argv[1]
EPUBCHECK = sys.argv[2] if len(sys.argv) > 2 and sys.argv[2] else None
ZACHT = "\u00ad"

TEKST = """% De bestuursvoorzitter
% Marieke van den Berghe

# Hoofdstuk over de bestuursvoorzitter

De bestuursvoorzitter vergaderde ondertussen met de ondernemingsraad over de
verantwoordelijkheid voor de gemeenschappelijke voorzieningen.

## Verantwoordelijkheidsgevoel

Vervolgens veronderstelden de aanwezigen dat de gemeenteraadsverkiezingen
uitgesteld zouden worden.
"""

KOP = re.compile(r"<h([1-6])\b[^>]*>(.*?)</h\1>", re.S)


def met_hand(doel: Path):
    """An EPUB 3 whose navigation document names its title page in its landmarks."""
    xhtml = ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE html>\n<html xmlns="http://www.w3.org/1999/xhtml" '
             'xmlns:epub="http://www.idpf.org/2007/ops" xml:lang="nl" lang="nl"><head><title>{titel}</title></head>'
             '<body>{body}</body></html>')
    ingangen = {
        "META-INF/container.xml": '<?xml version="1.0"?><container version="1.0" '
        'xmlns="urn:oasis:names:tc:opendocument:xmlns:container"><rootfiles><rootfile full-path="EPUB/inhoud.opf" '
        'media-type="application/oebps-package+xml"/></rootfiles></container>',
        "EPUB/inhoud.opf": '<?xml version="1.0" encoding="utf-8"?><package xmlns="http://www.idpf.org/2007/opf" '
        'version="3.0" unique-identifier="id"><metadata xmlns:dc="http://purl.org/dc/elements/1.1/">'
        '<dc:identifier id="id">urn:uuid:8d7c3a52-95f4-4d2e-9a51-2d0c6f5a1b11</dc:identifier>'
        '<dc:title>De bestuursvoorzitter</dc:title><dc:language>Nederlands</dc:language>'
        '<meta property="dcterms:modified">2026-01-01T00:00:00Z</meta></metadata><manifest>'
        '<item id="nav" href="nav.xhtml" media-type="application/xhtml+xml" properties="nav"/>'
        '<item id="titel" href="titel.xhtml" media-type="application/xhtml+xml"/>'
        '<item id="h1" href="h1.xhtml" media-type="application/xhtml+xml"/></manifest>'
        '<spine><itemref idref="titel"/><itemref idref="h1"/></spine></package>',
        "EPUB/nav.xhtml": xhtml.format(titel="Inhoud", body='<nav epub:type="toc"><ol><li><a href="h1.xhtml">'
                                       'Hoofdstuk over de bestuursvoorzitter</a></li></ol></nav>'
                                       '<nav epub:type="landmarks"><ol><li><a epub:type="titlepage" '
                                       'href="titel.xhtml">Titelpagina</a></li></ol></nav>'),
        "EPUB/titel.xhtml": xhtml.format(titel="Titelpagina", body="<p>De bestuursvoorzitter</p>"
                                         "<p>Marieke van den Berghe</p>"),
        "EPUB/h1.xhtml": xhtml.format(titel="Hoofdstuk", body="<section><h1>Hoofdstuk over de bestuursvoorzitter</h1>"
                                      "<p>De bestuursvoorzitter vergaderde ondertussen met de ondernemingsraad.</p>"
                                      "</section>"),
    }
    with zipfile.ZipFile(doel, "w") as z:
        z.writestr(zipfile.ZipInfo("mimetype"), "application/epub+zip")
        for naam, inhoud in ingangen.items():
            z.writestr(naam, inhoud, zipfile.ZIP_DEFLATED)


def afbreek(*argumenten):
    return subprocess.run([AFBREEK, *map(str, argumenten)], capture_output=True, text=True)


def epubcheck(boek: Path):
    uit = subprocess.run(["java", "-jar", EPUBCHECK, str(boek)], capture_output=True, text=True)
    regels = (uit.stdout + uit.stderr).splitlines()
    return sorted(r.replace(boek.name, "BOEK") for r in regels if re.match(r"(FATAL|ERROR|WARNING|USAGE)", r))


def documenten(boek: Path):
    with zipfile.ZipFile(boek) as z:
        return {i.filename: z.read(i).decode("utf-8", "replace") for i in z.infolist()
                if re.search(r"\.x?html?$", i.filename)}


class Producent(unittest.TestCase):
    def setUp(self):
        self.map = Path(tempfile.mkdtemp())
        (self.map / "tekst.md").write_text(TEKST, encoding="utf-8")

    def tearDown(self):
        shutil.rmtree(self.map)

    def boeken(self):
        uit = {}
        met_hand(self.map / "hand.epub")
        uit["hand"] = self.map / "hand.epub"
        if shutil.which("pandoc"):
            for soort in ("epub3", "epub2"):
                doel = self.map / f"pandoc-{soort}.epub"
                subprocess.run(["pandoc", "-t", soort, "--metadata", "lang=nl", "-o", doel, self.map / "tekst.md"],
                               check=True)
                uit[f"pandoc {soort}"] = doel
        if shutil.which("ebook-convert"):
            doel = self.map / "calibre.epub"
            subprocess.run(["ebook-convert", self.map / "tekst.md", doel, "--language", "nl"], check=True,
                           capture_output=True)
            uit["calibre"] = doel
        return uit

    def test_koppen_en_titelpagina_heel(self):
        for wat, boek in self.boeken().items():
            with self.subTest(wat):
                nieuw = self.map / f"{boek.stem}-af.epub"
                r = afbreek("--epub", boek, "-o", nieuw)
                self.assertEqual(r.returncode, 0, r.stderr)
                gedeeld = False
                for naam, tekst in documenten(nieuw).items():
                    for _, kop in KOP.findall(tekst):
                        self.assertNotIn(ZACHT, kop, f"{naam}: {kop}")
                    if re.search(r"title_?page|titel|nav|toc", naam):
                        self.assertNotIn(ZACHT, tekst, naam)
                    gedeeld = gedeeld or ZACHT in tekst
                self.assertTrue(gedeeld, "no prose divided")
                if EPUBCHECK:
                    self.assertEqual(epubcheck(boek), epubcheck(nieuw))

                # Redone with a new list of exceptions, which then holds.
                eigen = self.map / "eigen.txt"
                eigen.write_text("bestuurs-voorzitter\n", encoding="utf-8")
                r = afbreek("--epub", "--in-place", "--redo", f"--exceptions={eigen}", nieuw)
                self.assertEqual(r.returncode, 0, r.stderr)
                alles = "".join(documenten(nieuw).values())
                self.assertIn(f"bestuurs{ZACHT}voorzitter", alles)
                self.assertNotIn(f"be{ZACHT}stuurs", alles)
                voor = nieuw.read_bytes()
                r = afbreek("--epub", "--in-place", "--redo", f"--exceptions={eigen}", nieuw)
                self.assertEqual(nieuw.read_bytes(), voor)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
