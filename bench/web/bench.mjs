#!/usr/bin/env node
// make web-bench: the web build's figures, measured in headless browsers as
// a phone opens the page (844 × 390 CSS pixels at pixel ratio 3), served as
// `make serve-web` serves it (compressed). For Chromium with the CPU slowed
// 4× (standing in for a mid-range phone), Chromium at full speed, and
// Firefox (no CPU slowing there), it prints:
//   - bytes sent before the nevoria:first-frame mark and the milliseconds
//     from navigation to it, each the median of 5 fresh loads (empty cache);
//   - over 60 s of a scripted race and 60 s of the Xtreme run at its hardest:
//     the 50th, 95th and 99th percentile of the game's work per frame (the
//     display-refresh callback that stepped: steps and drawing calls), and
//     the late frames (steps that missed their 33 ms slot and ran late in a
//     catch-up, or were dropped by its cap);
//   - the page's memory at the end: JS heap (where the browser tells) plus
//     wasm memory.
// A benchmark, not a test: it prints figures and the targets beside them.
//
//   node bench/web/bench.mjs [--build DIR] [--seconds N] [--loads N] [--dpr R]
//                            [--only chromium-4x,chromium,firefox]

import path from 'node:path';
import {existsSync} from 'node:fs';
import os from 'node:os';
import {fileURLToPath} from 'node:url';
import {serve, launch} from '../../tools/web_session.mjs';
import {screenPoint} from '../../tests/web/phone.mjs';

const HERE = path.dirname(fileURLToPath(import.meta.url));
const PHONE = {
  width: 844,
  height: 390,
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
  isLandscape: true
};
const SLOT_MS = 1000 / 30;
// The phone's pixel ratio (--dpr: what the drawing costs at fewer pixels).
const settings = {dpr: 3};
const TARGETS = {
  bytes: 1.5e6,
  firstFrameMs: 1000,
  p95Ms: 8,
  late: 0,
  memory: 100e6
};
// A phone draws its canvas on its GPU, off the main thread; this machine has
// none, so Chromium gets SwiftShader's stand-in GPU (its own process, which
// the CPU slowing leaves alone, as it leaves a phone's GPU alone) instead
// of rasterising the whole 3x canvas on the page's main thread.
const CHROMIUM_GPU = [
  '--enable-gpu', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
  '--enable-gpu-rasterization'
];
const CONFIGS = [
  {name: 'chromium-4x', browser: 'chromium', throttle: 4},
  {name: 'chromium', browser: 'chromium', throttle: 1},
  {name: 'firefox', browser: 'firefox', throttle: 1},
];

function parse(argv) {
  const o = {build: path.resolve(HERE, '..', '..', 'build-web-bench'), seconds: 60, loads: 5, only: null, dpr: 3};
  for (let i = 0; i < argv.length; ++i) {
    const a = argv[i];
    const value = () => argv[++i];
    if (a === '--build')
      o.build = path.resolve(value());
    else if (a === '--seconds')
      o.seconds = Number(value());
    else if (a === '--loads')
      o.loads = Number(value());
    else if (a === '--dpr')
      o.dpr = Number(value());
    else if (a === '--only')
      o.only = value().split(',');
    else
      throw new Error(`unknown option ${a}`);
  }
  return o;
}

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? (s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2) :
                    NaN;
};
const percentile = (xs, p) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? s[Math.min(s.length - 1, Math.ceil((p / 100) * s.length) - 1)] : NaN;
};

// Installed before the page's own scripts: each display-refresh callback is
// timed, with the game's step count before and after, and the bench's own
// per-refresh hook (the Xtreme guard) runs before the timed part.
function frameMeter() {
  const raf = window.requestAnimationFrame.bind(window);
  const meter = {
    on: false,
    work: [],
    draw: [],
    drawing: 0,
    steps: 0,
    late: 0,
    lateAt: [],
    refreshes: 0,
    first: -1,
    last: -1,
    before: null
  };
  window.__meter = meter;
  window.requestAnimationFrame = (cb) => raf((t) => {
    if (!meter.on || typeof nevoria === 'undefined' || !nevoria.frames) {
      cb(t);
      return;
    }
    if (meter.before) meter.before();
    const from = nevoria.frames();
    meter.drawing = 0;
    const start = performance.now();
    cb(t);
    const took = performance.now() - start;
    const ran = nevoria.frames() - from;
    meter.refreshes += 1;
    if (meter.first < 0) meter.first = t;
    meter.last = t;
    if (ran > 0) {
      // A refresh that ran two steps did two frames' work: each gets its share.
      for (let i = 0; i < ran; ++i) {
        meter.work.push(took / ran);
        meter.draw.push(meter.drawing / ran);
      }
      meter.steps += ran;
      meter.late += ran - 1;
      if (ran > 1) meter.lateAt.push(Math.round(t - meter.first));
    }
  });
}

async function newPage(browser, config) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({...PHONE, deviceScaleFactor: settings.dpr});
  if (config.throttle > 1) {
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setCPUThrottlingRate', {rate: config.throttle});
  }
  return {context, page};
}

const firstFrame = (page) => page.waitForFunction(
    () => performance.getEntriesByName('nevoria:first-frame').length > 0, {timeout: 60000, polling: 20});

// One fresh load: what came before the first frame, and when it came.
async function load(browser, config, url) {
  const {context, page} = await newPage(browser, config);
  try {
    await page.goto(url, {waitUntil: 'domcontentloaded'});
    await firstFrame(page);
    return await page.evaluate(async () => {
      const mark = performance.getEntriesByName('nevoria:first-frame')[0].startTime;
      // Bytes of every response that had come whole by the mark, the page's
      // and its drawing worker's, as sent (compressed bodies; headers are
      // not in these figures).
      const entries = [...performance.getEntriesByType('navigation'), ...await nevoria.resources()];
      const bytes =
          entries.filter((e) => e.responseEnd <= mark).reduce((n, e) => n + (e.encodedBodySize || 0), 0);
      return {ms: mark, bytes};
    });
  } finally {
    await context.close();
  }
}

// The page goes full screen on the first touch; a phone's screen is then
// the same few pixels, but a headless desktop browser would grow the canvas
// to its whole window. The phone keeps its size here.
function phoneScreen() {
  Element.prototype.requestFullscreen = () => Promise.resolve();
}

// A pointer on the game's overlay point (x, y), as the page's touch
// handlers hand it on (canvas pixels through the letterbox).
function pointerScript() {
  window.__hands = {racing: false};
  window.__touch = (kind, id, x, y) => {
    const c = document.querySelector('canvas');
    const s = Math.min(c.width / 900, c.height / 506);
    Module._nv_pointer(kind, 1, id, (c.width - 900 * s) / 2 + x * s, (c.height - 506 * s) / 2 + y * s);
  };
}

// What the players' hands do in each run: `prepare` before the meter is on
// (finding where to tap costs the page some work of its own), `begin` once
// it is on, `during` every second after that.
const RUNS = {
  race: {
    scene: 'rCarreras',
    // The OK, then the stick held forward and a turbo tap every second; a
    // race lasts about 16 s, so when it is over the player races again
    // (retry, OK, the stick again), as long as the minute lasts.
    async prepare(page) {
      this.ok = await screenPoint(page, 'objEntendidoCarreras');
      this.retry = null;
    },
    async begin(page) {
      await page.evaluate(() => {
        __hands.turbo = 0;
        setInterval(() => {
          if (!__hands.racing) return;
          __touch(__hands.turbo % 2 ? 2 : 0, 1, 800, 365);
          __hands.turbo += 1;
        }, 500);
      });
      await startRace(page, this.ok);
    },
    async during(page) {
      const over = await page.evaluate(() => /^objReiniciar /m.test(nevoria.dump('instances')));
      if (!over) return;
      await page.evaluate(() => {
        __hands.racing = false;
        __touch(2, 0, 164, 360);
        if (__hands.turbo % 2) __touch(2, 1, 800, 365);
        __hands.turbo = 0;
      });
      // The panel and the OK stand where they stood the first time.
      this.retry ||= await screenPoint(page, 'objReiniciar');
      await page.touchscreen.tap(this.retry.x, this.retry.y);
      await page.waitForFunction(() => /^objEntendidoCarreras /m.test(nevoria.dump('instances')), {polling: 200});
      await startRace(page, this.ok);
    },
  },
  xtreme: {
    scene: 'rTrineoExtremo',
    async prepare() {},
    async begin(page) {
      await page.evaluate(() => {
        Module._nevoria_bench_hardest_xtreme();
        __meter.before = () => Module._nevoria_bench_guard_xtreme();
      });
    },
    async during() {},
  },
};

// The race's OK tapped, then the stick held forward.
async function startRace(page, ok) {
  await page.touchscreen.tap(ok.x, ok.y);
  await page.evaluate(() => new Promise((done) => setTimeout(() => {
    __touch(0, 0, 130, 410);
    __touch(1, 0, 164, 360);
    __hands.racing = true;
    __hands.races = (__hands.races || 0) + 1;
    done();
  }, 300)));
}

async function play(browser, config, url, run, seconds) {
  const {context, page} = await newPage(browser, config);
  try {
    await page.evaluateOnNewDocument(frameMeter);
    await page.evaluateOnNewDocument(pointerScript);
    await page.evaluateOnNewDocument(phoneScreen);
    await page.goto(`${url}index.html?scene=${RUNS[run].scene}`, {waitUntil: 'domcontentloaded'});
    await firstFrame(page);
    await page.evaluate(() => new Promise((ok) => setTimeout(ok, 500)));
    await RUNS[run].prepare(page);
    await page.evaluate(() => new Promise((ok) => setTimeout(ok, 200)));
    await page.evaluate(() => {
      // The drawing calls' share of the work, timed apart.
      const present = Module.page.present;
      Module.page.present = (c) => {
        const s = performance.now();
        present(c);
        __meter.drawing += performance.now() - s;
      };
      __meter.on = true;
    });
    const end = Date.now() + seconds * 1000;
    await RUNS[run].begin(page);
    while (Date.now() < end) {
      await page.evaluate((ms) => new Promise((ok) => setTimeout(ok, ms)), Math.min(1000, end - Date.now()));
      if (Date.now() < end) await RUNS[run].during(page);
    }
    return await page.evaluate((slot) => {
      const m = __meter;
      m.on = false;
      // Steps the catch-up cap dropped never ran at all: late too.
      const due = Math.floor((m.last - m.first) / slot);
      const dropped = Math.max(0, due - m.steps - 1);
      const heap = performance.memory ? performance.memory.usedJSHeapSize : null;
      const wasm = Module.HEAPU8 ? Module.HEAPU8.length : null;
      return {
        canvas: `${document.querySelector('canvas').width}x${document.querySelector('canvas').height}`,
        lateAt: m.lateAt,
        work: m.work,
        draw: m.draw,
        late: m.late + dropped,
        steps: m.steps,
        heap,
        wasm,
        scene: nevoria.scene(),
        instances: nevoria.dump('instances'),
        races: window.__hands.races
      };
    }, SLOT_MS);
  } finally {
    await context.close();
  }
}

const mb = (b) => (b == null ? 'n/a' : `${(b / 1e6).toFixed(2)} MB`);
const ms = (x) => (Number.isFinite(x) ? `${x.toFixed(2)} ms` : 'n/a');
const mark = (ok) => (ok ? 'ok' : 'OVER');
// The speed targets hold for the phone stand-in (the CPU slowed 4x); the
// other runs print their figures beside them for reference.
const verdict = (config, ok) => (config.throttle > 1 ? mark(ok) : 'for reference');

async function measure(config, o, server) {
  const browser = await launch(config.browser, config.browser === 'chromium' ? CHROMIUM_GPU : []);
  const out = [];
  try {
    const loads = [];
    for (let i = 0; i < o.loads; ++i) loads.push(await load(browser, config, `${server.url}index.html`));
    const bytes = median(loads.map((l) => l.bytes));
    const first = median(loads.map((l) => l.ms));
    out.push(`  bytes before the first frame      ${mb(bytes).padEnd(12)} (target <= 1.5 MB: ${
        mark(bytes <= TARGETS.bytes)}; loads: ${
        loads.map((l) => (l.bytes / 1e3).toFixed(0) + ' kB').join(', ')})`);
    out.push(`  navigation to first frame         ${ms(first).padEnd(12)} (target <= 1000 ms at 4x: ${
        verdict(config, first <= TARGETS.firstFrameMs)}; loads: ${
        loads.map((l) => l.ms.toFixed(0)).join(', ')} ms)`);
    let memory = 0;
    for (const run of Object.keys(RUNS)) {
      const r = await play(browser, config, server.url, run, o.seconds);
      if (process.env.BENCH_DEBUG) {
        console.log(`  (${run}: late steps at ms ${r.lateAt.join(' ')})`);
        console.log(`  (${run}: ended with ${[...new Set(r.instances.split('\n').map((l) => l.split(' ')[0]))].join(' ')})`);
      }
      const p50 = percentile(r.work, 50);
      const p95 = percentile(r.work, 95);
      const p99 = percentile(r.work, 99);
      out.push(`  ${(run + ' work per frame').padEnd(34)}p50 ${ms(p50)}  p95 ${ms(p95)}  p99 ${ms(p99)}  (${
          r.steps} steps; p95 target <= 8 ms at 4x: ${verdict(config, p95 <= TARGETS.p95Ms)})`);
      out.push(`  ${(run + ' of which drawing').padEnd(34)}p50 ${ms(percentile(r.draw, 50))}  p95 ${
          ms(percentile(r.draw, 95))}  p99 ${ms(percentile(r.draw, 99))}`);
      out.push(`  ${(run + ' late frames').padEnd(34)}${String(r.late).padEnd(12)} (target 0 at 4x: ${
          verdict(config, r.late <= TARGETS.late)}; ${r.races ? `${r.races} races, ` : ''}ended in ${r.scene}, canvas ${
          r.canvas})`);
      memory = r.heap == null ? r.wasm : r.heap + r.wasm;
      out.push(`  ${(run + ' page memory').padEnd(34)}${mb(memory).padEnd(12)} (JS heap ${
          mb(r.heap)} + wasm ${mb(r.wasm)}; target <= 100 MB: ${mark(memory <= TARGETS.memory)})`);
    }
  } finally {
    await browser.close().catch(() => {});
  }
  return out;
}

async function main() {
  const o = parse(process.argv.slice(2));
  settings.dpr = o.dpr;
  if (!existsSync(path.join(o.build, 'index.html'))) throw new Error(`no web build in ${o.build} (make web)`);
  const server = await serve(o.build);
  console.log(`web-bench: ${o.build} on ${new Date().toISOString().slice(0, 10)}, ${
      os.cpus()[0]?.model ?? 'unknown CPU'} (${os.cpus().length} cores)`);
  try {
    for (const config of CONFIGS) {
      if (o.only && !o.only.includes(config.name)) continue;
      console.log(`${config.name}${config.throttle > 1 ? ` (CPU slowed ${config.throttle}x)` : ''}:`);
      for (const line of await measure(config, o, server)) console.log(line);
    }
  } finally {
    await server.close();
  }
}

main().catch((e) => {
  console.error(`web-bench: ${e.stack || e}`);
  process.exit(1);
});
