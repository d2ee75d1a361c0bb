# SPDX-License-Identifier: GPL-3.0-or-later
"""The window icon: a fan of three cards (a club, a cup, a coin), square, on no background."""

import math

import palette as P
import suits
from svg import document, el, group, num, place

SIDE = 64.0
MARGIN = 1.0
CARD_W, CARD_H = 28.0, 44.0
ANGLES = (-20.0, 0.0, 20.0)
PIVOT_DROP = 30.0  # the fan turns round a point this far below the cards' bottom edge


def _corners(angle):
    a = math.radians(angle)
    out = []
    for x, y in ((-CARD_W / 2, -CARD_H - PIVOT_DROP), (CARD_W / 2, -CARD_H - PIVOT_DROP),
                 (CARD_W / 2, -PIVOT_DROP), (-CARD_W / 2, -PIVOT_DROP)):
        out.append((x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a)))
    return out


def _card(angle, sign):
    t = f"rotate({num(angle)}) translate({num(-CARD_W / 2)} {num(-CARD_H - PIVOT_DROP)})"
    return group([el("rect", x="0.8", y="0.8", width=num(CARD_W - 1.6), height=num(CARD_H - 1.6),
                     rx="3.5", fill=P.CARD, stroke=P.INK, stroke_width="1.6"),
                  group(sign, transform=place(CARD_W / 2, CARD_H / 2))], transform=t)


def icon():
    signs = (group(suits.club(34, seed=1, width=8.5, leaves=False), transform="rotate(12)"),
             suits.cup(32),
             group(suits.coin(10), transform="scale(1.15)"))
    fan = "".join(_card(a, s) for a, s in zip(ANGLES, signs))
    # fit the fan's outline into the square
    pts = [p for a in ANGLES for p in _corners(a)]
    x0, x1 = min(p[0] for p in pts), max(p[0] for p in pts)
    y0, y1 = min(p[1] for p in pts), max(p[1] for p in pts)
    s = (SIDE - 2 * MARGIN) / max(x1 - x0, y1 - y0)
    tx = SIDE / 2 - (x0 + x1) / 2 * s
    ty = SIDE / 2 - (y0 + y1) / 2 * s
    body = group(fan, transform=f"translate({num(tx)} {num(ty)}) scale({num(s)})")
    return document(SIDE, SIDE, body, suits.gradients_used(body))
