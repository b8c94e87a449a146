// The save in a phone's browser: two tabs of the game lose nothing of each
// other's, a damaged save is kept aside in the browser's storage (and stays
// there), the browser is asked to keep the save, and a refused write of the
// reminders is logged once.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import * as phone from './phone.mjs';

const SAVE = 'nevoria:config.ini';
const COPY = /^nevoria:config\.ini\.unreadable-\d{8}-\d{6}(-\d+)?$/;

const live = phone.session();

// A tab of the game in `context` (tabs of one context share the storage).
async function tab(context, query = '') {
  const page = await phone.phonePage(context);
  await phone.open(page, live.served.url + query);
  await phone.waitFrames(page, 10);
  return page;
}

// Puts `text` in the browser's storage as the save before the game opens.
async function storeSave(context, text) {
  const page = await context.newPage();
  await page.goto(live.served.url + 'index.html?automation');
  await page.evaluate((key, t) => localStorage.setItem(key, t), SAVE, text);
  await page.close();
}

const stored = (page) => page.evaluate(() => Object.fromEntries(
  Object.keys(localStorage).map((k) => [k, localStorage.getItem(k)])));

const copies = async (page) => Object.entries(await stored(page)).filter(([k]) => COPY.test(k));

describe('two tabs', () => {
  test('tab A switches the language, tab B the sound, and a new tab sees both', async () => {
    const context = await live.browser.createBrowserContext();
    const a = await tab(context);
    const b = await tab(context);
    const language = await phone.saved(a, 'preferences/language');
    await a.bringToFront();
    await phone.tap(a, 'objIdioma');
    const switched = await phone.saved(a, 'preferences/language');
    assert.notEqual(switched, language);
    // B hears of it and takes it in before its next operation.
    await b.bringToFront();
    await phone.waitFrames(b, 3);
    assert.match(await phone.dump(b, 'state'), new RegExp('^LANGUAGE=' + switched + '$', 'm'));
    await phone.tap(b, 'objSound');
    assert.equal(await phone.saved(b, 'preferences/sound'), '0');
    assert.equal(await phone.saved(b, 'preferences/language'), switched, 'B kept what A stored');

    const c = await tab(context);
    assert.equal(await phone.saved(c, 'preferences/language'), switched);
    assert.equal(await phone.saved(c, 'preferences/sound'), '0');
    const state = await phone.dump(c, 'state');
    assert.match(state, new RegExp('^LANGUAGE=' + switched + '$', 'm'));
    assert.match(state, /^SOUND=0$/m);
    for (const p of [a, b, c]) assert.deepEqual(p.problems, []);
    await context.close();
  });
});

describe('a damaged save', () => {
  test('is kept in the browser\'s storage exactly as found, stays after reloads, the newest three', async () => {
    const context = await live.browser.createBrowserContext();
    const damaged = (n) => 'this is no save at all ' + n + '\n[store]\nbalance=1,234\nlevels=1\u0000\n';
    let page;
    for (let n = 1; n <= 4; n++) {
      await storeSave(context, damaged(n));
      page = await tab(context);
      const log = await phone.dump(page, 'log');
      assert.match(log, /not understood: the file as found is kept in config\.ini\.unreadable-/);
      assert.equal(await phone.saved(page, 'store/balance'), '80', 'the default replaces what cannot be read');
      await page.close();
    }
    page = await tab(context);
    const kept = await copies(page);
    assert.deepEqual(kept.map(([, text]) => text).sort(), [damaged(2), damaged(3), damaged(4)]);
    await page.reload();
    await phone.firstFrame(page);
    assert.deepEqual((await copies(page)).sort(), kept.sort(), 'a reload keeps them');
    assert.equal(await phone.saved(page, 'store/levels'), '0');
    assert.deepEqual(page.problems, []);
    await context.close();
  });

  test('a save that reads whole is never copied', async () => {
    const context = await live.browser.createBrowserContext();
    await storeSave(context, '[store]\nbalance=500\n');
    const page = await tab(context);
    await phone.tap(page, 'objIdioma');
    assert.equal(await phone.saved(page, 'store/balance'), '500');
    assert.deepEqual(await copies(page), []);
    await context.close();
  });
});

describe('the browser keeps the save', () => {
  for (const granted of [true, false]) {
    test(`the first touch asks to keep the save, once, and the log says it was ${granted ? '' : 'not '}granted`, async () => {
      const context = await live.browser.createBrowserContext();
      const page = await phone.phonePage(context);
      await page.evaluateOnNewDocument((answer) => {
        window.persistAsked = 0;
        navigator.storage.persist = () => { window.persistAsked++; return Promise.resolve(answer); };
      }, granted);
      await phone.open(page, live.served.url);
      await phone.waitFrames(page, 10);
      await phone.tap(page, 'objIdioma');
      await phone.tap(page, 'objIdioma');
      assert.equal(await page.evaluate(() => window.persistAsked), 1);
      const log = await phone.dump(page, 'log');
      assert.match(log, granted ? /persistent storage granted/ : /persistent storage not granted/);
      await context.close();
    });
  }

  test('a refused write of the reminders is logged once, not every frame', async () => {
    const context = await live.browser.createBrowserContext();
    const page = await phone.phonePage(context);
    await page.evaluateOnNewDocument(() => {
      const setItem = Storage.prototype.setItem;
      Storage.prototype.setItem = function (key, value) {
        if (key === 'nevoria:notifications.txt') throw new DOMException('the quota is exceeded', 'QuotaExceededError');
        return setItem.call(this, key, value);
      };
    });
    await phone.open(page, live.served.url);
    await phone.waitFrames(page, 60);
    const refused = (await phone.dump(page, 'log')).split('\n').filter((l) => /refused nevoria:notifications\.txt/.test(l));
    assert.equal(refused.length, 1, refused.join('\n'));
    assert.equal(await phone.scene(page), 'rInicio');
    await context.close();
  });
});
