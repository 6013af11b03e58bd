// The mode 讲解 in the page: asked for by the address, shown as the desktop program shows it when
// started with --explain, switched by F2, and kept when the lesson starts again.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const path = require('path');
const lib = require('./lib');

const steps = path.join(__dirname, 'explain.steps');
const plainSteps = path.join(__dirname, 'lesson.steps');
const whySteps = path.join(__dirname, 'why.steps');
// Frames drawn with the browser build's JPEG decoder, so that every pixel must agree.
const tool = () => process.env.TAVO_DESKTOP_FRAMES_STB;

let browser;
test.before(async () => { browser = await lib.launch(); });
test.after(async () => { await lib.close(browser); });

test('an address ending in #explain or #讲解 opens the lesson in the mode, as the desktop program with --explain', async () => {
  const explaining = lib.desktopFrames(tool(), steps, ['--explain']);
  const plain = lib.desktopFrames(tool(), plainSteps);
  assert.ok(!explaining('title').equals(plain('title')), 'the mode shows on the title screen');
  for (const [hash, inMode] of [['#explain', true], ['#讲解', true], ['#%E8%AE%B2%E8%A7%A3', true],
                                ['#explained', false], ['#EXPLAIN', false], ['#other', false]]) {
    const { page, seen } = await lib.openLesson(browser, undefined, hash);
    const want = inMode ? explaining('title') : plain('title');
    assert.ok((await lib.frame(page)).equals(want), hash + (inMode ? ': not in the mode' : ': in the mode'));
    assert.deepStrictEqual(seen.errors, []);
    await page.close();
  }
});

// Runs the steps in a page opened at #explain, each shot against the desktop's frame with
// --explain; gives the page, what it saw, the names of the shots and the desktop's frames.
async function explainingShots(stepsFile) {
  const explaining = lib.desktopFrames(tool(), stepsFile, ['--explain']);
  const { page, seen } = await lib.openLesson(browser, undefined, '#explain');
  const shots = [];
  await lib.runSteps(page, stepsFile, async (name) => {
    assert.ok((await lib.frame(page)).equals(explaining(name)), name + ': the canvas differs from the desktop frame');
    shots.push(name);
  });
  return { page, seen, shots, explaining };
}

test('every shot of a lesson in the mode, switched off and on by F2, is the desktop frame', async () => {
  const { page, seen, shots } = await explainingShots(steps);
  assert.deepStrictEqual(shots, ['title', 'lesson', 'palette', 'p-by-mouse', 'off', 'on-again']);
  assert.deepStrictEqual(seen.errors, []);
  assert.deepStrictEqual(seen.dialogs, []);
  // The page itself is asked for with its anchor.
  assert.deepStrictEqual(lib.outside(seen.requests.map((u) => u.split('#')[0])), []);
  await page.close();
});

test('every drop the mode explains shows in the page as the desktop program draws it', async () => {
  const { page, seen, shots, explaining } = await explainingShots(whySteps);
  assert.strictEqual(shots.length, 16);
  // At every shot the board says something, but where a condition has just landed.
  for (const name of shots) assert.strictEqual(explaining.said(name) === '', name === 'lines', name);
  assert.strictEqual(explaining.said('counterexample'), 'mistake\np⇒q 是假命题，反例 x=1, y=-1: x²=y² 成立，\nx=y 不成立\n');
  assert.strictEqual(explaining.said('relation-early'), 'calm\n两个判断都对了，才能选关系\n');
  assert.deepStrictEqual(seen.errors, []);
  assert.deepStrictEqual(seen.dialogs, []);
  await page.close();
});

test('F2 stays with the lesson and switches the mode on a page opened without it', async () => {
  const explaining = lib.desktopFrames(tool(), steps, ['--explain']);
  const { page } = await lib.openLesson(browser);
  const kept = await page.evaluate(() => {
    const e = new KeyboardEvent('keydown', { key: 'F2', cancelable: true, bubbles: true });
    document.dispatchEvent(e);
    document.dispatchEvent(new KeyboardEvent('keyup', { key: 'F2', bubbles: true }));
    return e.defaultPrevented;
  });
  assert.strictEqual(kept, true);
  assert.ok((await lib.frame(page)).equals(explaining('title')), 'F2 on the title screen');
  await page.close();
});

test('starting again after quitting keeps the mode the address asks for', async () => {
  const explaining = lib.desktopFrames(tool(), steps, ['--explain']);
  const { page, seen } = await lib.openLesson(browser, undefined, '#讲解');
  await lib.click(page, 320, 240);
  await lib.key(page, 'q', 'ctrl');
  await page.waitForSelector('#ended a[href]');
  await Promise.all([page.waitForNavigation(), page.click('#ended a')]);
  await page.waitForSelector('html[data-tavo=running]');
  assert.ok((await lib.frame(page)).equals(explaining('title')), 'not in the mode after starting again');
  assert.deepStrictEqual(seen.errors, []);
  await page.close();
});
