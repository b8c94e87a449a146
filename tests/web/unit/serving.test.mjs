// make serve-web hands each file in the compressed form the browser
// accepts, and only that; with --https, a certificate made here that a phone
// can trust.
import assert from 'node:assert/strict';
import { X509Certificate } from 'node:crypto';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { get as httpsGet } from 'node:https';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { describe, test } from 'node:test';

import { accepted, certificate, startServer } from '../../../tools/serve-web.mjs';

test('the twins a request accepts, brotli first', () => {
  const cases = [
    // [Accept-Encoding, the twins served, best first]
    ['gzip, deflate, br, zstd', ['.br', '.gz']],
    ['br', ['.br']],
    ['gzip', ['.gz']],
    ['GZIP, BR', ['.br', '.gz']],
    ['br;q=0.5, gzip;q=1', ['.br', '.gz']],
    ['br;q=0, gzip', ['.gz']],
    ['gzip;q=0.000, br;q=0.0', []],
    ['br;q=0.1', ['.br']],
    ['br;q=1.0', ['.br']],
    ['br ; q=0.5 , gzip ; q=0.8', ['.br', '.gz']],
    ['*', ['.br', '.gz']],
    ['br;q=0, *', ['.gz']],
    ['gzip;q=x', []],
    ['x-gzip, brotli', []],
    ['identity', []],
    ['deflate', []],
    ['', []],
    [undefined, []],
  ];
  for (const [header, twins] of cases) {
    assert.deepEqual(accepted(header).map(([, ext]) => ext), twins, String(header));
  }
});

describe('serving over https', () => {
  const get = (url, options) => new Promise((resolve, reject) => {
    httpsGet(url, options, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, type: res.headers['content-type'], body: Buffer.concat(chunks) }));
    }).on('error', reject);
  });

  test('a phone that trusts the certificate made here gets the page, and can fetch the certificate', async (t) => {
    const root = mkdtempSync(path.join(tmpdir(), 'nevoria-serve-'));
    t.after(() => {
      rmSync(root, { recursive: true, force: true });
      rmSync(root + '-https', { recursive: true, force: true });
    });
    writeFileSync(path.join(root, 'index.html'), '<title>Nevoria</title>');
    const tls = certificate(root + '-https', []);
    const server = await startServer({ root, port: 0, host: '127.0.0.1', tls });
    t.after(() => server.close());
    const at = `https://127.0.0.1:${server.address().port}`;
    const page = await get(at + '/', { ca: tls.cert });
    assert.equal(page.status, 200);
    assert.equal(page.body.toString(), '<title>Nevoria</title>');
    const cert = await get(at + '/nevoria-local.crt', { ca: tls.cert });
    assert.equal(cert.type, 'application/x-x509-ca-cert');
    assert.deepEqual(cert.body, tls.cert);
    // Untrusted, the connection is refused, as a phone warns before it goes on.
    await assert.rejects(get(at + '/', {}), /self-signed|self signed/);
  });

  test('the certificate is a CA for this machine\'s addresses, kept until they change', (t) => {
    const dir = mkdtempSync(path.join(tmpdir(), 'nevoria-cert-'));
    t.after(() => rmSync(dir, { recursive: true, force: true }));
    const first = certificate(dir, ['192.168.1.20']);
    const x509 = new X509Certificate(first.cert);
    assert.equal(x509.ca, true);
    assert.match(x509.subjectAltName, /DNS:localhost/);
    assert.match(x509.subjectAltName, /IP Address:127\.0\.0\.1/);
    assert.match(x509.subjectAltName, /IP Address:192\.168\.1\.20/);
    // Trusted on a phone, it vouches for these names only.
    const constraints = execFileSync('openssl', ['x509', '-noout', '-ext', 'nameConstraints'], { input: first.cert }).toString();
    assert.match(constraints, /Permitted:[\s\S]*IP:192\.168\.1\.20\/255\.255\.255\.255/);
    assert.doesNotMatch(constraints, /0\.0\.0\.0/);
    assert.equal(statSync(path.join(dir, 'key.pem')).mode & 0o077, 0, 'the key is its owner\'s only');
    assert.deepEqual(certificate(dir, ['192.168.1.20']).cert, first.cert, 'the same addresses keep it');
    const moved = certificate(dir, ['10.0.0.7']);
    assert.notDeepEqual(moved.cert, first.cert, 'a new address makes a new one');
    assert.match(new X509Certificate(moved.cert).subjectAltName, /IP Address:10\.0\.0\.7/);
  });
});
