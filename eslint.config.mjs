// The linter of the page and of the node tools and tests around the web
// build (`make lint-web`, part of `make test`).
import js from '@eslint/js';
import globals from 'globals';

const page = 'runtime/backend/web/page';
// What code run inside the page (page.evaluate) reads of the game.
const inPage = { nevoria: 'readonly', Module: 'readonly' };

export default [
  { ignores: ['build*/**', 'node_modules/**'] },
  js.configs.recommended,
  {
    rules: {
      'no-unused-vars': ['error', { args: 'none', caughtErrors: 'none' }],
      'no-shadow': 'error',
      'prefer-const': 'error',
      'no-var': 'error',
      eqeqeq: ['error', 'always', { null: 'ignore' }],
      'no-implicit-globals': 'error',
    },
  },
  {
    files: [`${page}/*.js`],
    ignores: [`${page}/sw.js`, `${page}/draw-worker.js`],
    languageOptions: { sourceType: 'module', globals: { ...globals.browser } },
    // A page's name that hides a browser global (a `screen` hiding
    // window.screen) is how a call silently stops reaching the browser.
    rules: { 'no-shadow': ['error', { builtinGlobals: true, allow: ['name'] }] },
  },
  {
    files: [`${page}/draw-worker.js`],
    languageOptions: { sourceType: 'module', globals: { ...globals.worker } },
  },
  {
    files: [`${page}/sw.js`],
    languageOptions: { sourceType: 'script', globals: { ...globals.serviceworker } },
  },
  {
    files: ['tools/*.mjs', 'tests/web/**/*.mjs', 'bench/web/**/*.mjs'],
    languageOptions: { sourceType: 'module', globals: { ...globals.node, ...globals.browser, ...inPage } },
  },
  {
    // The benchmark's own hooks in the page.
    files: ['bench/web/**/*.mjs'],
    languageOptions: { globals: { __hands: 'writable', __meter: 'writable', __touch: 'writable' } },
  },
  {
    files: ['tools/web-headless', 'tests/web/parity/*.js'],
    languageOptions: { sourceType: 'commonjs', globals: { ...globals.node } },
  },
  {
    // web-headless runs a few lines in the page.
    files: ['tools/web-headless'],
    languageOptions: { globals: { window: 'readonly' } },
  },
];
