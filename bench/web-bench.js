// The browser lesson's figures in each engine, side by side with the desktop's:
//
//   node web-bench.js PAGE DESKTOP_MOVE_US [ASYNCIFY_PAGE]
//
// For PAGE in Chromium, Firefox and WebKit (one child process each, as tests/web/lib.js drives
// one engine per process): navigation to the first title frame, median of five fresh tabs, and
// where that time goes (the page's marks); then, dragging 假命题 at stage 3 (both lines and one
// verdict), the program's whole work for each pointer move: everything the page runs for the
// event, from the first listener to the last, the program's handling and composing and the
// frame put into the canvas included. A move that changes no pixel, or moves that never reach
// the page, fail the run. DESKTOP_MOVE_US is the desktop's presented drag move at the same stage.
// ASYNCIFY_PAGE, the same program kept in its blocking loop under Asyncify, is measured in
// Chromium for size, first frame and idle cost; it handles moves on a later turn of the page,
// so its per-move work cannot be timed from the listeners.
'use strict';
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');

const moves = 400;
const engines = ['chromium', 'firefox', 'webkit'];
const median = (xs) => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// Waits on the page's clock: the Asyncify build handles events on a later turn.
const settle = (page, ms) => page.evaluate((t) => new Promise((r) => setTimeout(r, t)), ms);

async function firstFrames(lib, browser, url) {
  const runs = [];
  for (let i = 0; i < 5; i++) {
    const page = await browser.newPage();
    await page.goto(url);
    await page.waitForSelector('html[data-tavo=running]');
    runs.push(await page.evaluate(() => {
      const mark = (name) => performance.getEntriesByName(name)[0].startTime;
      return { first: TavoPage.firstFrame, script: mark('tavo-script'), program: mark('tavo-program') };
    }));
    await page.close();
  }
  const pick = (f) => median(runs.map(f));
  return { firstFrameMs: pick((r) => r.first), all: runs.map((r) => Math.round(r.first)),
           parseMs: pick((r) => r.script), programMs: pick((r) => r.program - r.script),
           startMs: pick((r) => r.first - r.program) };
}

// The lesson at stage 3 with 假命题 held, ready to be dragged.
async function holdAtStage3(lib, browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 900, height: 700 });
  await page.goto(url);
  await page.waitForSelector('html[data-tavo=running]');
  await lib.click(page, 320, 240);
  await lib.click(page, 95, 459);
  await lib.drag(page, 109, 166, 42, 407);
  await lib.drag(page, 251, 166, 120, 407);
  await lib.click(page, 300, 200);
  await lib.drag(page, 492, 126, 240, 407);
  await lib.move(page, 492, 156);
  await page.mouse.down();
  return page;
}

async function perMove(lib, page) {
  await page.evaluate(() => {
    // Listeners on the window around the canvas's own: the first to run and the last.
    const s = window.tavoMoves = { events: 0, unchanged: 0, us: [], presentUs: 0 };
    let from = 0, presents = 0;
    addEventListener('pointermove', () => { from = performance.now(); presents = 0; }, true);
    addEventListener('pointermove', () => {
      s.us.push((performance.now() - from) * 1000);
      s.events++;
      if (presents === 0) s.unchanged++;
    }, false);
    const present = TavoWeb.present;
    TavoWeb.present = function () {
      const t = performance.now();
      present.apply(this, arguments);
      s.presentUs += (performance.now() - t) * 1000;
      presents++;
    };
  });
  for (let i = 0; i < moves; i++) await lib.move(page, 60 + (i % 200) * 2, 150 + (i % 40));
  await page.mouse.up();
  const s = await page.evaluate(() => window.tavoMoves);
  if (s.events < moves / 2) throw new Error(`only ${s.events} of ${moves} moves reached the page`);
  if (s.unchanged > 0) throw new Error(`${s.unchanged} of ${s.events} moves changed no pixel`);
  // The mean, not the median: Firefox and WebKit give file: pages a clock of whole
  // milliseconds, and only the mean of many moves, which start at random points of its ticks,
  // comes out right.
  return { moveUs: s.us.reduce((a, b) => a + b, 0) / s.events, presentUs: s.presentUs / s.events, events: s.events };
}

// Main-thread time per second with nothing happening, from Chromium's own counters.
async function idleCost(page) {
  const client = await page.target().createCDPSession();
  await client.send('Performance.enable');
  const busy = async () => (await client.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  await settle(page, 200);
  const from = await busy();
  await settle(page, 1000);
  return ((await busy()) - from) * 1e6;
}

async function measure(file, asyncify) {
  const lib = require('../tests/web/lib');
  const url = 'file://' + fs.realpathSync(file);
  const browser = await lib.launch();
  try {
    const r = { engine: lib.engine, bytes: fs.statSync(file).size, ...(await firstFrames(lib, browser, url)) };
    const page = await holdAtStage3(lib, browser, url);
    if (lib.engine === 'chromium') r.idleUsPerS = await idleCost(page);
    if (!asyncify) Object.assign(r, await perMove(lib, page));
    await page.close();
    return r;
  } finally {
    await lib.close(browser);
  }
}

// Runs one engine in a child process and returns its figures.
function inChild(engine, file, asyncify) {
  const out = execFileSync(process.execPath, [__filename, '--one', file, asyncify ? 'asyncify' : ''],
                           { env: { ...process.env, TAVO_ENGINE: engine }, encoding: 'utf8', stdio: ['ignore', 'pipe', 'inherit'] });
  return JSON.parse(out.trim().split('\n').pop());
}

function report(page, desktopUs, asyncifyPage) {
  const columns = engines.map((e) => inChild(e, page, false));
  if (asyncifyPage) columns.push({ ...inChild('chromium', asyncifyPage, true), engine: 'chromium, Asyncify' });
  const cell = (f) => columns.map((c) => { const v = f(c); return (v === undefined ? '—' : v).toString().padStart(22); }).join('');
  const ms = (v) => (v === undefined ? undefined : v.toFixed(0) + ' ms');
  const us = (v) => (v === undefined ? undefined : v.toFixed(0) + ' µs');
  const lines = [
    ['', (c) => c.engine],
    ['page size', (c) => (c.bytes / 1e6).toFixed(2) + ' MB'],
    ['first title frame (median of 5)', (c) => ms(c.firstFrameMs)],
    ['  the five', (c) => c.all.join(',')],
    ['  to the script (page parsed)', (c) => ms(c.parseMs)],
    ['  unpack, compile the program', (c) => ms(c.programMs)],
    ['  program start, first frame', (c) => ms(c.startMs)],
    ['idle main thread per second', (c) => us(c.idleUsPerS)],
    ['program per move (mean)', (c) => us(c.moveUs)],
    ['  of it the frame to the canvas', (c) => us(c.presentUs)],
    ['  moves handled', (c) => c.events],
    ['  × desktop move (' + desktopUs.toFixed(0) + ' µs)', (c) => (c.moveUs === undefined ? undefined : (c.moveUs / desktopUs).toFixed(2))],
  ];
  for (const [name, f] of lines) console.log(name.padEnd(36) + cell(f));
}

if (process.argv[2] === '--one') {
  measure(process.argv[3], process.argv[4] === 'asyncify').then(
    (r) => console.log(JSON.stringify(r)),
    (e) => { console.error(`${process.env.TAVO_ENGINE}: ${e.message}`); process.exit(1); });
} else {
  const [page, desktop, asyncifyPage] = process.argv.slice(2);
  if (!page || !(Number(desktop) > 0)) throw new Error('usage: web-bench.js PAGE DESKTOP_MOVE_US [ASYNCIFY_PAGE]');
  try {
    report(path.resolve(page), Number(desktop), asyncifyPage && path.resolve(asyncifyPage));
  } catch (e) {
    console.error('web-bench: the run failed' + (e.status ? '' : ': ' + e.message));
    process.exit(1);
  }
}
