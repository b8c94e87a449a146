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

export function makeFonts() {
  const faces = new Map(); // family -> FontFace load promise
  const loaded = new Set();
  const listeners = [];
  const fonts = {
    // `listener(family, url)` hears of each face as its load starts.
    onFace(listener) {
      listeners.push(listener);
    },
    load(family, url) {
      if (!faces.has(family)) {
        for (const listener of listeners) listener(family, url);
        const face = new FontFace(family, 'url(' + url + ')');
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
