#!/usr/bin/env python3
"""Prints every character the game's texts use, in both languages: the
printable ASCII (numbers, names, anything typed) and each character of the
string literals in the game's sources, of the words on its pictures
(assets/labels) and of the page's own cards and messages. make web keeps
only these glyphs in the fonts it serves.

  tools/game-glyphs.py [ROOT]
"""
import os
import re
import subprocess
import sys

root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..'))
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
ESCAPES = {'n': 10, 't': 9, 'r': 13, '\\': 92, '"': 34, "'": 39, '0': 0, 'a': 7, 'b': 8, 'f': 12, 'v': 11, '?': 63}


def unescape(body):
    """A C++ string literal's bytes, its escapes read, as UTF-8 text."""
    raw, out, i = body.encode('utf-8'), bytearray(), 0
    while i < len(raw):
        if raw[i] == 0x5C and i + 1 < len(raw):
            kind = chr(raw[i + 1])
            if kind == 'x':
                digits = re.match(rb'[0-9a-fA-F]{1,2}', raw[i + 2:])
                if digits:
                    out.append(int(digits.group(), 16))
                    i += 2 + len(digits.group())
                    continue
            out.append(ESCAPES.get(kind, raw[i + 1]))
            i += 2
            continue
        out.append(raw[i])
        i += 1
    return out.decode('utf-8', 'replace')


def sources():
    listed = subprocess.run(['git', '-C', root, 'ls-files', '*.cpp', '*.hpp'], capture_output=True, text=True)
    names = listed.stdout.split() if listed.returncode == 0 else [
        os.path.relpath(os.path.join(d, f), root) for d, _, fs in os.walk(root) for f in fs
        if f.endswith(('.cpp', '.hpp'))]
    return [n for n in names if not n.startswith(('tests/', 'fuzz/', 'build'))]


chars = set(chr(c) for c in range(0x20, 0x7F))
for name in sources():
    with open(os.path.join(root, name), encoding='utf-8') as f:
        for literal in LITERAL.finditer(f.read()):
            chars.update(unescape(literal.group(1)))
with open(os.path.join(root, 'assets', 'labels'), encoding='utf-8') as f:
    for line in f:
        cells = line.rstrip('\n').split('\t')
        if not line.startswith('#') and len(cells) >= 4:
            chars.update('\t'.join(cells[3:]).replace('\\n', '\n'))
page = os.path.join(root, 'runtime', 'backend', 'web', 'page')
for dirpath, _, files in os.walk(page):
    for f in files:
        if f.endswith(('.html', '.js', '.mjs')):
            with open(os.path.join(dirpath, f), encoding='utf-8') as text:
                chars.update(text.read())
# Control characters and byte-order marks are no glyphs.
sys.stdout.write(''.join(sorted(c for c in chars if ord(c) >= 0x20 and c not in '\x7f\ufeff')) + '\n')
