// What `make web` ships: the program's exports are the page's calls and the
// automation entry, never the benchmark's hooks into the live game (which
// would let the console make the Xtreme sleigh unbreakable); those live only
// in the benchmark's build (`make web-bench`). And nothing of the C++
// library's streams: one stream anywhere in the program brings them all and
// the locale they are built on (every facet of it, about 20 KB as served).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { BUILD } from './phone.mjs';

test('the shipped program exports the page\'s calls and nothing of the benchmark', () => {
  // The glue names each export the module offers (Module._NAME, written
  // Module["_NAME"] before make web minifies it); the wasm's own export names
  // may be shortened.
  const glue = readFileSync(path.join(BUILD, 'nevoria.js'), 'utf8');
  const offered = [...glue.matchAll(/Module(?:\["_(\w+)"\]|\._(\w+))=/g)].map((m) => m[1] ?? m[2]);
  for (const call of ['nv_pointer', 'nv_key', 'nv_scene', 'nv_dump', 'nevoria_run_script']) {
    assert.ok(offered.includes(call), `${call} is exported`);
  }
  assert.deepEqual(offered.filter((n) => /bench/i.test(n)), []);
  const wasm = WebAssembly.Module.exports(new WebAssembly.Module(readFileSync(path.join(BUILD, 'nevoria.wasm'))));
  assert.deepEqual(wasm.map((e) => e.name).filter((n) => /bench/i.test(n)), []);
});

test('the shipped program holds nothing of the C++ streams and their locale', () => {
  // Texts only those parts of the library hold: a stream's failed state, the
  // C locale's date form (its time facets come with every stream) and the
  // standard input's stream.
  const wasm = readFileSync(path.join(BUILD, 'nevoria.wasm'));
  const markers = ['ios_base::clear', '%a %b %d %H:%M:%S %Y', 'unsupported locale for standard input'];
  assert.deepEqual(markers.filter((m) => wasm.includes(m)), [],
    'something the web build compiles uses a stream (<sstream>, <fstream>, <iostream>): write through rt::TextOut, '
    + 'read with runtime/text_split.hpp and runtime/text_file.hpp');
});
