"""Buttons, panels, icons and HUD pieces."""

import math

from svg import (Doc, circle, ellipse, g, line, n, path, poly, pts_path, rect, seeded, smooth_path,
                 snowflake, star)

# Palette
RED, RED_D, RED_L = '#c8102e', '#7e0a1d', '#ea4256'
GREEN, GREEN_D, GREEN_L = '#1f7a45', '#0e4527', '#45b06d'
GOLD, GOLD_D, GOLD_L = '#f4b82e', '#a8700f', '#ffe08a'
BLUE, BLUE_D, BLUE_L = '#2a7fc8', '#123f70', '#7cc4f0'
PURPLE, PURPLE_D, PURPLE_L = '#7b3fa8', '#3f1c5c', '#b07ad8'
SNOW, SNOW_S = '#ffffff', '#d4e6f5'
CREAM, CREAM_D = '#fff7e3', '#efd9a7'
INK = '#2b0f0c'
BROWN, BROWN_D, BROWN_L = '#8a5530', '#4e2c14', '#b47a4c'
SKIN, SKIN_D = '#f6cba8', '#d99a78'

SCHEMES = {
    'red': (RED, RED_D, RED_L),
    'green': (GREEN, GREEN_D, GREEN_L),
    'gold': ('#e7a21f', '#8e5c0b', '#ffd25e'),
    'blue': (BLUE, BLUE_D, BLUE_L),
    'purple': (PURPLE, PURPLE_D, PURPLE_L),
    'night': ('#1d3a6e', '#0b1a36', '#3e68ad'),
}


def snow_cap(x0, y0, w, r, seed=1, depth=7, lift=3):
    """A white snow cap lying on the top edge of a rounded box."""
    rnd = seeded(seed)
    x1 = x0 + w
    top = y0 - lift
    d = f'M{n(x0 + 1)} {n(y0 + r * 0.75)} C{n(x0)} {n(y0 - 1)} {n(x0 + r * 0.3)} {n(top)} {n(x0 + r)} {n(top)}'
    # bumpy top edge
    steps = max(2, int((w - 2 * r) / 26))
    for i in range(1, steps + 1):
        x = x0 + r + (w - 2 * r) * i / steps
        xm = x - (w - 2 * r) / steps / 2
        d += f' Q{n(xm)} {n(top - 2.5 * rnd.random())} {n(x)} {n(top)}'
    d += f' C{n(x1 - r * 0.3)} {n(top)} {n(x1)} {n(y0 - 1)} {n(x1 - 1)} {n(y0 + r * 0.75)}'
    # dripping lower edge, right to left
    x = x1 - 1
    y = y0 + r * 0.75
    while x > x0 + 8:
        step = 8 + 14 * rnd.random()
        nx = max(x0 + 1, x - step)
        dep = y0 + 2 + depth * (0.35 + 0.65 * rnd.random())
        d += f' Q{n((x + nx) / 2)} {n(dep + depth * 0.5)} {n(nx)} {n(y0 + 3 + 2 * rnd.random())}'
        x = nx
    d += f' L{n(x0 + 1)} {n(y0 + r * 0.75)} Z'
    return path(d, fill=SNOW) + path(d, fill='none', stroke=SNOW_S, sw=1, op=0.9)


def plate(doc, x, y, w, h, scheme='red', r=None, cap=True, seed=3, border=GOLD, depth=5, gloss=True):
    """A rounded button plate with a darker base, a gradient face, a border and a snow cap."""
    main, dark, light = SCHEMES[scheme]
    r = min(h / 2.6, 22) if r is None else r
    face = doc.lin([(0, light), (0.5, main), (1, dark)])
    out = [rect(x, y + depth, w, h - depth, rx=r, fill=dark),
           rect(x, y, w, h - depth, rx=r, fill=face, stroke=border, sw=max(1.5, h / 30))]
    if gloss:
        out.append(rect(x + r * 0.5, y + (h - depth) * 0.12, w - r, (h - depth) * 0.32, rx=(h - depth) * 0.16,
                        fill=SNOW, op=0.18))
    if cap:
        out.append(snow_cap(x, y, w, r, seed=seed, depth=max(4, h / 11)))
    return ''.join(out)


def panel(doc, x, y, w, h, kind='cream', seed=5, holly=True):
    """A message / instructions panel: cream card, red or coloured frame, snow and holly."""
    frames = {'cream': (RED, RED_D), 'win': (GREEN, GREEN_D), 'ice': (BLUE, BLUE_D), 'lose': (RED, RED_D),
              'gold': ('#d4901a', '#7d520a')}
    fcol, fdark = frames[kind]
    r = 22
    card = doc.lin([(0, '#fffdf6'), (1, CREAM_D)])
    out = [rect(x + 3, y + 6, w - 6, h - 6, rx=r, fill=INK, op=0.35),
           rect(x, y, w, h - 4, rx=r, fill=fdark),
           rect(x + 5, y + 5, w - 10, h - 14, rx=r - 5, fill=card),
           rect(x + 11, y + 11, w - 22, h - 26, rx=r - 10, fill='none', stroke=fcol, sw=2, op=0.55,
                stroke_dasharray='2 5', stroke_linecap='round')]
    out.append(snow_cap(x, y, w, r, seed=seed, depth=9, lift=4))
    if holly:
        out.append(holly_sprig(x + 24, y + 10, 1.0))
        out.append(holly_sprig(x + w - 24, y + 10, 1.0, flip=True))
    return ''.join(out)


def holly_sprig(cx, cy, s=1.0, flip=False):
    leaf = 'M0 0 C6 -4 10 -2 14 -8 C15 -3 19 -2 22 -3 C19 2 20 6 24 8 C18 9 14 8 10 12 C9 7 4 6 0 0 Z'
    f = -1 if flip else 1
    out = [path(leaf, fill=GREEN, stroke=GREEN_D, sw=1.2, transform=f'translate({n(cx)},{n(cy)}) scale({n(s * f)},{n(s)}) rotate(-20)'),
           path(leaf, fill=GREEN_L, stroke=GREEN_D, sw=1.2, transform=f'translate({n(cx)},{n(cy)}) scale({n(-s * f)},{n(s)}) rotate(-20)')]
    for dx, dy in ((-3, 3), (3, 3), (0, -2)):
        out.append(circle(cx + dx * s, cy + dy * s, 4 * s, fill=RED, stroke=RED_D, sw=1))
        out.append(circle(cx + dx * s - 1.2 * s, cy + dy * s - 1.2 * s, 1.3 * s, fill=SNOW, op=0.8))
    return ''.join(out)


# ---------------------------------------------------------------- icons (drawn in a box)

def icon(name, cx, cy, s, col=SNOW, dark=INK):
    """Word-free pictograms, about 2*s wide, centred on (cx, cy)."""
    k = s / 20.0
    T = f'translate({n(cx)},{n(cy)}) scale({n(k)})'
    sw = 3.2
    if name == 'book':
        b = [path('M-17 -12 C-9 -15 -4 -14 0 -10 C4 -14 9 -15 17 -12 L17 14 C9 11 4 12 0 16 C-4 12 -9 11 -17 14 Z', fill=col, stroke=dark, sw=2.5, lj='round'),
             line(0, -10, 0, 16, dark, 2.2),
             path('M-12 -6 C-8 -7 -5 -6 -3 -4 M-12 0 C-8 -1 -5 0 -3 2 M3 -4 C5 -6 8 -7 12 -6 M3 2 C5 0 8 -1 12 0', stroke=dark, sw=1.6, lc='round')]
        return g(b, T)
    if name == 'bag':
        b = [path('M-13 -6 L13 -6 L16 17 L-16 17 Z', fill=col, stroke=dark, sw=2.5, lj='round'),
             path('M-7 -6 C-7 -17 7 -17 7 -6', stroke=dark, sw=2.8, lc='round'),
             star(0, 6, 7, 3, fill=GOLD, stroke=dark, sw=1.2)]
        return g(b, T)
    if name == 'sleigh':
        b = [path('M-18 4 L-14 -10 L-6 -8 L-2 0 L12 0 C16 0 17 4 14 6 L-12 6 Z', fill=col, stroke=dark, sw=2.2, lj='round'),
             path('M-20 11 L14 11 C19 11 21 8 20 5', stroke=dark, sw=2.8, lc='round'),
             line(-12, 6, -12, 11, dark, 2.2), line(8, 6, 8, 11, dark, 2.2),
             path('M-8 -14 L-4 -18 L0 -13', stroke=GOLD, sw=2.4, lc='round', lj='round'),
             line(4, -12, 16, -12, col, 2.6), line(8, -17, 19, -17, col, 2.6)]
        return g(b, T)
    if name == 'grid':
        b = []
        for i in range(3):
            for j in range(3):
                b.append(rect(-16 + i * 11.5, -16 + j * 11.5, 9, 9, rx=2, fill=col, stroke=dark, sw=1.5))
        return g(b, T)
    if name == 'cup':
        b = [path('M-12 -15 L12 -15 L11 -2 C10 5 5 8 0 8 C-5 8 -10 5 -11 -2 Z', fill=GOLD, stroke=dark, sw=2.2, lj='round'),
             path('M-12 -11 C-20 -11 -20 0 -10 1 M12 -11 C20 -11 20 0 10 1', stroke=dark, sw=2.4, lc='round'),
             rect(-3, 8, 6, 5, fill=GOLD_D, stroke=dark, sw=1.5), rect(-9, 13, 18, 5, rx=1.5, fill=GOLD, stroke=dark, sw=1.8),
             star(0, -5, 5, 2.2, fill=SNOW)]
        return g(b, T)
    if name == 'retry':
        b = [path('M11 -9 A13 13 0 1 0 13 5', stroke=col, sw=5, lc='round'),
             poly([(4, -16), (17, -13), (10, -2)], fill=col, lj='round')]
        return g(b, T)
    if name == 'next':
        b = [poly([(-15, -13), (0, 0), (-15, 13)], fill=col), poly([(0, -13), (15, 0), (0, 13)], fill=col)]
        return g(b, T)
    if name == 'exit':
        b = [path('M-4 -15 L-15 -15 L-15 15 L-4 15', stroke=col, sw=4, lc='round', lj='round'),
             line(-6, 0, 13, 0, col, 4.5), poly([(8, -8), (17, 0), (8, 8)], fill=col, lj='round')]
        return g(b, T)
    if name == 'back':
        b = [line(-10, 0, 15, 0, col, 5), poly([(-17, 0), (-5, -11), (-5, 11)], fill=col, lj='round')]
        return g(b, T)
    if name == 'check':
        return g([path('M-14 1 L-4 11 L15 -11', stroke=col, sw=6.5, lc='round', lj='round')], T)
    if name == 'pause':
        return g([rect(-11, -14, 8, 28, rx=2.5, fill=col), rect(3, -14, 8, 28, rx=2.5, fill=col)], T)
    if name == 'speaker':
        return g([path('M-16 -6 L-8 -6 L2 -14 L2 14 L-8 6 L-16 6 Z', fill=col, lj='round'),
                  path('M7 -7 C11 -3 11 3 7 7 M11 -12 C18 -5 18 5 11 12', stroke=col, sw=3, lc='round')], T)
    if name == 'mute':
        return g([path('M-16 -6 L-8 -6 L2 -14 L2 14 L-8 6 L-16 6 Z', fill=col, lj='round'),
                  line(7, -7, 17, 7, RED_L, 3.6), line(17, -7, 7, 7, RED_L, 3.6)], T)
    if name in ('cloud', 'cloud_on'):
        puff = path('M-14 10 C-22 10 -22 -2 -13 -2 C-13 -11 -2 -14 2 -7 C6 -14 17 -11 15 -1 '
                    'C23 -1 23 10 15 10 Z', fill=col, stroke=dark, sw=2, lj='round')
        mark = (path('M-6 3 L-1 7 L8 -3', stroke=GREEN, sw=3.4, lc='round', lj='round')
                if name == 'cloud_on' else path('M0 7 L0 -3 M-5 1 L0 -4 L5 1', stroke=dark, sw=2.6, lc='round', lj='round'))
        return g([puff, mark], T)
    if name in ('bell', 'bell_on'):
        body = path('M-11 8 C-11 -2 -10 -11 0 -12 C10 -11 11 -2 11 8 L14 11 L-14 11 Z',
                    fill=col, stroke=dark, sw=2, lj='round')
        parts = [body, circle(0, 14, 3.4, fill=col, stroke=dark, sw=1.6), circle(0, -13, 2.4, fill=col)]
        if name == 'bell_on':
            parts += [path('M-17 -8 C-20 -3 -20 3 -17 8 M17 -8 C20 -3 20 3 17 8', stroke=col, sw=2.6, lc='round')]
        return g(parts, T)
    if name == 'gift':
        return g(gift_box(0, 2, 30, 26, RED, GOLD), T)
    if name == 'letter':
        return g([rect(-16, -11, 32, 22, rx=2, fill=col, stroke=dark, sw=2),
                  path('M-16 -11 L0 3 L16 -11', stroke=dark, sw=2, lj='round')], T)
    if name == 'joystick':
        return g([circle(0, 4, 14, fill=col, op=0.5), circle(5, 0, 8, fill=col, stroke=dark, sw=2)], T)
    if name == 'arrows':
        return g([poly([(0, -18), (-7, -9), (7, -9)], fill=col), poly([(0, 18), (-7, 9), (7, 9)], fill=col),
                  poly([(-18, 0), (-9, -7), (-9, 7)], fill=col), poly([(18, 0), (9, -7), (9, 7)], fill=col)], T)
    if name == 'finger':
        return g(finger(0, 0, 1.0), T)
    raise KeyError(name)


def finger(cx, cy, s=1.0, col=SKIN, dark=INK):
    """A pointing hand, finger tip at (cx, cy-18*s)."""
    d = ('M-4 -18 C-4 -21 2 -21 2 -18 L2 -4 C4 -6 8 -5 8 -2 C10 -4 14 -3 14 0 C16 -1 19 0 19 3 '
         'L19 10 C19 17 14 22 6 22 L0 22 C-5 22 -8 19 -10 15 L-15 6 C-17 3 -13 0 -10 3 L-4 8 Z')
    return path(d, fill=col, stroke=dark, sw=2, lj='round', transform=f'translate({n(cx)},{n(cy)}) scale({n(s)})')


def gift_box(cx, cy, w, h, box=RED, ribbon=GOLD, dark=INK, sw=2):
    x, y = cx - w / 2, cy - h / 2
    lid = h * 0.28
    out = [rect(x, y + lid * 0.6, w, h - lid * 0.6, rx=2, fill=box, stroke=dark, sw=sw),
           rect(x - w * 0.06, y, w * 1.12, lid, rx=2, fill=box, stroke=dark, sw=sw),
           rect(cx - w * 0.09, y, w * 0.18, h, fill=ribbon, stroke=dark, sw=sw * 0.6),
           path(f'M{n(cx)} {n(y)} C{n(cx - w * 0.45)} {n(y - h * 0.45)} {n(cx - w * 0.45)} {n(y + h * 0.05)} {n(cx)} {n(y)} '
                f'C{n(cx + w * 0.45)} {n(y - h * 0.45)} {n(cx + w * 0.45)} {n(y + h * 0.05)} {n(cx)} {n(y)} Z',
                fill=ribbon, stroke=dark, sw=sw * 0.8, lj='round')]
    return ''.join(out)


def coin(doc, cx, cy, r):
    face = doc.rad([(0, '#fff1b0'), (0.6, GOLD), (1, '#c98a12')], cx=0.4, cy=0.35, r=0.7)
    out = [circle(cx, cy + r * 0.08, r, fill=GOLD_D),
           circle(cx, cy, r, fill=face, stroke='#8a5a08', sw=max(1.5, r / 12)),
           circle(cx, cy, r * 0.78, fill='none', stroke='#b97c10', sw=max(1, r / 16))]
    # a tiny Santa hat on the coin
    k = r / 30
    hat = (f'M{n(cx - 14 * k)} {n(cy + 6 * k)} C{n(cx - 10 * k)} {n(cy - 14 * k)} {n(cx + 6 * k)} {n(cy - 20 * k)} '
           f'{n(cx + 16 * k)} {n(cy - 8 * k)} C{n(cx + 10 * k)} {n(cy - 10 * k)} {n(cx + 8 * k)} {n(cy - 2 * k)} {n(cx + 12 * k)} {n(cy + 6 * k)} Z')
    out.append(path(hat, fill=RED, stroke='#8a5a08', sw=1.2 * k))
    out.append(rect(cx - 17 * k, cy + 4 * k, 32 * k, 8 * k, rx=4 * k, fill=SNOW, stroke='#8a5a08', sw=1 * k))
    out.append(circle(cx + 17 * k, cy - 8 * k, 4.5 * k, fill=SNOW, stroke='#8a5a08', sw=1 * k))
    out.append(path(f'M{n(cx - 8 * k)} {n(cy + 18 * k)} L{n(cx + 8 * k)} {n(cy + 18 * k)}', stroke='#b97c10', sw=2.5 * k, lc='round'))
    out.append(ellipse(cx - r * 0.35, cy - r * 0.45, r * 0.22, r * 0.12, fill=SNOW, op=0.6, transform=f'rotate(-30 {n(cx - r * 0.35)} {n(cy - r * 0.45)})'))
    return ''.join(out)


def clock_icon(doc, cx, cy, r):
    face = doc.lin([(0, SNOW), (1, '#dfe9f2')])
    return ''.join([circle(cx, cy, r, fill=RED, stroke=INK, sw=1.5),
                    circle(cx, cy, r * 0.74, fill=face),
                    line(cx, cy, cx, cy - r * 0.55, INK, 1.8), line(cx, cy, cx + r * 0.42, cy + r * 0.1, INK, 1.8),
                    rect(cx - r * 0.25, cy - r * 1.28, r * 0.5, r * 0.3, rx=1, fill=GOLD, stroke=INK, sw=1)])


def cookie(doc, cx, cy, r, bite=False, icing=True, seed=2):
    rnd = seeded(seed)
    base = doc.rad([(0, '#e9b774'), (1, '#b97a3c')], cx=0.45, cy=0.4, r=0.6)
    out = []
    if bite:
        d = (f'M{n(cx + r)} {n(cy)} A{n(r)} {n(r)} 0 1 1 {n(cx + r * 0.5)} {n(cy - r * 0.86)} '
             f'A{n(r * 0.28)} {n(r * 0.28)} 0 0 0 {n(cx + r * 0.8)} {n(cy - r * 0.55)} '
             f'A{n(r * 0.28)} {n(r * 0.28)} 0 0 0 {n(cx + r)} {n(cy)} Z')
        out.append(path(d, fill=base, stroke='#6e4214', sw=max(1.2, r / 14)))
    else:
        out.append(circle(cx, cy, r, fill=base, stroke='#6e4214', sw=max(1.2, r / 14)))
    if icing:
        out.append(path(smooth_path([(cx + r * 0.62 * math.cos(a) * (0.9 + 0.15 * math.sin(a * 5)),
                                       cy + r * 0.62 * math.sin(a) * (0.9 + 0.15 * math.sin(a * 5)))
                                      for a in [i * math.pi / 6 for i in range(12)]]), fill='#fbe3ef', op=0.9))
    cols = [RED, GREEN_L, '#3d8fd8', GOLD]
    for i in range(7):
        a = rnd.random() * 6.28
        rr = r * 0.45 * rnd.random()
        out.append(circle(cx + rr * math.cos(a), cy + rr * math.sin(a), max(1, r * 0.08), fill=cols[i % 4]))
    return ''.join(out)


def milk_glass(doc, cx, cy, h, level=0.8):
    w = h * 0.62
    glass = doc.lin([(0, '#e9f4fb'), (0.5, SNOW), (1, '#c9dfee')], x2=1, y2=0)
    top = cy - h / 2
    out = [path(f'M{n(cx - w / 2)} {n(top)} L{n(cx + w / 2)} {n(top)} L{n(cx + w * 0.4)} {n(cy + h / 2)} L{n(cx - w * 0.4)} {n(cy + h / 2)} Z',
                fill=glass, stroke='#6a8aa3', sw=max(1.2, h / 40), op=0.95)]
    ml = top + h * (1 - level)
    k = (ml - top) / h
    out.append(path(f'M{n(cx - w / 2 + w * 0.1 * k + 2)} {n(ml)} L{n(cx + w / 2 - w * 0.1 * k - 2)} {n(ml)} '
                    f'L{n(cx + w * 0.4 - 2)} {n(cy + h / 2 - 2)} L{n(cx - w * 0.4 + 2)} {n(cy + h / 2 - 2)} Z', fill=SNOW))
    out.append(line(cx - w * 0.28, top + h * 0.15, cx - w * 0.22, cy + h * 0.38, SNOW, max(1.5, h / 25), op=0.9))
    return ''.join(out)
