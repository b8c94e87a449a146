#!/usr/bin/env python3
"""Turns a text score (assets/sounds/scores/*.txt) into a General MIDI file.

    python3 score2mid.py SCORE.txt OUT.mid      prints the loop length in seconds

Score format (one statement per line; a word starting with '#' starts a comment):

    tempo 168                 quarter notes per minute
    meter 4                   beats per bar (bar lines '|' are checked against it)
    chords C:4 | G7:2 C:2 |   the harmony, chord:beats (C, Cm, C7, Cm7, Cmaj7, Cdim, C6, Csus4,
                              C/G for another bass); several lines append; [ ... ]xN repeats
    part NAME program=P ch=C vel=V [octave=O] [style=S] [from=BAR] [to=BAR]
      notes ...               the part's notes (several lines append):
                                NOTE[:BEATS]  e.g. E5 F#4:1.5 Bb3:0.5; r = rest
                                a missing length repeats the previous one
                                [ ... ]xN repeats a group N times
    A part without notes is generated from the chords by its style:
      bass    root on the bar's first beat, fifth half-way (octave O, default 2)
      oompah  root on beat 1, chord on the other beats (3/4) or root-chord-fifth-chord (4/4)
      block   the chord on every beat;  pad  the chord held;  arp  broken chord in eighths
      jingle  sleigh bells on the drum channel: every eighth, accents on the beats
      drums   kick on 1 and 3, snare on 2 and 4, hats in eighths
      turbo   kick on every beat, snare on 2 and 4, hats in sixteenths
    from= / to= limit a generated part to bars FROM..TO (1-based, inclusive).

Channel 10 (ch=9) is the drum channel.
"""

import re
import struct
import sys

NOTE_RE = re.compile(r'^([A-Ga-g])([#b]?)(-?\d)$')
SEMI = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}
QUAL = {'': (0, 4, 7), 'm': (0, 3, 7), '7': (0, 4, 7, 10), 'm7': (0, 3, 7, 10), 'maj7': (0, 4, 7, 11),
        'dim': (0, 3, 6), '6': (0, 4, 7, 9), 'sus4': (0, 5, 7), 'aug': (0, 4, 8)}
PPQ = 480


def note_num(tok):
    m = NOTE_RE.match(tok)
    if not m:
        raise ValueError(f'bad note {tok!r}')
    letter, acc, octv = m.groups()
    v = SEMI[letter.upper()] + {'#': 1, 'b': -1, '': 0}[acc] + 12 * (int(octv) + 1)
    return v


def parse_chord(tok):
    name, _, dur = tok.partition(':')
    dur = float(dur or 4)
    bass = None
    if '/' in name:
        name, b = name.split('/')
        bass = SEMI[b[0].upper()] + {'#': 1, 'b': -1}.get(b[1:2], 0)
    root = SEMI[name[0].upper()]
    rest = name[1:]
    if rest[:1] in ('#', 'b'):
        root += 1 if rest[0] == '#' else -1
        rest = rest[1:]
    ivs = QUAL[rest]
    return dict(root=root % 12, ivs=ivs, bass=(bass if bass is not None else root) % 12, dur=dur)


def expand(tokens):
    """Expand [ ... ]xN groups."""
    out, stack = [], [[]]
    for t in tokens:
        if t == '[':
            stack.append([])
        elif re.match(r'^\]x\d+$', t):
            grp = stack.pop()
            stack[-1].extend(grp * int(t[2:]))
        else:
            stack[-1].append(t)
    if len(stack) != 1:
        raise ValueError('unbalanced [ ]')
    return stack[0]


def parse(path):
    sc = dict(tempo=120, meter=4, chords=[], parts=[])
    cur = None
    with open(path, encoding='utf-8') as f:
        for lineno, raw in enumerate(f, 1):
            line = re.split(r'(?:^|\s)#', raw, maxsplit=1)[0].strip()
            if not line:
                continue
            head, _, rest = line.partition(' ')
            if head == 'tempo':
                sc['tempo'] = float(rest)
            elif head == 'meter':
                sc['meter'] = float(rest)
            elif head == 'chords':
                sc['chords'].extend(expand(rest.replace('|', ' ').split()))
            elif head == 'part':
                words = rest.split()
                cur = dict(name=words[0], program=0, ch=0, vel=90, octave=None, style=None, frm=None, to=None, notes=[])
                for w in words[1:]:
                    k, v = w.split('=')
                    if k == 'from':
                        cur['frm'] = int(v)
                    elif k == 'to':
                        cur['to'] = int(v)
                    elif k == 'style':
                        cur['style'] = v
                    else:
                        cur[k] = int(v)
                sc['parts'].append(cur)
            elif head == 'notes':
                if cur is None:
                    raise ValueError(f'{path}:{lineno}: notes before a part')
                cur['notes'].append((lineno, rest))
            else:
                raise ValueError(f'{path}:{lineno}: unknown statement {head!r}')
    return sc


def melody_events(sc, part, path):
    toks = []
    for lineno, text in part['notes']:
        toks.extend(text.replace('|', ' | ').split())
    toks = expand(toks)
    t = 0.0
    last = 1.0
    bar_start = 0.0
    bar_no = 1
    ev = []
    for tok in toks:
        if tok == '|':
            span = (t - bar_start) / sc['meter']
            if t - bar_start > 1e-6 and abs(span - round(span)) > 1e-6:
                raise ValueError(f'{path}: part {part["name"]}: bar {bar_no} has {t - bar_start} beats')
            bar_start = t
            bar_no += 1
            continue
        name, _, dur = tok.partition(':')
        if dur:
            last = float(dur)
        if name != 'r':
            ev.append((t, last, note_num(name), part['vel']))
        t += last
    return ev, t


def chord_notes(c, octave, top=False):
    base = 12 * (octave + 1) + c['root']
    return [base + i for i in c['ivs']]


def generated_events(sc, part):
    style = part['style']
    meter = sc['meter']
    ev = []
    t = 0.0
    vel = part['vel']
    bar = 1
    beat_in_bar = 0.0
    for tok in sc['chords']:
        c = parse_chord(tok)
        # which bar does this chord start in
        bar = int(t // meter) + 1
        active = (part['frm'] is None or bar >= part['frm']) and (part['to'] is None or bar <= part['to'])
        d = c['dur']
        if active:
            if style == 'bass':
                o = part['octave'] if part['octave'] is not None else 2
                root = 12 * (o + 1) + c['bass']
                fifth = 12 * (o + 1) + (c['root'] + 7) % 12
                if fifth - root > 9:
                    fifth -= 12
                if d >= 2:
                    half = d / 2 if meter != 3 else d
                    ev.append((t, half * 0.9, root, vel))
                    if meter != 3:
                        ev.append((t + half, half * 0.9, fifth, vel - 8))
                else:
                    ev.append((t, d * 0.9, root, vel))
            elif style in ('oompah', 'block', 'pad', 'arp'):
                o = part['octave'] if part['octave'] is not None else 4
                notes = chord_notes(c, o)
                if style == 'pad':
                    for nn in notes[:4]:
                        ev.append((t, d * 0.98, nn, vel))
                elif style == 'block':
                    k = 0.0
                    while k < d - 1e-6:
                        for nn in notes:
                            ev.append((t + k, 0.8, nn, vel if (t + k) % meter else vel + 6))
                        k += 1
                elif style == 'arp':
                    k, i = 0.0, 0
                    seq = notes + [notes[0] + 12] + notes[1:][::-1]
                    while k < d - 1e-6:
                        ev.append((t + k, 0.5, seq[i % len(seq)], vel - (0 if i % 2 == 0 else 10)))
                        k += 0.5
                        i += 1
                else:  # oompah
                    bo = 12 * o + c['bass']
                    fifth = 12 * o + (c['root'] + 7) % 12
                    k, i = 0.0, 0
                    while k < d - 1e-6:
                        pos = (t + k) % meter
                        if pos < 1e-6:
                            ev.append((t + k, 0.9, bo, vel + 6))
                        elif meter == 4 and abs(pos - 2) < 1e-6:
                            ev.append((t + k, 0.9, fifth if fifth > bo else fifth + 12, vel))
                        else:
                            for nn in notes:
                                ev.append((t + k, 0.6, nn, vel - 12))
                        k += 1
                        i += 1
            elif style in ('jingle', 'drums', 'turbo'):
                k = 0.0
                step = 0.25 if style == 'turbo' else 0.5
                while k < d - 1e-6:
                    pos = (t + k) % meter
                    on_beat = abs(pos - round(pos)) < 1e-6
                    if style == 'jingle':
                        ev.append((t + k, 0.25, 83, vel if on_beat else vel - 30))
                        if pos < 1e-6:
                            ev.append((t + k, 0.5, 81, vel - 30))
                    else:
                        ev.append((t + k, 0.2, 42, (vel - 20) if on_beat else (vel - 40)))
                        if on_beat:
                            b = int(round(pos))
                            if style == 'turbo' or b % 2 == 0:
                                ev.append((t + k, 0.3, 36, vel))
                            if b % 2 == 1:
                                ev.append((t + k, 0.3, 38, vel - 5))
                        if style == 'turbo' and on_beat:
                            ev.append((t + k, 0.25, 83, vel - 25))
                    k += step
            else:
                raise ValueError(f'unknown style {style}')
        t += d
    return ev, t


def vlq(v):
    out = [v & 0x7F]
    v >>= 7
    while v:
        out.append(0x80 | (v & 0x7F))
        v >>= 7
    return bytes(reversed(out))


def write_midi(sc, tracks, length_beats, out):
    chunks = []
    # tempo track
    us = int(60_000_000 / sc['tempo'])
    tr = vlq(0) + b'\xff\x51\x03' + us.to_bytes(3, 'big')
    tr += vlq(int(length_beats * PPQ)) + b'\xff\x2f\x00'
    chunks.append(tr)
    for part, ev in tracks:
        ch = part['ch']
        msgs = []
        if ch != 9:
            msgs.append((0, 0, bytes([0xC0 | ch, part['program'] & 0x7F])))
        msgs.append((0, 0, bytes([0xB0 | ch, 7, 110])))
        msgs.append((0, 0, bytes([0xB0 | ch, 91, 40])))  # reverb send
        for (t, d, nn, v) in ev:
            v = max(1, min(127, int(v)))
            on = int(round(t * PPQ))
            off = int(round((t + d) * PPQ)) - 2
            msgs.append((on, 1, bytes([0x90 | ch, nn, v])))
            msgs.append((max(on + 1, off), 0, bytes([0x80 | ch, nn, 0])))
        msgs.sort(key=lambda m: (m[0], m[1]))
        data = b''
        last = 0
        for tick, _, m in msgs:
            data += vlq(tick - last) + m
            last = tick
        data += vlq(max(0, int(length_beats * PPQ) - last)) + b'\xff\x2f\x00'
        chunks.append(data)
    with open(out, 'wb') as f:
        f.write(b'MThd' + struct.pack('>IHHH', 6, 1, len(chunks), PPQ))
        for c in chunks:
            f.write(b'MTrk' + struct.pack('>I', len(c)) + c)


def main(argv):
    src, out = argv[1], argv[2]
    sc = parse(src)
    tracks = []
    length = 0.0
    for p in sc['parts']:
        if p['notes']:
            ev, t = melody_events(sc, p, src)
        else:
            ev, t = generated_events(sc, p)
        tracks.append((p, ev))
        if length and abs(t - length) > 1e-6:
            print(f'{src}: part {p["name"]} lasts {t} beats, others {length}', file=sys.stderr)
        length = max(length, t)
    # the loop is a whole number of bars
    bars = length / sc['meter']
    if abs(bars - round(bars)) > 1e-6:
        raise ValueError(f'{src}: {length} beats is not a whole number of bars')
    write_midi(sc, tracks, length, out)
    print(f'{length * 60 / sc["tempo"]:.6f}')


if __name__ == '__main__':
    main(sys.argv)
