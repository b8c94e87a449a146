// A sound starts at the place its timeline has reached, and in a format the
// browser plays (Safari plays no Ogg: the MP3 copies serve it).
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { soundExtension, soundOffset } from '../../../runtime/backend/web/page/sound.js';

test('Ogg where the browser plays it, else MP3', () => {
  const cases = [
    // [what canPlayType answers for Ogg Vorbis, the files fetched]
    ['probably', 'ogg'],
    ['maybe', 'ogg'],
    ['', 'mp3'],
    [undefined, 'mp3'],
  ];
  for (const [answer, ext] of cases) assert.equal(soundExtension(() => answer), ext, String(answer));
  assert.equal(soundExtension(undefined), 'mp3', 'no canPlayType at all');
});

test('a sound unlocked late starts where its timeline is', () => {
  const cases = [
    // [what, voice, tick now, duration, offset in seconds (null: not played)]
    ['asked for this tick', { loop: false, start: 0, tick: 100 }, 100, 2, 0],
    ['a one-shot a second late', { loop: false, start: 0, tick: 100 }, 130, 2, 1],
    ['a one-shot already over', { loop: false, start: 0, tick: 100 }, 160, 2, null],
    ['a one-shot asked for from its middle', { loop: false, start: 0.5, tick: 0 }, 15, 2, 1],
    ['a loop wraps around', { loop: true, start: 0, tick: 0 }, 75, 2, 0.5],
    ['a loop a whole turn on', { loop: true, start: 0, tick: 0 }, 60, 2, 0],
  ];
  for (const [what, voice, now, duration, offset] of cases) {
    const got = soundOffset(voice, now, duration);
    if (offset === null) assert.equal(got, null, what);
    else assert.ok(Math.abs(got - offset) < 1e-9, `${what}: ${got}`);
  }
});
