#!/usr/bin/env node
// make web-bench: the web build's figures, measured in headless browsers as
// a phone opens the page (844 × 390 CSS pixels at pixel ratio 3), served as
// `make serve-web` serves it (compressed). Runs, each printed with its
// targets beside its figures:
//   - phone: Chromium on a phone's network as DevTools applies Lighthouse's
//     mobile profile (562.5 ms per request, 1.47 Mbit/s down, 675 kbit/s
//     up) with the CPU slowed 4x: the milliseconds from navigation to the
//     nevoria:first-frame mark and the bytes requested before it (as
//     served, by the page, its drawing worker and the service worker),
//     medians of 5 fresh loads (empty cache); then Lighthouse's mobile
//     performance score, the median of 3 runs;
//   - Chromium with the CPU slowed 4× (standing in for a mid-range phone),
//     Chromium at full speed and Firefox (no CPU slowing there), on this
//     machine's own network: the same load figures, then over 60 s of a
//     scripted race and 60 s of the Xtreme run at its hardest the 50th, 95th
//     and 99th percentile of the game's work per frame (the display-refresh
//     callback that stepped: steps and drawing calls) and the late frames
//     (steps that missed their 33 ms slot and ran late in a catch-up, or
//     were dropped by its cap); the page's memory at the end: JS heap (where
//     the browser tells) plus wasm memory.
// A benchmark, not a test: it prints figures and the targets beside them.
//
//   node bench/web/bench.mjs [--build DIR] [--seconds N] [--loads N] [--dpr R]
//                            [--lighthouse N] [--only phone,chromium-4x,chromium,firefox]

import path from 'node:path';
import {existsSync, mkdtempSync, rmSync} from 'node:fs';
import {execFile} from 'node:child_process';
import {promisify} from 'node:util';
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
  phoneBytes: 0.3e6,
  phoneFirstFrameMs: 2500,
  lighthouse: 0.98,
  p95Ms: 8,
  late: 0,
  memory: 100e6,
  audio: 40e6
};
// Lighthouse's mobile network as DevTools applies it: its 150 ms round trip
// and 1.6 Mbit/s, with DevTools' own factors (3.75x the latency per request,
// 0.9x the throughput).
const KBIT = 1024 / 8;
const PHONE_NETWORK = {
  latency: 150 * 3.75,
  download: 1638.4 * 0.9 * KBIT,
  upload: 750 * 0.9 * KBIT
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
  {name: 'phone', browser: 'chromium', throttle: 4, network: PHONE_NETWORK, loadOnly: true},
  {name: 'chromium-4x', browser: 'chromium', throttle: 4},
  {name: 'chromium', browser: 'chromium', throttle: 1},
  {name: 'firefox', browser: 'firefox', throttle: 1},
];

function parse(argv) {
  const o = {
    build: path.resolve(HERE, '..', '..', 'build-web-bench'),
    seconds: 60,
    loads: 5,
    lighthouse: 3,
    only: null,
    dpr: 3
  };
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
    else if (a === '--lighthouse')
      o.lighthouse = Number(value());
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
  if (config.network) {
    // The drawing worker's fetches go through the same slow network.
    const slow = {offline: false, ...config.network};
    page.on('workercreated', (worker) => {
      worker.client.send('Network.enable').then(() => worker.client.send('Network.emulateNetworkConditions', {
        offline: false,
        latency: slow.latency,
        downloadThroughput: slow.download,
        uploadThroughput: slow.upload
      })).catch(() => {});
    });
    await page.emulateNetworkConditions(config.network);
  }
  return {context, page};
}

const firstFrame = (page) => page.waitForFunction(
    () => performance.getEntriesByName('nevoria:first-frame').length > 0, {timeout: 60000, polling: 20});

// One fresh load: what was requested before the first frame, and when the
// frame came. The bytes are the server's: every request that reached it
// before the mark, whoever made it (the page, the drawing worker, the
// service worker), as sent (compressed bodies; headers are not counted).
async function load(browser, config, url, server) {
  const {context, page} = await newPage(browser, config);
  try {
    server.resetCount();
    await page.goto(url, {waitUntil: 'domcontentloaded'});
    await firstFrame(page);
    const {ms, wall} = await page.evaluate(() => {
      const mark = performance.getEntriesByName('nevoria:first-frame')[0].startTime;
      return {ms: mark, wall: performance.timeOrigin + mark};
    });
    const before = server.requests().filter((r) => r.at <= wall);
    if (process.env.BENCH_DEBUG) {
      const start = wall - ms;
      console.log(before.map((r) => `    ${(r.at - start).toFixed(0).padStart(6)} ms ${r.path} ${r.bytes}`).join('\n'));
    }
    return {ms, bytes: before.reduce((n, r) => n + r.bytes, 0), requests: before};
  } finally {
    await context.close();
  }
}

// What the requests before the first frame were, by kind, in kB.
function byKind(requests) {
  const kinds = {};
  for (const r of requests) {
    const kind = /\.wasm$/.test(r.path) ? 'wasm' :
        /^\/images\//.test(r.path)    ? 'art' :
        /^\/fonts\//.test(r.path)     ? 'fonts' :
        /^\/assets\//.test(r.path)    ? 'start files' :
        /nevoria\.js$/.test(r.path)    ? 'glue' :
        /\.(js|mjs)$/.test(r.path)     ? 'page scripts' :
        /(\/|\.html)$/.test(r.path)   ? 'page' :
                                         'other';
    kinds[kind] = (kinds[kind] || 0) + r.bytes;
  }
  return Object.entries(kinds)
      .sort((a, b) => b[1] - a[1])
      .map(([k, b]) => `${k} ${(b / 1e3).toFixed(0)}`)
      .join(', ');
}

// Lighthouse's mobile performance score (its own default: a phone on its
// simulated mobile network, CPU 4x), in a Chromium of its own started as
// Lighthouse starts it (headless; no sandbox as root), without the
// benchmark's GPU stand-in.
async function lighthouseScore(url) {
  const profile = mkdtempSync(path.join(os.tmpdir(), 'nevoria-lighthouse-'));
  const flags = ['--headless=new', `--user-data-dir=${profile}`];
  if (process.getuid?.() === 0) flags.push('--no-sandbox');
  try {
    const {stdout} = await promisify(execFile)(
        process.execPath,
        [
          path.join(HERE, '..', '..', 'node_modules', 'lighthouse', 'cli', 'index.js'), url,
          '--only-categories=performance', '--output=json', '--output-path=stdout', '--quiet',
          `--chrome-flags=${flags.join(' ')}`
        ],
        {
          env: {...process.env, CHROME_PATH: process.env.NEVORIA_CHROMIUM || '/usr/bin/chromium'},
          maxBuffer: 256 << 20
        });
    const report = JSON.parse(stdout);
    const audit = (id) => report.audits[id]?.numericValue;
    return {
      score: report.categories.performance.score,
      fcp: audit('first-contentful-paint'),
      lcp: audit('largest-contentful-paint'),
      tbt: audit('total-blocking-time'),
      si: audit('speed-index'),
      cls: audit('cumulative-layout-shift')
    };
  } finally {
    rmSync(profile, {recursive: true, force: true});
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

// Every sound of the game played in turn, as the scenes play them: a scene's
// music until the next scene starts its own, each short sound once. Then
// the decoded audio the page still holds, and what keeping every decoded
// sound would hold.
async function everySound(browser, config, url) {
  const {context, page} = await newPage(browser, config);
  try {
    await page.evaluateOnNewDocument(phoneScreen);
    await page.goto(`${url}index.html`, {waitUntil: 'domcontentloaded'});
    await firstFrame(page);
    return await page.evaluate(async () => {
      const sound = Module.page.sound;
      sound.prepare();
      const index = Module.FS.readFile('/assets/sounds/index', {encoding: 'utf8'});
      const names = index.split('\n').filter((l) => l && !l.startsWith('#')).map((l) => l.split('\t')[0]);
      let all = 0, music = null;
      for (const name of names) {
        const buffer = await sound.load(name);
        if (!buffer) continue;
        all += buffer.length * buffer.numberOfChannels * 4;
        const long = buffer.duration > 8;
        if (long && music) sound.stop(music);
        sound.play(name, long, 0, sound.tick);
        if (long) music = name;
        else sound.stop(name);
      }
      // (A build from before the page counted its decoded sound holds it all.)
      return {held: nevoria.decodedAudio ? nevoria.decodedAudio() : all, all, sounds: names.length};
    });
  } finally {
    await context.close();
  }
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
      const audio = nevoria.decodedAudio ? nevoria.decodedAudio() : 0;
      return {
        canvas: `${document.querySelector('canvas').width}x${document.querySelector('canvas').height}`,
        lateAt: m.lateAt,
        work: m.work,
        draw: m.draw,
        late: m.late + dropped,
        steps: m.steps,
        heap,
        wasm,
        audio,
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
    for (let i = 0; i < o.loads; ++i) loads.push(await load(browser, config, `${server.url}index.html`, server));
    const bytes = median(loads.map((l) => l.bytes));
    const first = median(loads.map((l) => l.ms));
    const phone = !!config.network;
    out.push(`  bytes requested before 1st frame  ${mb(bytes).padEnd(12)} (target <= ${
        phone ? '0.30' : '1.5'} MB: ${mark(bytes <= (phone ? TARGETS.phoneBytes : TARGETS.bytes))}; loads: ${
        loads.map((l) => (l.bytes / 1e3).toFixed(0) + ' kB').join(', ')})`);
    const typical = loads.find((l) => l.bytes === bytes) || loads[0];
    out.push(`    of which (kB)                   ${byKind(typical.requests)}; ${typical.requests.length} requests`);
    out.push(`  navigation to first frame         ${ms(first).padEnd(12)} (target <= ${
        phone ? '2500 ms on the phone network' : '1000 ms at 4x'}: ${
        phone ? mark(first <= TARGETS.phoneFirstFrameMs) : verdict(config, first <= TARGETS.firstFrameMs)}; loads: ${
        loads.map((l) => l.ms.toFixed(0)).join(', ')} ms)`);
    if (config.loadOnly) {
      if (o.lighthouse > 0) {
        const runs = [];
        for (let i = 0; i < o.lighthouse; ++i) runs.push(await lighthouseScore(`${server.url}index.html`));
        const score = median(runs.map((r) => r.score));
        const middle = runs.find((r) => r.score === score) || runs[0];
        out.push(`  Lighthouse mobile performance     ${score.toFixed(2).padEnd(12)} (target >= 0.98: ${
            mark(score >= TARGETS.lighthouse)}; runs: ${runs.map((r) => r.score.toFixed(2)).join(', ')})`);
        out.push(`    its figures (median run)        FCP ${ms(middle.fcp)}, LCP ${ms(middle.lcp)}, TBT ${
            ms(middle.tbt)}, speed index ${ms(middle.si)}, CLS ${middle.cls?.toFixed(3)}`);
      }
      return out;
    }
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
      memory = (r.heap ?? 0) + r.wasm + r.audio;
      out.push(`  ${(run + ' page memory').padEnd(34)}${mb(memory).padEnd(12)} (JS heap ${mb(r.heap)} + wasm ${
          mb(r.wasm)} + decoded audio ${mb(r.audio)}; target <= 100 MB: ${mark(memory <= TARGETS.memory)})`);
    }
    const audio = await everySound(browser, config, server.url);
    out.push(`  decoded audio after every sound   ${mb(audio.held).padEnd(12)} (target <= 40 MB: ${
        mark(audio.held <= TARGETS.audio)}; ${audio.sounds} sounds played as the scenes play them, ${
        mb(audio.all)} if all were kept)`);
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
