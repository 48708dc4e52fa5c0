#!/usr/bin/env python3
"""Words per second of Afbreker.inserted next to Pyphen's inserted, in one run.

    PYTHONPATH=build-meet/python python3 python/bench/vergelijk_pyphen.py [WORD LIST]

On Debian's Dutch word list (wdutch) by default, with Debian's Pyphen and its
Dutch patterns (python3-pyphen, hyphen-nl), both at Pyphen's minimums 2 and 2,
one thread. Each figure is the best of five passes over the whole list.
Pyphen keeps every word it has divided in a cache: "Pyphen" clears it before
each pass, as a text of words seen once would find it, and "Pyphen, cached"
leaves it full, as a text that repeats its words would. Kwistelaar keeps no
cache. Last, afbreken on the list as one text, in one thread and in two
sharing one Afbreker, shows the GIL let go while it divides.
"""

import sys
import threading
import timeit

import pyphen

import kwistelaar

HERHALINGEN = 5


def beste(functie):
    return min(timeit.repeat(functie, number=1, repeat=HERHALINGEN))


def main():
    pad = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/dict/dutch"
    with open(pad, encoding="utf-8") as f:
        woorden = f.read().splitlines()
    a = kwistelaar.Afbreker()
    p = pyphen.Pyphen(lang="nl_NL")
    print(f"{len(woorden)} words from {pad}; kwistelaar {kwistelaar.__version__}, pyphen {pyphen.__version__}")

    def kwistelaar_inserted():
        for w in woorden:
            a.inserted(w)

    def pyphen_inserted():
        for w in woorden:
            p.inserted(w)

    def pyphen_koud():
        p.hd.cache.clear()
        pyphen_inserted()

    uitkomsten = {}
    for naam, functie in [
        ("Kwistelaar", kwistelaar_inserted),
        ("Pyphen", pyphen_koud),
        ("Pyphen, cached", pyphen_inserted),
    ]:
        tijd = beste(functie)
        uitkomsten[naam] = len(woorden) / tijd
        print(f"{naam + ':':16} {uitkomsten[naam]:>12,.0f} words/s  ({tijd:.3f} s a pass)")
    print(f"Kwistelaar / Pyphen: {uitkomsten['Kwistelaar'] / uitkomsten['Pyphen']:.1f}, "
          f"/ Pyphen cached: {uitkomsten['Kwistelaar'] / uitkomsten['Pyphen, cached']:.1f}")

    tekst = "\n".join(woorden)
    helften = [tekst[: len(tekst) // 2], tekst[len(tekst) // 2 :]]

    def een_draad():
        for h in helften:
            a.afbreken(h)

    def twee_draden():
        draden = [threading.Thread(target=a.afbreken, args=(h,)) for h in helften]
        for d in draden:
            d.start()
        for d in draden:
            d.join()

    megabytes = len(tekst.encode()) / 1e6
    for naam, functie in [("1 thread", een_draad), ("2 threads", twee_draden)]:
        tijd = beste(functie)
        print(f"afbreken, the list as text, {naam}: {megabytes / tijd:.1f} MB/s ({tijd:.3f} s)")


if __name__ == "__main__":
    main()
