// The page's side of the reminders by Web Push: the game's pending list read
// from its file and written as the service takes it (fire times with the
// offset of their own moment), the service's key.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { keyBytes, localIso, pendingList } from '../../../runtime/backend/web/page/push.js';

describe('the pending list', () => {
  test('reads the notifications file, escapes and all, skipping what does not read', () => {
    process.env.TZ = 'Europe/Madrid';
    const text = '# Nevoria pending notifications: id, fire time, title, body, payload\nnext\t3\n' +
      '1\t2027-01-04 10:00:00\tGet your Daily Reward \u{1F385}\u{1F384}\tHere are some Santa Coins\u{1F4B0}\tdaily_reward\n' +
      '2\t2028-07-25 00:00:00\tA\\ttab\\\\ and\\nline\tbody\tchristmas\n' +
      'x\t2027-01-04 10:00:00\tbad id\tb\tp\n' +
      '3\t2027-01-04T10:00:00\tbad time\tb\tp\n' +
      '4\t2027-01-04 10:00:00\ttoo few\tp\n';
    assert.deepEqual(pendingList(text), [
      { payload: 'daily_reward', fire: '2027-01-04T10:00:00+01:00', title: 'Get your Daily Reward \u{1F385}\u{1F384}',
        body: 'Here are some Santa Coins\u{1F4B0}' },
      // Summer time in Madrid: the offset of that moment, not of today.
      { payload: 'christmas', fire: '2028-07-25T00:00:00+02:00', title: 'A\ttab\\ and\nline', body: 'body' },
    ]);
    assert.deepEqual(pendingList(''), []);
    assert.deepEqual(pendingList(null), []);
  });

  test('writes offsets west of Greenwich and half hours', () => {
    const at = (minutes) => ({ getTimezoneOffset: () => minutes, getFullYear: () => 2027, getMonth: () => 0,
      getDate: () => 4, getHours: () => 9, getMinutes: () => 5, getSeconds: () => 7 });
    assert.equal(localIso(at(300)), '2027-01-04T09:05:07-05:00');
    assert.equal(localIso(at(-330)), '2027-01-04T09:05:07+05:30');
    assert.equal(localIso(at(0)), '2027-01-04T09:05:07+00:00');
  });
});

describe('the service\'s key', () => {
  test('in base64url becomes the 65 bytes of its point', () => {
    const bytes = Uint8Array.from({ length: 65 }, (_, i) => (i * 37 + 4) % 256);
    const text = Buffer.from(bytes).toString('base64url');
    assert.deepEqual(keyBytes(text), bytes);
  });
});
