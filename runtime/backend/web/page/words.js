// Texts and words drawn with the game's fonts on a 2D context. Shared by
// the page and the drawing worker: nothing here reaches the page's globals.

// A family's line at `px` pixels, measured on the 2D context `g` (which
// keeps that font).
export function fontMetrics(g, family, px) {
  g.font = px + 'px "' + family + '"';
  const m = g.measureText('Hg');
  const ascent = m.fontBoundingBoxAscent !== undefined ? m.fontBoundingBoxAscent : px * 0.8;
  const descent = m.fontBoundingBoxDescent !== undefined ? m.fontBoundingBoxDescent : px * 0.25;
  return { ascent, descent, height: ascent + descent };
}

// A picture the drawer can draw: an ImageBitmap where the canvas gives one.
export function finished(picture) {
  return picture.transferToImageBitmap ? picture.transferToImageBitmap() : picture;
}

// One text's picture, its lines measured on `measure` (a 2D context), made
// on a canvas from `newCanvas(w, h)`.
export function writeText(measure, newCanvas, family, px, colour, align, text) {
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
  return { picture: finished(picture), w, h, align };
}

// A picture's words (and a placeholder's box) drawn over it, from the
// recipe the program wrote (see web_images.cpp). `ready(family)` settles
// once the family can be drawn.
export async function composeWords(g, w, h, words, ready) {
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
