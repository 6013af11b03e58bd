// The lesson on the screens a school has: as large as fits both ways, sharp at a whole factor of
// device pixels where one comes near the largest fit, centred on the lesson's own colour, and
// fitted again by a resize, a rotation or a zoom in the middle of a drag. TAVO_WEB_SHOTS names a
// folder to keep a screenshot of each screen in.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const path = require('path');
const lib = require('./lib');

const steps = path.join(__dirname, 'lesson.steps');

let browser, frames;
test.before(async () => {
  browser = await lib.launch();
  frames = lib.desktopFrames(process.env.TAVO_DESKTOP_FRAMES_STB, steps);
});
test.after(async () => { await lib.close(browser); });

const phone = { isMobile: true, hasTouch: true };
// Each screen at its own device pixel ratio, the canvas's box in device pixels [left, top,
// width, height], and the whole factor it shows at (0: the largest fit, smoothed down from the
// next whole factor up).
const screens = [
  ['a phone held upright', 3, { width: 360, height: 640, ...phone }, [0, 553, 1080, 813], 0],
  ['a phone held sideways', 3, { width: 740, height: 360, ...phone }, [470, 58, 1280, 964], 2],
  ['a tablet', 2, { width: 1024, height: 768 }, [64, 45, 1920, 1446], 3],
  ['a laptop', 1, { width: 1366, height: 768 }, [173, 0, 1020, 768], 0],
  ['a browser window on a 1920×1080 screen', 1, { width: 1920, height: 937 }, [338, 0, 1244, 937], 0],
  ['a 1920×1080 board', 1, { width: 1920, height: 1080 }, [320, 58, 1280, 964], 2],
  ['a 4K screen', 1, { width: 3840, height: 2160 }, [640, 116, 2560, 1928], 4],
];

function near(box, want) {
  return box.every((v, i) => Math.abs(v - want[i]) <= 0.1);
}

test('each screen shows the whole lesson centred, sharp at a whole factor, and maps the pointer', async (t) => {
  for (const ratio of [1, 2, 3]) {
    const screen = await lib.launch(['--force-device-scale-factor=' + ratio]);
    try {
      for (const [name, , viewport, want, factor] of screens.filter((s) => s[1] === ratio)) {
        if (viewport.width === 360 && !lib.can(t, 'narrow', true)) continue;
        // A device scale factor of 0 keeps the screen's own. The title click and the palette
        // button go through the pointer mapping at this size.
        const { page, seen } = await lib.openPalette(screen, { ...viewport, deviceScaleFactor: 0 });
        assert.strictEqual(await page.evaluate(() => window.devicePixelRatio), ratio);
        const box = await lib.deviceBox(page);
        assert.ok(near(box, want), name + ': the canvas is at ' + box + ', not ' + want);
        assert.ok((await lib.frame(page)).equals(frames('palette')), name + ': the frame is not the desktop\'s');
        if (factor) {
          const shown = await lib.againstFrame(page, want, factor);
          assert.strictEqual(shown.differ, 0, name + ': screen pixels that are not the frame at ×' + factor);
        } else {
          // Drawn at a whole factor at least as large as the box, which the browser only shrinks.
          const drawn = await lib.againstFrame(page, null);
          assert.ok(drawn.factor * lib.lessonWidth >= want[2], name + ': the canvas holds ×' + drawn.factor);
          assert.strictEqual(drawn.differ, 0, name + ': the canvas is not the frame enlarged by ×' + drawn.factor);
        }
        // The page around the lesson has the colour of the picture's corner.
        const corner = (await lib.againstFrame(page, [0, 0, 1, 1], 1)).corner;
        const frame = await lib.frame(page);
        assert.deepStrictEqual(corner, [frame[0], frame[1], frame[2]], name + ': the page around the lesson');
        assert.notDeepStrictEqual(corner, [255, 255, 255]);
        if (process.env.TAVO_WEB_SHOTS) {
          await page.screenshot({ path: path.join(process.env.TAVO_WEB_SHOTS, name.replace(/\W+/g, '-') + '.png'),
                                  captureBeyondViewport: false });
        }
        assert.deepStrictEqual(seen.errors, []);
        await page.close();
      }
    } finally {
      await lib.close(screen);
    }
  }
});

test('a rotation, a zoom or a resize in the middle of a drag fits the lesson again and the drag goes on', async (t) => {
  if (!lib.can(t, 'viewportRatio')) return;
  for (const [name, before, after, want] of [
    ['a rotation', { width: 360, height: 640, deviceScaleFactor: 3, ...phone },
     { width: 640, height: 360, deviceScaleFactor: 3, ...phone }, [320, 58, 1280, 964]],
    // The browser's zoom to 200 %: half the CSS pixels, each two device pixels wide; the same screen.
    ['a zoom', { width: 1024, height: 768, deviceScaleFactor: 1 }, { width: 512, height: 384, deviceScaleFactor: 2 },
     [2, 0, 1020, 768]],
    ['a resize', { width: 1366, height: 768, deviceScaleFactor: 1 }, { width: 800, height: 600, deviceScaleFactor: 1 },
     [80, 59, 640, 482]],
  ]) {
    const { page } = await lib.openPalette(browser, before);
    await lib.move(page, 109, 166);
    await page.mouse.down();
    await lib.move(page, 80, 280);
    await page.setViewport(after);
    await page.waitForFunction((want) => {
      const r = document.getElementById('tavo').getBoundingClientRect(), k = window.devicePixelRatio;
      return [r.left * k, r.top * k, r.width * k, r.height * k].every((v, i) => Math.abs(v - want[i]) <= 0.1);
    }, {}, want);
    await lib.move(page, 60, 350);
    await lib.move(page, 42, 407);
    await page.mouse.up();
    assert.ok((await lib.frame(page)).equals(frames('p-by-mouse')), name + ': the drag did not land in p');
    await page.close();
  }
});

test('F11 shows the lesson full screen by the same rule, on the lesson\'s colour, and back', async () => {
  const { page } = await lib.openLesson(browser, { width: 1400, height: 1000 });
  await lib.click(page, 320, 240);
  await page.keyboard.press('F11');
  // Headless Chromium's full screen is the window, 1400×1000, which fits ×2.07: ×2 is more than
  // four fifths of that. Headless Firefox's is its screen, 1366×768: ×1.59, drawn smoothly.
  // MiniBrowser's is 38 pixels taller than its page, 1400×1038 (its window with the toolbar, by
  // the size): ×2.15, ×2.
  const [room, want] = { chromium: ['1400x1000', [60, 18, 1280, 964]], firefox: ['1366x768', [173, 0, 1020, 768]],
                         webkit: ['1400x1038', [60, 37, 1280, 964]] }[lib.engine];
  // MiniBrowser's stage reaches its full size after the change is told, and the lesson is fitted
  // again on the resize that follows: the fit is read once it matches, or 30 frames after the
  // stage has its full size.
  await page.evaluate((room, want) => new Promise((resolve) => {
    let frames = 0;
    const tick = () => {
      const stage = document.getElementById('stage'), r = document.getElementById('tavo').getBoundingClientRect();
      const full = document.fullscreenElement === stage && stage.clientWidth + 'x' + stage.clientHeight === room;
      const fitted = [r.left, r.top, r.width, r.height].every((v, i) => v === want[i]);
      if (full && (fitted || ++frames > 30)) resolve();
      else requestAnimationFrame(tick);
    };
    tick();
  }), room, want);
  const shown = await page.evaluate(() => {
    const stage = document.getElementById('stage'), box = document.getElementById('tavo').getBoundingClientRect();
    return { room: [stage.clientWidth, stage.clientHeight], box: [box.left, box.top, box.width, box.height],
             background: getComputedStyle(stage).backgroundColor };
  });
  assert.strictEqual(shown.room.join('x'), room);
  assert.deepStrictEqual(shown.box, want, 'full screen ' + room);
  const frame = await lib.frame(page);
  assert.strictEqual(shown.background, 'rgb(' + frame[0] + ', ' + frame[1] + ', ' + frame[2] + ')');
  await page.keyboard.press('F11');
  await page.waitForFunction(() => !document.fullscreenElement);
  await page.close();
});
