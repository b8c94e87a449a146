"""Small helpers for writing SVG that SDL2_image's rasteriser (nanosvg) draws.

Only paths, basic shapes, groups with transforms, and linear / radial
gradients in <defs>. Numbers are rounded so the files stay small.
"""

import math
import random


def n(v):
    """A number, short."""
    if isinstance(v, str):
        return v
    r = round(v, 1)
    if r == int(r):
        return str(int(r))
    return str(r)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip('_').replace('_', '-')
        out.append(f'{k}="{n(v)}"')
    return ' '.join(out)


class Doc:
    """One SVG document: a body and the gradients it uses."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._ids = 0

    def uid(self, stem='g'):
        self._ids += 1
        return f'{stem}{self._ids}'

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=None):
        """A linear gradient; stops are (offset, colour[, opacity]). Returns url(#id)."""
        gid = self.uid('l')
        extra = ''
        u = _pct
        if user:
            extra = ' gradientUnits="userSpaceOnUse"'
            u = n
        s = ''.join(_stop(st) for st in stops)
        self.defs.append(f'<linearGradient id="{gid}" x1="{u(x1)}" y1="{u(y1)}" x2="{u(x2)}" y2="{u(y2)}"{extra}>{s}</linearGradient>')
        return f'url(#{gid})'

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=None):
        gid = self.uid('r')
        extra = ''
        u = _pct
        if user:
            extra = ' gradientUnits="userSpaceOnUse"'
            u = n
        f = ''
        if fx is not None:
            f = f' fx="{u(fx)}" fy="{u(fy)}"'
        s = ''.join(_stop(st) for st in stops)
        self.defs.append(f'<radialGradient id="{gid}" cx="{u(cx)}" cy="{u(cy)}" r="{u(r)}"{f}{extra}>{s}</radialGradient>')
        return f'url(#{gid})'

    def add(self, s):
        self.body.append(s)
        return self

    def __iadd__(self, s):
        self.body.append(s)
        return self

    def text(self):
        d = ''
        if self.defs:
            d = '<defs>' + ''.join(self.defs) + '</defs>'
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">' + d + ''.join(self.body) + '</svg>\n')


def _pct(v):
    """Bounding-box gradient coordinates as percentages: nanosvg reads a bare
    number there as user units, and only scales percentages to the box."""
    return n(v * 100) + '%'


def _stop(st):
    off, col = st[0], st[1]
    op = ''
    if len(st) > 2:
        op = f' stop-opacity="{n(st[2])}"'
    return f'<stop offset="{n(off)}" stop-color="{col}"{op}/>'


# ---------------------------------------------------------------- shapes

def rect(x, y, w, h, fill='none', rx=0, stroke=None, sw=None, op=None, **kw):
    return f'<rect {attrs(x=x, y=y, width=w, height=h, rx=rx or None, fill=fill, stroke=stroke, stroke_width=sw, opacity=op, **kw)}/>'


def circle(cx, cy, r, fill='none', stroke=None, sw=None, op=None, **kw):
    return f'<circle {attrs(cx=cx, cy=cy, r=r, fill=fill, stroke=stroke, stroke_width=sw, opacity=op, **kw)}/>'


def ellipse(cx, cy, rx, ry, fill='none', stroke=None, sw=None, op=None, **kw):
    return f'<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke, stroke_width=sw, opacity=op, **kw)}/>'


def path(d, fill='none', stroke=None, sw=None, op=None, lj=None, lc=None, **kw):
    return f'<path {attrs(d=d, fill=fill, stroke=stroke, stroke_width=sw, opacity=op, stroke_linejoin=lj, stroke_linecap=lc, **kw)}/>'


def line(x1, y1, x2, y2, stroke, sw=2, lc='round', op=None):
    return f'<line {attrs(x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=sw, stroke_linecap=lc, opacity=op)}/>'


def poly(points, fill='none', stroke=None, sw=None, op=None, lj=None, closed=True):
    pts = ' '.join(f'{n(x)},{n(y)}' for x, y in points)
    tag = 'polygon' if closed else 'polyline'
    return f'<{tag} {attrs(points=pts, fill=fill, stroke=stroke, stroke_width=sw, opacity=op, stroke_linejoin=lj)}/>'


def g(children, transform=None, op=None):
    if isinstance(children, (list, tuple)):
        children = ''.join(children)
    a = attrs(transform=transform, opacity=op)
    return f'<g {a}>{children}</g>' if a else f'<g>{children}</g>'


def pts_path(points, closed=True):
    d = 'M' + ' L'.join(f'{n(x)} {n(y)}' for x, y in points)
    return d + (' Z' if closed else '')


def smooth_path(points, closed=True, t=0.5):
    """A Catmull-Rom curve through the points, as cubic Béziers."""
    p = list(points)
    m = len(p)
    if m < 3:
        return pts_path(p, closed)
    d = f'M{n(p[0][0])} {n(p[0][1])}'
    rng = range(m) if closed else range(m - 1)
    for i in rng:
        p0 = p[(i - 1) % m] if closed or i > 0 else p[0]
        p1 = p[i]
        p2 = p[(i + 1) % m]
        p3 = p[(i + 2) % m] if closed or i + 2 < m else p2
        c1 = (p1[0] + (p2[0] - p0[0]) * t / 3, p1[1] + (p2[1] - p0[1]) * t / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * t / 3, p2[1] - (p3[1] - p1[1]) * t / 3)
        d += f' C{n(c1[0])} {n(c1[1])} {n(c2[0])} {n(c2[1])} {n(p2[0])} {n(p2[1])}'
    return d + (' Z' if closed else '')


def star_points(cx, cy, r1, r2, k=5, rot=-90):
    out = []
    for i in range(2 * k):
        a = math.radians(rot + i * 180 / k)
        r = r1 if i % 2 == 0 else r2
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def star(cx, cy, r1, r2=None, fill='#ffd866', k=5, rot=-90, stroke=None, sw=None, op=None):
    if r2 is None:
        r2 = r1 * 0.45
    return poly(star_points(cx, cy, r1, r2, k, rot), fill=fill, stroke=stroke, sw=sw, op=op, lj='round' if stroke else None)


def snowflake(cx, cy, r, col='#ffffff', sw=None, op=None):
    sw = sw or max(1, r / 5)
    s = []
    for i in range(6):
        a = math.radians(i * 60)
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        s.append(line(cx, cy, x, y, col, sw))
        for f in (0.55,):
            bx, by = cx + r * f * math.cos(a), cy + r * f * math.sin(a)
            for da in (-45, 45):
                b = a + math.radians(da)
                s.append(line(bx, by, bx + r * 0.32 * math.cos(b), by + r * 0.32 * math.sin(b), col, sw * 0.8))
    return g(s, op=op)


def seeded(seed):
    return random.Random(seed)
