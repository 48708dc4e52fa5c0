"""Dutch words and running text divided into syllables by rule alone."""

import os
from collections.abc import Iterable, Iterator
from typing import Literal

__version__: str

_Afloop = Literal["afgebroken", "onregelmatig", "te_lang"]

class Afbreker:
    """Divides Dutch words by rule, with the methods of a pyphen.Pyphen object.

    left and right are the least number of characters before the first break
    and after the last; exceptions are words divided otherwise than the rules
    would, as a path of a file or an iterable of entries (twee-de, ca-fé).
    """

    left: int
    """The least number of characters before the first break."""
    right: int
    """The least number of characters after the last break."""

    def __init__(
        self,
        left: int = 2,
        right: int = 2,
        exceptions: str | bytes | os.PathLike[str] | os.PathLike[bytes] | Iterable[str] | None = None,
    ) -> None: ...
    def positions(self, word: str) -> list[int]:
        """The offsets in word, in characters of the str, where it may be broken, ascending."""
    def inserted(self, word: str, hyphen: str = "-") -> str:
        """The word with hyphen at every break: 'lettergrepen' gives 'let-ter-gre-pen'."""
    def iterate(self, word: str) -> Iterator[tuple[str, str]]:
        """The pairs (first part, rest) of word at each break, from the last break to the first."""
    def __call__(self, word: str) -> Iterator[tuple[str, str]]:
        """The same as iterate."""
    def wrap(self, word: str, width: int, hyphen: str = "-") -> tuple[str, str] | None:
        """The longest first part, hyphen attached, that fits in width characters, and the rest; or None."""
    def lettergrepen(self, word: str) -> list[str] | None:
        """The syllables of word in its own spelling, without minimums; None when it has no division."""
    def afloop(self, word: str) -> _Afloop:
        """'afgebroken', 'onregelmatig' or 'te_lang'."""
    def afbreken(self, text: str, hyphen: str = "\u00ad") -> str:
        """Running text with hyphen at every break of every word, as `afbreek --text` does."""
    def afbreken_html(self, document: str) -> str:
        """An HTML document with soft hyphens at the breaks of the words in its text."""

def lettergrepen(word: str) -> list[str] | None:
    """The syllables of word in its own spelling; None when it has no division."""

def afloop(word: str) -> _Afloop:
    """'afgebroken', 'onregelmatig' or 'te_lang'."""

def afbreken(text: str, hyphen: str = "\u00ad") -> str:
    """Running text with hyphen at every break, at least two characters from either end of a word."""

def afbreken_html(document: str) -> str:
    """An HTML document with soft hyphens in its words."""
