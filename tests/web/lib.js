// Drives the one-file lesson page in a packaged browser: headless Chromium or Firefox ESR through
// puppeteer-core, or WebKitGTK's MiniBrowser through its WebDriver (webkit.js), as TAVO_ENGINE
// names (chromium, the default; firefox; webkit). Every wait is for an event or a state of the
// page, never for a time.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');

// Without the page or its driver every test fails at once, naming the command that makes it.
const pagePath = path.resolve(process.env.TAVO_WEB_PAGE || path.join(__dirname, '../../build/web/tavo.html'));
if (!fs.existsSync(pagePath)) throw new Error('no page at ' + pagePath + ': build it with bash scripts/web.sh');
let puppeteer;
try {
  puppeteer = require('puppeteer-core');
} catch (e) {
  throw new Error('puppeteer-core is not installed in tests/web (' + e.code + '): bash scripts/setup.sh web installs it');
}
const pageUrl = 'file://' + pagePath;
const engine = process.env.TAVO_ENGINE || 'chromium';
if (!['chromium', 'firefox', 'webkit'].includes(engine)) throw new Error('TAVO_ENGINE is chromium, firefox or webkit, not ' + engine);

// What an engine's driver cannot do, by name: a test that needs it says so and is skipped, so
// that nothing passes in an engine without having run there.
const lacks = {
  firefox: {
    scripting: 'its WebDriver BiDi has no command that turns JavaScript off for a page (emulation.setScriptingEnabled)',
    accessibility: 'puppeteer reads the accessibility tree over the Chrome DevTools Protocol only, and WebDriver BiDi has no computed label or role',
    pen: 'its WebDriver BiDi moves no pen (input.performActions: "Unimplemented pointerMove for pointerType pen")',
    downloads: 'puppeteer sets where downloads go and tells when one is done over the Chrome DevTools Protocol only',
  },
  webkit: {
    scripting: 'WebDriver has no command that turns JavaScript off for a page',
    newDocument: 'WebDriver runs no script of its own before the page\'s',
    dialogs: 'WebDriver dismisses an alert at its next command and tells only that one was open',
    fingers: 'WebKitWebDriver takes one touch pointer at a time',
    front: 'WebDriver switches the window it drives, not the one in front, so no page is hidden or loses the focus',
    viewportRatio: 'WebDriver sizes the window but sets no device pixel ratio, and no screen turns',
    touch: 'WebKitWebDriver sends the actions of a touch pointer as a mouse\'s: the page gets pointerType mouse',
    pen: 'WebKitWebDriver\'s pen presses but never lets go: no pointerup reaches the page',
    narrow: 'MiniBrowser\'s window does not narrow to a phone\'s 360 pixels: setting it so never takes effect',
    downloads: 'WebDriver has no command that sets where downloads go or tells when one is done',
  },
};

// True where the engine can do what a test needs; otherwise skips the test t, saying why, or with
// goOn says why in the test's output and lets it go on without it.
function can(t, need, goOn = false) {
  const why = (lacks[engine] || {})[need];
  if (why) goOn ? t.diagnostic(engine + ': ' + why) : t.skip(engine + ': ' + why);
  return !why;
}
const lessonWidth = 640;
const lessonHeight = 482;

function scratch(name) {
  return fs.mkdtempSync(path.join(os.tmpdir(), 'tavo-web-' + name + '-'));
}

// More flags may be given, such as a screen's own device pixel ratio
// (--force-device-scale-factor=N), which lays pages out in device pixels as a real screen of
// that ratio does; a viewport's emulated ratio places boxes on whole CSS pixels instead.
async function launch(flags = []) {
  const profile = scratch('profile');
  if (engine === 'webkit') return require('./webkit').launch(profile, flags);
  // Firefox takes a screen's own ratio as a preference, for the whole browser.
  const ratio = flags.map((f) => /^--force-device-scale-factor=(.+)$/.exec(f)).find(Boolean);
  const browser = engine === 'firefox' ? await puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.TAVO_FIREFOX || '/usr/bin/firefox-esr',
    headless: true,
    userDataDir: profile,
    // Scroll bars over the page, as on a phone, so that a page is laid out at the whole width.
    extraPrefsFirefox: { 'ui.useOverlayScrollbars': 1, ...(ratio ? { 'layout.css.devPixelsPerPx': ratio[1] } : {}) },
  }) : await puppeteer.launch({
    executablePath: process.env.TAVO_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--no-first-run', ...flags],
  });
  browser.profile = profile;
  return browser;
}

// Closes the browser, then removes its profile.
async function close(browser) {
  await browser.close();
  fs.rmSync(browser.profile, { recursive: true, force: true, maxRetries: 5 });
}

// A fresh tab on the lesson, at the address with hash after it, with everything it logs, requests
// and shows as a dialog recorded.
async function openLesson(browser, viewport = { width: 800, height: 600, hasTouch: true }, hash = '') {
  const page = await browser.newPage();
  const seen = { errors: [], requests: [], dialogs: [] };
  page.on('console', (m) => { if (m.type() === 'error') seen.errors.push(m.text()); });
  page.on('pageerror', (e) => seen.errors.push(e.message));
  page.on('request', (r) => seen.requests.push(r.url()));
  page.on('dialog', async (d) => { seen.dialogs.push(d.message()); await d.accept(); });
  await page.setViewport(viewport);
  await page.goto(pageUrl + hash);
  await page.waitForSelector('html[data-tavo=running]');
  return { page, seen };
}

// The tab that open() makes the lesson open, once it is there. Chromium names the tab that
// opened it; over WebDriver BiDi a tab has no opener, so there it is the one tab that is new.
async function newTab(browser, page, open) {
  if (engine === 'webkit') return browser.newTab(page, open);
  const before = new Set(browser.targets());
  const opened = browser.waitForTarget((t) => t.type() === 'page' && !before.has(t) &&
                                              (engine !== 'chromium' || t.opener() === page.target()));
  await open();
  return (await opened).page();
}

// Touch points held down at once, each by its id: start(id, x, y), move(id, x, y), end(id), at
// the lesson's pixels. Chromium takes the whole set of points in each event, over its DevTools
// Protocol; WebDriver BiDi moves each finger as its own pointer.
async function fingers(page) {
  if (engine === 'chromium') {
    const cdp = await page.target().createCDPSession();
    const down = new Map();
    const send = (type) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: [...down.values()] });
    const point = async (id, x, y) => { const [px, py] = await at(page, x, y); down.set(id, { x: px, y: py, id }); };
    return {
      start: async (id, x, y) => { await point(id, x, y); await send('touchStart'); },
      move: async (id, x, y) => { await point(id, x, y); await send('touchMove'); },
      // The protocol lifts the points an event leaves out; its end takes none.
      end: async (id) => { down.delete(id); await send(down.size ? 'touchMove' : 'touchEnd'); },
    };
  }
  const held = new Map();
  return {
    start: async (id, x, y) => held.set(id, await page.touchscreen.touchStart(...(await at(page, x, y)))),
    move: async (id, x, y) => held.get(id).move(...(await at(page, x, y))),
    end: async (id) => { await held.get(id).end(); held.delete(id); },
  };
}

// The lesson opened and started, with the palette of conditions shown.
async function openPalette(browser, viewport) {
  const opened = await openLesson(browser, viewport);
  await click(opened.page, 320, 240);
  await click(opened.page, 95, 459);
  return opened;
}

// The page point at the middle of the lesson's pixel (x, y), wherever and however large the
// canvas shows.
async function at(page, x, y) {
  const box = await page.$eval('#tavo', (c) => { const r = c.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; });
  return [box[0] + ((x + 0.5) * box[2]) / lessonWidth, box[1] + ((y + 0.5) * box[3]) / lessonHeight];
}

async function click(page, x, y, button = 'left') {
  const [px, py] = await at(page, x, y);
  await page.mouse.move(px, py);
  await page.mouse.down({ button });
  await page.mouse.up({ button });
}

async function move(page, x, y) {
  const [px, py] = await at(page, x, y);
  await page.mouse.move(px, py);
}

async function drag(page, x, y, x2, y2) {
  await move(page, x, y);
  await page.mouse.down();
  for (let i = 1; i <= 4; i++) await move(page, x + Math.trunc(((x2 - x) * i) / 4), y + Math.trunc(((y2 - y) * i) / 4));
  await page.mouse.up();
}

async function touchDrag(page, x, y, x2, y2) {
  const [px, py] = await at(page, x, y);
  await page.touchscreen.touchStart(px, py);
  for (let i = 1; i <= 4; i++) {
    const [qx, qy] = await at(page, x + Math.trunc(((x2 - x) * i) / 4), y + Math.trunc(((y2 - y) * i) / 4));
    await page.touchscreen.touchMove(qx, qy);
  }
  await page.touchscreen.touchEnd();
}

// A pen's press and release at the lesson's pixel (x, y): over the DevTools Protocol in
// Chromium, as pointer actions of the pen kind in WebDriver BiDi and W3C WebDriver elsewhere.
async function penClick(page, x, y) {
  const [px, py] = await at(page, x, y);
  if (engine === 'chromium') {
    const cdp = await page.target().createCDPSession();
    for (const [type, button, buttons] of [['mouseMoved', 'none', 0], ['mousePressed', 'left', 1], ['mouseReleased', 'left', 0]])
      await cdp.send('Input.dispatchMouseEvent', { type, x: px, y: py, button, buttons, clickCount: 1, pointerType: 'pen' });
    return;
  }
  const actions = [{ type: 'pointerMove', x: Math.round(px), y: Math.round(py), origin: 'viewport' },
                   { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }];
  if (engine === 'webkit') return page.pointer('pen', actions);
  return page.mainFrame().browsingContext.performActions([{ type: 'pointer', id: 'pen', parameters: { pointerType: 'pen' }, actions }]);
}

const keyNames = { Space: ' ', Left: 'ArrowLeft', Right: 'ArrowRight', Up: 'ArrowUp', Down: 'ArrowDown' };

async function key(page, name, modifier) {
  const held = modifier === 'shift' ? 'Shift' : modifier === 'ctrl' ? 'Control' : null;
  if (held) await page.keyboard.down(held);
  await page.keyboard.press(keyNames[name] || name);
  if (held) await page.keyboard.up(held);
}

// Works through a steps file (see lesson.steps); shot(name) runs at each shot.
async function runSteps(page, stepsFile, shot) {
  for (const line of fs.readFileSync(stepsFile, 'utf8').split('\n')) {
    const words = line.trim().split(/\s+/);
    const [verb, ...rest] = words;
    const n = rest.map(Number);
    if (!verb || verb.startsWith('#')) continue;
    if (verb === 'shot') await shot(rest[0]);
    else if (verb === 'click') { await move(page, n[0], n[1]); await click(page, n[0], n[1], rest[2] || 'left'); }
    else if (verb === 'move') await move(page, n[0], n[1]);
    else if (verb === 'down') { await move(page, n[0], n[1]); await page.mouse.down(); }
    else if (verb === 'up') { await move(page, n[0], n[1]); await page.mouse.up(); }
    else if (verb === 'drag') await drag(page, n[0], n[1], n[2], n[3]);
    else if (verb === 'touch') await touchDrag(page, n[0], n[1], n[2], n[3]);
    else if (verb === 'key') await key(page, rest[0], rest[1]);
    else throw new Error('unknown step: ' + line);
  }
}

// The requests that are neither the page itself nor data it holds (data: and blob: URLs).
function outside(urls) {
  return urls.filter((u) => u !== pageUrl && !/^(data|blob):/.test(u));
}

// The lesson's frame, RGBA, as the canvas on the page holds it: its store has each pixel as a
// square of a whole factor, of which the top-left corners are taken.
async function frame(page) {
  const data = await page.evaluate(() => {
    const c = document.getElementById('tavo'), k = c.width / TavoWeb.width;
    const shown = new Uint32Array(c.getContext('2d').getImageData(0, 0, c.width, c.height).data.buffer);
    const picked = new Uint32Array(TavoWeb.width * TavoWeb.height);
    for (let y = 0, i = 0; y < TavoWeb.height; y++)
      for (let x = 0; x < TavoWeb.width; x++) picked[i++] = shown[y * k * c.width + x * k];
    const pixels = new Uint8Array(picked.buffer);
    let s = '';
    for (let i = 0; i < pixels.length; i += 0x8000) s += String.fromCharCode.apply(null, pixels.subarray(i, i + 0x8000));
    return btoa(s);
  });
  return Buffer.from(data, 'base64');
}

// The canvas's box on the page in device pixels: [left, top, width, height].
async function deviceBox(page) {
  return page.$eval('#tavo', (c) => {
    const r = c.getBoundingClientRect(), k = window.devicePixelRatio;
    return [r.left * k, r.top * k, r.width * k, r.height * k];
  });
}

// Compares pixels with the lesson's frame enlarged by a whole factor, each frame pixel a square:
// the screen's device pixels inside box (a screenshot, as the page shows them), or with no box
// the canvas's own store at the factor it holds. Gives the factor, the pixels that differ and the
// colour of the screen's top-left pixel.
async function againstFrame(page, box, factor) {
  const png = box ? await page.screenshot({ encoding: 'base64', captureBeyondViewport: false }) : null;
  return page.evaluate(async (png, box, factor) => {
    let shown, width, corner = null;
    if (png) {
      const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
      const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
                                             { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
      const screen = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
      screen.drawImage(bitmap, 0, 0);
      corner = Array.from(screen.getImageData(0, 0, 1, 1).data.subarray(0, 3));
      width = box[2];
      shown = screen.getImageData(box[0], box[1], box[2], box[3]).data;
    } else {
      const c = document.getElementById('tavo');
      factor = c.width / TavoWeb.width;
      if (c.height !== TavoWeb.height * factor) return { factor: -1 };
      width = c.width;
      shown = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    }
    const frame = TavoWeb.image.data;
    let differ = 0;
    for (let i = 0; i < shown.length; i += 4) {
      const x = (i / 4) % width, y = Math.floor(i / 4 / width);
      const j = (Math.floor(y / factor) * TavoWeb.width + Math.floor(x / factor)) * 4;
      if (shown[i] !== frame[j] || shown[i + 1] !== frame[j + 1] || shown[i + 2] !== frame[j + 2]) differ++;
    }
    return { factor, differ, corner };
  }, png, box, factor);
}

// The desktop program's frames for a steps file, written by a native tool into a scratch folder;
// options go to the program (--explain, --seed N). What a step wrote as text (pair NAME) is read by
// the function's text(NAME).
function desktopFrames(tool, stepsFile, options = []) {
  const folder = scratch('frames');
  execFileSync(tool, [...options, stepsFile, folder], { stdio: ['ignore', 'ignore', 'inherit'] });
  const frames = (name) => fs.readFileSync(path.join(folder, name + '.rgba'));
  // What the board says at a shot, as the desktop's text engine was asked to write it: its tone,
  // then its lines; empty where it says nothing.
  frames.said = (name) => {
    const file = path.join(folder, name + '.said');
    return fs.existsSync(file) ? fs.readFileSync(file, 'utf8') : '';
  };
  frames.text = (name) => fs.readFileSync(path.join(folder, name + '.txt'), 'utf8');
  return frames;
}

// The places the real-window tests read (tests/e2e/geometry.sh, which the build writes): each
// NAME="numbers" line as NAME: [numbers].
function geometry() {
  const file = process.env.TAVO_GEOMETRY || path.join(__dirname, '../../build/tests/e2e/geometry.sh');
  const places = {};
  for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
    const m = /^([A-Z0-9_]+)="([-0-9 ]+)"$/.exec(line);
    if (m) places[m[1]] = m[2].split(' ').map(Number);
  }
  return places;
}

module.exports = { pagePath, pageUrl, engine, can, launch, close, outside, openLesson, newTab, fingers, openPalette, at, click, move, drag, touchDrag, penClick, key, runSteps, frame,
                   deviceBox, againstFrame, desktopFrames, geometry, scratch, lessonWidth, lessonHeight };
