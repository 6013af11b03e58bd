// Practice and the record in the page, in the mode 讲解: 出题 poses a pair, the pupil works it, and
// the page's local storage keeps the record through a reload; the export is a download of the
// table with its byte-order mark; a stored value that is no record is set aside. Practice's order
// is seeded by the second the program starts at: the desktop program drawing the same steps is
// started at each second the page may have started in, and the one that poses the page's pair
// draws every later shot, which must agree to the pixel.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const lib = require('./lib');

// Frames drawn with the browser build's JPEG decoder, so that every pixel must agree.
const tool = () => process.env.TAVO_DESKTOP_FRAMES_STB;
const seconds = () => Math.floor(Date.now() / 1000);
const places = lib.geometry();
const at = (name) => places[name + '_AT'].join(' ');

// The true implications between two conditions (element numbers 7..14), worked out by hand.
const trueImplications = new Set(['7:14', '8:11', '8:12', '8:13', '9:11', '9:13', '10:12', '11:13', '13:11']);
const implies = (p, q) => trueImplications.has(p + ':' + q);
const verdict = (p, q) => (implies(p, q) ? 'TRUE_WORD' : 'FALSE_WORD');
function relation(p, q) {
  if (implies(p, q) && implies(q, p)) return 'BOTH';
  if (implies(p, q)) return 'SUFFICIENT';
  return implies(q, p) ? 'NECESSARY' : 'NEITHER';
}

function stepsFile(name, lines) {
  const file = path.join(lib.scratch('steps'), name + '.steps');
  fs.writeFileSync(file, lines.join('\n') + '\n');
  return file;
}

// Every shot of the steps on the page is the desktop program's.
async function sameShots(page, steps, frames) {
  const shots = [];
  await lib.runSteps(page, steps, async (name) => {
    assert.ok((await lib.frame(page)).equals(frames(name)), name + ': the canvas differs from the desktop frame');
    shots.push(name);
  });
  return shots;
}

// The lesson in the mode with nothing stored: the storage is emptied, then the page loaded again,
// as the record is read when the mode comes on.
async function openEmpty() {
  const opened = await lib.openLesson(browser, undefined, '#explain');
  await opened.page.evaluate(() => localStorage.clear());
  await opened.page.reload();
  await opened.page.waitForSelector('html[data-tavo=running]');
  return opened;
}

// The local day of a time in milliseconds, as YYYY-MM-DD.
function day(ms) {
  const d = new Date(ms);
  return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;
}

// Catches the next file the page offers; the function it gives waits for it and gives its name
// and bytes. Chromium downloads it, told so over its DevTools Protocol; where the driver has no
// download to wait for, the link the page clicks is caught in the page, and the bytes are read
// back from the address it names.
async function offeredFile(t, page) {
  if (lib.can(t, 'downloads', true)) {
    const downloads = lib.scratch('downloads');
    const session = await page.createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads, eventsEnabled: true });
    const named = new Promise((resolve) => session.on('Browser.downloadWillBegin', (e) => resolve(e.suggestedFilename)));
    const done = new Promise((resolve) => session.on('Browser.downloadProgress', (e) => { if (e.state === 'completed') resolve(); }));
    return async () => {
      const name = await named;
      await done;
      return { name, bytes: fs.readFileSync(path.join(downloads, name)) };
    };
  }
  await page.evaluate(() => {
    HTMLAnchorElement.prototype.click = function () { window.tavoOffered = { name: this.download, href: this.href }; };
  });
  return async () => {
    await page.waitForFunction(() => window.tavoOffered);
    const { name, base64 } = await page.evaluate(async () => {
      const bytes = new Uint8Array(await (await fetch(window.tavoOffered.href)).arrayBuffer());
      return { name: window.tavoOffered.name, base64: btoa(String.fromCharCode(...bytes)) };
    });
    return { name, bytes: Buffer.from(base64, 'base64') };
  };
}

let browser;
test.before(async () => { browser = await lib.launch(); });
test.after(async () => { await lib.close(browser); });

test('出题 and a pair worked to the end are kept through a reload, the view showing 1/56', async () => {
  const opening = ['click 320 240', 'key F3', 'shot posed'];
  const start = stepsFile('start', opening);
  // The desktop program also tells the pair it posed.
  const startTold = stepsFile('start-told', [...opening, 'pair posed']);
  const startedAfter = seconds();
  const { page, seen } = await openEmpty();
  const startedBefore = seconds();
  let shown;
  await lib.runSteps(page, start, async () => { shown = await lib.frame(page); });
  let seed = startedAfter;
  while (seed <= startedBefore && !lib.desktopFrames(tool(), start, ['--explain', '--seed', String(seed)])('posed').equals(shown)) seed++;
  assert.ok(seed <= startedBefore, 'the page poses the pair the desktop program poses when started in the same second');
  const options = ['--explain', '--seed', String(seed)];
  const posed = lib.desktopFrames(tool(), startTold, options);
  const [p, q] = posed.text('posed').trim().split(' ').map(Number);
  assert.ok(p >= 7 && p <= 14 && q >= 7 && q <= 14 && p !== q, 'posed ' + p + ', ' + q);
  const lesson = [
    `drag ${at(verdict(p, q))} ${at('SLOT_FWD')}`,
    `drag ${at(verdict(q, p))} ${at('SLOT_CONV')}`,
    `drag ${at(relation(p, q))} ${at('SLOT_REL')}`, 'shot judged',
    'key F4', 'shot view',
  ];
  const again = ['click 320 240', 'key F4', 'shot view-again'];
  const frames = lib.desktopFrames(tool(), stepsFile('all', [...opening, ...lesson, 'restart', ...again]), options);

  assert.deepStrictEqual(await sameShots(page, stepsFile('lesson', lesson), frames), ['judged', 'view']);
  const kept = await page.evaluate(() => localStorage.getItem('tavo.record'));
  const done = new RegExp(`^tavo practice record 1\\n${p} ${q} done 0 (\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d)\\nend\\n$`).exec(kept);
  assert.ok(done, kept);
  // The time is the page's local time when the relation was judged.
  const doneAt = new Date(done[1]).getTime() / 1000;
  assert.ok(doneAt >= startedAfter && doneAt <= seconds(), done[1]);

  await page.reload();
  await page.waitForSelector('html[data-tavo=running]');
  assert.deepStrictEqual(await sameShots(page, stepsFile('again', again), frames), ['view-again']);
  assert.ok(frames('view-again').equals(frames('view')), 'the view after the restart is the view before it');
  assert.deepStrictEqual(seen.errors, []);
  assert.deepStrictEqual(seen.dialogs, []);
  assert.deepStrictEqual(lib.outside(seen.requests.map((u) => u.split('#')[0])), []);
  await page.close();
});

test('the export is a download of the table, with the byte-order mark, and the view says so', async (t) => {
  const steps = stepsFile('export', ['click 320 240', 'key F4', `click ${at('EXPORT')}`, 'shot exported']);
  const frames = lib.desktopFrames(tool(), steps, ['--explain']);
  const { page, seen } = await openEmpty();
  const offered = await offeredFile(t, page);
  assert.deepStrictEqual(await sameShots(page, steps, frames), ['exported']);
  const { name, bytes } = await offered();
  // The file is named by the page's own day.
  assert.strictEqual(name, `tavo-记录-${day(await page.evaluate(() => Date.now()))}.csv`);
  assert.deepStrictEqual([...bytes.subarray(0, 3)], [0xef, 0xbb, 0xbf]);
  const rows = bytes.subarray(3).toString('utf8').split('\r\n');
  assert.strictEqual(rows[0], '条件p,条件q,已完成,错误次数,一次做对,完成时间');
  assert.strictEqual(rows.length, 58, 'the heading, 56 rows and the end of the last');
  assert.strictEqual(rows[1], 'x=y,x=0,否,0,,');
  assert.strictEqual(rows[57], '');
  assert.deepStrictEqual(seen.errors, []);
  assert.deepStrictEqual(lib.outside(seen.requests.map((u) => u.split('#')[0])), []);
  await page.close();
});

test('a stored value that is no record is set aside, and the lesson says so once', async () => {
  const { page, seen } = await lib.openLesson(browser, undefined, '#explain');
  await page.evaluate(() => { localStorage.clear(); localStorage.setItem('tavo.record', 'not a record'); });
  await page.reload();
  await page.waitForSelector('html[data-tavo=running]');
  const plain = lib.desktopFrames(tool(), stepsFile('start', ['click 320 240', 'shot started']), ['--explain']);
  await lib.click(page, 320, 240);
  const said = await lib.frame(page);
  assert.ok(!said.equals(plain('started')), 'the lesson says something else than the mode is on');
  assert.deepStrictEqual(await page.evaluate(() => [localStorage.getItem('tavo.record.bad'), localStorage.getItem('tavo.record')]),
                         ['not a record', 'tavo practice record 1\nend\n']);
  await page.reload();
  await page.waitForSelector('html[data-tavo=running]');
  await lib.click(page, 320, 240);
  assert.ok((await lib.frame(page)).equals(plain('started')), 'said once');
  assert.deepStrictEqual(seen.errors, []);
  await page.close();
});
