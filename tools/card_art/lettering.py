# SPDX-License-Identifier: GPL-3.0-or-later
"""The game's name written with a broad-nib pen: each letter is a few pen strokes through
hand-placed points; the pen is thick across its nib and thin along it."""

from svg import catmull, nib, stamps

# Letters on a baseline at y = 0, x-height 40, ascenders up to about -72; each is (advance,
# strokes), a stroke being the points the pen passes through.
LETTERS = {
    "T": (48, [[(-2, -62), (8, -68), (22, -67), (36, -68), (50, -73)],
               [(28, -67), (27, -44), (25, -18), (21, -4), (14, 1), (7, -3)]]),
    "r": (27, [[(5, -37), (6, -20), (5, 0)],
               [(6, -25), (11, -35), (19, -40), (27, -35)]]),
    "e": (29, [[(4, -19), (16, -21), (26, -26), (24, -36), (15, -40), (6, -35), (2, -20),
                (5, -7), (14, 0), (22, -1), (28, -7)]]),
    "s": (27, [[(25, -35), (18, -40), (9, -39), (5, -31), (10, -24), (19, -19), (24, -10),
                (20, -2), (11, 0), (2, -5)]]),
    "t": (23, [[(12, -58), (11, -32), (10, -10), (13, -1), (19, 0), (24, -5)],
               [(1, -38), (12, -39), (23, -40)]]),
}
SPACING = 2.0
THIN, THICK, NIB_ANGLE = 2.6, 9.5, 38.0


def word_strokes(text, x=0.0, y=0.0, size=1.0):
    """The pen strokes of text: for each, its points and widths; and the word's width."""
    out = []
    cx = x
    for ch in text:
        advance, strokes = LETTERS[ch]
        for s in strokes:
            pts = catmull([(cx + px * size, y + py * size) for px, py in s], 6)
            out.append((pts, nib(pts, THIN * size, THICK * size, NIB_ANGLE)))
        cx += (advance + SPACING) * size
    return out, cx - x - SPACING * size


def swash(x0, x1, y, size=1.0):
    """A pen flourish under a word, from x0 to x1 just below the baseline y."""
    w = x1 - x0
    pts = catmull([(x0, y + 5 * size), (x0 + w * 0.35, y + 9 * size), (x0 + w * 0.75, y + 7 * size),
                   (x1, y + 3 * size), (x1 + 8 * size, y + 4 * size)], 10)
    return pts, nib(pts, THIN * size * 0.7, THICK * size * 0.45, NIB_ANGLE)


def word_path(strokes, grow=0.0):
    """One path of all the strokes, each widened by grow (for an outline drawn beneath)."""
    return " ".join(stamps(p, [w + grow for w in ws]) for p, ws in strokes)
