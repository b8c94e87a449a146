#!/usr/bin/env python3
"""Small sample-level jobs for the sound script (16-bit mono WAV files).

    wavtool.py loop IN.wav OUT.wav SECONDS   a seamless loop of SECONDS: the
        tail that rings on after the loop point is folded back onto the start
    wavtool.py level IN.wav OUT.wav RMS PEAK  scale to the RMS level (0..1),
        never past PEAK
    wavtool.py trim IN.wav OUT.wav            cut silence at both ends, 8 ms fades
    wavtool.py seconds IN.wav                 print the length in seconds
"""

import array
import math
import sys
import wave


def read(path):
    with wave.open(path, 'rb') as w:
        assert w.getsampwidth() == 2, path
        ch, sr, nfr = w.getnchannels(), w.getframerate(), w.getnframes()
        a = array.array('h')
        a.frombytes(w.readframes(nfr))
    if ch == 2:
        a = array.array('h', ((a[i] + a[i + 1]) // 2 for i in range(0, len(a), 2)))
    return sr, [x / 32768.0 for x in a]


def write(path, sr, s):
    out = array.array('h', (max(-32767, min(32767, int(round(x * 32767)))) for x in s))
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(sr)
        w.writeframes(out.tobytes())


def main(argv):
    job = argv[1]
    if job == 'seconds':
        sr, s = read(argv[2])
        print(f'{len(s) / sr:.3f}')
        return
    sr, s = read(argv[2])
    if job == 'loop':
        n = int(round(float(argv[4]) * sr))
        if len(s) < n:
            s = s + [0.0] * (n - len(s))
        body, tail = s[:n], s[n:n + 4 * sr]
        for i, x in enumerate(tail):
            body[i] += x
        s = body
    elif job == 'level':
        rms = math.sqrt(sum(x * x for x in s) / max(1, len(s)))
        peak = max(1e-9, max(abs(x) for x in s))
        gain = min(float(argv[4]) / max(rms, 1e-9), float(argv[5]) / peak)
        s = [x * gain for x in s]
    elif job == 'trim':
        thr = 0.004
        a = next((i for i, x in enumerate(s) if abs(x) > thr), 0)
        b = len(s) - next((i for i, x in enumerate(reversed(s)) if abs(x) > thr), 0)
        s = s[max(0, a - int(0.002 * sr)):min(len(s), b + int(0.02 * sr))]
        f = int(0.008 * sr)
        for i in range(min(f, len(s))):
            k = i / f
            s[i] *= k
            s[-1 - i] *= k
    else:
        raise SystemExit(f'unknown job {job}')
    write(argv[3], sr, s)


if __name__ == '__main__':
    main(sys.argv)
