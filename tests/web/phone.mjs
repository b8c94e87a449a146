// The browser tests' phone: the web build served on a free port and opened
// in Debian's Chromium, headless, as a phone held in landscape (844 x 390
// CSS pixels at pixel ratio 3, touch), with what it logs collected and
// taps aimed at the game's objects.
import { after, before } from 'node:test';
import puppeteer from 'puppeteer-core';
import { startServer } from '../../tools/serve-web.mjs';

export const BUILD = process.env.BUILD_WEB || 'build-web';
export const PHONE = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };
const VIEW = { width: 900, height: 506 };

export async function serve(root = BUILD) {
  const server = await startServer({ root, port: 0, host: '127.0.0.1' });
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

export function stop(server) {
  server.closeAllConnections?.();
  return new Promise((resolve) => server.close(resolve));
}

export async function launch() {
  const args = ['--disable-background-networking', '--disable-component-update', '--no-first-run', '--disable-sync',
    '--autoplay-policy=no-user-gesture-required'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, args });
}

// The build served and a browser started before a test file's tests, both
// closed after them: `const live = phone.session();`, then `live.served.url`
// and `live.browser` in the tests. `start` makes the browser (Chromium by
// default).
export function session(start = launch) {
  const live = { served: null, browser: null };
  before(async () => {
    live.served = await serve();
    live.browser = await start();
  });
  after(async () => {
    await live.browser?.close();
    if (live.served) await stop(live.served.server);
  });
  return live;
}

// A new phone page (its own storage when the browser context is new);
// `problems` gathers console errors, page errors and failed requests.
export async function phonePage(context) {
  const page = await context.newPage();
  await page.setViewport(PHONE);
  page.problems = [];
  page.on('console', (m) => { if (m.type() === 'error') page.problems.push('console: ' + m.text()); });
  page.on('pageerror', (e) => page.problems.push('page: ' + e.message));
  page.on('requestfailed', (r) => page.problems.push('request: ' + r.url() + ' ' + (r.failure()?.errorText || '')));
  return page;
}

export async function open(page, url) {
  await page.goto(url);
  await firstFrame(page);
}

export function firstFrame(page, timeout = 20000) {
  return page.waitForFunction(() => performance.getEntriesByName('nevoria:first-frame').length > 0, { timeout });
}

export const scene = (page) => page.evaluate(() => nevoria.scene());
export const dump = (page, what) => page.evaluate((w) => nevoria.dump(w), what);
export const frames = (page) => page.evaluate(() => nevoria.frames());

export async function waitScene(page, name, timeout = 10000) {
  await page.waitForFunction((n) => nevoria.scene() === n, { timeout }, name);
}

// Frames run by the game, at least `n` more from now.
export async function waitFrames(page, n) {
  const from = await frames(page);
  await page.waitForFunction((f) => nevoria.frames() >= f, { timeout: 10000 }, from + n);
}

// The instances of a class as `dump instances` prints them.
export async function instances(page, cls) {
  const text = await dump(page, 'instances ' + cls);
  return text.split('\n').filter((l) => l.startsWith(cls + ' ')).map((line) => {
    const fields = {};
    for (const m of line.matchAll(/(\w+)=(\S*)/g)) fields[m[1]] = m[2];
    return fields;
  });
}

// Where an instance's picture stands on the screen, in CSS pixels: the
// middle of its mask (view at the scene's corner, as in the menus).
export async function screenPoint(page, cls, leadFrames = 0) {
  const [i] = await instances(page, cls);
  if (!i) throw new Error('no ' + cls + ' in ' + (await scene(page)));
  const image = await page.evaluate((name) => {
    const line = Module.FS.readFile('/assets/manifest', { encoding: 'utf8' }).split('\n')
      .find((l) => l.split(/\s+/)[0] === name);
    const [, w, h, ox, oy] = line.split(/\s+/).map(Number);
    return { w, h, ox, oy };
  }, i.image);
  const [vx, vy] = (await dump(page, 'view')).trim().split(' ').slice(1).map(Number);
  const sx = Number(i.xscale), sy = Number(i.yscale);
  const x = Number(i.x) + Number(i.hspeed) * leadFrames - vx + (image.w / 2 - image.ox) * sx;
  const y = Number(i.y) - vy + (image.h / 2 - image.oy) * sy;
  return overlayPoint(page, x, y);
}

// Where a point of the game's 900 x 506 screen is on the page, in CSS pixels.
export async function overlayPoint(page, x, y) {
  const [width, height] = await page.evaluate(() => [innerWidth, innerHeight]);
  const scale = Math.min(width / VIEW.width, height / VIEW.height);
  return { x: (width - VIEW.width * scale) / 2 + x * scale, y: (height - VIEW.height * scale) / 2 + y * scale };
}

// A finger's tap on a point of the game's screen.
export async function tapPoint(page, x, y) {
  const p = await overlayPoint(page, x, y);
  await page.touchscreen.touchStart(p.x, p.y);
  await waitFrames(page, 2);
  await page.touchscreen.touchEnd();
  await waitFrames(page, 2);
}

// A finger's tap on an object: down, held for a few frames, up.
export async function tap(page, cls, leadFrames = 0) {
  const p = await screenPoint(page, cls, leadFrames);
  await page.touchscreen.touchStart(p.x, p.y);
  await waitFrames(page, 2);
  await page.touchscreen.touchEnd();
  await waitFrames(page, 2);
}

export const saved = async (page, key) => {
  const line = (await dump(page, 'save')).split('\n').find((l) => l.startsWith(key + '='));
  return line === undefined ? undefined : line.slice(key.length + 1);
};
