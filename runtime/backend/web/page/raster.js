// Pictures made from the build's raster copies: fetched, decoded and scaled
// by the browser off the thread that asks (createImageBitmap), then the
// words composed on them. Runs in the drawing worker, or on the page when
// there is none.
import { composeWords, finished } from './words.js';

// The files later scenes need are fetched this many at a time.
const PREFETCH_LANES = 4;

// The file decoded at w × h where the browser scales while decoding; one
// that takes no options (older Safari) decodes it at its own size.
async function decode(blob, w, h) {
  try {
    return await createImageBitmap(blob, { resizeWidth: w, resizeHeight: h, resizeQuality: 'high' });
  } catch (e) {
    if (!(e instanceof TypeError)) throw e;
    return createImageBitmap(blob);
  }
}

// `base` resolves the copies' names, `ready(family)` settles once a font
// can be drawn, `newCanvas(w, h)` gives a canvas to draw on.
export function makeRasterMaker(base, ready, newCanvas) {
  const ahead = new Map(); // "url wxh" -> a picture made before it was asked for
  async function fetched(url) {
    const r = await fetch(new URL(url, base));
    if (!r.ok) throw new Error(url + ': ' + r.status + ' ' + r.statusText);
    return r.blob();
  }
  async function scaled(url, w, h) {
    const blob = await fetched(url);
    const bitmap = await decode(blob, w, h);
    if (bitmap.width === w && bitmap.height === h) return bitmap;
    // A browser that does not scale while decoding: scaled here.
    const c = newCanvas(w, h);
    const g = c.getContext('2d');
    g.imageSmoothingQuality = 'high';
    g.drawImage(bitmap, 0, 0, w, h);
    bitmap.close();
    return finished(c);
  }
  return {
    ahead(url, w, h) {
      const key = url + ' ' + w + 'x' + h;
      if (!ahead.has(key)) {
        const made = scaled(url, w, h);
        made.catch(() => {});
        ahead.set(key, made);
      }
    },
    async make(url, w, h, words) {
      const key = url + ' ' + w + 'x' + h;
      const made = ahead.get(key) || scaled(url, w, h);
      ahead.delete(key);
      const bitmap = await made;
      if (!words) return bitmap;
      const c = newCanvas(w, h);
      const g = c.getContext('2d');
      g.drawImage(bitmap, 0, 0);
      bitmap.close?.();
      await composeWords(g, w, h, words, ready);
      return finished(c);
    },
    // The files later scenes need, a few at a time, so that they (and a
    // visit without the network) find them at hand.
    async prefetch(urls) {
      let next = 0;
      const one = async () => {
        while (next < urls.length) {
          const url = urls[next++];
          try { await fetch(new URL(url, base)); } catch { /* offline: fetched when needed */ }
        }
      };
      await Promise.all(Array.from({ length: PREFETCH_LANES }, one));
    },
  };
}
