"""Characters: Santa in every suit, elves, reindeer, sleighs, crashes."""

import math

from reg import art
from svg import circle, ellipse, g, line, n, path, poly, rect, seeded, smooth_path, snowflake, star
from ui import (BLUE, BLUE_D, BLUE_L, BROWN, BROWN_D, BROWN_L, GOLD, GOLD_D, GOLD_L, GREEN, GREEN_D, GREEN_L, INK,
                RED, RED_D, RED_L, SKIN, SKIN_D, SNOW, SNOW_S, gift_box)

OUT = 2.2  # outline width of characters

SUITS = {
    '': ('#c8102e', '#7e0a1d', '#ea4256'),
    'Verde': ('#1f8a4a', '#0e4527', '#4cc27a'),
    'Morado': ('#7b3fa8', '#3f1c5c', '#b07ad8'),
    'Azul': ('#2a6fd1', '#123f70', '#6aa8f0'),
    'Rosa': ('#e8559a', '#9c2460', '#ff95c4'),
}


def santa_face(d, cx, cy, s=1.0):
    T = f'translate({n(cx)},{n(cy)}) scale({n(s)})'
    out = [path('M-30 -6 C-34 30 -14 48 0 48 C14 48 34 30 30 -6 C20 4 -20 4 -30 -6 Z', fill=SNOW, stroke=INK, sw=2.5),
           ellipse(0, -8, 22, 20, fill=SKIN, stroke=INK, sw=2.5),
           path('M-27 -14 C-24 -46 18 -58 40 -36 C30 -38 26 -30 26 -18 Z', fill=RED, stroke=INK, sw=2.5, lj='round'),
           path('M-30 -16 C-12 -24 14 -24 30 -18 L30 -8 C14 -14 -12 -14 -30 -6 Z', fill=SNOW, stroke=INK, sw=2.5, lj='round'),
           circle(42, -36, 8, fill=SNOW, stroke=INK, sw=2.5),
           circle(-8, -8, 3, fill=INK), circle(8, -8, 3, fill=INK),
           circle(-13, 1, 4.5, fill='#f08a8a', op=0.7), circle(13, 1, 4.5, fill='#f08a8a', op=0.7),
           ellipse(0, 2, 5.5, 4.5, fill='#e98a73', stroke=INK, sw=1.5),
           path('M-16 10 C-8 4 -2 8 0 10 C2 8 8 4 16 10 C8 14 -8 14 -16 10 Z', fill=SNOW, stroke=INK, sw=2),
           path('M-6 18 C-2 22 2 22 6 18', stroke=INK, sw=2, lc='round')]
    return g(out, T)


# ---------------------------------------------------------------- Santa standing / walking
# Drawn in a 72 x 110 box, feet on y = 108.

def santa_front(suit, fr, back=False, sack=False):
    c, cd, cl = suit
    ph = fr * math.pi / 2
    la, lb = max(0, math.sin(ph)) * 5, max(0, -math.sin(ph)) * 5
    bob = abs(math.sin(ph)) * 1.5
    arm = math.sin(ph) * 8
    o = []
    # legs and boots
    o.append(rect(22, 80 - la, 12, 22, rx=4, fill=cd, stroke=INK, sw=OUT))
    o.append(rect(38, 80 - lb, 12, 22, rx=4, fill=cd, stroke=INK, sw=OUT))
    o.append(path(f'M18 {n(108 - la)} C18 {n(98 - la)} 34 {n(97 - la)} 35 {n(104 - la)} L35 {n(108 - la)} Z', fill=INK))
    o.append(path(f'M37 {n(108 - lb)} L37 {n(104 - lb)} C38 {n(97 - lb)} 54 {n(98 - lb)} 54 {n(108 - lb)} Z', fill=INK))
    body = g([
        # arms behind the body
        path(f'M10 {n(52)} C2 {n(62 + arm / 2)} 2 {n(74 + arm)} 6 {n(80 + arm)}', stroke=INK, sw=13, lc='round'),
        path(f'M10 52 C2 {n(62 + arm / 2)} 2 {n(74 + arm)} 6 {n(80 + arm)}', stroke=c, sw=9, lc='round'),
        path(f'M62 52 C70 {n(62 - arm / 2)} 70 {n(74 - arm)} 66 {n(80 - arm)}', stroke=INK, sw=13, lc='round'),
        path(f'M62 52 C70 {n(62 - arm / 2)} 70 {n(74 - arm)} 66 {n(80 - arm)}', stroke=c, sw=9, lc='round'),
        circle(6, 82 + arm, 5.5, fill=INK), circle(66, 82 - arm, 5.5, fill=INK),
        # coat
        path('M14 50 C8 60 6 76 8 86 C20 92 52 92 64 86 C66 76 64 60 58 50 C50 44 22 44 14 50 Z', fill=c, stroke=INK, sw=OUT),
        path('M16 54 C12 62 11 72 12 80', stroke=cl, sw=3, lc='round', op=0.7),
        path('M8 84 C20 90 52 90 64 84 L64 90 C52 96 20 96 8 90 Z', fill=SNOW, stroke=INK, sw=1.6),
        rect(8, 68, 56, 7, fill=INK),
    ] + ([] if back else [rect(31, 67, 10, 9, rx=1.5, fill=GOLD, stroke=GOLD_D, sw=1.5)]))
    o.append(g(body, f'translate(0,{n(-bob)})'))
    if not back:
        o.append(g([rect(33, 48, 6, 38, fill=SNOW, op=0.95)], f'translate(0,{n(-bob)})'))
    head = []
    if back:
        # Seen from behind: the beard's edges out past the cheeks, the ears,
        # long white hair in curly locks, and the hat's tip flopped down the
        # back with its bobble on the hair.
        hair_shade = '#dfe6ee'
        head += [path('M12 32 C8 46 18 60 36 62 C54 60 64 46 60 32 Z', fill=SNOW, stroke=INK, sw=OUT),
                 ellipse(15, 36, 4.5, 6.5, fill=SKIN, stroke=INK, sw=1.8),
                 ellipse(57, 36, 4.5, 6.5, fill=SKIN, stroke=INK, sw=1.8),
                 path('M18 30 C16 40 18 48 22 54 Q26 58 29 54 Q32 59 36 55 Q40 59 43 54 Q46 58 50 54 '
                      'C54 48 56 40 54 30 Z', fill=SNOW, stroke=INK, sw=OUT, lj='round'),
                 path('M20 46 C22 51 26 54 29 53 Q32 57 36 54 Q40 57 43 53 Q46 54 52 46 C46 50 26 50 20 46 Z',
                      fill=hair_shade),
                 path('M25 38 q-3 4 0 8 M33 40 q-3 4 0 8 M41 40 q3 4 0 8 M48 38 q3 4 0 8',
                      stroke='#b9c4d2', sw=1.8, lc='round'),
                 path('M16 30 C16 14 28 6 38 6 C50 6 58 16 56 30 Z', fill=c, stroke=INK, sw=OUT, lj='round'),
                 path('M22 24 C26 14 34 10 40 10', stroke=cl, sw=3, lc='round', op=0.6),
                 path('M14 30 C26 25 46 25 58 30 L58 37 C46 32 26 32 14 37 Z', fill=SNOW, stroke=INK, sw=1.8),
                 path('M34 8 C48 8 54 20 50 34 C48 42 46 48 44 52 L37 50 C40 44 42 38 42 30 C42 20 38 14 30 11 Z',
                      fill=c, stroke=INK, sw=OUT, lj='round'),
                 path('M38 12 C46 16 48 26 46 36', stroke=cd, sw=2, lc='round', op=0.6),
                 circle(41, 55, 6.5, fill=SNOW, stroke=INK, sw=1.8)]
        if sack:
            head.append(path('M44 30 C64 22 74 44 66 62 C58 72 40 66 40 52 Z', fill='#a8743f', stroke=INK, sw=OUT))
    else:
        head += [path('M18 30 C14 52 28 62 36 62 C44 62 58 52 54 30 C46 38 26 38 18 30 Z', fill=SNOW, stroke=INK, sw=OUT),
                 ellipse(36, 30, 14, 13, fill=SKIN, stroke=INK, sw=OUT),
                 path('M20 26 C20 8 46 2 58 18 C50 16 49 22 50 26 Z', fill=c, stroke=INK, sw=OUT, lj='round'),
                 path('M18 26 C28 21 44 21 54 26 L54 32 C44 27 28 27 18 32 Z', fill=SNOW, stroke=INK, sw=1.8),
                 circle(59, 19, 5.5, fill=SNOW, stroke=INK, sw=1.8),
                 circle(31, 31, 2, fill=INK), circle(41, 31, 2, fill=INK),
                 circle(27, 36, 3, fill='#f08a8a', op=0.7), circle(45, 36, 3, fill='#f08a8a', op=0.7),
                 ellipse(36, 36, 3.6, 3, fill='#e98a73', stroke=INK, sw=1.2),
                 path('M26 42 C31 38 35 40 36 42 C37 40 41 38 46 42 C41 45 31 45 26 42 Z', fill=SNOW, stroke=INK, sw=1.4)]
        if sack:
            head.insert(0, path('M2 40 C-6 22 10 12 22 26 L24 48 Z', fill='#a8743f', stroke=INK, sw=OUT))
    o.append(g(head, f'translate(0,{n(-bob)})'))
    return ''.join(o)


def santa_side(suit, fr, sack=False):
    """Facing right."""
    c, cd, cl = suit
    ph = fr * math.pi / 2
    s = math.sin(ph)
    bob = abs(s) * 1.5
    o = []
    # legs: one forward, one back
    for k, sign, col in ((0, -1, cd), (1, 1, c)):
        ang = sign * s * 24
        o.append(g([rect(-6, 0, 12, 24, rx=4, fill=col if k else cd, stroke=INK, sw=OUT),
                    path('M-7 20 L-7 27 L16 27 C16 20 10 18 4 18 Z', fill=INK)],
                   f'translate(36,80) rotate({n(ang)})'))
    if sack:
        o.append(path(f'M8 {n(46 - bob)} C-6 {n(30 - bob)} 8 {n(14 - bob)} 24 {n(26 - bob)} L30 {n(52 - bob)} Z', fill='#a8743f', stroke=INK, sw=OUT))
    body = [path('M22 48 C12 56 10 74 14 86 C24 92 46 92 56 86 C62 74 60 56 50 48 C42 42 30 42 22 48 Z', fill=c, stroke=INK, sw=OUT),
            path('M12 84 C24 90 46 90 58 84 L58 90 C46 96 24 96 12 90 Z', fill=SNOW, stroke=INK, sw=1.6),
            rect(12, 68, 48, 7, fill=INK),
            rect(48, 67, 9, 9, rx=1.5, fill=GOLD, stroke=GOLD_D, sw=1.5)]
    arm = s * 26
    body.append(g([path('M0 0 C2 10 2 18 0 24', stroke=INK, sw=13, lc='round'),
                   path('M0 0 C2 10 2 18 0 24', stroke=c, sw=9, lc='round'),
                   circle(0, 27, 5.5, fill=INK)], f'translate(36,54) rotate({n(-arm)})'))
    o.append(g(body, f'translate(0,{n(-bob)})'))
    head = [path('M36 30 C34 48 44 58 54 60 C62 56 66 44 62 30 Z', fill=SNOW, stroke=INK, sw=OUT),
            ellipse(46, 30, 14, 13, fill=SKIN, stroke=INK, sw=OUT),
            path('M32 26 C30 8 52 2 62 20 L58 26 Z', fill=c, stroke=INK, sw=OUT, lj='round'),
            path('M34 22 C26 14 14 18 10 28', stroke=INK, sw=9, lc='round'),
            path('M34 22 C26 14 14 18 10 28', stroke=c, sw=5.5, lc='round'),
            circle(9, 31, 5.5, fill=SNOW, stroke=INK, sw=1.8),
            path('M30 24 C40 20 54 20 62 26 L62 32 C54 27 40 27 30 31 Z', fill=SNOW, stroke=INK, sw=1.8),
            circle(53, 31, 2, fill=INK),
            circle(50, 37, 3, fill='#f08a8a', op=0.7),
            ellipse(60, 36, 3.6, 3, fill='#e98a73', stroke=INK, sw=1.2),
            path('M50 42 C55 38 60 40 64 42 C60 45 54 46 50 42 Z', fill=SNOW, stroke=INK, sw=1.4)]
    o.append(g(head, f'translate(0,{n(-bob)})'))
    return ''.join(o)


def mirror(w, inner):
    return g(inner, f'translate({n(w)},0) scale(-1,1)')


def santa_pose(d, fr, suit, pose, sack=False):
    sx, sy = d.w / 72, d.h / 110
    if pose == 'Front':
        inner = santa_front(suit, fr, sack=sack)
    elif pose == 'Back':
        inner = santa_front(suit, fr, back=True, sack=sack)
    elif pose == 'Right':
        inner = santa_side(suit, fr, sack=sack)
    else:
        inner = mirror(72, santa_side(suit, fr, sack=sack))
    d += g(inner, f'scale({n(sx)},{n(sy)}) translate(3.6,8) scale(0.9)')


def _suit_art(suit_key, pose):
    def f(d, fr):
        santa_pose(d, fr, SUITS[suit_key], pose)
    return f


for _k in SUITS:
    for _p in ('Front', 'Back', 'Left', 'Right'):
        art(f'sprSanta{_k}{_p}')(_suit_art(_k, _p))


def _village(pose):
    def f(d, fr):
        santa_pose(d, fr, SUITS[''], pose, sack=True)
    return f


for _p in ('Front', 'Back', 'Left', 'Right'):
    art(f'sprSantaAventura{_p}')(_village(_p))


@art('sprSantaCorreo')
def _santa_correo(d, fr):
    inner = santa_front(SUITS[''], 0)
    d += g(inner, 'translate(6.7,11) scale(1.62)')
    # a bundle of letters in his hands
    for i in range(3):
        d += g([rect(-14, -9, 28, 18, rx=2, fill=SNOW, stroke=INK, sw=1.8),
                path('M-14 -9 L0 2 L14 -9', stroke=INK, sw=1.5)], f'translate({62 + i * 4},{140 - i * 7}) rotate({-10 + i * 9})')
    d += circle(70, 134, 3, fill=RED)


# ---------------------------------------------------------------- elves
ELF = {'green': ('#2e9c4f', '#176a32', '#7bd88f'), 'red': ('#d62839', '#8a1020', '#ff7b8a'),
       'blue': ('#2a7fc8', '#123f70', '#7cc4f0')}


def elf_side(fr, run=False, tunic=ELF['green'], hat=None):
    """An elf facing right in a 70 x 100 box, feet on y = 98."""
    t, td, tl = tunic
    h, hd, hl = hat or ELF['red']
    ph = fr * math.pi / 2
    s = math.sin(ph)
    amp = 34 if run else 20
    lean = 8 if run else 0
    bob = abs(s) * (3 if run else 1.5)
    o = []
    for k in (0, 1):
        ang = (s if k else -s) * amp
        o.append(g([rect(-4.5, 0, 9, 22, rx=3, fill=SNOW, stroke=INK, sw=OUT),
                    rect(-4.5, 5, 9, 4, fill=RED), rect(-4.5, 13, 9, 4, fill=RED),
                    path('M-6 19 L-6 26 L12 26 C17 26 18 20 14 18 C12 22 8 21 6 19 Z', fill=GREEN_D if k else td, stroke=INK, sw=1.8)],
                   f'translate(35,{n(70 - bob)}) rotate({n(ang)})'))
    body = [path('M24 44 C18 54 16 64 18 74 L52 74 C54 64 52 54 46 44 Z', fill=t, stroke=INK, sw=OUT),
            path('M18 72 L24 78 L30 72 L36 78 L42 72 L48 78 L53 72 L52 68 L18 68 Z', fill=td, stroke=INK, sw=1.5, lj='round'),
            rect(17, 62, 36, 5, fill=INK), rect(31, 61, 7, 7, rx=1, fill=GOLD),
            path('M24 46 L30 52 L35 46 L40 52 L46 46 L44 42 L26 42 Z', fill=h, stroke=INK, sw=1.5, lj='round')]
    arm = s * (40 if run else 26)
    body.append(g([path('M0 0 L0 18', stroke=INK, sw=10, lc='round'), path('M0 0 L0 18', stroke=t, sw=6.5, lc='round'),
                   circle(0, 20, 4.5, fill=SKIN, stroke=INK, sw=1.5)], f'translate(35,50) rotate({n(-arm)})'))
    head = [ellipse(40, 34, 13, 12, fill=SKIN, stroke=INK, sw=OUT),
            path('M28 30 L16 24 L28 38 Z', fill=SKIN, stroke=INK, sw=1.8, lj='round'),
            circle(45, 33, 2, fill=INK), circle(44, 39, 2.8, fill='#f08a8a', op=0.7),
            path('M42 42 C45 44 48 43 50 41', stroke=INK, sw=1.6, lc='round'),
            path('M26 28 C26 10 42 2 62 6 C52 10 52 20 54 28 Z', fill=h, stroke=INK, sw=OUT, lj='round'),
            rect(25, 25, 31, 6, rx=3, fill=SNOW, stroke=INK, sw=1.5),
            circle(63, 6, 4.5, fill=GOLD, stroke=INK, sw=1.5)]
    o.append(g(body + head, f'translate(0,{n(-bob)}) rotate({n(lean)} 35 70)'))
    return ''.join(o)


def _elf(run, left):
    def f(d, fr):
        inner = elf_side(fr, run=run, tunic=ELF['green'])
        if left:
            inner = mirror(70, inner)
        d += g(inner, f'scale({n(d.w / 70)},{n(d.h / 100)})')
    return f


art('sprDuendeCminando')(_elf(False, False))
art('sprDuendeCminandoIzq')(_elf(False, True))
art('sprDuendeCorriendo')(_elf(True, False))


def elf_front(fr, tunic, hat):
    """A waiting elf, three quarters, in a 100 x 140 box, feet on y = 138."""
    t, td, tl = tunic
    h, hd, hl = hat
    bob = fr * 1.5
    o = [rect(36, 104, 11, 28, rx=4, fill=SNOW, stroke=INK, sw=OUT), rect(54, 104, 11, 28, rx=4, fill=SNOW, stroke=INK, sw=OUT)]
    for y in (110, 120):
        o += [rect(36, y, 11, 5, fill=RED), rect(54, y, 11, 5, fill=RED)]
    o += [path('M30 138 L30 130 L48 130 L48 138 Z', fill=td, stroke=INK, sw=1.8),
          path('M52 138 L52 130 L70 130 C76 130 78 124 74 122 C72 128 70 128 68 128 L52 128 Z', fill=td, stroke=INK, sw=1.8)]
    body = [path('M32 64 C22 76 20 92 24 108 L76 108 C80 92 78 76 68 64 Z', fill=t, stroke=INK, sw=OUT),
            path('M24 104 L30 112 L38 104 L46 112 L54 104 L62 112 L70 104 L77 110 L77 100 L23 100 Z', fill=td, stroke=INK, sw=1.5, lj='round'),
            rect(22, 90, 56, 6, fill=INK), rect(45, 89, 10, 8, rx=1.5, fill=GOLD),
            path('M32 66 L40 74 L50 66 L60 74 L68 66 L64 60 L36 60 Z', fill=h, stroke=INK, sw=1.5, lj='round'),
            # arms with hands clasped holding a plate
            path('M30 70 C22 82 26 92 40 94', stroke=INK, sw=12, lc='round'), path('M30 70 C22 82 26 92 40 94', stroke=t, sw=8, lc='round'),
            path('M70 70 C78 82 74 92 60 94', stroke=INK, sw=12, lc='round'), path('M70 70 C78 82 74 92 60 94', stroke=t, sw=8, lc='round'),
            ellipse(50, 94, 20, 5, fill=SNOW, stroke=INK, sw=1.8),
            circle(42, 95, 4, fill=SKIN, stroke=INK, sw=1.5), circle(58, 95, 4, fill=SKIN, stroke=INK, sw=1.5)]
    blink = fr == 1
    head = [path('M30 40 L8 30 L30 54 Z', fill=SKIN, stroke=INK, sw=1.8, lj='round'),
            path('M70 40 L92 30 L70 54 Z', fill=SKIN, stroke=INK, sw=1.8, lj='round'),
            ellipse(50, 44, 21, 19, fill=SKIN, stroke=INK, sw=OUT),
            circle(41, 48, 4, fill='#f08a8a', op=0.6), circle(59, 48, 4, fill='#f08a8a', op=0.6),
            path('M43 52 C47 56 53 56 57 52', stroke=INK, sw=1.8, lc='round')]
    if blink:
        head += [path('M40 42 L46 42', stroke=INK, sw=2, lc='round'), path('M54 42 L60 42', stroke=INK, sw=2, lc='round')]
    else:
        head += [circle(43, 42, 2.8, fill=INK), circle(57, 42, 2.8, fill=INK)]
    head += [path('M28 36 C28 12 50 -2 78 6 C64 10 66 26 72 36 Z', fill=h, stroke=INK, sw=OUT, lj='round'),
             rect(26, 32, 48, 8, rx=4, fill=SNOW, stroke=INK, sw=1.6),
             circle(79, 6, 5.5, fill=GOLD, stroke=INK, sw=1.6)]
    o.append(g(body + head, f'translate(0,{n(-bob)})'))
    return ''.join(o)


@art('sprDuendeGalletas')
def _elf_wait_r(d, fr):
    d += elf_front(fr, ELF['green'], ELF['red'])


@art('sprDuendeGalletasIzq')
def _elf_wait_l(d, fr):
    d += mirror(100, elf_front(fr, ELF['red'], ELF['green']))


# ---------------------------------------------------------------- reindeer

def reindeer(fr, body='#9a6234', light='#d9a76c', dark='#5a3417', gallop=False, nose='#e02030', rider=None,
             antler='#e8d2a6'):
    """A reindeer facing right, 110 x 100 box, hooves on y = 98."""
    ph = fr * math.pi / 2
    s, c = math.sin(ph), math.cos(ph)
    amp = 38 if gallop else 20
    o = []
    legs = [(34, -s), (42, c), (76, s), (84, -c)]
    for i, (x, k) in enumerate(legs):
        col = dark if i % 2 else body
        o.append(g([rect(-4, 0, 8, 26, rx=3.5, fill=col, stroke=INK, sw=1.8), rect(-4.5, 22, 9, 6, rx=2, fill=INK)],
                   f'translate({x},68) rotate({n(k * amp)})'))
    bob = abs(s) * 2
    b = [path('M92 40 C88 34 100 30 104 36 L106 42 C98 44 94 48 92 40 Z', fill='none'),
         path('M20 52 C18 38 34 34 56 36 C74 36 90 38 92 52 C94 66 80 74 58 74 C36 74 22 68 20 52 Z', fill=body, stroke=INK, sw=OUT),
         path('M30 66 C44 72 72 72 86 64', stroke=light, sw=6, lc='round', op=0.9),
         path('M22 46 C14 40 10 46 12 52 C16 50 18 50 22 52 Z', fill=light, stroke=INK, sw=1.6)]
    # neck and head
    b += [path('M78 44 C82 30 86 22 92 18 L100 24 C96 32 94 42 90 52 Z', fill=body, stroke=INK, sw=OUT, lj='round'),
          path('M88 12 C96 8 108 14 108 22 C108 28 100 30 94 28 C88 26 84 18 88 12 Z', fill=body, stroke=INK, sw=OUT),
          path('M86 12 L80 4 L88 8 Z', fill=dark, stroke=INK, sw=1.5, lj='round'),
          circle(96, 16, 2.2, fill=INK),
          circle(108, 22, 4.5, fill=nose, stroke=INK, sw=1.5),
          circle(107, 20.5, 1.5, fill=SNOW, op=0.8),
          path('M90 8 C88 -2 80 -4 76 -10 M84 0 C80 -2 78 2 74 0 M90 8 C94 -2 100 -4 100 -12 M96 -2 C100 -4 104 -2 106 -6',
               stroke=INK, sw=5, lc='round', lj='round'),
          path('M90 8 C88 -2 80 -4 76 -10 M84 0 C80 -2 78 2 74 0 M90 8 C94 -2 100 -4 100 -12 M96 -2 C100 -4 104 -2 106 -6',
               stroke=antler, sw=2.6, lc='round', lj='round'),
          path('M84 40 C88 44 92 44 96 40', stroke=RED, sw=4, lc='round'),
          circle(90, 45, 3, fill=GOLD, stroke=INK, sw=1)]
    if rider:
        b.append(rider)
    o.append(g(b, f'translate(0,{n(-bob + 12)})'))
    return ''.join(o)


# The walking reindeer is a young one: drawn at 70 % of its box, hooves on
# the box's floor, in a lighter coat than the sleigh teams, so where a level
# shows it large in the foreground (the take-off, at 1.3) it walks below the
# sleigh instead of covering it.
WALKER_SHARE = 0.7
WALKER = dict(body='#b07a48', light='#e8c390', dark='#74492a')


def walking_reindeer(d, fr, facing_left):
    k = WALKER_SHARE
    deer = reindeer(fr, **WALKER)
    if facing_left:
        deer = mirror(110, deer)
    d += g(deer, f'scale({n(d.w / 110)},{n(d.h / 110)}) translate({n(55 * (1 - k))},{n(98 * (1 - k))}) scale({n(k)})')


@art('sprRenoRight')
def _reno_r(d, fr):
    walking_reindeer(d, fr, False)


@art('sprRenoLeft')
def _reno_l(d, fr):
    walking_reindeer(d, fr, True)


# ---------------------------------------------------------------- sleighs

SKINS = {
    'std': dict(body='#c8102e', dark='#7e0a1d', light='#ea4256', trim=GOLD, runner=GOLD, runner_d=GOLD_D, ice=False, deer='#9a6234', deer_l='#d9a76c', deer_d='#5a3417'),
    'ice': dict(body='#8fd0f0', dark='#3f8fc0', light='#d8f2ff', trim=SNOW, runner='#d6e4ee', runner_d='#7f98ab', ice=True, deer='#a0b8c8', deer_l='#e6f3fb', deer_d='#607c92'),
    'frozen': dict(body='#1f4f9c', dark='#0c2a5c', light='#5a8fe0', trim='#bfeaff', runner='#7fe0ff', runner_d='#2a88b0', ice=True, deer='#e9f4fb', deer_l=SNOW, deer_d='#9fb7c8'),
    'turbo': dict(body='#4a1f9c', dark='#240c5c', light='#9a6aff', trim='#ffd25e', runner='#ff9a2e', runner_d='#b0500a', ice=True, deer='#e9f4fb', deer_l=SNOW, deer_d='#9fb7c8', turbo=True),
}


def sleigh_body(sk, x, y, w, h, seed=1):
    """A sleigh box facing right with its runner; top-left (x, y), size w x h (runner included)."""
    o = []
    bh = h * 0.74
    # runner
    ry = y + h - 6
    o.append(path(f'M{n(x - w * 0.04)} {n(ry - 8)} C{n(x - w * 0.06)} {n(ry + 2)} {n(x)} {n(ry + 4)} {n(x + w * 0.1)} {n(ry + 4)} '
                  f'L{n(x + w * 0.92)} {n(ry + 4)} C{n(x + w * 1.04)} {n(ry + 4)} {n(x + w * 1.08)} {n(ry - 10)} {n(x + w * 1.0)} {n(ry - 18)} '
                  f'C{n(x + w * 0.96)} {n(ry - 22)} {n(x + w * 0.92)} {n(ry - 16)} {n(x + w * 0.96)} {n(ry - 12)}',
                  stroke=INK, sw=9, lc='round', lj='round'))
    o.append(path(f'M{n(x - w * 0.04)} {n(ry - 8)} C{n(x - w * 0.06)} {n(ry + 2)} {n(x)} {n(ry + 4)} {n(x + w * 0.1)} {n(ry + 4)} '
                  f'L{n(x + w * 0.92)} {n(ry + 4)} C{n(x + w * 1.04)} {n(ry + 4)} {n(x + w * 1.08)} {n(ry - 10)} {n(x + w * 1.0)} {n(ry - 18)} '
                  f'C{n(x + w * 0.96)} {n(ry - 22)} {n(x + w * 0.92)} {n(ry - 16)} {n(x + w * 0.96)} {n(ry - 12)}',
                  stroke=sk['runner'], sw=5, lc='round', lj='round'))
    for fx in (0.22, 0.7):
        o.append(rect(x + w * fx - 3, y + bh - 6, 7, ry - (y + bh) + 6, fill=sk['runner_d'], stroke=INK, sw=1.5))
    # box: tall curved back on the left, low front curling up on the right
    bx = (f'M{n(x)} {n(y + bh)} C{n(x - w * 0.06)} {n(y + bh * 0.5)} {n(x - w * 0.02)} {n(y)} {n(x + w * 0.12)} {n(y)} '
          f'C{n(x + w * 0.2)} {n(y)} {n(x + w * 0.22)} {n(y + bh * 0.3)} {n(x + w * 0.3)} {n(y + bh * 0.38)} '
          f'L{n(x + w * 0.78)} {n(y + bh * 0.44)} C{n(x + w * 0.9)} {n(y + bh * 0.4)} {n(x + w * 0.98)} {n(y + bh * 0.2)} {n(x + w)} {n(y + bh * 0.3)} '
          f'C{n(x + w * 1.02)} {n(y + bh * 0.7)} {n(x + w * 0.9)} {n(y + bh)} {n(x + w * 0.8)} {n(y + bh)} Z')
    o.append(path(bx, fill=sk['body'], stroke=INK, sw=OUT + 0.6, lj='round'))
    o.append(path(f'M{n(x + w * 0.04)} {n(y + bh * 0.8)} C{n(x + w * 0.3)} {n(y + bh * 0.9)} {n(x + w * 0.6)} {n(y + bh * 0.9)} {n(x + w * 0.86)} {n(y + bh * 0.82)}',
                  stroke=sk['dark'], sw=bh * 0.18, lc='round', op=0.7))
    o.append(path(f'M{n(x + w * 0.06)} {n(y + bh * 0.2)} C{n(x + w * 0.02)} {n(y + bh * 0.5)} {n(x + w * 0.04)} {n(y + bh * 0.7)} {n(x + w * 0.1)} {n(y + bh * 0.8)}',
                  stroke=sk['light'], sw=3, lc='round', op=0.8))
    # trim swirl
    o.append(path(f'M{n(x + w * 0.34)} {n(y + bh * 0.62)} C{n(x + w * 0.45)} {n(y + bh * 0.5)} {n(x + w * 0.55)} {n(y + bh * 0.74)} {n(x + w * 0.66)} {n(y + bh * 0.6)}',
                  stroke=sk['trim'], sw=3, lc='round'))
    o.append(circle(x + w * 0.14, y + bh * 0.42, bh * 0.09, fill=sk['trim'], stroke=INK, sw=1.2))
    if sk.get('ice'):
        rnd = seeded(seed)
        for i in range(6):
            ix = x + w * (0.3 + 0.1 * i)
            il = 4 + 7 * rnd.random()
            o.append(poly([(ix - 3, y + bh - 1), (ix + 3, y + bh - 1), (ix, y + bh + il)], fill='#e8f8ff', stroke='#6aaed0', sw=1))
        o.append(snowflake(x + w * 0.5, y + bh * 0.62, bh * 0.14, SNOW, op=0.9))
    return ''.join(o)


def santa_seated(suit, x, y, s=1.0, arm_fwd=True):
    """Santa from the side, sitting, looking right; (x, y) = his seat."""
    c, cd, cl = suit
    o = [path('M-20 0 C-24 -26 -16 -44 2 -46 C18 -46 24 -28 22 0 Z', fill=c, stroke=INK, sw=OUT),
         path('M-22 -6 L22 -6 L22 0 L-22 0 Z', fill=SNOW, stroke=INK, sw=1.5),
         rect(-21, -20, 43, 6, fill=INK),
         # head
         path('M-2 -52 C-4 -34 6 -26 16 -24 C24 -28 28 -40 24 -52 Z', fill=SNOW, stroke=INK, sw=OUT),
         ellipse(8, -54, 13, 12, fill=SKIN, stroke=INK, sw=OUT),
         path('M-6 -58 C-8 -76 14 -82 24 -64 L20 -58 Z', fill=c, stroke=INK, sw=OUT, lj='round'),
         path('M-4 -62 C-12 -70 -24 -66 -28 -56', stroke=INK, sw=9, lc='round'),
         path('M-4 -62 C-12 -70 -24 -66 -28 -56', stroke=c, sw=5.5, lc='round'),
         circle(-29, -53, 5.5, fill=SNOW, stroke=INK, sw=1.8),
         path('M-8 -60 C2 -64 16 -64 24 -58 L24 -52 C16 -57 2 -57 -8 -53 Z', fill=SNOW, stroke=INK, sw=1.8),
         circle(15, -53, 2, fill=INK), circle(12, -47, 3, fill='#f08a8a', op=0.7),
         ellipse(22, -48, 3.6, 3, fill='#e98a73', stroke=INK, sw=1.2),
         path('M12 -42 C17 -46 22 -44 26 -42 C22 -39 16 -38 12 -42 Z', fill=SNOW, stroke=INK, sw=1.4)]
    if arm_fwd:
        o += [path('M2 -34 C14 -30 24 -26 34 -28', stroke=INK, sw=13, lc='round'),
              path('M2 -34 C14 -30 24 -26 34 -28', stroke=c, sw=9, lc='round'),
              circle(36, -28, 5.5, fill=INK)]
    return g(o, f'translate({n(x)},{n(y)}) scale({n(s)})')


def sack_of_gifts(x, y, s=1.0):
    o = [path('M-26 10 C-34 -8 -26 -30 0 -32 C26 -30 32 -8 26 10 Z', fill='#a8743f', stroke=INK, sw=OUT),
         path('M-12 -26 C-6 -20 6 -20 12 -26', stroke=INK, sw=2),
         gift_box(-10, -36, 18, 16, GREEN, RED, sw=1.5), gift_box(8, -38, 16, 18, BLUE, GOLD, sw=1.5),
         path('M-20 -4 C-18 -14 -10 -20 -4 -22', stroke='#d8a874', sw=3, lc='round', op=0.8)]
    return g(o, f'translate({n(x)},{n(y)}) scale({n(s)})')


def flames(x, y, fr, s=1.0):
    k = [1.0, 1.25, 0.9, 1.15][fr % 4]
    o = [path(f'M0 -14 C-30 -16 -56 -8 -{n(80 * k)} 0 C-56 8 -30 16 0 14 Z', fill='#ff6a1a', op=0.9),
         path(f'M0 -9 C-20 -10 -38 -5 -{n(56 * k)} 0 C-38 5 -20 10 0 9 Z', fill='#ffc21a'),
         path(f'M0 -4 C-10 -5 -20 -2 -{n(30 * k)} 0 C-20 2 -10 5 0 4 Z', fill='#fff6c8')]
    return g(o, f'translate({n(x)},{n(y)}) scale({n(s)})')


def speed_lines(x, y, w, fr, col=SNOW):
    rnd = seeded(fr + 3)
    o = []
    for i in range(5):
        yy = y + i * 14 + rnd.random() * 6
        xx = x + rnd.random() * w * 0.3
        o.append(line(xx, yy, xx + w * (0.35 + 0.3 * rnd.random()), yy, col, 3, op=0.7))
    return ''.join(o)


def santa_sleigh(d, fr, sk, n_deer=2, tilt=0, driver='santa', elf_cols=None, W=500, H=200):
    """Santa (or an elf) in a sleigh pulled by reindeer, facing right, in a W x H box."""
    o = []
    turbo = sk.get('turbo')
    DW = 500 if n_deer == 2 else 400
    deer = [(250, 36, 1.15), (352, 50, 1.15)] if n_deer == 2 else [(232, 40, 1.32)]
    if turbo:
        o.append(flames(22, 140, fr, 1.1))
        o.append(speed_lines(-10, 60, 120, fr))
    # harness lines to each reindeer's collar
    for (dx, dy, ds) in deer:
        hx, hy = dx + 86 * ds, dy + (12 + 44) * ds
        o.append(path(f'M172 106 C{n((172 + hx) / 2)} 96 {n((172 + hx) / 2)} {n(hy + 10)} {n(hx)} {n(hy)}', stroke=INK, sw=2.4))
        o.append(path(f'M172 106 C{n((172 + hx) / 2)} 96 {n((172 + hx) / 2)} {n(hy + 10)} {n(hx)} {n(hy)}', stroke=GOLD, sw=1.1, op=0.8))
    for i, (dx, dy, ds) in enumerate(deer):
        f2 = (fr + 2 * i) % 4
        o.append(g(reindeer(f2, body=sk['deer'], light=sk['deer_l'], dark=sk['deer_d'], gallop=True),
                   f'translate({dx},{dy}) scale({n(ds)})'))
    if driver == 'santa':
        o.append(sack_of_gifts(62, 96, 1.2))
        o.append(santa_seated(SUITS[''], 128, 112, 1.05))
    else:
        o.append(g(elf_seated(elf_cols or ELF['green']), 'translate(112,116) scale(1.45)'))
    o.append(sleigh_body(sk, 20, 84, 190, 92, seed=fr + 1))
    inner = g(''.join(o), f'translate({DW / 2},100) scale(0.9) translate({-DW / 2},-100)')
    if tilt:
        inner = g(inner, f'rotate({n(tilt)} {DW / 2} 100)')
    d += g(inner, f'scale({n(W / DW)},{n(H / 200)})')


def elf_seated(tunic):
    t, td, tl = tunic
    o = [path('M-16 0 C-18 -20 -12 -34 2 -34 C14 -34 18 -20 16 0 Z', fill=t, stroke=INK, sw=OUT),
         path('M-12 -32 L-6 -26 L0 -32 L6 -26 L12 -32 L10 -36 L-10 -36 Z', fill=RED, stroke=INK, sw=1.4, lj='round'),
         ellipse(6, -46, 12, 11, fill=SKIN, stroke=INK, sw=OUT),
         path('M-5 -48 L-16 -54 L-5 -40 Z', fill=SKIN, stroke=INK, sw=1.6, lj='round'),
         circle(11, -47, 2, fill=INK), circle(10, -41, 2.6, fill='#f08a8a', op=0.7),
         path('M-8 -52 C-8 -70 8 -76 26 -72 C18 -68 18 -60 20 -52 Z', fill=RED, stroke=INK, sw=OUT, lj='round'),
         rect(-9, -55, 30, 6, rx=3, fill=SNOW, stroke=INK, sw=1.4),
         circle(27, -72, 4, fill=GOLD, stroke=INK, sw=1.4),
         path('M4 -26 C16 -24 26 -22 36 -26', stroke=INK, sw=11, lc='round'),
         path('M4 -26 C16 -24 26 -22 36 -26', stroke=t, sw=7, lc='round'),
         circle(38, -26, 4.5, fill=SKIN, stroke=INK, sw=1.5)]
    return ''.join(o)


SLEIGH_SETS = {'spriTrineoSanta': 'std', 'spriTrineoSantaIce': 'ice', 'spriTrineoSantaFrozen': 'frozen', 'spriTrineoSantaTurbo': 'turbo'}


def _flying(skin, tilt):
    def f(d, fr):
        santa_sleigh(d, fr, SKINS[skin], 2, tilt)
    return f


for _nm, _sk in SLEIGH_SETS.items():
    art(_nm)(_flying(_sk, 0))
    art(_nm + 'Down')(_flying(_sk, 8))
    art(_nm + 'Up')(_flying(_sk, -8))

RACING = {'sprTrineoCarreras': ('std', 'santa', None), 'sprTrineoCarrerasIce': ('ice', 'santa', None),
          'sprTrineoCarrerasFrozen': ('frozen', 'santa', None), 'sprTrineoCarrerasFrozenTurbo': ('turbo', 'santa', None)}

ELF_SKINS = {
    'elf_green': dict(SKINS['std'], body='#2e9c4f', dark='#176a32', light='#7bd88f', trim=GOLD),
    'elf_blue': dict(SKINS['std'], body='#2a7fc8', dark='#123f70', light='#7cc4f0', trim=SNOW),
    'elf_ice': dict(SKINS['ice']),
    'elf_ice2': dict(SKINS['ice'], body='#b7e4f7', dark='#5aa0c8', light=SNOW, trim='#7fd0ff'),
}


def _racing(skin, driver, elf):
    def f(d, fr):
        santa_sleigh(d, fr, SKINS[skin] if skin in SKINS else ELF_SKINS[skin], 1, 0, driver, elf, d.w, d.h)
    return f


for _nm, (_sk, _dr, _el) in RACING.items():
    art(_nm)(_racing(_sk, _dr, _el))

ELF_SLEIGHS = {'sprDuendeTrineo': ('elf_green', ELF['red'], False, False),
               'sprDuendeTrineoIzq': ('elf_green', ELF['red'], False, True),
               'sprDuendeTrineoDos': ('elf_blue', ELF['green'], False, False),
               'sprDuendeTrineoIce': ('elf_ice', ELF['green'], False, False),
               'sprDuendeTrineoIceIzq': ('elf_ice', ELF['green'], False, True),
               'sprDuendeTrineoIceTurbo': ('elf_ice', ELF['green'], True, False),
               'sprDuendeTrineoDosIce': ('elf_ice2', ELF['red'], False, False),
               'sprDuendeTrineoDosIceTurbo': ('elf_ice2', ELF['red'], True, False)}


def _elf_sleigh(skin, tunic, turbo, left):
    def f(d, fr):
        sk = dict(ELF_SKINS[skin])
        if turbo:
            sk['turbo'] = True
        from svg import Doc
        tmp = Doc(d.w, d.h)
        tmp.defs = d.defs
        santa_sleigh(tmp, fr, sk, 1, 0, 'elf', tunic, d.w, d.h)
        inner = ''.join(tmp.body)
        d += mirror(d.w, inner) if left else inner
    return f


for _nm, _args in ELF_SLEIGHS.items():
    art(_nm)(_elf_sleigh(*_args))


def elf_rider(tunic, hat):
    t, td, tl = tunic
    h = hat[0]
    return g([path('M-14 0 C-16 -18 -10 -30 2 -30 C12 -30 16 -18 14 0 Z', fill=t, stroke=INK, sw=OUT),
              path('M-2 -4 C4 6 6 12 4 18', stroke=INK, sw=10, lc='round'), path('M-2 -4 C4 6 6 12 4 18', stroke=td, sw=6.5, lc='round'),
              path('M-2 16 L12 16 C14 22 6 24 -2 22 Z', fill=INK),
              ellipse(4, -40, 11, 10, fill=SKIN, stroke=INK, sw=OUT),
              path('M-6 -42 L-16 -48 L-6 -35 Z', fill=SKIN, stroke=INK, sw=1.6, lj='round'),
              circle(9, -41, 2, fill=INK),
              path('M-8 -46 C-8 -62 8 -68 24 -64 C16 -60 16 -52 18 -46 Z', fill=h, stroke=INK, sw=OUT, lj='round'),
              rect(-9, -49, 28, 6, rx=3, fill=SNOW, stroke=INK, sw=1.4),
              circle(25, -64, 4, fill=GOLD, stroke=INK, sw=1.4),
              path('M4 -20 C14 -18 20 -20 26 -26', stroke=INK, sw=10, lc='round'),
              path('M4 -20 C14 -18 20 -20 26 -26', stroke=t, sw=6.5, lc='round')], 'translate(56,38)')


def _elf_reno(ice, turbo=False):
    def f(d, fr):
        kw = dict(body='#e9f4fb', light=SNOW, dark='#9fb7c8', antler='#bfeaff', nose='#49c6ff') if ice else {}
        rider = elf_rider(ELF['blue'] if ice else ELF['green'], ELF['red'])
        inner = reindeer(fr, gallop=True, rider=rider, **kw)
        d += g(inner, f'translate(6,44) scale({n((d.w - 12) / 110)},{n((d.h - 50) / 100)})')
        # saddle blanket
    return f


art('sprDuendeReno')(_elf_reno(False))
art('sprDuendeRenoIce')(_elf_reno(True))


# ---------------------------------------------------------------- crashes and explosion

CRASH = {'sprTrineoAccidentado': 'std', 'sprTrineoAccidentadoIce': 'ice', 'sprTrineoAccidentadoFrozen': 'frozen'}


@art(*CRASH)
def _crash(d, fr):
    sk = SKINS[CRASH[d.name]]
    o = []
    # The tipped sleigh lies whole inside the picture, its lowest corner on
    # its shadow, so it rests on the street instead of sinking into it.
    o.append(ellipse(150, 150, 120, 9, fill='#000000', op=0.2))
    o.append(g(sleigh_body(sk, 0, 0, 170, 84), 'translate(65,40) rotate(-18 85 42)'))
    o.append(g(gift_box(0, 0, 26, 22, GREEN, RED, sw=1.6), 'translate(250,136) rotate(18)'))
    o.append(g(gift_box(0, 0, 22, 20, BLUE, GOLD, sw=1.6), 'translate(40,140) rotate(-30)'))
    o.append(g(gift_box(0, 0, 18, 16, RED, GOLD, sw=1.4), 'translate(212,146) rotate(-8)'))
    # dizzy stars
    for i in range(3):
        a = math.radians(fr * 30 + i * 120)
        o.append(star(150 + 34 * math.cos(a), 40 + 10 * math.sin(a), 7, fill=GOLD, stroke=INK, sw=1.2))
    # smoke puffs rising
    for i in range(3):
        t = ((fr + i * 1.33) % 4) / 4
        o.append(circle(110 + 30 * i + 10 * t, 60 - 40 * t, 10 + 10 * t, fill='#7d8a99', op=0.55 * (1 - t)))
    d += g(o, f'scale({n(d.w / 300)},{n(d.h / 160)})')


@art('sprExplosion')
def _boom(d, fr):
    t = (fr + 1) / 8
    c = d.w / 2
    rnd = seeded(4)
    pts = []
    for i in range(18):
        a = i * math.pi * 2 / 18
        r = (30 + 44 * t) * (1.0 if i % 2 == 0 else 0.62 + 0.15 * rnd.random())
        pts.append((c + r * math.cos(a), c + r * math.sin(a)))
    fade = 1 - max(0, t - 0.5) * 1.6
    d += poly(pts, fill='#ff5a1a', op=fade, lj='round')
    inner = [(c + (x - c) * 0.68, c + (y - c) * 0.68) for x, y in pts]
    d += poly(inner, fill='#ffc21a', op=fade)
    d += circle(c, c, (14 + 20 * t) * (1 - t * 0.5), fill='#fff6c8', op=fade)
    for i in range(6):
        a = i * math.pi / 3 + 0.4
        r = 20 + 60 * t
        d += circle(c + r * math.cos(a), c + r * math.sin(a), 6 + 12 * t, fill='#6b6b78', op=0.7 * t * fade + 0.1)
    for i in range(8):
        a = i * math.pi / 4
        r = 40 + 36 * t
        d += star(c + r * math.cos(a), c + r * math.sin(a), 5, fill=GOLD_L, op=fade)
