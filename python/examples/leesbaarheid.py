#!/usr/bin/env python3
"""Readability of a corpus of Dutch text, on Dask.

    leesbaarheid.py MAP                       # a LocalCluster on this machine
    leesbaarheid.py MAP --scheduler tcp://host:8786
    leesbaarheid.py MAP --zonder-dask         # in this process alone
    leesbaarheid.py MAP -o tabel.tsv          # and tabel.zonder.tsv

Reads every *.txt file under MAP (UTF-8) and writes one table,
tab-separated, with a header: for each file its words, sentences, syllables
and Flesch-Douma score (206.835 - 0.93 x words per sentence - 77 x
syllables per word; empty for a file without words), and a last row
"(corpus)" for the whole. pandas reads it as it is:

    pandas.read_csv("tabel.tsv", sep="\t")   # woorden, zinnen, lettergrepen int64; flesch_douma float64

The words the rules could not divide, which were counted by their vowels,
go with their counts to a second table (--zonder, by default next to -o's
as NAME.zonder.tsv), most frequent first.

The counting is kwistelaar.leesbaarheid's: see its docstring for what a word
and a sentence are. The files are divided into blocks, one Dask task per
block; each task reads its files itself, so on a cluster elsewhere the
workers must see MAP at the same path, and have kwistelaar installed.
"""

import argparse
import collections
import math
import sys
from pathlib import Path

import kwistelaar

KOPPEN = ("bestand", "woorden", "zinnen", "lettergrepen", "flesch_douma")


def meet_blok(map_, namen):
    """One task: the rows of some files, the words without division in them, and notes for the user.

    A note is (file, text, whether the file was left out).
    """
    rijen = []
    zonder = collections.Counter()
    meldingen = []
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
        meting = kwistelaar.leesbaarheid(tekst)
        rijen.append((naam, meting.woorden, meting.zinnen, meting.lettergrepen))
        zonder.update(meting.zonder_deling)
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
    return "" if waarde is None else f"{waarde:.2f}"


def schrijf_tabel(uitkomsten, uit):
    rijen = sorted(rij for r, _, _ in uitkomsten for rij in r)
    totaal = [sum(rij[i] for rij in rijen) for i in (1, 2, 3)]
    uit.write("\t".join(KOPPEN) + "\n")
    for naam, woorden, zinnen, grepen in rijen + [("(corpus)", *totaal)]:
        # A name with a tab or line end in it would shift the columns.
        naam = naam.replace("\t", " ").replace("\n", " ").replace("\r", " ")
        uit.write(f"{naam}\t{woorden}\t{zinnen}\t{grepen}\t{getal(kwistelaar.flesch_douma(woorden, zinnen, grepen))}\n")


def schrijf_zonder(uitkomsten, uit):
    zonder = collections.Counter()
    for _, z, _ in uitkomsten:
        zonder.update(z)
    uit.write("woord\taantal\n")
    for woord, aantal in sorted(zonder.items(), key=lambda p: (-p[1], p[0])):
        uit.write(f"{woord}\t{aantal}\n")


def schrijf_heel(pad, schrijver):
    """Writes a file through a temporary one beside it, so that none is left half-written."""
    pad = Path(pad)
    tijdelijk = pad.with_name(f".{pad.name}.tmp")
    try:
        with open(tijdelijk, "w", encoding="utf-8", newline="") as f:
            schrijver(f)
        tijdelijk.replace(pad)
    finally:
        tijdelijk.unlink(missing_ok=True)


def main(argv=None):
    parser = argparse.ArgumentParser(description="Readability (Flesch-Douma) of the *.txt files under a directory.")
    parser.add_argument("map", help="directory of UTF-8 text files (*.txt, in subdirectories too)")
    parser.add_argument("--scheduler", metavar="ADRES", help="a running Dask scheduler, such as tcp://host:8786")
    parser.add_argument("--workers", type=int, default=2, help="workers of the LocalCluster (default 2)")
    parser.add_argument("--threads", type=int, default=1, help="threads per LocalCluster worker (default 1)")
    parser.add_argument("--blok", type=int, help="files per task (default: about four tasks per thread)")
    parser.add_argument("--zonder-dask", action="store_true", help="run in this process, without Dask")
    parser.add_argument("-o", "--uit", help="write the table here instead of to standard output")
    parser.add_argument(
        "--zonder", help="write the words without division here (default: next to -o's table, as NAME.zonder.tsv)"
    )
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
    zonder = a.zonder or (str(Path(a.uit).with_suffix(".zonder.tsv")) if a.uit else None)
    if zonder:
        schrijf_heel(zonder, lambda f: schrijf_zonder(uitkomsten, f))
    if a.uit:
        schrijf_heel(a.uit, lambda f: schrijf_tabel(uitkomsten, f))
    else:
        schrijf_tabel(uitkomsten, sys.stdout)
    return 1 if any(weggelaten for _, _, weggelaten in meldingen) else 0


if __name__ == "__main__":
    sys.exit(main())
