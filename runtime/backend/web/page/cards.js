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

// Shows what stopped the game, in both languages; where loading the page
// again can help, the card's button does it (an installed game has no
// browser bar to reload from).
export function problem(what, detail) {
  if (detail) console.warn('nevoria: ' + detail);
  loadingDone();
  document.getElementById('problem-es').textContent = what.es;
  document.getElementById('problem-en').textContent = what.en;
  const again = document.getElementById('problem-reload');
  if (again) {
    again.hidden = !what.reload;
    again.onclick = () => location.reload();
  }
  document.getElementById('problem').hidden = false;
}

export const PROBLEMS = {
  noWasm: { reload: false,
    es: 'Este navegador no puede ejecutar Nevoria (le falta WebAssembly). Prueba con otro navegador.',
    en: 'This browser cannot run Nevoria (it lacks WebAssembly). Please try another browser.' },
  noProgram: { reload: true,
    es: 'No se pudo cargar el juego. Comprueba la conexión y vuelve a cargar la página.',
    en: 'The game did not load. Check the connection and reload the page.' },
  noFile: { reload: true,
    es: 'No se pudo cargar un archivo del juego. Comprueba la conexión y vuelve a cargar la página.',
    en: 'A file of the game did not load. Check the connection and reload the page.' },
  stopped: { reload: true,
    es: 'El juego se detuvo por un error. Vuelve a cargar la página.',
    en: 'The game stopped on an error. Please reload the page.' },
};
