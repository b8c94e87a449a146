// The page walks a frame's numbers as web_canvas.cpp writes them: the same
// opcodes, the same count of numbers after each, so no command is read from
// the middle of another.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import * as drawer from '../../../runtime/backend/web/page/drawer.js';
import { source } from './cpp.mjs';

const CANVAS = 'runtime/backend/web/web_canvas.hpp';

// The program's opcodes (enum Op) and each one's numbers, from the
// command table at the top of web_canvas.hpp.
function programCommands() {
  const text = source(CANVAS);
  const ops = Object.fromEntries([.../enum Op \{([^}]*)\}/.exec(text)[1].matchAll(/(k\w+) = (\d+)/g)]
    .map(([, name, code]) => [name, Number(code)]));
  const arity = {};
  for (const [, name, rest] of text.matchAll(/^\/\/ {3}(k\w+)\s+(.*)$/gm)) {
    const [numbers, other] = rest.split('/');
    arity[name] = numbers.replace(/\(.*$/, '').trim().split(/\s+/).filter(Boolean).length;
    const also = /k\w+/.exec(other || '');
    if (also) arity[also[0]] = 0;
  }
  const header = Number(/kHeaderSize = (\d+)/.exec(text)[1]);
  return { ops, arity, header };
}

// A 2D context that writes down what is drawn on it.
function recorder(width = 300, height = 200) {
  const calls = [];
  const g = { canvas: { width, height }, calls, globalAlpha: 1, fillStyle: '', strokeStyle: '', lineWidth: 1 };
  for (const name of ['setTransform', 'fillRect', 'strokeRect', 'clearRect', 'drawImage', 'save', 'restore', 'translate',
    'scale', 'beginPath', 'rect', 'clip']) {
    g[name] = (...args) => calls.push([name, ...args.map((a) => (typeof a === 'object' ? a.name : a))]);
  }
  return g;
}

describe('the frame\'s commands', () => {
  const program = programCommands();

  test('the page knows every opcode the program writes, by the same number', () => {
    const page = { kImage: 'IMAGE', kText: 'TEXT', kFill: 'FILL', kEdge: 'EDGE', kClip: 'CLIP', kUnclip: 'UNCLIP', kSide: 'SIDE' };
    assert.deepEqual(Object.keys(program.ops).sort(), Object.keys(page).sort());
    for (const [name, code] of Object.entries(program.ops)) assert.equal(drawer[page[name]], code, name);
    assert.deepEqual(Object.keys(program.arity).sort(), Object.keys(page).sort(), 'every opcode in the table');
  });

  test('a frame of every command is walked whole, each with its own numbers', (t) => {
    // The side's scratch canvas.
    globalThis.OffscreenCanvas = class {
      constructor(w, h) { Object.assign(this, { width: w, height: h, name: 'scratch' }); }
      getContext() { return recorder(); }
    };
    t.after(() => { delete globalThis.OffscreenCanvas; });
    const warned = [];
    t.mock.method(console, 'warn', (m) => warned.push(m));
    const { ops, arity, header } = program;
    // Each command's numbers count up from its opcode times ten, so any
    // number read from the wrong place shows.
    const numbers = (op, values) => {
      assert.equal(values.length, arity[Object.keys(ops).find((k) => ops[k] === op)], 'the table\'s count');
      return [op, ...values];
    };
    const frame = [300, 200, 7,
      ...numbers(ops.kClip, [1, 2, 3, 4]),
      ...numbers(ops.kImage, [5, 10, 20, 30, 40, 0.5, 0]),
      ...numbers(ops.kImage, [5, 11, 21, 31, 41, 1, 1]),
      ...numbers(ops.kText, [6, 12, 22, 0.25]),
      ...numbers(ops.kFill, [13, 23, 33, 43, 255, 0, 0, 1]),
      ...numbers(ops.kEdge, [14, 24, 34, 44, 0, 255, 0, 0.75]),
      ...numbers(ops.kSide, [0, 0, 4, 100, 15, 25, 35, 45, 3, 1]),
      ...numbers(ops.kUnclip, []),
      ...numbers(ops.kImage, [99, 1, 2, 3, 4, 1, 0]),
    ];
    assert.equal(header, 3);
    const g = recorder();
    const undrawn = {};
    const pictures = new Map([[5, { name: 'bitmap 5' }]]);
    const texts = new Map([[6, { picture: { name: 'text 6' }, w: 8, h: 4, align: 1 }]]);
    drawer.makeDrawer(g, pictures, texts, undrawn)(Float32Array.from(frame));
    assert.deepEqual(warned, []);
    assert.deepEqual(g.calls.filter(([name]) => ['drawImage', 'fillRect', 'strokeRect', 'rect', 'translate', 'scale'].includes(name)), [
      ['fillRect', 0, 0, 300, 200], // the canvas cleared
      ['rect', 1, 2, 3, 4],
      ['drawImage', 'bitmap 5', 10, 20, 30, 40],
      ['translate', 11 + 31, 21],
      ['scale', -1, 1],
      ['drawImage', 'bitmap 5', 0, 0, 31, 41],
      ['drawImage', 'text 6', 12 - 4, 22],
      ['fillRect', 13, 23, 33, 43],
      ['strokeRect', 14.5, 24.5, 33, 43],
      ['drawImage', 'scratch', 0, 0, 3, 1, 15, 25, 35, 45], // a row of 3 cells when vertical
    ]);
    assert.deepEqual(undrawn, { images: 1, texts: 0 }, 'the picture not made yet is counted, not drawn');
  });
});
