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
  const inline = new Map(); // url -> the SVG's text, for the title's art the page carries
  let waiting = 0;

  function loaded(src, url) {
    return new Promise((resolve, reject) => {
      const img = new Image();
      img.decoding = 'async';
      img.onload = () => resolve(img);
      img.onerror = () => reject(new Error(url + ' does not load'));
      img.src = src;
    });
  }

  // The SVG decoded, from the page's own copy where it carries one.
  function svg(url) {
    if (!svgs.has(url)) {
      if (!inline.has(url)) {
        svgs.set(url, loaded(url, url));
      } else {
        const src = URL.createObjectURL(new Blob([inline.get(url)], { type: 'image/svg+xml' }));
        inline.delete(url);
        svgs.set(url, loaded(src, url).finally(() => URL.revokeObjectURL(src)));
      }
    }
    return svgs.get(url);
  }

  // The SVG drawn at w × h, its pixels made now (a canvas draws an SVG only
  // when its pixels are taken).
  async function rendered(url, w, h) {
    const art = newCanvas(w, h);
    art.getContext('2d').drawImage(await svg(url), 0, 0, w, h);
    return art.transferToImageBitmap ? art.transferToImageBitmap() : art;
  }

  // The picture drawn here from its SVG (or as a placeholder box).
  async function build(url, w, h, words) {
    // The art made ahead at this size is taken as it is (once).
    const key = url + ' ' + w + 'x' + h;
    const ahead = url && made.has(key) ? await made.get(key) : null;
    made.delete(key);
    if (ahead && !words) return ahead;
    const picture = newCanvas(w, h);
    if (ahead) {
      picture.getContext('2d').drawImage(ahead, 0, 0);
      ahead.close?.();
    } else if (url) {
      picture.getContext('2d').drawImage(await svg(url), 0, 0, w, h);
    }
    await composeWords(picture.getContext('2d'), w, h, words, fonts.drawable);
    if (picture.transferToImageBitmap) return picture.transferToImageBitmap();
    return typeof createImageBitmap === 'function' ? createImageBitmap(picture) : picture;
  }

  const images = {
    copyOf,
    failed: [],
    // The title's art, listed by the build with the scale it is drawn at,
    // made at its size while the program is on its way: the pictures whose
    // SVGs the page carries (entries with their text) drawn here from them,
    // sharp at once; any other from its raster copy where it has one.
    prepare(list) {
      if (!list) return;
      const [w, h] = devicePixels(canvas.clientWidth, canvas.clientHeight, window.devicePixelRatio);
      const view = fit(w, h).scale;
      const entries = JSON.parse(list.textContent);
      const carried = new Set();
      for (const [url, , , , text] of entries) {
        if (typeof text !== 'string') continue;
        inline.set(url, text);
        carried.add(url);
      }
      for (const [url, width, height, scale] of entries) {
        const [pw, ph] = bucketSize(width, height, view * scale);
        const raster = rasterOf(url, view * scale);
        if (raster && !carried.has(url)) {
          display.ahead(raster, pw, ph);
          continue;
        }
        const key = url + ' ' + pw + 'x' + ph;
        if (made.has(key)) continue;
        made.set(key, rendered(url, pw, ph).catch(() => null));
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
      const fromCopy = (copy) => display.make(id, copy, w, h, words);
      let picture;
      if (made.has(url + ' ' + w + 'x' + h)) {
        // Made ahead from the page's SVG; its raster copy if that failed.
        picture = fromSvg().catch((e) => (raster ? fromCopy(raster) : Promise.reject(e)));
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
    drop(id) {
      asked.delete(id);
      bitmaps.get(id)?.close?.();
      bitmaps.delete(id);
      if (display.worker) display.picture(id, null);
    },
  };
  return images;
}
