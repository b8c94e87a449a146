#!/usr/bin/env node
// The pictures of docs/web/: the title, the store and the story race in the
// browser build (Chromium as a phone held in landscape, 844 x 390 at pixel
// ratio 2) and in the desktop window, each 60 frames after it opened on a
// fresh save (the page's has won the first three levels, so the race opens). Run after `make build web`: node tools/web-screenshots.mjs
import { execFileSync } from 'node:child_process';
import { launch, phonePage, serve, stop, firstFrame, waitFrames } from '../tests/web/phone.mjs';

const SCENES = ['rInicio', 'rTienda', 'rCarreras'];
const FRAMES = 60;
const OUT = 'docs/web';

const { server, url } = await serve();
const browser = await launch();
try {
  for (const name of SCENES) {
    const context = await browser.createBrowserContext();
    const page = await phonePage(context);
    await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
      isLandscape: true });
    // The story race opens from a save that has won the levels before it.
    await page.goto(`${url}index.html?automation`);
    await page.evaluate(() => localStorage.setItem('nevoria:config.ini', '[story]\nlevel=3\n'));
    await page.goto(`${url}?scene=${name}`);
    await firstFrame(page);
    await waitFrames(page, FRAMES);
    await page.screenshot({ path: `${OUT}/browser-${name}.png` });
    await context.close();
    execFileSync('xvfb-run', ['-a', '-s', '-screen 0 1280x720x24', 'build/nevoria', '--screenshot',
      `${OUT}/desktop-${name}.png`, '--frames', String(FRAMES), '--scene', name], { stdio: 'inherit' });
    console.log(`${name}: ${OUT}/browser-${name}.png, ${OUT}/desktop-${name}.png`);
  }
} finally {
  await browser.close();
  await stop(server);
}
