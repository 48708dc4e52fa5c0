"""Dutch words and running text divided into syllables by rule alone.

    >>> import kwistelaar
    >>> a = kwistelaar.Afbreker()
    >>> a.inserted('lettergrepen')
    'let-ter-gre-pen'
    >>> a.inserted('"Ramen,"')
    '"Ra-men,"'
    >>> kwistelaar.tel_lettergrepen("programma's")
    3

An Afbreker answers the methods of a pyphen.Pyphen object (positions,
inserted, iterate, wrap) with the same arguments, defaults and results, on
words and on tokens as Pyphen's users pass them: text between white space,
with punctuation, digits, apostrophes and hyphens around and inside its
letters. Each word of a token (a run of letters and their combining marks)
is divided as running text divides it, and the place after a hyphen between
two words is a break too. Offsets count the characters of the str as given:
ĳ is one, é written as e and a combining accent is two. Every call lets go
of the GIL while it divides, and any number of threads may share one
Afbreker. The docstrings here are the package's own: kwistelaar gives them
to its functions at import.
"""

import os
from collections.abc import Iterable, Iterator
from typing import Literal, NamedTuple, overload

__version__: str

_Afloop = Literal["afgebroken", "onregelmatig", "te_lang"]
_Breeksoort = Literal["binnen_deel", "naad", "na_voorvoegsel", "voor_achtervoegsel", "onbekend", "uitzondering"]
_Methode = Literal["positions", "inserted", "lettergrepen", "tel_lettergrepen", "afloop"]

class Leesbaarheid(NamedTuple):
    """What leesbaarheid counts in a text, and its Flesch-Douma score.

    woorden: words, each a run of letters (with the letters after an
    apostrophe inside it, as in auto's and zo'n; a hyphen, a digit, a
    superscript or a subscript ends a word). zinnen: sentences, each ending
    at . ! ? or … before white space, a closing quote or bracket, or the end,
    or at an empty line, and holding a word. lettergrepen: the syllables of
    the words, counted as tel_lettergrepen counts them. flesch_douma: 206.835
    - 0.93 x words per sentence - 77 x syllables per word, or None for a
    text without words. zonder_deling: the words the rules could not divide,
    counted by their vowels, in normal form C and small letters, with how
    often each came, in byte order. The counting is the library's, which the
    web package's lettergrepen shares.
    """

    woorden: int
    zinnen: int
    lettergrepen: int
    flesch_douma: float | None
    zonder_deling: dict[str, int]

class Afbreker:
    """Divides Dutch words by rule, with the methods of a pyphen.Pyphen object.

    left and right are the least number of characters before the first break
    and after the last in each word (a letter with its combining marks counts
    as one, and so does ĳ); Pyphen's defaults, 2 and 2. They apply to
    positions, inserted, iterate, wrap, afbreken and afbreken_html; the
    syllable methods (lettergrepen, tel_lettergrepen, afloop, leesbaarheid)
    see each word whole.

    exceptions, when given, are words divided otherwise than the rules would:
    a path of a file, or an iterable of entries, in the format of afbreek's
    exceptions files: one word a line with a hyphen at each break (twee-de,
    ca-fé), an entry without hyphen never divided, '#' starting a comment.

    hoofdletters: as running text, the hyphenation methods leave whole a word
    written all in capitals (NAVO) or with a capital after a small letter
    (GitHub); True divides them too (afbreek --caps). The syllable methods
    always divide them.

    regels chooses the rules: 'typografisch' divides as Dutch typesetting
    does (word parts first, sys-teem, ca-fé), 'lettergrepen' into spoken
    syllables (sy-steem), as the window and afbreek's word mode do. None, the
    default, hyphenates (positions, inserted, iterate, wrap, afbreken,
    afbreken_html) with 'typografisch' and counts syllables (lettergrepen,
    tel_lettergrepen, afloop, leesbaarheid) with 'lettergrepen'.

    soorten keeps only the breaks of the kinds named (see breeksoorten), in
    positions, inserted, iterate, wrap, afbreken and afbreken_html: names
    separated by commas, as afbreek --breaks takes them ('naad' for headings
    and titles: compounds broken at their joints only), or an iterable of
    names. None, the default, keeps every break. A word from the exceptions
    keeps its breaks only when 'uitzondering' is among them.

    Two Afbrekers are equal when their minimums, hoofdletters, regels, soorten and
    exceptions are; an Afbreker pickles, and is not hashable, since left and right can
    be set.
    """

    left: int
    """The least number of characters before the first break of a word."""
    right: int
    """The least number of characters after the last break of a word."""
    hoofdletters: bool
    """Whether words in capitals are divided by the hyphenation methods."""
    regels: Literal["lettergrepen", "typografisch"] | None
    """The rules that divide; None: typografisch to hyphenate, lettergrepen to count."""
    soorten: frozenset[_Breeksoort] | None
    """The kinds of break the hyphenation methods keep; None: all. Set it as in the constructor."""

    def __init__(
        self,
        left: int = 2,
        right: int = 2,
        exceptions: str | bytes | os.PathLike[str] | os.PathLike[bytes] | Iterable[str] | None = None,
        hoofdletters: bool = False,
        regels: Literal["lettergrepen", "typografisch"] | None = None,
        soorten: str | Iterable[_Breeksoort] | None = None,
    ) -> None: ...
    def positions(self, word: str) -> list[int]:
        """The offsets in word, in characters of the str, where it may be broken, ascending.

        word is a word or a token: 'Ramen.' gives [2], "programma's" [3, 7],
        'Debian-systeem' [2, 4, 7, 10] (after the hyphen too, as Pyphen has
        it). Empty when nothing in it may be broken.
        """
    def breeksoorten(self, word: str) -> list[tuple[int, _Breeksoort]]:
        """The breaks of positions(word), each with its kind: a list of (offset, kind).

        The kinds: 'naad', a joint between two parts of a compound or two
        words joined by a hyphen; 'na_voorvoegsel', after a prefix;
        'voor_achtervoegsel', before a suffix or a diminutive; 'binnen_deel',
        inside one part; 'onbekend', every break of the syllable rules
        (regels='lettergrepen'), which look for no parts; 'uitzondering', every
        break of a word from the exceptions. 'bestuursvoorzitter' gives
        [(2, 'na_voorvoegsel'), (8, 'naad'), (12, 'na_voorvoegsel'),
        (15, 'binnen_deel')].
        """
    def break_kinds(self, word: str) -> list[tuple[int, _Breeksoort]]:
        """The same as breeksoorten."""
    def inserted(self, word: str, hyphen: str = "-") -> str:
        """The word with hyphen at every break: 'lettergrepen' gives 'let-ter-gre-pen'.

        After a hyphen in the word another is put, as Pyphen does:
        'Debian-systeem' gives 'De-bi-an--sys-teem'.
        """
    def iterate(self, word: str) -> Iterator[tuple[str, str]]:
        """The pairs (first part, rest) of word at each break, from the last break to the first.

        As Pyphen's: 'lettergrepen' gives ('lettergre', 'pen'), ('letter',
        'grepen'), ('let', 'tergrepen'). The word is checked and divided at
        once; the pairs are made as they are asked for.
        """
    def __call__(self, word: str) -> Iterator[tuple[str, str]]:
        """The same as iterate."""
    def wrap(self, word: str, width: int, hyphen: str = "-") -> tuple[str, str] | None:
        """The longest first part of word that fits in width characters with hyphen after it, and the rest.

        As Pyphen's: returns (first part + hyphen, rest), or None when no
        break leaves a first part that short, or the word has no break.
        """
    def lettergrepen(self, word: str) -> list[str] | None:
        """The syllables of a word or token in its own spelling, without minimums.

        'Zeeën' gives ['Zee', 'ën'], 'Ramen.' ['Ra', 'men.'], 'ramp'
        ['ramp']. None when a word in it has no division (see afloop); []
        when it holds no letters ('', ' ', '2024').
        """
    def tel_lettergrepen(self, word: str, schatten: bool = True) -> int | None:
        """The number of syllables of a word or token.

        Each word in it counts its syllables; a word the rules cannot divide
        (café, names and loans spelt against Dutch rules) counts its groups
        of vowels (a, e, i, o, u, y, accents aside), and one without vowels
        (the s of auto's, the n of zo'n) none; a token with letters has at
        least one, one without letters none. With schatten=False, a word or
        token counted by its vowels gives None instead.
        """
    def afloop(self, word: str) -> _Afloop:
        """What becomes of a word or token: 'afgebroken', 'onregelmatig' or 'te_lang'.

        'afgebroken': divided, perhaps into one syllable. 'onregelmatig':
        spelt against the rules of Dutch syllables, or with a character they
        do not know (café). 'te_lang': more than 255 characters, or more than
        126 letters and units such as ch, ij, oe. A token takes the outcome
        of its first word that is not divided, leaving out words without
        vowels; one without letters is 'afgebroken'.
        """
    @overload
    def per_woord(self, methode: Literal["positions"], words: Iterable[str]) -> list[list[int]]: ...
    @overload
    def per_woord(self, methode: Literal["inserted"], words: Iterable[str], hyphen: str = "-") -> list[str]: ...
    @overload
    def per_woord(self, methode: Literal["lettergrepen"], words: Iterable[str]) -> list[list[str] | None]: ...
    @overload
    def per_woord(
        self, methode: Literal["tel_lettergrepen"], words: Iterable[str], schatten: bool = True
    ) -> list[int | None]: ...
    @overload
    def per_woord(self, methode: Literal["afloop"], words: Iterable[str]) -> list[_Afloop]: ...
    def per_woord(self, methode: _Methode, words: Iterable[str], hyphen: str = "-", schatten: bool = True) -> list:  # type: ignore[misc]
        """One of the methods over many words at once: a list of what it gives for each.

        methode is 'positions', 'inserted', 'lettergrepen', 'tel_lettergrepen'
        or 'afloop'; words any iterable of str, such as a list or a pandas
        Series. The words are divided without the GIL, a few thousand at a
        time: a.per_woord('tel_lettergrepen', df['woord']).
        """
    def leesbaarheid(self, text: str) -> Leesbaarheid:
        """The words, sentences and syllables of a text and its Flesch-Douma score: see Leesbaarheid."""
    def afbreken(self, text: str, hyphen: str = "\u00ad") -> str:
        """Running text with hyphen (by default the soft hyphen U+00AD) at every break of every word.

        As `afbreek --text` does, with this Afbreker's minimums, hoofdletters
        and exceptions; everything else stays as it was.
        """
    def afbreken_html(self, document: str, hyphen: str | None = None) -> str:
        """An HTML document with hyphen (by default the soft hyphen) at the breaks of the words in its text.

        As `afbreek --html` does. A str is Unicode already, so a document
        that declares another encoding than utf-8 raises ValueError, and so
        do one that is too heavy to parse (elements nested tens of thousands
        deep), one too large (more than 200,000,000 bytes of UTF-8 as HTML,
        2 GiB as XML), one read as XML that is not well-formed, a zip
        archive, and one that holds a lone surrogate; a parser out of memory
        raises MemoryError.
        """

def lettergrepen(word: str) -> list[str] | None:
    """The syllables of word in its own spelling, or None: see Afbreker.lettergrepen."""

def tel_lettergrepen(word: str, schatten: bool = True) -> int | None:
    """The number of syllables of word: see Afbreker.tel_lettergrepen."""

def afloop(word: str) -> _Afloop:
    """'afgebroken', 'onregelmatig' or 'te_lang': see Afbreker.afloop."""

def per_woord(methode: _Methode, words: Iterable[str], hyphen: str = "-", schatten: bool = True) -> list:
    """Afbreker.per_woord on an Afbreker(): one of its methods over many words at once."""

def leesbaarheid(text: str) -> Leesbaarheid:
    """Words, sentences, syllables and the Flesch-Douma score of a text: see Leesbaarheid."""

def flesch_douma(woorden: int, zinnen: int, lettergrepen: int) -> float | None:
    """206.835 - 0.93 x woorden / zinnen - 77 x lettergrepen / woorden; None without words or sentences.

    For totals over many texts: sum their Leesbaarheid counts and score the sums.
    """

def afbreken(text: str, hyphen: str = "\u00ad") -> str:
    """Running text with hyphen at every break, at least two characters from either end of a word: see Afbreker.afbreken."""

def afbreken_html(document: str, hyphen: str | None = None) -> str:
    """An HTML document with soft hyphens in its words: see Afbreker.afbreken_html."""
