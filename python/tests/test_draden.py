"""One Afbreker shared by threads: 8 give what one gives, a long text lets go of the GIL, and Ctrl+C stops a long call."""

import sys
import threading
from concurrent.futures import ThreadPoolExecutor

import pytest

from kwistelaar import Afbreker


def test_acht_draden_zoals_een(woorden):
    a = Afbreker(left=1, right=2)

    def doe(stuk):
        return (
            [a.inserted(w) for w in stuk],
            [a.positions(w) for w in stuk],
            [a.lettergrepen(w) for w in stuk],
            a.afbreken(" ".join(stuk), "-"),
        )

    stukken = [woorden[i::64] for i in range(64)]
    alleen = [doe(stuk) for stuk in stukken]
    with ThreadPoolExecutor(max_workers=8) as pool:
        samen = list(pool.map(doe, stukken))
    assert samen == alleen


def test_afbreken_laat_de_gil_los(woorden):
    # With the switch interval this long, the thread never hands over the GIL
    # of its own accord: the main thread runs again while the thread is still
    # alive only if afbreken let go of the GIL inside.
    a = Afbreker()
    tekst = "\n".join(woorden)
    begonnen = threading.Event()

    def doe():
        begonnen.set()
        a.afbreken(tekst)

    oud = sys.getswitchinterval()
    sys.setswitchinterval(1000)
    try:
        draad = threading.Thread(target=doe)
        draad.start()
        begonnen.wait()
        nog_bezig = draad.is_alive()
        draad.join()
    finally:
        sys.setswitchinterval(oud)
    assert nog_bezig


def _onderbroken(aanroep):
    """Runs aanroep with a signal 0.1 s in whose handler raises KeyboardInterrupt, as Ctrl+C's does.

    Returns the seconds from the start to the KeyboardInterrupt, or None when
    the call finished first.
    """
    import signal
    import time

    def handler(signum, frame):
        raise KeyboardInterrupt

    oud = signal.signal(signal.SIGALRM, handler)
    begin = time.perf_counter()
    try:
        signal.setitimer(signal.ITIMER_REAL, 0.1)
        try:
            aanroep()
        except KeyboardInterrupt:
            return time.perf_counter() - begin
        return None
    finally:
        signal.setitimer(signal.ITIMER_REAL, 0)
        signal.signal(signal.SIGALRM, oud)


def _duur(aanroep):
    import time

    begin = time.perf_counter()
    aanroep()
    return time.perf_counter() - begin


@pytest.mark.parametrize("soort", ["afbreken", "afbreken_html", "per_woord", "leesbaarheid"])
def test_ctrl_c_onderbreekt_lange_aanroepen(woorden, soort):
    # The calls look for signals between pieces: one interrupted 0.1 s in
    # stops long before the whole would be done, however fast the machine.
    a = Afbreker()
    tekst = "\n".join(woorden)
    if soort == "afbreken_html":
        tekst = "<p>" + tekst.replace("\n", "</p>\n<p>") + "</p>"
    aanroep = {
        "afbreken": a.afbreken,
        "afbreken_html": a.afbreken_html,
        "per_woord": lambda t: a.per_woord("tel_lettergrepen", t),
        "leesbaarheid": a.leesbaarheid,
    }[soort]
    if soort == "per_woord":
        tekst = tekst.split()
    # Long enough that the whole takes seconds; measured on a tenth.
    tiende, herhaald = tekst * 3, tekst * 30
    tiende = _duur(lambda: aanroep(tiende))
    na = _onderbroken(lambda: aanroep(herhaald))
    assert na is not None, "the call finished before the signal"
    assert na < 0.1 + 3 * tiende, (na, tiende)
