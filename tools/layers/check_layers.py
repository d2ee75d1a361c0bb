#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that every source file under src/ includes headers only from its own folder and the
folders src/layers.txt lets it use, and toolkit headers (Qt, SDL) only where that file names the
toolkit. The build links each folder's library by the same file.

    check_layers.py SRC_DIR

Prints each offending include, or each line of the file that breaks the layers' order, and exits
with 1 when there is one.
"""
import pathlib
import re
import sys

# The machine's toolkits and their headers.
TOOLKIT = {
    "Qt": re.compile(r'#include\s*<Q[^>]*>'),
    "SDL": re.compile(r'#include\s*<SDL[^>]*>'),
}
INCLUDE = re.compile(r'#include\s*"([^"]+)"')


def leggi_permessi(file):
    """Each folder and what it may use, in the file's order; and the errors of the file itself:
    a folder that uses one not listed above it, or listed twice."""
    permessi = {}
    errori = []
    for numero, riga in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
        riga = riga.strip()
        if not riga or riga.startswith("#"):
            continue
        cartella, due_punti, usi = riga.partition(":")
        cartella = cartella.strip()
        if not due_punti or not cartella:
            errori.append(f"{file}:{numero}: manca 'cartella:'")
            continue
        if cartella in permessi:
            errori.append(f"{file}:{numero}: {cartella} elencata due volte")
        usate = set(usi.split())
        for u in sorted(usate):
            if u not in permessi and u not in TOOLKIT:
                errori.append(f"{file}:{numero}: {cartella} usa {u}, che non sta in una riga sopra")
        permessi[cartella] = usate
    return permessi, errori


def cartella(file, radice, permessi):
    parti = file.relative_to(radice).parts[:-1]
    for n in range(len(parti), 0, -1):
        nome = "/".join(parti[:n])
        if nome in permessi:
            return nome
    return None


def main():
    radice = pathlib.Path(sys.argv[1])
    permessi, errori = leggi_permessi(radice / "layers.txt")
    for file in sorted(radice.rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        propria = cartella(file, radice, permessi)
        if propria is None:
            errori.append(f"{file}: cartella sconosciuta")
            continue
        for numero, riga in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            for toolkit, schema in TOOLKIT.items():
                if schema.search(riga) and toolkit not in permessi[propria]:
                    errori.append(f"{file}:{numero}: {riga.strip()}")
            m = INCLUDE.search(riga)
            if not m or "/" not in m.group(1):
                continue  # a generated header of the build, or a neighbour
            inclusa = cartella(radice / m.group(1), radice, permessi)
            if inclusa is None:
                errori.append(f"{file}:{numero}: {riga.strip()} (cartella sconosciuta)")
            elif inclusa != propria and inclusa not in permessi[propria]:
                errori.append(f"{file}:{numero}: {propria}/ non può usare {inclusa}/")
    for e in errori:
        print(e)
    return 1 if errori else 0


if __name__ == "__main__":
    sys.exit(main())
