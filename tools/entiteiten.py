#!/usr/bin/env python3
"""Writes html/entiteiten.h: the named character references of HTML, from
Python's own copy of the table (html.entities.html5), sorted by name so that
the library can search it. Run again only if that table ever changes:
    tools/entiteiten.py > html/entiteiten.h
"""
import html.entities

print("// The named character references of HTML and the text each stands for, in")
print("// UTF-8, sorted by name. Written by tools/entiteiten.py from Python's")
print("// html.entities.html5; names without ';' are the old ones that HTML still")
print("// reads without it.")
print("#pragma once")
print()
print("#include <string_view>")
print()
print("namespace kwistelaar {")
print()
print("struct entiteit {")
print("    std::string_view naam;")
print("    std::string_view tekst;")
print("};")
print()
print("inline constexpr entiteit entiteiten[] = {")
for naam in sorted(html.entities.html5):
    tekst = "".join("\\x%02X" % b for b in html.entities.html5[naam].encode("utf-8"))
    print('    {"%s", "%s"},' % (naam, tekst))
print("};")
print()
print("}  // namespace kwistelaar")
