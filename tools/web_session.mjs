// What the web tools (web-headless, the parity check, the benchmark) share:
// the built web folder served on a free localhost port exactly as `make
// serve-web` serves it, and a headless browser started the way this machine
// needs (Debian's Chromium, Firefox ESR or WebKitGTK, nothing fetched from
// the network).
import puppeteer from 'puppeteer-core';
import { startServer } from './serve-web.mjs';
import { launchWebKit } from './webkit_session.mjs';

// Serves `root` on 127.0.0.1 at a free port. Resolves to { url, close(),
// bytesSent(), requests() }, the bytes counted as sent (compressed where
// served so); requests() lists each request since the last resetCount() as
// { path, bytes, at } (`at`: the wall clock, in ms, when it came in).
export async function serve(root) {
  let sent = 0;
  let log = [];
  const onRequest = (rel, bytes) => {
    sent += bytes;
    log.push({ path: rel, bytes, at: Date.now() });
  };
  const server = await startServer({ root, port: 0, host: '127.0.0.1', onRequest });
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    bytesSent: () => sent,
    requests: () => log.slice(),
    resetCount: () => { sent = 0; log = []; },
    close: () => new Promise((done) => { server.closeAllConnections?.(); server.close(() => done()); }),
  };
}

const CHROMIUM_FLAGS = ['--disable-background-networking', '--disable-component-update', '--no-first-run', '--disable-sync'];

// The browsers launch() starts.
export const BROWSERS = ['chromium', 'firefox', 'webkit'];

// A headless browser: 'chromium' (the default), 'firefox' (through WebDriver
// BiDi) or 'webkit' (through W3C WebDriver, on a display of its own: only
// the calls webkit_session.mjs lists). Long scripts run in one call, so the
// protocol waits long.
export async function launch(browser = 'chromium', extraArgs = []) {
  if (browser === 'webkit') return launchWebKit();
  if (browser === 'firefox') {
    return puppeteer.launch({
      browser: 'firefox',
      executablePath: process.env.NEVORIA_FIREFOX || '/usr/bin/firefox-esr',
      headless: true,
      protocolTimeout: 900000,
      extraPrefsFirefox: {
        'app.update.enabled': false,
        'browser.safebrowsing.malware.enabled': false,
        'browser.safebrowsing.phishing.enabled': false,
        'network.captive-portal-service.enabled': false,
        'network.connectivity-service.enabled': false,
      },
    });
  }
  if (browser !== 'chromium') throw new Error(`unknown browser ${browser} (${BROWSERS.join(', ')})`);
  const args = [...CHROMIUM_FLAGS, ...extraArgs];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({
    executablePath: process.env.NEVORIA_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    protocolTimeout: 900000,
    args,
  });
}
