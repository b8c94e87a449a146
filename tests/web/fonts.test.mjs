// The fonts make web serves keep only the glyphs the game's texts use: every
// text of the game (the string literals of its sources, the words on its
// pictures, the page's own cards) must still be drawn by every served font
// that had the glyphs before, and the kept fonts must really be smaller.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync, readdirSync, statSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const BUILD = path.resolve(ROOT, process.env.BUILD_WEB || 'build-web');

// The characters a font maps, read by Debian's fontTools.
function mapped(file) {
  const script = 'import sys\nfrom fontTools.ttLib import TTFont\n' +
    'print(" ".join(str(c) for c in TTFont(sys.argv[1]).getBestCmap()))';
  const out = execFileSync('/usr/bin/python3', ['-c', script, file], { encoding: 'utf8' });
  return new Set(out.trim().split(' ').filter(Boolean).map(Number));
}

// A C++ string literal's text: its escapes read, \x bytes as UTF-8.
function unescape(body) {
  const bytes = [];
  const simple = { n: 10, t: 9, r: 13, '\\': 92, '"': 34, "'": 39, 0: 0 };
  for (let i = 0; i < body.length; ++i) {
    if (body[i] === '\\' && i + 1 < body.length) {
      const hex = /^x([0-9a-fA-F]{1,2})/.exec(body.slice(i + 1));
      if (hex) {
        bytes.push(parseInt(hex[1], 16));
        i += hex[0].length;
      } else {
        bytes.push(simple[body[i + 1]] ?? body.charCodeAt(i + 1));
        i += 1;
      }
      continue;
    }
    bytes.push(...Buffer.from(body[i], 'utf8'));
  }
  return Buffer.from(bytes).toString('utf8');
}

function filesUnder(dir, ext) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((e) => {
    const full = path.join(dir, e.name);
    if (e.isDirectory()) return filesUnder(full, ext);
    return ext.some((x) => e.name.endsWith(x)) ? [full] : [];
  });
}

// Every text of the game, in both languages.
function gameTexts() {
  const texts = [];
  const folders = ['app', 'core', 'frontend', 'game', 'levels', 'racing', 'runtime', 'store', 'xtreme'];
  for (const folder of folders) {
    for (const file of filesUnder(path.join(ROOT, folder), ['.cpp', '.hpp'])) {
      for (const m of readFileSync(file, 'utf8').matchAll(/"((?:[^"\\\n]|\\.)*)"/g)) texts.push(unescape(m[1]));
    }
  }
  for (const line of readFileSync(path.join(ROOT, 'assets', 'labels'), 'utf8').split('\n')) {
    const cells = line.split('\t');
    if (!line.startsWith('#') && cells.length >= 4) texts.push(cells.slice(3).join('\t').replaceAll('\\n', '\n'));
  }
  const page = path.join(ROOT, 'runtime', 'backend', 'web', 'page');
  for (const file of filesUnder(page, ['.html', '.js'])) texts.push(readFileSync(file, 'utf8'));
  return texts;
}

const codes = (texts) => new Set(texts.flatMap((t) => [...t]).map((c) => c.codePointAt(0)).filter((c) => c >= 0x20 &&
  c !== 0x7f && c !== 0xfeff));

const fontFiles = () => {
  const table = readFileSync(path.join(ROOT, 'assets', 'fonts'), 'utf8').split('\n')
    .filter((l) => l && !l.startsWith('#')).map((l) => l.split('\t')[1]);
  return [...new Set([...table, '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf'])];
};

test('every served font still draws every text of the game, and is smaller than its source', () => {
  const needed = codes(gameTexts());
  // The texts the game is known to have: the subset check must see them.
  for (const text of ['¿Estas seguro?', 'Recompensa diaria', 'Santa Coins', '¡Adelante!', 'Nevoria © 2026 · Equipo Nevoria']) {
    for (const c of text) assert.ok(needed.has(c.codePointAt(0)), `the texts gathered hold "${c}" of "${text}"`);
  }
  for (const source of fontFiles()) {
    const served = path.join(BUILD, 'fonts', path.basename(source));
    const before = mapped(source), after = mapped(served);
    const lost = [...needed].filter((c) => before.has(c) && !after.has(c)).map((c) => String.fromCodePoint(c));
    assert.deepEqual(lost, [], `${path.basename(source)} keeps every character of the game's texts`);
    assert.ok(statSync(served).size < statSync(source).size, `${path.basename(source)} is served smaller`);
    assert.ok(after.size < before.size, `${path.basename(source)} keeps fewer glyphs`);
  }
});
