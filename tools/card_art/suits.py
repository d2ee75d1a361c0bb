# SPDX-License-Identifier: GPL-3.0-or-later
"""The four suit signs, each drawn round the origin: the coin of Denari, the cup of Coppe, the
club of Bastoni and the curved sword of Spade, plus plain small versions for the corner index."""

import math

import palette as P
from svg import (catmull, circle_path, cubic, el, group, linear, num, place, poly, radial,
                 symmetric, taper)

# Gradients the signs refer to; a card takes the ones its drawing uses.
GRADIENTS = {
    "coin": radial("coin", [(0, P.GOLD_LIGHT), (0.55, P.GOLD), (1, P.GOLD_DARK)],
                   cx=0.4, cy=0.38, r=0.62, fx=0.36, fy=0.32),
    "goldH": linear("goldH", [(0, P.GOLD_DARK), (0.3, P.GOLD_LIGHT), (0.62, P.GOLD),
                              (1, P.GOLD_DARK)], x2=1, y2=0),
    "woodH": linear("woodH", [(0, P.WOOD_DARK), (0.32, P.WOOD_LIGHT), (0.65, P.WOOD),
                              (1, P.WOOD_DARK)], x2=1, y2=0),
    "steelH": linear("steelH", [(0, P.BLUE), (0.35, P.STEEL), (0.6, P.BLUE_LIGHT),
                                (1, P.BLUE)], x2=1, y2=0),
    "redH": linear("redH", [(0, P.RED_DARK), (0.35, "#e0604a"), (1, P.RED_DARK)], x2=1, y2=0),
}


def gradients_used(text):
    return "".join(g for k, g in GRADIENTS.items() if f"url(#{k})" in text)


def _ink(w):
    return dict(stroke=P.INK, stroke_width=num(w), stroke_linejoin="round")


# ---------------------------------------------------------------- Denari
def petal(length, width):
    """A pointed petal from the origin upwards."""
    l, w = length, width / 2
    return (f"M0,0 C{num(w * 1.3)},{num(-l * 0.25)} {num(w)},{num(-l * 0.75)} 0,{num(-l)} "
            f"C{num(-w)},{num(-l * 0.75)} {num(-w * 1.3)},{num(-l * 0.25)} 0,0 Z")


def coin(r=10.0):
    """A gold coin with a beaded ring and a rosette of red and green petals."""
    parts = [el("circle", r=num(r), fill="url(#coin)", **_ink(r * 0.07)),
             el("circle", r=num(r * 0.78), fill="none", stroke=P.GOLD_DARK,
                stroke_width=num(r * 0.06))]
    beads = " ".join(circle_path((r * 0.89 * math.cos(a), r * 0.89 * math.sin(a)), r * 0.045, 6)
                     for a in (2 * math.pi * i / 20 for i in range(20)))
    parts.append(el("path", d=beads, fill=P.GOLD_DARK))
    big = " ".join(_rot(petal(r * 0.66, r * 0.3), a) for a in range(0, 360, 90))
    small = " ".join(_rot(petal(r * 0.5, r * 0.24), a) for a in range(45, 360, 90))
    parts.append(el("path", d=small, fill=P.GREEN, **_ink(r * 0.035)))
    parts.append(el("path", d=big, fill=P.RED, **_ink(r * 0.035)))
    parts.append(el("circle", r=num(r * 0.17), fill=P.GOLD_LIGHT, **_ink(r * 0.035)))
    parts.append(el("circle", r=num(r * 0.07), fill=P.RED_DARK))
    return group(parts)


def _rot(d, angle):
    """A path rotated about the origin: its numbers rewritten, so that it joins one <path>."""
    a = math.radians(angle)
    ca, sa = math.cos(a), math.sin(a)
    out, tokens = [], d.replace(",", " ").split()
    i = 0
    while i < len(tokens):
        t = tokens[i]
        cmd = ""
        if t[0].isalpha():
            cmd, t = t[0], t[1:]
            if cmd == "Z":
                out.append("Z")
                i += 1
                continue
        x = float(t)
        y = float(tokens[i + 1])
        out.append(f"{cmd}{num(x * ca - y * sa)},{num(x * sa + y * ca)}")
        i += 2
    return " ".join(out)


# ---------------------------------------------------------------- Coppe
def _edge_x(curve, y):
    """x of a monotone curve (list of points going down or up) at height y."""
    for (x0, y0), (x1, y1) in zip(curve, curve[1:]):
        if (y0 - y) * (y1 - y) <= 0 and y0 != y1:
            return x0 + (x1 - x0) * (y - y0) / (y1 - y0)
    return curve[-1][0]


def _band(curve, y0, y1, steps=6):
    right = [(_edge_x(curve, y0 + (y1 - y0) * i / steps), y0 + (y1 - y0) * i / steps)
             for i in range(steps + 1)]
    return poly(symmetric(right))


def cup(h=40.0):
    """A chalice h high round the origin: gold bowl with a red band, blue knot, wide foot."""
    s = h / 40.0
    ink = _ink(0.75 * s)
    bowl_edge = cubic((11 * s, -17 * s), (11 * s, -8 * s), (6 * s, -3.2 * s), (0, -3.2 * s), 20)
    bowl = poly(symmetric(bowl_edge))
    foot_edge = cubic((2.2 * s, 9 * s), (3 * s, 13.5 * s), (9.5 * s, 15 * s), (10.5 * s, 18.2 * s),
                      12)
    foot = poly(symmetric(foot_edge + [(10.5 * s, 19.6 * s)]))
    parts = [
        el("path", d=foot, fill="url(#goldH)", **ink),
        el("path", d=_band(foot_edge, 16.6 * s, 18.2 * s), fill=P.RED),
        el("rect", x=num(-1.9 * s), y=num(-4 * s), width=num(3.8 * s), height=num(14 * s),
           fill="url(#goldH)", **ink),
        el("ellipse", cx="0", cy=num(8.6 * s), rx=num(3.4 * s), ry=num(1.3 * s), fill=P.GOLD,
           **ink),
        el("ellipse", cx="0", cy=num(2.6 * s), rx=num(4.6 * s), ry=num(2.6 * s), fill=P.BLUE,
           **ink),
        el("ellipse", cx=num(-1.3 * s), cy=num(1.8 * s), rx=num(1.3 * s), ry=num(0.7 * s),
           fill=P.BLUE_LIGHT),
        el("path", d=bowl, fill="url(#goldH)", **ink),
        el("path", d=_band(bowl_edge, -13.2 * s, -9.6 * s), fill=P.RED, **_ink(0.5 * s)),
    ]
    dots = " ".join(circle_path((x * s, -6.3 * s), 0.75 * s, 6) for x in (-4, 0, 4))
    parts.append(el("path", d=dots, fill=P.RED_DARK))
    parts.append(el("ellipse", cx="0", cy=num(-17 * s), rx=num(11 * s), ry=num(2.6 * s),
                    fill=P.RED_DARK, stroke=P.GOLD_DARK, stroke_width=num(1.2 * s)))
    parts.append(el("ellipse", cx="0", cy=num(-17 * s), rx=num(11.6 * s), ry=num(3.2 * s),
                    fill="none", **ink))
    return group(parts)


# ---------------------------------------------------------------- Bastoni
def club(length=60.0, seed=0, width=8.5, leaves=True, leaf_every_stub=False):
    """A knobbly wooden club standing upright round the origin, head up and width wide there,
    with cut branch stubs and a green band on the grip. seed varies the knots."""
    L = length
    n = 16
    line = [(math.sin(i / n * math.pi * 2 + seed) * L * 0.006, L / 2 - L * i / n)
            for i in range(n + 1)]

    def base_width(t):
        return width * (0.48 + 0.52 * t ** 1.2)

    knots = [(0.3 + 0.04 * math.sin(seed), 1), (0.55, -1), (0.78 - 0.03 * math.sin(seed * 2), 1)]
    widths = []
    for i in range(n + 1):
        t = i / n
        w = base_width(t)
        for at, _ in knots:
            w += width * 0.16 * math.exp(-((t - at) / 0.045) ** 2)
        widths.append(w)
    pen = max(0.55, width * 0.085)
    ink = _ink(pen)
    body = taper(line, widths, round_ends=True)
    stubs, leaf = [], []
    for k, (at, side) in enumerate(knots):
        side = side if seed % 2 == 0 else -side
        y = L / 2 - L * at
        w = base_width(at) / 2
        tip = (side * (w + width * 0.55), y - width * 0.45)
        stubs.append(taper([(side * w * 0.5, y + width * 0.12), tip], [width * 0.34, width * 0.28]))
        stubs.append(circle_path(tip, width * 0.14, 8))
        if leaves and (k == 2 or leaf_every_stub):
            leaf.append(_leaf(tip, side * 55 - 15, width * 1.1, width * 0.5))
    parts = [el("path", d=" ".join(stubs), fill=P.WOOD, **ink)]
    if leaf:
        parts.append(el("path", d=" ".join(leaf), fill=P.GREEN, **_ink(pen * 0.8)))
    parts.append(el("path", d=body, fill="url(#woodH)", **ink))
    grain = [poly([(line[i][0] + dx * widths[i], line[i][1]) for i in range(a, b)], closed=False)
             for dx, a, b in ((-0.2, 3, 9), (0.18, 7, 14))]
    parts.append(el("path", d=" ".join(grain), fill="none", stroke=P.WOOD_DARK,
                    stroke_width=num(pen * 0.8), stroke_linecap="round"))
    top = line[-1]
    parts.append(el("ellipse", cx=num(top[0]), cy=num(top[1] + width * 0.06),
                    rx=num(widths[-1] * 0.34), ry=num(widths[-1] * 0.15), fill=P.WOOD_LIGHT,
                    **_ink(pen * 0.7)))
    # a green band tied round the grip
    gy = L / 2 - L * 0.14
    gw = base_width(0.14) / 2 + pen * 0.3
    parts.append(el("path", d=poly([(-gw, gy - width * 0.2), (gw, gy - width * 0.35),
                                     (gw, gy + width * 0.05), (-gw, gy + width * 0.2)]),
                    fill=P.GREEN, **_ink(pen * 0.7)))
    return group(parts)


def _leaf(base, angle, length, width):
    l, w = length, width / 2
    d = (f"M0,0 C{num(w)},{num(-l * 0.2)} {num(w * 1.1)},{num(-l * 0.7)} 0,{num(-l)} "
         f"C{num(-w * 1.1)},{num(-l * 0.7)} {num(-w)},{num(-l * 0.2)} 0,0 Z")
    d = _rot(d, angle)
    return _shift(d, base)


def _shift(d, off):
    out, tokens = [], d.split()
    for t in tokens:
        if t == "Z":
            out.append(t)
            continue
        cmd = t[0] if t[0].isalpha() else ""
        x, y = (float(v) for v in t[len(cmd):].split(","))
        out.append(f"{cmd}{num(x + off[0])},{num(y + off[1])}")
    return " ".join(out)


# ---------------------------------------------------------------- Spade
SWORD_BLADE = 4.6


def sword_along(p0, p1, p2, p3, blade=None):
    """A sword whose blade follows the cubic curve p0..p3, from the crossguard at p0 to the point
    at p3; the grip continues the blade's line beyond p0. Blue blade, gold hilt, red grip."""
    bw = blade or SWORD_BLADE
    line = cubic(p0, p1, p2, p3, 28)
    widths = [bw * (1 - (i / 28) ** 2.4) for i in range(29)]
    widths[-1] = 0.0
    pen = max(0.6, bw * 0.15)
    ink = _ink(pen)
    angle = math.degrees(math.atan2(p1[0] - p0[0], -(p1[1] - p0[1])))
    parts = [el("path", d=taper(line, widths), fill="url(#steelH)", stroke=P.BLUE_DARK,
                stroke_width=num(pen), stroke_linejoin="round")]
    parts.append(el("path", d=poly(line[2:19], closed=False), fill="none", stroke=P.BLUE,
                    stroke_width=num(bw * 0.18), stroke_linecap="round"))
    g = bw * 1.9  # half-width of the crossguard
    guard = taper(catmull([(-g, bw * 0.9), (-g * 0.55, 0), (0, bw * 0.2), (g * 0.55, 0),
                           (g, bw * 0.9)], 6),
                  [bw * 0.5] + [bw * 0.62] * 37 + [bw * 0.5], round_ends=True)
    grip_len = bw * 3.0
    hilt = [
        el("rect", x=num(-bw * 0.42), y=num(bw * 0.2), width=num(bw * 0.84), height=num(grip_len),
           fill=P.RED, **ink),
        el("path", d=" ".join(poly([(-bw * 0.42, bw * (0.9 + k)), (bw * 0.42, bw * (0.5 + k))],
                                   closed=False) for k in (0.4, 1.2, 2.0)),
           stroke=P.RED_DARK, stroke_width=num(bw * 0.16), fill="none"),
        el("path", d=guard, fill=P.GOLD, **ink),
        el("circle", cy=num(bw * 0.2 + grip_len + bw * 0.45), r=num(bw * 0.62), fill=P.GOLD, **ink),
        el("circle", cy=num(bw * 0.12), r=num(bw * 0.34), fill=P.RED, **_ink(pen * 0.6)),
    ]
    parts.append(group(hilt, transform=place(p0[0], p0[1], angle=angle)))
    return group(parts)


# ---------------------------------------------------------------- the corner signs
def small_sign(suit):
    """A plain sign filling about a 1 x 1 box round the origin, for the corner index."""
    w = 0.09
    if suit == 1:
        return group([el("circle", r="0.46", fill=P.GOLD, **_ink(w)),
                      el("circle", r="0.3", fill="none", stroke=P.GOLD_DARK, stroke_width="0.06"),
                      el("circle", r="0.13", fill=P.RED)])
    if suit == 2:
        bowl = "M-0.4,-0.48 C-0.4,-0.1 -0.2,0.06 0,0.06 C0.2,0.06 0.4,-0.1 0.4,-0.48 Z"
        foot = ("M-0.07,0 L-0.07,0.3 C-0.15,0.36 -0.3,0.4 -0.32,0.5 L0.32,0.5 "
                "C0.3,0.4 0.15,0.36 0.07,0.3 L0.07,0 Z")
        return group([el("path", d=foot, fill=P.GOLD, **_ink(w * 0.8)),
                      el("path", d=bowl, fill=P.RED, **_ink(w))])
    if suit == 3:
        body = taper([(0, 0.52), (0, -0.5)], [0.24, 0.44], round_ends=True)
        stub = taper([(0.1, -0.02), (0.3, -0.2)], [0.14, 0.11], round_ends=True)
        return group([el("path", d=stub, fill=P.WOOD, **_ink(w * 0.8)),
                      el("path", d=body, fill=P.WOOD, **_ink(w)),
                      el("path", d="M-0.12,0.22 L0.12,0.16", stroke=P.GREEN, stroke_width="0.14")],
                     transform="rotate(28)")
    blade = taper(cubic((0, 0.14), (0.02, -0.12), (0.05, -0.32), (-0.02, -0.6), 10),
                  [0.26 * (1 - (i / 10) ** 2) for i in range(11)])
    return group([el("path", d=blade, fill=P.BLUE_LIGHT, stroke=P.BLUE_DARK, stroke_width=num(w)),
                  el("path", d="M-0.28,0.18 L0.28,0.18", stroke=P.GOLD_DARK, stroke_width="0.15",
                     stroke_linecap="round"),
                  el("path", d="M0,0.22 L0,0.42", stroke=P.RED_DARK, stroke_width="0.14",
                     stroke_linecap="round"),
                  el("circle", cy="0.48", r="0.08", fill=P.GOLD_DARK)],
                 transform="rotate(30)")
