# SPDX-License-Identifier: GPL-3.0-or-later
"""The back of the cards: a red panel with a gold trellis and a medallion holding the four suit
signs, on the cream card; upright (96 x 154) and sideways (154 x 96)."""

import math

import palette as P
import suits
from svg import circle_path, document, el, group, num, place, poly

WIDTH, HEIGHT = 96.0, 154.0
MARGIN = 5.0
CELL = 12.0  # width of a diamond of the trellis


def _trellis(x0, y0, x1, y1):
    """Diagonal gold lines across the panel, clipped to it, with dots where they cross."""
    lines = []
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    h = CELL * 1.6  # height of a diamond
    slope = h / CELL  # the lines run along the diamonds' sides
    reach = int((x1 - x0 + y1 - y0) / CELL) + 2
    for k in range(-reach, reach + 1):
        for sign in (1, -1):
            # the line through (cx + k * CELL, cy) with dy/dx = sign * slope
            px = cx + k * CELL
            dx, dy = 1.0, sign * slope
            t0, t1 = -1e9, 1e9
            for p, d, lo, hi in ((px, dx, x0, x1), (cy, dy, y0, y1)):
                a, b = (lo - p) / d, (hi - p) / d
                t0, t1 = max(t0, min(a, b)), min(t1, max(a, b))
            if t1 > t0:
                lines.append(poly([(px + dx * t0, cy + dy * t0), (px + dx * t1, cy + dy * t1)],
                                  closed=False))
    dots = []
    for i in range(-reach, reach + 1):
        for j in range(-reach, reach + 1):
            x = cx + i * CELL / 2
            y = cy + j * h / 2
            if (i + j) % 2 == 0 and x0 + 1.5 < x < x1 - 1.5 and y0 + 1.5 < y < y1 - 1.5:
                dots.append(circle_path((x, y), 1.05, 8))
    return group([el("path", d=" ".join(lines), fill="none", stroke=P.GOLD, stroke_width="0.7"),
                  el("path", d=" ".join(dots), fill=P.GOLD_LIGHT, stroke=P.RED_DARK,
                     stroke_width="0.3")])


def _medallion(cx, cy):
    rx, ry = 21.0, 27.0
    parts = [el("ellipse", cx=num(cx), cy=num(cy), rx=num(rx + 3), ry=num(ry + 3), fill=P.RED_DARK,
                stroke=P.GOLD, stroke_width="1.2"),
             el("ellipse", cx=num(cx), cy=num(cy), rx=num(rx), ry=num(ry), fill=P.CARD,
                stroke=P.GOLD_DARK, stroke_width="1")]
    angles = (2 * math.pi * i / 28 for i in range(28))
    beads = " ".join(circle_path((cx + (rx + 1.5) * math.cos(a), cy + (ry + 1.5) * math.sin(a)),
                                 0.6, 6) for a in angles)
    parts.append(el("path", d=beads, fill=P.GOLD_LIGHT))
    # the four suit signs round a small coin-like rosette
    parts.append(group(suits.small_sign(1), transform=place(cx, cy - 15, s=12)))
    parts.append(group(suits.small_sign(2), transform=place(cx + 11, cy, s=12)))
    parts.append(group(suits.small_sign(3), transform=place(cx, cy + 15, s=12)))
    parts.append(group(suits.small_sign(4), transform=place(cx - 11, cy, s=12)))
    parts.append(el("circle", cx=num(cx), cy=num(cy), r="2.4", fill=P.RED, stroke=P.INK,
                    stroke_width="0.5"))
    return group(parts)


def upright_body():
    x0, y0, x1, y1 = MARGIN, MARGIN, WIDTH - MARGIN, HEIGHT - MARGIN
    return group([
        el("rect", x="0.5", y="0.5", width=num(WIDTH - 1), height=num(HEIGHT - 1), rx="5",
           fill=P.CARD, stroke=P.CARD_EDGE, stroke_width="1"),
        el("rect", x=num(x0), y=num(y0), width=num(x1 - x0), height=num(y1 - y0), rx="3",
           fill=P.RED),
        _trellis(x0, y0, x1, y1),
        el("rect", x=num(x0), y=num(y0), width=num(x1 - x0), height=num(y1 - y0), rx="3",
           fill="none", stroke=P.RED_DARK, stroke_width="1.6"),
        el("rect", x=num(x0 + 2.2), y=num(y0 + 2.2), width=num(x1 - x0 - 4.4),
           height=num(y1 - y0 - 4.4), rx="2", fill="none", stroke=P.GOLD, stroke_width="0.8"),
        _medallion(WIDTH / 2, HEIGHT / 2),
    ])


def upright():
    body = upright_body()
    return document(WIDTH, HEIGHT, body, suits.gradients_used(body))


def sideways():
    body = group(upright_body(), transform=f"translate({num(HEIGHT)} 0) rotate(90)")
    return document(HEIGHT, WIDTH, body, suits.gradients_used(body))
