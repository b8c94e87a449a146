// A new build served where the old one was: the old build plays on whole
// (page, program and its glue from one build), the new one installs beside it,
// past the browser's HTTP cache, and runs whole from the second visit on.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { startServer } from '../../tools/serve-web.mjs';
import * as phone from './phone.mjs';

let browser;
let folder;

before(async () => {
  browser = await phone.launch();
  folder = mkdtempSync(path.join(tmpdir(), 'nevoria-builds-'));
});

after(async () => {
  await browser?.close();
  if (folder) rmSync(folder, { recursive: true, force: true });
});

// A copy of the build marked as build `name`: its page (which holds the
// page's code) and its program's glue (carried by the page, or its own
// file) say so, and its worker has a version of its own. The marked files'
// compressed twins are dropped, so the marks are what is served.
function build(name) {
  const dir = path.join(folder, name);
  cpSync(phone.BUILD, dir, { recursive: true });
  const edit = (file, change) => {
    const at = path.join(dir, file);
    writeFileSync(at, change(readFileSync(at, 'utf8')));
    for (const twin of ['.br', '.gz']) rmSync(at + twin, { force: true });
  };
  const mark = `\nglobalThis.nevoriaBuild = '${name}';\n`;
  const carried = readFileSync(path.join(dir, 'index.html'), 'utf8').includes('id="nevoria-glue"');
  edit('index.html', (t) => t.replace('<head>', `<head>\n<meta name="nevoria-build" content="${name}">`)
    .replace('id="nevoria-glue">', `id="nevoria-glue">${mark}`));
  if (!carried) edit('nevoria.js', (t) => t + mark);
  edit('sw.js', (t) => t.replace(/const VERSION = '([^']*)';/, `const VERSION = '$1-${name}';`));
  return dir;
}

// Which build the page and the program's glue it runs came from.
const builds = (page) => page.evaluate(() => [document.querySelector('meta[name=nevoria-build]')?.content,
  globalThis.nevoriaBuild]);

const controlled = (page) => page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });

test('a new build never runs mixed with the old one and takes over by the second visit', async () => {
  const first = build('A');
  const second = build('B');
  let server = await startServer({ root: first, port: 0, host: '127.0.0.1' });
  const port = server.address().port;
  const url = `http://127.0.0.1:${port}/`;
  const context = await browser.createBrowserContext();
  const page = await phone.phonePage(context);
  try {
    await phone.open(page, url);
    await controlled(page);
    await page.waitForFunction(() => nevoria.prefetched, { timeout: 30000 });
    assert.deepEqual(await builds(page), ['A', 'A']);

    // The new build where the old one was (its modules are in the HTTP cache for an hour).
    await phone.stop(server);
    server = await startServer({ root: second, port, host: '127.0.0.1' });

    // The next visit still plays the old build, whole; the new one installs meanwhile.
    await page.goto(url);
    await phone.firstFrame(page);
    assert.deepEqual(await builds(page), ['A', 'A'], 'the old build plays on whole');
    await page.waitForFunction(async () => Boolean((await navigator.serviceWorker.getRegistration())?.waiting),
      { timeout: 30000 });

    // The visit after that runs the new build, whole, from the title on.
    await page.goto(url);
    await page.waitForFunction(() => document.querySelector('meta[name=nevoria-build]')?.content === 'B',
      { timeout: 20000 });
    await phone.firstFrame(page);
    assert.deepEqual(await builds(page), ['B', 'B'], 'the new build runs whole');
    assert.equal(await phone.scene(page), 'rInicio');
    await phone.waitFrames(page, 5);
    assert.deepEqual(await page.evaluate(() => nevoria.undrawn()), { images: 0, texts: 0 });
    // Once no page of the old build is open, its cache is gone.
    await page.reload();
    await phone.firstFrame(page);
    await page.waitForFunction(async () => (await caches.keys()).filter((k) => /^nevoria-(?!pages$)/.test(k)).length === 1,
      { timeout: 10000 });
    assert.match((await page.evaluate(() => caches.keys())).join(' '), /-B\b/);
  } finally {
    await context.close();
    await phone.stop(server);
  }
});
