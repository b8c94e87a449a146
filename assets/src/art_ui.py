"""Buttons, panels, messages, HUD icons and store tiles."""

import math

from reg import art
from svg import circle, ellipse, g, line, n, path, poly, rect, seeded, smooth_path, snowflake, star
from ui import (BLUE, BLUE_D, BLUE_L, CREAM, GOLD, GOLD_D, GOLD_L, GREEN, GREEN_D, GREEN_L, INK, PURPLE, RED,
                RED_D, RED_L, SKIN, SNOW, SNOW_S, clock_icon, coin, cookie, gift_box, holly_sprig, icon, milk_glass,
                panel, plate, snow_cap)


def bbox(d):
    return d.w, d.h


# ---------------------------------------------------------------- dims and bars

@art('sprPantallaNegra')
def _dim(d, fr):
    d += rect(0, 0, d.w, d.h, fill='#050a18', op=0.62)


@art('bNegro')
def _bnegro(d, fr):
    d += rect(0, 0, d.w, d.h, fill='#000000', op=0.72)


@art('sprPanelRecompensa')
def _reward_panel(d, fr):
    """The daily reward's card, drawn over the dialog's dark backdrop: a red
    card with a gold frame, a ribbon for the title, a glow behind the coin and
    a well at the bottom for the OK button."""
    w, h, r = d.w, d.h, 20
    d += rect(4, 8, w - 8, h - 8, rx=r, fill=INK, op=0.45)
    d += rect(0, 2, w, h - 4, rx=r, fill=d.lin([(0, GOLD_L), (0.5, GOLD), (1, GOLD_D)]))
    d += rect(5, 7, w - 10, h - 14, rx=r - 4, fill=d.lin([(0, '#b3132c'), (0.6, '#8c0c20'), (1, '#5e0816')]))
    # the ribbon behind the title
    d += rect(5, 7, w - 10, 38, rx=r - 4, fill=RED_D)
    d += rect(5, 28, w - 10, 17, fill=RED_D)
    d += line(12, 45, w - 12, 45, GOLD, 2, op=0.9)
    # the coin's glow and a ring of little stars
    d += circle(w / 2, 120, 50, fill=d.rad([(0, GOLD_L, 0.55), (1, GOLD, 0)]))
    for i in range(8):
        a = i / 8 * 2 * math.pi + 0.3
        d += star(w / 2 + 58 * math.cos(a), 120 + 40 * math.sin(a), 5 if i % 2 else 3.5, 1.8, fill=GOLD_L, op=0.85)
    # a few snowflakes on the card
    rnd = seeded(77)
    for i in range(7):
        x = 20 + (w - 40) * rnd.random()
        y = 70 + 110 * rnd.random()
        if abs(x - w / 2) > 62:
            d += snowflake(x, y, 5 + 4 * rnd.random(), SNOW, op=0.22)
    # the OK button's well
    d += rect(w / 2 - 74, 200, 148, 72, rx=22, fill='#000000', op=0.22)
    d += snow_cap(0, 2, w, r, seed=19, depth=9, lift=4)
    d += holly_sprig(26, 12, 1.0)
    d += holly_sprig(w - 26, 12, 1.0, flip=True)


@art('sprFondoPausa')
def _pause_bg(d, fr):
    d += rect(0, 0, d.w, d.h, fill='#071633', op=0.74)
    rnd = seeded(41)
    for i in range(26):
        x, y = rnd.random() * d.w, rnd.random() * d.h
        d += snowflake(x, y, 4 + 7 * rnd.random(), SNOW, op=0.25 + 0.35 * rnd.random())
    d += rect(0, 0, d.w, d.h, fill='none', stroke=GOLD, sw=6, op=0.5)


@art('sprBar')
def _bar(d, fr):
    face = d.lin([(0, RED_L), (0.45, RED), (1, RED_D)])
    d += rect(0, 0, d.w, d.h, rx=d.h / 2, fill=face)
    d += rect(d.h / 2, 3, d.w - d.h, d.h * 0.28, rx=d.h * 0.14, fill=SNOW, op=0.25)


@art('sprFondoAvisoGalletas')
def _aviso_bg(d, fr):
    face = d.lin([(0, '#23553a'), (1, '#0f3322')])
    d += rect(0, 0, d.w, d.h, rx=14, fill=face)
    d += rect(3, 3, d.w - 6, d.h - 6, rx=11, fill='none', stroke=GOLD, sw=3, op=0.85)


@art('sprPrice_Title_Bar')
def _title_bar(d, fr):
    face = d.lin([(0, GOLD_L), (0.5, GOLD), (1, '#c98a12')])
    d += rect(0, 0, d.w, d.h, rx=12, fill=face)
    d += rect(3, 3, d.w - 6, d.h - 6, rx=9, fill='none', stroke='#fff4c8', sw=3, op=0.9)


@art('sprEstatusBar')
def _status(d, fr):
    face = d.lin([(0, '#1c2f57'), (1, '#0b1731')])
    d += rect(0, 0, d.w, d.h, rx=d.h / 2, fill=face, op=0.92)
    d += rect(1.5, 1.5, d.w - 3, d.h - 3, rx=d.h / 2 - 1.5, fill='none', stroke=GOLD, sw=2, op=0.7)


# ---------------------------------------------------------------- buttons

def round_button(d, scheme, ic, seed=2):
    w, h = bbox(d)
    s = min(w, h)
    d += plate(d, 3, 5, w - 6, h - 8, scheme, r=(s - 8) / 2.2, seed=seed, depth=5)
    d += icon(ic, w / 2, h / 2 - 1, s * 0.3)


# The round buttons: image, colour scheme, icon.
for _name, _scheme, _icon in (
        ('sprEntendido', 'green', 'check'),
        ('sprBotonPausa', 'red', 'pause'),
        ('sprBotonControles', 'blue', 'joystick'),
        ('sprSonido', 'green', 'speaker'),
        ('sprMute', 'night', 'mute'),
        ('sprNube', 'blue', 'cloud'),
        ('sprNubeActiva', 'green', 'cloud_on'),
        ('sprRecordatorio', 'blue', 'bell'),
        ('sprRecordatorioActivo', 'green', 'bell_on'),
        ('sprBtnMarcador', 'blue', 'cup')):
    art(_name)(lambda d, fr, scheme=_scheme, ic=_icon: round_button(d, scheme, ic))


@art('sprMenu')
def _menu(d, fr):
    w, h = bbox(d)
    d += plate(d, 4, 6, w - 8, h - 10, 'red', r=24, seed=8)
    d += icon('pause', 48, h / 2, 22)
    for i in range(3):
        d += rect(96, 24 + i * 12, 80, 7, rx=3.5, fill=SNOW)


@art('sprOkButton')
def _ok(d, fr):
    d += plate(d, 2, 4, d.w - 4, d.h - 6, 'green', seed=4)


@art('sprReiniciar')
def _retry(d, fr):
    d += plate(d, 3, 6, d.w - 6, d.h - 9, 'blue', seed=6)
    d += icon('retry', d.w / 2, 30, 17)


@art('sprSiguiente')
def _next(d, fr):
    d += plate(d, 3, 6, d.w - 6, d.h - 9, 'green', seed=7)
    d += icon('next', d.w / 2, 30, 15)


@art('sprSalir')
def _exit(d, fr):
    d += plate(d, 3, 6, d.w - 6, d.h - 9, 'red', seed=9)
    d += icon('exit', d.w / 2, 31, 16)


@art('sprBtnRegresar')
def _back(d, fr):
    d += plate(d, 3, 5, d.w - 6, d.h - 8, 'red', seed=10)
    d += icon('back', 36, d.h / 2 - 1, 18)


TITLE_ICONS = {'sprBtnModoHistoria': ('red', 'book'), 'sprBtnTienda': ('gold', 'bag'),
               'sprBtnTrineo': ('blue', 'sleigh'), 'sprBtnNiveles': ('green', 'grid'),
               'sprBtnCopa': ('purple', 'cup')}


@art(*TITLE_ICONS)
def _title_btn(d, fr):
    scheme, ic = TITLE_ICONS[d.name]
    d += plate(d, 3, 6, d.w - 6, d.h - 9, scheme, r=24, seed=len(d.name))
    d += circle(38, d.h / 2 - 1, 25, fill='#000000', op=0.18)
    d += icon(ic, 38, d.h / 2 - 1, 19)


DIALOG = {'sprContinuar': 'green', 'sprDesdeInicio': 'blue', 'sprBtnAdelante': 'green', 'sprCancelar': 'red'}


@art(*DIALOG)
def _dialog_btn(d, fr):
    d += plate(d, 4, 8, d.w - 8, d.h - 12, DIALOG[d.name], r=30, seed=len(d.name) + 3)


@art('sprBtnReset')
def _reset(d, fr):
    d += plate(d, 2, 3, d.w - 4, d.h - 5, 'gold', r=16, seed=12, depth=4)
    d += icon('retry', 16, d.h / 2, 9, col=INK)


@art('sprBtnDejar')
def _dejar(d, fr):
    d += plate(d, 6, 12, d.w - 12, d.h - 18, 'green', r=50, seed=13, depth=10)
    d += circle(72, d.h / 2 + 2, 52, fill='#000000', op=0.18)
    d += g(gift_box(72, d.h / 2 + 8, 62, 58, RED, GOLD, sw=3))


STATION = {'sprMake_dought_es': ('gold', 'bowl'), 'sprBake_es': ('red', 'oven'), 'sprDecorate_es': ('purple', 'bag')}


@art(*STATION)
def _station(d, fr):
    # A thumb-sized key: the station's tool above, its word below (the
    # manifest's textbox).
    scheme, ic = STATION[d.name]
    d += plate(d, 3, 5, d.w - 6, d.h - 8, scheme, r=22, seed=len(d.name))
    d += circle(d.w / 2, 31, 23, fill='#000000', op=0.2)
    art = ''
    if ic == 'bowl':
        art += path('M10 34 L54 34 C54 52 44 58 32 58 C20 58 10 52 10 34 Z', fill=SNOW, stroke=INK, sw=2.5)
        art += ellipse(32, 34, 22, 5, fill='#f0d9a0', stroke=INK, sw=2)
        art += line(38, 36, 52, 12, "#6b4424", 4)
        art += ellipse(53, 12, 4, 7, fill='#b58553', stroke=INK, sw=1.5, transform='rotate(30 53 12)')
    elif ic == 'oven':
        art += rect(12, 16, 40, 40, rx=5, fill='#d8d8e0', stroke=INK, sw=2.5)
        art += rect(17, 28, 30, 22, rx=3, fill='#ff9a2e', stroke=INK, sw=2)
        art += rect(19, 30, 26, 8, rx=2, fill='#ffd25e', op=0.8)
        for x in (20, 30, 40):
            art += circle(x, 22, 2.5, fill=INK)
    else:
        art += path('M14 50 L30 18 L42 24 L30 56 Z', fill=SNOW, stroke=INK, sw=2.5, lj='round')
        art += path('M30 18 L42 24 L46 14 L36 10 Z', fill=RED, stroke=INK, sw=2, lj='round')
        art += circle(18, 56, 3, fill='#fbe3ef', stroke=INK, sw=1)
        art += circle(26, 60, 2.5, fill='#fbe3ef', stroke=INK, sw=1)
    # The tool was drawn about (32, 35); it stands centred over the word.
    d += g(art, transform=f'translate({n(d.w / 2)} 31) scale(0.78) translate(-32 -35)')


@art('sprESMX', 'sprENUS')
def _flag(d, fr):
    w, h = bbox(d)
    d += plate(d, 3, 4, w - 6, h - 6, 'night', r=18, seed=15, cap=False)
    fx, fy, fw, fh = 18, 12, w - 36, 46
    if d.name == 'sprESMX':
        d += rect(fx, fy, fw / 3, fh, fill='#006847')
        d += rect(fx + fw / 3, fy, fw / 3, fh, fill=SNOW)
        d += rect(fx + 2 * fw / 3, fy, fw / 3, fh, fill='#ce1126')
        cx, cy = fx + fw / 2, fy + fh / 2
        d += ellipse(cx, cy + 3, 9, 4, fill='none', stroke='#3a7d3a', sw=2)
        d += path(f'M{n(cx - 6)} {n(cy + 2)} C{n(cx - 6)} {n(cy - 8)} {n(cx + 5)} {n(cy - 9)} {n(cx + 6)} {n(cy + 1)} Z', fill='#8a5a2b')
        d += circle(cx + 4, cy - 6, 2.5, fill='#8a5a2b')
    else:
        for i in range(7):
            d += rect(fx, fy + i * fh / 7, fw, fh / 14, fill='#b22234')
            d += rect(fx, fy + i * fh / 7 + fh / 14, fw, fh / 14, fill=SNOW)
        d += rect(fx, fy, fw * 0.42, fh * 0.54, fill='#3c3b6e')
        for i in range(3):
            for j in range(4):
                d += star(fx + 5 + j * 10, fy + 5 + i * 8, 2.6, 1.1, fill=SNOW)
    d += rect(fx, fy, fw, fh, fill='none', stroke=INK, sw=2)
    d += rect(fx, fy, fw, fh * 0.45, fill=SNOW, op=0.12)
    d += snow_cap(fx - 4, fy, fw + 8, 8, seed=16, depth=5, lift=3)


# ---------------------------------------------------------------- joystick

@art('sprNArea')
def _narea(d, fr):
    c = d.w / 2
    ring = d.rad([(0, SNOW, 0.05), (0.7, '#9fd2f2', 0.28), (1, '#2a7fc8', 0.5)])
    d += circle(c, c, c - 3, fill=ring, stroke=SNOW, sw=3, op=0.85)
    for a in range(4):
        ang = math.radians(a * 90)
        x, y = c + (c - 18) * math.cos(ang), c + (c - 18) * math.sin(ang)
        pts = [(x + 8 * math.cos(ang), y + 8 * math.sin(ang)),
               (x + 7 * math.cos(ang + 2.2), y + 7 * math.sin(ang + 2.2)),
               (x + 7 * math.cos(ang - 2.2), y + 7 * math.sin(ang - 2.2))]
        d += poly(pts, fill=SNOW, op=0.75)
    d += snowflake(c, c, 16, SNOW, op=0.35)


@art('sprNControl')
def _nctrl(d, fr):
    c = d.w / 2
    knob = d.rad([(0, '#ff8a98'), (0.55, RED), (1, RED_D)], cx=0.4, cy=0.35, r=0.65)
    d += circle(c, c + 3, c - 4, fill='#000000', op=0.25)
    d += circle(c, c, c - 4, fill=knob, stroke=SNOW, sw=3)
    d += circle(c - 8, c - 9, 7, fill=SNOW, op=0.45)


# ---------------------------------------------------------------- icons

@art('sprSantaCoin50')
def _coin(d, fr):
    d += coin(d, d.w / 2, d.h / 2 - 1, d.w / 2 - 3)


@art('sprRelojMarcador')
def _clock(d, fr):
    d += clock_icon(d, 14, 15, 11)


@art('spMarcadorRegalos')
def _giftmark(d, fr):
    d += gift_box(15, 17, 22, 19, RED, GOLD, sw=1.6)


@art('sprGalletaMarcador')
def _cookiemark(d, fr):
    d += cookie(d, 15, 15, 12, bite=True, icing=False)


@art('sprLetter')
def _letter(d, fr):
    d += rect(2, 2, 24, 18, rx=2, fill=SNOW, stroke=INK, sw=1.6)
    d += path('M2 2 L14 12 L26 2', stroke=INK, sw=1.6, lj='round')
    d += circle(21, 15, 3, fill=RED)


# Invisible boxes: zones, limits and walls, and the collision bodies of
# sleighs and racers. Never drawn; faint magenta where a preview shows them.
@art('sprZona', 'sprLimite', 'sprMascaraTrineoSanta', 'sprMascaraTrineoCarreras', 'sprMascaraDuendeReno',
     'sprMascaraTiendaSanta', 'sprMascaraTiendaTrineo', 'sprMascaraTiendaCarreras', 'sprMascaraTrineoExtremo')
def _zona(d, fr):
    d += rect(0, 0, d.w, d.h, fill='#ff00ff', op=0.25)


@art('sprNieveMenu')
def _nieve(d, fr):
    d += circle(50, 50, 44, fill=d.rad([(0, '#bfe6ff', 0.8), (1, '#2a7fc8', 0)]))
    d += snowflake(50, 50, 34, SNOW, sw=4)
    d += snowflake(50, 50, 34, BLUE_L, sw=1.5)


@art('sprControles')
def _controles(d, fr):
    w, h = bbox(d)
    d += panel(d, 4, 8, w - 8, h - 12, 'ice', seed=21, holly=False)
    # left: the stick with a finger dragging it
    ox = [0, 8, 0, -8][fr]
    d += circle(105, 115, 46, fill=BLUE_L, op=0.45, stroke=BLUE, sw=3)
    d += circle(105 + ox, 115, 22, fill=RED, stroke=INK, sw=2.5)
    d += g(finger_at(112 + ox, 130))
    d += poly([(40, 115), (52, 107), (52, 123)], fill=BLUE, op=0.8)
    d += poly([(170, 115), (158, 107), (158, 123)], fill=BLUE, op=0.8)
    # right: a button being tapped
    press = fr % 2
    d += plate(d, 250, 72 + press * 3, 110, 80 - press * 3, 'green', r=26, seed=23)
    d += icon('check', 305, 108 + press * 2, 16)
    d += g(finger_at(318, 128 + (0 if press else 8)))
    if press:
        for r in (10, 16):
            d += circle(318, 110, r, fill='none', stroke=GOLD, sw=2.5, op=0.8)


def finger_at(x, y):
    from ui import finger
    return finger(x, y + 18, 1.3)


# ---------------------------------------------------------------- message panels

MESSAGES = {'sprGanaste': 'win', 'sprSeAcaboTiempo': 'ice', 'sprPerdisteGalletas': 'lose',
            'sprPerdisteCarrera': 'lose', 'sprNoDespego': 'ice', 'sprNoRegalos': 'lose', 'sprAccidente': 'lose',
            'sprchoque': 'lose', 'sprGanasteFinal': 'gold'}


@art(*MESSAGES)
def _message(d, fr):
    kind = MESSAGES[d.name]
    w, h = bbox(d)
    d += panel(d, 0, 6, w, h - 6, kind, seed=len(d.name) * 3, holly=True)
    badge = {'win': (GOLD, 'star'), 'ice': (BLUE, 'clock'), 'lose': (RED, 'bang'), 'gold': (GOLD, 'star')}[kind]
    cx = w / 2
    d += circle(cx, 12, 15, fill=badge[0], stroke=INK, sw=2)
    if badge[1] == 'star':
        d += star(cx, 13, 10, 4.5, fill=SNOW)
    elif badge[1] == 'clock':
        d += circle(cx, 12, 9, fill=SNOW)
        d += line(cx, 12, cx, 6, INK, 2)
        d += line(cx, 12, cx + 5, 14, INK, 2)
    else:
        d += rect(cx - 2.5, 3, 5, 12, rx=2.5, fill=SNOW)
        d += circle(cx, 19.5, 2.8, fill=SNOW)
    if kind in ('win', 'gold'):
        rnd = seeded(7)
        for i in range(10):
            x = 40 + rnd.random() * (w - 80)
            y = 30 + rnd.random() * (h - 60)
            if abs(x - cx) < 150 and 40 < y < h - 30:
                continue
            d += star(x, y, 4 + 3 * rnd.random(), fill=GOLD_L, op=0.7)


def instructions(d, kind, ok_box, art_box, pic, seed=31):
    w, h = bbox(d)
    d += panel(d, 0, 6, w, h - 6, kind, seed=seed)
    # a soft well where the OK button lands
    x, y, bw, bh = ok_box
    d += rect(x - 6, y - 6, bw + 12, bh + 12, rx=18, fill='#000000', op=0.08)
    if art_box:
        ax, ay, aw, ah = art_box
        d += rect(ax, ay, aw, ah, rx=14, fill=SNOW, op=0.55)
        d += g(pic(ax, ay, aw, ah))


def pic_icons(names, cols=None):
    def f(x, y, w, h):
        out = []
        k = len(names)
        for i, nm in enumerate(names):
            cx = x + w * (i + 0.5) / k
            col = (cols or {}).get(nm, {'joystick': RED, 'sleigh': RED, 'arrows': BLUE, 'letter': SNOW}.get(nm, SNOW))
            out.append(icon(nm, cx, y + h / 2, min(w / k, h) * 0.36, col=col, dark=INK))
        return ''.join(out)
    return f


def pic_stack(names):
    def f(x, y, w, h):
        out = []
        k = len(names)
        for i, nm in enumerate(names):
            cy = y + h * (i + 0.5) / k
            out.append(circle(x + w / 2, cy, min(w, h / k) * 0.36, fill=BLUE, op=0.9))
            out.append(icon(nm, x + w / 2, cy, min(w, h / k) * 0.24))
        return ''.join(out)
    return f


@art('sprInstTaller')
def _inst_taller(d, fr):
    # OK lands top right (panel coords 320..440, 5..65); words below.
    def pic(x, y, w, h):
        out = [gift_box(x + 36, y + h / 2 + 3, 34, 30, RED, GOLD),
               poly([(x + 66, y + h / 2 - 7), (x + 86, y + h / 2 + 1), (x + 66, y + h / 2 + 9)], fill=GREEN),
               path(f'M{n(x + 104)} {n(y + h - 8)} C{n(x + 96)} {n(y + 22)} {n(x + 112)} {n(y + 10)} {n(x + 128)} {n(y + 10)} '
                    f'C{n(x + 144)} {n(y + 10)} {n(x + 160)} {n(y + 22)} {n(x + 152)} {n(y + h - 8)} Z',
                    fill='#a8743f', stroke=INK, sw=2.2),
               path(f'M{n(x + 114)} {n(y + 14)} C{n(x + 120)} {n(y + 4)} {n(x + 136)} {n(y + 4)} {n(x + 142)} {n(y + 14)}',
                    stroke=INK, sw=2.2),
               star(x + 196, y + h / 2, 9, fill=GOLD, stroke=INK, sw=1.2),
               star(x + 224, y + h / 2 - 6, 6, fill=GOLD, stroke=INK, sw=1)]
        out.append(circle(x + 262, y + h / 2, 13, fill=RED, stroke=INK, sw=1.5))
        out.append(path(f'M{n(x + 256)} {n(y + h / 2)} l5 5 l9 -10', stroke=SNOW, sw=2.6, lc='round', lj='round'))
        return ''.join(out)
    instructions(d, 'cream', (320, 9, 120, 60), (16, 16, 290, 58), pic)


@art('sprInstCorreo')
def _inst_correo(d, fr):
    instructions(d, 'cream', (116, 159, 134, 66), (20, 24, 230, 120), pic_icons(['joystick', 'letter', 'sleigh']))


@art('sprInstGalletas')
def _inst_galletas(d, fr):
    def pic(x, y, w, h):
        return ''.join([cookie_mini(x + w / 2, y + 28), ])
    instructions(d, 'cream', (-30, 103, 134, 66), (10, 20, 104, 76), lambda x, y, w, h: cookie_pic(d, x, y, w, h))


def cookie_mini(x, y):
    return circle(x, y, 14, fill='#c98a4a', stroke=INK, sw=2)


def cookie_pic(d, x, y, w, h):
    return cookie(d, x + w / 2, y + h / 2, min(w, h) * 0.38)


@art('sprInstCarreras')
def _inst_carreras(d, fr):
    instructions(d, 'cream', (-25, 165, 134, 66), (10, 22, 104, 130), pic_stack(['joystick', 'gift']))


@art('sprInstVilla')
def _inst_villa(d, fr):
    instructions(d, 'cream', (97, 118, 106, 52), (24, 190, 190, 110), pic_icons(['joystick', 'gift']))


@art('sprInstDespegar')
def _inst_desp(d, fr):
    instructions(d, 'cream', (75, 46, 120, 60), (24, 126, 180, 100), lambda x, y, w, h: arrows_pic(x, y, w, h, 'up'))


def arrows_pic(x, y, w, h, second):
    out = []
    for i, dirn in enumerate(['right', second]):
        cx = x + w * (0.28 + 0.44 * i)
        cy = y + h / 2
        out.append(circle(cx, cy, 30, fill=GREEN if i == 0 else BLUE, stroke=INK, sw=2))
        rot = {'right': 0, 'up': -90, 'down': 90}[dirn]
        out.append(poly([(cx + 16 * math.cos(math.radians(rot)), cy + 16 * math.sin(math.radians(rot))),
                         (cx + 12 * math.cos(math.radians(rot + 130)), cy + 12 * math.sin(math.radians(rot + 130))),
                         (cx + 12 * math.cos(math.radians(rot - 130)), cy + 12 * math.sin(math.radians(rot - 130)))],
                        fill=SNOW, lj='round'))
    return ''.join(out)


@art('sprInstEntrega')
def _inst_entrega(d, fr):
    instructions(d, 'cream', (75, 150, 120, 60), (24, 30, 180, 100), pic_icons(['arrows', 'gift']))


@art('sprInstCasa')
def _inst_casa(d, fr):
    def pic(x, y, w, h):
        return cookie(d, x + w * 0.3, y + h / 2, 22) + milk_glass(d, x + w * 0.72, y + h / 2, 48)
    instructions(d, 'cream', (60, 81, 120, 60), (20, 156, 170, 80), pic)


@art('sprInstAterrizar')
def _inst_aterr(d, fr):
    instructions(d, 'cream', (38, 57, 120, 60), (16, 132, 150, 80), lambda x, y, w, h: arrows_pic(x, y, w, h, 'down'))


@art('sprSantaLleno', 'sprDebesTomar')
def _hint_panel(d, fr):
    w, h = bbox(d)
    d += panel(d, 0, 6, w, h - 6, 'ice', seed=len(d.name))
    if d.name == 'sprSantaLleno':
        d += g(gift_box(300, 115, 34, 30, RED, GOLD))
        d += circle(250, 115, 14, fill=RED, stroke=INK, sw=2)
        d += line(243, 108, 257, 122, SNOW, 3)
        d += line(257, 108, 243, 122, SNOW, 3)


@art('sprConversacion_es')
def _talk(d, fr):
    w, h = bbox(d)
    d += panel(d, 0, 6, w, h - 6, 'cream', seed=19, holly=False)
    # speech tail and Santa's face on the left
    d += circle(76, 104, 58, fill=SNOW, op=0.6)
    from art_chars import santa_face
    d += santa_face(d, 76, 110, 1.15)
    d += holly_sprig(w - 26, 16)


@art('sprVePorMas_es', 'sprLlevaCartas_es')
def _hint_bubble(d, fr):
    w, h = bbox(d)
    face = d.lin([(0, '#2e6b47'), (1, '#123a25')])
    d += rect(3, 5, w - 6, h - 10, rx=22, fill='#000000', op=0.3)
    d += rect(2, 2, w - 4, h - 10, rx=22, fill=face, stroke=GOLD, sw=3)
    d += snow_cap(2, 2, w - 4, 22, seed=len(d.name), depth=6)


@art('sprPreparando_es', 'sprNo_masa_es', 'sprNo_horneadas_es', 'sprNo_decorada_es')
def _notice(d, fr):
    # words only: the code draws the dark panel behind
    pass


@art('sprPausa')
def _pausa(d, fr):
    w, h = bbox(d)
    d += plate(d, 6, 8, w - 12, h - 12, 'red', r=34, seed=27, depth=8)
    d += holly_sprig(30, 14)
    d += holly_sprig(w - 30, 14, flip=True)


@art('comeee')
def _comeee(d, fr):
    w, h = bbox(d)
    rnd = seeded(5)
    pts = []
    for i in range(24):
        a = i * math.pi * 2 / 24
        r = 1.0 if i % 2 == 0 else 0.84
        pts.append((w / 2 + (w / 2 - 6) * r * math.cos(a), h / 2 + (h / 2 - 6) * r * math.sin(a)))
    d += path(smooth_path(pts, t=0.3), fill='#000000', op=0.3, transform='translate(3,4)')
    face = d.lin([(0, '#ffb347'), (1, '#e8541c')])
    d += path(smooth_path(pts, t=0.3), fill=face, stroke=INK, sw=3)


@art('sprLogoES')
def _logo(d, fr):
    from art_logo import logo
    logo(d)
