#!/usr/bin/env python3
"""Draws every SVG of assets/images from the sizes in assets/manifest.

    python3 assets/src/art.py [NAME_PREFIX ...]

Each image is a function registered under its manifest name; it receives an
empty document of the manifest's size and the frame number and fills it.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from reg import REGISTRY  # noqa: E402
from svg import Doc  # noqa: E402

ASSETS = os.path.dirname(HERE)


def read_manifest():
    out = {}
    with open(os.path.join(ASSETS, 'manifest'), encoding='utf-8') as f:
        for raw in f:
            line = raw.split('#', 1)[0].split()
            if len(line) < 7:
                continue
            attrs = dict(kv.split('=', 1) for kv in line[7:])
            out[line[0]] = dict(w=int(line[1]), h=int(line[2]), ox=int(line[3]), oy=int(line[4]),
                                frames=int(line[5]), rate=float(line[6]), attrs=attrs)
    return out


def main(argv):
    import art_ui  # noqa: F401  (registers)
    import art_chars  # noqa: F401
    import art_scenes  # noqa: F401
    man = read_manifest()
    outdir = os.path.join(ASSETS, 'images')
    os.makedirs(outdir, exist_ok=True)
    prefixes = argv[1:]
    missing = []
    wanted = set()
    for name, info in man.items():
        if 'plate' in info['attrs']:
            continue
        if prefixes and not any(name.startswith(p) for p in prefixes):
            continue
        fn = REGISTRY.get(name)
        if fn is None:
            missing.append(name)
            continue
        frames = info['frames']
        for fr in range(frames):
            doc = Doc(info['w'], info['h'])
            doc.name = name
            doc.info = info
            fn(doc, fr)
            fname = f'{name}.svg' if frames == 1 else f'{name}_{fr}.svg'
            wanted.add(fname)
            with open(os.path.join(outdir, fname), 'w', encoding='utf-8') as f:
                f.write(doc.text())
    if not prefixes:
        for fname in os.listdir(outdir):
            if fname.endswith('.svg') and fname not in wanted:
                os.remove(os.path.join(outdir, fname))
    if missing:
        print('no art yet for:', ' '.join(missing))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
