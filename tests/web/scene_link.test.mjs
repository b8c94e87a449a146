// The page's ?scene=NAME opens what the player's save opens and nothing
// more: a fresh save asking for the paid cup gets the title.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import * as phone from './phone.mjs';

const live = phone.session();

async function openWithSave(save, scene) {
  const context = await live.browser.createBrowserContext();
  const page = await phone.phonePage(context);
  if (save !== null) {
    await page.goto(live.served.url + 'index.html?automation');
    await page.evaluate((text) => localStorage.setItem('nevoria:config.ini', text), save);
  }
  await phone.open(page, `${live.served.url}?scene=${scene}`);
  const opened = await phone.scene(page);
  await context.close();
  return opened;
}

test('a link opens a scene only when the save opens it', async () => {
  const cases = [
    [null, 'rCopaSanta', 'rInicio'],
    ['[store]\nsanta_cup=1\n', 'rCopaSanta', 'rCopaSanta'],
    [null, 'rAterrizar', 'rInicio'],
    ['[story]\nlevel=9\n', 'rAterrizar', 'rAterrizar'],
    [null, 'rTienda', 'rTienda'],
  ];
  for (const [save, asked, opened] of cases) {
    assert.equal(await openWithSave(save, asked), opened, `${asked} on ${JSON.stringify(save)}`);
  }
});
