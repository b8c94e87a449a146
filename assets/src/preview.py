#!/usr/bin/env python3
"""Preview of the art as the game draws it.

    python3 assets/src/preview.py OUTDIR [PREFIX ...]

Rasterises every image (every frame) through SDL2_image (OUTDIR/svg2png),
composes the words of labelled images the way the window backend does
(docs/assets.md, "Images with words"), and writes contact sheets
OUTDIR/sheet-N.png.
"""

import os
import subprocess
import sys

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(HERE)
sys.path.insert(0, HERE)
from art import read_manifest  # noqa: E402


def read_tab(path):
    out = {}
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.rstrip('\n')
            if not line or line.startswith('#'):
                continue
            parts = line.split('\t')
            out[parts[0]] = parts[1:]
    return out


def wrap(draw, text, font, width):
    lines = []
    for piece in text.split('\\n'):
        words = piece.split(' ')
        cur = ''
        for w in words:
            t = w if not cur else cur + ' ' + w
            if draw.textlength(t, font=font) <= width or not cur:
                cur = t
            else:
                lines.append(cur)
                cur = w
        lines.append(cur)
    return lines


def compose(img, info, label, fonts, scale):
    font_name, colour, text = label
    path, size = fonts[font_name]
    a = info['attrs']
    if 'textbox' in a:
        x, y, w, h = (float(v) for v in a['textbox'].split(','))
    else:
        x, y, w, h = 0, 0, info['w'], info['h']
    m = 0.06 * min(w, h)
    x, y, w, h = (x + m) * scale, (y + m) * scale, (w - 2 * m) * scale, (h - 2 * m) * scale
    pt = float(a.get('labelsize', size))
    draw = ImageDraw.Draw(img)
    while True:
        px = max(6, int(round(pt * scale)))
        font = ImageFont.truetype(path, px)
        lines = wrap(draw, text, font, w)
        asc, desc = font.getmetrics()
        lh = asc + desc
        widest = max(draw.textlength(t, font=font) for t in lines)
        if (widest <= w and lh * len(lines) <= h) or pt <= 6:
            break
        pt -= 1
    top = y + (h - lh * len(lines)) / 2
    for i, t in enumerate(lines):
        tw = draw.textlength(t, font=font)
        draw.text((x + (w - tw) / 2, top + i * lh), t, font=font, fill=colour)
    return pt


def main(argv):
    out = argv[1]
    prefixes = argv[2:]
    man = read_manifest()
    labels = read_tab(os.path.join(ASSETS, 'labels'))
    fonts = {k: (v[0], float(v[1])) for k, v in read_tab(os.path.join(ASSETS, 'fonts')).items()}
    scale = 1
    tiles = []
    problems = []
    for name, info in man.items():
        if prefixes and not any(name.startswith(p) for p in prefixes):
            continue
        src = info['attrs'].get('plate', name)
        frames = man[src]['frames']
        imgs = []
        for fr in range(frames):
            svg = os.path.join(ASSETS, 'images', f'{src}.svg' if frames == 1 else f'{src}_{fr}.svg')
            png = os.path.join(out, 'png', f'{name}.png' if frames == 1 else f'{name}_{fr}.png')
            if not os.path.exists(svg):
                problems.append(f'missing {svg}')
                continue
            subprocess.run([os.path.join(out, 'svg2png'), svg, png, str(info['w'] * scale), str(info['h'] * scale)],
                           check=True)
            img = Image.open(png).convert('RGBA')
            if info['attrs'].get('label') == '1':
                if name not in labels:
                    problems.append(f'no label for {name}')
                else:
                    pt = compose(img, info, labels[name], fonts, scale)
                    start = float(info['attrs'].get('labelsize', fonts[labels[name][0]][1]))
                    if pt < start * 0.6:
                        problems.append(f'{name}: words shrunk to {pt:.0f} from {start:.0f}')
                img.save(png)
            imgs.append(img)
        if imgs:
            tiles.append((name, imgs))
    # contact sheets
    sheet_w = 1400
    font = ImageFont.truetype(fonts['fWinter'][0], 13)
    sheets, cur, x, y, row_h = [], None, 0, 0, 0

    def new_sheet():
        im = Image.new('RGBA', (sheet_w, 1000), (96, 118, 150, 255))
        dr = ImageDraw.Draw(im)
        for i in range(0, sheet_w, 40):
            for j in range(0, 1000, 40):
                if (i // 40 + j // 40) % 2:
                    dr.rectangle([i, j, i + 39, j + 39], fill=(110, 132, 165, 255))
        return im
    cur = new_sheet()
    for name, imgs in tiles:
        for k, img in enumerate(imgs[:8]):
            iw, ih = img.size
            if iw > 700:
                img = img.resize((iw // 2, ih // 2))
                iw, ih = img.size
            if x + iw + 10 > sheet_w:
                x, y, row_h = 0, y + row_h + 22, 0
            if y + ih + 22 > 1000:
                sheets.append(cur)
                cur = new_sheet()
                x, y, row_h = 0, 0, 0
            cur.alpha_composite(img, (x + 5, y + 18))
            ImageDraw.Draw(cur).text((x + 5, y + 2), name if k == 0 else f'{k}', font=font, fill='white')
            x += iw + 10
            row_h = max(row_h, ih)
    sheets.append(cur)
    for i, s in enumerate(sheets):
        s.convert('RGB').save(os.path.join(out, f'sheet-{i}.png'))
    for p in problems:
        print(p)
    print(f'{len(tiles)} images, {len(sheets)} sheets in {out}')


if __name__ == '__main__':
    main(sys.argv)
