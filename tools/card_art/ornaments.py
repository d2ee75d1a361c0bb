# SPDX-License-Identifier: GPL-3.0-or-later
"""Decorations shared by the aces, the backs and the title: rays, laurel sprigs, ribbons."""

import math

import palette as P
from svg import cubic, el, group, num, poly, smooth, taper


def rays(cx, cy, r_in, r_out, count, fill, stroke=P.GOLD_DARK, short=0.72, spread=0.5):
    """A ring of pointed rays round (cx, cy), every other one shorter."""
    d = []
    for i in range(count):
        a = 2 * math.pi * i / count
        r = r_out if i % 2 == 0 else r_in + (r_out - r_in) * short
        half = math.pi / count * spread
        pts = [(cx + r_in * math.cos(a - half), cy + r_in * math.sin(a - half)),
               (cx + r * math.cos(a), cy + r * math.sin(a)),
               (cx + r_in * math.cos(a + half), cy + r_in * math.sin(a + half))]
        d.append(poly(pts))
    return el("path", d=" ".join(d), fill=fill, stroke=stroke, stroke_width="0.6",
              stroke_linejoin="round")


def leaf_path(base, angle_deg, length, width):
    """A pointed leaf from base, pointing at angle_deg (0 = up, clockwise)."""
    a = math.radians(angle_deg)
    ux, uy = math.sin(a), -math.cos(a)      # along the leaf
    vx, vy = -uy, ux                        # across
    l, w = length, width / 2
    pts = [(0, 0), (w * 1.1, l * 0.3), (w * 0.9, l * 0.7), (0, l), (-w * 0.9, l * 0.7),
           (-w * 1.1, l * 0.3)]
    world = [(base[0] + ux * s + vx * t, base[1] + uy * s + vy * t) for t, s in pts]
    return smooth(world, closed=True, tension=0.9)


def laurel(p0, p1, p2, p3, leaves=7, size=7.0, colour=P.GREEN, berries=True):
    """A laurel sprig along the cubic p0..p3: a stem with leaves in pairs and a few berries."""
    stem = cubic(p0, p1, p2, p3, 30)
    d_stem = taper(stem, [size * 0.16] * len(stem))
    leaves_d, berry = [], []
    for i in range(leaves):
        t = (i + 0.6) / (leaves + 0.4)
        k = int(t * 30)
        a, b = stem[max(k - 1, 0)], stem[min(k + 1, 30)]
        ang = math.degrees(math.atan2(b[0] - a[0], -(b[1] - a[1])))
        s = size * (1.0 - 0.35 * t)
        for side in (-1, 1):
            leaves_d.append(leaf_path(stem[k], ang + side * 42, s, s * 0.45))
        if berries and i % 2 == 1:
            berry.append(el("circle", cx=num(stem[k][0]), cy=num(stem[k][1]), r=num(size * 0.16),
                            fill=P.RED, stroke=P.INK, stroke_width="0.3"))
    tip = stem[-1]
    ang = math.degrees(math.atan2(stem[-1][0] - stem[-3][0], -(stem[-1][1] - stem[-3][1])))
    leaves_d.append(leaf_path(tip, ang, size * 0.7, size * 0.32))
    return group([el("path", d=d_stem, fill=P.GREEN_DARK),
                  el("path", d=" ".join(leaves_d), fill=colour, stroke=P.GREEN_DARK,
                     stroke_width="0.45", stroke_linejoin="round")] + berry)


def ribbon(cx, cy, width, height, colour=P.RED, dark=P.RED_DARK):
    """A small banner with forked tails, centred on (cx, cy)."""
    w, h = width / 2, height / 2
    body = smooth([(cx - w, cy - h), (cx, cy - h * 1.5), (cx + w, cy - h), (cx + w, cy + h),
                   (cx, cy + h * 0.5), (cx - w, cy + h)], closed=True, tension=0.35)
    tails = [poly([(cx - w + 1, cy - h * 0.6), (cx - w - h * 2.2, cy - h * 0.2),
                   (cx - w - h * 1.4, cy + h * 0.7), (cx - w - h * 2.2, cy + h * 1.7),
                   (cx - w + 1, cy + h * 1.1)]),
             poly([(cx + w - 1, cy - h * 0.6), (cx + w + h * 2.2, cy - h * 0.2),
                   (cx + w + h * 1.4, cy + h * 0.7), (cx + w + h * 2.2, cy + h * 1.7),
                   (cx + w - 1, cy + h * 1.1)])]
    return group([el("path", d=" ".join(tails), fill=dark, stroke=P.INK, stroke_width="0.6",
                     stroke_linejoin="round"),
                  el("path", d=body, fill=colour, stroke=P.INK, stroke_width="0.6")])
