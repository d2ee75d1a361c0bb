# SPDX-License-Identifier: GPL-3.0-or-later
"""One card face: the cream card, the corner index and the picture of its value."""

import aces
import figures
import layouts
import palette as P
import suits
from index_glyphs import corner
from svg import document, el, group, place

WIDTH, HEIGHT = 96.0, 153.0
CORNER_R = 5.0
INDEX_X, INDEX_Y, INDEX_SCALE, SIGN_SIZE = 3.0, 3.8, 1.45, 15.0


def suit_value(code):
    return (code - 1) // 10 + 1, (code - 1) % 10 + 1


def card_stock(width=WIDTH, height=HEIGHT):
    return el("rect", x="0.5", y="0.5", width=f"{width - 1:g}", height=f"{height - 1:g}",
              rx=f"{CORNER_R:g}", fill=P.CARD, stroke=P.CARD_EDGE, stroke_width="1")


def pips(suit, value, prefix):
    """The picture of a 2..7: defs and body."""
    if suit in (1, 2):
        size, spots = (layouts.ROUND if suit == 1 else layouts.CUPS)[value]
        pip = suits.coin(10) if suit == 1 else suits.cup(40)
        s = size / 10 if suit == 1 else size * layouts.CUP_HEIGHT / 40
        body = "".join(el("use", href=f"#{prefix}pip", transform=place(x, y, s=s))
                       for x, y in spots)
        return group(pip, id=prefix + "pip"), body
    if suit == 3:
        body = "".join(group(suits.club(length, seed=i), transform=place(x, y, angle=a))
                       for i, (x, y, a, length) in enumerate(layouts.CLUBS[value]))
        return "", body
    return "", "".join(suits.sword_along(*curve) for curve in layouts.SWORDS[value])


def picture(suit, value, prefix=""):
    """defs and body of the picture of a card: the ace, the pips or the figure."""
    if value == 1:
        return "", aces.ace(suit)
    if value <= 7:
        return pips(suit, value, prefix)
    return "", figures.figure(suit, value)


def face_parts(code, prefix=""):
    """defs and body of card code 1..40 in its 96 x 153 box; ids start with prefix, so that
    several faces can share one document."""
    suit, value = suit_value(code)
    defs, body = picture(suit, value, prefix)
    sign = prefix + "sign"
    content = (card_stock() + body
               + corner(value, P.SUIT_INK[suit], sign, INDEX_X, INDEX_Y, INDEX_SCALE, SIGN_SIZE))
    return defs + group(suits.small_sign(suit), id=sign), content


def face(code):
    """The SVG of card code 1..40."""
    defs, content = face_parts(code)
    return document(WIDTH, HEIGHT, content, suits.gradients_used(defs + content) + defs)
