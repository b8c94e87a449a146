// Nevoria's page: loads the program, and wires the parts that do what a
// browser must (drawing, pictures and texts, sound, storage, input). The
// game itself is in nevoria.wasm. runtime/backend/web/README.md maps the
// modules.
import { PROBLEMS, loadingDone, problem, progress } from './cards.js';
import { makeDisplay } from './display.js';
import { STAND_IN_FILE, automation, fetchOk } from './env.js';
import { installFace } from './face.js';
import { carriedFonts, familyOf, makeFonts } from './fonts.js';
import { makeImages } from './images.js';
import { makeInput } from './input.js';
import { makeNet } from './net.js';
import { makePush } from './push.js';
import { makeSound } from './sound.js';
import { makeStorage } from './storage.js';
import { makeTexts } from './texts.js';

// The files the program reads at start, put under /assets before main (one
// bundle, name to text).
const START_FILES = 'assets/start.json';

function start() {
  const canvas = document.getElementById('game');
  const fonts = makeFonts(carriedFonts(document.getElementById('nevoria-fonts')?.textContent));
  const display = makeDisplay(canvas, fonts);
  const texts = makeTexts(display, fonts);
  const images = makeImages(display, texts, fonts, canvas);
  const sound = makeSound();
  const storage = makeStorage();
  const net = makeNet();
  const program = {};
  // A pushed notification reaches the game as a local one would.
  const push = makePush({ storage, base: net.base, tell: (kind, payload) =>
    program.ccall('nv_notification', null, ['string', 'string'], [kind, payload]) });
  const input = makeInput(canvas, program, display, sound);
  const face = installFace({ program, display, images, sound, input });
  let firstFrameMarked = false;

  function present(commands) {
    sound.tick = commands[2];
    display.present(commands);
  }

  function firstFrame() {
    if (firstFrameMarked) return;
    firstFrameMarked = true;
    performance.mark('nevoria:first-frame');
    progress();
    loadingDone();
    if (!automation) setTimeout(() => sound.prepare(), 0);
    // Only now the offline copy and the rest of the art: nothing competes
    // with the first frame for the network.
    offline().then(prefetch);
  }

  // The service worker, once it looks after this page (it keeps what the
  // page fetches from then on); without one the rest is fetched all the same.
  async function offline() {
    if (!('serviceWorker' in navigator) || automation || location.protocol === 'file:') return;
    try {
      await navigator.serviceWorker.register('sw.js');
      await navigator.serviceWorker.ready;
      if (navigator.serviceWorker.controller) return;
      await new Promise((resolve) => {
        navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true });
        setTimeout(resolve, 5000);
      });
    } catch (e) {
      console.warn('nevoria: no offline start: ' + e);
    }
  }

  // After the first frame: the rest of the art and the sounds in the order
  // the scenes use them, a few at a time, so later scenes (and a visit
  // without the network) find them at hand.
  async function prefetch() {
    if (automation || !program.FS) return;
    let art = '';
    try { art = program.FS.readFile('/assets/art', { encoding: 'utf8' }); } catch { return; }
    const urls = art.split('\n').filter((l) => l).map((f) => 'images/' + (images.copyOf(f) || f));
    try {
      const index = program.FS.readFile('/assets/sounds/index', { encoding: 'utf8' });
      for (const line of index.split('\n')) {
        const name = line.split('\t')[0];
        if (name && !line.startsWith('#')) urls.push('sounds/' + name + '.' + sound.ext);
      }
    } catch { /* no sounds listed */ }
    urls.push(STAND_IN_FILE);
    await display.prefetch(urls);
    face.prefetched = true;
  }

  // What the build says the first frame needs is fetched at once, and the
  // title's art decoded while the program compiles.
  const fontFiles = [...document.querySelectorAll('link[rel=preload][as=font]')].map((l) => l.getAttribute('href'));
  for (const file of [...fonts.carried, ...fontFiles]) fonts.load(familyOf(file), file);
  images.prepare(document.getElementById('nevoria-first-art'));
  // The audio context is made now, while the page waits for the program.
  if (!automation) sound.open();

  // The start files are in the page itself where make web put them there.
  const inline = document.getElementById('nevoria-start');
  const startFiles = (inline ? Promise.resolve().then(() => JSON.parse(inline.textContent)) :
    fetchOk(START_FILES).then((r) => r.json())).then((bundle) => { progress(); return Object.entries(bundle); });
  const fontsReady = startFiles.then((files) => fonts.loadTable(new Map(files).get('fonts')));

  // The module emscripten's glue (carried by the page, or nevoria.js) fills in.
  Object.assign(program, {
    nevoriaAutomation: automation,
    page: {
      present, images, texts, sound, storage, net, push, firstFrame, canvasPixels: input.canvasPixels,
      newString(text) {
        const n = program.lengthBytesUTF8(text) + 1;
        const p = program._malloc(n);
        program.stringToUTF8(text, p, n);
        return p;
      },
    },
    canvas,
    // The program fetched and started here rather than by emscripten's
    // glue, which leaves the page blank when the file does not come.
    instantiateWasm(imports, receive) {
      const slow = (r) => r.arrayBuffer().then((bytes) => WebAssembly.instantiate(bytes, imports));
      fetchOk('nevoria.wasm').then((r) => (WebAssembly.instantiateStreaming ?
        WebAssembly.instantiateStreaming(r.clone(), imports).catch(() => slow(r)) : slow(r)))
        .then((made) => receive(made.instance, made.module), (e) => problem(PROBLEMS.noProgram, String(e)));
      return {};
    },
    print: (t) => console.log(t),
    printErr: (t) => console.info(t),
    preRun: [() => {
      program.addRunDependency('nevoria-assets');
      Promise.all([startFiles, fontsReady]).then(([files]) => {
        program.FS.mkdirTree('/assets/sounds');
        // As UTF-8 bytes made by the browser (the glue's own encoder is slow).
        const utf8 = new TextEncoder();
        for (const [name, text] of files) program.FS.writeFile('/assets/' + name, utf8.encode(text));
        storage.fill(program.FS);
        program.removeRunDependency('nevoria-assets');
      }, (e) => problem(PROBLEMS.noFile, String(e)));
    }],
    postRun: [() => {
      progress();
      if (automation) return;
      push.listen();
      push.check();
      input.listen();
      input.resize();
      storage.watch(window, () => program._nv_store_changed());
      // The browser is asked to keep the save at the first touch or key at
      // the latest (a browser may ask the player, which needs a gesture).
      const keep = () => storage.keep((line) => program.ccall('nv_log', null, ['string'], [line]));
      for (const type of ['pointerdown', 'keydown']) window.addEventListener(type, keep, { once: true, capture: true });
    }],
    onAbort: (what) => problem(PROBLEMS.stopped, String(what)),
  });
  window.Module = program;
  // The glue the page carries (the bundled page) runs now, on the module
  // just made; otherwise its own file comes next in the page.
  const glue = document.getElementById('nevoria-glue');
  if (glue) {
    const script = document.createElement('script');
    script.textContent = glue.textContent;
    document.head.append(script);
  }
  // A trap in the program (it stops a display refresh's step half done)
  // leaves the game in no state to go on: the card says so and offers the
  // reload, and the save is as the last whole operation wrote it.
  window.addEventListener('error', (e) => {
    if (e.error instanceof WebAssembly.RuntimeError) problem(PROBLEMS.stopped, String(e.error));
  });
}

if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
  problem(PROBLEMS.noWasm);
} else {
  start();
  // The program comes next in the page (both scripts deferred, in order).
  document.querySelector('script[src="nevoria.js"]')?.addEventListener('error', () =>
    problem(PROBLEMS.noProgram, 'nevoria.js did not load'));
}
