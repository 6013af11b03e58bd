// A finger or a pen that presses 10 lesson pixels beside x=0 on a phone takes x=0, as the mouse
// pressing on x=0 itself does, frame for frame; the mouse pressing at the same place takes nothing.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const path = require('path');
const lib = require('./lib');

let browser, frames, lesson;
test.before(async () => {
  browser = await lib.launch();
  frames = lib.desktopFrames(process.env.TAVO_DESKTOP_FRAMES_STB, path.join(__dirname, 'reach.steps'));
  lesson = lib.desktopFrames(process.env.TAVO_DESKTOP_FRAMES_STB, path.join(__dirname, 'lesson.steps'));
});
test.after(async () => { await lib.close(browser); });

// A phone held upright, 360 CSS pixels wide, at ratio 3.
const phone = { width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// 10 pixels above x=0, and P, where a drag from there ends 10 pixels above P's middle.
const beside = [109, 147];
const intoP = [42, 397];

// A touch comes to the page after the driver's call returns: this waits until the page has
// handled the release of the gesture that finish makes.
async function afterRelease(page, finish) {
  await page.evaluate(() => {
    window.tavoReleased = new Promise((resolve) =>
      document.getElementById('tavo').addEventListener('pointerup', () => resolve(), { once: true }));
  });
  await finish();
  await page.evaluate(() => window.tavoReleased);
}

async function tap(page, x, y) {
  const [px, py] = await lib.at(page, x, y);
  await afterRelease(page, async () => {
    await page.touchscreen.touchStart(px, py);
    await page.touchscreen.touchEnd();
  });
}

// The canvas's box on a phone 360 wide: the lesson's 640 pixels across the width.
async function phoneWidth(page) {
  return page.$eval('#tavo', (c) => c.getBoundingClientRect().width);
}

test('a touch 10 pixels beside x=0 takes it, as a mouse on x=0 does', async (t) => {
  if (!lib.can(t, 'touch')) return;
  const { page, seen } = await lib.openPalette(browser, phone);
  assert.strictEqual(await phoneWidth(page), 360);
  await tap(page, ...beside);
  assert.ok((await lib.frame(page)).equals(frames('x0-held')), 'the tap did not hold x=0');
  await page.close();

  const dragged = await lib.openPalette(browser, phone);
  await afterRelease(dragged.page, () => lib.touchDrag(dragged.page, ...beside, ...intoP));
  assert.ok((await lib.frame(dragged.page)).equals(lesson('p-by-mouse')), 'the touch drag did not land x=0 in p');
  assert.deepStrictEqual([...seen.errors, ...dragged.seen.errors], []);
  await dragged.page.close();
});

// The rectangles are the lesson's own, whatever the screen: where the engine cannot show a phone,
// the mouse is tried at the usual size.
test('the mouse 10 pixels beside x=0 takes nothing', async (t) => {
  const { page } = await lib.openPalette(browser, lib.can(t, 'narrow', true) ? phone : undefined);
  await lib.click(page, ...beside);
  assert.ok((await lib.frame(page)).equals(frames('beside-x0')), 'the mouse click took something');
  await lib.drag(page, ...beside, ...intoP);
  assert.ok((await lib.frame(page)).equals(frames('beside-x0')), 'the mouse drag took something');
  await page.close();
});

test('a pen 10 pixels beside x=0 takes it', async (t) => {
  if (!lib.can(t, 'pen')) return;
  const { page } = await lib.openPalette(browser, phone);
  await afterRelease(page, () => lib.penClick(page, ...beside));
  assert.ok((await lib.frame(page)).equals(frames('x0-held')), 'the pen did not hold x=0');
  await page.close();
});
