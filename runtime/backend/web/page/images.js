// The program's pictures: the art at the drawn size, words composed on it.
// The build's raster copy of each picture (WebP at RASTER_SCALE times its
// own size) is decoded off the page's thread, where the drawing worker makes
// it. A picture drawn bigger than the copy allows comes from the SVG: the
// program asks at its scale bucket's scale, up to a quarter octave (1.19)
// above the drawn one, so a copy is never stretched beyond 1.25.
import { newCanvas } from './env.js';
import { devicePixels, fit } from './letterbox.js';
import { bucketSize } from './scale.js';
import { composeWords } from './words.js';

const RASTER_STRETCH = 1.5;

// The raster copy's name for an art file ('' : none), and the copy a
// picture drawn at `scale` is made from ('' : its SVG).
export function rasterNames(rasterScale) {
  const copyOf = (url) => (rasterScale && url && url.endsWith('.svg') ? url.slice(0, -4) + '.webp' : '');
  return { copyOf, rasterOf: (url, scale) => (scale <= rasterScale * RASTER_STRETCH ? copyOf(url) : '') };
}

export function makeImages(display, texts, fonts, canvas) {
  const rasterScale = Number(document.querySelector('meta[name=nevoria-raster-scale]')?.content) || 0;
  const { copyOf, rasterOf } = rasterNames(rasterScale);
  const bitmaps = display.pictures; // what the page's own drawer draws
  const asked = new Set(); // pictures asked for and not dropped
  const svgs = new Map(); // url -> decoded image promise
  const made = new Map(); // "url wxh" -> the art drawn at that size, made ahead
  const drafts = new Set(); // copies with a draft for the first frame
  const drafted = new Map(); // picture -> what it was made from its draft with
  let sharp = false; // the first frame is up: no more drafts
  let waiting = 0;

  function svg(url) {
    if (!svgs.has(url)) {
      svgs.set(url, new Promise((resolve, reject) => {
        const img = new Image();
        img.decoding = 'async';
        img.onload = () => resolve(img);
        img.onerror = () => reject(new Error(url + ' does not load'));
        img.src = url;
      }));
    }
    return svgs.get(url);
  }

  // The picture drawn here from its SVG (or as a placeholder box).
  async function build(url, w, h, words) {
    // The art made ahead at this size is taken as it is (once).
    const key = url + ' ' + w + 'x' + h;
    let picture = url && made.has(key) ? await made.get(key) : null;
    made.delete(key);
    if (!picture) {
      picture = newCanvas(w, h);
      if (url) picture.getContext('2d').drawImage(await svg(url), 0, 0, w, h);
    }
    await composeWords(picture.getContext('2d'), w, h, words, fonts.drawable);
    if (picture.transferToImageBitmap) return picture.transferToImageBitmap();
    return typeof createImageBitmap === 'function' ? createImageBitmap(picture) : picture;
  }

  const images = {
    copyOf,
    failed: [],
    // The title's art, listed by the build with the scale it is drawn at:
    // decoded and drawn at its size while the program compiles.
    // Pictures with a draft (entries naming their copy, offset and length in
    // images/first.pack) are made from it; the sharp copies follow the first
    // frame.
    prepare(list) {
      if (!list) return;
      const [w, h] = devicePixels(canvas.clientWidth, canvas.clientHeight, window.devicePixelRatio);
      const view = fit(w, h).scale;
      const entries = JSON.parse(list.textContent);
      const packed = entries.filter((e) => e.length > 4).map(([, , , , copy, offset, bytes]) => [copy, offset, bytes]);
      if (packed.length > 0) {
        for (const [copy] of packed) drafts.add(copy);
        // The head's first script asked for the pack as the page began.
        const pack = self.nevoriaDrafts || fetch('images/first.pack');
        display.pack(packed, pack.then((r) => {
          if (!r?.ok) throw new Error('images/first.pack: ' + (r ? r.status + ' ' + r.statusText : 'no answer'));
          return r.blob();
        }).catch((e) => {
          console.warn('nevoria: the first frame\'s drafts did not come (' + e.message + '); the sharp copies stand in');
          return null;
        }));
      }
      for (const [url, width, height, scale] of entries) {
        const [pw, ph] = bucketSize(width, height, view * scale);
        const raster = rasterOf(url, view * scale);
        if (raster) {
          display.ahead(raster, pw, ph, drafts.has(raster));
          continue;
        }
        const key = url + ' ' + pw + 'x' + ph;
        if (made.has(key)) continue;
        made.set(key, svg(url).then((img) => {
          const art = newCanvas(pw, ph);
          art.getContext('2d').drawImage(img, 0, 0, pw, ph);
          return art;
        }).catch(() => null));
      }
    },
    // Pictures (and texts) still being made.
    pending() {
      return waiting + texts.waiting;
    },
    make(id, url, w, h, scale, words) {
      waiting++;
      asked.add(id);
      const raster = rasterOf(url, scale);
      const fromSvg = () => build(url, w, h, words);
      const fromCopy = (copy, draft = false) => display.make(id, copy, w, h, words, draft);
      let picture;
      if (raster && !sharp && drafts.has(raster)) {
        drafted.set(id, [url, w, h, scale, words]);
        picture = fromCopy(raster, true).catch(fromSvg);
      } else if (raster) {
        picture = fromCopy(raster).catch(fromSvg);
      } else if (copyOf(url)) {
        // Without the network an SVG never fetched still has its copy.
        picture = fromSvg().catch((e) => fromCopy(copyOf(url)).catch(() => { throw e; }));
      } else {
        picture = fromSvg();
      }
      picture.then((bitmap) => bitmap && images.place(id, bitmap)).catch((e) => {
        images.failed.push(url);
        console.warn('nevoria: picture ' + id + ' (' + url + ') is not drawn: ' + e.message);
      }).finally(() => { waiting--; });
    },
    // A picture made on the page goes to whoever draws (unless it was
    // dropped while it was being made).
    place(id, bitmap) {
      if (!asked.has(id)) {
        bitmap.close?.();
        return;
      }
      if (display.worker) {
        display.picture(id, bitmap); // drawn by the worker
        return;
      }
      bitmaps.get(id)?.close?.();
      bitmaps.set(id, bitmap);
    },
    // After the first frame: each picture still drawn from its draft is made
    // again from its sharp copy, which takes its place once made.
    sharpen() {
      sharp = true;
      for (const [id, [url, w, h, scale, words]] of drafted) {
        if (asked.has(id)) images.make(id, url, w, h, scale, words);
      }
      drafted.clear();
    },
    drop(id) {
      asked.delete(id);
      drafted.delete(id);
      bitmaps.get(id)?.close?.();
      bitmaps.delete(id);
      if (display.worker) display.picture(id, null);
    },
  };
  return images;
}
