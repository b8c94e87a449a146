#!/usr/bin/env node
// The parity check: every automation script of this folder runs in the
// headless program (build/nevoria --headless) and in the web build
// (tools/web-headless), each on a fresh data folder (seeded with NAME.ini
// as its config.ini when there is one), and the two must agree exactly:
// standard output, standard error, exit status, and the config.ini and
// notifications.txt they leave behind. A few command lines (option errors,
// a script on standard input) are checked the same way.
//
//   tests/web/parity/run.js [--quick] [--browser chromium,firefox,webkit] [--jobs N]
//                           [--native PATH] [--build DIR] [NAME ...]

'use strict';

const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const kHere = __dirname;
const kRepo = path.resolve(kHere, '..', '..', '..');
// The subset `make test` runs: the title, the save file (a fresh one and an
// edited one), a purchase, the adverts, a level won by taps, the race and
// the Xtreme run (where the motion's trigonometry shows), and a script error.
const kQuick = [
  'title_texts_and_images',
  'save_fresh_start',
  'save_existing_file',
  'store_buy_suit',
  'ads_banner_and_rewarded',
  'level01_workshop_win',
  'level04_race_win',
  'level10_landing_win',
  'xtreme_difficulty',
  'script_error',
];
const kKept = ['config.ini', 'notifications.txt'];

function parse(argv) {
  const o = {
    quick: false,
    browsers: ['chromium'],
    jobs: 4,
    native: path.join(kRepo, 'build', 'nevoria'),
    build: path.join(kRepo, 'build-web'),
    names: [],
  };
  for (let i = 0; i < argv.length; ++i) {
    const a = argv[i];
    const value = () => {
      if (i + 1 >= argv.length) throw new Error(`${a} needs a value`);
      return argv[++i];
    };
    if (a === '--quick') o.quick = true;
    else if (a === '--browser') o.browsers = value().split(',');
    else if (a === '--jobs') o.jobs = Math.max(1, Number(value()) || 1);
    else if (a === '--native') o.native = path.resolve(value());
    else if (a === '--build') o.build = path.resolve(value());
    else if (a.startsWith('--')) throw new Error(`unknown option ${a}`);
    else o.names.push(a.replace(/\.txt$/, ''));
  }
  return o;
}

// The command lines checked too: the options headless takes, read the same
// way (errors and their status included), and a script on standard input.
const kCommandLines = [
  { args: ['--fly'] },
  { args: ['--headless'] },
  { args: ['--data-dir'] },
  { args: ['--headless', '--script', '/nonexistent/script.txt'] },
  { args: ['--headless', '--script', '-'], input: 'start\nframes 2\ndump scene\ndump save\nfly\n' },
];

function run(command, args, input = null) {
  return new Promise((resolve) => {
    const child = spawn(command, args, { stdio: [input === null ? 'ignore' : 'pipe', 'pipe', 'pipe'] });
    if (input !== null) child.stdin.end(input);
    const out = [];
    const err = [];
    child.stdout.on('data', (d) => out.push(d));
    child.stderr.on('data', (d) => err.push(d));
    child.on('error', (e) => resolve({ status: -1, out: '', err: String(e) }));
    child.on('close', (status) => resolve({ status, out: Buffer.concat(out).toString(), err: Buffer.concat(err).toString() }));
  });
}

function freshDataDir(name) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'nevoria-parity-'));
  const seed = path.join(kHere, `${name}.ini`);
  if (fs.existsSync(seed)) fs.copyFileSync(seed, path.join(dir, 'config.ini'));
  return dir;
}

function kept(dir) {
  const files = {};
  for (const f of kKept) {
    const p = path.join(dir, f);
    files[f] = fs.existsSync(p) ? fs.readFileSync(p, 'utf8') : null;
  }
  return files;
}

// The first place two texts part, as a line number and both lines.
function firstDifference(a, b) {
  const x = a.split('\n');
  const y = b.split('\n');
  for (let i = 0; i < Math.max(x.length, y.length); ++i) {
    if (x[i] !== y[i]) return `line ${i + 1}: headless ${JSON.stringify(x[i] ?? '(end)')}, web ${JSON.stringify(y[i] ?? '(end)')}`;
  }
  return 'the same lines';
}

// The browser or its driver out of reach (a connection refused or cut on a
// loaded machine), not a page that failed: such a run is made once more.
const kHarnessFailure = /^web-headless: (fetch failed|WebKitWebDriver did not start|.*ECONN(RESET|REFUSED))/;

async function check(o, name, browser) {
  const script = path.join(kHere, `${name}.txt`);
  const nativeDir = freshDataDir(name);
  let webDir = freshDataDir(name);
  try {
    const started = Date.now();
    const web = () => run(path.join(kRepo, 'tools', 'web-headless'), ['--headless', '--data-dir', webDir, '--script',
      script, '--browser', browser, '--build', o.build]);
    const both = await Promise.all([run(o.native, ['--headless', '--data-dir', nativeDir, '--script', script]), web()]);
    const n = both[0];
    let w = both[1];
    if (w.status !== 0 && kHarnessFailure.test(w.err)) {
      console.log(`parity: ${name} in ${browser}: ${w.err.trim()}; run again`);
      fs.rmSync(webDir, { recursive: true, force: true });
      webDir = freshDataDir(name);
      w = await web();
    }
    const problems = [];
    if (n.status !== w.status) problems.push(`exit status: headless ${n.status}, web ${w.status}`);
    if (n.out !== w.out) problems.push(`standard output, ${firstDifference(n.out, w.out)}`);
    if (n.err !== w.err) problems.push(`standard error, ${firstDifference(n.err, w.err)}`);
    const nk = kept(nativeDir);
    const wk = kept(webDir);
    for (const f of kKept) {
      if (nk[f] !== wk[f]) problems.push(`${f}, ${firstDifference(nk[f] ?? '(none)', wk[f] ?? '(none)')}`);
    }
    const lines = n.out.split('\n').length - 1;
    return { name, browser, problems, summary: `${lines} lines, status ${n.status}, ${((Date.now() - started) / 1000).toFixed(1)} s` };
  } finally {
    fs.rmSync(nativeDir, { recursive: true, force: true });
    fs.rmSync(webDir, { recursive: true, force: true });
  }
}

async function checkCommandLine(o, line, browser) {
  const [n, w] = await Promise.all([
    run(o.native, line.args, line.input ?? null),
    run(path.join(kRepo, 'tools', 'web-headless'), ['--browser', browser, '--build', o.build, ...line.args], line.input ?? null),
  ]);
  const problems = [];
  if (n.status !== w.status) problems.push(`exit status: headless ${n.status}, web ${w.status}`);
  if (n.out !== w.out) problems.push(`standard output, ${firstDifference(n.out, w.out)}`);
  if (n.err !== w.err) problems.push(`standard error, ${firstDifference(n.err, w.err)}`);
  return { name: `nevoria ${line.args.join(' ')}`, browser, problems, summary: `status ${n.status}` };
}

async function main() {
  const o = parse(process.argv.slice(2));
  let names = fs.readdirSync(kHere).filter((f) => f.endsWith('.txt')).map((f) => f.slice(0, -4)).sort();
  if (o.quick) names = kQuick;
  if (o.names.length) names = o.names;
  for (const n of names) {
    if (!fs.existsSync(path.join(kHere, `${n}.txt`))) throw new Error(`no parity script ${n}.txt`);
  }
  if (!fs.existsSync(o.native)) throw new Error(`no headless program at ${o.native} (make build)`);
  if (!fs.existsSync(path.join(o.build, 'index.html'))) throw new Error(`no web build in ${o.build} (make web)`);
  const queue = [];
  for (const browser of o.browsers) {
    if (!o.names.length) for (const line of kCommandLines) queue.push([line, browser]);
    for (const name of names) queue.push([name, browser]);
  }
  let failed = 0;
  let settled = 0;
  const worker = async () => {
    while (queue.length) {
      const [what, browser] = queue.shift();
      const r = typeof what === 'string' ? await check(o, what, browser) : await checkCommandLine(o, what, browser);
      const name = r.name;
      ++settled;
      if (r.problems.length) {
        ++failed;
        console.log(`parity: ${name} in ${browser}: DIFFERS (${r.summary})`);
        for (const p of r.problems) console.log(`  ${p}`);
      } else {
        console.log(`parity: ${name} in ${browser}: same (${r.summary})`);
      }
    }
  };
  await Promise.all(Array.from({ length: Math.min(o.jobs, queue.length) }, worker));
  const total = queue.length + settled;
  console.log(`parity: ${total - failed} of ${total} runs the same in headless and the web build`);
  return failed ? 1 : 0;
}

main().then(
  (status) => process.exit(status),
  (e) => {
    console.error(`parity: ${e.message || e}`);
    process.exit(2);
  },
);
