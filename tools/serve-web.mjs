#!/usr/bin/env node
// make serve-web: serves the browser build (build-web/ or the folder given)
// on this machine and the local network, each file in the compressed form
// the browser accepts (the .br or .gz twin `make web` made) with its
// Content-Encoding, as a real host should. Usage:
//   node tools/serve-web.mjs [DIR] [--port N] [--host ADDRESS] [--https]
// (PORT= in the environment picks the port too.) A phone reaching this
// machine by its LAN address over plain http is not in a secure context: the
// game plays, but it neither installs nor starts offline there. --https
// serves it with a certificate made here (openssl, kept beside DIR in
// DIR-https/), which the phone is asked to accept or to trust.
// Also imported by the browser tests and the benchmark: startServer().
import { execFileSync } from 'node:child_process';
import { createServer } from 'node:http';
import { createServer as createSecureServer } from 'node:https';
import { promises as fs, chmodSync, existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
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

// The compressed twins a request's Accept-Encoding takes, ours best first:
// a coding named with a q above 0, or left to `*`.
const TWINS = [['br', '.br'], ['gzip', '.gz']];
export function accepted(header) {
  const weights = new Map();
  for (const part of String(header || '').toLowerCase().split(',')) {
    const [coding, ...params] = part.split(';').map((p) => p.trim());
    const q = params.find((p) => p.startsWith('q='));
    const weight = q === undefined ? 1 : Number(q.slice(2));
    if (coding) weights.set(coding, Number.isFinite(weight) ? weight : 0);
  }
  return TWINS.filter(([coding]) => (weights.get(coding) ?? weights.get('*') ?? 0) > 0);
}

async function isFile(file) {
  try { return (await fs.stat(file)).isFile(); } catch { return false; }
}

// The certificate a phone can trust: self-signed, a CA of its own (so a
// phone can install it as one) but constrained to this machine's names and
// addresses (so a phone that trusts it trusts it for nothing else), good for
// CERTIFICATE_DAYS. Made in `dir` once, and again when the names change or it
// is about to run out; the key is readable by its owner only.
const CERTIFICATE_DAYS = 90;
const CERTIFICATE_RENEW_DAYS = 7;
export function certificate(dir, addresses) {
  const ips = ['127.0.0.1', ...addresses];
  const names = ['DNS:localhost', ...ips.map((a) => 'IP:' + a)].join(',');
  const permitted = ['permitted;DNS:localhost', ...ips.map((a) => `permitted;IP:${a}/255.255.255.255`)].join(',');
  const files = { key: path.join(dir, 'key.pem'), cert: path.join(dir, 'nevoria-local.crt'), names: path.join(dir, 'names') };
  const fresh = existsSync(files.cert) && existsSync(files.key) && existsSync(files.names) &&
    readFileSync(files.names, 'utf8') === names && (() => {
    try {
      execFileSync('openssl', ['x509', '-checkend', String(CERTIFICATE_RENEW_DAYS * 86400), '-noout', '-in', files.cert]);
      return true;
    } catch { return false; }
  })();
  if (!fresh) {
    mkdirSync(dir, { recursive: true });
    execFileSync('openssl', ['req', '-x509', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:prime256v1', '-nodes',
      '-keyout', files.key, '-out', files.cert, '-days', String(CERTIFICATE_DAYS), '-subj', '/CN=Nevoria on this machine',
      '-addext', 'subjectAltName=' + names, '-addext', 'basicConstraints=critical,CA:TRUE',
      '-addext', 'nameConstraints=critical,' + permitted,
      '-addext', 'keyUsage=critical,digitalSignature,keyCertSign', '-addext', 'extendedKeyUsage=serverAuth'],
    { stdio: ['ignore', 'ignore', 'pipe'] });
    chmodSync(files.key, 0o600);
    writeFileSync(files.names, names);
  }
  return { key: readFileSync(files.key), cert: readFileSync(files.cert), file: files.cert };
}

// The build folder served over http, or over https with `tls` ({ key, cert,
// file }: the certificate is also served at /nevoria-local.crt, for a phone
// to install).
export function startServer({ root = 'build-web', port = 8080, host = '0.0.0.0', onRequest = null, tls = null } = {}) {
  const base = path.resolve(root);
  const handle = async (req, res) => {
    try {
      const url = new URL(req.url, 'http://localhost');
      let rel = decodeURIComponent(url.pathname);
      if (tls && rel === '/nevoria-local.crt') {
        res.writeHead(200, { 'Content-Type': 'application/x-x509-ca-cert' }).end(req.method === 'HEAD' ? undefined : tls.cert);
        return;
      }
      if (rel.endsWith('/')) rel += 'index.html';
      const file = path.resolve(base, '.' + rel);
      // Nothing outside the build folder is served.
      if (file !== base && !file.startsWith(base + path.sep)) { res.writeHead(403).end(); return; }
      if (!(await isFile(file))) { res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found'); return; }
      const headers = {
        'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Vary': 'Accept-Encoding',
        // The build's names carry no hash: every file is asked for anew (an
        // unchanged one answers 304 by its ETag), so a page of a new build
        // never runs with an older build's scripts from the HTTP cache.
        'Cache-Control': 'no-cache',
      };
      let body = file;
      for (const [name, ext] of accepted(req.headers['accept-encoding'])) {
        if (await isFile(file + ext)) { body = file + ext; headers['Content-Encoding'] = name; break; }
      }
      const stat = await fs.stat(body);
      headers['ETag'] = `"${stat.size.toString(36)}-${Math.round(stat.mtimeMs).toString(36)}-${headers['Content-Encoding'] || 'id'}"`;
      if (req.headers['if-none-match'] === headers['ETag']) {
        res.writeHead(304, { 'ETag': headers['ETag'], 'Cache-Control': headers['Cache-Control'], 'Vary': headers['Vary'] }).end();
        return;
      }
      const data = await fs.readFile(body);
      headers['Content-Length'] = data.length;
      if (onRequest) onRequest(rel, data.length, headers['Content-Encoding'] || 'identity');
      res.writeHead(200, headers);
      res.end(req.method === 'HEAD' ? undefined : data);
    } catch (e) {
      res.writeHead(500, { 'Content-Type': 'text/plain' }).end(String(e));
    }
  };
  const server = tls ? createSecureServer({ key: tls.key, cert: tls.cert }, handle) : createServer(handle);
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
  const flag = (name) => {
    const i = args.indexOf(name);
    return i >= 0 && args.splice(i, 1).length > 0;
  };
  const port = Number(option('--port', process.env.PORT || 8080));
  const host = option('--host', '0.0.0.0');
  const https = flag('--https');
  const root = args[0] || 'build-web';
  if (!(await isFile(path.join(root, 'index.html')))) {
    console.error(`serve-web: ${root}/index.html is missing; run make web first`);
    process.exit(1);
  }
  let tls = null;
  if (https) {
    try {
      tls = certificate(path.resolve(root) + '-https', lanAddresses());
    } catch (e) {
      console.error(`serve-web: cannot make a certificate with openssl: ${e.stderr || e.message}`);
      process.exit(1);
    }
  }
  const server = await startServer({ root, port, host, tls }).catch((e) => {
    console.error(`serve-web: cannot listen on ${host}:${port}: ${e.message}`);
    process.exit(1);
  });
  const at = server.address().port;
  const scheme = https ? 'https' : 'http';
  console.log(`Nevoria is served from ${root}/`);
  console.log(`  on this machine:  ${scheme}://localhost:${at}/`);
  for (const a of lanAddresses()) console.log(`  on the network:   ${scheme}://${a}:${at}/  (a phone on the same network)`);
  if (https) {
    console.log(`The certificate is made here (${tls.file}): the phone warns that the connection is not`);
    console.log('private. Accept it to play; to install the game and start it offline, install the certificate');
    console.log(`on the phone first (${scheme}://${lanAddresses()[0] || 'localhost'}:${at}/nevoria-local.crt) and trust it`);
    console.log('(runtime/backend/web/README.md says how).');
  } else if (lanAddresses().length > 0) {
    console.log('Over plain http a LAN address is not a secure context: no install, no offline start (--https).');
  }
  console.log('Ctrl+C stops it.');
}
