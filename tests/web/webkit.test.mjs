// The web build in WebKit, the engine of Safari on every iPhone (Debian's
// WebKitGTK through WebKitWebDriver, on a display of its own): the title
// drawn whole by the drawing worker from the SVGs the page carries, and a
// click that opens Story Mode, whose pictures the worker makes from the
// raster copies.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launch } from '../../tools/web_session.mjs';
import * as phone from './phone.mjs';

let served;
let browser;
let page;

before(async () => {
  served = await phone.serve();
  browser = await launch('webkit');
  page = await browser.newPage();
});

after(async () => {
  await browser?.close();
  if (served) await phone.stop(served.server);
});

test('WebKit draws the title whole and opens Story Mode on a click', async () => {
  await phone.open(page, served.url);
  assert.equal(await phone.scene(page), 'rInicio');
  await phone.waitFrames(page, 5);
  assert.equal((await page.evaluate(() => nevoria.canvas())).worker, true, 'drawn by the worker');
  assert.deepEqual(await page.evaluate(() => nevoria.undrawn()), { images: 0, texts: 0 });
  assert.deepEqual(await page.evaluate(() => nevoria.failedImages()), []);
  const p = await phone.screenPoint(page, 'objIniciar');
  await page.tap(p.x, p.y);
  await phone.waitScene(page, 'rTallerSanta');
  await phone.waitFrames(page, 10);
  await page.waitForFunction(() => nevoria.undrawn().images === 0, { timeout: 20000, polling: 100 });
  assert.deepEqual(await page.evaluate(() => nevoria.failedImages()), []);
  const art = (await page.evaluate(() => nevoria.resources())).map((r) => r.name).filter((n) => n.includes('/images/'));
  assert.ok(art.some((n) => n.endsWith('.webp')), 'the workshop\'s art came as raster copies');
  assert.deepEqual(art.filter((n) => n.endsWith('.svg')), [], 'the raster copies decode in WebKit, no SVG stands in');
});
