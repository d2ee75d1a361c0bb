# SPDX-License-Identifier: GPL-3.0-or-later
"""Where the pips of the 2..7 of each suit go, on the 96 x 153 card."""

import math

CX, CY = 48.0, 76.5

# Denari and Coppe: (x, y) of each pip and the pip size (coin radius; a cup is CUP_HEIGHT times
# as high). The top-left pips keep clear of the corner index (x < 17, y < 40).
ROUND = {
    2: (17.0, [(48, 41), (48, 112)]),
    3: (14.0, [(32, 38), (48, 76.5), (64, 115)]),
    4: (14.0, [(30, 46), (66, 46), (30, 108), (66, 108)]),
    5: (13.0, [(30, 42), (66, 42), (48, 76.5), (30, 111), (66, 111)]),
    6: (12.0, [(31, 38), (65, 38), (31, 76.5), (65, 76.5), (31, 115), (65, 115)]),
    7: (11.5, [(31, 36), (65, 36), (48, 56.3), (31, 76.5), (65, 76.5), (31, 117), (65, 117)]),
}
CUP_HEIGHT = 2.6
# The cups stand in a pyramid on the 3, and a little smaller on the crowded 7.
CUPS = dict(ROUND)
CUPS[3] = (14.5, [(48, 40), (30, 109), (66, 109)])
CUPS[7] = (10.8, ROUND[7][1])


# The box the clubs keep inside: clear of the corner index.
CLUB_BOX = (22.0, 14.0, 74.0, 139.0)


def _clip(px, py, dx, dy, box):
    """The stretch [t0, t1] of the line (px, py) + t (dx, dy) inside box."""
    t0, t1 = -1e9, 1e9
    for p, d, lo, hi in ((px, dx, box[0], box[2]), (py, dy, box[1], box[3])):
        if abs(d) < 1e-9:
            continue
        a, b = (lo - p) / d, (hi - p) / d
        t0, t1 = max(t0, min(a, b)), min(t1, max(a, b))
    return t0, t1


def trellis(pairs, angle, spacing, middle, box=CLUB_BOX, shorten=2.0):
    """Clubs as a trellis: pairs parallel clubs leaning right by angle degrees and as many
    leaning left, spacing apart, each as long as the box allows less shorten; with middle, one
    upright in the centre. Each club is (x, y of its centre, angle, length)."""
    a = math.radians(angle)
    items = []
    for i in range(pairs):
        px = CX + (i - (pairs - 1) / 2) * spacing / math.cos(a)
        for sign in (1, -1):
            dx, dy = math.sin(sign * a), -math.cos(sign * a)
            t0, t1 = _clip(px, CY, dx, dy, box)
            t = (t0 + t1) / 2
            items.append((px + dx * t, CY + dy * t, sign * angle, t1 - t0 - shorten))
    if middle:
        items.append((CX, CY, 0.0, box[3] - box[1] - shorten + 2))
    return items


# Bastoni: crossed clubs, head up: one cross on the 2 and 3, a trellis of two or three crosses
# on the 4 to 7; odd counts add an upright club in the middle.
CLUBS = {
    2: trellis(1, 22, 0, False),
    3: trellis(1, 22, 0, True),
    4: trellis(2, 24, 22, False),
    5: trellis(2, 24, 22, True),
    6: trellis(3, 24, 17, False),
    7: trellis(3, 24, 17, True),
}


def _mandorla(bulge, hilt, top, bottom, flipped):
    """Two curved swords crossing near both ends into a pointed oval bulge wide each side of the
    centre line: hilts near the bottom (near the top when flipped), hilt apart from the centre.
    Each sword is its cubic curve (crossguard, two controls, point)."""
    y0, y1 = (bottom, top) if not flipped else (top, bottom)
    k = 1.33 * bulge + 0.25 * hilt  # control offset giving the wanted bulge
    swords = []
    for side in (1, -1):
        swords.append(((CX + side * hilt, y0),
                       (CX - side * k, y0 + (y1 - y0) * 0.28),
                       (CX - side * k, y0 + (y1 - y0) * 0.78),
                       (CX + side * hilt * 0.4, y1)))
    return swords


def _upright(top=14.0, bottom=122.0):
    return [((CX, bottom), (CX, bottom - 30), (CX, top + 30), (CX, top))]


# Spade: curved swords crossing into pointed ovals, nested, the hilts of every other oval at the
# top; odd counts add a straight sword in the middle.
SWORDS = {
    2: _mandorla(24, 10, 16, 122, False),
    3: _mandorla(24, 10, 16, 122, False) + _upright(),
    4: _mandorla(28, 12, 16, 122, False) + _mandorla(14, 8, 31, 137, True),
    5: _mandorla(28, 12, 16, 122, False) + _mandorla(14, 8, 31, 137, True) + _upright(),
    6: _mandorla(31, 15, 16, 122, False) + _mandorla(20, 10, 31, 137, True)
    + _mandorla(9, 5, 26, 108, False),
    7: _mandorla(31, 15, 16, 122, False) + _mandorla(20, 10, 31, 137, True)
    + _mandorla(9, 5, 26, 108, False) + _upright(),
}
