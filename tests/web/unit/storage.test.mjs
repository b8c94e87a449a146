// The player's files in the browser's storage: one table of keys that the
// program, the page and web-headless all use; a refused write is told, not
// thrown; storage that cannot be read is never written over.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { STORAGE_KEYS, makeStorage } from '../../../runtime/backend/web/page/storage.js';
import { storageKeys } from './cpp.mjs';

// A Storage in memory; `full` refuses writes as a browser over its quota does.
function memoryStore(items = {}, { full = false } = {}) {
  const map = new Map(Object.entries(items));
  return {
    getItem: (k) => (map.has(k) ? map.get(k) : null),
    setItem: (k, v) => {
      if (full) throw Object.assign(new Error('the quota is exceeded'), { name: 'QuotaExceededError' });
      map.set(k, String(v));
    },
    map,
  };
}

// The program's file system, as far as the page writes it.
function memoryFS() {
  const files = new Map();
  return { files, mkdirTree: () => {}, writeFile: (path, text) => files.set(path, text) };
}

describe('storage keys', () => {
  test('the program and the automation runner use the page\'s keys', () => {
    const keys = Object.values(STORAGE_KEYS).sort();
    assert.deepEqual(storageKeys('runtime/backend/web/web_host.hpp'), keys);
    assert.deepEqual(storageKeys('app/web/web_automation.cpp'), keys);
  });
});

describe('the data folder in storage', () => {
  test('the stored files are in /data before the program starts; missing ones stay missing', () => {
    const storage = makeStorage(() => memoryStore({ [STORAGE_KEYS['config.ini']]: '[store]\nbalance=50\n' }));
    const fs = memoryFS();
    storage.fill(fs);
    assert.deepEqual([...fs.files], [['/data/config.ini', '[store]\nbalance=50\n']]);
    assert.equal(storage.readable, true);
  });

  test('storage that cannot be read is marked so, and nothing is filled', () => {
    const storage = makeStorage(() => { throw Object.assign(new Error('denied'), { name: 'SecurityError' }); });
    const fs = memoryFS();
    storage.fill(fs);
    assert.equal(storage.readable, false);
    assert.equal(fs.files.size, 0);
  });

  test('a write answers why it was refused, or nothing when stored', () => {
    const store = memoryStore();
    assert.equal(makeStorage(() => store).write('nevoria:config.ini', 'x=1\n'), '');
    assert.equal(store.map.get('nevoria:config.ini'), 'x=1\n');
    assert.equal(makeStorage(() => memoryStore({}, { full: true })).write('nevoria:config.ini', 'x'),
      'QuotaExceededError: the quota is exceeded');
    assert.equal(makeStorage(() => { throw 'blocked'; }).write('k', 'x'), 'blocked');
  });
});
