// Reminders by Web Push in a phone's browser, through the real service: the
// player taps "remind me", the permission is granted, the page subscribes
// with the service's key and sends the game's pending list; at the daily
// reminder's time the service pushes it, and the service worker shows it.
//
// Headless Chromium has no push service of its own, so the test stands in
// for it: the browser's subscription names the test's endpoint on
// 127.0.0.1 (with keys the test made), the service posts its encrypted,
// signed message there, the test checks and decrypts it as a push service
// and the browser would, and hands it to the service worker as a push.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import crypto from 'node:crypto';
import { mkdtempSync, rmSync } from 'node:fs';
import http from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import * as phone from './phone.mjs';

const SERVICE = process.env.NEVORIA_SERVICE || 'build/nevoria-service';
let data;
let service;
let origin;
let pushService;
let pushOrigin;
const received = [];
let browser;

function startService(args) {
  const child = spawn(SERVICE, args, { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let out = '';
    child.stdout.on('data', (chunk) => {
      out += chunk;
      const m = /listening on (http:\/\/127\.0\.0\.1:\d+)\//.exec(out);
      if (m) resolve({ child, origin: m[1] });
    });
    child.on('exit', (code) => reject(new Error('the service stopped: ' + code)));
  });
}

before(async () => {
  data = mkdtempSync(path.join(tmpdir(), 'nevoria-push-web-'));
  pushService = http.createServer((req, res) => {
    const chunks = [];
    req.on('data', (c) => chunks.push(c));
    req.on('end', () => {
      received.push({ path: req.url, headers: req.headers, body: Buffer.concat(chunks) });
      res.writeHead(201).end();
    });
  });
  await new Promise((r) => pushService.listen(0, '127.0.0.1', r));
  pushOrigin = `http://127.0.0.1:${pushService.address().port}`;
  ({ child: service, origin } = await startService(['--port', '0', '--data', data, '--static', phone.BUILD,
    '--push-allow', pushOrigin + '/', '--push-interval', '0', '--quiet']));
  browser = await phone.launch();
});

after(async () => {
  await browser?.close();
  service?.kill();
  pushService?.close();
  if (data) rmSync(data, { recursive: true, force: true });
});

// The browser's half of a subscription: a P-256 key pair and an auth secret.
function subscriberKeys() {
  const ecdh = crypto.createECDH('prime256v1');
  ecdh.generateKeys();
  return { ecdh, p256dh: ecdh.getPublicKey().toString('base64url'), auth: crypto.randomBytes(16) };
}

const hmac = (key, bytes) => crypto.createHmac('sha256', key).update(bytes).digest();

// An aes128gcm message opened as the subscriber's browser opens it.
function decrypt(message, keys) {
  const salt = message.subarray(0, 16);
  const idLength = message[20];
  const senderPublic = message.subarray(21, 21 + idLength);
  const secret = keys.ecdh.computeSecret(senderPublic);
  const info = Buffer.concat([Buffer.from('WebPush: info\0'), keys.ecdh.getPublicKey(), senderPublic, Buffer.from([1])]);
  const ikm = hmac(hmac(keys.auth, secret), info);
  const prk = hmac(salt, ikm);
  const cek = hmac(prk, Buffer.from('Content-Encoding: aes128gcm\0\x01', 'latin1')).subarray(0, 16);
  const nonce = hmac(prk, Buffer.from('Content-Encoding: nonce\0\x01', 'latin1')).subarray(0, 12);
  const sealed = message.subarray(21 + idLength);
  const decipher = crypto.createDecipheriv('aes-128-gcm', cek, nonce);
  decipher.setAuthTag(sealed.subarray(sealed.length - 16));
  const record = Buffer.concat([decipher.update(sealed.subarray(0, sealed.length - 16)), decipher.final()]);
  let end = record.length;
  while (end > 0 && record[end - 1] === 0) end--;
  assert.equal(record[end - 1], 2, 'the record ends with the last-record delimiter');
  return record.subarray(0, end - 1).toString('utf8');
}

// The VAPID header's token checked against the service's published key.
function vapidHolds(authorization, key) {
  const [, token, k] = /^vapid t=([^,]+), k=(\S+)$/.exec(authorization) || [];
  if (!token || k !== key) return false;
  const [header, claims, signature] = token.split('.');
  const point = Buffer.from(key, 'base64url');
  const publicKey = crypto.createPublicKey({ format: 'jwk', key: { kty: 'EC', crv: 'P-256',
    x: point.subarray(1, 33).toString('base64url'), y: point.subarray(33).toString('base64url') } });
  const body = JSON.parse(Buffer.from(claims, 'base64url'));
  return body.aud === pushOrigin && crypto.verify('sha256', Buffer.from(header + '.' + claims),
    { key: publicKey, dsaEncoding: 'ieee-p1363' }, Buffer.from(signature, 'base64url'));
}

async function post(p) {
  const r = await fetch(origin + p, { method: 'POST' });
  return r.json();
}

describe('reminders by Web Push', () => {
  test('a tap subscribes, and the daily reminder comes back as a notification', async () => {
    const account = await post('/v1/players');
    const keys = subscriberKeys();
    const endpoint = pushOrigin + '/push/phone';
    const context = await browser.createBrowserContext();
    await context.overridePermissions(origin, ['notifications']);
    const page = await phone.phonePage(context);
    // The cloud save's first pull finds no save yet: a 404 the console reports, as the contract says.
    let noSaveYet = 0;
    page.on('response', (r) => { if (r.status() === 404 && new URL(r.url()).pathname === '/v1/save') noSaveYet++; });
    // The cloud save already on (its account in the page's storage), and
    // the browser's push service played by the test.
    await page.evaluateOnNewDocument((cloud, sub) => {
      if (location.pathname === '/' && !localStorage.getItem('nevoria:cloud.ini')) {
        localStorage.setItem('nevoria:cloud.ini', cloud);
      }
      const subscription = { endpoint: sub.endpoint, expirationTime: null, unsubscribe: async () => true,
        toJSON: () => ({ endpoint: sub.endpoint, expirationTime: null, keys: { p256dh: sub.p256dh, auth: sub.auth } }) };
      let subscribed = false;
      if (self.PushManager) {
        PushManager.prototype.subscribe = async function (options) {
          if (!options?.applicationServerKey || options.userVisibleOnly !== true) throw new Error('bad options');
          subscribed = true;
          return subscription;
        };
        PushManager.prototype.getSubscription = async () => (subscribed ? subscription : null);
      }
    }, `[account]\nplayer="${account.player}"\ntoken="${account.token}"\n[sync]\nseen=""\n`,
    { endpoint, p256dh: keys.p256dh, auth: keys.auth.toString('base64url') });

    await phone.open(page, origin + '/');
    await phone.waitScene(page, 'rInicio');
    await page.waitForFunction(async () => !!(await navigator.serviceWorker.getRegistration())?.active, { timeout: 20000 });
    let [remind] = await phone.instances(page, 'objRecordatorio');
    assert.equal(remind.shown, 'yes');
    assert.equal(remind.push, 'off');

    await phone.tap(page, 'objRecordatorio');
    await page.waitForFunction(() => nevoria.dump('instances objRecordatorio').includes('push=on'), { timeout: 10000 });
    await phone.waitFrames(page, 2);  // the switch shows it from its next step
    [remind] = await phone.instances(page, 'objRecordatorio');
    assert.equal(remind.image, 'sprRecordatorioActivo');

    // The pending list reached the service: at the reminder's time it is pushed.
    const pending = await page.evaluate(() => nevoria.notifications());
    const daily = /^daily_reward fire=(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}) /m.exec(pending);
    assert.ok(daily, pending);
    const fireAt = await page.evaluate((t) => new Date(t.replace(' ', 'T')).getTime(), daily[1]);
    const key = (await (await fetch(origin + '/v1/push/key')).json()).key;
    let sent;
    for (let i = 0; i < 50 && received.length === 0; i++) {
      sent = spawnSync(SERVICE, ['send-due', '--data', data, '--push-allow', pushOrigin + '/', '--now',
        new Date(fireAt + 60000).toISOString()], { encoding: 'utf8' });
      if (received.length === 0) await new Promise((r) => setTimeout(r, 100));
    }
    assert.equal(received.length, 1, sent?.stdout + sent?.stderr);
    const message = received[0];
    assert.equal(message.path, '/push/phone');
    assert.equal(message.headers['content-encoding'], 'aes128gcm');
    assert.ok(vapidHolds(message.headers.authorization, key), message.headers.authorization);
    const pushed = JSON.parse(decrypt(message.body, keys));
    assert.equal(pushed.payload, 'daily_reward');
    assert.equal(pushed.title, 'Get your Daily Reward \u{1F385}\u{1F384}');
    assert.equal(pushed.body, 'Here are some Santa Coins\u{1F4B0}');

    // The browser's push service hands it to the service worker, which shows it.
    const cdp = await page.createCDPSession();
    const registrations = new Promise((resolve) => cdp.on('ServiceWorker.workerRegistrationUpdated', (e) => {
      const mine = e.registrations.find((r) => r.scopeURL === origin + '/' && !r.isDeleted);
      if (mine) resolve(mine);
    }));
    await cdp.send('ServiceWorker.enable');
    const registration = await registrations;
    // DevTools hands the message over as a push service would; like one, it
    // hands it over again when the first one showed nothing (seen once in
    // many runs on a loaded machine, the worker waking late).
    const deliver = () => cdp.send('ServiceWorker.deliverPushMessage', { origin,
      registrationId: registration.registrationId, data: JSON.stringify(pushed) });
    const shownSoon = () => page.waitForFunction(async () =>
      (await (await navigator.serviceWorker.ready).getNotifications()).length > 0, { timeout: 15000 })
      .then(() => true, () => false);
    await deliver();
    if (!await shownSoon()) {
      console.log('push test: nothing shown after 15 s; the message is handed over again');
      await deliver();
      assert.ok(await shownSoon(), 'the service worker shows the pushed message');
    }
    const shown = await page.evaluate(async () => (await (await navigator.serviceWorker.ready).getNotifications())
      .map((n) => ({ title: n.title, body: n.body, payload: n.data?.payload })));
    assert.deepEqual(shown, [{ title: pushed.title, body: pushed.body, payload: 'daily_reward' }]);
    const notFound = 'console: Failed to load resource: the server responded with a status of 404 (Not Found)';
    assert.deepEqual(page.problems.filter((p) => p !== notFound), []);
    assert.ok(page.problems.length <= noSaveYet, page.problems.join('\n'));
    await context.close();
  });
});
