#!/usr/bin/python3
"""How close both rule sets come to the office hyphenation patterns.

Divides Debian's Dutch word list (wdutch) and the Dutch prose of Debian's
Dutch documentation (debian-faq-nl, debian-edu-doc-nl, aptitude-doc-nl,
manpages-nl) with the syllable rules (afbreek), the typographic rules
(afbreek --rules=typografisch) and the hyphen-nl patterns through Pyphen, all at
minimums 2/2, and reports per rule set: the share of words divided as the
patterns do, of its breaks that the patterns lack, and of the patterns'
breaks it misses; the word list whole and its half that the inventory of
word parts was not built from (tools/woorddelen.py), the prose split into
word-list words and others. Then the invented joints: breaks of the
typographic rules that neither the syllable rules nor the patterns make, and
the most frequent disagreements.

Run with Debian's python3 (it has pyphen), from the source tree, after a
build in build/:
    /usr/bin/python3 tools/kwaliteit.py [--bouw build] [--installeer] [--aantal 50]
--installeer first installs the Debian packages it reads, through
tools/vereisten.sh.
"""
import argparse
import collections
import glob
import gzip
import html.parser
import os
import re
import subprocess
import sys
import unicodedata

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import woorddelen  # noqa: E402

PAKKETTEN = ["wdutch", "hunspell-nl", "hyphen-nl", "python3-pyphen", "debian-faq-nl", "debian-edu-doc-nl",
             "aptitude-doc-nl", "manpages-nl"]
WOORDENLIJST = "/usr/share/dict/dutch"
PATRONEN = "/usr/share/hyphen/hyph_nl_NL.dic"


class TekstUitHtml(html.parser.HTMLParser):
    """The text of a page, without what no reader sees as prose."""
    OVERSLAAN = {"script", "style", "pre", "code", "kbd", "samp", "tt", "title"}

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.stukken = []
        self.diepte = 0

    def handle_starttag(self, tag, attrs):
        if tag in self.OVERSLAAN:
            self.diepte += 1

    def handle_endtag(self, tag):
        if tag in self.OVERSLAAN and self.diepte > 0:
            self.diepte -= 1

    def handle_data(self, data):
        if self.diepte == 0:
            self.stukken.append(data)


def pakketbestanden(pakket, patroon):
    uit = subprocess.run(["dpkg", "-L", pakket], capture_output=True, text=True).stdout.split("\n")
    return sorted(p for p in uit if re.search(patroon, p) and os.path.isfile(p))


def lees(pad):
    opener = gzip.open if pad.endswith(".gz") else open
    with opener(pad, "rt", encoding="utf-8", errors="replace") as f:
        return f.read()


def proza():
    """The Dutch prose of the documentation packages, as one text per file."""
    teksten = []
    for pakket in ("debian-faq-nl", "debian-edu-doc-nl", "aptitude-doc-nl"):
        for pad in pakketbestanden(pakket, r"\.html$"):
            p = TekstUitHtml()
            p.feed(lees(pad))
            teksten.append(" ".join(p.stukken))
    for pad in pakketbestanden("manpages-nl", r"/man/nl/.*\.gz$"):
        regels = []
        for regel in lees(pad).split("\n"):
            if regel.startswith(".") or regel.startswith("'"):
                # A request; the text of .B, .I and the like still counts.
                m = re.match(r"\.(B|I|BI|IB|BR|RB|IR|RI|SH|SS|TP|IP)\s+(.*)", regel)
                if not m:
                    continue
                regel = m.group(2)
            regels.append(re.sub(r"\\f[BIRP]|\\\(..|\\.", " ", regel))
        teksten.append("\n".join(regels))
    return teksten


WOORD = re.compile(r"[^\W\d_]+(?:['’][^\W\d_]+)?")


def woorden_in(tekst):
    """The words of running text as afbreek --text would divide them: letters
    only, not all capitals, no capital after a small letter."""
    for m in WOORD.finditer(tekst):
        w = m.group(0)
        if "'" in w or "’" in w:
            continue
        if len(w) > 1 and (w.isupper() or re.search(r"[a-zà-ÿ][A-ZÀ-Þ]", w)):
            continue
        yield w


def letters(woord):
    """Lower-case base letters: what the three outputs have in common."""
    d = unicodedata.normalize("NFD", woord.lower())
    return "".join(c for c in d if not unicodedata.combining(c))


def breuken(afgebroken):
    """The break positions of a divided word, counted in base letters."""
    plaatsen, n = set(), 0
    for c in letters(afgebroken):
        if c == "-":
            plaatsen.add(n)
        else:
            n += 1
    return frozenset(plaatsen)


def deel_met(programma, woorden):
    invoer = "".join(w + "\n" for w in woorden).encode("utf-8")
    uit = subprocess.run(programma, input=invoer, capture_output=True).stdout.decode("utf-8")
    regels = uit.split("\n")[: len(woorden)]
    if len(regels) != len(woorden):
        sys.exit(f"{programma[0]} gaf {len(regels)} regels voor {len(woorden)} woorden")
    return {w: (frozenset() if " " in r else breuken(r)) for w, r in zip(woorden, regels)}


def deel_met_patronen(woorden):
    import pyphen
    p = pyphen.Pyphen(filename=PATRONEN, left=2, right=2)
    return {w: breuken(p.inserted(w.lower(), "-")) for w in woorden}


class Telling:
    def __init__(self):
        self.woorden = self.gelijk = self.breuken = self.vreemd = self.patroon = self.gemist = 0

    def tel(self, eigen, patroon, gewicht=1):
        self.woorden += gewicht
        self.gelijk += gewicht * (eigen == patroon)
        self.breuken += gewicht * len(eigen)
        self.vreemd += gewicht * len(eigen - patroon)
        self.patroon += gewicht * len(patroon)
        self.gemist += gewicht * len(patroon - eigen)

    def regel(self):
        def pct(a, b):
            return 100.0 * a / b if b else 0.0
        return (f"{self.woorden:>9} {pct(self.gelijk, self.woorden):6.2f} % gelijk  "
                f"{pct(self.vreemd, self.breuken):5.2f} % breuken niet in de patronen  "
                f"{pct(self.gemist, self.patroon):5.2f} % van de patronen gemist")


KLINKERS = set("aeiouy")
# The groups of consonants after an s that begin a syllable: where the
# patterns take the s along (in-du-strie), the conventions leave it behind
# (in-dus-trie, re-gis-tra-tie, kis-ten).
NA_S = re.compile(r"s(tr|pr|kr|ch|t|p|k|l|n|m|w|f)")
# The kinds of difference with the patterns, and on whose side the
# conventions of ../shared/afbreken-nl.md are: "a" with the rules, "c" in
# doubt; what none explains is "rest", where the rules are wrong or the
# case is in doubt (docs/typografisch.md gives a sample judged by hand).
VERSCHILSOORTEN = {
    "Romeins cijfer (geen woord)": "a",
    "patronen: lettergreep zonder klinker (4)": "a",
    "s blijft voor medeklinkers staan (4)": "a",
    "naad voor een klinker houdt het deel heel (1, 3)": "a",
    "verkleinwoord: t-je bij een stam op t (6)": "a",
    "verkleinwoord: -tje na een klinker (6)": "a",
    "ion, tio blijven heel (5)": "a",
    "eenheid van een leenwoord (5)": "a",
    "twee klinkers gescheiden": "c",
    "alleen breuken meer dan de patronen": "c",
}


def verschilsoorten(l, eigen, patronen, stammen):
    """Why a word's division (l: its letters) differs from the patterns':
    the kinds of VERSCHILSOORTEN it shows, and "rest" where a difference is
    left that none explains; "niet gedeeld" where the rules give no break."""
    if re.fullmatch(r"[ivxlcdm]+", l):
        return {"Romeins cijfer (geen woord)"}
    if not eigen:
        return {"niet gedeeld"}
    uit = set()
    ons, hun = set(eigen - patronen), set(patronen - eigen)
    grenzen = [0] + sorted(patronen) + [len(l)]
    for a, b in zip(grenzen, grenzen[1:]):
        # A syllable of the patterns without a vowel (kus-t-rou-te), against
        # one break of ours within it.
        binnen = [j for j in eigen if a <= j <= b]
        if not set(l[a:b]) & KLINKERS and len(binnen) == 1:
            uit.add("patronen: lettergreep zonder klinker (4)")
            ons -= set(binnen)
            hun -= {a, b}
    for j in sorted(ons):
        if j - 1 in hun and NA_S.match(l[j - 1:]) and j >= 2 and l[j - 2] in KLINKERS:
            uit.add("s blijft voor medeklinkers staan (4)")
        elif j - 1 in hun and l[j - 1] == "t" and l[j:].rstrip("s") == "je":
            uit.add("verkleinwoord: t-je bij een stam op t (6)")
        elif j + 1 in hun and l[j:].rstrip("s") == "tje" and l[j - 1] in KLINKERS:
            uit.add("verkleinwoord: -tje na een klinker (6)")
            hun.discard(j + 1)
        elif l[j:].rstrip("s") == "tje" and l[j - 1] in KLINKERS and not any(k > j for k in patronen):
            uit.add("verkleinwoord: -tje na een klinker (6)")
        elif j - 1 in hun and l[j] in KLINKERS and l[j - 1] not in KLINKERS and (
                any(l[:j].endswith(v) for v in woorddelen.VOORVOEGSELS if len(v) >= 2)
                or (any(l[k:j] in stammen for k in range(0, j - 2))
                    and any(l[j:k] in stammen for k in range(j + 3, len(l) + 1)))):
            uit.add("naad voor een klinker houdt het deel heel (1, 3)")
        else:
            continue
        ons.discard(j)
        hun.discard(j - 1)
    for k in sorted(hun):
        if l[k - 1:k + 1] == "io" and k >= 2 and l[k - 2] in "ts":
            uit.add("ion, tio blijven heel (5)")
        elif l[k - 1:k + 1] in ("oi", "ea", "oa", "ay", "ey") or "eau" in (l[k - 2:k + 1], l[k - 1:k + 2]):
            uit.add("eenheid van een leenwoord (5)")
        else:
            continue
        hun.discard(k)
    for j in sorted(ons):
        if l[j - 1] in KLINKERS and l[j] in KLINKERS:
            uit.add("twee klinkers gescheiden")
            ons.discard(j)
    if ons and not hun:
        uit.add("alleen breuken meer dan de patronen")
    elif ons or hun:
        uit.add("rest")
    return uit


def schrijf(woord, plaatsen):
    w = letters(woord)
    return "".join(("-" if i in plaatsen else "") + c for i, c in enumerate(w))


def main():
    a = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    a.add_argument("--bouw", default="build")
    a.add_argument("--installeer", action="store_true")
    a.add_argument("--aantal", type=int, default=50)
    a.add_argument("--alleen", choices=["lijst", "proza"], help="only one of the two measures")
    args = a.parse_args()
    if args.installeer:
        subprocess.run(["sh", os.path.join(os.path.dirname(__file__), "vereisten.sh"), *PAKKETTEN], check=True)
    afbreek = [os.path.join(args.bouw, "cli", "afbreek"), "--min-left=2", "--min-right=2"]
    typografisch = afbreek + ["--rules=typografisch"]

    with open(WOORDENLIJST, encoding="utf-8") as f:
        lijst = [w for w in f.read().split("\n") if w.isalpha()]
    in_lijst = set(lijst)
    tokens = collections.Counter()
    if args.alleen != "lijst":
        for tekst in proza():
            tokens.update(woorden_in(tekst))
    alle = sorted(set(lijst if args.alleen != "proza" else []) | set(tokens))
    print(f"woordenlijst: {len(lijst)} woorden; proza: {sum(tokens.values())} woorden, {len(tokens)} verschillende",
          file=sys.stderr)

    patronen = deel_met_patronen(alle)
    stelsels = {"lettergrepen": deel_met(afbreek, alle), "typografisch": deel_met(typografisch, alle)}

    def in_de_lijst(w):
        return w in in_lijst or w.lower() in in_lijst

    soorten = collections.Counter()
    with open(woorddelen.LIJST, encoding="utf-8") as f:
        for regel in f:
            soorten[regel.split("\t")[1].strip()] += 1
    print(f"woorddelen: {len(set(r.split(chr(9))[0] for r in open(woorddelen.LIJST, encoding='utf-8')))} delen ("
          + ", ".join(f"{n} {s}" for s, n in soorten.items())
          + "); stammen uit hunspell-nl (OpenTaal, BSD of CC BY 3.0), gerangschikt op de helft 'bouw' van wdutch")
    toets = [w for w in lijst if woorddelen.helft(w) == "toets"]

    for naam, eigen in stelsels.items():
        print(f"== {naam} (minimum 2/2) tegenover hyph_nl_NL")
        if args.alleen != "proza":
            t = Telling()
            for w in lijst:
                t.tel(eigen[w], patronen[w])
            print("woordenlijst           ", t.regel())
            t = Telling()
            for w in toets:
                t.tel(eigen[w], patronen[w])
            print("woordenlijst, toetshelft", t.regel())
        if args.alleen != "lijst":
            binnen, buiten = Telling(), Telling()
            for w, n in tokens.items():
                (binnen if in_de_lijst(w) else buiten).tel(eigen[w], patronen[w], n)
            print("proza, lijstwoorden    ", binnen.regel())
            print("proza, andere woorden  ", buiten.regel())

    eigen = stelsels["typografisch"]
    if args.alleen != "proza":
        # Breaks that only the typographic rules make: a joint they invent.
        verzonnen = collections.Counter()
        voorbeelden = {}
        breuken_totaal = 0
        for w in lijst:
            e = eigen[w]
            breuken_totaal += len(e)
            l = letters(w)
            for i in e - patronen[w] - stelsels["lettergrepen"][w]:
                s = f"{l[max(0, i - 3):i]}|{l[i:i + 3]}"
                verzonnen[s] += 1
                voorbeelden.setdefault(s, schrijf(w, e))
        n = sum(verzonnen.values())
        print(f"\n== verzonnen naden: {n} breuken ({100.0 * n / max(1, breuken_totaal):.2f} % van de breuken) die "
              f"lettergrepen noch patronen maken; de {args.aantal} vaakste")
        for s, k in verzonnen.most_common(args.aantal):
            print(f"{k:6}  {s:12} {voorbeelden[s]}")
    if args.alleen != "proza":
        # The disagreements of the word list by kind, and on whose side the
        # conventions are: the ceiling is what a rule set that holds them
        # all can reach of "the same as the patterns".
        stammen = set()
        with open(woorddelen.LIJST, encoding="utf-8") as f:
            for regel in f:
                d, soort = regel.rstrip("\n").split("\t")[:2]
                if soort == "stam":
                    stammen.add(d)
        per_soort = collections.Counter()
        per_kant = collections.Counter()
        for w in lijst:
            e, p = eigen[w], patronen[w]
            if e == p:
                continue
            soorten = verschilsoorten(letters(w), e, p, stammen)
            per_soort.update(soorten)
            kanten = {VERSCHILSOORTEN.get(s, "rest") for s in soorten}
            per_kant["rest" if "rest" in kanten else "c" if "c" in kanten else "a"] += 1
        n = len(lijst)
        print("\n== verschillen met de patronen in de woordenlijst naar soort (een woord kan er meer hebben)")
        for s, k in per_soort.most_common():
            print(f"{k:7} {100.0 * k / n:5.2f} %  {s} [{VERSCHILSOORTEN.get(s, 'rest')}]")
        print(f"woorden: {100.0 * per_kant['a'] / n:.2f} % (a) de conventies geven ons gelijk, "
              f"{100.0 * per_kant['c'] / n:.2f} % (c) twijfel, {100.0 * per_kant['rest'] / n:.2f} % rest; "
              f"plafond van 'gelijk' met de conventies: {100.0 - 100.0 * per_kant['a'] / n:.2f} %")
    if args.alleen != "lijst":
        print(f"\n== de {args.aantal} vaakste verschillen in het proza (typografisch / patronen / lettergrepen)")
        verschil = [(n, w) for w, n in tokens.items() if eigen[w] != patronen[w]]
        for n, w in sorted(verschil, key=lambda x: (-x[0], x[1]))[: args.aantal]:
            lijstwoord = "" if in_de_lijst(w) else "  (niet in de lijst)"
            print(f"{n:6}  {schrijf(w, eigen[w]):28} {schrijf(w, patronen[w]):28} "
                  f"{schrijf(w, stelsels['lettergrepen'][w])}{lijstwoord}")
    if args.alleen != "proza":
        # The disagreements of the word list by the letters around them: the
        # kinds of break the rules get wrong, most frequent first.
        soorten = collections.Counter()
        voorbeelden = {}
        for w in lijst:
            e, p = eigen[w], patronen[w]
            if e == p:
                continue
            l = letters(w)
            for i in e - p:
                s = f"{l[max(0, i - 3):i]}|{l[i:i + 3]} (alleen wij)"
                soorten[s] += 1
                voorbeelden.setdefault(s, schrijf(w, e) + " / " + schrijf(w, p))
            for i in p - e:
                s = f"{l[max(0, i - 3):i]}|{l[i:i + 3]} (alleen patronen)"
                soorten[s] += 1
                voorbeelden.setdefault(s, schrijf(w, e) + " / " + schrijf(w, p))
        print(f"\n== de {args.aantal} vaakste soorten verschil in de woordenlijst (typografisch / patronen)")
        for s, n in soorten.most_common(args.aantal):
            print(f"{n:6}  {s:28} {voorbeelden[s]}")


if __name__ == "__main__":
    main()
