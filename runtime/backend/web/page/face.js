// window.nevoria: what the tests, the benchmark and a curious player's
// console read of the running game.
const entries = () => performance.getEntriesByType('resource').map((r) =>
  ({ name: r.name, responseEnd: r.responseEnd, encodedBodySize: r.encodedBodySize }));

export function installFace({ program, display, images, sound, input }) {
  const face = {
    scene: () => (program._nv_scene ? program.UTF8ToString(program._nv_scene()) : ''),
    dump: (what) => program.UTF8ToString(program.ccall('nv_dump', 'number', ['string'], [what || 'state'])),
    // The pending local notifications, listed as the desktop's --notifications does.
    notifications: () => face.dump('notifications') || 'no pending notifications\n',
    frames: () => program._nv_frames(),
    failedImages: () => images.failed.slice(),
    // Every file fetched so far, by the page and by its drawing worker.
    resources: async () => [...entries(), ...await display.resources()],
    undrawn: () => ({ ...display.undrawn }),
    // The canvas's size in pixels, and whether a worker draws it.
    canvas: () => ({ width: input.size()[0], height: input.size()[1], worker: display.worker }),
    // The sounds the browser is playing now, by name.
    sounding: () => sound.sounding(),
    // The bytes of decoded sound the page holds.
    decodedAudio: () => sound.decodedBytes(),
    // Whether the rest of the art and the sounds have been fetched.
    prefetched: false,
  };
  window.nevoria = face;
  return face;
}
