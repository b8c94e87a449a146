// The canvas and whoever draws on it: the drawing worker where the browser
// can hand a canvas to one (transferControlToOffscreen), else the page
// itself (also with ?draw=page). Either way the same walker of the frame's
// commands and the same makers of pictures and texts.
import { PROBLEMS, problem } from './cards.js';
import { makeDrawer } from './drawer.js';
import { STAND_IN, STAND_IN_FILE, newCanvas, query } from './env.js';
import { makeRasterMaker } from './raster.js';

// A 2D OffscreenCanvas (Safari before 16.4 has none, nor some workers).
function offscreen2d() {
  try {
    return typeof OffscreenCanvas === 'function' && !!new OffscreenCanvas(1, 1).getContext('2d');
  } catch {
    return false;
  }
}

// Whether the browser starts a worker from a module (it reads the `type`
// it is given; one that cannot would start the file as a plain script and
// fail on its imports, with the canvas already handed over).
function moduleWorkers() {
  let read = false;
  const url = URL.createObjectURL(new Blob([''], { type: 'text/javascript' }));
  try {
    new Worker(url, { get type() { read = true; return 'module'; } }).terminate();
  } catch {
    read = false;
  }
  URL.revokeObjectURL(url);
  return read;
}

function canHandOver(canvas) {
  return query.get('draw') !== 'page' && typeof canvas.transferControlToOffscreen === 'function' &&
    typeof Worker === 'function' && offscreen2d() && moduleWorkers();
}

// The pictures (by number) and texts (by number) the page's own drawer
// draws, and what the last frame could not draw yet.
function stores() {
  return { pictures: new Map(), texts: new Map(), undrawn: { images: 0, texts: 0 } };
}

// The display on the drawing worker, or null when it cannot start.
function workerDisplay(canvas, fonts, onPage) {
  let worker, offscreen;
  try {
    worker = new Worker(new URL('./draw-worker.js', import.meta.url), { type: 'module' });
    offscreen = canvas.transferControlToOffscreen();
  } catch (e) {
    worker?.terminate();
    console.warn('nevoria: drawing on the page itself (' + e + ')');
    return null;
  }
  const display = { worker: true, ...stores() };
  const post = (message, transfer = []) => worker.postMessage(message, transfer);
  post({ type: 'start', canvas: offscreen, base: location.href, standIn: [STAND_IN, new URL(STAND_IN_FILE, location.href).href] },
    [offscreen]);
  const asked = new Map(); // picture -> its promise's settlers
  const written = new Map(); // text -> its promise's settler
  const answers = { prefetched: [], resources: [] }; // who waits for which answer
  let hasFonts;
  const workerFonts = new Promise((resolve) => { hasFonts = resolve; });
  const settle = (id, how, value) => {
    const settlers = asked.get(id);
    asked.delete(id);
    settlers?.[how](value);
  };
  const answer = {
    undrawn: (m) => Object.assign(display.undrawn, m.undrawn),
    written: (m) => {
      written.get(m.id)?.();
      written.delete(m.id);
    },
    fonts: (m) => hasFonts(m.fonts),
    made: (m) => settle(m.id, 0),
    failed: (m) => settle(m.id, 1, new Error(m.error)),
    prefetched: (m) => answers.prefetched.shift()?.(m),
    resources: (m) => answers.resources.shift()?.(m),
  };
  worker.onmessage = (e) => answer[e.data.type]?.(e.data);
  // The worker's file (or one it imports) that does not load leaves the
  // canvas undrawn: the card says so. Later errors are only logged.
  let started = false;
  workerFonts.then(() => { started = true; });
  worker.onerror = (e) => {
    if (started) console.warn('nevoria: the drawing worker: ' + (e.message || 'an error'));
    else problem(PROBLEMS.noFile, 'the drawing worker did not start: ' + (e.message || 'its file did not load'));
  };
  const ask = (message, kind) => new Promise((resolve) => {
    answers[kind].push(resolve);
    post(message);
  });
  fonts.onFace((family, url, bytes) => post({ type: 'font', family, url: new URL(url, location.href).href, bytes }));
  return Object.assign(display, {
    size: (width, height) => post({ type: 'size', width, height }),
    ahead: (url, w, h) => post({ type: 'ahead', url, w, h }),
    // Resolves to nothing when the worker keeps the picture, or to the
    // picture made on the page (words where the worker has no fonts).
    make: async (id, url, w, h, words) => {
      if (words && !await workerFonts) return onPage().make(url, w, h, words);
      return new Promise((resolve, reject) => {
        asked.set(id, [() => resolve(null), reject]);
        post({ type: 'make', id, url, w, h, words });
      });
    },
    // A picture made on the page, or null when it is dropped.
    picture: (id, image) => post({ type: 'picture', id, image }, image ? [image] : []),
    write: (id, family, px, colour, align, text) => new Promise((resolve) => {
      written.set(id, resolve);
      post({ type: 'write', id, family, px, colour, align, text });
    }),
    dropText: (id) => post({ type: 'dropText', id }),
    present: (commands) => {
      const frame = commands.slice();
      post({ type: 'frame', frame }, [frame.buffer]);
    },
    prefetch: (urls) => ask({ type: 'prefetch', urls }, 'prefetched'),
    // The worker's own fetches, on the page's clock.
    resources: () => ask({ type: 'resources' }, 'resources').then((m) => m.resources.map((r) =>
      ({ ...r, responseEnd: r.responseEnd + m.origin - performance.timeOrigin }))),
  });
}

function pageDisplay(canvas, onPage) {
  const display = { worker: false, ...stores() };
  const draw = makeDrawer(canvas.getContext('2d', { alpha: false }), display.pictures, display.texts, display.undrawn);
  return Object.assign(display, {
    size: (w, h) => {
      if (canvas.width !== w) canvas.width = w;
      if (canvas.height !== h) canvas.height = h;
    },
    ahead: (url, w, h) => onPage().ahead(url, w, h),
    make: (id, url, w, h, words) => onPage().make(url, w, h, words),
    picture: () => {},
    dropText: () => {},
    present: draw,
    prefetch: (urls) => onPage().prefetch(urls),
    resources: () => Promise.resolve([]),
  });
}

export function makeDisplay(canvas, fonts) {
  // Pictures made on the page: without a worker, or words where the worker
  // has no fonts.
  let pageMaker = null;
  const onPage = () => {
    pageMaker ||= makeRasterMaker(location.href, fonts.drawable, newCanvas);
    return pageMaker;
  };
  return (canHandOver(canvas) && workerDisplay(canvas, fonts, onPage)) || pageDisplay(canvas, onPage);
}
