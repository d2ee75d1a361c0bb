#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the deck art into assets/cards: c01.svg .. c40.svg (1..10 Denari, 11..20 Coppe,
21..30 Bastoni, 31..40 Spade, each from Asso to Re), back_upright.svg, back_sideways.svg,
title.svg and icon.svg. Python 3 standard library only; run it again after changing the art.

    tools/card_art/make_cards.py [OUT_DIR]
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean

import backs  # noqa: E402
import cards  # noqa: E402
import icon  # noqa: E402
import svg  # noqa: E402
import title  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.join(HERE, "..", "..", "assets", "cards")


def main():
    out = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else DEFAULT_OUT)
    os.makedirs(out, exist_ok=True)
    files = {}
    for code in range(1, 41):
        files[f"c{code:02d}.svg"] = cards.face(code)
    files["back_upright.svg"] = backs.upright()
    files["back_sideways.svg"] = backs.sideways()
    with svg.coarse():
        files["title.svg"] = title.title()
    files["icon.svg"] = icon.icon()
    for name, text in files.items():
        with open(os.path.join(out, name), "w", encoding="utf-8") as f:
            f.write(text)
    total = sum(len(t) for t in files.values())
    print(f"{len(files)} files, {total // 1024} KiB, into {out}")


if __name__ == "__main__":
    main()
