// The browser lesson's figures: file size, navigation to the first title frame (median of
// five fresh tabs) and the main thread's busy time per pointer move while dragging at stage 3
// (the lines and one verdict on the board), for each page given.
'use strict';
const fs = require('fs');
const lib = require('../tests/web/lib');

const moves = 400;
const median = (xs) => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function busy(client) {
  const { metrics } = await client.send('Performance.getMetrics');
  return metrics.find((m) => m.name === 'TaskDuration').value * 1e6;  // µs
}

// Waits on the page's clock: the Asyncify build handles events on a later turn.
const settle = (page, ms) => page.evaluate((t) => new Promise((r) => setTimeout(r, t)), ms);

async function measure(browser, file) {
  const url = 'file://' + fs.realpathSync(file);
  const starts = [];
  for (let i = 0; i < 5; i++) {
    const page = await browser.newPage();
    await page.goto(url);
    await page.waitForSelector('html[data-tavo=running]');
    starts.push(await page.evaluate(() => TavoPage.firstFrame));
    await page.close();
  }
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
  await settle(page, 200);
  const client = await page.target().createCDPSession();
  await client.send('Performance.enable');
  const idleFrom = await busy(client);
  await settle(page, 1000);
  const idle = (await busy(client)) - idleFrom;  // µs per second with nothing happening
  await lib.move(page, 492, 156);
  await page.mouse.down();
  const from = await busy(client);
  const t0 = Date.now();
  for (let i = 0; i < moves; i++) await lib.move(page, 60 + (i % 200) * 2, 150 + (i % 40));
  await settle(page, 100);
  const elapsed = Date.now() - t0;
  const perMove = ((await busy(client)) - from - (idle * elapsed) / 1000) / moves;
  // The program's own share: the time inside the handler of synthetic moves, which the page
  // hands over and the program handles at once (the Asyncify build only queues them here).
  const handler = await page.evaluate((n) => {
    const c = document.getElementById('tavo'), box = c.getBoundingClientRect();
    const pump = Module.tavoPump;
    let inside = 0;
    Module.tavoPump = function () { const t = performance.now(); pump(); inside += performance.now() - t; };
    for (let i = 0; i < n; i++)
      c.dispatchEvent(new PointerEvent('pointermove', { clientX: box.left + 60 + (i % 200) * 2,
                                                         clientY: box.top + 150 + (i % 40), bubbles: true }));
    Module.tavoPump = pump;
    return (inside * 1000) / n;
  }, moves);
  await page.mouse.up();
  await page.close();
  return { file, bytes: fs.statSync(file).size, firstFrameMs: median(starts), perMoveUs: perMove, idleUsPerS: idle,
           handlerUs: handler };
}

(async () => {
  const browser = await lib.launch();
  try {
    for (const file of process.argv.slice(2)) {
      const r = await measure(browser, file);
      console.log(`${r.file}: ${(r.bytes / 1e6).toFixed(2)} MB, first title frame ${r.firstFrameMs.toFixed(0)} ms ` +
                  `(median of 5), main thread per move ${r.perMoveUs.toFixed(0)} µs, in the program's handler ` +
                  `${r.handlerUs.toFixed(0)} µs, idle ${r.idleUsPerS.toFixed(0)} µs/s`);
    }
  } finally {
    await lib.close(browser);
  }
})();
