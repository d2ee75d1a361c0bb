# SPDX-License-Identifier: GPL-3.0-or-later
"""The title picture, 434 x 186 on the table's green: a small fan of the three 3s with the
game's name written beside it in warm gold."""

import cards
import lettering
import palette as P
import suits
from svg import document, el, group, linear, num

WIDTH, HEIGHT = 434.0, 186.0
FAN_CARDS = (23, 3, 13)  # the 3 of Bastoni, Denari and Coppe
CARD_SCALE = 0.78


def fan(cx, cy):
    """Three faces fanned round a point below their middle."""
    defs, parts = "", []
    angles = (-16, 0, 16)
    for i, (code, a) in enumerate(zip(FAN_CARDS, angles)):
        d, body = cards.face_parts(code, prefix=f"f{i}")
        defs += d
        w, h = cards.WIDTH * CARD_SCALE, cards.HEIGHT * CARD_SCALE
        t = (f"translate({num(cx)} {num(cy)}) rotate({num(a)}) "
             f"translate({num(-w / 2)} {num(-h * 1.05)}) scale({num(CARD_SCALE)})")
        shadow = el("rect", x="2.5", y="2.5", width=num(cards.WIDTH), height=num(cards.HEIGHT),
                    rx="5", fill="#003800", opacity="0.45")
        parts.append(group([shadow, body], transform=t))
    return defs, "".join(parts)


def name(x, baseline, width):
    """defs and body of the game's name: gold letters with a dark outline and a soft shadow,
    the outline's path drawn twice through <use>."""
    strokes, w = lettering.word_strokes("Tressette")
    s = width / w
    strokes, w = lettering.word_strokes("Tressette", x, baseline, s)
    strokes.append(lettering.swash(x + 44 * s, x + w - 34 * s, baseline + 5 * s, s))
    defs = el("path", id="nameOutline", d=lettering.word_path(strokes, 4.2 * s))
    body = (el("use", href="#nameOutline", fill="#003400", opacity="0.5",
               transform="translate(3 3.5)")
            + el("use", href="#nameOutline", fill=P.INK)
            + el("path", d=lettering.word_path(strokes), fill="url(#letters)"))
    return defs, body


def title():
    fan_defs, fan_body = fan(88, 178)
    name_defs, name_body = name(172, 128, 246)
    body = el("rect", width=num(WIDTH), height=num(HEIGHT), fill=P.TABLE) + fan_body + name_body
    defs = (linear("letters", [(0, P.GOLD_LIGHT), (0.55, "#f6c85a"), (1, "#e39a2a")],
                   x1=0, y1=0, x2=0, y2=1) + fan_defs + name_defs)
    return document(WIDTH, HEIGHT, body, suits.gradients_used(defs + body) + defs)
