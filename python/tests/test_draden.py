"""One Afbreker shared by threads: 8 give what one gives, and a long text lets go of the GIL."""

import sys
import threading
from concurrent.futures import ThreadPoolExecutor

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
