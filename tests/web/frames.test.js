// The canvas against the desktop program's frames over one whole lesson (lesson.steps): mouse
// and touch drags, click to place, keys, verdicts right and wrong, the relation, clear, tips.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const path = require('path');
const lib = require('./lib');

const steps = path.join(__dirname, 'lesson.steps');

test('every shot of the lesson is the desktop frame, but where the JPEG decoders differ', async (t) => {
  // The lesson's touch step goes as the engine's driver sends it; where that is no finger, it says so.
  lib.can(t, 'touch', true);
  // The desktop's frames with its own JPEG decoder, and with the browser build's (stb_image).
  const desktop = lib.desktopFrames(process.env.TAVO_DESKTOP_FRAMES, steps);
  const sameDecoder = lib.desktopFrames(process.env.TAVO_DESKTOP_FRAMES_STB, steps);
  const browser = await lib.launch();
  try {
    const { page, seen } = await lib.openLesson(browser);
    const report = [];
    await lib.runSteps(page, steps, async (name) => {
      const shown = await lib.frame(page);
      const want = desktop(name), decoded = sameDecoder(name);
      // With the same decoder, every pixel is the desktop's.
      assert.ok(shown.equals(decoded), name + ': the canvas differs from the desktop frame drawn with the same JPEG decoder');
      let pixels = 0, most = 0;
      for (let i = 0; i < want.length; i += 4) {
        let d = 0;
        for (let c = 0; c < 3; c++) d = Math.max(d, Math.abs(want[i + c] - shown[i + c]));
        if (d === 0) continue;
        assert.ok(!decoded.subarray(i, i + 4).equals(want.subarray(i, i + 4)),
                  name + ': pixel ' + i / 4 + ' differs where the JPEG decoders agree');
        pixels++;
        most = Math.max(most, d);
      }
      report.push(name + ': ' + pixels + ' pixels from JPEG, at most ' + most + ' levels');
    });
    assert.ok(report.length >= 10, 'too few shots: ' + report.length);
    assert.deepStrictEqual(seen.errors, []);
    assert.deepStrictEqual(seen.dialogs, []);
    assert.deepStrictEqual(lib.outside(seen.requests), []);
    console.log(report.join('\n'));
  } finally {
    await lib.close(browser);
  }
});

// The program asks its picture's file times at every move, through a lookup the page keeps: it
// must name the file the path names now, after the file is made, written, replaced or removed.
test('a path names the file it names now, after every change of the file system', async () => {
  const browser = await lib.launch();
  try {
    const { page } = await lib.openLesson(browser);
    const sizes = await page.evaluate(() => {
      const at = '/tupian/probe.bin', fresh = '/tupian/probe-fresh.bin';
      const size = () => { try { return FS.stat(at).size; } catch (e) { return 'none'; } };
      const seen = [size()];
      FS.writeFile(at, new Uint8Array(3));
      seen.push(size());
      FS.writeFile(at, new Uint8Array(5));
      seen.push(size());
      FS.unlink(at);
      seen.push(size());
      FS.writeFile(at, new Uint8Array(2));
      seen.push(size());
      // (A file moved over another is not removed after that: this file system keeps the one it
      // replaced findable by name, so the move comes last.)
      FS.writeFile(fresh, new Uint8Array(7));
      FS.rename(fresh, at);
      seen.push(size());
      return seen;
    });
    assert.deepStrictEqual(sizes, ['none', 3, 5, 'none', 2, 7]);
  } finally {
    await lib.close(browser);
  }
});
