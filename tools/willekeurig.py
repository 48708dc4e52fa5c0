#!/usr/bin/env python3
"""Writes seeded random inputs for comparing afbreek's output across changes:
words and lines of every kind the conversion meets. The same seed gives the
same bytes on every machine.

    tools/willekeurig.py SEED COUNT > file
"""
import random
import sys

EENHEDEN = ["aa", "ai", "au", "ee", "eeu", "ei", "eu", "ie", "ieu", "ij", "oe", "oo",
            "ou", "ui", "uu", "ch", "sch", "ng", "st", "tr", "pj", "kj", "qu", "ieuw"]
LETTERS = "abcdefghijklmnopqrstuvwxyz"
VREEMD = ["é", "ë", "ï", "ö", "ü", "è", "à", "ç", "ñ", "ĳ", "Ĳ", "e\u0301", "e\u0308",
          "i\u0308", "\u0308", "\u0301", "ß", "ø", "Å", "æ", "€", "{", "|", "}", "~",
          "·", "'", "-", "\u00ad", " ", "1", "日本", "😀", "\u200d", "ı", "İ", "ǅ"]
ONGELDIG = [b"\xff", b"\xc3", b"\xe2\x82", b"\x80", b"\xed\xa0\x80", b"\x00"]


def woord(r):
    n = r.choice([1, 2, 3, 5, 8, 12, 20, 40, 130])
    delen = []
    for _ in range(n):
        k = r.random()
        if k < 0.45:
            delen.append(r.choice(LETTERS))
        elif k < 0.8:
            delen.append(r.choice(EENHEDEN))
        elif k < 0.9:
            delen.append(r.choice(LETTERS).upper())
        else:
            delen.append(r.choice(VREEMD))
    tekst = "".join(delen).encode()
    if r.random() < 0.03:
        plaats = r.randrange(len(tekst) + 1)
        tekst = tekst[:plaats] + r.choice(ONGELDIG) + tekst[plaats:]
    return tekst


def main():
    r = random.Random(int(sys.argv[1]))
    uit = sys.stdout.buffer
    for _ in range(int(sys.argv[2])):
        if r.random() < 0.7:
            uit.write(woord(r) + b"\n")
        else:
            scheiders = [b" ", b", ", b". ", b"\t", b"-", b"'", b"\r"]
            regel = b"".join(woord(r) + r.choice(scheiders) for _ in range(r.randrange(1, 12)))
            uit.write(regel + b"\n")
    # A few long lines: past what a word or a line may hold.
    uit.write(b"eeu" * 90 + b"\n" + b"a" * 300 + b"\n" + b"e\xcc\x81" * 3000 + b"\n")
    uit.write(("ernstig" * 17 + "x\n").encode() + b"ba" * 70000 + b"\n")


main()
