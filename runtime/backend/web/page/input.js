// The player's touches and keys handed to the program, the canvas's size
// kept at the device's pixels, and the page kept from scrolling, zooming,
// selecting or opening menus. The mouse is one finger (left button), each
// touch its own.
import { automation } from './env.js';
import { devicePixels } from './letterbox.js';

const POINTER_PRESS = 0, POINTER_MOVE = 1, POINTER_RELEASE = 2;
const KEY_UP = 0, KEY_DOWN = 1, KEY_REPEAT = -1;
// What the browser would otherwise do with a touch.
const KEPT_FROM_BROWSER = ['contextmenu', 'touchstart', 'touchmove', 'gesturestart', 'dblclick', 'selectstart'];

// Full screen and landscape where the browser allows them; a refusal is no fault.
export function goFullScreen(root, windowScreen) {
  if (!root.requestFullscreen || document.fullscreenElement) return Promise.resolve();
  return root.requestFullscreen({ navigationUI: 'hide' })
    .then(() => windowScreen?.orientation?.lock?.('landscape'))
    .catch(() => {});
}

// `program` is the module (its nv_ entries), `display` sizes the canvas,
// `sound` is unlocked by the first touch or key.
export function makeInput(canvas, program, display, sound) {
  const pressed = new Set();
  let firstTouch = true;
  let size = [1, 1];

  function pointer(kind, e) {
    const rect = canvas.getBoundingClientRect();
    const ratio = size[0] / Math.max(1, rect.width);
    const mouse = e.pointerType === 'mouse';
    program._nv_pointer(kind, mouse ? 0 : 1, mouse ? 0 : e.pointerId, (e.clientX - rect.left) * ratio,
      (e.clientY - rect.top) * ratio);
  }

  function onFirstTouch() {
    if (!firstTouch) return;
    firstTouch = false;
    if (!automation) goFullScreen(document.documentElement, window.screen);
  }

  const key = (down) => (e) => {
    if (down) sound.unlock();
    const state = down ? (e.repeat ? KEY_REPEAT : KEY_DOWN) : KEY_UP;
    if (program.ccall('nv_key', 'number', ['string', 'number'], [e.code, state])) e.preventDefault();
  };

  const input = {
    // The canvas at the device's own pixels, so a 3x screen gets 3x pixels.
    canvasPixels: () => devicePixels(canvas.clientWidth, canvas.clientHeight, window.devicePixelRatio),
    size: () => size,
    resize() {
      size = input.canvasPixels();
      display.size(size[0], size[1]);
      program._nv_resize(size[0], size[1]);
    },
    listen() {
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
      for (const type of KEPT_FROM_BROWSER) document.addEventListener(type, (e) => e.preventDefault(), { passive: false });
      window.addEventListener('keydown', key(true));
      window.addEventListener('keyup', key(false));
      document.addEventListener('visibilitychange', () => program._nv_visible(document.hidden ? 0 : 1));
      window.addEventListener('resize', input.resize);
      window.addEventListener('orientationchange', input.resize);
    },
  };
  return input;
}
