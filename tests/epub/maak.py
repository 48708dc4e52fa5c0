"""Makes the test books from the folder boek/: an EPUB 3 with mimetype first
and stored, the chapters partly stored and partly deflated. Changes given
replace the text of an entry (such as the package's dc:language).
proefboek.epub, which the C++ tests and the fuzzer read, is made by
    python3 maak.py boek proefboek.epub"""
import sys
import zipfile
from pathlib import Path

# Stored, as some producers store everything; the rest deflated.
OPGESLAGEN = {"mimetype", "OEBPS/hoofdstuk1.xhtml", "OEBPS/omslag.png", "OEBPS/fonts/letter.otf"}
TIJD = (2024, 5, 17, 13, 45, 20)


def maak(bron: Path, doel: Path, wijzigingen=None):
    wijzigingen = wijzigingen or {}
    namen = ["mimetype"] + sorted(
        str(p.relative_to(bron)) for p in bron.rglob("*") if p.is_file() and p.name != "mimetype")
    with zipfile.ZipFile(doel, "w") as z:
        for naam in namen:
            info = zipfile.ZipInfo(naam, TIJD)
            info.compress_type = zipfile.ZIP_STORED if naam in OPGESLAGEN else zipfile.ZIP_DEFLATED
            inhoud = (bron / naam).read_bytes()
            for oud, nieuw in wijzigingen.get(naam, []):
                assert oud in inhoud, (naam, oud)
                inhoud = inhoud.replace(oud, nieuw)
            z.writestr(info, inhoud)


if __name__ == "__main__":
    maak(Path(sys.argv[1]), Path(sys.argv[2]))
