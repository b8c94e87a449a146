"""The title logo: hand-lettered NEVORIA with snow, a Santa hat and a ribbon
for the subtitle (the subtitle's words come from assets/labels)."""

from svg import circle, ellipse, g, n, path, poly, seeded, snowflake, star
from ui import GOLD, GOLD_L, GREEN, GREEN_D, INK, RED, RED_D, RED_L, SNOW, SNOW_S, holly_sprig

LETTERS = {
    'N': ['M0 80 L0 0 L50 80 L50 0'],
    'E': ['M48 0 L0 0 L0 80 L48 80', 'M0 40 L36 40'],
    'V': ['M0 0 L25 80 L50 0'],
    'O': ['M25 0 C52 0 52 80 25 80 C-2 80 -2 0 25 0 Z'],
    'R': ['M0 80 L0 0 L26 0 C52 0 52 42 26 42 L0 42', 'M22 42 L50 80'],
    'I': ['M22 0 L22 80'],
    'A': ['M0 80 L25 0 L50 80', 'M11 52 L39 52'],
}


def logo(d):
    w, h = d.w, d.h
    # ribbon for the subtitle
    ry, rh = 150, 48
    d += poly([(30, ry + 6), (78, ry + 6), (78, ry + rh + 6), (30, ry + rh + 6), (46, ry + rh / 2 + 6)], fill=RED_D)
    d += poly([(w - 30, ry + 6), (w - 78, ry + 6), (w - 78, ry + rh + 6), (w - 30, ry + rh + 6), (w - 46, ry + rh / 2 + 6)], fill=RED_D)
    face = d.lin([(0, RED_L), (0.5, RED), (1, RED_D)])
    d += path(f'M62 {ry} Q{w / 2} {ry - 10} {w - 62} {ry} L{w - 62} {ry + rh} Q{w / 2} {ry + rh - 10} 62 {ry + rh} Z',
              fill=face, stroke=GOLD, sw=3)
    # letters
    x0, y0 = 40, 46
    # The I is drawn 22 into its cell, so the R before it steps on less far
    # (the letters overlap alike all along, no gap before the I).
    adv = {'N': 72, 'E': 66, 'V': 72, 'O': 72, 'R': 50, 'I': 44, 'A': 70}
    rnd = seeded(11)
    word = 'NEVORIA'
    tops = []
    x = x0 - adv['N']
    total = sum(adv[c] for c in word) - adv['A'] + 50
    x0 = (w - total) / 2
    x = x0
    for i, ch in enumerate(word):
        if i:
            x += adv[word[i - 1]]
        rot = (rnd.random() - 0.5) * 8
        y = y0 + (4 if i % 2 else 0)
        T = f'translate({n(x)},{n(y)}) rotate({n(rot)} 25 40)'
        layers = []
        for dd in LETTERS[ch]:
            layers.append(path(dd, stroke=INK, sw=30, lc='round', lj='round'))
        for dd in LETTERS[ch]:
            layers.append(path(dd, stroke=RED_D, sw=23, lc='round', lj='round', transform='translate(0,2)'))
        for dd in LETTERS[ch]:
            layers.append(path(dd, stroke=RED, sw=21, lc='round', lj='round'))
        for dd in LETTERS[ch]:
            layers.append(path(dd, stroke=RED_L, sw=6, lc='round', lj='round', transform='translate(-3,-3)', op=0.8))
        # candy stripes
        for dd in LETTERS[ch]:
            layers.append(path(dd, stroke=SNOW, sw=21, lc='butt', lj='round', op=0.22, stroke_dasharray='6 12'))
        d += g(layers, T)
        tops.append((x, y, rot))
    # snow on the letter tops
    for i, (x, y, rot) in enumerate(tops):
        ch = word[i]
        T = f'translate({n(x)},{n(y)}) rotate({n(rot)} 25 40)'
        if ch in 'NVI':
            xs = [0, 50] if ch in 'NV' else [22]
        elif ch == 'A':
            xs = [25]
        elif ch in 'ER':
            xs = [14]
        else:
            xs = [25]
        caps = []
        for cx in xs:
            caps.append(path(f'M{cx - 15} -4 C{cx - 14} -16 {cx + 14} -16 {cx + 15} -4 C{cx + 10} 2 {cx + 6} -2 {cx + 3} 4 '
                             f'C{cx} 8 {cx - 4} 2 {cx - 7} 1 C{cx - 10} 0 {cx - 12} 2 {cx - 15} -4 Z',
                             fill=SNOW, stroke=SNOW_S, sw=1.5))
        if ch == 'E':
            caps.append(path('M24 -5 C28 -14 50 -14 54 -5 C50 1 46 -1 42 3 C38 -1 30 2 24 -5 Z', fill=SNOW, stroke=SNOW_S, sw=1.5))
        d += g(caps, T)
    # a Santa hat on the N
    x, y, rot = tops[0]
    d += g([path('M-20 6 C-14 -26 22 -40 46 -22 C34 -24 30 -14 30 2 Z', fill=RED, stroke=INK, sw=3, lj='round'),
            path('M-24 2 C-6 -6 20 -6 36 0 L36 12 C18 6 -6 6 -24 14 Z', fill=SNOW, stroke=INK, sw=2.5, lj='round'),
            circle(50, -22, 9, fill=SNOW, stroke=INK, sw=2.5)],
           f'translate({n(x + 4)},{n(y - 4)}) rotate(-12) scale(0.85)')
    # holly on the A, stars around
    x, y, rot = tops[-1]
    d += holly_sprig(x + 42, y + 4, 1.3, flip=True)
    d += star(w - 22, 24, 12, fill=GOLD, stroke=INK, sw=2)
    d += star(22, 118, 9, fill=GOLD_L, stroke=INK, sw=1.5)
    d += star(w - 34, 120, 7, fill=GOLD_L, stroke=INK, sw=1.5)
    d += snowflake(300, 10, 7, SNOW, op=0.9)
    d += snowflake(w - 70, 136, 6, SNOW, op=0.9)
