// The program's texts: measured on the page (its layout asks for widths),
// each written once as a small picture by the drawing worker where there is
// one (it costs the page's thread nothing there), else here.
import { newCanvas } from './env.js';
import { fontMetrics, writeText } from './words.js';

export function makeTexts(display, fonts) {
  const measure = document.createElement('canvas').getContext('2d');
  const made = display.texts; // id -> its picture where the page draws, else true
  const texts = {
    waiting: 0, // texts the drawing worker is still writing
    width(family, px, text) {
      measure.font = px + 'px "' + family + '"';
      return measure.measureText(text).width;
    },
    lineHeight(family, px) {
      return fontMetrics(measure, family, px).height;
    },
    make(id, family, px, colour, align, text) {
      if (display.worker) {
        made.set(id, true);
        texts.waiting++;
        display.write(id, family, px, colour, align, text).finally(() => { texts.waiting--; });
        return;
      }
      const entry = { picture: null, w: 0, h: 0, align };
      made.set(id, entry);
      const render = () => {
        if (made.get(id) === entry) made.set(id, writeText(measure, newCanvas, family, px, colour, align, text));
      };
      if (fonts.ready(family)) render();
      else fonts.drawable(family).then(render);
    },
    drop(id) {
      if (made.delete(id)) display.dropText(id);
    },
  };
  return texts;
}
