"""python -m kwistelaar: the command afbreek, for those who installed only the package.

    python -m kwistelaar [OPTIE]... [WOORD]...        # words, one line each
    python -m kwistelaar --text [OPTIE]... [BESTAND]...
    python -m kwistelaar --html [OPTIE]... [BESTAND]...
    python -m kwistelaar --epub [OPTIE]... BOEK.epub -o NIEUW.epub

It is afbreek's own code, run through the extension module: the same
options (python -m kwistelaar --help lists them), output, messages and exit
status (0: every word divided, 1: some word not, 2: a usage, read or write
error), the same checks before anything is written and the same safe
rewriting of files. Only the name its messages show is its own.
"""

import os
import sys

from ._kwistelaar import _afbreek

PROGRAMMA = "python -m kwistelaar"


def main(argv=None, stdin=None, stdout=None, stderr=None, *, proces=False):
    """Runs the command with the arguments `argv` (sys.argv[1:] by default) on
    streams that have a file descriptor (sys.stdin, sys.stdout and sys.stderr
    by default) and gives its exit status. `proces` says it is the process's
    own command, which then ends on a signal as afbreek does, its temporary
    file removed first."""
    argumenten = sys.argv[1:] if argv is None else list(argv)
    stromen = [stdin or sys.stdin, stdout or sys.stdout, stderr or sys.stderr]
    # What Python holds of its own goes first, so that the order stays.
    for stroom in stromen[1:]:
        stroom.flush()
    try:
        descriptors = [stroom.fileno() for stroom in stromen]
    except (AttributeError, OSError) as e:
        raise TypeError("python -m kwistelaar runs on streams with a file descriptor") from e
    return _afbreek([os.fsencode(a) for a in argumenten], PROGRAMMA, *descriptors, proces)


if __name__ == "__main__":
    sys.exit(main(proces=True))
