// The program's own numbers and strings, read from its C++ sources, so the
// page's copies are checked against them.
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

export const REPO = fileURLToPath(new URL('../../../', import.meta.url));

export function source(file) {
  return readFileSync(REPO + file, 'utf8');
}

// The `constexpr` numbers of a source, by name, each worked out from the
// ones before it (`kMin = -4 * kPerOctave`).
export function constants(file) {
  const values = {};
  for (const [, name, expression] of source(file).matchAll(/constexpr\s+(?:int|double|float)\s+(\w+)\s*=\s*([^;]+);/g)) {
    const names = Object.keys(values);
    values[name] = Function(...names, `return (${expression});`)(...names.map((n) => values[n]));
  }
  return values;
}

// Every "nevoria:…" string of a source.
export function storageKeys(file) {
  return [...source(file).matchAll(/"(nevoria:[^"]+)"/g)].map((m) => m[1]).sort();
}
