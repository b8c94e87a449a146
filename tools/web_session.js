// What the web tools share: a small static server for a built web folder
// (optionally compressed as a web host serves it) and a headless browser
// started the way this machine needs (Debian's Chromium or Firefox ESR,
// nothing fetched from the network).

'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.ogg': 'audio/ogg',
  '.mp3': 'audio/mpeg',
  '.m4a': 'audio/mp4',
  '.ttf': 'font/ttf',
  '.otf': 'font/otf',
  '.woff2': 'font/woff2',
  '.txt': 'text/plain; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
};
// Already compressed: sent as they are.
const kPacked = new Set(['.png', '.ogg', '.mp3', '.m4a', '.woff2']);

function contentType(file) {
  return kTypes[path.extname(file).toLowerCase()] || 'text/plain; charset=utf-8';
}

// Serves `root` on a free localhost port. With `compress`, text, SVG and wasm
// go out brotli-compressed to a browser that accepts it (else gzip), each
// file compressed once. Resolves to { url, close(), bytesSent() }.
function serve(folder, { compress = false } = {}) {
  const root = path.resolve(folder);
  const cache = new Map();
  let sent = 0;
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://localhost');
    let rel = decodeURIComponent(url.pathname);
    if (rel.endsWith('/')) rel += 'index.html';
    const file = path.join(root, path.normalize(rel).replace(/^(\.\.[/\\])+/, ''));
    if (!file.startsWith(root + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    fs.readFile(file, (err, body) => {
      if (err) {
        res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
        return;
      }
      const headers = { 'Content-Type': contentType(file), 'Cache-Control': 'no-cache' };
      const accepts = String(req.headers['accept-encoding'] || '');
      const ext = path.extname(file).toLowerCase();
      if (compress && !kPacked.has(ext) && /\b(br|gzip)\b/.test(accepts)) {
        const enc = /\bbr\b/.test(accepts) ? 'br' : 'gzip';
        const key = `${enc}:${file}`;
        if (!cache.has(key)) {
          cache.set(
            key,
            enc === 'br'
              ? zlib.brotliCompressSync(body, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } })
              : zlib.gzipSync(body, { level: 9 }),
          );
        }
        body = cache.get(key);
        headers['Content-Encoding'] = enc;
        headers['Vary'] = 'Accept-Encoding';
      }
      headers['Content-Length'] = body.length;
      sent += body.length;
      res.writeHead(200, headers);
      res.end(req.method === 'HEAD' ? undefined : body);
    });
  });
  return new Promise((resolve, reject) => {
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      resolve({
        url: `http://127.0.0.1:${port}/`,
        bytesSent: () => sent,
        close: () => new Promise((done) => server.close(() => done())),
      });
    });
  });
}

const kChromiumFlags = [
  '--disable-background-networking',
  '--disable-component-update',
  '--no-first-run',
  '--disable-sync',
];

// A headless browser: 'chromium' (the default) or 'firefox' (through
// WebDriver BiDi). Long scripts run in one call, so the protocol waits long.
async function launch(browser = 'chromium', extraArgs = []) {
  const puppeteer = require('puppeteer-core');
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
  if (browser !== 'chromium') throw new Error(`unknown browser ${browser} (chromium or firefox)`);
  const args = [...kChromiumFlags, ...extraArgs];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({
    executablePath: process.env.NEVORIA_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    protocolTimeout: 900000,
    args,
  });
}

module.exports = { serve, launch };
