"""One Afbreker shared by 8 threads gives what it gives in one."""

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
