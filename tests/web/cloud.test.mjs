// The cloud save and the Xtreme leaderboard in a phone's browser, against
// the real service (build/nevoria-service, embedded database in a temporary
// folder, on a port the system picks) serving the web build from its own
// origin: the cloud turned on in one browser, its link code typed in a
// second, the same save in both; a run posted from the first and watched
// from the leaderboard of the second, and through ?replay=ID. With
// SHOTS=DIR it keeps pictures of each step there (docs/online/ holds them).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import * as phone from './phone.mjs';

const SERVICE = process.env.NEVORIA_SERVICE_BIN || 'build/nevoria-service';
const SHOTS = process.env.SHOTS || '';

// The cloud panel's buttons on the game's screen (objPanelNube's layout).
const PANEL = {
  first: [450, 178], second: [450, 254], close: [450, 444],
  digit: (d) => (d === 0 ? [450, 360] : [346 + ((d - 1) % 3) * 104, 168 + Math.floor((d - 1) / 3) * 64]),
  ok: [554, 360],
};
// The Watch button of the leaderboard's first row (objMarcadorExtremo's layout).
const FIRST_ROW = [391, 112];

let service;
let data;
let url;
// The page, with adverts that never load (no interstitial over the game-over board).
const game = (query = '') => url + '?ads=failing' + query;
let browser;

function startService() {
  data = mkdtempSync(path.join(tmpdir(), 'nevoria-cloud-test-'));
  const child = spawn(SERVICE, ['--host', '127.0.0.1', '--port', '0', '--data', data, '--static', phone.BUILD],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let out = '';
    child.stdout.on('data', (chunk) => {
      out += chunk;
      const m = out.match(/listening on (http:\/\/[^/\s]+\/)/);
      if (m) resolve({ child, url: m[1] });
    });
    child.on('exit', (code) => reject(new Error('the service ended (' + code + '): ' + out)));
  });
}

before(async () => {
  ({ child: service, url } = await startService());
  browser = await phone.launch();
  if (SHOTS) mkdirSync(SHOTS, { recursive: true });
});

after(async () => {
  await browser?.close();
  service?.kill();
  if (data) rmSync(data, { recursive: true, force: true });
});

async function freshPhone() {
  const context = await browser.createBrowserContext();
  const page = await phone.phonePage(context);
  return page;
}

// A picture of the page in front, once every picture and text of its frame is on the canvas.
async function shot(page, name) {
  if (!SHOTS) return;
  await page.bringToFront();
  await phone.waitFrames(page, 20);
  await until('the frame drawn whole', async () => {
    const u = await page.evaluate(() => nevoria.undrawn());
    return u.images === 0 && u.texts === 0;
  });
  await page.screenshot({ path: path.join(SHOTS, name) });
}

// What went wrong in a page, but for the browser's own line about a 404 of
// the service: a first GET /v1/save answers 404 by the contract (no save yet).
const problems = (page) => page.problems.filter((p) => !/status of 404/.test(p));

const field = async (page, cls, name) => (await phone.instances(page, cls))[0]?.[name];
const texts = (page) => phone.dump(page, 'texts');

async function until(what, check, timeout = 15000) {
  const end = Date.now() + timeout;
  for (;;) {
    if (await check()) return;
    if (Date.now() > end) throw new Error('waited in vain for ' + what);
    await new Promise((r) => setTimeout(r, 100));
  }
}

const tapAt = (page, [x, y]) => phone.tapPoint(page, x, y);

// The shared part of a save: everything but the device's own settings.
const shared = async (page) => (await phone.dump(page, 'save')).split('\n').filter((l) => l && !l.startsWith('preferences/'));

test('the cloud turned on in one browser, its link code claimed in a second: the same save', async () => {
  const first = await freshPhone();
  await first.goto(url + 'index.html?automation');
  await first.evaluate(() => localStorage.setItem('nevoria:config.ini',
    '[cloud]\nversion=12\n[story]\nlevel=4\n[store]\nbalance=432\ntraje_santa_verde=1\n'));
  await phone.open(first, game());
  assert.equal(await phone.saved(first, 'store/balance'), '432');
  await shot(first, 'title-cloud-button.png');

  await phone.tap(first, 'objNube');
  assert.match(await texts(first), /"Cloud save"/);
  await shot(first, 'cloud-panel.png');
  await tapAt(first, PANEL.first);  // Turn on
  await until('the account', async () => /"Code for another phone"/.test(await texts(first)));
  const token = await first.evaluate(() => localStorage.getItem('nevoria:cloud.ini'));
  assert.match(token, /token=/, 'the account is kept in the browser');
  await tapAt(first, PANEL.first);  // Code for another phone
  await until('the link code', async () => /^\d{8}$/.test((await field(first, 'objPanelNube', 'codigo')) || ''));
  const code = await field(first, 'objPanelNube', 'codigo');
  await phone.waitFrames(first, 2);
  await shot(first, 'link-code.png');
  assert.ok((await texts(first)).includes(`"${code.slice(0, 4)} ${code.slice(4)}"`), 'the code shows in two groups');

  const second = await freshPhone();
  await phone.open(second, game());
  assert.equal(await phone.saved(second, 'store/balance'), '80');
  await phone.tap(second, 'objNube');
  await tapAt(second, PANEL.second);  // I have a code
  for (const d of code.slice(0, 6)) await tapAt(second, PANEL.digit(Number(d)));
  await shot(second, 'code-pad.png');
  for (const d of code.slice(6)) await tapAt(second, PANEL.digit(Number(d)));
  await tapAt(second, PANEL.ok);
  await until('the save on the second phone', async () => (await phone.saved(second, 'store/balance')) === '432');
  assert.deepEqual(await shared(second), await shared(first));
  assert.equal(await phone.saved(second, 'store/traje_santa_verde'), '1');
  assert.equal(await phone.saved(second, 'story/level'), '4');
  await shot(second, 'code-claimed.png');
  assert.deepEqual(problems(first), []);
  assert.deepEqual(problems(second), []);

  // A run flown on the first phone goes up; the second watches it from the board.
  await tapAt(first, PANEL.close);
  await phone.waitFrames(first, 2);
  assert.equal(await field(first, 'objNube', 'image'), 'sprNubeActiva', 'the button shows the cloud save on');
  await phone.tap(first, 'objTrineoExtremo');
  await phone.waitScene(first, 'rTrineoExtremo');
  await until('the crash', async () => (await phone.instances(first, 'objPublicarPuntaje')).length === 1, 60000);
  const score = await field(first, 'objPuntajeFinal', 'Score');
  await phone.tap(first, 'objPublicarPuntaje');
  await until('the rank', async () => /^Rank/.test((await field(first, 'objPublicarPuntaje', 'status')) || ''));
  await shot(first, 'post-score.png');

  // The board's own button opens the leaderboard; its row plays the run.
  await phone.tap(first, 'objVerMarcador');
  await phone.waitScene(first, 'rMarcadorExtremo');
  await until('the board', async () => Number(await field(first, 'objMarcadorExtremo', 'filas')) === 1);
  const board = await texts(first);
  assert.ok(board.includes(`"${score}"`), 'the posted score is on the board');
  assert.match(board, /"Your rank: 1 \(/);
  await shot(first, 'leaderboard.png');
  await tapAt(first, FIRST_ROW);
  await phone.waitScene(first, 'rTrineoExtremo');
  assert.equal(await field(first, 'objGrabadorExtremo', 'watching'), '1');
  await shot(first, 'replay.png');
  await until('the watched crash', async () => (await phone.instances(first, 'objPuntajeFinal')).length === 1, 60000);
  assert.equal(await field(first, 'objPuntajeFinal', 'Score'), score, 'the replay ends with the posted score');
  assert.equal((await phone.instances(first, 'objPublicarPuntaje')).length, 0, 'a watched run is not posted');

  // The second phone's leaderboard, from the title's trophy button.
  await tapAt(second, PANEL.close);
  await phone.tap(second, 'objMarcador');
  await phone.waitScene(second, 'rMarcadorExtremo');
  await until('the board', async () => Number(await field(second, 'objMarcadorExtremo', 'filas')) === 1);
  await tapAt(second, FIRST_ROW);
  await phone.waitScene(second, 'rTrineoExtremo');
  await until('the watched crash', async () => (await phone.instances(second, 'objPuntajeFinal')).length === 1, 60000);
  assert.equal(await field(second, 'objPuntajeFinal', 'Score'), score);
  assert.equal(await phone.saved(second, 'xtreme/score'), '0', 'watching writes nothing');

  // The same run by its address.
  const runs = await (await fetch(url + 'v1/leaderboard/xtreme?limit=10')).json();
  const third = await freshPhone();
  await phone.open(third, game('&replay=' + runs.entries[0].run));
  await phone.waitScene(third, 'rTrineoExtremo');
  assert.equal(await field(third, 'objGrabadorExtremo', 'watching'), '1');
  assert.deepEqual(problems(third), []);
});
