"""Backgrounds, scenery, props, level buttons and store tiles."""

import math

from reg import art
from svg import Doc, circle, ellipse, g, line, n, path, poly, rect, seeded, smooth_path, snowflake, star
from ui import (BLUE, BLUE_D, BLUE_L, BROWN, BROWN_D, BROWN_L, CREAM, GOLD, GOLD_D, GOLD_L, GREEN, GREEN_D, GREEN_L,
                INK, PURPLE, RED, RED_D, RED_L, SKIN, SNOW, SNOW_S, clock_icon, coin, cookie, gift_box, icon, milk_glass,
                plate, snow_cap)
import art_chars as C

W, H = 900, 506


# ---------------------------------------------------------------- helpers

def sky(d, top, bottom, h=H, w=W, mid=None):
    stops = [(0, top), (1, bottom)] if mid is None else [(0, top), (0.55, mid), (1, bottom)]
    return rect(0, 0, w, h, fill=d.lin(stops))


def stars(seed, w, h, k=60, col=SNOW):
    rnd = seeded(seed)
    out = []
    for i in range(k):
        x, y = rnd.random() * w, rnd.random() * h
        r = 0.8 + 1.6 * rnd.random()
        out.append(circle(x, y, r, fill=col, op=0.4 + 0.6 * rnd.random()))
    for i in range(k // 10):
        out.append(star(rnd.random() * w, rnd.random() * h, 3 + 2 * rnd.random(), 1.2, fill=GOLD_L, op=0.9))
    return ''.join(out)


def falling_snow(seed, w, h, k=50, op=0.8):
    rnd = seeded(seed)
    out = []
    for i in range(k):
        out.append(circle(rnd.random() * w, rnd.random() * h, 1.2 + 2.4 * rnd.random(), fill=SNOW, op=op * (0.4 + 0.6 * rnd.random())))
    return ''.join(out)


def hills(y, amp, col, seed, w=W, period=None, k=6, bottom=H):
    """A rolling hill line; with period the line repeats every `period` px (tileable)."""
    rnd = seeded(seed)
    period = period or w
    phase = [rnd.random() * 6.28 for _ in range(3)]
    pts = []
    steps = 60
    for i in range(steps + 1):
        x = w * i / steps
        t = x / period * 2 * math.pi
        yy = y + amp * (0.55 * math.sin(k / 3 * t + phase[0]) + 0.3 * math.sin(k / 1.5 * t + phase[1]) + 0.15 * math.sin(k * t + phase[2]))
        pts.append((x, yy))
    dd = 'M0 ' + n(bottom) + ' L' + ' L'.join(f'{n(x)} {n(yy)}' for x, yy in pts) + f' L{n(w)} {n(bottom)} Z'
    return path(dd, fill=col)


def aurora(base, amp, col, seed, sw=22, op=0.2, w=W):
    """A glowing aurora band that repeats every `w` px: its curve is periodic
    and drawn on past both edges, so a scrolling, tiled background shows no
    seam where one tile meets the next."""
    rnd = seeded(seed)
    ph = [rnd.random() * 2 * math.pi for _ in range(2)]
    step = 15
    pts = [(x, base + amp * (0.7 * math.sin(2 * math.pi * x / w + ph[0]) + 0.3 * math.sin(4 * math.pi * x / w + ph[1])))
           for x in range(-4 * step, w + 4 * step + 1, step)]
    curve = smooth_path(pts, closed=False)
    return ''.join(path(curve, stroke=col, sw=sw * k, op=op * o, lc='butt')
                   for k, o in ((1.9, 0.35), (1.0, 1.0), (0.35, 1.1)))


def pine(x, y, h, col=GREEN_D, snow=True, trunk=True):
    """A pine tree with its base at (x, y)."""
    w = h * 0.55
    out = []
    if trunk:
        out.append(rect(x - h * 0.05, y - h * 0.12, h * 0.1, h * 0.12, fill=BROWN_D))
    for i, (f, ww) in enumerate(((0.12, 1.0), (0.42, 0.78), (0.68, 0.52))):
        yb = y - h * f
        yt = yb - h * 0.42
        out.append(poly([(x - w * ww / 2, yb), (x + w * ww / 2, yb), (x, yt)], fill=col))
        if snow:
            out.append(path(f'M{n(x - w * ww * 0.18)} {n(yt + h * 0.14)} L{n(x)} {n(yt)} L{n(x + w * ww * 0.18)} {n(yt + h * 0.14)} '
                            f'Q{n(x)} {n(yt + h * 0.1)} {n(x - w * ww * 0.18)} {n(yt + h * 0.14)} Z', fill=SNOW, op=0.95))
    return ''.join(out)


def tiled(fn, period, w):
    """Draw fn(offset) at offsets so that elements wrap across the right edge."""
    return fn(0) + fn(-period) + (fn(period) if w > period else '')


def house_front(x, y, w, h, wall, roof, seed=1, door=RED, shop=False, lit=True):
    """A house standing on (x..x+w, y), height h; cosy windows, snowy roof."""
    rnd = seeded(seed)
    o = []
    wh = h * 0.58
    wy = y - wh
    o.append(rect(x, wy, w, wh, fill=wall, stroke=INK, sw=2.5))
    # roof
    o.append(poly([(x - w * 0.08, wy + 2), (x + w / 2, y - h), (x + w * 1.08, wy + 2)], fill=roof, stroke=INK, sw=2.5, lj='round'))
    o.append(path(f'M{n(x - w * 0.1)} {n(wy + 4)} L{n(x + w / 2)} {n(y - h - 3)} L{n(x + w * 1.1)} {n(wy + 4)} '
                  f'Q{n(x + w * 0.95)} {n(wy - 2)} {n(x + w * 0.85)} {n(wy + 8)} Q{n(x + w * 0.7)} {n(wy - 4)} {n(x + w / 2)} {n(y - h + h * 0.18)} '
                  f'Q{n(x + w * 0.3)} {n(wy - 4)} {n(x + w * 0.15)} {n(wy + 8)} Q{n(x + w * 0.05)} {n(wy - 2)} {n(x - w * 0.1)} {n(wy + 4)} Z',
                  fill=SNOW, stroke=SNOW_S, sw=1.2))
    # chimney
    cx = x + w * 0.7
    o.insert(0, rect(cx, y - h * 0.95, w * 0.12, h * 0.3, fill='#9a4a3a', stroke=INK, sw=2))
    o.insert(1, rect(cx - 3, y - h * 0.98, w * 0.12 + 6, 7, rx=3, fill=SNOW))
    glow = '#ffd56a' if lit else '#6b7a99'
    if shop:
        o.append(rect(x + w * 0.1, wy + wh * 0.12, w * 0.8, wh * 0.2, rx=3, fill='#3a2416', stroke=GOLD, sw=2))
        for i in range(5):
            col = RED if i % 2 == 0 else SNOW
            o.append(path(f'M{n(x + w * 0.06 + i * w * 0.176)} {n(wy + wh * 0.36)} l{n(w * 0.176)} 0 l0 {n(wh * 0.08)} '
                          f'q{n(-w * 0.088)} {n(wh * 0.1)} {n(-w * 0.176)} 0 Z', fill=col, stroke=INK, sw=1.2))
        o.append(rect(x + w * 0.1, wy + wh * 0.52, w * 0.46, wh * 0.4, fill=glow, stroke=INK, sw=2))
        o.append(gift_box(x + w * 0.22, wy + wh * 0.8, w * 0.12, wh * 0.14, RED, GOLD, sw=1))
        o.append(gift_box(x + w * 0.4, wy + wh * 0.82, w * 0.1, wh * 0.12, GREEN, GOLD, sw=1))
        o.append(rect(x + w * 0.64, wy + wh * 0.5, w * 0.24, wh * 0.5, fill=door, stroke=INK, sw=2))
    else:
        for fx in (0.16, 0.62):
            wx = x + w * fx
            o.append(rect(wx, wy + wh * 0.18, w * 0.22, wh * 0.3, fill=glow, stroke=INK, sw=2))
            o.append(line(wx + w * 0.11, wy + wh * 0.18, wx + w * 0.11, wy + wh * 0.48, INK, 1.5))
            o.append(line(wx, wy + wh * 0.33, wx + w * 0.22, wy + wh * 0.33, INK, 1.5))
            o.append(rect(wx - 2, wy + wh * 0.46, w * 0.22 + 4, 5, rx=2, fill=SNOW))
        o.append(rect(x + w * 0.4, wy + wh * 0.52, w * 0.2, wh * 0.48, fill=door, stroke=INK, sw=2))
        o.append(circle(x + w * 0.5, wy + wh * 0.64, w * 0.06, fill='none', stroke=GREEN, sw=w * 0.03))
        o.append(circle(x + w * 0.5, wy + wh * 0.64 + w * 0.05, w * 0.018, fill=RED))
    # lights along the roof edge
    for i in range(7):
        t = i / 6
        lx = x + w * (0.02 + 0.96 * t)
        o.append(circle(lx, wy + 7, 2.6, fill=[RED_L, GOLD_L, GREEN_L, BLUE_L][i % 4]))
    return ''.join(o)


# ---------------------------------------------------------------- backgrounds

@art('bInicio')
def _b_inicio(d, fr):
    d += sky(d, '#0a1838', '#3a5ea8', mid='#1d3570')
    d += stars(3, W, 300, 90)
    d += circle(780, 80, 40, fill='#fff6d8')
    d += circle(766, 72, 40, fill='#fff6d8', op=0)  # moon
    d += circle(795, 70, 9, fill='#efe4c0', op=0.7)
    d += hills(330, 40, '#5f86c4', 5)
    d += g([pine(x, 360 + 10 * math.sin(x), 60 + 20 * ((x * 7) % 3), '#1c4b5e') for x in range(20, 900, 48)])
    d += hills(380, 30, '#a9c8ea', 6)
    for i, (x, w, h, wall, roof) in enumerate([(90, 90, 90, '#b35a3c', '#7a2030'), (200, 70, 70, '#d9b25a', '#1f6b45'),
                                                (640, 80, 84, '#5a7fc0', '#7a2030'), (740, 100, 96, '#b35a3c', '#1f4f7a')]):
        d += house_front(x, 420, w, h, wall, roof, seed=i)
    d += hills(430, 16, '#e6f1fb', 7)
    d += hills(470, 10, SNOW, 8)
    # The front pines leave the snow at the lower left clear for the credit
    # line (black words from (20, 440)).
    d += g([pine(x, 500, h, GREEN_D) for x, h in ((-22, 150), (870, 170), (200, 84), (800, 100))])
    d += falling_snow(9, W, H, 70)


@art('bTaller')
def _b_taller(d, fr):
    wall = d.lin([(0, '#6a3a20'), (1, '#a8683a')])
    d += rect(0, 0, W, H, fill=wall)
    for x in range(0, W, 60):
        d += line(x, 50, x, 390, '#5a3018', 2, op=0.5)
    # window with the night outside
    d += rect(380, 90, 160, 120, rx=8, fill=d.lin([(0, '#0f2350'), (1, '#3a5ea8')]), stroke='#3a1e0c', sw=10)
    d += stars(12, 0, 0, 0)
    for i in range(14):
        rnd = seeded(i)
        d += circle(390 + 140 * rnd.random(), 100 + 100 * rnd.random(), 2, fill=SNOW, op=0.8)
    d += line(460, 90, 460, 210, '#3a1e0c', 6)
    d += line(380, 150, 540, 150, '#3a1e0c', 6)
    d += rect(372, 206, 176, 10, rx=4, fill=SNOW)
    # shelves with toys
    for sx, sy in ((40, 150), (640, 140)):
        d += rect(sx, sy, 200, 10, fill='#3a1e0c')
        d += g(C.gift_box(sx + 30, sy - 16, 30, 28, RED, GOLD))
        d += g(C.gift_box(sx + 80, sy - 12, 24, 22, GREEN, RED))
        d += circle(sx + 130, sy - 14, 14, fill=BLUE, stroke=INK, sw=2)
        d += star(sx + 170, sy - 16, 14, fill=GOLD, stroke=INK, sw=2)
    # garland along the top beam
    d += rect(0, 0, W, 52, fill='#3a1e0c')
    d += path('M0 50 ' + ' '.join(f'Q{x + 30} 72 {x + 60} 50' for x in range(0, W, 60)), stroke=GREEN, sw=9, lc='round')
    for x in range(30, W, 60):
        d += circle(x, 62, 5, fill=[RED, GOLD, BLUE_L][(x // 60) % 3], stroke=INK, sw=1)
    # floor
    d += rect(0, 390, W, 116, fill=d.lin([(0, '#8a5a32'), (1, '#5a3418')]))
    for x in range(-200, W + 200, 70):
        d += line(x, 390, x * 1.4 - 180, 506, '#4a2a12', 2, op=0.6)
    d += rect(0, 386, W, 6, fill='#3a1e0c')
    # conveyor belt from x 200 to 610, top at y 326
    d += rect(205, 346, 12, 48, fill='#4a4f5a')
    d += rect(590, 346, 12, 48, fill='#4a4f5a')
    d += rect(196, 326, 420, 22, rx=11, fill='#2d3038', stroke=INK, sw=2)
    for x in range(208, 612, 22):
        d += circle(x, 337, 6, fill='#8a93a3', stroke=INK, sw=1.2)
    d += rect(196, 322, 420, 8, rx=4, fill='#5a606e')
    for x in range(206, 612, 28):
        d += line(x, 323, x + 12, 323, '#9aa3b3', 2)
    # a hatch where gifts are made
    d += rect(196, 250, 70, 66, rx=8, fill='#3a1e0c')
    d += rect(204, 258, 54, 50, rx=5, fill='#0d0d14')
    d += star(231, 244, 10, fill=GOLD, stroke=INK, sw=1.5)
    # HUD strip
    d += rect(570, 0, 330, 48, fill='#000000', op=0.25)


@art('bCorreo')
def _b_correo(d, fr):
    w = d.w
    d += rect(0, 0, w, H, fill=d.lin([(0, '#0c1a3d'), (0.45, '#2d4f8f'), (1, '#2d4f8f')]))
    d += stars(21, w, 150, 160)
    d += hills(150, 26, '#4d6fae', 22, w=w, period=w / 3)
    # street
    d += rect(0, 236, w, 270, fill=d.lin([(0, '#dfeaf6'), (1, '#b8cbe0')]))
    for y in (300, 380):
        for x in range(0, w, 90):
            d += rect(x, y, 46, 6, rx=3, fill=SNOW, op=0.9)
    for k in range(3):
        d += path(f'M0 {270 + k * 70} C{w / 3} {260 + k * 70} {2 * w / 3} {285 + k * 70} {w} {268 + k * 70}', stroke='#a7bdd6', sw=3, op=0.7)
    d += rect(0, 236, w, 8, fill='#9ab0c8')
    d += rect(0, 470, w, 36, fill=SNOW)
    d += snow_cap(0, 470, w, 4, seed=3, depth=8)
    # houses along the street
    rnd = seeded(8)
    cols = [('#b35a3c', '#7a2030'), ('#d9b25a', '#1f6b45'), ('#5a7fc0', '#7a2030'), ('#8a5ab0', '#1f4f7a'), ('#c07a4a', '#2a5a3a')]
    for i, x in enumerate(range(420, 1560, 150)):
        wall, roof = cols[i % len(cols)]
        d += house_front(x, 238, 110, 110 + rnd.random() * 40, wall, roof, seed=i)
    # the post office, sign at (236..320, 198..228)
    d += house_front(150, 238, 200, 190, '#2a5fa8', '#7a2030', seed=40, shop=True)
    d += rect(232, 194, 96, 34, rx=6, fill='#1c1208', stroke=GOLD, sw=3)
    d += g([rect(-16, -11, 32, 22, rx=2, fill=SNOW, stroke=INK, sw=2), path('M-16 -11 L0 3 L16 -11', stroke=INK, sw=2)],
           'translate(190,150) rotate(-8)')
    d += rect(376, 180, 26, 46, rx=8, fill=RED, stroke=INK, sw=2)
    d += rect(370, 224, 38, 14, fill='#3a2416')
    d += rect(382, 194, 14, 4, fill=INK)
    # the workshop, sign at (1720..1812, 163..195)
    d += house_front(1620, 238, 280, 220, '#b83a2e', '#1f6b45', seed=41)
    d += rect(1718, 160, 100, 36, rx=6, fill='#1c1208', stroke=GOLD, sw=3)
    d += star(1760, 118, 16, fill=GOLD, stroke=INK, sw=2)
    d += g([pine(x, 240, 70 + 30 * ((x // 7) % 3)) for x in (40, 110, 1570, 1960, 2010)])
    # HUD strip
    d += falling_snow(23, w, H, 140, op=0.7)


@art('bGalletas')
def _b_galletas(d, fr):
    d += rect(0, 0, W, H, fill='#f6e6c8')
    # checked tiles
    for y in range(60, 360, 30):
        for x in range(0, W, 30):
            if ((x + y) // 30) % 2:
                d += rect(x, y, 30, 30, fill='#efd3a8')
    d += rect(0, 0, W, 56, fill='#7a2a1e')
    d += path('M0 56 ' + ' '.join(f'Q{x + 30} 74 {x + 60} 56' for x in range(0, W, 60)), fill='#c8102e', stroke=INK, sw=1.5)
    for x in range(0, W, 120):
        d += rect(x + 56, 56, 8, 10, fill=SNOW)
    # shelf with jars and a rolling pin, left
    d += rect(20, 118, 200, 10, fill=BROWN_D)
    for i, col in enumerate((RED_L, GOLD, GREEN_L, BLUE_L)):
        d += rect(32 + i * 46, 82, 32, 36, rx=6, fill=SNOW, stroke=INK, sw=2, op=0.9)
        d += rect(32 + i * 46, 96, 32, 22, rx=4, fill=col, op=0.8)
        d += rect(30 + i * 46, 76, 36, 8, rx=3, fill=BROWN, stroke=INK, sw=1.5)
    # window
    d += rect(360, 84, 180, 120, rx=10, fill=d.lin([(0, '#1a3a78'), (1, '#6a9ad8')]), stroke=BROWN_D, sw=10)
    d += line(450, 84, 450, 204, BROWN_D, 6)
    d += rect(352, 200, 196, 10, rx=4, fill=SNOW)
    d += g([pine(x, 200, 50, '#1c4b5e', trunk=False) for x in (390, 420, 500)])
    # big oven right
    d += rect(600, 76, 140, 150, rx=10, fill='#c0c4cc', stroke=INK, sw=3)
    d += rect(614, 130, 112, 80, rx=8, fill='#2a1a14', stroke=INK, sw=2)
    d += rect(622, 138, 96, 40, rx=6, fill='#ff8a2e', op=0.85)
    for x in (624, 664, 704):
        d += circle(x + 8, 100, 8, fill='#5a5e68', stroke=INK, sw=1.5)
    # floor and the row where elves wait
    d += rect(0, 356, W, 150, fill=d.lin([(0, '#b07a48'), (1, '#7a4a28')]))
    for x in range(0, W, 60):
        d += line(x, 356, x, 506, '#6a3e20', 2, op=0.6)
    d += rect(0, 352, W, 6, fill=BROWN_D)
    # counter in front for the stations
    d += rect(420, 440, 480, 66, fill='#8a5530', stroke=INK, sw=2)
    d += rect(410, 430, 500, 14, rx=4, fill='#e9d8bc', stroke=INK, sw=2)
    # a board behind the status words (765, 80..160)
    d += rect(752, 70, 144, 112, rx=10, fill='#3a2416', stroke=GOLD, sw=3)
    # The stations' wall board on the left: a recipe drawn as a flow, flour
    # into the mix, the mix into the oven, the oven to the icing, the icing
    # to the finished cookie, with a recessed slot for each station's button
    # where the level puts it (at 0.5: mix (136, 221), bake (60, 260),
    # decorate (60, 333), each 64 x 50).
    d += rect(4, 190, 190, 174, rx=14, fill='#5a3418', stroke=GOLD, sw=3, op=0.95)
    d += rect(10, 196, 178, 162, rx=10, fill='none', stroke='#7a4a26', sw=2)
    for sx, sy in ((136, 221), (60, 260), (60, 333)):
        d += rect(sx - 35, sy - 27, 70, 54, rx=12, fill='#2e1a0c', op=0.5)
        d += rect(sx - 35, sy - 27, 70, 54, rx=12, fill='none', stroke=GOLD_D, sw=1.5, op=0.8)
    flow = dict(stroke=GOLD_L, sw=4, lc='round', lj='round')
    # flour sack, top left, pouring into the mix
    d += path('M28 232 C22 222 26 206 34 204 L56 204 C64 206 66 222 60 232 Z', fill='#f3ead6', stroke=INK, sw=2)
    d += path('M32 206 L56 206 L52 200 L36 200 Z', fill='#d8c8a4', stroke=INK, sw=1.5)
    d += circle(44, 220, 5, fill='#d8c8a4')
    d += path('M68 221 L92 221', **flow) + path('M88 216 L94 221 L88 226', **flow)
    # mix to bake: down from the mix, round to the bake button's right
    d += path('M140 249 C140 262 128 262 100 262', **flow) + path('M105 256 L98 262 L105 268', **flow)
    # bake to decorate: straight down
    d += path('M60 288 L60 301', **flow) + path('M54 297 L60 304 L66 297', **flow)
    # decorate to the finished cookie, for the elves
    d += path('M96 333 L132 333', **flow) + path('M127 327 L134 333 L127 339', **flow)
    d += ellipse(162, 344, 22, 5, fill=SNOW, stroke=INK, sw=1.5)
    d += cookie(d, 162, 330, 17, icing=True, seed=7)
    d += star(178, 312, 5, fill=GOLD_L, op=0.9) + star(148, 310, 3.5, fill=GOLD_L, op=0.9)


def track_bg(d, sky_top, sky_bot, ground, seed=1, lanes=True):
    d += sky(d, sky_top, sky_bot, h=170)
    d += stars(seed, W, 110, 30)
    # mountains repeating every 300 px
    def mts(o):
        out = []
        for k in range(4):
            x = o + k * 300
            out.append(poly([(x - 40, 170), (x + 110, 60), (x + 260, 170)], fill='#6e8fc6'))
            out.append(poly([(x + 76, 92), (x + 110, 60), (x + 146, 94), (x + 126, 88), (x + 110, 100), (x + 94, 90)], fill=SNOW))
        return ''.join(out)
    d += mts(0) + mts(-900)
    def trees(o):
        return ''.join(pine(o + x, 176, 56 + 14 * (k % 3), '#1c4b5e') for k, x in enumerate(range(15, 900, 45)))
    d += trees(0)
    d += rect(0, 170, W, H - 170, fill=ground)


@art('C_Background')
def _c_background(d, fr):
    track_bg(d, '#13285a', '#5b8ad0', '#eef5fc', seed=31)
    d += rect(0, 176, W, 20, fill='#cfe0f0')
    d += rect(0, 356, W, 24, fill='#cfe0f0')
    for x in range(0, W, 60):
        d += rect(x + 10, 268, 34, 5, rx=2.5, fill='#b8cde4')
    for x in range(0, W, 100):
        d += rect(x + 45, 190, 10, 12, fill=RED)
        d += rect(x + 45, 354, 10, 12, fill=RED)
    d += rect(0, 380, W, 126, fill=d.lin([(0, '#dfeaf6'), (1, '#aac0da')]))
    def fence(o):
        return ''.join(rect(o + x, 386, 8, 40, rx=3, fill=BROWN, stroke=INK, sw=1.5) for x in range(10, 900, 75)) + \
            rect(o, 396, 900, 7, fill=BROWN_L, stroke=INK, sw=1.2)
    d += fence(0)
    d += g([pine(x, 506, 90, GREEN_D) for x in range(60, 900, 150)])
    d += rect(0, 0, W, 46, fill='#000000', op=0.2)


@art('bVilla')
def _b_villa(d, fr):
    d += rect(0, 0, W, H, fill='#eaf3fb')
    rnd = seeded(51)
    for i in range(40):
        x, y = rnd.random() * W, rnd.random() * H
        rx, ry = 20 + 60 * rnd.random(), 8 + 16 * rnd.random()
        for ox in (-W, 0, W):
            for oy in (-H, 0, H):
                if -rx < x + ox < W + rx and -ry < y + oy < H + ry:
                    d += ellipse(x + ox, y + oy, rx, ry, fill='#d3e4f3', op=0.7)
    for i in range(30):
        x, y = rnd.random() * W, rnd.random() * H
        d += circle(x, y, 1.5 + 2 * rnd.random(), fill=SNOW)
    # a few paths of footprints
    for i in range(12):
        x, y = rnd.random() * (W - 60) + 30, rnd.random() * (H - 60) + 30
        d += ellipse(x, y, 4, 6, fill='#c2d6ea')
        d += ellipse(x + 12, y + 8, 4, 6, fill='#c2d6ea')


@art('bDespegar')
def _b_despegar(d, fr):
    d += sky(d, '#142a5c', '#f2a86a', mid='#6a7ac0')
    d += stars(61, W, 120, 40)
    d += circle(700, 300, 70, fill='#ffd9a0', op=0.8)
    d += hills(220, 40, '#8ea2d6', 62, k=3)
    def ws(o):
        return house_front(o + 120, 262, 130, 100, '#b83a2e', '#1f6b45', seed=62) + pine(o + 330, 266, 60) + pine(o + 600, 266, 76) + \
            house_front(o + 680, 264, 80, 70, '#d9b25a', '#7a2030', seed=63)
    d += ws(0)
    d += hills(268, 8, '#dfeaf6', 64, k=6)
    d += rect(0, 276, W, 230, fill=d.lin([(0, '#eef5fc'), (1, '#bcd0e6')]))
    # snow drifts, the first one wrapped round, as the background scrolls
    for x in range(0, W, 60):
        for o in (0, W):
            d += ellipse(o + x + 20, 300 + (x % 7) * 3, 26, 3, fill='#d6e4f2')
    d += rect(0, 410, W, 40, fill='#c4d4e6')
    for x in range(0, W, 100):
        d += rect(x + 20, 426, 56, 8, rx=4, fill=SNOW)
    for x in range(0, W, 150):
        d += rect(x + 70, 370, 8, 44, fill=SNOW, stroke=INK, sw=1.5)
        for k in range(4):
            d += rect(x + 70, 374 + k * 11, 8, 5, fill=RED)
        d += circle(x + 74, 368, 6, fill=GOLD, stroke=INK, sw=1.5)
    d += rect(0, 0, W, 50, fill='#000000', op=0.15)


def wrapped(art):
    """The art once more on either side, so what the edges cut runs on at
    the other edge of a background that scrolls."""
    return art + g(art, f'translate({-W},0)') + g(art, f'translate({W},0)')


def delivery_bg(d, top, mid, bot, ground, seed, moon=True):
    d += sky(d, top, bot, mid=mid)
    d += wrapped(stars(seed, W, 260, 110))
    if moon:
        d += circle(160, 90, 34, fill='#fff6d8')
        d += circle(176, 82, 30, fill=top, op=0.0)
    def town(o):
        rnd = seeded(seed)
        out = []
        for i in range(10):
            x = o + i * 90 + rnd.random() * 20
            h = 50 + rnd.random() * 70
            out.append(rect(x, 340 - h, 70, h, fill='#223a6e'))
            out.append(poly([(x - 6, 340 - h), (x + 35, 340 - h - 30), (x + 76, 340 - h)], fill='#1a2e58'))
            out.append(rect(x + 14, 340 - h + 16, 12, 14, fill='#ffd56a', op=0.8))
            out.append(rect(x + 44, 340 - h + 16, 12, 14, fill='#ffd56a', op=0.6))
        return ''.join(out)
    d += town(0) + town(-900)
    d += rect(0, 338, W, H - 338, fill=ground)
    d += hills(356, 6, '#e6f1fb', seed + 1, k=9)
    d += wrapped(falling_snow(seed + 2, W, H, 60))


@art('bEntregarRegalos')
def _b_entrega(d, fr):
    delivery_bg(d, '#071230', '#16306a', '#3b5fa8', '#cfdff0', 71)


@art('bEntregarRegalos2')
def _b_entrega2(d, fr):
    delivery_bg(d, '#1a1040', '#7a3a8a', '#f0a070', '#f0e6f0', 81, moon=False)
    d += aurora(120, 40, '#5af0b0', 82, sw=26, op=0.22)
    d += aurora(150, 34, '#6ad0ff', 83, sw=22, op=0.2)


@art('bCasa')
def _b_casa(d, fr):
    d += rect(0, 0, W, H, fill='#7a2434')
    for x in range(0, W, 40):
        d += rect(x, 0, 20, 360, fill='#862a3c')
    d += rect(0, 0, W, 52, fill='#3a1016')
    for x in range(20, W, 60):
        d += star(x, 90, 6, fill=GOLD, op=0.35)
    # window with the night
    d += rect(60, 80, 150, 130, rx=8, fill=d.lin([(0, '#0a1838'), (1, '#2d4f8f')]), stroke='#4a2a12', sw=10)
    d += line(135, 80, 135, 210, '#4a2a12', 5)
    d += circle(100, 116, 12, fill='#fff6d8')
    d += rect(52, 206, 166, 10, rx=4, fill=SNOW)
    # fireplace on the right
    d += rect(730, 140, 170, 230, fill='#9a4a3a', stroke=INK, sw=3)
    for y in range(150, 370, 22):
        for x in range(730 + (10 if (y // 22) % 2 else 0), 900, 40):
            d += rect(x, y, 34, 16, rx=2, fill='#b35a44', op=0.8)
    d += rect(716, 128, 200, 20, rx=4, fill='#5a3418', stroke=INK, sw=2)
    d += rect(770, 240, 110, 130, rx=40, fill='#1a0c08')
    d += path('M790 370 C790 330 810 320 820 290 C826 316 840 320 846 300 C856 330 860 344 860 370 Z', fill='#ff8a2e')
    d += path('M806 370 C806 346 818 336 824 318 C830 340 842 346 844 370 Z', fill='#ffd25e')
    for x in (750, 790, 830, 870):
        d += path(f'M{x} 148 l10 0 l0 26 q-5 8 -10 0 Z', fill=[RED, GREEN, RED, GREEN][(x // 40) % 4], stroke=INK, sw=1.5)
    # the tree where the gifts go (first light at 516,310)
    tx = 520
    d += rect(tx - 10, 300, 20, 40, fill=BROWN_D)
    for i, (f, ww) in enumerate(((0, 150), (60, 120), (115, 86), (160, 54))):
        d += poly([(tx - ww / 2, 310 - f), (tx + ww / 2, 310 - f), (tx, 240 - f)], fill=GREEN, stroke=GREEN_D, sw=2)
    rnd = seeded(91)
    for i in range(16):
        d += circle(tx + (rnd.random() - 0.5) * 100, 120 + rnd.random() * 180, 5, fill=[RED, GOLD, BLUE_L, SNOW][i % 4], stroke=INK, sw=1)
    d += star(tx, 84, 18, fill=GOLD, stroke=INK, sw=2)
    # table with cookies and milk (second light at 290,275)
    d += rect(230, 250, 120, 10, rx=3, fill='#8a5530', stroke=INK, sw=2)
    d += rect(246, 258, 10, 50, fill='#5a3418')
    d += rect(324, 258, 10, 50, fill='#5a3418')
    d += ellipse(272, 246, 26, 6, fill=SNOW, stroke=INK, sw=1.5)
    d += cookie(d, 264, 240, 9) + cookie(d, 280, 240, 9, seed=4)
    d += milk_glass(d, 318, 232, 30)
    # floor and rug
    d += rect(0, 340, W, 166, fill=d.lin([(0, '#8a5a32'), (1, '#5a3418')]))
    for x in range(-100, W + 100, 80):
        d += line(x, 340, x * 1.3 - 80, 506, '#4a2a12', 2, op=0.5)
    d += ellipse(470, 430, 260, 50, fill='#b82a3a', stroke='#7a1020', sw=6)
    d += ellipse(470, 430, 200, 34, fill='none', stroke=GOLD, sw=3, op=0.8)


@art('bAterrizar')
def _b_aterrizar(d, fr):
    d += sky(d, '#0e1636', '#e0785a', mid='#5a4a90')
    d += stars(101, W, 160, 60)
    d += aurora(88, 34, '#5af0b0', 105)
    d += aurora(116, 30, '#8a6aff', 106, sw=20)
    d += hills(230, 36, '#7a7ab8', 102, k=3)
    def far(o):
        return house_front(o + 80, 272, 160, 110, '#b83a2e', '#1f6b45', seed=103) + pine(o + 300, 276, 64) + pine(o + 350, 276, 50) + \
            house_front(o + 560, 274, 90, 74, '#d9b25a', '#7a2030', seed=104) + pine(o + 760, 276, 72)
    d += far(0)
    d += rect(0, 276, W, 230, fill=d.lin([(0, '#e6eef8'), (1, '#b0c4dc')]))
    d += rect(0, 396, W, 70, fill='#5a6478')
    d += rect(0, 396, W, 6, fill=SNOW)
    d += rect(0, 460, W, 6, fill=SNOW)
    for x in range(0, W, 90):
        d += rect(x + 20, 428, 50, 6, rx=3, fill='#f2e6a0')
        d += circle(x + 45, 398, 4, fill='#ffd56a')
        d += circle(x + 45, 464, 4, fill='#ff7a5a')
    d += rect(0, 0, W, 50, fill='#000000', op=0.15)


def _night_board(d, w, h, seed):
    # Night blue, a gold frame, snow on top: the Xtreme run's end boards.
    d += rect(3, 9, w - 6, h - 12, rx=20, fill='#000000', op=0.3)
    d += rect(0, 4, w - 4, h - 10, rx=20, fill=d.lin([(0, '#1f3a70'), (1, '#0b1634')]), op=0.96, stroke=GOLD, sw=4)
    d += rect(9, 13, w - 22, h - 28, rx=14, fill='none', stroke=GOLD_L, sw=1.5, op=0.55)
    rnd = seeded(seed)
    for _ in range(int(w * h / 14000)):
        d += snowflake(20 + rnd.random() * (w - 40), 30 + rnd.random() * (h - 60), 4 + 5 * rnd.random(), SNOW,
                       op=0.12 + 0.15 * rnd.random())
    d += snow_cap(0, 4, w - 4, 20, seed=seed + 1, depth=9)


@art('sprPanelExtremo')
def _panel_extremo(d, fr):
    # The Xtreme run's game-over board (at 175, 50, behind the final panel's
    # words, its buttons and the wreck), centred on the words (from x 220)
    # and the two buttons (365 and 495); the two numbers (from x 600 and
    # 630) sit in one column of wells, which end together.
    w, h = d.w, d.h
    _night_board(d, w, h, 141)
    for top in (22, 102):
        d += rect(412, top, 168, 58, rx=12, fill='#050b1e', op=0.55, stroke=GOLD_D, sw=1.5)
    d += line(40, 92, w - 40, 92, GOLD_L, 1.5, op=0.35)


@art('sprPanelCompra')
def _panel_compra(d, fr):
    # The store's purchase question (at 315, 80): the item and its price on
    # top, the question's bar (340, 145) and the two buttons (420 and 600,
    # 230) below, all centred on it.
    _night_board(d, d.w, d.h, 161)


@art('sprPanelExtremoTienda')
def _panel_extremo_tienda(d, fr):
    # The store's promotion on the game-over board's right (at 565, 236):
    # behind the promotion's strip (580, 250) and the store button (800, 325).
    _night_board(d, d.w, d.h, 151)


@art('b_extremo')
def _b_extremo(d, fr):
    d += sky(d, '#050a22', '#3a2a6a', mid='#10205a')
    d += stars(111, W, 330, 130)
    for k, col in enumerate(('#4af0a0', '#40b8ff', '#b070ff')):
        d += path(f'M0 {70 + k * 28} C220 {20 + k * 28} 450 {140 + k * 28} 680 {60 + k * 28} C780 {30 + k * 28} 850 {80 + k * 28} 900 {70 + k * 28}',
                  stroke=col, sw=24, op=0.18, lc='round')
    d += hills(300, 36, '#2a3a78', 112, k=3)
    def town(o):
        rnd = seeded(113)
        out = []
        for i in range(9):
            x = o + i * 100 + rnd.random() * 20
            h = 40 + rnd.random() * 50
            out.append(rect(x, 380 - h, 80, h, fill='#1a2650'))
            out.append(poly([(x - 6, 380 - h), (x + 40, 380 - h - 28), (x + 86, 380 - h)], fill='#141d40'))
            out.append(rect(x + 16, 380 - h + 14, 12, 12, fill='#ffd56a', op=0.7))
        return ''.join(out)
    d += town(0) + town(-900)
    d += rect(0, 378, W, 128, fill=d.lin([(0, '#c6d6ee'), (1, '#8094b8')]))
    d += hills(392, 6, '#dfe9f6', 114, k=9)
    d += rect(0, 0, W, 46, fill='#000000', op=0.2)


@art('bTienda')
def _b_tienda(d, fr):
    d += rect(0, 0, W, H, fill=d.lin([(0, '#5a1a22'), (1, '#2a0c12')]))
    for x in range(0, W, 50):
        d += rect(x, 0, 25, H, fill='#62202a', op=0.6)
    # The shelves the tiles stand on (the selection markers reach 5 px below
    # the cards): suits (beside their heading, above the notices' band),
    # Santa's sleighs, racing sleighs, the cup and levels; the ad removal has
    # a short shelf of its own at the top right.
    for x0, x1, y in ((205, 640, 105), (660, W, 155), (0, W, 245), (0, W, 341), (290, W, 435)):
        d += rect(x0, y + 10, x1 - x0, 8, fill='#000000', op=0.25)
        d += rect(x0, y, x1 - x0, 10, fill=d.lin([(0, '#b07440'), (1, '#6e4022')]), stroke=INK, sw=1.5)
        d += rect(x0 + 1, y + 1, x1 - x0 - 2, 2, fill='#e0a060', op=0.6)
    d += path('M0 8 ' + ' '.join(f'Q{x + 45} 40 {x + 90} 8' for x in range(0, W, 90)), stroke=GREEN, sw=10, lc='round')
    for x in range(45, W, 90):
        d += circle(x, 26, 6, fill=[GOLD_L, RED_L, BLUE_L][(x // 90) % 3])


@art('bNiveles')
def _b_niveles(d, fr):
    d += sky(d, '#0d2250', '#6a9ad8')
    d += stars(121, W, 200, 70)
    d += hills(300, 40, '#9fbfe6', 122, k=2)
    d += hills(380, 24, '#dbe9f6', 123, k=3)
    d += path('M40 470 C200 380 320 500 460 420 C600 340 700 480 860 400', stroke=RED, sw=6, op=0.5, stroke_dasharray='10 12', lc='round')
    # Small pines along the bottom, their tops below the lower row's labels
    # (which end at y 438).
    d += g([pine(x, 506, 44 + (x % 20), GREEN_D) for x in range(30, 900, 110)])
    d += falling_snow(124, W, H, 60)


@art('bCopaSanta')
def _b_copa(d, fr):
    # The cup's night stage: the select's board covers the upper two thirds;
    # below it the podium (drawn by the select) stands on the stage's edge, a
    # red carpet runs down from it to the front, pines with lights at the sides.
    d += sky(d, '#1a1040', '#6a3a9a')
    d += stars(131, W, 300, 90)
    for i in range(12):
        x = 40 + i * 76
        d += line(x, 0, 450, 500, GOLD_L, 14, op=0.06)
    d += hills(380, 20, '#cfdcf0', 132, k=2)
    d += rect(0, 366, W, 10, fill=d.lin([(0, '#7a4a9a'), (1, '#3a1a5a')]), stroke=INK, sw=1.5)
    d += path('M378 374 L522 374 L600 506 L300 506 Z', fill=d.lin([(0, '#c0202e'), (1, '#7a0e18')]))
    d += path('M378 374 L300 506 M522 374 L600 506', stroke=GOLD, sw=3)
    rnd = seeded(133)
    for x in (40, 860):
        d += pine(x, 500, 120, GREEN_D)
        for k in range(9):
            d += circle(x - 30 + rnd.random() * 60, 400 + rnd.random() * 90, 3.5,
                        fill=[GOLD_L, RED_L, BLUE_L][k % 3], stroke=INK, sw=0.8)
    d += falling_snow(134, W, H, 30, op=0.6)


def cup_board(d, heading_box, seed):
    """A gold-framed board of the cup on the dark panel under it: deep plum,
    a soft spotlight from the top, stars, and a red ribbon for the heading."""
    w, h = d.w, d.h
    d += rect(0, 0, w, h, fill=d.lin([(0, '#2c1450'), (1, '#160a2e')]), op=0.9)
    d += path(f'M{n(w / 2 - 70)} 0 L{n(w / 2 + 70)} 0 L{n(w / 2 + 190)} {n(h)} L{n(w / 2 - 190)} {n(h)} Z',
              fill=d.lin([(0, GOLD_L, 0.16), (1, GOLD_L, 0)]))
    d += stars(seed, w, h, 30)
    d += rect(2, 2, w - 4, h - 4, rx=6, fill='none', stroke=GOLD, sw=4)
    d += rect(9, 9, w - 18, h - 18, rx=4, fill='none', stroke=GOLD_L, sw=1.5, op=0.6)
    if heading_box:
        x, y, bw, bh = heading_box
        tail = bh * 0.6
        for side in (-1, 1):
            ex = x if side < 0 else x + bw
            d += poly([(ex, y + bh * 0.25), (ex + side * tail, y + bh * 0.25), (ex + side * tail * 0.55, y + bh * 0.65),
                       (ex + side * tail, y + bh * 1.05), (ex, y + bh * 1.05)], fill=RED_D, stroke=INK, sw=1.5, lj='round')
        d += rect(x, y, bw, bh, rx=4, fill=d.lin([(0, RED_L), (0.5, RED), (1, RED_D)]), stroke=INK, sw=1.5)
        d += rect(x + 3, y + 3, bw - 6, bh - 6, rx=3, fill='none', stroke=GOLD, sw=1.5)


@art('sprMarcoCopa')
def _marco_copa(d, fr):
    # The hub's board (drawn at the dark panel's corner, 25, 8): the ribbon
    # holds the heading written at (73, 50), a gold cup at its left end.
    cup_board(d, (15, 38, 180, 32), 135)
    d += icon('cup', 30, 54, 11)


@art('sprMarcoResultados')
def _marco_resultados(d, fr):
    # The results' board (at the panel's corner, 300, 30): a laurel round the
    # cup, and a plate of gold, silver and bronze behind each standing (the
    # lines are written at y 120, 150 and 180, 90 px and more below the top).
    cup_board(d, None, 136)
    cx, cy, r = d.w / 2, 44, 40
    for side in (-1, 1):
        for k in range(7):
            a = math.radians(250 - k * 22)
            x, y = cx - side * r * math.cos(a), cy - r * math.sin(a)
            turn = math.degrees(a) + 90
            d += ellipse(x, y, 9, 4, fill=GREEN if k % 2 else GREEN_L, stroke=GREEN_D, sw=1.2,
                         transform=f'rotate({n(-turn if side < 0 else turn)} {n(x)} {n(y)})')
    for i, (face, edge) in enumerate((('#a8760e', GOLD_L), ('#6f7a8c', '#dfe6f0'), ('#8a4e22', '#e0a070'))):
        y = 86 + 30 * i
        d += rect(12, y, d.w - 24, 26, rx=8, fill=face, stroke=edge, sw=2)
        d += rect(14, y + 2, d.w - 28, 8, rx=5, fill=SNOW, op=0.15)
        # a rosette at the plate's end
        rx, ry = d.w - 34, y + 13
        d += poly([(rx - 6, ry + 4), (rx - 9, ry + 17), (rx - 3, ry + 13), (rx, ry + 18), (rx + 1, ry + 5)], fill=RED, stroke=INK, sw=1)
        d += poly([(rx + 6, ry + 4), (rx + 9, ry + 17), (rx + 3, ry + 13), (rx, ry + 18), (rx - 1, ry + 5)], fill=RED_D, stroke=INK, sw=1)
        d += star(rx, ry, 11, 8, fill=edge, k=10, stroke=INK, sw=1)
        d += circle(rx, ry, 5, fill=face, stroke=INK, sw=1)


@art('sprPodioCopa')
def _podio_copa(d, fr):
    # Winner's step in the middle, wide enough for a sleigh team, second on
    # the left and third on the right; the steps' numbers as strokes.
    steps = ((85, 10, 80, '#aab3c2', '#dfe6f0', 2), (165, 0, 190, GOLD, GOLD_L, 1), (355, 16, 80, '#b06a34', '#e0a070', 3))
    for x, top, w, face, light, num in steps:
        x = x - 80
        d += rect(x, top, w, d.h - top - 1, rx=3, fill=d.lin([(0, light), (0.3, face), (1, face)]), stroke=INK, sw=2)
        d += rect(x + 2, top + 2, w - 4, 6, rx=2, fill=SNOW, op=0.8)
        cx, cy = x + w / 2, top + (d.h - top) / 2 + 3
        if num == 1:
            d += path(f'M{n(cx - 4)} {n(cy - 7)} L{n(cx + 2)} {n(cy - 12)} L{n(cx + 2)} {n(cy + 12)}', stroke=INK, sw=4, lj='round')
        elif num == 2:
            d += path(f'M{n(cx - 7)} {n(cy - 6)} C{n(cx - 6)} {n(cy - 14)} {n(cx + 7)} {n(cy - 14)} {n(cx + 7)} {n(cy - 5)} '
                      f'C{n(cx + 7)} {n(cy + 1)} {n(cx - 7)} {n(cy + 6)} {n(cx - 8)} {n(cy + 10)} L{n(cx + 8)} {n(cy + 10)}',
                      stroke=INK, sw=3.5, lj='round')
        else:
            d += path(f'M{n(cx - 7)} {n(cy - 9)} C{n(cx - 2)} {n(cy - 14)} {n(cx + 8)} {n(cy - 11)} {n(cx + 6)} {n(cy - 4)} '
                      f'C{n(cx + 5)} {n(cy - 1)} {n(cx)} {n(cy - 1)} {n(cx - 2)} {n(cy - 1)} '
                      f'C{n(cx + 10)} {n(cy - 1)} {n(cx + 9)} {n(cy + 11)} {n(cx - 7)} {n(cy + 9)}', stroke=INK, sw=3.5, lj='round')


@art('sprCintaCopa')
def _cinta_copa(d, fr):
    # The ribbon on the results' board's top edge that carries the cup's
    # name (the words are composed from assets/labels).
    w, h = d.w, d.h
    tail = 30
    for side in (-1, 1):
        ex = tail if side < 0 else w - tail
        d += poly([(ex, 6), (ex + side * tail, 6), (ex + side * tail * 0.55, h * 0.6), (ex + side * tail, h - 1), (ex, h - 1)],
                  fill=RED_D, stroke=INK, sw=1.5, lj='round')
    d += rect(tail, 1, w - 2 * tail, h - 3, rx=5, fill=d.lin([(0, RED_L), (0.5, RED), (1, RED_D)]), stroke=INK, sw=1.5)
    d += rect(tail + 3, 4, w - 2 * tail - 6, h - 9, rx=3, fill='none', stroke=GOLD, sw=1.5)


# ---------------------------------------------------------------- workshop props

@art('sprRegalo')
def _regalo(d, fr):
    d += gift_box(28, 31, 40, 36, RED, GOLD, sw=2.2)


@art('sprOso')
def _oso(d, fr):
    b, bl = '#a86a3a', '#e0b080'
    d += circle(16, 12, 7, fill=b, stroke=INK, sw=2)
    d += circle(40, 12, 7, fill=b, stroke=INK, sw=2)
    d += ellipse(28, 40, 16, 13, fill=b, stroke=INK, sw=2)
    d += ellipse(28, 40, 9, 8, fill=bl)
    d += circle(28, 21, 13, fill=b, stroke=INK, sw=2)
    d += ellipse(28, 26, 6, 4.5, fill=bl)
    d += circle(28, 24, 2, fill=INK)
    d += circle(23, 18, 1.8, fill=INK)
    d += circle(33, 18, 1.8, fill=INK)
    d += path('M18 32 L28 36 L38 32 L38 37 L28 40 L18 37 Z', fill=RED, stroke=INK, sw=1.2)
    for x in (14, 42):
        d += circle(x, 46, 6, fill=b, stroke=INK, sw=2)


@art('sprCaballito')
def _caballito(d, fr):
    d += path('M6 48 C18 56 38 56 50 48', stroke=RED_D, sw=5, lc='round')
    d += line(16, 40, 12, 50, INK, 3)
    d += line(40, 40, 44, 50, INK, 3)
    d += ellipse(28, 34, 16, 8, fill='#f2e0c0', stroke=INK, sw=2)
    d += path('M38 30 L44 12 C46 8 52 8 52 14 L50 22 L44 30 Z', fill='#f2e0c0', stroke=INK, sw=2, lj='round')
    d += path('M42 12 C36 14 36 22 38 28', stroke=RED, sw=4, lc='round')
    d += circle(48, 14, 1.6, fill=INK)
    d += path('M12 32 C6 30 4 36 6 40', stroke=RED, sw=3.5, lc='round')
    d += rect(22, 28, 12, 6, rx=2, fill=BLUE, stroke=INK, sw=1.2)


@art('sprMuneca')
def _muneca(d, fr):
    d += path('M16 52 L20 30 L36 30 L40 52 Z', fill='#e8559a', stroke=INK, sw=2, lj='round')
    d += path('M16 52 L40 52', stroke=SNOW, sw=3)
    d += circle(28, 20, 10, fill=SKIN, stroke=INK, sw=2)
    d += path('M17 20 C16 6 40 6 39 20 C36 14 20 14 17 20 Z', fill='#e0a030', stroke=INK, sw=1.5)
    d += circle(24, 21, 1.6, fill=INK)
    d += circle(32, 21, 1.6, fill=INK)
    d += circle(28, 26, 1.8, fill=RED)
    d += line(20, 34, 12, 44, INK, 2.5)
    d += line(36, 34, 44, 44, INK, 2.5)


@art('sprEfecto')
def _efecto(d, fr):
    t = fr / 7
    c = d.w / 2
    d += circle(c, c, 8 + 26 * t, fill='none', stroke=GOLD_L, sw=4 * (1 - t) + 1, op=1 - t * 0.7)
    for i in range(8):
        a = math.radians(i * 45 + fr * 10)
        r = 6 + 26 * t
        d += star(c + r * math.cos(a), c + r * math.sin(a), 5 - 2 * t, fill=[GOLD_L, SNOW][i % 2], op=1 - t * 0.5)
    d += star(c, c, 14 * (1 - t) + 3, fill=SNOW, op=1 - t)


@art('sprSaco')
def _saco(d, fr):
    d += ellipse(45, 94, 38, 5, fill='#000000', op=0.25)
    d += path('M12 92 C0 70 4 40 26 30 L64 30 C86 40 90 70 78 92 Z', fill='#a8743f', stroke=INK, sw=2.5)
    d += path('M30 30 C26 20 30 12 45 12 C60 12 64 20 60 30', fill='#8a5a2e', stroke=INK, sw=2.5)
    d += path('M28 32 C38 36 52 36 62 32', stroke=GOLD, sw=5, lc='round')
    d += gift_box(34, 10, 20, 16, GREEN, RED, sw=1.5)
    d += gift_box(56, 12, 16, 14, BLUE, GOLD, sw=1.5)
    d += path('M20 50 C16 62 18 76 24 84', stroke='#d8a874', sw=4, lc='round', op=0.7)
    d += star(45, 64, 10, fill=GOLD, stroke=INK, sw=1.5)


@art('sprFinBanda')
def _fin(d, fr):
    d += rect(4, 8, 40, 88, rx=8, fill='#3a3f4a', stroke=INK, sw=2)
    d += rect(10, 16, 28, 46, rx=6, fill='#0d0d14')
    d += poly([(24, 70), (14, 84), (34, 84)], fill=GOLD)
    d += rect(0, 4, 48, 10, rx=4, fill=SNOW)


@art('sprTrineoDecoracion')
def _deco(d, fr):
    d += ellipse(110, 112, 100, 6, fill='#000000', op=0.2)
    d += C.sack_of_gifts(64, 66, 0.9)
    d += C.sleigh_body(C.SKINS['std'], 14, 40, 190, 76)


# ---------------------------------------------------------------- race props

@art('sprBola')
def _bola(d, fr):
    face = d.rad([(0, SNOW), (0.7, '#e4eef8'), (1, '#a9c0d8')], cx=0.38, cy=0.35, r=0.7)
    d += circle(30, 30, 26, fill=face, stroke='#5a7894', sw=2)
    d += circle(22, 22, 6, fill=SNOW, op=0.9)
    d += circle(38, 40, 3, fill='#c6d6e6')


LOOKS = [(RED, GOLD), (GREEN, RED), (BLUE, SNOW)]


@art('sprRegalosCarrera')
def _regalos_carrera(d, fr):
    box, rib = LOOKS[fr]
    d += ellipse(120, 228, 80, 8, fill='#000000', op=0.2)
    d += gift_box(120, 134, 170, 150, box, rib, sw=7)
    d += star(80, 120, 14, fill=SNOW, op=0.6)
    d += star(168, 180, 10, fill=SNOW, op=0.6)


@art('sprTurbo')
def _turbo(d, fr):
    c = d.w / 2
    glow = d.rad([(0, '#fff2a0', 0.9), (0.6, '#ff8a2e', 0.5), (1, '#ff3a1a', 0)])
    d += circle(c, c, c - 2, fill=glow, op=0.6 + 0.1 * (fr % 2))
    d += plate(d, 30, 34, 200, 200, 'red', r=96, seed=44, depth=12, cap=False)
    k = 1 + 0.06 * math.sin(fr * math.pi / 2)
    d += g([poly([(14, -70), (-40, 10), (-4, 10), (-20, 74), (42, -14), (6, -14)], fill=GOLD_L, stroke=INK, sw=6, lj='round')],
           f'translate({c},{c + 4}) scale({n(k)})')
    for i in range(6):
        a = math.radians(i * 60 + fr * 15)
        d += star(c + 108 * math.cos(a), c + 108 * math.sin(a), 9, fill=GOLD_L)


@art('sprMeta')
def _meta(d, fr):
    for j in range(11):
        for i in range(2):
            col = INK if (i + j) % 2 else SNOW
            d += rect(10 + i * 14, 10 + j * 18, 14, 18, fill=col)
    d += rect(10, 10, 28, 198, fill='none', stroke=INK, sw=2)
    d += rect(4, 0, 8, 220, rx=3, fill=RED, stroke=INK, sw=1.5)
    d += rect(36, 0, 8, 220, rx=3, fill=RED, stroke=INK, sw=1.5)


@art('sprBordePista')
def _borde(d, fr):
    d += path('M0 30 C10 6 40 4 64 12 C90 0 120 2 140 10 C170 0 210 4 230 12 C244 8 256 14 256 30 Z', fill=SNOW, stroke=SNOW_S, sw=2)
    for x in range(20, 256, 60):
        d += circle(x, 22, 4, fill=SNOW_S)


@art('sprFlechaSanta')
def _flecha_santa(d, fr):
    # The post office's way to Santa, at the screen's edge: a badge with his
    # face and an arrowhead; frame 0 points left, frame 1 right.
    w, h = d.w, d.h
    o = [poly([(3, h / 2), (30, h / 2 - 19), (30, h / 2 + 19)], fill=RED, stroke=INK, sw=2.5, lj='round'),
         poly([(12, h / 2), (27, h / 2 - 10), (27, h / 2 + 10)], fill=GOLD_L),
         circle(w - 29, h / 2, 26, fill=d.rad([(0, SNOW), (1, '#cfe2f6')]), stroke=RED, sw=4),
         circle(w - 29, h / 2, 26, fill='none', stroke=INK, sw=1.2),
         C.santa_face(d, w - 31, h / 2 + 6, 0.4)]
    inner = ''.join(o)
    d += C.mirror(w, inner) if fr == 1 else inner


@art('sprSantaCup')
def _cup(d, fr):
    d += g(icon('cup', 35, 40, 34), '')


# ---------------------------------------------------------------- village props

@art('sprFlechaVerde')
def _flecha(d, fr):
    dy = [0, -4, -6, -4][fr]
    d += ellipse(30, 64, 18, 5, fill='#000000', op=0.2)
    d += ellipse(30, 64, 14 + fr, 4, fill=GREEN_L, op=0.5)
    d += poly([(16, 10 + dy), (44, 10 + dy), (44, 32 + dy), (56, 32 + dy), (30, 58 + dy), (4, 32 + dy), (16, 32 + dy)],
              fill=GREEN_L, stroke=GREEN_D, sw=3, lj='round')
    d += line(22, 14 + dy, 22, 34 + dy, SNOW, 3, op=0.6)


@art('sprFuesgosArtificiales')
def _fuegos(d, fr):
    t = fr / 9
    c = d.w / 2
    for k, (ox, oy, col, delay) in enumerate(((0, 0, GOLD_L, 0), (-34, -24, RED_L, 0.2), (36, -18, GREEN_L, 0.35), (10, 30, BLUE_L, 0.5))):
        tt = t - delay
        if tt <= 0:
            d += circle(c + ox, c + 70 - 60 * (t / max(0.01, delay)), 3, fill=col)
            continue
        r = 8 + 40 * min(1, tt * 1.6)
        fade = max(0, 1 - max(0, tt - 0.4) * 2)
        for i in range(10):
            a = math.radians(i * 36 + k * 9)
            d += line(c + ox + r * 0.4 * math.cos(a), c + oy + r * 0.4 * math.sin(a), c + ox + r * math.cos(a), c + oy + r * math.sin(a), col, 3, op=fade)
            d += circle(c + ox + r * math.cos(a), c + oy + r * math.sin(a), 2.5, fill=SNOW, op=fade)


@art('sprPino')
def _pino(d, fr):
    d += ellipse(45, 126, 34, 5, fill='#000000', op=0.2)
    d += pine(45, 128, 124, GREEN)
    for i, (x, y) in enumerate(((36, 80), (54, 96), (44, 56), (30, 104), (60, 70))):
        d += circle(x, y, 3.5, fill=[RED, GOLD, BLUE_L][i % 3], stroke=INK, sw=0.8)
    d += star(45, 8, 7, fill=GOLD, stroke=INK, sw=1)


@art('sprMunecoNieve')
def _muneco(d, fr):
    d += ellipse(35, 86, 26, 4, fill='#000000', op=0.2)
    d += circle(35, 66, 22, fill=SNOW, stroke='#8aa4c0', sw=2)
    d += circle(35, 36, 16, fill=SNOW, stroke='#8aa4c0', sw=2)
    d += rect(24, 8, 22, 16, fill=INK)
    d += rect(18, 22, 34, 5, rx=2, fill=INK)
    d += rect(24, 18, 22, 4, fill=RED)
    d += circle(30, 34, 2, fill=INK)
    d += circle(40, 34, 2, fill=INK)
    d += poly([(35, 38), (50, 41), (35, 42)], fill='#f08a2e')
    d += path('M22 48 C30 52 40 52 48 48 L50 56 L44 56 L44 62 L38 56 Z', fill=RED, stroke=INK, sw=1.2)
    for y in (60, 70):
        d += circle(35, y, 2.2, fill=INK)
    d += line(14, 60, 2, 48, BROWN_D, 3)
    d += line(56, 60, 68, 48, BROWN_D, 3)


@art('sprCercaVilla')
def _cerca(d, fr):
    for x in range(6, 160, 30):
        d += path(f'M{x} 48 L{x} 10 L{x + 7} 2 L{x + 14} 10 L{x + 14} 48 Z', fill='#c08a5a', stroke=INK, sw=1.8, lj='round')
        d += path(f'M{x - 1} 10 L{x + 7} 1 L{x + 15} 10 Q{x + 7} 7 {x - 1} 10 Z', fill=SNOW)
    for y in (18, 34):
        d += rect(0, y, 160, 7, rx=2, fill='#a06a3a', stroke=INK, sw=1.5)


# ---------------------------------------------------------------- take-off and landing props

def arrow_button(d, fr, direction, col='green'):
    # frame 0: pressed (dim); frames 1..5: a glow pulse; frame 6: at rest
    press = fr == 0
    glow = [0, 0.25, 0.5, 0.8, 0.5, 0.25, 0][fr]
    c = d.w / 2
    if glow:
        d += circle(c, c, c - 2, fill=d.rad([(0, GOLD_L, 0.9), (1, GOLD, 0)]), op=glow)
    scheme = col if not press else 'night'
    d += plate(d, 10, 12 + (3 if press else 0), d.w - 20, d.h - 22 - (3 if press else 0), scheme, r=(d.w - 20) / 2.2,
               seed=60 + fr, depth=7 - (4 if press else 0), cap=False)
    rot = {'right': 0, 'up': -90, 'down': 90, 'left': 180}[direction]
    d += g([poly([(-18, -12), (4, -12), (4, -24), (26, 0), (4, 24), (4, 12), (-18, 12)], fill=SNOW, stroke=INK, sw=2.5, lj='round')],
           f'translate({c},{c + (3 if press else 0) - 2}) rotate({rot})')


@art('sprRight')
def _right(d, fr):
    arrow_button(d, fr, 'right', 'green')


@art('SprUp')
def _up(d, fr):
    arrow_button(d, fr, 'up', 'blue')


@art('sprDown')
def _down(d, fr):
    arrow_button(d, fr, 'down', 'blue')


@art('sprStop')
def _stop(d, fr):
    c = d.w / 2
    pts = [(c + 50 * math.cos(math.radians(22.5 + 45 * i)), c + 50 * math.sin(math.radians(22.5 + 45 * i))) for i in range(8)]
    d += poly([(x, y + 4) for x, y in pts], fill=RED_D)
    d += poly(pts, fill=RED, stroke=SNOW, sw=5, lj='round')
    d += poly(pts, fill='none', stroke=INK, sw=1.5, lj='round')
    d += rect(c - 28, c - 8, 56, 16, rx=5, fill=SNOW)
    d += snow_cap(c - 20, c - 46, 40, 8, seed=7, depth=5)


@art('sprMensajeDelJuego')
def _mensaje(d, fr):
    dx = [0, 4, 8, 4][fr]
    c = d.w / 2
    d += circle(c, c, 50, fill=SNOW, op=0.25)
    d += g([poly([(0, -40), (24, -10), (9, -10), (9, 30), (-9, 30), (-9, -10), (-24, -10)], fill=GOLD_L, stroke=INK, sw=3, lj='round')],
           f'translate({c + dx},{c - dx}) rotate(35)')


@art('sprtap_tap')
def _taptap(d, fr):
    from ui import finger
    press = fr % 2 == 1
    d += circle(70, 34, 14, fill=SNOW, op=0.35)
    if press:
        for r in (16, 26):
            d += circle(70, 34, r, fill='none', stroke=GOLD_L, sw=3, op=0.9)
    d += finger(74, 52 + (0 if press else 10), 1.8)


@art('sprCopo')
def _copo(d, fr):
    d += snowflake(12, 12, 10, SNOW, sw=2.2)
    d += circle(12, 12, 2.5, fill=SNOW)


@art('sprCasasFondo')
def _casas_fondo(d, fr):
    d += house_front(10, 180, 130, 120, '#7a8ab8', '#4a5a88', seed=7, lit=True)
    d += house_front(170, 180, 130, 150, '#8a7ab8', '#5a4a88', seed=8, lit=True)
    d += rect(0, 172, 320, 8, fill=SNOW)


# ---------------------------------------------------------------- gift delivery props

# One house each: image, then the house_front arguments (x, ground y, width,
# height, wall, roof, seed, shop).
SINGLE_HOUSES = (
    ('sprCasaVilla', 18, 166, 144, 150, '#b35a3c', '#7a2030', 5, False),
    ('sprCasaVilla2', 18, 166, 144, 140, '#5a7fc0', '#1f6b45', 6, False),
    ('sprCasa', 20, 178, 160, 170, '#b83a2e', '#2a5a3a', 1, False),
    ('sprCasa2', 20, 178, 160, 160, '#4a78b8', '#7a2030', 2, False),
    ('sprCasa3', 20, 178, 160, 176, '#d9a84a', '#1f4f7a', 3, False),
    ('sprNegocio', 18, 178, 184, 164, '#7a3fa8', '#7a2030', 4, True),
)


def _single_house(d, x, y, w, h, wall, roof, seed, shop):
    d += house_front(x, y, w, h, wall, roof, seed=seed, shop=shop)


for _name, *_house in SINGLE_HOUSES:
    art(_name)(lambda d, fr, house=tuple(_house): _single_house(d, *house))


def key_button(d, scheme, direction=None, gift=False):
    d += plate(d, 4, 6, d.w - 8, d.h - 10, scheme, r=22, seed=70, depth=7)
    c = d.w / 2
    if gift:
        d += gift_box(c, c - 4, 40, 36, RED, GOLD, sw=2.5)
        d += poly([(c - 12, c + 22), (c + 12, c + 22), (c, c + 34)], fill=SNOW, stroke=INK, sw=2, lj='round')
        return
    rot = {'right': 0, 'up': -90, 'down': 90, 'left': 180}[direction]
    d += g([poly([(-20, -13), (2, -13), (2, -26), (26, 0), (2, 26), (2, 13), (-20, 13)], fill=SNOW, stroke=INK, sw=2.5, lj='round')],
           f'translate({c},{c - 2}) rotate({rot})')


# The delivery's arrow keys, and the gift key.
for _name, _direction in (('sprBotonUp', 'up'), ('sprBotonLeft', 'left'), ('sprBotonRight', 'right'),
                          ('sprBDown', 'down')):
    art(_name)(lambda d, fr, direction=_direction: key_button(d, 'blue', direction))
art('sprBotonEnter')(lambda d, fr: key_button(d, 'green', gift=True))


@art('sprTiraRegalo')
def _tira(d, fr):
    d += gift_box(20, 22, 28, 26, RED, GOLD, sw=2)


@art('sprExito')
def _exito(d, fr):
    t = fr / 3
    c = d.w / 2
    d += circle(c, c, 14 + 20 * t, fill='none', stroke=GOLD_L, sw=4, op=1 - 0.6 * t)
    d += star(c, c, 18 + 6 * t, fill=GOLD, stroke=INK, sw=2)
    for i in range(5):
        a = math.radians(i * 72 - 90)
        d += star(c + (22 + 14 * t) * math.cos(a), c + (22 + 14 * t) * math.sin(a), 5, fill=SNOW, op=1 - 0.5 * t)


# ---------------------------------------------------------------- bakery props

@art('sprMezclando')
def _mezclando(d, fr):
    a = math.radians(fr * 90)
    d += ellipse(60, 92, 44, 6, fill='#000000', op=0.2)
    d += path('M14 48 L106 48 C106 80 86 92 60 92 C34 92 14 80 14 48 Z', fill=SNOW, stroke=INK, sw=2.5)
    d += path('M20 62 C40 70 80 70 100 62', stroke=BLUE_L, sw=5, lc='round')
    d += ellipse(60, 48, 46, 10, fill='#f0d9a0', stroke=INK, sw=2)
    d += path(f'M{n(60 + 20 * math.cos(a))} {n(48 + 4 * math.sin(a))} C60 46 70 40 60 48', stroke='#e0c080', sw=3)
    x = 60 + 16 * math.cos(a)
    d += line(x, 46, x + 16, 6, '#6b4424', 5)
    d += ellipse(x + 17, 6, 5, 8, fill='#b58553', stroke=INK, sw=1.5)
    for i in range(3):
        b = a + i * 2.1
        d += circle(60 + 30 * math.cos(b), 40 + 6 * math.sin(b), 3, fill='#f6e6c8', stroke=INK, sw=1)


@art('sprHorneando')
def _horneando(d, fr):
    # The oven stands in the right 110 px of its picture: objHorneando is at
    # (630, 400), so it starts at x 585, clear of the advert banner (to 580).
    x0 = 20
    d += rect(x0, 14, 106, 90, rx=10, fill='#c0c4cc', stroke=INK, sw=2.5)
    d += rect(x0 + 9, 38, 88, 56, rx=6, fill='#2a1a14', stroke=INK, sw=2)
    glow = [0.6, 0.8, 1.0, 0.8][fr]
    d += rect(x0 + 15, 44, 76, 44, rx=4, fill='#ff8a2e', op=glow)
    for i in range(3):
        d += ellipse(x0 + 29 + i * 24, 70, 9, 5, fill='#c98a4a', stroke=INK, sw=1.2)
    for x in (x0 + 19, x0 + 53, x0 + 87):
        d += circle(x, 25, 5, fill='#5a5e68', stroke=INK, sw=1.2)
    for i in range(2):
        t = ((fr + i * 2) % 4) / 4
        d += circle(x0 + 38 + 30 * i, 10 - 8 * t, 5 + 4 * t, fill='#e0e6ee', op=0.6 * (1 - t))


@art('sprDecorando')
def _decorando(d, fr):
    # The decorating bench lies on the counter top, below the advert banner:
    # objDecorando stands at (500, 400) and the banner reaches down to y 420,
    # so the picture's upper part stays clear and the bench is drawn at the
    # counter's height (y 430..446 on the screen, 130..146 here).
    top = 130
    cx = d.w / 2
    d += ellipse(cx, top + 15, 58, 4, fill='#000000', op=0.2)
    d += rect(cx - 56, top + 5, 112, 9, rx=3, fill='#c98f56', stroke=INK, sw=1.8)
    d += ellipse(cx - 8, top + 4, 34, 6, fill=SNOW, stroke=INK, sw=1.8)
    d += ellipse(cx - 8, top + 1, 24, 8, fill='#a86a32', stroke='#6e4214', sw=1.4)
    d += g(cookie(d, 0, 0, 24, icing=fr >= 2, seed=fr + 1), f'translate({n(cx - 8)},{top - 2}) scale(1,0.34)')
    # sprinkles in a little jar, left
    d += rect(cx - 58, top - 14, 14, 20, rx=3, fill=SNOW, stroke=INK, sw=1.6, op=0.95)
    for i, col in enumerate((RED, GREEN_L, GOLD)):
        d += circle(cx - 54 + i * 3, top - 2 - (i % 2) * 3, 1.6, fill=col)
    # the piping bag, nozzle over the cookie, squeezed by turns
    ang = 2 + (fr % 2) * 4
    d += g([path('M0 0 L7 -4 L36 -13 C44 -13 46 -1 41 4 L8 4 Z', fill=SNOW, stroke=INK, sw=2, lj='round'),
            path('M36 -13 C44 -13 46 -1 41 4 L47 5 C52 -2 50 -13 44 -16 Z', fill=RED, stroke=INK, sw=1.8, lj='round')],
           f'translate({n(cx + 2)},{top - 3}) rotate({ang}) scale(1,0.7)')
    if fr % 2:
        d += circle(cx + 1, top - 3, 2.6, fill='#fbe3ef', stroke=INK, sw=1)


# ---------------------------------------------------------------- cookie night props

@art('sprIndicadorLuz')
def _luz(d, fr):
    k = [0.7, 0.85, 1.0, 0.85][fr]
    c = d.w / 2
    d += circle(c, c, 46 * k, fill=d.rad([(0, '#fff6c8', 0.95), (0.5, GOLD_L, 0.6), (1, GOLD, 0)]))
    d += ellipse(c, c + 30, 30 * k, 8 * k, fill=GOLD_L, op=0.6)
    d += star(c, c - 4, 14, fill=SNOW, op=0.9)


@art('sprRegalosDejar')
def _regalos_dejar(d, fr):
    d += ellipse(70, 84, 64, 6, fill='#000000', op=0.25)
    d += gift_box(34, 58, 44, 42, RED, GOLD)
    d += gift_box(104, 60, 46, 38, BLUE, SNOW)
    d += gift_box(70, 52, 38, 52, GREEN, RED)
    d += gift_box(56, 22, 26, 22, GOLD, RED, sw=1.6)


def tap_button(d, fr, draw):
    c = d.w / 2
    pulse = 0 if fr == 0 else math.sin((fr - 1) / 7 * math.pi * 2 + math.pi / 2) * 0.5 + 0.5
    if fr:
        d += circle(c, c, 56, fill=d.rad([(0, GOLD_L, 0.8), (1, GOLD, 0)]), op=0.3 + 0.6 * pulse)
    d += circle(c, c + 4, 46, fill=INK, op=0.3)
    d += circle(c, c, 46, fill=d.rad([(0, '#fff7e3'), (1, '#f0d9b0')]), stroke=GOLD if fr else '#b0a080', sw=5)
    k = 1 + 0.06 * pulse
    d += g(draw(), f'translate({c},{c}) scale({n(k)}) translate({-c},{-c})')


@art('sprgalletas')
def _galletas(d, fr):
    tap_button(d, fr, lambda: cookie(d, 48, 66, 22, seed=3) + cookie(d, 72, 54, 22, bite=True, seed=5))


@art('sprleche')
def _leche(d, fr):
    tap_button(d, fr, lambda: milk_glass(d, 60, 60, 62, level=0.75))


@art('sprExitoGanar')
def _exito_ganar(d, fr):
    t = fr / 5
    c = d.w / 2
    for i in range(12):
        a = math.radians(i * 30 + fr * 6)
        r = 20 + 46 * t
        d += line(c + r * 0.5 * math.cos(a), c + r * 0.5 * math.sin(a), c + r * math.cos(a), c + r * math.sin(a),
                  [GOLD_L, RED_L, GREEN_L, BLUE_L][i % 4], 4, op=1 - 0.5 * t)
    d += star(c, c, 22 + 4 * math.sin(fr), fill=GOLD, stroke=INK, sw=2)


# ---------------------------------------------------------------- store tiles
# A tile is a card: a lit window showing the item above a dark band that holds
# the code's name and price (two lines of fWinterMini). The card fills the
# lower CARD_H pixels of the image; a skin's picture, taller than the window,
# stands up out of the card's top edge (its image is taller than the card,
# whose box is the tile's mask, so the selection marker frames the card).

TILE_BAND = 29  # the band under the window


def tile(d, card_h=55):
    """Draws the card; returns the box (x0, y0, x1, y1) the picture may fill."""
    w, top = d.w, d.h - card_h
    d += rect(1, top + 1, w - 2, card_h - 2, rx=8, fill=d.lin([(0, '#27467f'), (1, '#0e1c40')]), stroke=GOLD, sw=2)
    wb = d.h - TILE_BAND
    d += rect(4, top + 4, w - 8, wb - top - 4, rx=5,
              fill=d.rad([(0, '#6f9ad8'), (1, '#2f518f')], cx=0.5, cy=0.85, r=0.75))
    d += ellipse(w / 2, wb - 2, w * 0.36, 3, fill='#0a1430', op=0.35)
    return 6, 1, w - 6, wb - 3


def fit(d, inner, bb, box):
    """Draws inner (its content within bb, in its own units) as large as box
    allows, centred across it and standing on its floor."""
    s = min((box[2] - box[0]) / (bb[2] - bb[0]), (box[3] - box[1]) / (bb[3] - bb[1]))
    tx = (box[0] + box[2]) / 2 - (bb[0] + bb[2]) / 2 * s
    ty = box[3] - bb[3] * s
    d += g(inner, f'translate({n(tx)},{n(ty)}) scale({s:.4f})')


SUIT_TILES = {'sprTiendaSantaRojo': '', 'sprTiendaSantaVerde': 'Verde', 'sprTiendaSantaMorado': 'Morado',
              'sprTiendaSantaAzul': 'Azul', 'sprTiendaSantaRosa': 'Rosa'}


@art(*SUIT_TILES)
def _tile_suit(d, fr):
    box = tile(d, 70)
    fit(d, C.santa_front(C.SUITS[SUIT_TILES[d.name]], 0), (-5, 6, 77, 109), box)


SLEIGH_TILES = {'sprTiendaTrineo': 'std', 'sprTiendaTrineoIce': 'ice', 'sprTiendaTrineoFrozen': 'frozen'}

# The drawn parts of the sleigh teams, in their own 500 (two reindeer) or 400
# (one) wide boxes; an elf's hat rises higher than Santa's head.
TEAM_BOX = {2: (30, 34, 455, 172), 1: (25, 34, 363, 172)}
ELF_TEAM_TOP = 13


def sleigh_mini(d, sk, box, n_deer=2, driver='santa', elf=None):
    tmp = Doc(500, 200)
    tmp.defs = d.defs
    C.santa_sleigh(tmp, 0, sk, n_deer, 0, driver, elf, 500 if n_deer == 2 else 400, 200)
    bb = TEAM_BOX[n_deer]
    if driver != 'santa':
        bb = (bb[0], ELF_TEAM_TOP, bb[2], bb[3])
    fit(d, ''.join(tmp.body), bb, box)


@art(*SLEIGH_TILES)
def _tile_sleigh(d, fr):
    sleigh_mini(d, C.SKINS[SLEIGH_TILES[d.name]], tile(d), 2)


RACE_TILES = {'sprTiendaCarreras': ('std', 'santa', None), 'sprTiendaCarrerasIce': ('ice', 'santa', None),
              'sprTiendaCarrerasFrozen': ('frozen', 'santa', None),
              'sprTiendaDuendeIce': ('elf_ice', 'elf', C.ELF['green']),
              'sprTiendaDuendeDosIce': ('elf_ice2', 'elf', C.ELF['red'])}


@art(*RACE_TILES)
def _tile_race(d, fr):
    box = tile(d)
    sk, drv, elf = RACE_TILES[d.name]
    skin = C.SKINS.get(sk) or C.ELF_SKINS[sk]
    sleigh_mini(d, skin, box, 1, drv, elf)


@art('sprTiendaDuendeRenoIce')
def _tile_reno(d, fr):
    box = tile(d)
    rider = C.elf_rider(C.ELF['blue'], C.ELF['red'])
    inner = C.reindeer(0, gallop=True, rider=rider, body='#e9f4fb', light=SNOW, dark='#9fb7c8', antler='#bfeaff', nose='#49c6ff')
    fit(d, inner, (9, -20, 115, 97), box)


def tile_icon_centre(d):
    """Where a tile's icon stands: the middle of its window."""
    return d.w / 2, (d.h - 55 + d.h - TILE_BAND) / 2 + 1


@art('sprTiendaNoAds')
def _tile_noads(d, fr):
    tile(d)
    cx, cy = tile_icon_centre(d)
    d += rect(cx - 15, cy - 8, 30, 16, rx=3, fill=SNOW, stroke=INK, sw=1.5)
    d += poly([(cx - 4, cy - 5), (cx + 5, cy), (cx - 4, cy + 5)], fill=RED)
    d += circle(cx, cy, 11, fill='none', stroke=RED_L, sw=3)
    d += line(cx - 7.5, cy + 7.5, cx + 7.5, cy - 7.5, RED_L, 3)


@art('sprTiendaCopa')
def _tile_copa(d, fr):
    tile(d)
    cx, cy = tile_icon_centre(d)
    d += icon('cup', cx, cy, 10)


@art('sprTiendaNiveles')
def _tile_niveles(d, fr):
    tile(d)
    cx, cy = tile_icon_centre(d)
    d += icon('grid', cx - 9, cy, 8)
    d += rect(cx + 5, cy - 2, 14, 11, rx=2, fill=GOLD, stroke=INK, sw=1.5)
    d += path(f'M{n(cx + 8)} {n(cy - 2)} L{n(cx + 8)} {n(cy - 6)} C{n(cx + 8)} {n(cy - 11)} {n(cx + 16)} {n(cy - 11)} {n(cx + 16)} {n(cy - 6)}',
              stroke=INK, sw=2)


@art('sprTiendaVideo')
def _tile_video(d, fr):
    tile(d)
    cx, cy = tile_icon_centre(d)
    d += rect(cx - 22, cy - 8, 26, 17, rx=3, fill=SNOW, stroke=INK, sw=1.5)
    d += poly([(cx - 13, cy - 4), (cx - 4, cy + 0.5), (cx - 13, cy + 5)], fill=RED)
    d += coin(d, cx + 14, cy, 8)


# ---------------------------------------------------------------- level buttons

# A level card: the level's picture in a gold frame on a night-blue card whose
# lower part is a dark name plate. The level select draws its dark strip and
# label over the plate (172 wide from 86 left of the origin, 45 below it); the
# plate reaches past the strip on both sides so the longest label, in either
# language, ends on the card.
LEVEL_PIC_W, LEVEL_PIC_H = 160, 90
LEVEL_PIC_X = 22             # the picture's left edge in the card
LEVEL_PLATE = (8, 86, 186, 34)


def level_card(d, sky_cols, draw, seed):
    w, h = d.w, d.h
    pw, ph = LEVEL_PIC_W, LEVEL_PIC_H
    d += rect(5, 5, w - 6, h - 6, rx=14, fill='#000000', op=0.35)
    d += rect(2, 1, w - 6, h - 6, rx=14, fill=d.lin([(0, '#1d3468'), (1, '#0c1736')]), stroke=GOLD, sw=3)
    px, py, pw2, ph2 = LEVEL_PLATE
    d += rect(px, py, pw2, ph2, rx=8, fill='#0a0f1e', stroke=GOLD_L, sw=1.2, op=0.95)
    pic = [rect(0, 0, pw - 4, ph - 6, rx=12, fill=d.lin([(0, sky_cols[0]), (1, sky_cols[1])]), stroke=GOLD, sw=3),
           draw(),
           rect(0, 0, pw - 4, ph - 6, rx=12, fill='none', stroke=GOLD, sw=3),
           snow_cap(0, 0, pw - 4, 12, seed=seed, depth=7)]
    d += g(''.join(pic), f'translate({LEVEL_PIC_X},4)')


@art('sprNivel1')
def _n1(d, fr):
    level_card(d, ('#6a3a20', '#a8683a'), lambda: rect(10, 60, 136, 10, rx=5, fill='#2d3038') +
               C.gift_box(40, 50, 22, 20, RED, GOLD) + C.gift_box(80, 52, 18, 16, GREEN, RED) +
               g(C.santa_front(C.SUITS[''], 0), 'translate(104,18) scale(0.55)'), 1)


@art('sprNivel2')
def _n2(d, fr):
    level_card(d, ('#0c1a3d', '#2d4f8f'), lambda: rect(4, 58, 148, 26, fill='#dfeaf6') +
               house_front(20, 58, 50, 46, '#2a5fa8', '#7a2030', seed=2, shop=True) +
               g(icon('letter', 0, 0, 12), 'translate(110,34)') + g(icon('letter', 0, 0, 9), 'translate(128,52) rotate(15)'), 2)


@art('sprNivel3')
def _n3(d, fr):
    level_card(d, ('#f6e6c8', '#efd3a8'), lambda: cookie(d, 50, 48, 22, seed=1) + cookie(d, 104, 52, 18, seed=2, bite=True) +
               milk_glass(d, 132, 40, 30), 3)


@art('sprNivel4')
def _n4(d, fr):
    def draw():
        tmp = Doc(400, 200)
        tmp.defs = d.defs
        C.santa_sleigh(tmp, 1, C.SKINS['std'], 1, 0, 'santa', None, 400, 200)
        return rect(4, 50, 148, 34, fill='#eef5fc') + g(''.join(tmp.body), 'translate(6,12) scale(0.34)') + \
            rect(136, 20, 6, 60, fill=INK) + rect(136, 20, 6, 8, fill=SNOW) + rect(136, 36, 6, 8, fill=SNOW)
    level_card(d, ('#13285a', '#5b8ad0'), draw, 4)


@art('sprNivel5')
def _n5(d, fr):
    level_card(d, ('#dfeaf6', '#b8cbe0'), lambda: house_front(14, 74, 56, 56, '#b35a3c', '#7a2030', seed=5) +
               g(C.santa_front(C.SUITS[''], 1, sack=True), 'translate(84,20) scale(0.5)') +
               poly([(128, 52), (144, 52), (144, 62), (150, 62), (136, 76), (122, 62), (128, 62)], fill=GREEN_L, stroke=GREEN_D, sw=1.5), 5)


def sleigh_card(d, sk, tilt, extra=''):
    tmp = Doc(500, 200)
    tmp.defs = d.defs
    C.santa_sleigh(tmp, 0, sk, 2, tilt)
    return g(''.join(tmp.body), 'translate(6,14) scale(0.29)') + extra


@art('sprNivel6')
def _n6(d, fr):
    level_card(d, ('#142a5c', '#f2a86a'), lambda: rect(4, 64, 148, 20, fill='#eef5fc') + sleigh_card(d, C.SKINS['std'], -14), 6)


@art('sprNivel7')
def _n7(d, fr):
    level_card(d, ('#071230', '#3b5fa8'), lambda: stars(7, 150, 60, 14) + house_front(96, 84, 44, 40, '#b83a2e', '#2a5a3a', seed=7) +
               sleigh_card(d, C.SKINS['std'], 0), 7)


@art('sprNivel8')
def _n8(d, fr):
    level_card(d, ('#7a2434', '#862a3c'), lambda: rect(4, 64, 148, 20, fill='#8a5a32') + pine(40, 70, 56, GREEN) +
               g(C.santa_front(C.SUITS[''], 0), 'translate(66,16) scale(0.55)') + cookie(d, 126, 50, 12) + milk_glass(d, 140, 44, 18), 8)


@art('sprNivel9')
def _n9(d, fr):
    level_card(d, ('#1a1040', '#f0a070'), lambda: house_front(92, 84, 48, 44, '#4a78b8', '#7a2030', seed=9) +
               sleigh_card(d, C.SKINS['std'], 4), 9)


@art('sprNivel10')
def _n10(d, fr):
    level_card(d, ('#0e1636', '#e0785a'), lambda: rect(4, 62, 148, 22, fill='#5a6478') + rect(4, 62, 148, 3, fill=SNOW) +
               sleigh_card(d, C.SKINS['std'], 8), 10)
