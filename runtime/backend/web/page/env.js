// What every part of the page shares: how it was opened, the stand-in font
// and the fetch that fails on an error status.
export const query = new URLSearchParams(globalThis.location?.search ?? '');
// index.html?automation: the module loads, no game starts (web-headless).
export const automation = query.has('automation');
export const FRAMES_PER_SECOND = 30;
// The face for adverts and placeholders, loaded when first needed.
export const STAND_IN = 'nv-DejaVuSans';
export const STAND_IN_FILE = 'fonts/DejaVuSans.ttf';

export async function fetchOk(url) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(url + ': ' + response.status + ' ' + response.statusText);
  return response;
}

// A canvas to draw a picture on, off the document where the browser can.
export function newCanvas(w, h) {
  if (typeof OffscreenCanvas === 'function') return new OffscreenCanvas(w, h);
  const c = document.createElement('canvas');
  c.width = w;
  c.height = h;
  return c;
}
