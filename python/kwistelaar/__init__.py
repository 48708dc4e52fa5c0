# The package's docstrings are written once, in __init__.pyi next to this
# file, for type checkers and readers of the stub alike; _uitleg() below
# gives them to the functions and methods here at import. Signatures come
# from the stub too, for help() and inspect.
import __future__
import os
import pkgutil
from collections.abc import Iterable

# An editable install (pip install -e) keeps this file in the source tree
# and the built extension in site-packages/kwistelaar: look there too.
__path__ = pkgutil.extend_path(__path__, __name__)

from ._kwistelaar import (  # noqa: E402
    _Afbreker,
    _flesch_douma,
    _ontsnapt,
    _scheiding_tekst,
    _scheiding_woord,
    __version__,
)

__all__ = [
    "Afbreker",
    "Leesbaarheid",
    "lettergrepen",
    "tel_lettergrepen",
    "afloop",
    "per_woord",
    "leesbaarheid",
    "flesch_douma",
    "afbreken",
    "afbreken_html",
    "__version__",
]


def _lees_stub():
    """The stub run as Python: its functions and classes carry the docstrings and signatures."""
    pad = os.path.join(os.path.dirname(__file__), "__init__.pyi")
    with open(pad, encoding="utf-8") as f:
        bron = f.read()
    ruimte = {"__name__": __name__}
    # Annotations stay text, as in a stub: nothing of typing is evaluated.
    code = compile(bron, pad, "exec", flags=__future__.annotations.compiler_flag, dont_inherit=True)
    exec(code, ruimte)
    return ruimte


_stub = _lees_stub()
__doc__ = _stub["__doc__"]

Leesbaarheid = _stub["Leesbaarheid"]
Leesbaarheid.__module__ = __name__


def _eis_str(waarde, functie, naam):
    if not isinstance(waarde, str):
        hint = " (decode it first)" if isinstance(waarde, (bytes, bytearray)) else ""
        raise TypeError(f"{functie}: {naam} must be str, not {type(waarde).__name__}{hint}")


def _getoond(tekst):
    """A name or value from outside (str or bytes) as a message shows it: escaped by the library, as afbreek does."""
    if isinstance(tekst, str):
        try:
            # A name from the system keeps the bytes it was read from.
            tekst = tekst.encode("utf-8", "surrogateescape")
        except UnicodeEncodeError:
            tekst = tekst.encode("utf-8", "surrogatepass")
    return _ontsnapt(bytes(tekst))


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
            raise ValueError(f"{_getoond(naam)}:{regel}: not UTF-8 (byte {e.start})") from None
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


def _herstel(left, right, tekst, bron, hoofdletters=False, regels=None, soorten=None):
    a = Afbreker.__new__(Afbreker)
    a._begin(left, right, hoofdletters, tekst, bron, regels, soorten)
    return a


def flesch_douma(woorden, zinnen, lettergrepen):
    return _flesch_douma(woorden, zinnen, lettergrepen)


class Afbreker(_Afbreker):
    def __init__(self, left=2, right=2, exceptions=None, hoofdletters=False, regels=None, soorten=None):
        tekst, bron = _lees_uitzonderingen(exceptions)
        self._begin(left, right, hoofdletters, tekst, bron, regels, soorten)

    def _begin(self, left, right, hoofdletters, tekst, bron, regels=None, soorten=None):
        if not isinstance(hoofdletters, bool):
            raise TypeError(f"hoofdletters must be a bool, not {type(hoofdletters).__name__}")
        _Afbreker.__init__(self, left, right, hoofdletters, tekst, bron, regels, soorten)
        # Kept to rebuild the same Afbreker in another process, and to compare.
        self._uitzonderingen = (tekst, bron)

    def __reduce__(self):
        return _herstel, (self.left, self.right) + self._uitzonderingen + (self.hoofdletters, self.regels, self.soorten)

    def _sleutel(self):
        return (self.left, self.right, self.hoofdletters, self.regels, self.soorten, self._uitzonderingen[0])

    def __eq__(self, other):
        if not isinstance(other, Afbreker):
            return NotImplemented
        return self._sleutel() == other._sleutel()

    __hash__ = None

    def __repr__(self):
        extra = ", exceptions=..." if self._uitzonderingen[0] is not None else ""
        if self.hoofdletters:
            extra += ", hoofdletters=True"
        if self.regels is not None:
            extra += f", regels={self.regels!r}"
        if self.soorten is not None:
            extra += f", soorten={','.join(sorted(self.soorten))!r}"
        return f"Afbreker(left={self.left}, right={self.right}{extra})"

    def iterate(self, word):
        _eis_str(word, "Afbreker.iterate()", "word")
        breuken = self.positions(word)
        return ((word[:p], word[p:]) for p in reversed(breuken))

    __call__ = iterate

    def break_kinds(self, word):
        return self.breeksoorten(word)

    def wrap(self, word, width, hyphen=_scheiding_woord):
        _eis_str(word, "Afbreker.wrap()", "word")
        _eis_str(hyphen, "Afbreker.wrap()", "hyphen")
        if isinstance(width, bool) or not hasattr(type(width), "__index__"):
            raise TypeError(f"Afbreker.wrap(): width must be an int, not {type(width).__name__}")
        width = width.__index__() - len(hyphen)
        for eerste, rest in self.iterate(word):
            if len(eerste) <= width:
                return eerste + hyphen, rest
        return None

    def per_woord(self, methode, words, hyphen=_scheiding_woord, schatten=True):
        if isinstance(words, (str, bytes)):
            raise TypeError("per_woord(): words must be an iterable of str, not one " + type(words).__name__)
        lijst = words if type(words) is list else list(words)
        return self._per_woord(methode, lijst, hyphen, bool(schatten))

    def leesbaarheid(self, text):
        return Leesbaarheid(*self._leesbaarheid(text))


_standaard = Afbreker()


def lettergrepen(word):
    return _standaard.lettergrepen(word)


def tel_lettergrepen(word, schatten=True):
    return _standaard.tel_lettergrepen(word, schatten)


def afloop(word):
    return _standaard.afloop(word)


def per_woord(methode, words, hyphen=_scheiding_woord, schatten=True):
    return _standaard.per_woord(methode, words, hyphen, schatten)


def leesbaarheid(text):
    return _standaard.leesbaarheid(text)


def afbreken(text, hyphen=_scheiding_tekst):
    return _standaard.afbreken(text, hyphen)


def afbreken_html(document, hyphen=None):
    return _standaard.afbreken_html(document, hyphen)


def _uitleg():
    """The stub's docstrings and signatures on the package's functions and Afbreker's members.

    A method of the extension cannot take a docstring, so it gets a Python
    method of Afbreker that calls it.
    """
    import inspect

    def maak_methode(naam, c):
        def methode(self, *args, **kwargs):
            return c(self, *args, **kwargs)

        methode.__name__ = naam
        methode.__qualname__ = f"Afbreker.{naam}"
        return methode

    def geef(doel, stub):
        doel.__doc__ = stub.__doc__
        try:
            doel.__signature__ = inspect.signature(stub)
        except (TypeError, ValueError):
            pass

    stub_klasse = _stub["Afbreker"]
    Afbreker.__doc__ = stub_klasse.__doc__
    Afbreker.__init__.__doc__ = None
    for naam, stub in vars(stub_klasse).items():
        if naam.startswith("__") and naam != "__call__":
            continue
        eigen = Afbreker.__dict__.get(naam)
        if eigen is None and callable(stub):
            eigen = maak_methode(naam, getattr(_Afbreker, naam))
            setattr(Afbreker, naam, eigen)
        if callable(stub) and eigen is not None:
            if naam == "__call__":
                continue
            geef(eigen, stub)
    # The properties of the extension: the stub documents them as attributes.
    for naam, uitleg in _attribuutuitleg().items():
        eigenschap = getattr(_Afbreker, naam)
        setattr(Afbreker, naam, property(eigenschap.fget, eigenschap.fset, doc=uitleg))
    for naam in __all__:
        functie = globals()[naam]
        if naam in _stub and callable(functie) and not isinstance(functie, type):
            geef(functie, _stub[naam])


def _attribuutuitleg():
    """The docstrings under the attributes of Afbreker in the stub, by name."""
    import ast

    pad = os.path.join(os.path.dirname(__file__), "__init__.pyi")
    with open(pad, encoding="utf-8") as f:
        boom = ast.parse(f.read())
    klasse = next(k for k in boom.body if isinstance(k, ast.ClassDef) and k.name == "Afbreker")
    uitleg = {}
    for regel, volgende in zip(klasse.body, klasse.body[1:]):
        if (
            isinstance(regel, ast.AnnAssign)
            and isinstance(regel.target, ast.Name)
            and isinstance(volgende, ast.Expr)
            and isinstance(volgende.value, ast.Constant)
        ):
            uitleg[regel.target.id] = volgende.value.value
    return uitleg


_uitleg()
