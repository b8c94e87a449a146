// The walker of a frame's commands over a 2D context, with the pictures and
// texts by number. Shared by the page and the drawing worker.

// The commands as web_canvas.cpp writes them: a code, then its numbers.
export const IMAGE = 1, TEXT = 2, FILL = 3, EDGE = 4, CLIP = 5, UNCLIP = 6, SIDE = 7;
// The frame's header before the first command: its width, its height, the sound tick.
const HEADER = 3;

const colourOf = (r, g, b) => 'rgb(' + r + ',' + g + ',' + b + ')';

// A spare side beside the picture: the picture's edge strip shrunk to a few
// cells along it (which blurs it) on a scratch canvas, then stretched over
// the side. The bands that darken it come as fills after it.
function makeSideFiller() {
  let scratch = null;
  return function side(g, c, i) {
    const cells = Math.max(1, c[i + 9]), vertical = c[i + 10] === 1;
    const w = vertical ? cells : 1, h = vertical ? 1 : cells;
    if (!scratch || scratch.width < w || scratch.height < h) {
      const sw = Math.max(w, scratch?.width || 1), sh = Math.max(h, scratch?.height || 1);
      scratch = typeof OffscreenCanvas === 'function' ? new OffscreenCanvas(sw, sh)
        : Object.assign(document.createElement('canvas'), { width: sw, height: sh });
    }
    const s = scratch.getContext('2d');
    s.imageSmoothingEnabled = true;
    s.drawImage(g.canvas, c[i + 1], c[i + 2], c[i + 3], c[i + 4], 0, 0, w, h);
    g.globalAlpha = 1;
    g.imageSmoothingEnabled = true;
    g.drawImage(scratch, 0, 0, w, h, c[i + 5], c[i + 6], c[i + 7], c[i + 8]);
  };
}

// `undrawn` counts what a frame could not draw yet (pictures and texts
// still being made).
export function makeDrawer(g, pictures, texts, undrawn) {
  const side = makeSideFiller();
  return function draw(c) {
    undrawn.images = 0;
    undrawn.texts = 0;
    g.setTransform(1, 0, 0, 1, 0, 0);
    g.globalAlpha = 1;
    g.fillStyle = '#000';
    g.fillRect(0, 0, g.canvas.width, g.canvas.height);
    let i = HEADER;
    while (i < c.length) {
      switch (c[i]) {
        case IMAGE: {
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
        case TEXT: {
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
        case FILL:
        case EDGE: {
          g.globalAlpha = c[i + 8];
          if (c[i] === FILL) {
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
        case CLIP:
          g.save();
          g.beginPath();
          g.rect(c[i + 1], c[i + 2], c[i + 3], c[i + 4]);
          g.clip();
          i += 5;
          break;
        case UNCLIP:
          g.restore();
          i += 1;
          break;
        case SIDE:
          side(g, c, i);
          i += 11;
          break;
        default:
          console.warn('nevoria: unknown drawing command ' + c[i]);
          return;
      }
    }
    g.globalAlpha = 1;
  };
}
