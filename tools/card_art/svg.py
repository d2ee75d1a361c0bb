# SPDX-License-Identifier: GPL-3.0-or-later
"""Small helpers to write SVG by hand: numbers, paths, smooth curves, tapered strokes."""

import contextlib
import math

XMLNS = 'xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"'


_decimals = 2


def num(x):
    """A coordinate with two decimals at most (see coarse()), without trailing zeros."""
    s = f"{x:.{_decimals}f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


@contextlib.contextmanager
def coarse():
    """Numbers written with one decimal, for large pictures where a tenth is fine enough."""
    global _decimals
    _decimals = 1
    try:
        yield
    finally:
        _decimals = 2


def attrs(**kw):
    """Keyword arguments as SVG attributes: fill_rule becomes fill-rule; None is left out."""
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        name = "xlink:href" if k == "href" else k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = num(v)
        out.append(f'{name}="{v}"')
    return " ".join(out)


def el(tag, body=None, **kw):
    a = attrs(**kw)
    head = f"<{tag} {a}" if a else f"<{tag}"
    if body is None:
        return head + "/>"
    return f"{head}>{body}</{tag}>"


def group(parts, **kw):
    body = "".join(parts) if isinstance(parts, (list, tuple)) else parts
    return el("g", body, **kw)


def translate(x, y):
    return f"translate({num(x)} {num(y)})"


def rotate(a):
    return f"rotate({num(a)})"


def scale(sx, sy=None):
    return f"scale({num(sx)})" if sy is None else f"scale({num(sx)} {num(sy)})"


def place(x, y, angle=0.0, s=1.0, mirror=False):
    """translate, then rotate by angle degrees, then scale (mirrored about the y axis)."""
    t = translate(x, y)
    if angle:
        t += " " + rotate(angle)
    if s != 1.0 or mirror:
        t += " " + scale(-s if mirror else s, s)
    return t


def pt(p):
    return f"{num(p[0])},{num(p[1])}"


def poly(points, closed=True):
    d = "M" + pt(points[0]) + "".join(" L" + pt(p) for p in points[1:])
    return d + (" Z" if closed else "")


def smooth(points, closed=True, tension=1.0):
    """A curve through the points (Catmull-Rom turned into cubic Beziers)."""
    n = len(points)
    if n < 3:
        return poly(points, closed)
    k = tension / 6.0
    d = "M" + pt(points[0])
    last = n if closed else n - 1
    for i in range(last):
        p0 = points[(i - 1) % n] if (closed or i > 0) else points[i]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if (closed or i + 2 < n) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        d += f" C{pt(c1)} {pt(c2)} {pt(p2)}"
    return d + (" Z" if closed else "")


def mirror_x(points, axis=0.0):
    return [(2 * axis - x, y) for x, y in points]


def symmetric(half, axis=0.0):
    """Closes a right-half outline (top to bottom) with its mirror image about x = axis."""
    return half + list(reversed(mirror_x(half, axis)))


def cubic(p0, p1, p2, p3, n=24):
    out = []
    for i in range(n + 1):
        t = i / n
        a, b, c, d = (1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3
        out.append((a * p0[0] + b * p1[0] + c * p2[0] + d * p3[0],
                    a * p0[1] + b * p1[1] + c * p2[1] + d * p3[1]))
    return out


def catmull(points, n=8):
    """Points along a Catmull-Rom curve through the given points (open)."""
    out = [points[0]]
    m = len(points)
    for i in range(m - 1):
        p0 = points[max(i - 1, 0)]
        p1, p2 = points[i], points[i + 1]
        p3 = points[min(i + 2, m - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        out.extend(cubic(p1, c1, c2, p2, n)[1:])
    return out


def normals(points):
    out = []
    n = len(points)
    for i in range(n):
        a = points[max(i - 1, 0)]
        b = points[min(i + 1, n - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1.0
        out.append((-dy / ln, dx / ln))
    return out


def taper(points, widths, round_ends=False):
    """Outline of a stroke along points whose width at point i is widths[i]."""
    ns = normals(points)
    left = [(p[0] + nx * w / 2, p[1] + ny * w / 2) for p, (nx, ny), w in zip(points, ns, widths)]
    right = [(p[0] - nx * w / 2, p[1] - ny * w / 2) for p, (nx, ny), w in zip(points, ns, widths)]
    if not round_ends:
        return poly(left + list(reversed(right)))
    return _rounded(left, right, points, widths)


def _cap(c, w, frm, outward, steps=6):
    """Half circle of diameter w around c from the point frm, bulging towards outward."""
    a0 = math.atan2(frm[1] - c[1], frm[0] - c[0])
    aout = math.atan2(outward[1], outward[0])
    sign = 1 if math.cos(a0 + math.pi / 2 - aout) > 0 else -1
    return [(c[0] + w / 2 * math.cos(a0 + sign * math.pi * i / steps),
             c[1] + w / 2 * math.sin(a0 + sign * math.pi * i / steps)) for i in range(1, steps)]


def _rounded(left, right, points, widths):
    end_dir = (points[-1][0] - points[-2][0], points[-1][1] - points[-2][1])
    start_dir = (points[0][0] - points[1][0], points[0][1] - points[1][1])
    outline = left + _cap(points[-1], widths[-1], left[-1], end_dir) + list(reversed(right))
    outline += _cap(points[0], widths[0], right[0], start_dir)
    return poly(outline)


def nib(points, thin, thick, angle_deg=35.0):
    """Widths of a broad-nib pen held at angle_deg: thick across the nib, thin along it."""
    a = math.radians(angle_deg)
    out = []
    n = len(points)
    for i in range(n):
        p, q = points[max(i - 1, 0)], points[min(i + 1, n - 1)]
        d = math.atan2(q[1] - p[1], q[0] - p[0])
        out.append(thin + (thick - thin) * abs(math.sin(d - a)))
    return out


def stamps(points, widths):
    """A stroke as a union of quads with one winding, for curves that turn tightly (letters).
    Filled with the nonzero rule, overlaps add up instead of cancelling out."""
    ns = normals(points)
    d = []
    for i in range(len(points) - 1):
        a, b = points[i], points[i + 1]
        (nax, nay), (nbx, nby) = ns[i], ns[i + 1]
        wa, wb = widths[i] / 2, widths[i + 1] / 2
        q = [(a[0] + nax * wa, a[1] + nay * wa), (b[0] + nbx * wb, b[1] + nby * wb),
             (b[0] - nbx * wb, b[1] - nby * wb), (a[0] - nax * wa, a[1] - nay * wa)]
        if _area(q) < 0:
            q.reverse()
        d.append(poly(q))
    # Round ends and joints: a small disc at both ends keeps the strokes soft.
    for i in (0, len(points) - 1):
        d.append(circle_path(points[i], widths[i] / 2))
    return " ".join(d)


def _area(q):
    return sum(q[i][0] * q[(i + 1) % len(q)][1] - q[(i + 1) % len(q)][0] * q[i][1]
               for i in range(len(q))) / 2


def circle_path(c, r, steps=12):
    angles = (2 * math.pi * i / steps for i in range(steps))
    pts = [(c[0] + r * math.cos(a), c[1] + r * math.sin(a)) for a in angles]
    if _area(pts) < 0:
        pts.reverse()
    return poly(pts)


def document(width, height, body, defs="", view=None):
    vb = view or f"0 0 {num(width)} {num(height)}"
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg {XMLNS} version="1.2" baseProfile="tiny" width="{num(width)}" '
            f'height="{num(height)}" viewBox="{vb}">{d}{body}</svg>\n')


def linear(id_, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(el("stop", offset=num(o), stop_color=c) for o, c in stops)
    return el("linearGradient", s, id=id_, x1=num(x1), y1=num(y1), x2=num(x2), y2=num(y2))


def radial(id_, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    s = "".join(el("stop", offset=num(o), stop_color=c) for o, c in stops)
    return el("radialGradient", s, id=id_, cx=num(cx), cy=num(cy), r=num(r),
              fx=None if fx is None else num(fx), fy=None if fy is None else num(fy))
