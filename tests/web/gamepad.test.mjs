// A game controller in the browser, through the Gamepad API: a stubbed
// navigator.getGamepads stands for it. Its stick steers the on-screen stick
// of the Xtreme run; in the store its d-pad moves the focus ring over the
// tiles and A taps the ringed one.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import * as phone from './phone.mjs';

const live = phone.session();

// One standard controller whose axes and buttons the test sets through
// window.pad; navigator.vibrate is kept as a list of what was asked.
const stubController = () => {
  window.pad = { axes: [0, 0, 0, 0], pressed: new Set() };
  window.vibrated = [];
  navigator.vibrate = (ms) => { window.vibrated.push(ms); return true; };
  navigator.getGamepads = () => [{
    id: 'stub controller', index: 0, connected: true, mapping: 'standard', timestamp: performance.now(),
    axes: window.pad.axes.slice(),
    buttons: Array.from({ length: 17 }, (_, i) => ({ pressed: window.pad.pressed.has(i), touched: false,
      value: window.pad.pressed.has(i) ? 1 : 0 })),
  }];
};

async function controllerPage(scene) {
  const context = await live.browser.createBrowserContext();
  const page = await phone.phonePage(context);
  await page.evaluateOnNewDocument(stubController);
  await phone.open(page, `${live.served.url}?scene=${scene}`);
  await phone.waitFrames(page, 5);
  return page;
}

const push = (page, x, y) => page.evaluate((px, py) => { window.pad.axes[0] = px; window.pad.axes[1] = py; }, x, y);
const button = (page, b, down) => page.evaluate((n, d) => { if (d) window.pad.pressed.add(n); else window.pad.pressed.delete(n); }, b, down);

describe('a game controller', () => {
  test('its stick steers the on-screen stick, all the way right giving the full reach', async () => {
    const page = await controllerPage('rTrineoExtremo');
    await push(page, 1, 0);
    await phone.waitFrames(page, 3);
    const [stick] = await phone.instances(page, 'objAreaControl');
    assert.equal(Number(stick.ControlMovimientoX), 55);
    assert.equal(Number(stick.ControlMovimientoY), 0);
    await push(page, 0.1, 0.1);
    await phone.waitFrames(page, 3);
    const [still] = await phone.instances(page, 'objAreaControl');
    assert.equal(Number(still.ControlMovimientoX), 0, 'inside the dead zone');
    await page.browserContext().close();
  });

  test('in the store its d-pad rings a tile and A taps it', async () => {
    const page = await controllerPage('rTienda');
    const focused = async () => (await phone.dump(page, 'touch')).split('\n').find((l) => l.endsWith(' focused'));
    assert.equal(await focused(), undefined, 'no ring before the controller moves');
    await button(page, 15, true); // d-pad right
    await phone.waitFrames(page, 3);
    await button(page, 15, false);
    await phone.waitFrames(page, 3);
    const first = await focused();
    assert.ok(first, 'the ring shows');
    await button(page, 15, true);
    await phone.waitFrames(page, 3);
    await button(page, 15, false);
    await phone.waitFrames(page, 3);
    const second = await focused();
    assert.notEqual(second.split(' ')[1], first.split(' ')[1], 'the ring moved on');
    await button(page, 0, true); // A
    await phone.waitFrames(page, 3);
    await button(page, 0, false);
    await phone.waitFrames(page, 3);
    const [dialog] = await phone.instances(page, 'objAceptaCompra');
    assert.ok(dialog, 'A tapped the ringed tile: the purchase question is up');
    await page.browserContext().close();
  });
});
