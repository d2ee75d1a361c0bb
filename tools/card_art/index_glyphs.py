# SPDX-License-Identifier: GPL-3.0-or-later
"""The corner index: a numeral 1..7 or the letter F, C, R, drawn as pen strokes in a box
8 units wide and 13 high (y downwards), then a small suit sign below it."""

from svg import el, group, place

GLYPH_WIDTH = 8.0
GLYPH_HEIGHT = 13.0

# Centre lines of the strokes; the pen is round.
STROKES = {
    1: ["M1.6,3 L4.6,0.7 L4.6,12.8", "M1.8,12.8 L7.2,12.8"],
    2: ["M0.9,3.5 C0.9,1.2 2.6,0.4 4.1,0.4 C6,0.4 7.3,1.6 7.3,3.5 C7.3,6.6 2.2,8.7 0.8,12.8 "
        "L7.6,12.8"],
    3: ["M1.1,0.8 L7.1,0.8 L3.7,5.4 C6.4,5.2 7.7,7.1 7.7,9.1 C7.7,11.6 5.8,13 3.9,13 "
        "C2.6,13 1.4,12.5 0.6,11.4"],
    4: ["M5.7,12.9 L5.7,0.7 L0.6,9.1 L7.8,9.1"],
    5: ["M7.1,0.8 L1.8,0.8 L1.2,6 C2.2,5.3 3.2,5 4.2,5 C6.3,5 7.7,6.6 7.7,8.9 "
        "C7.7,11.4 5.9,13 3.8,13 C2.5,13 1.3,12.4 0.6,11.4"],
    6: ["M6.9,1.6 C6.2,0.8 5.2,0.4 4.3,0.4 C1.9,0.4 0.8,3.4 0.8,7.6 C0.8,11 2.2,13 4.2,13 "
        "C6.2,13 7.6,11.4 7.6,9.2 C7.6,7 6.2,5.7 4.3,5.7 C2.6,5.7 1.3,6.8 0.9,8.4"],
    7: ["M0.6,0.8 L7.6,0.8 C5.4,3.8 3.9,8 3.5,12.9"],
    8: ["M1.6,12.9 L1.6,0.8 L7.3,0.8", "M1.6,6.3 L6,6.3"],  # F: Fante
    9: ["M7.5,2.7 C6.7,1.1 5.5,0.4 4.4,0.4 C2,0.4 0.7,3.2 0.7,6.8 C0.7,10.4 2,13.1 4.4,13.1 "
        "C5.5,13.1 6.7,12.5 7.5,10.9"],  # C: Cavallo
    10: ["M1.5,12.9 L1.5,0.8 L4.5,0.8 C6.6,0.8 7.6,2.1 7.6,3.7 C7.6,5.4 6.5,6.6 4.5,6.6 L1.5,6.6",
         "M4.4,6.6 L7.7,12.9"],  # R: Re
}


def glyph(value, colour, pen=2.2):
    """Strokes of one index character in its 8 x 13 box."""
    return "".join(el("path", d=d, fill="none", stroke=colour, stroke_width=pen,
                      stroke_linecap="round", stroke_linejoin="round") for d in STROKES[value])


def corner(value, colour, suit_sign_id, x, y, s, sign_size):
    """The index at (x, y) scaled by s, with the suit sign (a <use> of suit_sign_id, drawn to fit
    a box of 1 x 1 units around its centre) centred below it."""
    cx = x + GLYPH_WIDTH * s / 2
    sign_y = y + GLYPH_HEIGHT * s + sign_size * 0.62
    return group([
        group(glyph(value, colour), transform=place(x, y, s=s)),
        el("use", href="#" + suit_sign_id, transform=place(cx, sign_y, s=sign_size)),
    ])
