// The page's own cards: the loading bar, and a clear card in both languages
// instead of a blank page when something stops the game.
const PARTS = 3; // the start files, the program, the title's pictures
let loaded = 0;

export function progress() {
  loaded++;
  const fill = document.getElementById('loading-fill');
  if (fill) fill.style.width = Math.min(100, (100 * loaded) / PARTS) + '%';
}

export function loadingDone() {
  document.getElementById('loading').classList.add('done');
}

export function problem(es, en, detail) {
  if (detail) console.warn('nevoria: ' + detail);
  loadingDone();
  document.getElementById('problem-es').textContent = es;
  document.getElementById('problem-en').textContent = en;
  document.getElementById('problem').hidden = false;
}

export const PROBLEMS = {
  noWasm: ['Este navegador no puede ejecutar Nevoria (le falta WebAssembly). Prueba con otro navegador.',
    'This browser cannot run Nevoria (it lacks WebAssembly). Please try another browser.'],
  noProgram: ['No se pudo cargar el juego. Comprueba la conexión y vuelve a cargar la página.',
    'The game did not load. Check the connection and reload the page.'],
  noFile: ['No se pudo cargar un archivo del juego. Comprueba la conexión y vuelve a cargar la página.',
    'A file of the game did not load. Check the connection and reload the page.'],
  stopped: ['El juego se detuvo por un error. Vuelve a cargar la página.',
    'The game stopped on an error. Please reload the page.'],
};
