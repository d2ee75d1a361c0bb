#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that every source file under src/ includes headers only from the layers its folder may
use, and that only the real platform and the program's main include Qt or SDL.

    check_layers.py SRC_DIR

Prints each offending include and exits with 1 when there is one.
"""
import pathlib
import re
import sys

# Each folder and the folders it may include from (its own always). The order is the layers'
# order, from the bottom up.
PERMESSI = {
    "rules": set(),
    "ai": {"rules"},
    "view": set(),
    "platform": {"view"},
    "platform/headless": {"platform", "view"},
    "platform/qt": {"platform", "view"},
    "events": {"platform", "view"},
    "form": {"rules", "view"},
    "player": {"rules", "ai", "form", "events", "platform", "view"},
    "table": {"rules", "ai", "form", "events", "platform", "view"},
    "score": {"rules", "ai", "form", "events", "platform", "view"},
    "media": {"rules", "ai", "form", "events", "platform", "view"},
    "settings": {"rules", "ai", "form", "events", "platform", "view"},
    "help": {"rules", "ai", "form", "events", "platform", "view"},
    "aids": {"rules", "ai", "form", "events", "platform", "view"},
    "match": {"rules", "ai", "form", "events", "platform", "view", "settings"},
    "record": {"rules", "form", "events", "platform", "view", "settings"},
    "game": {"rules", "ai", "form", "events", "platform", "view", "player", "table", "score",
             "media", "settings", "help", "aids", "match", "record"},
    "app": {"game", "platform", "platform/qt", "form", "view", "rules"},
}
# The machine's toolkits: only the real platform and the program's main may include them.
TOOLKIT = re.compile(r'#include\s*<(Q[A-Za-z]*|SDL[^>]*)>')
INCLUDE = re.compile(r'#include\s*"([^"]+)"')


def cartella(file, radice):
    parti = file.relative_to(radice).parts[:-1]
    for n in (2, 1):
        nome = "/".join(parti[:n])
        if nome in PERMESSI:
            return nome
    return None


def main():
    radice = pathlib.Path(sys.argv[1])
    errori = []
    for file in sorted(radice.rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        propria = cartella(file, radice)
        if propria is None:
            errori.append(f"{file}: cartella sconosciuta")
            continue
        for numero, riga in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            if TOOLKIT.search(riga) and propria not in ("platform/qt", "app"):
                errori.append(f"{file}:{numero}: {riga.strip()}")
            m = INCLUDE.search(riga)
            if not m or "/" not in m.group(1):
                continue  # a generated header of the build, or a neighbour
            inclusa = cartella(radice / m.group(1), radice)
            if inclusa is None:
                errori.append(f"{file}:{numero}: {riga.strip()} (cartella sconosciuta)")
            elif inclusa != propria and inclusa not in PERMESSI[propria]:
                errori.append(f"{file}:{numero}: {propria}/ non può usare {inclusa}/")
    for e in errori:
        print(e)
    return 1 if errori else 0


if __name__ == "__main__":
    sys.exit(main())
