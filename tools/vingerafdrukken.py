#!/usr/bin/python3
"""What afbreek writes, held to the SHA-256 digests in
tests/vingerafdrukken.tsv: on Debian's Dutch word list, on seeded random
inputs (tools/willekeurig.py) and on the documents of tests/documenten, in
word mode, as running text (twice: as it comes, and with --separator='|'
--min-left=2 --min-right=3) and as HTML, with each rule set. Each input has
a digest of its own too, so that a changed input is told from changed
output.

    tools/vingerafdrukken.py AFBREEK --controleer   fails on any difference
    tools/vingerafdrukken.py AFBREEK                writes the digests anew
    ... --html-beleid                               also the syllable rules' HTML
                                                    digests, after a change of
                                                    what HTML leaves whole
    ... --controleer --zonder-html                  all but the documents, for a
                                                    build without HTML

The syllable rules' digests never change: what they divide stays byte for
byte as it is, and writing anew refuses to change one unless its input
changed, but for their HTML digests when what HTML divides at all changes
(--html-beleid, as when headings came to be left whole): their word and
text digests stay as they are. A change of the typographic rules writes their digests anew in the
same commit, with the figures of tools/kwaliteit.py before and after in its
message.
"""
import argparse
import hashlib
import os
import re
import subprocess
import sys

HIER = os.path.dirname(os.path.abspath(__file__))
BRON = os.path.dirname(HIER)
LIJST = os.path.join(BRON, "tests", "vingerafdrukken.tsv")
DOCUMENTEN = os.path.join(BRON, "tests", "documenten")
WOORDENLIJST = "/usr/share/dict/dutch"
# Two seeds, small enough that the whole check takes seconds: most of its
# time goes into making them.
WILLEKEURIG = [(1, 25000), (2, 25000)]
NAMEN = os.path.join(BRON, "include", "kwistelaar", "afbreken.h")


def regelsets():
    """The rule sets as the library names them (regelsetnamen, beside the
    enum in kwistelaar/afbreken.h), so that a new one is checked without a
    word here."""
    with open(NAMEN, encoding="utf-8") as f:
        kop = f.read()
    gevonden = re.search(r"regelsetnamen\b([^;]*);", kop)
    if gevonden is None:
        sys.exit(f"vingerafdrukken: geen regelsetnamen in {NAMEN}")
    return re.findall(r'"([^"]+)"', gevonden.group(1))


REGELSETS = regelsets()
WIJZEN = {
    "woorden": [],
    "tekst": ["--text"],
    "tekst-min": ["--text", "--separator=|", "--min-left=2", "--min-right=3"],
}
KOP = """\
# SHA-256 of what afbreek writes (standard output, "status N", standard error)
# per rule set, mode and input; "invoer" is the input's own. Written by
# tools/vingerafdrukken.py. The syllable rules' lines never change; a change
# of the typographic rules writes theirs anew in the same commit, with the
# quality figures of tools/kwaliteit.py in its message.
"""


def afdruk(*delen):
    h = hashlib.sha256()
    for d in delen:
        h.update(d)
    return h.hexdigest()


def invoeren():
    """Each input of word and text mode by name, as bytes."""
    with open(WOORDENLIJST, "rb") as f:
        yield "dutch", f.read()
    for zaad, aantal in WILLEKEURIG:
        maak = [sys.executable, os.path.join(HIER, "willekeurig.py"), str(zaad), str(aantal)]
        yield f"willekeurig-{zaad}", subprocess.run(maak, check=True, stdout=subprocess.PIPE).stdout


def draai(afbreek, argumenten, invoer=b"", map_=None):
    p = subprocess.run([afbreek] + argumenten, input=invoer, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                       cwd=map_)
    return afdruk(p.stdout, b"status %d\n" % p.returncode, p.stderr)


def meet(afbreek, html):
    """(rule set, mode, input) -> digest, the inputs' own under "invoer"."""
    uit = {}
    for naam, invoer in invoeren():
        uit[("invoer", "-", naam)] = afdruk(invoer)
        for regels in REGELSETS:
            for wijze, argumenten in WIJZEN.items():
                uit[(regels, wijze, naam)] = draai(afbreek, [f"--rules={regels}"] + argumenten, invoer)
    # By name from their own folder, so that the messages name no path of
    # this machine, and a name on .xhtml reads as XML.
    for naam in sorted(os.listdir(DOCUMENTEN)) if html else []:
        with open(os.path.join(DOCUMENTEN, naam), "rb") as f:
            uit[("invoer", "-", naam)] = afdruk(f.read())
        for regels in REGELSETS:
            uit[(regels, "html", naam)] = draai(afbreek, [f"--rules={regels}", "--html", naam], map_=DOCUMENTEN)
    return uit


def lees():
    uit = {}
    if not os.path.exists(LIJST):
        return uit
    with open(LIJST, encoding="utf-8") as f:
        for regel in f:
            if regel.startswith("#") or not regel.strip():
                continue
            regels, wijze, naam, waarde = regel.rstrip("\n").split("\t")
            uit[(regels, wijze, naam)] = waarde
    return uit


def schrijf(afdrukken):
    tijdelijk = LIJST + ".nieuw"
    with open(tijdelijk, "w", encoding="utf-8") as f:
        f.write(KOP)
        for sleutel in sorted(afdrukken):
            f.write("\t".join(sleutel + (afdrukken[sleutel],)) + "\n")
    os.replace(tijdelijk, LIJST)


def main():
    a = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    a.add_argument("afbreek")
    a.add_argument("--controleer", action="store_true", help="write nothing; fail on any difference")
    a.add_argument("--zonder-html", action="store_true", help="with --controleer: leave the documents out")
    a.add_argument("--html-beleid", action="store_true",
                   help="what HTML leaves whole changed: the syllable rules' HTML digests may change too")
    args = a.parse_args()
    if args.zonder_html and not args.controleer:
        a.error("--zonder-html gaat alleen met --controleer")
    afbreek = os.path.abspath(args.afbreek)
    oud = lees()
    nieuw = meet(afbreek, not args.zonder_html)
    if args.zonder_html:
        documenten = set(os.listdir(DOCUMENTEN))
        oud = {k: v for k, v in oud.items() if k[2] not in documenten}
    anders = sorted(k for k in set(oud) | set(nieuw) if oud.get(k) != nieuw.get(k))
    if args.controleer:
        for k in anders:
            if k not in nieuw:
                print(f"{' '.join(k)}: niet meer gemeten", file=sys.stderr)
            elif k not in oud:
                print(f"{' '.join(k)}: nieuw", file=sys.stderr)
            elif k[0] == "invoer":
                print(f"{k[2]}: de invoer is niet meer die waarop de vingerafdrukken zijn genomen",
                      file=sys.stderr)
            else:
                print(f"{' '.join(k)}: andere uitvoer", file=sys.stderr)
        if anders:
            print(f"{len(anders)} van {len(nieuw)} verschillen; tools/vingerafdrukken.py AFBREEK schrijft ze "
                  "opnieuw (zie daar wanneer dat mag)", file=sys.stderr)
            return 1
        print(f"{len(nieuw)} vingerafdrukken gelijk")
        return 0
    # A syllable rules' line changes only with its input.
    verboden = [k for k in anders
                if k[0] == "lettergrepen" and not (args.html_beleid and k[1] == "html") and k in oud and oud.get(("invoer", "-", k[2])) == nieuw.get(("invoer", "-", k[2]))]
    if verboden:
        for k in verboden:
            print(f"{' '.join(k)}: andere uitvoer op dezelfde invoer", file=sys.stderr)
        print("de lettergrepen veranderen nooit: er is niets geschreven", file=sys.stderr)
        return 1
    schrijf(nieuw)
    for k in anders:
        print(f"{' '.join(k)}: opnieuw geschreven")
    return 0


sys.exit(main())
