// The drawing worker: the canvas handed over (transferControlToOffscreen),
// so putting each frame on screen costs the page's own thread nothing. It
// makes the pictures from their raster copies itself (words too, where a
// worker has fonts); pictures made on the page and texts are sent to it.
// Every message, both ways, is typed by its `type` (display.js posts them).
import { makeDrawer } from './drawer.js';
import { makeRasterMaker } from './raster.js';
import { writeText } from './words.js';

const pictures = new Map(), texts = new Map(), undrawn = { images: 0, texts: 0 };
const wanted = new Set(); // pictures asked for and not dropped
const writing = new Set(); // texts being written, not dropped
const newCanvas = (w, h) => new OffscreenCanvas(w, h);
const measure = newCanvas(1, 1).getContext('2d');
const families = new Map(); // family -> its face's load
const hasFonts = typeof FontFace === 'function' && !!self.fonts;
let draw = null, canvas = null, maker = null, standIn = null;

// `bytes`: the file where the page has it already, else it is fetched.
function loadFont(family, url, bytes) {
  if (!families.has(family)) {
    const face = new FontFace(family, bytes || 'url(' + url + ')');
    families.set(family, face.load().then((f) => { self.fonts.add(f); }, () => {}));
  }
  return families.get(family);
}
const ready = (family) => families.get(family) || loadFont(standIn[0], standIn[1]);

function forget(map, id) {
  map.get(id)?.close?.();
  map.get(id)?.picture?.close?.();
  map.delete(id);
}

const handlers = {
  start(m) {
    canvas = m.canvas;
    draw = makeDrawer(canvas.getContext('2d', { alpha: false }), pictures, texts, undrawn);
    maker = makeRasterMaker(m.base, ready, newCanvas);
    standIn = m.standIn;
    self.postMessage({ type: 'fonts', fonts: hasFonts });
  },
  size(m) {
    if (canvas.width !== m.width) canvas.width = m.width;
    if (canvas.height !== m.height) canvas.height = m.height;
  },
  font(m) {
    if (hasFonts) loadFont(m.family, m.url, m.bytes);
  },
  ahead(m) {
    maker.ahead(m.url, m.w, m.h);
  },
  make(m) {
    const id = m.id;
    wanted.add(id);
    maker.make(m.url, m.w, m.h, m.words).then((bitmap) => {
      if (wanted.has(id)) {
        forget(pictures, id);
        pictures.set(id, bitmap);
      } else {
        bitmap.close();
      }
      self.postMessage({ type: 'made', id });
    }, (error) => self.postMessage({ type: 'failed', id, error: String(error?.message || error) }));
  },
  picture(m) {
    forget(pictures, m.id);
    if (m.image) {
      wanted.add(m.id);
      pictures.set(m.id, m.image);
    } else {
      wanted.delete(m.id);
    }
  },
  write(m) {
    const id = m.id;
    writing.add(id);
    ready(m.family).then(() => {
      if (writing.delete(id)) texts.set(id, writeText(measure, newCanvas, m.family, m.px, m.colour, m.align, m.text));
      self.postMessage({ type: 'written', id });
    });
  },
  dropText(m) {
    writing.delete(m.id);
    forget(texts, m.id);
  },
  frame(m) {
    draw(m.frame);
    self.postMessage({ type: 'undrawn', undrawn });
  },
  prefetch(m) {
    maker.prefetch(m.urls).then(() => self.postMessage({ type: 'prefetched' }));
  },
  resources() {
    const entries = performance.getEntriesByType('resource').map((r) =>
      ({ name: r.name, responseEnd: r.responseEnd, encodedBodySize: r.encodedBodySize }));
    self.postMessage({ type: 'resources', resources: entries, origin: performance.timeOrigin });
  },
};

self.onmessage = (e) => {
  const type = e.data?.type;
  const handle = Object.hasOwn(handlers, type) ? handlers[type] : null;
  if (handle) handle(e.data);
  else console.warn('nevoria: the drawing worker got an unknown message ' + type);
};
