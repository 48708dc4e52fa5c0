#!/usr/bin/env python3
"""Throughput of examples/leesbaarheid.py: words per second, in all and per worker.

    PYTHONPATH=build-meet/python python3 python/bench/leesbaarheid.py [FILES] [KB A FILE]

Writes a corpus of 200 files of 100 KB (by default) into a temporary
directory: sentences of 5 to 20 words, half of them drawn from twenty common
Dutch words and half from Debian's Dutch word list, seeded so that every run
reads the same text. Then times the example on it without Dask, and on a
LocalCluster of 1 and of 2 worker processes (one thread each) started
beforehand and given with --scheduler, so the workers' start is not counted.
"""

import os
import random
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from dask.distributed import LocalCluster

VOORBEELD = Path(__file__).resolve().parents[1] / "examples" / "leesbaarheid.py"
GEWOON = "de het een en van in is dat op te zijn met voor niet aan er om ook als maar".split()


def schrijf_korpus(map_, bestanden, kilobytes):
    woorden = Path("/usr/share/dict/dutch").read_text(encoding="utf-8").split()
    kans = random.Random(1)
    for i in range(bestanden):
        zinnen = []
        lengte = 0
        while lengte < kilobytes * 1000:
            zin = [kans.choice(GEWOON) if kans.random() < 0.5 else kans.choice(woorden) for _ in range(kans.randint(5, 20))]
            zinnen.append(" ".join(zin).capitalize() + ("." if kans.random() < 0.9 else "?"))
            lengte += len(zinnen[-1]) + 1
            if kans.random() < 0.2:
                zinnen.append("\n")
        (map_ / f"tekst{i:04}.txt").write_text(" ".join(zinnen), encoding="utf-8")


def draai(map_, *argumenten):
    begin = time.perf_counter()
    uit = subprocess.run([sys.executable, str(VOORBEELD), str(map_), *argumenten], capture_output=True, text=True, check=True)
    tijd = time.perf_counter() - begin
    corpus = next(r for r in uit.stdout.splitlines() if r.startswith("(corpus)")).split("\t")
    return tijd, int(corpus[1])


def main():
    bestanden = int(sys.argv[1]) if len(sys.argv) > 1 else 200
    kilobytes = int(sys.argv[2]) if len(sys.argv) > 2 else 100
    with tempfile.TemporaryDirectory() as tijdelijk:
        map_ = Path(tijdelijk)
        schrijf_korpus(map_, bestanden, kilobytes)
        megabytes = sum(p.stat().st_size for p in map_.iterdir()) / 1e6
        print(f"{bestanden} files, {megabytes:.1f} MB; {os.cpu_count()} cores")
        tijd, woorden = draai(map_, "--zonder-dask")
        print(f"without Dask: {tijd:.2f} s, {woorden / tijd:,.0f} words/s ({megabytes / tijd:.2f} MB/s)")
        for workers in (1, 2):
            with LocalCluster(n_workers=workers, threads_per_worker=1, processes=True, host="127.0.0.1",
                              dashboard_address=None) as cluster:
                tijd, woorden = draai(map_, "--scheduler", cluster.scheduler_address)
            print(f"LocalCluster, {workers} worker{'s' if workers > 1 else ''}: {tijd:.2f} s, {woorden / tijd:,.0f} words/s, "
                  f"{woorden / tijd / workers:,.0f} a worker ({megabytes / tijd / workers:.2f} MB/s a worker)")


if __name__ == "__main__":
    main()
