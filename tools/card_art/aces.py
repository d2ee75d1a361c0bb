# SPDX-License-Identifier: GPL-3.0-or-later
"""The four aces: one large, ornate sign each; the Asso di Denari the richest."""


import ornaments as O
import palette as P
import suits
from svg import circle_path, el, group, num, place

CX, CY = 48.0, 76.5


def denari():
    r = 25.0
    parts = [
        O.rays(CX, CY, r * 0.9, r * 1.62, 32, P.GOLD_LIGHT, short=0.62, spread=0.85),
        O.rays(CX, CY, r * 0.9, r * 1.3, 16, P.RED, stroke=P.RED_DARK, spread=0.55),
        O.laurel((CX - 4, CY + 52), (CX - 30, CY + 48), (CX - 38, CY + 24), (CX - 33, CY + 6),
                 leaves=5, size=7.5),
        O.laurel((CX + 4, CY + 52), (CX + 30, CY + 48), (CX + 38, CY + 24), (CX + 33, CY + 6),
                 leaves=5, size=7.5),
        group(suits.coin(10), transform=place(CX, CY, s=r / 10)),
        # a second beaded ring inside the coin, for the ace only
        el("circle", cx=num(CX), cy=num(CY), r=num(r * 0.66), fill="none", stroke=P.GOLD_DARK,
           stroke_width="0.7", stroke_dasharray="1.2 1.4"),
        O.ribbon(CX, CY + 50, 20, 5),
    ]
    crown = _small_crown(CX, CY - r * 1.7, 13)
    parts.append(crown)
    return group(parts)


def _small_crown(cx, cy, w):
    h = w * 0.55
    x0, x1 = cx - w / 2, cx + w / 2
    pts = [(x0, cy + h / 2), (x0 - w * 0.05, cy - h / 2), (cx - w * 0.25, cy),
           (cx, cy - h * 0.75), (cx + w * 0.25, cy), (x1 + w * 0.05, cy - h / 2),
           (x1, cy + h / 2)]
    d = "M" + " L".join(f"{num(x)},{num(y)}" for x, y in pts) + " Z"
    jewels = " ".join(circle_path(p, w * 0.08, 8) for p in ((x0 - w * 0.05, cy - h / 2),
                                                             (cx, cy - h * 0.75),
                                                             (x1 + w * 0.05, cy - h / 2)))
    return group([el("path", d=d, fill=P.GOLD, stroke=P.INK, stroke_width="0.6",
                     stroke_linejoin="round"),
                  el("path", d=jewels, fill=P.RED, stroke=P.INK, stroke_width="0.35"),
                  el("rect", x=num(x0), y=num(cy + h * 0.18), width=num(w), height=num(h * 0.32),
                     fill=P.GOLD_DARK, stroke=P.INK, stroke_width="0.5")])


def coppe():
    h = 96.0
    s = h / 40.0
    parts = [
        O.laurel((CX - 6, CY + 44), (CX - 34, CY + 36), (CX - 36, CY + 4), (CX - 26, CY - 20),
                 leaves=5, size=7),
        O.laurel((CX + 6, CY + 44), (CX + 34, CY + 36), (CX + 36, CY + 4), (CX + 26, CY - 20),
                 leaves=5, size=7),
        group(suits.cup(40), transform=place(CX, CY + 2, s=s)),
    ]
    # jewels round the bowl's band and a flourish of three flowers rising from the cup
    band_y = CY + 2 - 11.4 * s
    jewels = " ".join(circle_path((CX + dx * s, band_y), 1.1, 8) for dx in (-6, -2, 2, 6))
    parts.append(el("path", d=jewels, fill=P.BLUE_LIGHT, stroke=P.INK, stroke_width="0.4"))
    top = CY + 2 - 17 * s
    for dx, dy, col in ((-11, -10, P.RED), (0, -15, P.GOLD_LIGHT), (11, -10, P.RED)):
        parts.append(el("path", d=O.leaf_path((CX + dx * 0.4, top + 1), dx * 3.2, 15, 6),
                        fill=P.GREEN, stroke=P.GREEN_DARK, stroke_width="0.5"))
        parts.append(el("circle", cx=num(CX + dx), cy=num(top + dy), r="3.4", fill=col,
                        stroke=P.INK, stroke_width="0.5"))
        parts.append(el("circle", cx=num(CX + dx), cy=num(top + dy), r="1.2", fill=P.GOLD_DARK))
    return group(parts)


def bastoni():
    club = suits.club(124, seed=1, width=20, leaves=True, leaf_every_stub=True)
    return group([
        O.laurel((CX - 2, CY + 58), (CX - 40, CY + 44), (CX - 38, CY - 4), (CX - 22, CY - 30),
                 leaves=6, size=7),
        O.laurel((CX + 2, CY + 58), (CX + 40, CY + 44), (CX + 38, CY - 4), (CX + 22, CY - 30),
                 leaves=6, size=7),
        group(club, transform=place(CX, CY + 2, angle=12)),
    ])


def spade():
    return group([
        O.laurel((CX - 3, CY + 42), (CX - 38, CY + 30), (CX - 36, CY - 14), (CX - 16, CY - 36),
                 leaves=6, size=7),
        O.laurel((CX + 3, CY + 42), (CX + 38, CY + 30), (CX + 36, CY - 14), (CX + 16, CY - 36),
                 leaves=6, size=7),
        suits.sword_along((CX, CY + 31), (CX + 3, CY + 0), (CX + 4, CY - 36), (CX - 1, CY - 66),
                          blade=8.5),
    ])


def ace(suit):
    return (denari, coppe, bastoni, spade)[suit - 1]()
