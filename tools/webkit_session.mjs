// WebKit (the engine of Safari) for the web tools: Debian's WebKitWebDriver
// starting WebKitGTK's MiniBrowser on a display of its own (Xvfb, which
// picks a free display itself), driven over W3C WebDriver. launchWebKit()
// gives the few calls of puppeteer's browser and page the tools use:
// newPage(), goto(), evaluate(), waitForFunction(), close(), and a tap().
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';

const DRIVER = process.env.NEVORIA_WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver';
const BROWSER = process.env.NEVORIA_WEBKIT || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const SCREEN = '1280x720x24';
const START_MS = 20000;
// Long scripts run in one call.
const SCRIPT_MS = 900000;
// The engine's settings for the sessions. WebKitGTK 2.50.6 (Debian 12)
// now and then traps a correct wasm program with "Out of bounds memory
// access" when a function's faster copy, compiled on a background thread,
// takes over in the middle of a run: the race script failed 9 times in 40
// with the engine as it ships, and never in 40 with that compilation done on
// the page's own thread (nor in 20 with the program interpreted only, nor
// in 20 with explicit bounds checks instead of guard pages). The same
// program runs clean under the address and undefined-behaviour sanitizers
// natively and in Chromium and Firefox every time. JavaScriptCore reads its
// options from the environment.
const ENGINE_ENV = { JSC_useConcurrentJIT: 'false' };

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// A process in its own group, so that it and all it starts end together.
function start(command, args, options = {}) {
  const child = spawn(command, args, { detached: true, stdio: ['ignore', 'ignore', 'pipe'], ...options });
  const errors = [];
  child.stderr.on('data', (d) => errors.push(d));
  child.errors = () => Buffer.concat(errors).toString().trim();
  child.end = () => {
    try { process.kill(-child.pid, 'SIGTERM'); } catch { /* already gone */ }
  };
  return child;
}

// An X display of its own: Xvfb writes the number it took to a pipe.
async function display() {
  const xvfb = start('Xvfb', ['-displayfd', '3', '-screen', '0', SCREEN, '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  const number = await new Promise((resolve, reject) => {
    let text = '';
    const timer = setTimeout(() => reject(new Error('Xvfb did not start: ' + xvfb.errors())), START_MS);
    xvfb.stdio[3].on('data', (d) => {
      text += d;
      if (text.includes('\n')) {
        clearTimeout(timer);
        resolve(text.trim());
      }
    });
    xvfb.once('error', (e) => { clearTimeout(timer); reject(new Error('Xvfb: ' + e.message)); });
    xvfb.once('exit', () => { clearTimeout(timer); reject(new Error('Xvfb stopped: ' + xvfb.errors())); });
  });
  return { xvfb, name: ':' + number };
}

// WebDriver's answer, or its error as a thrown Error.
async function request(base, method, path, body) {
  const response = await fetch(base + path, {
    method,
    headers: { 'Content-Type': 'application/json; charset=utf-8' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const answer = await response.json();
  if (!response.ok || answer.value?.error) {
    throw new Error(`webkit: ${answer.value?.error || response.status}: ${answer.value?.message || ''}`.trim());
  }
  return answer.value;
}

// A function and its arguments as a WebDriver script.
const script = (fn) => `return (${fn.toString()}).apply(null, arguments);`;

// WebKitGTK's driver now and then answers a script with "Could not parse
// script result" while the page is busy (a scene's art decoding, on a
// loaded machine): the driver lost the answer, the page did nothing wrong.
// A waited-for condition (which changes nothing) is asked again, a few times.
const LOST_ANSWER = /Could not parse script result/;
const LOST_ANSWER_TRIES = 3;
async function ask(base, fn, args) {
  for (let attempt = 1; ; ++attempt) {
    try {
      return await request(base, 'POST', '/execute/sync', { script: script(fn), args });
    } catch (e) {
      if (!LOST_ANSWER.test(e.message) || attempt >= LOST_ANSWER_TRIES) throw e;
      await sleep(100);
    }
  }
}

function page(base) {
  return {
    on() {}, // WebDriver has no page events
    async goto(url) {
      await request(base, 'POST', '/url', { url });
    },
    evaluate(fn, ...args) {
      return request(base, 'POST', '/execute/sync', { script: script(fn), args });
    },
    async waitForFunction(fn, { timeout = 30000, polling = 50 } = {}, ...args) {
      const until = Date.now() + timeout;
      for (;;) {
        const value = await ask(base, fn, args);
        if (value) return value;
        if (Date.now() > until) throw new Error(`webkit: waiting failed: ${timeout} ms exceeded`);
        await sleep(polling);
      }
    },
    screenshot: async () => Buffer.from(await request(base, 'GET', '/screenshot'), 'base64'),
    // A press and release at (x, y) CSS pixels of the viewport, held `ms`.
    async tap(x, y, ms = 100) {
      await request(base, 'POST', '/actions', {
        actions: [{
          type: 'pointer', id: 'finger', parameters: { pointerType: 'mouse' },
          actions: [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' },
            { type: 'pointerDown', button: 0 }, { type: 'pause', duration: ms }, { type: 'pointerUp', button: 0 }],
        }],
      });
      await request(base, 'DELETE', '/actions');
    },
  };
}

// WebKitWebDriver on a free port of 127.0.0.1 (another program may take the
// port between the look and the start: a few tries).
const DRIVER_TRIES = 3;
async function startDriver(displayName) {
  let failure = null;
  for (let attempt = 0; attempt < DRIVER_TRIES; ++attempt) {
    const port = await freePort();
    const driver = start(DRIVER, ['--port=' + port], { env: { ...process.env, ...ENGINE_ENV, DISPLAY: displayName } });
    const root = `http://127.0.0.1:${port}`;
    const until = Date.now() + START_MS;
    for (;;) {
      try {
        await request(root, 'GET', '/status');
        return { root, process: driver };
      } catch (e) {
        if (driver.exitCode === null && Date.now() <= until) {
          await sleep(50);
          continue;
        }
        failure = new Error('WebKitWebDriver did not start: ' + (driver.errors() || e.message));
        driver.end();
        break;
      }
    }
  }
  throw failure;
}

// WebKit started on its own display; close() ends the browser, the driver
// and the display.
export async function launchWebKit() {
  const x = await display();
  let driver = null;
  const ends = [];
  const close = () => {
    for (const end of ends.reverse()) end();
    ends.length = 0;
  };
  ends.push(() => x.xvfb.end());
  process.once('exit', close);
  try {
    const { root, process: driverProcess } = await startDriver(x.name);
    driver = driverProcess;
    ends.push(() => driver.end());
    const session = await request(root, 'POST', '/session', {
      capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: BROWSER, args: ['--automation'] } } },
    });
    const base = `${root}/session/${session.sessionId}`;
    await request(base, 'POST', '/timeouts', { script: SCRIPT_MS, pageLoad: 300000 });
    let opened = false;
    return {
      async newPage() {
        if (opened) throw new Error('webkit: one page per browser');
        opened = true;
        return page(base);
      },
      async close() {
        await request(base, 'DELETE', '').catch(() => {});
        close();
      },
    };
  } catch (e) {
    close();
    throw e;
  }
}
