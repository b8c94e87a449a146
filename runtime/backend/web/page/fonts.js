// The game's fonts on the page: loaded as faces before the program starts
// (the stand-in when first needed), and told to the drawing worker.
import { STAND_IN, STAND_IN_FILE } from './env.js';

// The family a font file is known by ("fonts/X.ttf" -> "nv-X").
export function familyOf(file) {
  return 'nv-' + file.split('/').pop().replace(/\.[^.]*$/, '');
}

// The font files the fonts table names (the table the program reads too).
export function fontFiles(table) {
  const files = [];
  for (const line of table.split('\n')) {
    const cells = line.replace(/\r$/, '').split('\t');
    if (line.startsWith('#') || cells.length < 3) continue;
    files.push('fonts/' + cells[1].split('/').pop());
  }
  return files;
}

// The font files a page carries in itself (`carried`: the text of a JSON
// map, file name to its bytes in base64), as bytes by file name.
export function carriedFonts(carried) {
  const bytes = new Map();
  if (!carried) return bytes;
  for (const [url, text] of Object.entries(JSON.parse(carried))) {
    bytes.set(url, Uint8Array.from(atob(text), (c) => c.charCodeAt(0)).buffer);
  }
  return bytes;
}

// `carried`: the font files the page carries (carriedFonts), which need no
// request.
export function makeFonts(carried = new Map()) {
  const faces = new Map(); // family -> FontFace load promise
  const loaded = new Set();
  const listeners = [];
  const fonts = {
    carried: [...carried.keys()],
    // `listener(family, url, bytes)` hears of each face as its load starts
    // (`bytes` where the page carries the file, else undefined).
    onFace(listener) {
      listeners.push(listener);
    },
    load(family, url) {
      if (!faces.has(family)) {
        const bytes = carried.get(url);
        for (const listener of listeners) listener(family, url, bytes);
        const face = new FontFace(family, bytes || 'url(' + url + ')');
        faces.set(family, face.load().then((f) => {
          document.fonts.add(f);
          loaded.add(family);
          return true;
        }, (e) => {
          console.warn('nevoria: font ' + url + ' does not load (' + e + '); its texts use the browser\'s own');
          return false;
        }));
      }
      return faces.get(family);
    },
    loadTable(table) {
      return Promise.all(fontFiles(table).map((file) => fonts.load(familyOf(file), file)));
    },
    // The game's fonts are in before the program starts; the stand-in face
    // (adverts, placeholders) comes when first needed.
    ready(family) {
      return family !== STAND_IN || loaded.has(STAND_IN);
    },
    // Settles once `family` can be drawn.
    drawable(family) {
      return fonts.ready(family) ? Promise.resolve() : fonts.load(STAND_IN, STAND_IN_FILE);
    },
  };
  return fonts;
}
