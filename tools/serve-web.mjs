#!/usr/bin/env node
// make serve-web: serves the browser build (build-web/ or the folder given)
// on this machine and the local network, each file in the compressed form
// the browser accepts (the .br or .gz twin `make web` made) with its
// Content-Encoding, as a real host should. Usage:
//   node tools/serve-web.mjs [DIR] [--port N] [--host ADDRESS]
// Also imported by the browser tests and the benchmark: startServer().
import { createServer } from 'node:http';
import { promises as fs } from 'node:fs';
import { networkInterfaces } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8', '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.png': 'image/png',
  '.webp': 'image/webp',
  '.ogg': 'audio/ogg', '.mp3': 'audio/mpeg', '.ttf': 'font/ttf', '.otf': 'font/otf',
  '.webmanifest': 'application/manifest+json', '.json': 'application/json',
};

// The encodings a request accepts, best first.
function accepted(header) {
  const list = String(header || '').toLowerCase();
  return [['br', '.br'], ['gzip', '.gz']].filter(([name]) => new RegExp(`(^|[ ,])${name}(;q=(?!0(\\.0*)?\\b)|[ ,]|$)`).test(list));
}

async function isFile(file) {
  try { return (await fs.stat(file)).isFile(); } catch { return false; }
}

export function startServer({ root = 'build-web', port = 8080, host = '0.0.0.0', onRequest = null } = {}) {
  const base = path.resolve(root);
  const server = createServer(async (req, res) => {
    try {
      const url = new URL(req.url, 'http://localhost');
      let rel = decodeURIComponent(url.pathname);
      if (rel.endsWith('/')) rel += 'index.html';
      const file = path.resolve(base, '.' + rel);
      // Nothing outside the build folder is served.
      if (file !== base && !file.startsWith(base + path.sep)) { res.writeHead(403).end(); return; }
      if (!(await isFile(file))) { res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found'); return; }
      const headers = {
        'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Vary': 'Accept-Encoding',
        // The page and the worker are looked at anew; the rest comes with the build's version.
        'Cache-Control': /\/(index\.html|sw\.js)$/.test(file) ? 'no-cache' : 'public, max-age=3600',
      };
      let body = file;
      for (const [name, ext] of accepted(req.headers['accept-encoding'])) {
        if (await isFile(file + ext)) { body = file + ext; headers['Content-Encoding'] = name; break; }
      }
      const data = await fs.readFile(body);
      headers['Content-Length'] = data.length;
      if (onRequest) onRequest(rel, data.length, headers['Content-Encoding'] || 'identity');
      res.writeHead(200, headers);
      res.end(req.method === 'HEAD' ? undefined : data);
    } catch (e) {
      res.writeHead(500, { 'Content-Type': 'text/plain' }).end(String(e));
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

function lanAddresses() {
  return Object.values(networkInterfaces()).flat().filter((a) => a && a.family === 'IPv4' && !a.internal)
    .map((a) => a.address);
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const option = (name, fallback) => {
    const i = args.indexOf(name);
    return i >= 0 && i + 1 < args.length ? args.splice(i, 2)[1] : fallback;
  };
  const port = Number(option('--port', process.env.PORT || 8080));
  const host = option('--host', '0.0.0.0');
  const root = args[0] || 'build-web';
  if (!(await isFile(path.join(root, 'index.html')))) {
    console.error(`serve-web: ${root}/index.html is missing; run make web first`);
    process.exit(1);
  }
  const server = await startServer({ root, port, host }).catch((e) => {
    console.error(`serve-web: cannot listen on ${host}:${port}: ${e.message}`);
    process.exit(1);
  });
  const at = server.address().port;
  console.log(`Nevoria is served from ${root}/`);
  console.log(`  on this machine:  http://localhost:${at}/`);
  for (const a of lanAddresses()) console.log(`  on the network:   http://${a}:${at}/  (a phone on the same network)`);
  console.log('Ctrl+C stops it.');
}
