#!/usr/bin/env python3
"""Reads every document in a folder, and what `afbreek --html` makes of it,
with html5lib, a parser of its own: both must give the same elements,
attributes, comments and doctype, and the same text once the soft hyphens
are taken out. Text that is not prose to divide (script, pre, code, another
language, ...) must be the same to the byte, and the prose of every document
must have gained soft hyphens.

    html5lib_vergelijk.py AFBREEK MAP
"""
import subprocess
import sys
from pathlib import Path

import html5lib

HTML = "http://www.w3.org/1999/xhtml"
ZACHT = "\u00ad"
# Elements whose text afbreek leaves alone, as it documents.
OVERGESLAGEN = {"script", "style", "pre", "listing", "xmp", "plaintext", "code", "kbd", "samp", "var",
                "textarea", "select", "datalist", "option", "title", "iframe", "noembed", "noframes",
                "template"}


def is_nederlands(taal):
    taal = taal.strip().lower()
    return taal == "nl" or taal.startswith(("nl-", "nl_"))


def stukken(document):
    """The document as html5lib reads it: a list of tokens, with for each
    piece of text whether it is prose that may have gained soft hyphens."""
    boom = html5lib.parse(document, treebuilder="etree")
    open_ = []  # (name, namespace, language or None)
    uit = []
    for t in html5lib.getTreeWalker("etree")(boom):
        soort = t["type"]
        if soort in ("Characters", "SpaceCharacters"):
            proza = all(ns == HTML and naam not in OVERGESLAGEN for naam, ns, _ in open_)
            talen = [taal for _, _, taal in open_ if taal is not None]
            proza = proza and (not talen or is_nederlands(talen[-1]))
            if uit and uit[-1][0] == "tekst" and uit[-1][2] == proza:
                uit[-1] = ("tekst", uit[-1][1] + t["data"], proza)
            else:
                uit.append(("tekst", t["data"], proza))
            continue
        if soort in ("StartTag", "EmptyTag"):
            attributen = sorted((ns or "", naam, waarde) for (ns, naam), waarde in t["data"].items())
            uit.append((soort, t["namespace"], t["name"], tuple(attributen)))
            if soort == "StartTag":
                taal = dict(((ns or "", naam), w) for (ns, naam), w in t["data"].items())
                gekozen = taal.get(("", "xml:lang"), taal.get(("", "lang")))
                open_.append((t["name"], t["namespace"], gekozen))
        elif soort == "EndTag":
            uit.append((soort, t["namespace"], t["name"]))
            open_.pop()
        elif soort == "Comment":
            uit.append((soort, t["data"]))
        elif soort == "Doctype":
            uit.append((soort, t["name"], t.get("publicId"), t.get("systemId")))
        else:
            uit.append((soort, repr(t)))
    return uit


def vergelijk(afbreek, pad):
    invoer = pad.read_bytes()
    uitvoer = subprocess.run([afbreek, "--html", str(pad)], check=True, capture_output=True).stdout
    voor, na = stukken(invoer), stukken(uitvoer)
    if len(voor) != len(na):
        return f"{len(voor)} stukken gelezen uit de invoer, {len(na)} uit de uitvoer"
    erbij = 0
    for a, b in zip(voor, na):
        if a[0] != "tekst" or b[0] != "tekst":
            if a != b:
                return f"verschil: {a!r} tegen {b!r}"
            continue
        if a[2] != b[2]:
            return f"anders gelezen: {a!r} tegen {b!r}"
        if not a[2] and a[1] != b[1]:
            return f"tekst die geen proza is, veranderd: {a[1]!r} werd {b[1]!r}"
        if a[1].replace(ZACHT, "") != b[1].replace(ZACHT, ""):
            return f"andere tekst: {a[1]!r} werd {b[1]!r}"
        erbij += b[1].count(ZACHT) - a[1].count(ZACHT)
    if erbij <= 0:
        return "geen zacht afbreekstreepje in de tekst gezet"
    print(f"{pad.name}: zelfde boom, {erbij} zachte afbreekstreepjes erbij")
    return None


def main():
    afbreek, map_ = sys.argv[1], Path(sys.argv[2])
    goed = fout = 0
    for pad in sorted(map_.iterdir()):
        melding = vergelijk(afbreek, pad)
        if melding is None:
            goed += 1
        else:
            fout += 1
            print(f"{pad.name}: {melding}")
    print(f"{goed} passed, {fout} failed")
    return 1 if fout or not goed else 0


if __name__ == "__main__":
    sys.exit(main())
