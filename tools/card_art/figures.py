# SPDX-License-Identifier: GPL-3.0-or-later
"""The court cards, full length on the 96 x 153 card: the Fante, a standing page; the Cavallo,
a rider on a horse; the Re, a crowned king. Each holds his suit sign on the viewer's left, so
that the sign shows in the left half of the card that a fanned hand leaves in view."""


import palette as P
import suits
from svg import catmull, circle_path, el, group, num, place, poly, smooth, symmetric, taper

CX = 48.0

# Clothes of each suit's figures: main, trim, hose (or sleeves), hat.
CLOTHES = {
    1: dict(main="#e0a22e", trim=P.RED, hose="#3f7f45", hat=P.RED_DARK, horse="#f1e7d6"),
    2: dict(main=P.RED, trim=P.GOLD, hose="#35609c", hat="#2d4f86", horse="#b8763e"),
    3: dict(main="#3f8a45", trim=P.RED, hose="#c89a4a", hat="#7a4a22", horse="#9c9a94"),
    4: dict(main="#3566aa", trim=P.GOLD, hose=P.RED, hat=P.RED_DARK, horse="#6b4428"),
}


def _ink(w=0.7):
    return dict(stroke=P.INK, stroke_width=num(w), stroke_linejoin="round")


def limb(points, w0, w1, fill):
    """An arm or leg through the points, w0 wide at the start and w1 at the end."""
    line = catmull(points, 6)
    n = len(line) - 1
    widths = [w0 + (w1 - w0) * i / n for i in range(n + 1)]
    return el("path", d=taper(line, widths, round_ends=True), fill=fill, **_ink())


def hand(x, y, r=2.6):
    return el("circle", cx=num(x), cy=num(y), r=num(r), fill=P.SKIN, **_ink(0.6))


def face(cx, cy, rx, ry, beard=None):
    """A face with eyes, brows, nose, mouth and rosy cheeks; with beard, a beard of that colour.
    Features are placed in units of the face's half-width and half-height."""

    def at(u, v):
        return f"{num(cx + u * rx)},{num(cy + v * ry)}"

    def line(d, colour, width):
        return el("path", d=d, fill="none", stroke=colour, stroke_width=num(rx * width),
                  stroke_linecap="round", stroke_linejoin="round")

    def dots(points, r):
        return " ".join(circle_path((cx + u * rx, cy + v * ry), rx * r, 8) for u, v in points)

    parts = [el("ellipse", cx=num(cx), cy=num(cy), rx=num(rx), ry=num(ry), fill=P.SKIN, **_ink()),
             el("path", d=dots([(-0.4, -0.08), (0.4, -0.08)], 0.11), fill=P.INK),
             line(f"M{at(-0.62, -0.3)} Q{at(-0.4, -0.41)} {at(-0.18, -0.27)} "
                  f"M{at(0.18, -0.27)} Q{at(0.4, -0.41)} {at(0.62, -0.3)}", P.HAIR, 0.09),
             el("path", d=dots([(-0.55, 0.25), (0.55, 0.25)], 0.17), fill="#eaa08a", opacity="0.7"),
             line(f"M{at(0, -0.03)} L{at(-0.12, 0.28)} L{at(0.05, 0.3)}", P.SKIN_SHADE, 0.08)]
    if beard:
        outline = [(-0.98, -0.05), (-0.75, 0.75), (-0.3, 1.4), (0, 1.7), (0.3, 1.4), (0.75, 0.75),
                   (0.98, -0.05), (0.6, 0.45), (0, 0.38), (-0.6, 0.45)]
        parts.append(el("path", d=smooth([(cx + u * rx, cy + v * ry) for u, v in outline],
                                         tension=0.8), fill=beard, **_ink(0.6)))
        parts.append(line(f"M{at(-0.6, 0.5)} Q{at(-0.3, 0.3)} {at(0, 0.42)} "
                          f"Q{at(0.3, 0.3)} {at(0.6, 0.5)}", P.INK, 0.12))
        parts.append(line(f"M{at(-0.2, 0.62)} Q{at(0, 0.72)} {at(0.2, 0.62)}", P.RED_DARK, 0.1))
    else:
        parts.append(line(f"M{at(-0.25, 0.52)} Q{at(0, 0.66)} {at(0.25, 0.52)}", P.RED_DARK, 0.11))
    return group(parts)


def held_sign(suit, x, y, size=1.0):
    """The suit sign held in a hand at (x, y): the coin and the cup above the hand, the club and
    the sword upright through it."""
    if suit == 1:
        return group(suits.coin(10), transform=place(x, y - 9 * size, s=1.05 * size))
    if suit == 2:
        return group(suits.cup(40), transform=place(x, y - 7 * size, s=0.7 * size))
    if suit == 3:
        return group(suits.club(76 * size, seed=2, width=8.5 * size),
                     transform=place(x, y - 8 * size))
    return suits.sword_along((x, y - 2), (x + 1, y - 20 * size), (x + 1, y - 40 * size),
                             (x - 1, y - 62 * size), blade=5.2 * size)


def _grip_in_front(suit):
    """Clubs and swords are held through the fist: the hand is drawn over them."""
    return suit in (3, 4)


# ---------------------------------------------------------------- Fante
def fante(suit):
    c = CLOTHES[suit]
    raised = suit in (1, 2)
    hand_at = (27.0, 58.0) if raised else (27.0, 84.0)
    parts = []
    # legs and shoes
    for s in (-1, 1):
        parts.append(el("path", d=poly([(CX + s * 1.2, 94), (CX + s * 8.4, 94), (CX + s * 7.4, 135),
                                         (CX + s * 2.6, 135)]), fill=c["hose"], **_ink()))
        parts.append(el("ellipse", cx=num(CX + s * 6), cy="137.2", rx="5.6", ry="2.6",
                        fill=P.WOOD_DARK, **_ink(0.6)))
    # the sign behind the hand
    if _grip_in_front(suit):
        parts.append(held_sign(suit, hand_at[0], hand_at[1]))
    # the right arm, hanging, hand on the hip
    parts.append(limb([(60, 53), (66, 66), (61, 80)], 7, 5.5, c["hose"]))
    parts.append(hand(60, 81))
    # tunic with a skirt
    half = [(CX, 46), (57, 47), (62.5, 52), (61, 64), (57.5, 78), (60, 88), (63, 98), (CX, 99)]
    parts.append(el("path", d=smooth(symmetric(half, CX), tension=0.55), fill=c["main"], **_ink()))
    parts.append(el("path", d=poly([(CX - 2.6, 47), (CX + 2.6, 47), (CX + 3.6, 98.6),
                                     (CX - 3.6, 98.6)]), fill=c["trim"], **_ink(0.5)))
    parts.append(el("path", d=poly([(35.5, 93.5), (60.5, 93.5), (63, 98), (33, 98)]),
                    fill=c["trim"], **_ink(0.5)))
    parts.append(el("path", d=" ".join(circle_path((CX, y), 0.9, 8) for y in (55, 62, 69)),
                    fill=P.GOLD_LIGHT, **_ink(0.35)))
    parts.append(el("rect", x="38.6", y="77", width="18.8", height="4", fill=P.WOOD_DARK,
                    **_ink(0.5)))
    parts.append(el("rect", x="46", y="76.6", width="4", height="4.8", fill=P.GOLD, **_ink(0.5)))
    # the left arm, towards the sign
    if raised:
        parts.append(limb([(36, 53), (28.5, 66), hand_at], 7, 5.5, c["hose"]))
        parts.append(held_sign(suit, hand_at[0], hand_at[1]))
    else:
        parts.append(limb([(36, 53), (30, 68), hand_at], 7, 5.5, c["hose"]))
    parts.append(hand(*hand_at))
    # collar, head, hair and a feathered beret
    parts.append(el("ellipse", cx=num(CX), cy="46.5", rx="8", ry="3", fill=P.WHITE, **_ink(0.6)))
    hair = smooth([(39.5, 36), (39, 26), (48, 21.5), (57, 26), (56.5, 36), (58, 42), (54.5, 40),
                   (48, 27), (41.5, 40), (38, 42)], tension=0.7)
    parts.append(el("path", d=hair, fill=P.HAIR, **_ink(0.6)))
    parts.append(face(CX, 34, 7.4, 9.0))
    parts.append(el("path", d=smooth([(CX + 3, 23), (CX + 12, 14), (CX + 17, 9), (CX + 14, 16),
                                      (CX + 5, 24)], tension=0.6), fill=c["trim"], **_ink(0.5)))
    parts.append(el("path", d=smooth([(36.5, 26.5), (38, 21), (48, 18), (59, 21.5), (60, 26),
                                      (48, 27.6)], tension=0.6), fill=c["hat"], **_ink(0.7)))
    parts.append(el("path", d="M37.5,25.3 Q48,28.6 59.5,25", fill="none", stroke=P.GOLD,
                    stroke_width="1.3", stroke_linecap="round"))
    return group(parts)


# ---------------------------------------------------------------- Re
def _ermine(points, width):
    """A white fur band along the points, with black tails."""
    band = el("path", d=taper(catmull(points, 6), [width] * (6 * (len(points) - 1) + 1)),
              fill=P.WHITE, **_ink(0.5))
    line = catmull(points, 6)
    tails = " ".join(poly([(x - 0.5, y - 0.8), (x + 0.5, y - 0.8), (x, y + 1.0)])
                     for x, y in line[2:-1:4])
    return group([band, el("path", d=tails, fill=P.INK)])


def re(suit):
    c = CLOTHES[suit]
    hand_at = (26.5, 72.0)
    parts = []
    for s in (-1, 1):
        parts.append(el("ellipse", cx=num(CX + s * 7), cy="141", rx="6", ry="2.8", fill=P.WOOD_DARK,
                        **_ink(0.6)))
    if _grip_in_front(suit):
        parts.append(held_sign(suit, hand_at[0], hand_at[1], 1.08))
    # a long robe
    half = [(CX, 48), (58, 49), (64, 55), (63.5, 78), (66, 108), (70.5, 140), (CX, 141)]
    parts.append(el("path", d=smooth(symmetric(half, CX), tension=0.5), fill=c["main"], **_ink()))
    parts.append(el("path", d=poly([(CX - 4, 58), (CX + 4, 58), (CX + 7, 140.6), (CX - 7, 140.6)]),
                    fill=c["trim"], **_ink(0.5)))
    parts.append(_ermine([(CX - 5.5, 60), (CX - 7, 100), (CX - 9, 140)], 3.2))
    parts.append(_ermine([(CX + 5.5, 60), (CX + 7, 100), (CX + 9, 140)], 3.2))
    parts.append(el("path", d=poly([(27.5, 136.6), (68.5, 136.6), (70.8, 140.6), (25.2, 140.6)]),
                    fill=P.GOLD, **_ink(0.5)))
    # the cape over the shoulders, trimmed with ermine
    cape = smooth([(CX, 47), (60, 48.5), (66, 56), (64, 70), (CX, 74), (32, 70), (30, 56),
                   (36, 48.5)], tension=0.6)
    parts.append(el("path", d=cape, fill=c["hat"], **_ink()))
    parts.append(_ermine([(31, 66), (CX, 72.5), (65, 66)], 3.4))
    parts.append(el("rect", x="37", y="84", width="22", height="3.6", fill=P.GOLD, **_ink(0.5)))
    # the right arm folded over the belt, the left one holding the sign
    parts.append(limb([(62, 58), (66, 74), (57, 84)], 7.5, 6, c["main"]))
    parts.append(hand(56.5, 84.5))
    parts.append(limb([(34, 58), (28, 70), hand_at], 7.5, 6, c["main"]))
    if not _grip_in_front(suit):
        parts.append(held_sign(suit, hand_at[0], hand_at[1], 1.1))
    parts.append(hand(*hand_at))
    # head: hair, bearded face and crown
    hair = smooth([(39, 44), (38.5, 30), (48, 24), (57.5, 30), (57, 44), (52, 40), (48, 30),
                   (44, 40)], tension=0.7)
    parts.append(el("path", d=hair, fill="#8a8378", **_ink(0.6)))
    parts.append(face(CX, 36, 7.6, 9.0, beard="#9b948a"))
    crown = poly([(38.5, 29), (37.5, 16.5), (42.5, 22.5), (48, 14), (53.5, 22.5), (58.5, 16.5),
                  (57.5, 29)])
    parts.append(el("path", d=crown, fill=P.GOLD, **_ink(0.7)))
    parts.append(el("rect", x="38.2", y="25.2", width="19.6", height="4", fill=P.GOLD_DARK,
                    **_ink(0.5)))
    parts.append(el("path", d=" ".join(circle_path(p, 1.2, 8) for p in ((37.5, 16.5), (48, 14),
                                                                      (58.5, 16.5))),
                    fill=P.RED, **_ink(0.4)))
    parts.append(el("path", d=" ".join(circle_path((x, 27.2), 0.9, 8) for x in (42, 48, 54)),
                    fill=P.BLUE_LIGHT, **_ink(0.35)))
    return group(parts)


# ---------------------------------------------------------------- Cavallo
def cavallo(suit):
    c = CLOTHES[suit]
    coat = c["horse"]
    dark = P.INK
    parts = []
    hair = "#2c1c10" if coat == "#6b4428" else "#5a3a22"
    # tail
    tail = smooth([(75, 86), (82, 92), (85, 108), (82, 124), (78, 112), (75, 97)], tension=0.7)
    parts.append(el("path", d=tail, fill=hair, **_ink(0.6)))
    # the far legs: a hind leg and the raised foreleg
    parts.append(limb([(64, 100), (67, 118), (65, 136)], 6.5, 4.2, coat))
    parts.append(limb([(37, 100), (32, 113), (25, 119)], 6.2, 4.2, coat))
    # body
    body = smooth([(32, 90), (46, 81), (58, 83.5), (70, 81.5), (77.5, 89), (77, 100), (68, 106.5),
                   (50, 108), (38, 106), (32, 100)], tension=0.6)
    parts.append(el("path", d=body, fill=coat, **_ink()))
    # near legs
    parts.append(limb([(71, 100), (75, 119), (73, 136)], 7, 4.4, coat))
    parts.append(limb([(42, 103), (41, 120), (40, 136)], 6.5, 4.2, coat))
    hooves = " ".join(poly([(x - 3, 135.5), (x + 3, 135.5), (x + 3.4, 139), (x - 3.4, 139)])
                      for x in (40, 65, 73))
    parts.append(el("path", d=hooves, fill=P.INK))
    parts.append(el("path", d=poly([(23.6, 117), (27.2, 120.2), (25.2, 123.4), (21.6, 120.2)]),
                    fill=P.INK))
    # neck, mane, head and ears
    neck = smooth([(33, 101), (29, 88), (25.5, 74), (24, 63), (29, 53), (36, 58), (42, 68),
                   (47, 80), (44, 92)], tension=0.6)
    parts.append(el("path", d=neck, fill=coat, **_ink()))
    mane = smooth([(27, 50), (33, 52), (39, 59), (44, 68), (49, 79), (47, 83), (43, 76), (38, 67),
                   (32, 59)], tension=0.7)
    parts.append(el("path", d=mane, fill=hair, **_ink(0.5)))
    parts.append(el("path", d=poly([(25.5, 54), (26.5, 46), (30, 53)]), fill=coat, **_ink(0.6)))
    head = smooth([(23, 55), (29.5, 53.5), (30, 60), (26, 68), (20, 76.5), (15.5, 80), (12.5, 77.5),
                   (13.5, 73), (19, 62)], tension=0.6)
    parts.append(el("path", d=head, fill=coat, **_ink()))
    parts.append(el("circle", cx="23.6", cy="60.5", r="1.15", fill=dark))
    parts.append(el("circle", cx="15", cy="75.5", r="0.75", fill=dark))
    parts.append(el("path", d="M14.5,79 Q16.5,80 18,78.6", fill="none", stroke=P.INK,
                    stroke_width="0.5"))
    # bridle and reins
    parts.append(el("path", d="M28.5,56 L17,76 M21.5,60 L29.5,62", fill="none", stroke=P.RED_DARK,
                    stroke_width="1.2", stroke_linecap="round"))
    # saddle cloth
    cloth = poly([(46, 82.5), (64, 83.5), (65, 104), (60, 106), (50, 106), (45, 104)])
    parts.append(el("path", d=cloth, fill=c["main"], **_ink(0.6)))
    parts.append(el("path", d=poly([(45, 100.5), (65, 100.5), (65, 104), (60, 106), (50, 106),
                                     (45, 104)]), fill=c["trim"], **_ink(0.5)))
    # the rider: leg, body, arms, head
    parts.append(limb([(54, 84), (49, 96), (51, 111)], 7.5, 5, c["hose"]))
    parts.append(el("path", d=poly([(47, 109.5), (55, 109.5), (55.5, 115), (46, 115)]),
                    fill=P.WOOD_DARK, **_ink(0.5)))
    hand_at = (30.0, 52.0) if suit in (1, 2) else (32.0, 66.0)
    if _grip_in_front(suit):
        parts.append(held_sign(suit, hand_at[0], hand_at[1], 0.95))
    torso = smooth([(50, 58), (58, 57), (62, 66), (61, 85), (50, 86), (47, 74)], tension=0.6)
    parts.append(el("path", d=torso, fill=c["main"], **_ink()))
    parts.append(el("path", d=poly([(47.8, 80), (61.5, 80), (61.2, 84), (48.5, 84)]),
                    fill=c["trim"], **_ink(0.5)))
    parts.append(limb([(59, 62), (57, 74), (47, 78)], 6, 5, c["hose"]))  # the reins hand
    parts.append(hand(46, 78))
    parts.append(el("path", d="M45,78 Q34,80 21,70", fill="none", stroke=P.RED_DARK,
                    stroke_width="0.9"))
    parts.append(limb([(52, 61), (40, 60), hand_at], 6.5, 5, c["hose"]))
    if not _grip_in_front(suit):
        parts.append(held_sign(suit, hand_at[0], hand_at[1], 0.95))
    parts.append(hand(*hand_at))
    parts.append(el("path", d=smooth([(50, 50), (50.5, 42), (56, 38.5), (61.5, 43), (61, 51)],
                                     tension=0.7), fill=P.HAIR, **_ink(0.6)))
    parts.append(face(55, 47, 6.0, 7.2))
    parts.append(el("path", d=smooth([(47, 42), (49, 37), (56, 34), (63.5, 37.5), (64.5, 42),
                                      (56, 41)], tension=0.6), fill=c["hat"], **_ink(0.6)))
    feather = smooth([(58, 36), (66, 28), (71, 25), (68, 31), (60, 38)], tension=0.6)
    parts.append(el("path", d=feather, fill=c["trim"], **_ink(0.5)))
    return group(parts)


def figure(suit, value):
    return {8: fante, 9: cavallo, 10: re}[value](suit)
