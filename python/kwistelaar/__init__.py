"""Dutch words and running text divided into syllables by rule alone.

    >>> import kwistelaar
    >>> a = kwistelaar.Afbreker()
    >>> a.inserted('lettergrepen')
    'let-ter-gre-pen'
    >>> kwistelaar.lettergrepen('Zeeën')
    ['Zee', 'ën']

An Afbreker answers the methods of a pyphen.Pyphen object (positions,
inserted, iterate, wrap) with the same arguments, defaults and results, so
code written for Pyphen works with it unchanged. Offsets count the
characters of the str as given: ĳ is one, é written as e and a combining
accent is two. Every call lets go of the GIL while it divides, and any
number of threads may share one Afbreker.
"""

import os
from collections.abc import Iterable

from ._kwistelaar import _Afbreker, __version__

__all__ = ["Afbreker", "lettergrepen", "afloop", "afbreken", "afbreken_html", "__version__"]


def _eis_str(waarde, functie, naam):
    if not isinstance(waarde, str):
        hint = " (decode it first)" if isinstance(waarde, (bytes, bytearray)) else ""
        raise TypeError(f"{functie}: {naam} must be str, not {type(waarde).__name__}{hint}")


def _lees_uitzonderingen(exceptions):
    """The exceptions as one text, and the name its messages give it."""
    if exceptions is None:
        return None, None
    if isinstance(exceptions, (str, bytes, os.PathLike)):
        naam = os.fsdecode(exceptions)
        with open(exceptions, "rb") as f:
            inhoud = f.read()
        try:
            return inhoud.decode("utf-8"), naam
        except UnicodeDecodeError as e:
            regel = inhoud.count(b"\n", 0, e.start) + 1
            raise ValueError(f"{naam}:{regel}: not UTF-8 (byte {e.start})") from None
    if not isinstance(exceptions, Iterable):
        raise TypeError(f"exceptions must be a path or an iterable of str, not {type(exceptions).__name__}")
    regels = []
    for nummer, regel in enumerate(exceptions, 1):
        if not isinstance(regel, str):
            raise TypeError(f"exceptions: entry {nummer} must be str, not {type(regel).__name__}")
        # An entry that spans lines would be read as several, and the
        # messages would name the wrong one.
        if "\n" in regel or "\r" in regel:
            raise ValueError(f"exceptions: entry {nummer} holds a line break: {regel!r}")
        regels.append(regel)
    return "\n".join(regels), "<exceptions>"


def _herstel(left, right, tekst, bron):
    a = Afbreker.__new__(Afbreker)
    a._begin(left, right, tekst, bron)
    return a


class Afbreker(_Afbreker):
    """Divides Dutch words by rule, with the methods of a pyphen.Pyphen object.

    left and right are the least number of characters before the first break
    and after the last (a letter with its combining marks counts as one, and
    so does ĳ); Pyphen's defaults, 2 and 2. They apply to positions,
    inserted, iterate, wrap and afbreken; lettergrepen and afloop see the
    word whole.

    exceptions, when given, are words divided otherwise than the rules would:
    a path of a file, or an iterable of entries, in the format of afbreek's
    exceptions files: one word a line with a hyphen at each break (twee-de,
    ca-fé), an entry without hyphen never divided, '#' starting a comment.
    """

    def __init__(self, left=2, right=2, exceptions=None):
        tekst, bron = _lees_uitzonderingen(exceptions)
        self._begin(left, right, tekst, bron)

    def _begin(self, left, right, tekst, bron):
        _Afbreker.__init__(self, left, right, tekst, bron)
        # Kept to rebuild the same Afbreker in another process.
        self._uitzonderingen = (tekst, bron)

    def __reduce__(self):
        return _herstel, (self.left, self.right) + self._uitzonderingen

    def __repr__(self):
        extra = ", exceptions=..." if self._uitzonderingen[0] is not None else ""
        return f"Afbreker(left={self.left}, right={self.right}{extra})"

    def iterate(self, word):
        """The pairs (first part, rest) of word at each break, from the last break to the first.

        As Pyphen's: 'lettergrepen' gives ('lettergre', 'pen'), ('letter',
        'grepen'), ('let', 'tergrepen'). The word is checked and divided at
        once; the pairs are made as they are asked for.
        """
        _eis_str(word, "Afbreker.iterate()", "word")
        breuken = self.positions(word)
        return ((word[:p], word[p:]) for p in reversed(breuken))

    __call__ = iterate

    def wrap(self, word, width, hyphen="-"):
        """The longest first part of word that fits in width characters with hyphen after it, and the rest.

        As Pyphen's: returns (first part + hyphen, rest), or None when no
        break leaves a first part that short, or the word has no break.
        """
        _eis_str(word, "Afbreker.wrap()", "word")
        _eis_str(hyphen, "Afbreker.wrap()", "hyphen")
        width -= len(hyphen)
        for eerste, rest in self.iterate(word):
            if len(eerste) <= width:
                return eerste + hyphen, rest
        return None


_standaard = Afbreker()


def lettergrepen(word):
    """The syllables of word in its own spelling, or None when it has no division: see Afbreker.lettergrepen."""
    return _standaard.lettergrepen(word)


def afloop(word):
    """'afgebroken', 'onregelmatig' or 'te_lang': see Afbreker.afloop."""
    return _standaard.afloop(word)


def afbreken(text, hyphen="\u00ad"):
    """Running text with hyphen at every break, at least two characters from either end of a word: see Afbreker.afbreken."""
    return _standaard.afbreken(text, hyphen)


def afbreken_html(document):
    """An HTML document with soft hyphens in its words: see Afbreker.afbreken_html."""
    return _standaard.afbreken_html(document)
