#!/usr/bin/env python3
"""Readability of a corpus of Dutch text, on Dask.

    leesbaarheid.py MAP                       # a LocalCluster on this machine
    leesbaarheid.py MAP --scheduler tcp://host:8786
    leesbaarheid.py MAP --zonder-dask         # in this process alone

Reads every *.txt file under MAP (UTF-8) and writes a table, tab-separated:
for each file its words, sentences, syllables and Flesch-Douma score
(206.84 - 0.77 x syllables per 100 words - 0.93 x words per sentence), a
line for the whole corpus, and then the 50 most frequent words that have no
division, with their counts.

A word is a run of letters, with the letters after an apostrophe inside it
(auto's, zo'n); a hyphen ends a word. Its syllables are those of
kwistelaar.lettergrepen. A word without a division (café, e-mail's mail,
names and loans spelt against Dutch rules) gets as many syllables as it has
groups of vowels (a, e, i, o, u, y, accents stripped), and is counted in the
list at the end; a part after an apostrophe without a vowel ('s, 't) adds no
syllable, and every word has at least one. A sentence ends at . ! ? or ...
before a blank, a quote or the end, and at an empty line; so a full stop after
an abbreviation ends one too.

The files are divided into blocks, one Dask task per block; each task reads
its files itself, so on a cluster elsewhere the workers must see MAP at the
same path, and have kwistelaar installed.
"""

import argparse
import collections
import math
import re
import sys
import unicodedata
from pathlib import Path

import kwistelaar

WOORD = re.compile(r"[^\W\d_]+(?:['\u2019][^\W\d_]+)*")
APOSTROF = re.compile(r"['\u2019]")
ZINSEINDE = re.compile(r"[.!?\u2026]+(?=[\s\"'\u2019\u201d\u00bb)\]]|$)|\n[ \t]*\n")
KLINKERGROEP = re.compile(r"[aeiouy]+")
TOP = 50


def klinkergroepen(deel):
    kaal = "".join(c for c in unicodedata.normalize("NFD", deel.lower()) if not unicodedata.combining(c))
    return len(KLINKERGROEP.findall(kaal))


def lettergrepen_van(woord):
    """The syllables of one word, and whether it has a division."""
    grepen = 0
    afgebroken = True
    for deel in APOSTROF.split(woord) if "'" in woord or "\u2019" in woord else (woord,):
        lettergrepen = kwistelaar.lettergrepen(deel)
        if lettergrepen is not None:
            grepen += len(lettergrepen)
            continue
        schatting = klinkergroepen(deel)
        if schatting:
            afgebroken = False
        grepen += schatting
    return max(grepen, 1), afgebroken


def meet_tekst(tekst, geheugen=None):
    """Words, sentences, syllables and the Counter of words without division of one text.

    geheugen keeps what lettergrepen_van said of each word, for the next text.
    """
    # Text repeats its words: each is divided once. A plain dict rather than
    # functools.lru_cache, which pickles by name and so cannot reach a worker
    # whose __main__ is another script.
    if geheugen is None:
        geheugen = {}
    tekst = unicodedata.normalize("NFC", tekst)
    woorden = grepen = 0
    zonder = collections.Counter()
    for woord in WOORD.findall(tekst):
        woorden += 1
        bekend = geheugen.get(woord)
        if bekend is None:
            bekend = geheugen[woord] = lettergrepen_van(woord)
        van_woord, afgebroken = bekend
        grepen += van_woord
        if not afgebroken:
            zonder[woord.lower()] += 1
    zinnen = sum(1 for stuk in ZINSEINDE.split(tekst) if WOORD.search(stuk))
    return woorden, zinnen, grepen, zonder


def flesch_douma(woorden, zinnen, grepen):
    if woorden == 0 or zinnen == 0:
        return None
    return 206.84 - 0.77 * (100 * grepen / woorden) - 0.93 * (woorden / zinnen)


def meet_blok(map_, namen):
    """One task: the rows of some files, the words without division in them, and notes for the user.

    A note is (file, text, whether the file was left out).
    """
    rijen = []
    zonder = collections.Counter()
    meldingen = []
    geheugen = {}
    for naam in namen:
        try:
            inhoud = (Path(map_) / naam).read_bytes()
        except OSError as e:
            meldingen.append((naam, f"not read: {e.strerror or e}", True))
            continue
        try:
            tekst = inhoud.decode("utf-8")
        except UnicodeDecodeError as e:
            meldingen.append((naam, f"not UTF-8 from byte {e.start}; such bytes are read as U+FFFD", False))
            tekst = inhoud.decode("utf-8", errors="replace")
        woorden, zinnen, grepen, z = meet_tekst(tekst, geheugen)
        rijen.append((naam, woorden, zinnen, grepen))
        zonder.update(z)
    return rijen, zonder, meldingen


def bestanden(map_):
    # Whatever is not a directory is read, so that a file that cannot be is
    # reported rather than passed over.
    return sorted(p.relative_to(map_).as_posix() for p in Path(map_).rglob("*.txt") if not p.is_dir())


def in_blokken(namen, grootte):
    return [namen[i : i + grootte] for i in range(0, len(namen), grootte)]


def blokgrootte(gegeven, aantal, draden):
    # A few tasks per thread keeps every worker busy to the end, and a block
    # of many small files keeps the scheduler's cost per task small.
    if gegeven:
        return gegeven
    return max(1, min(64, math.ceil(aantal / (4 * max(draden, 1)))))


def zonder_dask(map_, namen, grootte):
    return [meet_blok(map_, blok) for blok in in_blokken(namen, blokgrootte(grootte, len(namen), 1))]


def met_dask(map_, namen, grootte, scheduler, workers, threads):
    from dask.distributed import Client, LocalCluster, as_completed

    if scheduler:
        cluster = None
        client = Client(scheduler)
    else:
        cluster = LocalCluster(
            n_workers=workers, threads_per_worker=threads, processes=True, host="127.0.0.1", dashboard_address=None
        )
        client = Client(cluster)
    try:
        draden = sum(client.nthreads().values())
        blokken = in_blokken(namen, blokgrootte(grootte, len(namen), draden))
        taken = client.map(meet_blok, [map_] * len(blokken), blokken, pure=False)
        return [uitkomst for _, uitkomst in as_completed(taken, with_results=True)]
    finally:
        client.close()
        if cluster is not None:
            cluster.close()


def getal(waarde):
    return "-" if waarde is None else f"{waarde:.2f}"


def schrijf(uitkomsten, uit):
    rijen = sorted(rij for r, _, _ in uitkomsten for rij in r)
    zonder = collections.Counter()
    for _, z, _ in uitkomsten:
        zonder.update(z)
    uit.write("bestand\twoorden\tzinnen\tlettergrepen\tflesch_douma\n")
    for naam, woorden, zinnen, grepen in rijen:
        uit.write(f"{naam}\t{woorden}\t{zinnen}\t{grepen}\t{getal(flesch_douma(woorden, zinnen, grepen))}\n")
    totaal = [sum(rij[i] for rij in rijen) for i in (1, 2, 3)]
    uit.write(f"(corpus)\t{totaal[0]}\t{totaal[1]}\t{totaal[2]}\t{getal(flesch_douma(*totaal))}\n")
    uit.write("\nzonder afbreking\taantal\n")
    for woord, aantal in sorted(zonder.items(), key=lambda p: (-p[1], p[0]))[:TOP]:
        uit.write(f"{woord}\t{aantal}\n")


def main(argv=None):
    parser = argparse.ArgumentParser(description="Readability (Flesch-Douma) of the *.txt files under a directory.")
    parser.add_argument("map", help="directory of UTF-8 text files (*.txt, in subdirectories too)")
    parser.add_argument("--scheduler", metavar="ADRES", help="a running Dask scheduler, such as tcp://host:8786")
    parser.add_argument("--workers", type=int, default=2, help="workers of the LocalCluster (default 2)")
    parser.add_argument("--threads", type=int, default=1, help="threads per LocalCluster worker (default 1)")
    parser.add_argument("--blok", type=int, help="files per task (default: about four tasks per thread)")
    parser.add_argument("--zonder-dask", action="store_true", help="run in this process, without Dask")
    parser.add_argument("-o", "--uit", help="write the table here instead of to standard output")
    a = parser.parse_args(argv)
    if not Path(a.map).is_dir():
        parser.error(f"{a.map} is not a directory")
    for naam in ("workers", "threads", "blok"):
        if getattr(a, naam) is not None and getattr(a, naam) < 1:
            parser.error(f"--{naam} must be 1 or more")

    map_ = str(Path(a.map).resolve())
    namen = bestanden(map_)
    if a.zonder_dask:
        uitkomsten = zonder_dask(map_, namen, a.blok)
    else:
        uitkomsten = met_dask(map_, namen, a.blok, a.scheduler, a.workers, a.threads)
    meldingen = sorted(m for _, _, ms in uitkomsten for m in ms)
    for naam, tekst, _ in meldingen:
        print(f"leesbaarheid: {naam}: {tekst}", file=sys.stderr)
    if a.uit:
        with open(a.uit, "w", encoding="utf-8") as uit:
            schrijf(uitkomsten, uit)
    else:
        schrijf(uitkomsten, sys.stdout)
    return 1 if any(weggelaten for _, _, weggelaten in meldingen) else 0


if __name__ == "__main__":
    sys.exit(main())
