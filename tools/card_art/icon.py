# SPDX-License-Identifier: GPL-3.0-or-later
"""The window icon: a fan of three cards (a coin, a cup, a sword), square, on no background."""

import palette as P
import suits
from svg import document, el, group, num, place

SIDE = 64.0
CARD_W, CARD_H = 26.0, 42.0


def _card(angle, sign, pivot=(32, 60)):
    w, h = CARD_W, CARD_H
    t = f"translate({num(pivot[0])} {num(pivot[1])}) rotate({num(angle)}) translate({num(-w / 2)} {num(-h - 4)})"
    return group([el("rect", x="0.6", y="0.6", width=num(w - 1.2), height=num(h - 1.2), rx="3",
                     fill=P.CARD, stroke=P.INK, stroke_width="1.3"),
                  group(sign, transform=place(w / 2, h / 2))], transform=t)


def icon():
    body = (_card(-24, group(suits.club(30, seed=1, width=7.5, leaves=False), transform="rotate(10)"))
            + _card(0, suits.cup(30))
            + _card(24, group(suits.coin(10), transform="scale(1.05)")))
    return document(SIDE, SIDE, body, suits.gradients_used(body))
