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

// The tabs a test put in front of the lesson's.
const others = [];

// The way of every drag here: x=0 down to p.
const route = [[109, 166], [90, 230], [60, 330], [42, 407]];

// Input as the browser gets it. Chromium takes it raw over its DevTools Protocol, buttons and
// cancels included. The other engines' drivers keep their own record of the buttons and cancel no
// touch: there the mouse and the finger are the driver's, and what it cannot make happen (the
// browser cancelling a touch, a pointer coming back with its buttons up) is the page's own event,
// dispatched in the page as the browser would send it.
async function input(page) {
  const point = async (x, y) => { const [px, py] = await lib.at(page, x, y); return { x: px, y: py }; };
  if (lib.engine === 'chromium') {
    const cdp = await page.target().createCDPSession();
    const mouse = async (type, x, y, button, buttons) =>
      cdp.send('Input.dispatchMouseEvent', { type, ...(await point(x, y)), button, buttons, clickCount: 1 });
    const touch = async (type, x, y) =>
      cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchCancel' ? [] : [{ ...(await point(x, y)), id: 0 }] });
    return {
      dragToP: async () => {
        await mouse('mouseMoved', ...route[0], 'none', 0);
        await mouse('mousePressed', ...route[0], 'left', 1);
        for (const [x, y] of route.slice(1)) await mouse('mouseMoved', x, y, 'left', 1);
      },
      touchCancelled: async () => {
        await touch('touchStart', ...route[0]);
        for (const [x, y] of route.slice(1)) await touch('touchMove', x, y);
        await touch('touchCancel');
      },
      upComesBack: () => mouse('mouseMoved', 42, 407, 'none', 0),
      // A release that may still come when the page is back in front.
      lateRelease: () => mouse('mouseReleased', 42, 407, 'left', 0),
      // Another tab in front, which the left button is let go over.
      releaseElsewhere: async () => {
        const other = await browser.newPage();
        others.push(other);
        await other.bringToFront();
        await (await other.target().createCDPSession()).send('Input.dispatchMouseEvent',
          { type: 'mouseReleased', x: 10, y: 10, button: 'left', buttons: 0, clickCount: 1 });
      },
    };
  }
  // The page's own pointer event at the lesson's pixel, as the browser sends it.
  const dispatch = async (type, x, y, init) => {
    const at = await point(x, y);
    await page.evaluate((type, at, init) => {
      const canvas = document.getElementById('tavo');
      canvas.dispatchEvent(new PointerEvent(type, { bubbles: true, cancelable: true, isPrimary: true,
                                                    clientX: at.x, clientY: at.y, ...init }));
    }, type, at, init);
  };
  let up = null;
  return {
    dragToP: async () => {
      await lib.move(page, ...route[0]);
      await page.mouse.down();
      for (const [x, y] of route.slice(1)) await lib.move(page, x, y);
      up = () => page.mouse.up();
    },
    touchCancelled: async () => {
      const finger = await lib.fingers(page);
      await page.evaluate(() => document.getElementById('tavo').addEventListener('pointerdown', (e) => {
        window.tavoFinger = e.pointerId;
      }, { once: true }));
      await finger.start(0, ...route[0]);
      for (const [x, y] of route.slice(1)) await finger.move(0, x, y);
      const pointerId = await page.evaluate(() => window.tavoFinger);
      await dispatch('pointercancel', 42, 407, { pointerId, pointerType: 'touch', buttons: 0, button: -1 });
      up = () => finger.end(0);
    },
    upComesBack: () => dispatch('pointermove', 42, 407, { pointerId: 1, pointerType: 'mouse', buttons: 0, button: -1 }),
    lateRelease: async () => { if (up) await up(); up = null; },
    // The lesson's tab behind another while the button is down: its release never comes to the page.
    releaseElsewhere: async () => {
      const other = await browser.newPage();
      others.push(other);
      await other.bringToFront();
    },
  };
}

// Each way a pointer is lost, with what the engine needs for it beyond its own driver.
const lost = [
  ['a touch the browser cancels', 'touch', (page, send) => send.touchCancelled()],
  ['a release in another tab', 'front', async (page, send) => {
    await send.dragToP();
    await send.releaseElsewhere();
    await page.waitForFunction(() => document.hidden);
  }],
  // Headless Chromium moves the focus and the visibility together, with a tab; each alone, as
  // another window or a locked screen gives them, by its event.
  ['the page losing the focus alone', null, async (page, send) => {
    await send.dragToP();
    await page.evaluate(() => window.dispatchEvent(new FocusEvent('blur')));
  }],
  ['the page hidden alone', null, async (page, send) => {
    await send.dragToP();
    await page.evaluate(() => {
      Object.defineProperty(document, 'hidden', { value: true, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
      delete document.hidden;
    });
  }],
  ['a pointer that comes back with its buttons up', null, async (page, send) => {
    await send.dragToP();
    await send.upComesBack();
  }],
];

for (const [name, need, lose] of lost) {
  test('a drag that loses its pointer over p puts the element back, and the lesson goes on: ' + name, async (t) => {
    if (need && !lib.can(t, need)) return;
    const { page, seen } = await lib.openPalette(browser);
    const send = await input(page);
    await lose(page, send);
    assert.ok((await lib.frame(page)).equals(frames('pointer-on-p')), 'the element did not go back');
    // Back in the lesson: a release that may still come drops nothing, and the next drag lands.
    await page.bringToFront();
    await send.lateRelease();
    assert.ok((await lib.frame(page)).equals(frames('pointer-on-p')), 'a late release dropped it');
    await lib.drag(page, ...route[0], ...route[3]);
    assert.ok((await lib.frame(page)).equals(lesson('p-by-mouse')), 'the next drag did not land in p');
    assert.deepStrictEqual(seen.errors, []);
    for (const other of others.splice(0)) await other.close();
    await page.close();
  });
}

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
