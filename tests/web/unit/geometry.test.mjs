// The page's picture sizes and view fit agree with the program's: a picture
// the page makes ahead is the one the program asks for.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { VIEW_HEIGHT, VIEW_WIDTH, devicePixels, fit } from '../../../runtime/backend/web/page/letterbox.js';
import { BUCKETS_PER_OCTAVE, MAX_BUCKET, MAX_SIDE, MIN_BUCKET, TOLERANCE, bucketOf, bucketSize } from
  '../../../runtime/backend/web/page/scale.js';
import { constants } from './cpp.mjs';

describe('scale buckets', () => {
  test('the page uses the program\'s table', () => {
    const cpp = { ...constants('runtime/backend/common/draw_geometry.hpp'),
      ...constants('runtime/backend/common/draw_geometry.cpp') };
    assert.deepEqual({ BUCKETS_PER_OCTAVE, MIN_BUCKET, MAX_BUCKET, MAX_SIDE, TOLERANCE }, {
      BUCKETS_PER_OCTAVE: cpp.kPerOctave, MIN_BUCKET: cpp.kMin, MAX_BUCKET: cpp.kMax, MAX_SIDE: cpp.kMaxSide,
      TOLERANCE: cpp.kTolerance,
    });
  });

  const cases = [
    // [what, width, height, scale, bucket, size]
    ['a scale of exactly a bucket is that bucket', 400, 200, 1, 0, [400, 200]],
    ['a hair above a bucket takes the next one up', 400, 200, 1.0001, 1, [476, 238]],
    ['a phone at ratio 3 draws the title big', 100, 50, 2.8, 6, [283, 141]],
    ['a shrunk picture', 400, 200, 0.3, -6, [141, 71]],
    ['never below a sixteenth', 400, 200, 0.001, MIN_BUCKET, [25, 13]],
    ['never above eight times', 10, 10, 100, MAX_BUCKET, [80, 80]],
    ['never a side past the largest', 2000, 500, 4, 4, [4000, 1000]],
    ['a tiny picture is at least a pixel', 1, 1, 0.06, -16, [1, 1]],
    ['no scale at all draws at its own size', 30, 20, 0, 0, [30, 20]],
    ['a broken scale draws at its own size', 30, 20, NaN, 0, [30, 20]],
    ['an endless scale draws at its own size', 30, 20, Infinity, 0, [30, 20]],
  ];
  for (const [what, w, h, scale, bucket, size] of cases) {
    test(what, () => {
      assert.equal(bucketOf(w, h, scale), bucket);
      assert.deepEqual(bucketSize(w, h, scale), size);
    });
  }
});

describe('the view in the canvas', () => {
  test('the view is the program\'s', () => {
    const cpp = constants('runtime/types.hpp');
    assert.deepEqual([VIEW_WIDTH, VIEW_HEIGHT], [cpp.kViewWidth, cpp.kViewHeight]);
  });

  const near = (actual, expected) => {
    for (const k of Object.keys(expected)) assert.ok(Math.abs(actual[k] - expected[k]) < 1e-9, `${k}: ${actual[k]}`);
  };
  const cases = [
    // [what, canvas width, height, { scale, left, top }]
    ['the view\'s own size', 900, 506, { scale: 1, left: 0, top: 0 }],
    ['a wide phone: bars left and right', 2532, 1170, { scale: 1170 / 506, left: (2532 - 900 * 1170 / 506) / 2, top: 0 }],
    ['a square window: bars above and below', 1800, 1800, { scale: 2, left: 0, top: (1800 - 1012) / 2 }],
    ['a canvas shrunk to nothing keeps a tiny scale', 0, 0, { scale: 1 / 900, left: 0, top: (1 - 506 / 900) / 2 }],
  ];
  for (const [what, w, h, expected] of cases) test(what, () => near(fit(w, h), expected));

  test('the canvas has the device\'s pixels, at least one each way', () => {
    assert.deepEqual(devicePixels(844, 390, 3), [2532, 1170]);
    assert.deepEqual(devicePixels(360.5, 200.2, 2.625), [946, 526]);
    assert.deepEqual(devicePixels(844, 390, undefined), [844, 390]);
    assert.deepEqual(devicePixels(0, 0, 3), [1, 1]);
  });
});
