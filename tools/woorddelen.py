#!/usr/bin/python3
"""The inventory of Dutch word parts that the typographic rules cover words with.

Writes typografie/woorddelen.txt (one part a line: the part, its kind, a note)
and typografie/woorddelen_tabel.h (the same parts as a constant table for the
compiler). The prefixes, suffixes, endings and linking elements are written
out below; the stems come from OpenTaal's Dutch spelling dictionary as Debian
ships it (hunspell-nl, /usr/share/hunspell/nl.dic and nl.aff, under BSD or
CC BY 3.0 by choice): the lemmas and inflected forms that its compound flags
let stand in a compound, and the lemmas it lists beside such parts in its
compounds. Where there is no room for all, they are ranked by how many words
they are a part of in the half of Debian's Dutch word list (wdutch, the same
source) that `helft` calls "bouw", so that the other half measures the rules
on words the ranking did not see; the dictionary itself is where the list
comes from, so that no half of the list is unseen by the dictionary.

No entry is a whole word with its division: a stem is one part, and the
division inside it is left to the rules.

    /usr/bin/python3 tools/woorddelen.py [--controleer]
--controleer writes nothing and fails when the committed files differ from
what would be written.
"""
import argparse
import collections
import gzip
import os
import re
import sys
import unicodedata
import zlib

WOORDENLIJST = "/usr/share/dict/dutch"
# OpenTaal's spelling dictionary as Debian ships it (hunspell-nl): its
# lemmas, and the flags that say which may stand in a compound.
WOORDENBOEK = "/usr/share/hunspell/nl.dic"
AFFIXEN = "/usr/share/hunspell/nl.aff"
HIER = os.path.dirname(os.path.abspath(__file__))
LIJST = os.path.join(HIER, "..", "typografie", "woorddelen.txt")
KOP = os.path.join(HIER, "..", "typografie", "woorddelen_tabel.h")
MAX_DELEN = 15000
MIN_BOEK = 3
KLINKERS = set("aeiouy")

# The kinds, as the rules read them; the numbers are those of deelsoort in
# the table.
STAM, VOORVOEGSEL, ACHTERVOEGSEL, UITGANG, TUSSENKLANK = "stam", "voorvoegsel", "achtervoegsel", "uitgang", "tussenklank"
# A stem that begins with a vowel and may follow a consonant at a joint
# (trek-ezel, aard-ap-pel): the dictionary lets it end a compound or stand in
# the middle of one. Written as a second line of the stem.
NA_MEDEKLINKER = "na_medeklinker"
# Two kinds the cover still reads and the dictionary gives none of: a stem
# that covers a word alone but joins no other (heel), and a left-over of
# compounds that a joint before is too weak for (rest). They were what half
# a word list could tell; the numbers stay, as woorddelen.h has them.
HEEL = "heel"
REST = "rest"
# A stem that takes a linking s before another stem (raads-lid, stads-park,
# ar-beids-plaats), where the dictionary says so; after any other the s
# begins the next part (dienst-re-ge-ling, wel-stand, vrij-stel-ling).
# Written as a second line of the stem.
KOPPEL_S = "koppel_s"
# A stem of three letters that may end a compound after a stem of four
# letters or more (raads-lid, zee-vis, hoofd-weg): a noun of the dictionary
# that ends MIN_KORT of its lemmas or more after such a stem. Any other
# stem of three letters never follows another, as short stems fit inside too
# many words (cent+rum, gesp+rek). Written as a second line of the stem.
KORT_EIND = "kort_eind"
MIN_KORT = 20
# A stem kept whole though it may be two parts joined, as its note says
# (aardappel, tandarts): a cover by it says nothing of the joints inside it,
# where a cover by any other stem says there are none (ge-lo-ven, not
# gel-oven). Written as a second line of the stem.
SAMENGESTELD = "samengesteld"
SOORTNUMMER = {STAM: 1, VOORVOEGSEL: 2, ACHTERVOEGSEL: 3, UITGANG: 4, TUSSENKLANK: 5, NA_MEDEKLINKER: 6, HEEL: 7, REST: 8,
               KOPPEL_S: 9, KORT_EIND: 10, SAMENGESTELD: 11}
# The kinds in the order of their bits in the table: those of many parts
# in the first seven, which one byte holds.
TABELVOLGORDE = [STAM, VOORVOEGSEL, ACHTERVOEGSEL, UITGANG, NA_MEDEKLINKER, KOPPEL_S, SAMENGESTELD, TUSSENKLANK,
                 KORT_EIND, HEEL, REST]

# Prefixes that are no word of their own, or too short to be a stem; the
# others (over, onder, door, voor, aan, uit) are stems.
VOORVOEGSELS = {
    "be": "be-stand, be-schrij-ven",
    "ge": "ge-schikt, ge-opend",
    "ver": "ver-eni-gen, ver-pak-te",
    "ont": "ont-wik-ke-ling, ont-eer",
    "her": "her-in-ne-ring, her-op-voe-ding",
    "er": "er-op, er-uit",
    "on": "on-eens, on-af",
    "mis": "mis-schien, mis-slaan",
    "aarts": "aarts-bis-schop",
    "oer": "oer-oud",
    "wan": "wan-orde",
    "op": "op-ruimen",
    "af": "af-spraak",
    "om": "om-ge-ving",
    "in": "in-stem-ming",
    "na": "na-bij",
    "al": "al-om",
    "te": "te-vre-den",
    "trans": "trans-port, trans-ac-tie",
    "inter": "inter-na-tio-naal",
    # Adverbs and prepositions before a verb or a noun; they are words of
    # their own, but as the first part of a word they act as prefixes.
    "toe": "toe-stand, toe-stel", "uit": "uit-een", "aan": "aan-een, aan-kop-pe-len", "voor": "voor-al, voor-stel",
    "door": "door-een", "over": "over-een-komst", "onder": "onder-steu-ning", "bij": "bij-stand", "mee": "mee-stal",
    "weg": "weg-stu-ren", "tegen": "tegen-strij-dig", "achter": "achter-af", "terug": "terug-slag",
    "samen": "samen-stel-ling", "boven": "boven-aan", "neer": "neer-slag", "rond": "rond-om",
}

# Suffixes that carry the break before them: mens-lijk (not men-slijk),
# rood-ach-tig, be-lang-rijk, friet-je.
ACHTERVOEGSELS = {
    "lijk": "mens-lijk", "lijke": "", "lijker": "", "lijks": "", "lijkheid": "",
    "achtig": "rood-ach-tig", "achtige": "", "achtiger": "",
    "loos": "werk-loos", "loze": "", "lozen": "", "heid": "waar-heid", "heden": "",
    "baar": "draag-baar", "bare": "", "schap": "vriend-schap", "schappen": "",
    "zaam": "lang-zaam", "zame": "", "rijk": "be-lang-rijk", "rijke": "",
    "tje": "koe-tje", "tjes": "", "je": "friet-je", "jes": "", "pje": "bloem-pje", "pjes": "",
    "kje": "ko-nin-kje", "kjes": "",
    "ling": "leer-ling", "lingen": "", "nis": "ken-nis", "sel": "voed-sel", "dom": "ko-ning-dom",
}

# Endings that only inflect or derive: they let a cover reach the end of a
# word (hout-soor-ten: hout, soort, en) but carry no break of their own, as
# the consonants before them go as the spelling splits them (soor-ten,
# wan-de-ling, he-ring).
UITGANGEN = ["e", "en", "s", "es", "er", "ers", "ere", "eren", "erd", "st", "ste", "sten", "t", "te", "ten",
             "de", "den", "ing", "ingen", "ings", "ig", "ige", "igen", "iger", "igst", "igste", "end", "ende",
             "enden", "ens", "n", "r", "d", "etje", "etjes"]

# Linking elements between two stems; they go with the first part:
# raads-lid, zon-ne-scherm, kin-der-arts.
TUSSENKLANKEN = ["s", "e", "en", "er"]

# Stems that look like two entries joined but are one part: the rules would
# otherwise break them at the false joint. Each note says what it is not.
SCHIJNBAAR = {
    "hering": "he-ring, not her+ing",
    "haring": "ha-ring, not har+ing",
    "beter": "be-ter, not be+ter",
    "over": "o-ver, not o+ver",
    "veren": "ve-ren, not ver+en",
    "geloven": "ge-lo-ven, not gel+oven",
    "bedden": "bed-den, not be+dden",
    "standaard": "stan-daard, not stand+aard",
}


def vouw(woord):
    """Lower-case base letters."""
    d = unicodedata.normalize("NFD", woord.lower())
    return "".join(c for c in d if not unicodedata.combining(c))


def helft(woord):
    """'bouw' for the half of the word list the stems are taken from,
    'toets' for the other; by a stable hash of the word as the list spells it."""
    return "bouw" if zlib.crc32(woord.encode("utf-8")) % 2 == 0 else "toets"


def lijstwoorden():
    with open(WOORDENLIJST, encoding="utf-8") as f:
        return [w for w in f.read().split("\n") if w.isalpha()]


def tegen_klank(a, b):
    """Whether a joint between a and b parts a consonant from the vowel after
    it, where any word would be parted wrongly (gel|oven, met|aal)."""
    return a[-1] not in KLINKERS and b[0] in KLINKERS


def naad_mag(a, b):
    """Whether a joint between a and b can stand: against the sound only
    between parts of four letters or more."""
    return not tegen_klank(a, b) or (len(a) >= 4 and len(b) >= 4)


def is_deel(b, delen_van):
    """Whether b is a part of the half, or one with an ending."""
    if b in delen_van:
        return True
    return any(b.endswith(u) and len(b) - len(u) >= 3 and b[: -len(u)] in delen_van for u in UITGANGEN)


def splitsingen(w, delen_van, min_deel=4):
    """The ways w is two words joined, with or without a linking element, or
    a prefix and a word."""
    for v in VOORVOEGSELS:
        b = w[len(v):]
        if w.startswith(v) and len(b) >= 3 and is_deel(b, delen_van) and (len(b) >= 4 or not tegen_klank(v, b)):
            yield v, "", b
    for i in range(min_deel, len(w) - min_deel + 1):
        a = w[:i]
        if a not in delen_van:
            continue
        rest = w[i:]
        for t in [""] + TUSSENKLANKEN:
            if not rest.startswith(t):
                continue
            b = rest[len(t):]
            if len(b) >= min_deel and is_deel(b, delen_van) and naad_mag(a + t, b):
                yield a, t, b


def ontledingen(e, delen):
    """How entry e is two entries joined as the rules would join them:
    prefix and stem, stem and suffix, stem and stem with or without a linking
    element; None if it is not. A stem and an ending is no compound, and
    short endings would make one of nearly every stem (wat+er, buur+t)."""
    for i in range(1, len(e)):
        a, rest = e[:i], e[i:]
        for s_a in delen.get(a, ()):
            for t in [""] + (TUSSENKLANKEN if s_a == STAM else []):
                if not rest.startswith(t) or len(rest) == len(t):
                    continue
                b = rest[len(t):]
                for s_b in delen.get(b, ()):
                    if s_a == VOORVOEGSEL and s_b == STAM and (len(b) >= 4 or not tegen_klank(a, b)):
                        yield a, t, b
                    if s_a == STAM and t == "" and s_b == ACHTERVOEGSEL:
                        yield a, t, b
                    if s_a == STAM and s_b == STAM and naad_mag(a + t, b):
                        yield a, t, b
    return None


def ontleding(e, delen):
    return next(ontledingen(e, delen), None)


# The flags of nl.aff that let a form stand in a compound: COMPOUNDBEGIN,
# COMPOUNDMIDDLE, COMPOUNDEND and ONLYINCOMPOUND. A class of suffixes whose
# forms carry one of them (Ch: stad, stads-; Zf: kanaal, kanalen-) makes those
# forms parts too.
BEGIN, MIDDEN, EIND, ALLEEN_IN = "Ca", "Cb", "Cc", "Cx"
SAMENSTELLING = {BEGIN, MIDDEN, EIND, ALLEEN_IN}


def spel(w):
    """A dictionary form in the letters the cover reads: ĳ as ij, folded; None
    for a form of more than letters (CO2, aan laat, e-mail)."""
    w = vouw(w.replace("\u0133", "ij").replace("\u0132", "IJ"))
    return w if w.isascii() and w.isalpha() else None


def achtervoegsels():
    """nl.aff's suffix classes: per flag its rules (strip, add, the add's own
    flags, the condition on the word's end)."""
    klassen = collections.defaultdict(list)
    with open(AFFIXEN, encoding="utf-8") as f:
        for regel in f:
            d = regel.split()
            if len(d) < 5 or d[0] != "SFX":
                continue
            weg, bij = ("" if d[2] == "0" else d[2]), d[3]
            bij, _, vlaggen = bij.partition("/")
            klassen[d[1]].append((weg, "" if bij == "0" else bij, set(vlaggen[i:i + 2] for i in range(0, len(vlaggen), 2)),
                                  re.compile("(" + d[4] + ")$") if d[4] != "." else None))
    return klassen


def woordenboek():
    """The parts the dictionary lets stand in a compound, each with the
    flags that say where (begin, middle, end); and its lemmas that may stand
    in none (gel, beter)."""
    klassen = achtervoegsels()
    delen = collections.defaultdict(set)
    los = set()
    lemmas = set()
    with open(WOORDENBOEK, encoding="utf-8") as f:
        next(f)
        for regel in f:
            woord, _, vlaggen = regel.split("\t")[0].rstrip("\n").partition("/")
            vlaggen = {vlaggen[i:i + 2] for i in range(0, len(vlaggen.strip()), 2)}
            eigen = vlaggen & SAMENSTELLING
            w = spel(woord)
            if w is None:
                continue
            if eigen:
                delen[w] |= eigen
                lemmas.add(w)
            else:
                los.add(w)
            for v in vlaggen:
                for weg, bij, hun, voorwaarde in klassen.get(v, ()):
                    if not hun & SAMENSTELLING or not woord.endswith(weg):
                        continue
                    if voorwaarde is not None and not voorwaarde.search(woord):
                        continue
                    vorm = spel((woord[: len(woord) - len(weg)] if weg else woord) + bij.rstrip("-"))
                    if vorm is not None:
                        delen[vorm] |= hun & SAMENSTELLING
    return delen, lemmas, los - set(delen)


def koppel_s_van(uit_boek, lemmas, los):
    """The stems that take a linking s, as the dictionary says: a form with
    the s that a flagged suffix class makes (Ch: stad, stads-; Cd: the
    plural s that also links), or a stem that stands before s and another
    part in MIN_BOEK of its lemmas or more, where the s and what follows are
    no part themselves (raad in raadslid, raadsheer, raadsman; not vrij in
    vrijstelling, where stelling is a part)."""
    uit = {w[:-1] for w, v in uit_boek.items()
           if w.endswith("s") and w not in lemmas and w[:-1] in uit_boek and v & {BEGIN, MIDDEN}}
    telling = collections.Counter()
    alle = lemmas | los
    for w in alle:
        # The part after the s of four letters or more: rai|s|ing is no
        # evidence.
        for i in range(3, len(w) - 4):
            a, b = w[:i], w[i:]
            if b[0] == "s" and a in uit_boek and (b[1:] in uit_boek or b[1:] in alle) and b not in uit_boek \
                    and b not in alle:
                telling[a] += 1
    return uit | {a for a, n in telling.items() if n >= MIN_BOEK}


def lijkt_samengesteld(w, delen):
    """Whether w may be a stem or prefix and, after it, a part that begins
    with a vowel after a consonant: the joints the rules find by their lists
    (voor|af, week|einde)."""
    def deel(d):
        return bool(delen.get(d, set()) & {STAM, VOORVOEGSEL})
    for i in range(2, len(w) - 1):
        a, b = w[:i], w[i:]
        if not tegen_klank(a, b) or not deel(a):
            continue
        if any(deel(b[:j]) for j in range(2, len(b) + 1)):
            return True
    return False


def korte_eindes(uit_boek, lemmas, los):
    """The stems of three letters that may end a compound: nouns of the
    dictionary (a diminutive flag, Ya to Ye) that end MIN_KORT of its
    lemmas or more after a part of four letters or more, with or without a
    linking s."""
    namen = set()
    with open(WOORDENBOEK, encoding="utf-8") as f:
        next(f)
        for regel in f:
            woord, _, vlaggen = regel.split("\t")[0].rstrip("\n").partition("/")
            w = spel(woord)
            if w is not None and len(w) == 3 and re.search(r"Y[a-e]", vlaggen):
                namen.add(w)
    telling = collections.Counter()
    for w in lemmas | los:
        a, b = w[:-3], w[-3:]
        if b in namen and (len(a) >= 4 and a in uit_boek or len(a) >= 5 and a[-1] == "s" and a[:-1] in uit_boek):
            telling[b] += 1
    return {b for b, n in telling.items() if n >= MIN_KORT}


def maak():
    woorden = {vouw(w) for w in lijstwoorden() if helft(w) == "bouw"}
    woorden = {w for w in woorden if len(w) >= 2}
    uit_boek, lemmas, los = woordenboek()
    # A lemma without a compound flag may still be a part of the
    # dictionary's compounds, as it lists many whole (stand in weerstand,
    # standpunt, tegenstand): it counts as a part when it stands beside a
    # flagged part in MIN_BOEK of them or more, not against the sound.
    naast = collections.Counter()
    for w in lemmas | los:
        for i in range(3, len(w) - 2):
            a, b = w[:i], w[i:]
            if a in uit_boek and b in los and not tegen_klank(a, b):
                naast[b] += 1
            # Not where the s may begin the part after instead (bak|steen,
            # not baks|teen; wel|stand, vrij|stelling).
            if b in uit_boek and a in los and not tegen_klank(a, b) and \
                    not (a.endswith("s") and (a[:-1] in uit_boek or a[:-1] in los) and
                         ("s" + b in uit_boek or "s" + b in los)):
                naast[a] += 1
            if a in uit_boek and b[0] == "s" and b[1:] in los and len(b) > 3 and not tegen_klank(a, b[1:]):
                naast[b[1:]] += 1
    for w, n in naast.items():
        if n >= MIN_BOEK and len(w) >= 3:
            uit_boek[w].add("naast")
            lemmas.add(w)
    koppel_s = koppel_s_van(uit_boek, lemmas, los)
    kort_eind = korte_eindes(uit_boek, lemmas, los)
    vast = {}
    for d in VOORVOEGSELS:
        vast.setdefault(d, set()).add(VOORVOEGSEL)
    for d in ACHTERVOEGSELS:
        vast.setdefault(d, set()).add(ACHTERVOEGSEL)
    for d in UITGANGEN:
        vast.setdefault(d, set()).add(UITGANG)
    for d in TUSSENKLANKEN:
        vast.setdefault(d, set()).add(TUSSENKLANK)
    ruimte = MAX_DELEN - len(vast) - len(SCHIJNBAAR)
    # An inflected form that is a part and an ending or a linking element
    # (boeken-kast as boek, en) the cover finds so; only what it cannot is a
    # part of its own (kanalen beside kanaal, glazen beside glas). A lemma is
    # always one (stand, not stan and d).
    vormen = set(uit_boek)

    def afgeleid(w):
        return w not in lemmas and any(w.endswith(u) and w[: -len(u)] in vormen for u in UITGANGEN + TUSSENKLANKEN)

    kandidaten = [w for w in vormen if len(w) >= 3 and not afgeleid(w)]
    # How often each is a part of a word of the half, to choose when there is
    # no room for all.
    gebruik = collections.Counter()
    kandidaat = set(kandidaten)
    for w in woorden:
        for a, t, b in splitsingen(w, kandidaat):
            gebruik[a] += 1
            gebruik[b] += 1
    delen = {d: set(s) for d, s in vast.items()}
    for w in SCHIJNBAAR:
        delen.setdefault(w, set()).add(STAM)
    # Shorter entries first, so that a longer one that is two of them
    # joined (houtsoort as hout and soort) is left out.
    gekozen = sorted(kandidaten, key=lambda w: (len(w), w))
    stammen = []
    noten = {w: "schijnbaar: " + n for w, n in SCHIJNBAAR.items()}
    for w in gekozen:
        if STAM in delen.get(w, ()):
            continue
        # A prefix that the dictionary lets stand in a compound is a stem
        # too (hier|boven, as boven-aan).
        o = ontleding(w, delen)
        if VOORVOEGSEL in delen.get(w, ()):
            if o is not None:
                noten[w] = f"schijnbaar: a prefix that stands as a part too, not {'+'.join(x for x in o if x)}"
        elif o is not None:
            # Left out when the cover finds it as two parts of four letters
            # or more joined as they sound (houtsoort as hout and soort);
            # kept when every way is a joint before a vowel (aard+appel) or
            # takes a part of three letters, which fits inside too many
            # words (tandarts, not tan+darts).
            # A linking s counts only after a stem that takes one, as in the
            # cover.
            if any(STAM in delen.get(b, ()) and a not in VOORVOEGSELS and len(a) >= 4
                   and (len(b) >= 4 or b in kort_eind) and not tegen_klank(a + t, b) and (t != "s" or a in koppel_s)
                   for a, t, b in ontledingen(w, delen)):
                continue
            if any((a in VOORVOEGSELS and STAM in delen.get(b, ())) or ACHTERVOEGSEL in delen.get(b, ())
                   for a, t, b in ontledingen(w, delen)):
                continue
            a, t, b = o
            if tegen_klank(a + t, b):
                noten[w] = f"schijnbaar: one part, as {a}+{t + '+' if t else ''}{b} would join before a vowel"
            else:
                # Measured: dropped, the 5,000 or so of these made the word
                # list 0.3 % worse, for each one read right (aal+bessen) one
                # read wrong (tan+darts beside tand+arts).
                noten[w] = (f"schijnbaar: kept whole, as {a}+{t + '+' if t else ''}{b} takes a part of three "
                            "letters, which the cover does not trust")
        delen.setdefault(w, set()).add(STAM)
        stammen.append(w)

        # A part that begins with a vowel and may end a compound follows a
        # consonant at a joint (trek-ezel, aard-appel).
        if w[0] in KLINKERS and uit_boek[w] & {MIDDEN, EIND, ALLEEN_IN}:
            delen[w].add(NA_MEDEKLINKER)
        if w in koppel_s:
            delen[w].add(KOPPEL_S)
        if w in kort_eind:
            delen[w].add(KORT_EIND)
    # One that looks like two is kept before any other: without it the
    # two would cover it (tan+darts, not tandarts).
    stammen.sort(key=lambda w: (w not in noten, -gebruik[w], len(w), w))
    weg = set(stammen[ruimte:])
    for w in weg:
        # Only the stem goes: a suffix or an ending that is a stem too
        # (baar, ling) stays what the list above makes it.
        delen[w] -= {STAM, NA_MEDEKLINKER, KOPPEL_S, KORT_EIND, SAMENGESTELD}
        if not delen[w]:
            del delen[w]
    # A stem that may be two parts joined where a consonant meets a vowel,
    # as the rules join them (voor|af, achter|uit, week|einde, aard|appel),
    # says nothing of the joints inside it; any other says there are none
    # (ge-lo-ven, not gel-oven). Only such a joint is one the cover may take
    # away, so that a stem kept whole with a note whose parts meet between
    # two consonants (raadsheer) needs no mark.
    for w in stammen:
        if w in weg or w in SCHIJNBAAR or VOORVOEGSEL in delen[w]:
            continue
        if lijkt_samengesteld(w, delen):
            delen[w].add(SAMENGESTELD)
    # A stem that takes a linking s and is no entry, as two entries join to
    # it, passes the s on to its last part, which the cover reads in its
    # place (bestuurs-plan as be+stuur+s; uit-gaans-avond as uit+gaan+s).
    for w in sorted(koppel_s):
        if STAM in delen.get(w, ()):
            continue
        for a, t, b in list(ontledingen(w, delen)):
            if t == "" and STAM in delen.get(b, ()):
                delen[b].add(KOPPEL_S)
    regels = []
    for d in sorted(delen):
        for s in sorted(delen[d], key=SOORTNUMMER.get):
            noot = ""
            if s == VOORVOEGSEL:
                noot = VOORVOEGSELS[d]
            elif s == ACHTERVOEGSEL:
                noot = ACHTERVOEGSELS[d]
            elif s == STAM and d in noten:
                noot = noten[d]
            regels.append((d, s, noot))
    return regels


KOPTEKST = """\
// Generated by tools/woorddelen.py from typografie/woorddelen.txt; do not edit.
// The word parts of the typographic rules, sorted and front-coded: per part a
// byte with the number of letters it shares with the part before, the
// letters after those, and its kinds, a bit for each deelsoort in the order
// of soort_van_bit (the frequent kinds first, so that most parts need one
// byte), seven bits a byte with the top bit set, as one byte or two. The
// stems come from OpenTaal's Dutch spelling dictionary (hunspell-nl), under
// BSD or CC BY 3.0 by choice; see LICENSE.
#pragma once

#include <cstddef>
#include <string_view>

namespace kwistelaar::woorddelen {

inline constexpr std::size_t aantal = {aantal};
inline constexpr std::size_t letters = {letters};
// The longest suffix, ending and linking element, so that a cover after an
// ending reads no further than these can reach.
inline constexpr int langste_achtervoegsel = {achter};
inline constexpr int langste_uitgang = {uitgang};
inline constexpr int langste_tussenklank = {tussen};
// The deelsoort of each bit of a part's kinds in the table.
inline constexpr unsigned char soort_van_bit[] = {{volgorde}};
"""


def tabel_bytes(regels):
    """The table as the program holds it, and the letters of all its parts."""
    soorten = {}
    for d, s, _ in regels:
        soorten[d] = soorten.get(d, 0) | (1 << TABELVOLGORDE.index(s))
    uit = bytearray()
    vorig = ""
    for d in sorted(soorten):
        m = soorten[d]
        k = 0
        while k < len(d) and k < len(vorig) and d[k] == vorig[k]:
            k += 1
        uit += bytes([k]) + d[k:].encode("ascii") + bytes([0x80 | (m & 0x7F)])
        if m >> 7:
            uit += bytes([0x80 | (m >> 7)])
        vorig = d
    return bytes(uit), len(soorten), sum(len(d) for d in soorten)


def kop(regels):
    tabel, n, lengte = tabel_bytes(regels)
    def langste(soort):
        return max(len(d) for d, s, _ in regels if s == soort)

    uit = [KOPTEKST.replace("{aantal}", str(n)).replace("{letters}", str(lengte))
           .replace("{achter}", str(langste(ACHTERVOEGSEL))).replace("{uitgang}", str(langste(UITGANG)))
           .replace("{tussen}", str(langste(TUSSENKLANK)))
           .replace("{volgorde}", ", ".join(str(SOORTNUMMER[s]) for s in TABELVOLGORDE))]
    # Pieces of whole parts, each a literal well below the 65,536 characters
    # a compiler must take.
    uit.append("using namespace std::string_view_literals;  // a part's count may be 0: the literals keep their length\n")
    uit.append("// clang-format off\ninline constexpr std::string_view tabel[] = {\n")
    regel, stuk, regels_in_stuk = "", "", 0
    i = 0
    while i < len(tabel):
        # One part: its shared count, its letters, one or two bytes of kinds.
        j = i + 1
        while tabel[j] < 0x80:
            j += 1
        j += 1
        if j < len(tabel) and tabel[j] >= 0x80:
            j += 1
        deel = "".join(chr(b) if ord("a") <= b <= ord("z") else "\\%03o" % b for b in tabel[i:j])
        i = j
        if len(regel) + len(deel) > 100:
            stuk += '    "' + regel + '"\n'
            regel = ""
            regels_in_stuk += 1
            if regels_in_stuk == 100:
                uit.append(stuk.rstrip("\n") + "sv,\n")
                stuk, regels_in_stuk = "", 0
        regel += deel
    stuk += '    "' + regel + '"\n'
    uit.append(stuk.rstrip("\n") + "sv,\n")
    uit.append("};\n// clang-format on\n\n}  // namespace kwistelaar::woorddelen\n")
    return "".join(uit)


def main():
    a = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    a.add_argument("--controleer", action="store_true")
    args = a.parse_args()
    regels = maak()
    lijst = "".join(f"{d}\t{s}" + (f"\t{n}" if n else "") + "\n" for d, s, n in regels)
    tabel = kop(regels)
    if args.controleer:
        fout = False
        # No stem is two entries joined, unless its note says it only looks
        # so; the prefixes and suffixes are written out above.
        delen = {}
        noten = {}
        for d, s, n in regels:
            delen.setdefault(d, set()).add(s)
            if n.startswith("schijnbaar"):
                noten[d] = n
        for d in sorted(d for d, s in delen.items() if STAM in s):
            eigen = delen.pop(d)
            o = ontleding(d, delen)
            delen[d] = eigen
            if o is not None and d not in noten:
                print(f"{d} is {'+'.join(x for x in o if x)}, zonder noot", file=sys.stderr)
                fout = True
        print(f"{len(noten)} delen die op twee andere lijken:", file=sys.stderr)
        for d, n in sorted(noten.items()):
            print(f"  {d}: {n}", file=sys.stderr)
        for pad, inhoud in ((LIJST, lijst), (KOP, tabel)):
            with open(pad, encoding="utf-8") as f:
                if f.read() != inhoud:
                    print(f"{pad} is niet wat tools/woorddelen.py maakt", file=sys.stderr)
                    fout = True
        sys.exit(1 if fout else 0)
    for pad, inhoud in ((LIJST, lijst), (KOP, tabel)):
        tijdelijk = pad + ".nieuw"
        with open(tijdelijk, "w", encoding="utf-8") as f:
            f.write(inhoud)
        os.replace(tijdelijk, pad)
    soorten = collections.Counter(s for _, s, _ in regels)
    print(f"tabel: {len(gzip.compress(tabel_bytes(regels)[0], 9))} bytes gzip", file=sys.stderr)
    print(f"{len(regels)} regels: " + ", ".join(f"{n} {s}" for s, n in soorten.items()), file=sys.stderr)


if __name__ == "__main__":
    main()
