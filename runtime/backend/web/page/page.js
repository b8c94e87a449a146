// Nevoria's page: loads the program, draws its frames on the canvas, makes
// its pictures and texts, plays its sounds, keeps its files in the
// browser's storage and hands it the player's touches and keys. The game
// itself is in nevoria.wasm; this file only does what a browser must.
'use strict';

(function () {
  const query = new URLSearchParams(location.search);
  const automation = query.has('automation');
  const FRAMES_PER_SECOND = 30;
  // The files the program reads at start, put under /assets before main
  // (one bundle, name to text).
  const START_FILES = 'assets/start.json';
  const STAND_IN = 'nv-DejaVuSans';
  const STAND_IN_FILE = 'fonts/DejaVuSans.ttf';
  const STORAGE_KEYS = { 'config.ini': 'nevoria:config.ini', 'notifications.txt': 'nevoria:notifications.txt' };

  const canvas = document.getElementById('game');
  const fill = document.getElementById('loading-fill');
  let loadedParts = 0;
  const totalParts = 3; // the start files, the program, the title's pictures

  function progress() {
    loadedParts++;
    if (fill) fill.style.width = Math.min(100, (100 * loadedParts) / totalParts) + '%';
  }

  // A clear card instead of a blank page, in both languages.
  function problem(es, en, detail) {
    if (detail) console.warn('nevoria: ' + detail);
    document.getElementById('loading').classList.add('done');
    document.getElementById('problem-es').textContent = es;
    document.getElementById('problem-en').textContent = en;
    document.getElementById('problem').hidden = false;
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    problem('Este navegador no puede ejecutar Nevoria (le falta WebAssembly). Prueba con otro navegador.',
      'This browser cannot run Nevoria (it lacks WebAssembly). Please try another browser.');
    return;
  }

  async function fetchOk(url) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(url + ': ' + response.status + ' ' + response.statusText);
    return response;
  }

  // ---- Storage: the data folder's files under their keys -------------------
  const storage = {
    readable: true,
    read(key) {
      return localStorage.getItem(key);
    },
    // '' when stored, else why not.
    write(key, text) {
      try {
        localStorage.setItem(key, text);
        return '';
      } catch (e) {
        return (e && e.name ? e.name + ': ' : '') + (e && e.message ? e.message : String(e));
      }
    },
  };

  // ---- Fonts -----------------------------------------------------------------
  const fonts = {
    faces: new Map(), // family -> FontFace load promise
    loaded: new Set(),
    familyOf(file) {
      const base = file.split('/').pop();
      return 'nv-' + base.replace(/\.[^.]*$/, '');
    },
    load(family, url) {
      if (!this.faces.has(family)) {
        screen.font(family, url);
        const face = new FontFace(family, 'url(' + url + ')');
        this.faces.set(family, face.load().then((f) => {
          document.fonts.add(f);
          this.loaded.add(family);
          return true;
        }, (e) => {
          console.warn('nevoria: font ' + url + ' does not load (' + e + '); its texts use the browser\'s own');
          return false;
        }));
      }
      return this.faces.get(family);
    },
    // The game's fonts, from the fonts table the program reads too.
    loadTable(text) {
      const loads = [];
      for (const line of text.split('\n')) {
        const cells = line.replace(/\r$/, '').split('\t');
        if (line.startsWith('#') || cells.length < 3) continue;
        const base = cells[1].split('/').pop();
        loads.push(this.load(this.familyOf(base), 'fonts/' + base));
      }
      return Promise.all(loads);
    },
    // The game's fonts are in before the program starts; the stand-in face
    // (adverts, placeholders) comes when first needed.
    ready(family) {
      return family !== STAND_IN || this.loaded.has(STAND_IN);
    },
  };

  const measure = document.createElement('canvas').getContext('2d');
  function fontOf(family, px) {
    return px + 'px "' + family + '"';
  }
  // A family's line at `px` pixels, measured on the 2D context `g` (which
  // keeps that font). Self-contained: it also runs in the drawing worker.
  function fontMetrics(g, family, px) {
    g.font = px + 'px "' + family + '"';
    const m = g.measureText('Hg');
    const ascent = m.fontBoundingBoxAscent !== undefined ? m.fontBoundingBoxAscent : px * 0.8;
    const descent = m.fontBoundingBoxDescent !== undefined ? m.fontBoundingBoxDescent : px * 0.25;
    return { ascent, descent, height: ascent + descent };
  }
  const metrics = (family, px) => fontMetrics(measure, family, px);

  function newCanvas(w, h) {
    if (typeof OffscreenCanvas === 'function') return new OffscreenCanvas(w, h);
    const c = document.createElement('canvas');
    c.width = w;
    c.height = h;
    return c;
  }

  // ---- Texts: each made once as a small picture ------------------------------
  // One text's picture, its lines measured on `measure` (a 2D context).
  // Self-contained: it also runs in the drawing worker.
  function writeText(measure, newCanvas, family, px, colour, align, text) {
    const { ascent, height } = fontMetrics(measure, family, px);
    const lines = text.split('\n');
    const widths = lines.map((l) => measure.measureText(l).width);
    const w = Math.max(1, Math.ceil(Math.max(...widths)));
    const h = Math.max(1, Math.ceil(height * lines.length));
    const picture = newCanvas(w, h);
    const g = picture.getContext('2d');
    g.font = measure.font;
    g.fillStyle = colour;
    g.textBaseline = 'alphabetic';
    lines.forEach((line, i) => {
      const x = align === 1 ? (w - widths[i]) / 2 : align === 2 ? w - widths[i] : 0;
      g.fillText(line, x, ascent + i * height);
    });
    return { picture: picture.transferToImageBitmap ? picture.transferToImageBitmap() : picture, w, h, align };
  }

  const texts = {
    made: new Map(),
    waiting: 0, // texts the drawing worker is still writing
    width(family, px, text) {
      measure.font = fontOf(family, px);
      return measure.measureText(text).width;
    },
    lineHeight(family, px) {
      return metrics(family, px).height;
    },
    // Written by the drawing worker where there is one (it costs the page's
    // thread nothing there), else here.
    make(id, family, px, colour, align, text) {
      if (screen.worker) {
        this.made.set(id, true);
        this.waiting++;
        screen.write(id, family, px, colour, align, text).finally(() => { this.waiting--; });
        return;
      }
      const entry = { picture: null, w: 0, h: 0, align };
      this.made.set(id, entry);
      const render = () => {
        if (this.made.get(id) === entry) this.made.set(id, writeText(measure, newCanvas, family, px, colour, align, text));
      };
      if (fonts.ready(family)) render();
      else fonts.load(STAND_IN, STAND_IN_FILE).then(render);
    },
    drop(id) {
      if (this.made.delete(id)) screen.text(id, null);
    },
  };

  // ---- Pictures: the art at the drawn size, words composed on it -------------
  // The program's quarter-octave scale buckets (draw_geometry.hpp): the
  // size a picture drawn at `scale` is made at.
  const BUCKETS_PER_OCTAVE = 4, MIN_BUCKET = -16, MAX_BUCKET = 12, MAX_SIDE = 4096;
  function bucketSize(width, height, scale) {
    let b = Math.ceil(Math.log2(scale > 0 && isFinite(scale) ? scale : 1) * BUCKETS_PER_OCTAVE - 1e-9);
    b = Math.min(MAX_BUCKET, Math.max(MIN_BUCKET, b));
    while (b > MIN_BUCKET && Math.max(width, height) * 2 ** (b / BUCKETS_PER_OCTAVE) > MAX_SIDE) b--;
    const s = 2 ** (b / BUCKETS_PER_OCTAVE);
    return [Math.max(1, Math.round(width * s)), Math.max(1, Math.round(height * s))];
  }

  // The build's raster copy of each picture (WebP at RASTER_SCALE times its
  // own size): decoded off the page's thread, where the drawing worker
  // makes it. A picture drawn bigger than the copy allows comes from the SVG:
  // the program asks at its scale bucket's scale, up to a quarter octave
  // (1.19) above the drawn one, so a copy is never stretched beyond 1.25.
  const RASTER_SCALE = Number(document.querySelector('meta[name=nevoria-raster-scale]')?.content) || 0;
  const RASTER_STRETCH = 1.5;
  const copyOf = (url) => (RASTER_SCALE && url && url.endsWith('.svg') ? url.slice(0, -4) + '.webp' : '');
  // The copy a picture drawn at `scale` is made from ('' : its SVG).
  const rasterOf = (url, scale) => (scale <= RASTER_SCALE * RASTER_STRETCH ? copyOf(url) : '');

  // A picture's words (and a placeholder's box) drawn over it, from the
  // recipe the program wrote (see web_images.cpp). `ready(family)` settles
  // once the family can be drawn. Self-contained: it also runs in the
  // drawing worker.
  async function composeWords(g, w, h, words, ready) {
    let lines = words ? words.split('\n').filter((l) => l.length > 0) : [];
    if (lines.length > 0 && lines[0].startsWith('box\t')) {
      const [, tint, alpha, edge, ink] = lines[0].split('\t');
      const e = Number(edge);
      g.fillStyle = ink;
      g.fillRect(0, 0, w, h);
      g.clearRect(e, e, w - 2 * e, h - 2 * e);
      g.globalAlpha = Number(alpha) / 255;
      g.fillStyle = tint;
      g.fillRect(e, e, w - 2 * e, h - 2 * e);
      g.globalAlpha = 1;
      lines = lines.slice(1);
    }
    if (lines.length === 0) return;
    const [family, px, colour] = lines[0].split('\t');
    await ready(family);
    const { ascent } = fontMetrics(g, family, Number(px));
    g.fillStyle = colour;
    g.textBaseline = 'alphabetic';
    for (const line of lines.slice(1)) {
      const [x, y, ...rest] = line.split('\t');
      g.fillText(rest.join('\t'), Number(x), Number(y) + ascent);
    }
  }

  // Pictures made from the raster copies: fetched, decoded and scaled by
  // the browser off the thread that asks (createImageBitmap), then the
  // words composed on them. Self-contained: it runs in the drawing worker,
  // or on the page when there is none.
  function makeRasterMaker(base, ready) {
    const ahead = new Map(); // "url wxh" -> a picture made before it was asked for
    async function scaled(url, w, h) {
      const r = await fetch(new URL(url, base));
      if (!r.ok) throw new Error(url + ': ' + r.status + ' ' + r.statusText);
      const blob = await r.blob();
      const bitmap = await createImageBitmap(blob, { resizeWidth: w, resizeHeight: h, resizeQuality: 'high' });
      if (bitmap.width === w && bitmap.height === h) return bitmap;
      // A browser that does not scale while decoding: scaled here.
      const c = new OffscreenCanvas(w, h);
      const g = c.getContext('2d');
      g.imageSmoothingQuality = 'high';
      g.drawImage(bitmap, 0, 0, w, h);
      bitmap.close();
      return c.transferToImageBitmap();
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
        const c = new OffscreenCanvas(w, h);
        const g = c.getContext('2d');
        g.drawImage(bitmap, 0, 0);
        bitmap.close();
        await composeWords(g, w, h, words, ready);
        return c.transferToImageBitmap();
      },
      // The files later scenes need, a few at a time, so that they (and a
      // visit without the network) find them at hand.
      async prefetch(urls) {
        let next = 0;
        const one = async () => {
          while (next < urls.length) {
            const url = urls[next++];
            try { await fetch(new URL(url, base)); } catch (e) { /* offline: fetched when needed */ }
          }
        };
        await Promise.all(Array.from({ length: 4 }, one));
      },
    };
  }

  const fontReady = (family) => (fonts.ready(family) ? Promise.resolve() : fonts.load(STAND_IN, STAND_IN_FILE));

  const images = {
    bitmaps: new Map(),
    asked: new Set(), // pictures asked for and not dropped
    svgs: new Map(), // url -> decoded image promise
    made: new Map(), // "url wxh" -> the art drawn at that size, made ahead
    waiting: 0,
    failed: [],
    // The title's art, listed by the build with the scale it is drawn at:
    // decoded and drawn at its size while the program compiles.
    prepare(list) {
      if (!list) return;
      const ratio = window.devicePixelRatio || 1;
      const view = Math.min(canvas.clientWidth * ratio / 900, canvas.clientHeight * ratio / 506);
      for (const [url, width, height, scale] of JSON.parse(list.textContent)) {
        const [w, h] = bucketSize(width, height, view * scale);
        const raster = rasterOf(url, view * scale);
        if (raster) {
          screen.ahead(raster, w, h);
          continue;
        }
        const key = url + ' ' + w + 'x' + h;
        if (this.made.has(key)) continue;
        this.made.set(key, this.svg(url).then((img) => {
          const art = newCanvas(w, h);
          art.getContext('2d').drawImage(img, 0, 0, w, h);
          return art;
        }).catch(() => null));
      }
    },
    // Pictures (and texts) still being made.
    pending() {
      return this.waiting + texts.waiting;
    },
    svg(url) {
      if (!this.svgs.has(url)) {
        this.svgs.set(url, new Promise((resolve, reject) => {
          const img = new Image();
          img.decoding = 'async';
          img.onload = () => resolve(img);
          img.onerror = () => reject(new Error(url + ' does not load'));
          img.src = url;
        }));
      }
      return this.svgs.get(url);
    },
    // The picture drawn here from its SVG (or as a placeholder box).
    async build(url, w, h, words) {
      // The art made ahead at this size is taken as it is (once).
      const key = url + ' ' + w + 'x' + h;
      let picture = url && this.made.has(key) ? await this.made.get(key) : null;
      this.made.delete(key);
      if (!picture) {
        picture = newCanvas(w, h);
        if (url) picture.getContext('2d').drawImage(await this.svg(url), 0, 0, w, h);
      }
      await composeWords(picture.getContext('2d'), w, h, words, fontReady);
      if (picture.transferToImageBitmap) return picture.transferToImageBitmap();
      return typeof createImageBitmap === 'function' ? createImageBitmap(picture) : picture;
    },
    make(id, url, w, h, scale, words) {
      this.waiting++;
      this.asked.add(id);
      const raster = rasterOf(url, scale);
      const fromSvg = () => this.build(url, w, h, words).then((b) => this.place(id, b));
      let made;
      if (raster) {
        made = screen.make(id, raster, w, h, words).catch(fromSvg);
      } else if (copyOf(url)) {
        // Without the network an SVG never fetched still has its copy.
        made = fromSvg().catch((e) => screen.make(id, copyOf(url), w, h, words).catch(() => { throw e; }));
      } else {
        made = fromSvg();
      }
      made.catch((e) => {
        this.failed.push(url);
        console.warn('nevoria: picture ' + id + ' (' + url + ') is not drawn: ' + e.message);
      }).finally(() => { this.waiting--; });
    },
    // A picture made on the page goes to whoever draws (unless it was
    // dropped while it was being made).
    place(id, bitmap) {
      if (!this.asked.has(id)) {
        bitmap.close?.();
        return;
      }
      if (screen.worker) {
        screen.picture(id, bitmap); // drawn by the worker
        return;
      }
      this.bitmaps.get(id)?.close?.();
      this.bitmaps.set(id, bitmap);
    },
    drop(id) {
      this.asked.delete(id);
      this.bitmaps.get(id)?.close?.();
      this.bitmaps.delete(id);
      screen.picture(id, null);
    },
  };

  // ---- Sound: heard once the first touch unlocks it ---------------------------
  const sound = {
    context: null,
    prepared: false,
    unlocked: false,
    ext: (() => {
      const probe = document.createElement('audio');
      return probe.canPlayType && probe.canPlayType('audio/ogg; codecs="vorbis"') ? 'ogg' : 'mp3';
    })(),
    buffers: new Map(), // name -> decoded buffer promise
    voices: new Map(), // name -> { loop, start, tick, source }
    tick: 0,
    paused: false,
    // The context is made as soon as the first frame is up: making one
    // opens the audio device, a long wait that the first touch, in the
    // middle of play, should not have (nor the first frame). It stays
    // silent (suspended) until that touch; the sounds asked for before it
    // are decoded meanwhile.
    prepare() {
      if (this.prepared) return;
      this.prepared = true;
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) {
        console.warn('nevoria: this browser has no WebAudio; the game is silent');
        return;
      }
      try {
        this.context = new Context();
      } catch (e) {
        console.warn('nevoria: no sound (' + e + ')');
        return;
      }
      for (const name of this.voices.keys()) this.load(name);
    },
    unlock() {
      this.prepare();
      if (!this.context) return;
      if (this.unlocked) {
        if (!this.paused && this.context.state === 'suspended') this.context.resume();
        return;
      }
      this.unlocked = true;
      if (this.paused) this.context.suspend();
      else this.context.resume();
      // Loops asked for before the unlock start at their place now.
      for (const [name, v] of this.voices) if (v.loop) this.begin(name, v);
    },
    load(name) {
      if (!this.buffers.has(name)) {
        const url = 'sounds/' + name + '.' + this.ext;
        this.buffers.set(name, fetchOk(url).then((r) => r.arrayBuffer())
          .then((data) => new Promise((ok, fail) => this.context.decodeAudioData(data, ok, fail)))
          .catch((e) => {
            console.warn('nevoria: sound ' + name + ' does not play (' + (e && e.message ? e.message : e) + ')');
            return null;
          }));
      }
      return this.buffers.get(name);
    },
    begin(name, v) {
      this.load(name).then((buffer) => {
        if (!buffer || this.voices.get(name) !== v || v.source) return;
        let offset = v.start + (this.tick - v.tick) / FRAMES_PER_SECOND;
        if (v.loop) offset %= buffer.duration;
        else if (offset >= buffer.duration) return;
        const source = this.context.createBufferSource();
        source.buffer = buffer;
        source.loop = v.loop;
        source.connect(this.context.destination);
        source.start(0, Math.max(0, offset));
        v.source = source;
      });
    },
    play(name, loop, start, tick) {
      this.stop(name);
      const v = { loop, start, tick, source: null };
      this.voices.set(name, v);
      if (this.unlocked) this.begin(name, v);
      else if (this.context) this.load(name);
    },
    stop(name) {
      const v = this.voices.get(name);
      if (!v) return;
      this.voices.delete(name);
      if (v.source) {
        try { v.source.stop(); } catch (e) { /* already over */ }
      }
    },
    pause(paused) {
      this.paused = paused;
      if (!this.unlocked) return;
      if (paused) this.context.suspend();
      else this.context.resume();
    },
  };

  // ---- Drawing: one frame's commands --------------------------------------------
  // The walker of a frame's commands over a 2D context, with the pictures
  // and texts by number. Self-contained: it also runs in the drawing worker.
  function makeDrawer(g, pictures, texts, undrawn) {
    const colourOf = (r, gr, b) => 'rgb(' + r + ',' + gr + ',' + b + ')';
    return function draw(c) {
      undrawn.images = 0;
      undrawn.texts = 0;
      g.setTransform(1, 0, 0, 1, 0, 0);
      g.globalAlpha = 1;
      g.fillStyle = '#000';
      g.fillRect(0, 0, g.canvas.width, g.canvas.height);
      let i = 3;
      while (i < c.length) {
        switch (c[i]) {
          case 1: { // image
            const b = pictures.get(c[i + 1]);
            if (b) {
              const x = c[i + 2], y = c[i + 3], w = c[i + 4], h = c[i + 5], flip = c[i + 7];
              g.globalAlpha = c[i + 6];
              if (flip) {
                g.save();
                g.translate(x + (flip & 1 ? w : 0), y + (flip & 2 ? h : 0));
                g.scale(flip & 1 ? -1 : 1, flip & 2 ? -1 : 1);
                g.drawImage(b, 0, 0, w, h);
                g.restore();
              } else {
                g.drawImage(b, x, y, w, h);
              }
            } else {
              undrawn.images++;
            }
            i += 8;
            break;
          }
          case 2: { // text
            const t = texts.get(c[i + 1]);
            if (t && t.picture) {
              const x = t.align === 1 ? c[i + 2] - t.w / 2 : t.align === 2 ? c[i + 2] - t.w : c[i + 2];
              g.globalAlpha = c[i + 4];
              g.drawImage(t.picture, Math.round(x), c[i + 3]);
            } else {
              undrawn.texts++;
            }
            i += 5;
            break;
          }
          case 3: // fill
          case 4: { // edge
            g.globalAlpha = c[i + 8];
            if (c[i] === 3) {
              g.fillStyle = colourOf(c[i + 5], c[i + 6], c[i + 7]);
              g.fillRect(c[i + 1], c[i + 2], c[i + 3], c[i + 4]);
            } else {
              g.strokeStyle = colourOf(c[i + 5], c[i + 6], c[i + 7]);
              g.lineWidth = 1;
              g.strokeRect(c[i + 1] + 0.5, c[i + 2] + 0.5, c[i + 3] - 1, c[i + 4] - 1);
            }
            i += 9;
            break;
          }
          case 5: // clip
            g.save();
            g.beginPath();
            g.rect(c[i + 1], c[i + 2], c[i + 3], c[i + 4]);
            g.clip();
            i += 5;
            break;
          case 6: // unclip
            g.restore();
            i += 1;
            break;
          default:
            console.warn('nevoria: unknown drawing command ' + c[i]);
            return;
        }
      }
      g.globalAlpha = 1;
    };
  }

  // The drawing worker: the canvas handed over (transferControlToOffscreen),
  // so putting each frame on screen costs the page's own thread nothing.
  // It makes the pictures from their raster copies itself (words too, where
  // a worker has fonts); pictures made on the page and texts are sent to it.
  function drawingWorker() {
    const pictures = new Map(), texts = new Map(), undrawn = { images: 0, texts: 0 };
    const wanted = new Set(); // pictures asked for and not dropped
    const writing = new Set(); // texts being written, not dropped
    const measure = new OffscreenCanvas(1, 1).getContext('2d');
    const families = new Map(); // family -> its face's load
    let draw = null, canvas = null, maker = null, standIn = null;
    const hasFonts = typeof FontFace === 'function' && !!self.fonts;
    const loadFont = (family, url) => {
      if (!families.has(family)) {
        const face = new FontFace(family, 'url(' + url + ')');
        families.set(family, face.load().then((f) => { self.fonts.add(f); }, () => {}));
      }
      return families.get(family);
    };
    const ready = (family) => families.get(family) || loadFont(standIn[0], standIn[1]);
    self.onmessage = (e) => {
      const m = e.data;
      if (m.canvas) {
        canvas = m.canvas;
        draw = makeDrawer(canvas.getContext('2d', { alpha: false }), pictures, texts, undrawn);
        maker = makeRasterMaker(m.base, ready);
        standIn = m.standIn;
        self.postMessage({ fonts: hasFonts });
      } else if (m.size) {
        if (canvas.width !== m.size[0]) canvas.width = m.size[0];
        if (canvas.height !== m.size[1]) canvas.height = m.size[1];
      } else if (m.font) {
        if (hasFonts) loadFont(m.font, m.url);
      } else if (m.ahead) {
        maker.ahead(m.ahead, m.w, m.h);
      } else if (m.make !== undefined) {
        const id = m.make;
        wanted.add(id);
        maker.make(m.url, m.w, m.h, m.words).then((bitmap) => {
          if (wanted.has(id)) {
            pictures.get(id)?.close?.();
            pictures.set(id, bitmap);
          } else {
            bitmap.close();
          }
          self.postMessage({ made: id });
        }, (error) => self.postMessage({ failed: id, error: String(error && error.message || error) }));
      } else if (m.picture !== undefined) {
        pictures.get(m.picture)?.close?.();
        if (m.image) {
          wanted.add(m.picture);
          pictures.set(m.picture, m.image);
        } else {
          wanted.delete(m.picture);
          pictures.delete(m.picture);
        }
      } else if (m.write !== undefined) {
        const id = m.write;
        writing.add(id);
        ready(m.family).then(() => {
          if (writing.delete(id)) texts.set(id, writeText(measure, (w, h) => new OffscreenCanvas(w, h), m.family, m.px,
            m.colour, m.align, m.text));
          self.postMessage({ written: id });
        });
      } else if (m.text !== undefined) {
        writing.delete(m.text);
        texts.get(m.text)?.picture?.close?.();
        texts.delete(m.text);
      } else if (m.frame) {
        draw(m.frame);
        self.postMessage({ undrawn });
      } else if (m.prefetch) {
        maker.prefetch(m.prefetch).then(() => self.postMessage({ prefetched: true }));
      } else if (m.resources) {
        const entries = performance.getEntriesByType('resource').map((r) =>
          ({ name: r.name, responseEnd: r.responseEnd, encodedBodySize: r.encodedBodySize }));
        self.postMessage({ resources: entries, origin: performance.timeOrigin });
      }
    };
  }

  const undrawn = { images: 0, texts: 0 };
  const screen = (() => {
    const away = query.get('draw') !== 'page' && typeof canvas.transferControlToOffscreen === 'function' &&
      typeof Worker === 'function' && typeof OffscreenCanvas === 'function';
    // Pictures made on the page: without a worker, or words where the
    // worker has no fonts.
    let pageMaker = null;
    const onPage = () => (pageMaker ||= makeRasterMaker(location.href, fontReady));
    if (away) {
      try {
        const source = [makeDrawer, fontMetrics, composeWords, makeRasterMaker, writeText].map(String).join('\n') +
          '\n(' + drawingWorker.toString() + ')();';
        const worker = new Worker(URL.createObjectURL(new Blob([source], { type: 'text/javascript' })));
        const offscreen = canvas.transferControlToOffscreen();
        worker.postMessage({ canvas: offscreen, base: location.href, standIn: [STAND_IN, new URL(STAND_IN_FILE, location.href).href] },
          [offscreen]);
        const asked = new Map(); // picture -> its promise's settlers
        const written = new Map(); // text -> its promise's settler
        const answers = { prefetched: [], resources: [] }; // who waits for which answer
        let hasFonts;
        const workerFonts = new Promise((resolve) => { hasFonts = resolve; });
        worker.onmessage = (e) => {
          const m = e.data;
          if (m.undrawn) Object.assign(undrawn, m.undrawn);
          else if (m.written !== undefined) {
            written.get(m.written)?.();
            written.delete(m.written);
          }
          else if (m.fonts !== undefined) hasFonts(m.fonts);
          else if (m.made !== undefined || m.failed !== undefined) {
            const id = m.made !== undefined ? m.made : m.failed;
            const settle = asked.get(id);
            asked.delete(id);
            if (settle) m.made !== undefined ? settle[0]() : settle[1](new Error(m.error));
          } else if (m.prefetched || m.resources) {
            answers[m.prefetched ? 'prefetched' : 'resources'].shift()?.(m);
          }
        };
        const ask = (message, answer) => new Promise((resolve) => {
          answers[answer].push(resolve);
          worker.postMessage(message);
        });
        return {
          worker: true,
          size: (w, h) => worker.postMessage({ size: [w, h] }),
          font: (family, url) => worker.postMessage({ font: family, url: new URL(url, location.href).href }),
          ahead: (url, w, h) => worker.postMessage({ ahead: url, w, h }),
          make: async (id, url, w, h, words) => {
            if (words && !await workerFonts) return onPage().make(url, w, h, words).then((b) => images.place(id, b));
            return new Promise((resolve, reject) => {
              asked.set(id, [resolve, reject]);
              worker.postMessage({ make: id, url, w, h, words });
            });
          },
          picture: (id, image) => worker.postMessage({ picture: id, image }, image ? [image] : []),
          write: (id, family, px, colour, align, text) => new Promise((resolve) => {
            written.set(id, resolve);
            worker.postMessage({ write: id, family, px, colour, align, text });
          }),
          text: (id) => worker.postMessage({ text: id }),
          present: (c) => {
            const frame = c.slice();
            worker.postMessage({ frame }, [frame.buffer]);
          },
          prefetch: (urls) => ask({ prefetch: urls }, 'prefetched'),
          // The worker's own fetches, on the page's clock.
          resources: () => ask({ resources: true }, 'resources').then((m) => m.resources.map((r) =>
            ({ ...r, responseEnd: r.responseEnd + m.origin - performance.timeOrigin }))),
        };
      } catch (e) {
        console.warn('nevoria: drawing on the page itself (' + e + ')');
      }
    }
    const draw = makeDrawer(canvas.getContext('2d', { alpha: false }), images.bitmaps, texts.made, undrawn);
    return {
      worker: false,
      size: (w, h) => {
        if (canvas.width !== w) canvas.width = w;
        if (canvas.height !== h) canvas.height = h;
      },
      font: () => {},
      ahead: (url, w, h) => onPage().ahead(url, w, h),
      make: (id, url, w, h, words) => onPage().make(url, w, h, words).then((b) => images.place(id, b)),
      picture: () => {},
      text: () => {},
      present: draw,
      prefetch: (urls) => onPage().prefetch(urls),
      resources: () => Promise.resolve([]),
    };
  })();
  let firstFrameMarked = false;

  function present(c) {
    sound.tick = c[2];
    screen.present(c);
  }

  function firstFrame() {
    if (firstFrameMarked) return;
    firstFrameMarked = true;
    performance.mark('nevoria:first-frame');
    progress();
    document.getElementById('loading').classList.add('done');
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
    if (automation || !Module.FS) return;
    let art = '';
    try { art = Module.FS.readFile('/assets/art', { encoding: 'utf8' }); } catch (e) { return; }
    const urls = art.split('\n').filter((l) => l).map((f) => 'images/' + (copyOf(f) || f));
    try {
      const index = Module.FS.readFile('/assets/sounds/index', { encoding: 'utf8' });
      for (const line of index.split('\n')) {
        const name = line.split('\t')[0];
        if (name && !line.startsWith('#')) urls.push('sounds/' + name + '.' + sound.ext);
      }
    } catch (e) { /* no sounds listed */ }
    urls.push(STAND_IN_FILE);
    await screen.prefetch(urls);
    window.nevoria.prefetched = true;
  }

  // ---- Input -------------------------------------------------------------------
  const POINTER_PRESS = 0, POINTER_MOVE = 1, POINTER_RELEASE = 2;
  const pressed = new Set();
  let firstTouch = true;

  function pointer(kind, e) {
    const rect = canvas.getBoundingClientRect();
    const ratio = canvasSize[0] / Math.max(1, rect.width);
    const mouse = e.pointerType === 'mouse';
    Module._nv_pointer(kind, mouse ? 0 : 1, mouse ? 0 : e.pointerId, (e.clientX - rect.left) * ratio,
      (e.clientY - rect.top) * ratio);
  }

  function onFirstTouch() {
    if (!firstTouch) return;
    firstTouch = false;
    // Full screen and landscape where the browser allows them; a refusal is no fault.
    const root = document.documentElement;
    if (!automation && root.requestFullscreen && !document.fullscreenElement) {
      root.requestFullscreen({ navigationUI: 'hide' })
        .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape'))
        .catch(() => {});
    }
  }

  function listen() {
    canvas.addEventListener('pointerdown', (e) => {
      e.preventDefault();
      sound.unlock();
      onFirstTouch();
      if (e.pointerType === 'mouse' && e.button !== 0) return;
      pressed.add(e.pointerId);
      canvas.setPointerCapture?.(e.pointerId);
      pointer(POINTER_PRESS, e);
    });
    canvas.addEventListener('pointermove', (e) => {
      if (!pressed.has(e.pointerId)) return;
      e.preventDefault();
      pointer(POINTER_MOVE, e);
    });
    const lift = (e) => {
      if (!pressed.delete(e.pointerId)) return;
      e.preventDefault();
      pointer(POINTER_RELEASE, e);
    };
    canvas.addEventListener('pointerup', lift);
    canvas.addEventListener('pointercancel', lift);
    for (const type of ['contextmenu', 'touchstart', 'touchmove', 'gesturestart', 'dblclick', 'selectstart']) {
      document.addEventListener(type, (e) => e.preventDefault(), { passive: false });
    }
    const key = (down) => (e) => {
      if (down) sound.unlock();
      if (down && e.repeat) {
        if (Module.ccall('nv_key', 'number', ['string', 'number'], [e.code, -1])) e.preventDefault();
        return;
      }
      if (Module.ccall('nv_key', 'number', ['string', 'number'], [e.code, down ? 1 : 0])) e.preventDefault();
    };
    window.addEventListener('keydown', key(true));
    window.addEventListener('keyup', key(false));
    document.addEventListener('visibilitychange', () => Module._nv_visible(document.hidden ? 0 : 1));
    window.addEventListener('resize', resize);
    window.addEventListener('orientationchange', resize);
  }

  let canvasSize = [1, 1];
  // The canvas at the device's own pixels, so a 3x screen gets 3x pixels.
  function canvasPixels() {
    const ratio = window.devicePixelRatio || 1;
    return [Math.max(1, Math.round(canvas.clientWidth * ratio)), Math.max(1, Math.round(canvas.clientHeight * ratio))];
  }
  function resize() {
    const [w, h] = canvasPixels();
    canvasSize = [w, h];
    screen.size(w, h);
    Module._nv_resize(w, h);
  }

  // ---- Start -------------------------------------------------------------------
  function fillDataFolder() {
    const FS = Module.FS;
    FS.mkdirTree('/data');
    try {
      for (const [file, key] of Object.entries(STORAGE_KEYS)) {
        const text = storage.read(key);
        if (text !== null) FS.writeFile('/data/' + file, text);
      }
    } catch (e) {
      // Unreadable storage is never written over (the program is told).
      storage.readable = false;
      console.warn('nevoria: the browser\'s storage cannot be read: ' + e);
    }
  }

  // What the build says the first frame needs is fetched at once, and the
  // title's art decoded while the program compiles.
  for (const link of document.querySelectorAll('link[rel=preload][as=font]')) {
    const href = link.getAttribute('href');
    fonts.load(fonts.familyOf(href), href);
  }
  images.prepare(document.getElementById('nevoria-first-art'));

  const startFiles = fetchOk(START_FILES).then((r) => r.json()).then((bundle) => { progress(); return Object.entries(bundle); });
  const fontsReady = startFiles.then((files) => fonts.loadTable(new Map(files).get('fonts')));

  window.Module = {
    nevoriaAutomation: automation,
    page: {
      present, images, texts, sound, storage, firstFrame, canvasPixels,
      newString(text) {
        const n = Module.lengthBytesUTF8(text) + 1;
        const p = Module._malloc(n);
        Module.stringToUTF8(text, p, n);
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
        .then((made) => receive(made.instance, made.module),
          (e) => problem('No se pudo cargar el juego. Comprueba la conexión y vuelve a cargar la página.',
            'The game did not load. Check the connection and reload the page.', String(e)));
      return {};
    },
    print: (t) => console.log(t),
    printErr: (t) => console.info(t),
    preRun: [() => {
      Module.addRunDependency('nevoria-assets');
      Promise.all([startFiles, fontsReady]).then(([files]) => {
        Module.FS.mkdirTree('/assets/sounds');
        for (const [name, text] of files) Module.FS.writeFile('/assets/' + name, text);
        fillDataFolder();
        Module.removeRunDependency('nevoria-assets');
      }, (e) => problem('No se pudo cargar un archivo del juego. Comprueba la conexión y vuelve a cargar la página.',
        'A file of the game did not load. Check the connection and reload the page.', String(e)));
    }],
    postRun: [() => {
      progress();
      if (automation) return;
      listen();
      resize();
    }],
    onAbort: (what) => problem('El juego se detuvo por un error. Vuelve a cargar la página.',
      'The game stopped on an error. Please reload the page.', String(what)),
  };

  window.nevoria = {
    scene: () => (Module._nv_scene ? Module.UTF8ToString(Module._nv_scene()) : ''),
    dump: (what) => Module.UTF8ToString(Module.ccall('nv_dump', 'number', ['string'], [what || 'state'])),
    // The pending local notifications, listed as the desktop's --notifications does.
    notifications: () => window.nevoria.dump('notifications') || 'no pending notifications\n',
    frames: () => Module._nv_frames(),
    failedImages: () => images.failed.slice(),
    // Every file fetched so far, by the page and by its drawing worker.
    resources: async () => [...performance.getEntriesByType('resource').map((r) =>
      ({ name: r.name, responseEnd: r.responseEnd, encodedBodySize: r.encodedBodySize })), ...await screen.resources()],
    undrawn: () => ({ ...undrawn }),
    // The canvas's size in pixels, and whether a worker draws it.
    canvas: () => ({ width: canvasSize[0], height: canvasSize[1], worker: screen.worker }),
    // The sounds the browser is playing now, by name.
    sounding: () => [...sound.voices].filter(([, v]) => v.source).map(([name]) => name).sort(),
    prefetched: false,
  };

  // The program comes next in the page (both scripts deferred, in order).
  document.querySelector('script[src="nevoria.js"]')?.addEventListener('error', () =>
    problem('No se pudo cargar el juego. Comprueba la conexión y vuelve a cargar la página.',
      'The game did not load. Check the connection and reload the page.', 'nevoria.js did not load'));

})();
