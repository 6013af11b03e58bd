// No drag outlives its pointer: a touch the browser cancels, a release that happens in another
// tab or window, and a pointer that comes back with its buttons up all put the dragged element
// back, with the frame the desktop shows when no drag happened; an element held by a click stays
// held through the same; a right press during a drag puts it back as the desktop does.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const path = require('path');
const lib = require('./lib');

let browser, frames, lesson;
test.before(async () => {
  browser = await lib.launch();
  frames = lib.desktopFrames(process.env.TAVO_DESKTOP_FRAMES_STB, path.join(__dirname, 'pointer.steps'));
  lesson = lib.desktopFrames(process.env.TAVO_DESKTOP_FRAMES_STB, path.join(__dirname, 'lesson.steps'));
});
test.after(async () => { await lib.close(browser); });

// Input sent to the page as the browser gets it, apart from puppeteer's own record of the buttons.
async function input(page) {
  const cdp = await page.target().createCDPSession();
  const point = async (x, y) => { const [px, py] = await lib.at(page, x, y); return { x: px, y: py }; };
  return {
    mouse: async (type, x, y, button, buttons) =>
      cdp.send('Input.dispatchMouseEvent', { type, ...(await point(x, y)), button, buttons, clickCount: 1 }),
    touch: async (type, x, y) =>
      cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchCancel' ? [] : [{ ...(await point(x, y)), id: 0 }] }),
  };
}

// Another tab in front of the lesson, which the left button is let go over.
async function releaseElsewhere() {
  const other = await browser.newPage();
  await other.bringToFront();
  await (await other.target().createCDPSession()).send('Input.dispatchMouseEvent',
    { type: 'mouseReleased', x: 10, y: 10, button: 'left', buttons: 0, clickCount: 1 });
  return other;
}

const lost = [
  ['a touch the browser cancels', async (page, send) => {
    await send.touch('touchStart', 109, 166);
    for (const [x, y] of [[90, 230], [60, 330], [42, 407]]) await send.touch('touchMove', x, y);
    await send.touch('touchCancel');
  }],
  ['a release in another tab', async (page, send) => {
    await mouseDragToP(send);
    await releaseElsewhere();
    await page.waitForFunction(() => document.hidden);
  }],
  // Headless Chromium moves the focus and the visibility together, with a tab; each alone, as
  // another window or a locked screen gives them, by its event.
  ['the page losing the focus alone', async (page, send) => {
    await mouseDragToP(send);
    await page.evaluate(() => window.dispatchEvent(new FocusEvent('blur')));
  }],
  ['the page hidden alone', async (page, send) => {
    await mouseDragToP(send);
    await page.evaluate(() => {
      Object.defineProperty(document, 'hidden', { value: true, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
      delete document.hidden;
    });
  }],
  ['a pointer that comes back with its buttons up', async (page, send) => {
    await mouseDragToP(send);
    await send.mouse('mouseMoved', 42, 407, 'none', 0);
  }],
];

async function mouseDragToP(send) {
  await send.mouse('mouseMoved', 109, 166, 'none', 0);
  await send.mouse('mousePressed', 109, 166, 'left', 1);
  for (const [x, y] of [[90, 230], [60, 330], [42, 407]]) await send.mouse('mouseMoved', x, y, 'left', 1);
}

test('a drag that loses its pointer over p puts the element back, and the lesson goes on', async (t) => {
  if (!lib.can(t, 'cdp')) return;
  for (const [name, lose] of lost) {
    const { page, seen } = await lib.openPalette(browser);
    const send = await input(page);
    await lose(page, send);
    assert.ok((await lib.frame(page)).equals(frames('pointer-on-p')), name + ': the element did not go back');
    // Back in the lesson: a release that may still come drops nothing, and the next drag lands.
    await page.bringToFront();
    await send.mouse('mouseReleased', 42, 407, 'left', 0);
    assert.ok((await lib.frame(page)).equals(frames('pointer-on-p')), name + ': a late release dropped it');
    await send.mouse('mouseMoved', 109, 166, 'none', 0);
    await send.mouse('mousePressed', 109, 166, 'left', 1);
    await send.mouse('mouseMoved', 42, 407, 'left', 1);
    await send.mouse('mouseReleased', 42, 407, 'left', 0);
    assert.ok((await lib.frame(page)).equals(lesson('p-by-mouse')), name + ': the next drag did not land in p');
    assert.deepStrictEqual(seen.errors, [], name);
    for (const other of await browser.pages()) if (other !== page) await other.close();
    await page.close();
  }
});

test('an element held by a click stays held when the page is left and found again', async (t) => {
  if (!lib.can(t, 'front')) return;
  const { page } = await lib.openPalette(browser);
  await lib.click(page, 109, 166);
  await lib.move(page, 60, 330);
  const held = await lib.frame(page);
  const other = await browser.newPage();
  await other.bringToFront();
  await page.waitForFunction(() => document.hidden && !document.hasFocus());
  await page.bringToFront();
  await page.waitForFunction(() => !document.hidden);
  assert.ok((await lib.frame(page)).equals(held), 'leaving the page let the held element go');
  await lib.move(page, 42, 407);
  await lib.click(page, 42, 407);
  assert.ok((await lib.frame(page)).equals(lesson('p-by-mouse')), 'the held element did not land in p');
  await other.close();
  await page.close();
});

test('a right press during a mouse drag puts the element back, as on the desktop', async () => {
  const { page } = await lib.openPalette(browser);
  await lib.move(page, 109, 166);
  await page.mouse.down();
  await lib.move(page, 60, 330);
  await lib.move(page, 42, 407);
  // The browser reports the second button as a move with its button, not as another press.
  await page.mouse.down({ button: 'right' });
  await page.mouse.up({ button: 'right' });
  await page.mouse.up();
  assert.ok((await lib.frame(page)).equals(frames('pointer-on-p')), 'the left release dropped the element');
  await page.close();
});
