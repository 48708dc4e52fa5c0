#!/usr/bin/env python3
"""Writes html/entiteiten.h: the named character references of HTML, from
Python's own copy of the table (html.entities.html5), sorted by name so that
the library can search it. Run again only if that table ever changes:
    tools/entiteiten.py > html/entiteiten.h
--controleer writes nothing and fails when html/entiteiten.h differs from
what would be written, as the test entiteiten.gegenereerd runs it.
"""
import html.entities
import os
import sys

KOP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "html", "entiteiten.h")


def tabel():
    regels = [
        "// The named character references of HTML and the text each stands for, in",
        "// UTF-8, sorted by name. Written by tools/entiteiten.py from Python's",
        "// html.entities.html5; names without ';' are the old ones that HTML still",
        "// reads without it.",
        "#pragma once",
        "",
        "#include <string_view>",
        "",
        "namespace kwistelaar {",
        "",
        "struct entiteit {",
        "    std::string_view naam;",
        "    std::string_view tekst;",
        "};",
        "",
        "inline constexpr entiteit entiteiten[] = {",
    ]
    for naam in sorted(html.entities.html5):
        tekst = "".join("\\x%02X" % b for b in html.entities.html5[naam].encode("utf-8"))
        regels.append('    {"%s", "%s"},' % (naam, tekst))
    regels += ["};", "", "}  // namespace kwistelaar"]
    return "".join(r + "\n" for r in regels)


if sys.argv[1:] == ["--controleer"]:
    with open(KOP, encoding="utf-8") as f:
        if f.read() != tabel():
            print("html/entiteiten.h is niet wat tools/entiteiten.py schrijft: "
                  "tools/entiteiten.py > html/entiteiten.h", file=sys.stderr)
            sys.exit(1)
elif sys.argv[1:]:
    sys.exit("gebruik: tools/entiteiten.py [--controleer]")
else:
    sys.stdout.write(tabel())
