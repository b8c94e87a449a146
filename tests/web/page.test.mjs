// The web build in a phone's browser: the title drawn whole, touches that
// play, sound that holds only what plays, a save that survives a reload, a
// hidden tab that pauses the game, and a start without the network after
// the first visit.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import * as phone from './phone.mjs';

const live = phone.session();

async function freshPage() {
  const context = await live.browser.createBrowserContext();
  const page = await phone.phonePage(context);
  page.context = context;
  return page;
}

// What an older Safari lacks, taken from Chromium before the page starts.
const withoutOffscreenCanvas = () => { delete window.OffscreenCanvas; };
const decodingWithoutOptions = () => {
  const decode = window.createImageBitmap;
  window.createImageBitmap = (source, options) =>
    (options ? Promise.reject(new TypeError('createImageBitmap takes no options')) : decode(source));
};

describe('the title', () => {
  const ways = [
    // [how, query, drawn by the worker, what the browser lacks]
    ['by the drawing worker', '', true, null],
    ['by the page itself', '?draw=page', false, null],
    ['by the page in a browser without OffscreenCanvas', '', false, withoutOffscreenCanvas],
    ['by the page in a browser whose decoding takes no size', '?draw=page', false, decodingWithoutOptions],
  ];
  for (const [how, query, worker, lack] of ways) {
    test(`appears with every picture and text drawn ${how}, and nothing logged as an error`, async () => {
      const page = await freshPage();
      if (lack) await page.evaluateOnNewDocument(lack);
      await phone.open(page, live.served.url + query);
      assert.equal((await page.evaluate(() => nevoria.canvas())).worker, worker);
      assert.equal(await phone.scene(page), 'rInicio');
      await phone.waitFrames(page, 5);
      const drawn = await page.evaluate(() => nevoria.undrawn());
      assert.deepEqual(drawn, { images: 0, texts: 0 }, 'every picture and text of the frame is on the canvas');
      assert.deepEqual(await page.evaluate(() => nevoria.failedImages()), []);
      // The title's pictures come from the SVGs the page carries: none is fetched on its own.
      const art = (await page.evaluate(() => nevoria.resources())).map((r) => r.name).filter((n) => n.includes('/images/'));
      assert.deepEqual(art.filter((n) => n.endsWith('.svg')), [], 'no SVG fetched');
      const images = await phone.dump(page, 'images');
      assert.match(images, /sprBtnStoryMode/);
      // The canvas has the phone's own pixels, and the picture is not blank.
      const size = await page.evaluate(() => nevoria.canvas());
      assert.deepEqual([size.width, size.height], [844 * 3, 390 * 3]);
      const shot = await page.screenshot({ encoding: 'base64' });
      const colours = await page.evaluate(async (png) => {
        const img = new Image();
        img.src = 'data:image/png;base64,' + png;
        await img.decode();
        const g = document.createElement('canvas');
        g.width = 90; g.height = 50;
        g.getContext('2d').drawImage(img, 0, 0, 90, 50);
        const px = g.getContext('2d').getImageData(0, 0, 90, 50).data;
        const seen = new Set();
        for (let i = 0; i < px.length; i += 4) seen.add((px[i] << 16) | (px[i + 1] << 8) | px[i + 2]);
        return seen.size;
      }, shot);
      assert.ok(colours > 50, `a drawn title, not a blank canvas (${colours} colours)`);
      assert.deepEqual(page.problems, []);
      await page.context.close();
    });
  }
});

describe('touch', () => {
  test('Story Mode opens the workshop, whose OK and gifts answer touches', async () => {
    const page = await freshPage();
    await phone.open(page, live.served.url);
    await phone.waitFrames(page, 40);
    await phone.tap(page, 'objIniciar');
    await phone.waitScene(page, 'rTallerSanta');
    await phone.waitFrames(page, 10);
    // The first touch unlocked the sound: the workshop's music is heard, the title's stopped.
    const loops = (await phone.dump(page, 'sounds')).split('\n').filter((l) => l.endsWith('loop=1'))
      .map((l) => l.split(' ')[0]);
    assert.ok(loops.length > 0, 'the workshop plays music');
    await page.waitForFunction((want) => want.every((n) => nevoria.sounding().includes(n)), { timeout: 10000 }, loops);
    assert.ok(!(await page.evaluate(() => nevoria.sounding())).includes('soundInicio'), 'the title music stopped');
    assert.equal((await phone.instances(page, 'objEntendidoInicio')).length, 1, 'the instructions wait for OK');
    await phone.tap(page, 'objEntendidoInicio');
    assert.equal((await phone.instances(page, 'objEntendidoInicio')).length, 0, 'OK closed the instructions');
    // The first gift rides the belt: a touch on it sends Santa for it.
    await page.waitForFunction(() => /objregalos x=(\d+)/.exec(nevoria.dump('instances objregalos'))?.[1] > 200,
      { timeout: 10000 });
    const [resting] = await phone.instances(page, 'objSanta');
    assert.equal(resting.hspeed, '0');
    await phone.tap(page, 'objregalos', 2);
    const [santa] = await phone.instances(page, 'objSanta');
    assert.notEqual(santa.x, resting.x, 'Santa walks to the gift');
    assert.deepEqual(page.problems, []);
    await page.context.close();
  });

  test('a browser that plays no Ogg (Safari) hears the MP3 copies', async () => {
    const page = await freshPage();
    await page.evaluateOnNewDocument(() => {
      const can = HTMLMediaElement.prototype.canPlayType;
      HTMLMediaElement.prototype.canPlayType = function (type) { return /ogg/.test(type) ? '' : can.call(this, type); };
    });
    await phone.open(page, live.served.url);
    await phone.waitFrames(page, 40);
    await phone.tap(page, 'objIniciar');
    await phone.waitScene(page, 'rTallerSanta');
    await page.waitForFunction(() => nevoria.sounding().length > 0, { timeout: 10000 });
    const sounds = (await page.evaluate(() => nevoria.resources())).map((r) => r.name).filter((n) => n.includes('/sounds/'));
    assert.ok(sounds.length > 0 && sounds.every((n) => n.endsWith('.mp3')), sounds.join(' '));
    assert.deepEqual(page.problems, []);
    await page.context.close();
  });

  test('the first touch asks for the whole screen, then locks it in landscape', async () => {
    const page = await freshPage();
    await page.evaluateOnNewDocument(() => {
      window.asked = [];
      Element.prototype.requestFullscreen = function (options) {
        window.asked.push('fullscreen ' + options?.navigationUI);
        return Promise.resolve();
      };
      screen.orientation.lock = (orientation) => {
        window.asked.push('lock ' + orientation);
        return Promise.resolve();
      };
    });
    await phone.open(page, live.served.url);
    assert.deepEqual(await page.evaluate(() => window.asked), [], 'nothing before a touch');
    await phone.tap(page, 'objIdioma');
    await phone.tap(page, 'objIdioma');
    assert.deepEqual(await page.evaluate(() => window.asked), ['fullscreen hide', 'lock landscape'], 'once, in order');
    await page.context.close();
  });
});

describe('sound', () => {
  test('music stays decoded only while it plays, the short sounds once heard stay', async () => {
    const page = await freshPage();
    await phone.open(page, live.served.url);
    await phone.waitFrames(page, 5);
    const kept = await page.evaluate(async () => {
      const sound = Module.page.sound;
      sound.prepare();
      const decoded = () => [...sound.decoded.keys()].sort();
      // The title's music, then a race's in its place (as a scene change
      // does it), a button's click on the way.
      sound.play('soundInicio', true, 0, sound.tick);
      await sound.load('soundInicio');
      const title = decoded();
      sound.stop('soundInicio');
      sound.play('sCarreras', true, 0, sound.tick);
      sound.play('soundBoton', false, 0, sound.tick);
      await Promise.all([sound.load('sCarreras'), sound.load('soundBoton')]);
      sound.stop('soundBoton');
      const race = decoded();
      sound.stop('sCarreras');
      return { title, race, end: decoded(), bytes: nevoria.decodedAudio() };
    });
    assert.ok(kept.title.includes('soundInicio'), 'the music playing is decoded');
    assert.ok(kept.race.includes('sCarreras') && !kept.race.includes('soundInicio'), 'the music left behind is let go');
    assert.ok(kept.end.includes('soundBoton') && !kept.end.includes('sCarreras'), 'short sounds stay, stopped music goes');
    assert.ok(kept.bytes > 0 && kept.bytes < 2e6, `only short sounds are held at the end (${kept.bytes} bytes)`);
    assert.deepEqual(page.problems, []);
    await page.context.close();
  });
});

describe('several fingers', () => {
  test('a second finger taps Story Mode while the first rests on the snow', async () => {
    const page = await freshPage();
    await phone.open(page, live.served.url);
    await phone.waitFrames(page, 40);
    const cdp = await page.createCDPSession();
    const rest = { x: 120, y: 370, id: 1 };
    const button = { ...(await phone.screenPoint(page, 'objIniciar')), id: 2 };
    const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    await touch('touchStart', [rest]);
    await phone.waitFrames(page, 6);
    assert.equal(await phone.scene(page), 'rInicio', 'the resting finger taps nothing');
    // (The points listed are those down after the event.)
    await touch('touchStart', [rest, button]);
    await phone.waitFrames(page, 2);
    await touch('touchEnd', [rest]);
    await touch('touchEnd', []);
    await phone.waitScene(page, 'rTallerSanta');
    assert.deepEqual(page.problems, []);
    await page.context.close();
  });
});

describe('the save', () => {
  test('a purchase and a language switch survive a reload', async () => {
    const page = await freshPage();
    await page.goto(live.served.url + 'index.html?automation');
    await page.evaluate(() => localStorage.setItem('nevoria:config.ini', '[store]\nbalance=50\n'));
    await phone.open(page, live.served.url);
    await phone.waitFrames(page, 40);
    const language = await phone.saved(page, 'preferences/language');
    await phone.tap(page, 'objIdioma');
    await phone.waitFrames(page, 5);
    const switched = await phone.saved(page, 'preferences/language');
    assert.notEqual(switched, language, 'the flag switched the language');
    await phone.tap(page, 'objTienda');
    await phone.waitScene(page, 'rTienda');
    await phone.waitFrames(page, 10);
    const balance = Number(await phone.saved(page, 'store/balance'));
    await phone.tap(page, 'objSantaVerde');
    await phone.tap(page, 'objAceptaCompra');
    assert.equal(await phone.saved(page, 'store/traje_santa_verde'), '1');
    const left = await phone.saved(page, 'store/balance');
    assert.ok(Number(left) < balance, 'the suit was paid for');

    await page.reload();
    await phone.firstFrame(page);
    assert.equal(await phone.saved(page, 'store/traje_santa_verde'), '1', 'the suit is still owned');
    assert.equal(await phone.saved(page, 'store/balance'), left);
    assert.equal(await phone.saved(page, 'preferences/language'), switched);
    assert.match(await phone.dump(page, 'state'), new RegExp('^LANGUAGE=' + switched + '$', 'm'));
    // The title's pending notifications are kept in the page's storage too, listed as the desktop lists them.
    const kept = await page.evaluate(() => localStorage.getItem('nevoria:notifications.txt'));
    assert.ok(kept && kept.length > 0, 'the pending notifications are stored');
    assert.match(await page.evaluate(() => nevoria.notifications()), /^\S+ fire=\d{4}-\d\d-\d\d \d\d:\d\d:\d\d title="/m);
    assert.deepEqual(page.problems, []);
    await page.context.close();
  });

  test('unreadable storage is never written over, and the game plays on', async () => {
    const page = await freshPage();
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('denied', 'SecurityError'); } });
    });
    await phone.open(page, live.served.url);
    await phone.waitFrames(page, 40);
    await phone.tap(page, 'objIdioma');
    assert.match(await phone.dump(page, 'log'), /storage could not be read/);
    assert.equal(await phone.scene(page), 'rInicio');
    await page.context.close();
  });
});

describe('adverts', () => {
  test('the banner stands where the phone\'s own width puts it, from the first scene on', async () => {
    const page = await freshPage();
    await page.goto(live.served.url + 'index.html?automation');
    await page.evaluate(() => localStorage.setItem('nevoria:config.ini', '[story]\nlevel=3\n'));
    await phone.open(page, live.served.url + '?scene=rCarreras');
    // 2532 pixels wide: g = 2532 / 9, the banner at (2.6 g, 3.7 g).
    assert.match(await phone.dump(page, 'ads'), /^add_banner .* x=731\.46\d* y=1040\.93\d*$/m);
    await page.context.close();
  });

  test('the store\'s rewarded video counts down on its card and pays when watched', async () => {
    const page = await freshPage();
    await phone.open(page, live.served.url + '?scene=rTienda');
    await phone.waitFrames(page, 40);
    // Opened straight in the store, on the save the link read first.
    const coins = async () => Number(/^Balance=(\d+)$/m.exec(await phone.dump(page, 'state'))[1]);
    const balance = await coins();
    await phone.tap(page, 'objVideoRecompensado');
    await phone.waitFrames(page, 20);
    assert.deepEqual(await page.evaluate(() => nevoria.undrawn()), { images: 0, texts: 0 }, 'the card is drawn whole');
    await page.waitForFunction((b) => Number(/store\/balance=(\d+)/.exec(nevoria.dump('save'))?.[1]) > b,
      { timeout: 15000 }, balance);
    assert.equal(await coins(), balance + 10);
    assert.equal(Number(await phone.saved(page, 'store/balance')), balance + 10, 'and saved');
    assert.deepEqual(page.problems, []);
    await page.context.close();
  });
});

describe('a page that cannot play', () => {
  const card = (page) => page.waitForFunction(() => !document.getElementById('problem').hidden &&
    document.getElementById('problem-en').textContent, { timeout: 15000 }).then(() => page.evaluate(() =>
    [document.getElementById('problem-es').textContent, document.getElementById('problem-en').textContent]));

  // The program and the drawing worker's file (the page carries the glue).
  for (const file of ['/nevoria.wasm', '/draw-worker.js']) {
    test(`says so in both languages when a file of the game (${file}) does not load`, async () => {
      const page = await freshPage();
      await page.setRequestInterception(true);
      page.on('request', (r) => (r.url().endsWith(file) ? r.abort() : r.continue()));
      await page.goto(live.served.url);
      const [es, en] = await card(page);
      assert.match(es, /No se pudo cargar/);
      assert.match(en, /did not load/);
      await page.context.close();
    });
  }

  test('says so when the browser has no WebAssembly, and offers no reload that cannot help', async () => {
    const page = await freshPage();
    await page.evaluateOnNewDocument(() => { delete window.WebAssembly; });
    await page.goto(live.served.url);
    const [, en] = await card(page);
    assert.match(en, /lacks WebAssembly/);
    assert.equal(await page.evaluate(() => document.getElementById('problem-reload').hidden), true);
    await page.context.close();
  });

  test('a trap in the running game stops it with a card whose button loads the game again', async () => {
    const page = await freshPage();
    await phone.open(page, live.served.url);
    // What a trap in a display refresh's step looks like to the page (from a
    // script of the page's own origin, as the program's glue is).
    await page.addScriptTag({ content:
      "requestAnimationFrame(() => { throw new WebAssembly.RuntimeError('Out of bounds memory access'); });" });
    const [es, en] = await card(page);
    assert.match(es, /se detuvo por un error/);
    assert.match(en, /stopped on an error/);
    await Promise.all([page.waitForNavigation(), page.click('#problem-reload')]);
    await phone.firstFrame(page);
    assert.equal(await phone.scene(page), 'rInicio');
    assert.equal(await page.evaluate(() => document.getElementById('problem').hidden), true);
    await page.context.close();
  });
});

describe('the tab', () => {
  test('hidden, the game pauses; shown again, it goes on', async () => {
    const page = await freshPage();
    await phone.open(page, live.served.url);
    await phone.waitFrames(page, 5);
    const setHidden = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { value: h, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await setHidden(true);
    const held = await phone.frames(page);
    await new Promise((r) => setTimeout(r, 500));
    assert.equal(await phone.frames(page), held, 'no frame runs while hidden');
    await setHidden(false);
    await phone.waitFrames(page, 5);
    await page.context.close();
  });
});

describe('offline', () => {
  test('after the first visit the page starts with the server stopped', async () => {
    const own = await phone.serve();
    const page = await freshPage();
    await phone.open(page, own.url);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null || navigator.serviceWorker.ready,
      { timeout: 15000 });
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => nevoria.prefetched, { timeout: 30000 });
    await phone.stop(own.server);
    page.problems.length = 0;
    await page.reload();
    await phone.firstFrame(page);
    assert.equal(await phone.scene(page), 'rInicio');
    await phone.waitFrames(page, 5);
    assert.deepEqual(await page.evaluate(() => nevoria.undrawn()), { images: 0, texts: 0 });
    // A scene the first visit never opened finds its art too.
    await page.goto(own.url + '?scene=rTrineoExtremo');
    await phone.firstFrame(page);
    await phone.waitFrames(page, 30);
    // Its pictures come as its objects first appear: each one in a moment.
    await page.waitForFunction(() => nevoria.undrawn().images === 0 && nevoria.undrawn().texts === 0, { timeout: 10000 });
    assert.deepEqual(await page.evaluate(() => nevoria.failedImages()), []);
    await page.context.close();
  });
});

describe('pictures', () => {
  test('the title\'s first frame is drawn from the SVGs the page carries, its fonts and glue in it too', async () => {
    const page = await freshPage();
    await phone.open(page, live.served.url);
    const carried = await page.evaluate(() => JSON.parse(document.getElementById('nevoria-first-art').textContent)
      .filter((e) => typeof e[4] === 'string').map((e) => e[0]));
    assert.ok(carried.includes('images/bInicio.svg'), 'the page carries the title\'s background');
    // Before the first frame only the program and the drawing worker are
    // asked for; the background's raster copy comes with the rest of the
    // art, after it.
    await page.waitForFunction(() => nevoria.prefetched, { timeout: 30000 });
    const { mark, before, copy } = await page.evaluate(async () => {
      const all = await nevoria.resources();
      const at = performance.getEntriesByName('nevoria:first-frame')[0].startTime;
      return { mark: at, before: [...new Set(all.filter((r) => r.responseEnd <= at).map((r) => r.name.replace(/.*\//, '')))].sort(),
        copy: all.filter((r) => r.name.endsWith('/images/bInicio.webp')).map((r) => r.responseEnd) };
    });
    assert.deepEqual(before, ['draw-worker.js', 'nevoria.wasm']);
    assert.ok(copy.length === 1 && copy[0] >= mark, 'the raster copy came with the rest, after the first frame');
    assert.deepEqual(await page.evaluate(() => nevoria.undrawn()), { images: 0, texts: 0 });
    assert.deepEqual(await page.evaluate(() => nevoria.failedImages()), []);
    assert.deepEqual(page.problems, []);
    await page.context.close();
  });

  // A phone draws the raster copies; a screen bigger than they allow (pixel
  // ratio 5 here) draws the SVGs. Either one missing, the other stands in.
  const cases = [
    ['the phone draws from the SVG where a raster copy is missing', 3, 'bInicio.webp'],
    ['a big screen draws from the raster copy where an SVG is missing', 5, 'bInicio.svg'],
  ];
  for (const [name, ratio, missing] of cases) {
    test(name, async () => {
      const root = mkdtempSync(path.join(tmpdir(), 'nevoria-web-'));
      cpSync(phone.BUILD, root, { recursive: true });
      for (const suffix of ['', '.br', '.gz']) rmSync(path.join(root, 'images', missing + suffix), { force: true });
      const own = await phone.serve(root);
      const page = await freshPage();
      try {
        await page.setViewport({ ...phone.PHONE, deviceScaleFactor: ratio });
        await phone.open(page, own.url);
        await phone.waitFrames(page, 5);
        assert.deepEqual(await page.evaluate(() => nevoria.undrawn()), { images: 0, texts: 0 });
        assert.deepEqual(await page.evaluate(() => nevoria.failedImages()), []);
      } finally {
        await page.context.close();
        await phone.stop(own.server);
        rmSync(root, { recursive: true, force: true });
      }
    });
  }
});
