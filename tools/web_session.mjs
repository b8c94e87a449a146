// What the web tools (web-headless, the parity check, the benchmark) share:
// the built web folder served on a free localhost port exactly as `make
// serve-web` serves it, and a headless browser started the way this machine
// needs (Debian's Chromium, Firefox ESR or WebKitGTK, nothing fetched from
// the network).
import puppeteer from 'puppeteer-core';
import { startServer } from './serve-web.mjs';
import { launchWebKit } from './webkit_session.mjs';

// Serves `root` on 127.0.0.1 at a free port. Resolves to { url, close(),
// bytesSent() }, the bytes counted as sent (compressed where served so).
export async function serve(root) {
  let sent = 0;
  const server = await startServer({ root, port: 0, host: '127.0.0.1', onRequest: (rel, bytes) => { sent += bytes; } });
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    bytesSent: () => sent,
    resetCount: () => { sent = 0; },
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
