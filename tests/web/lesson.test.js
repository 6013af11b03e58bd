// The page around the lesson: one file that asks for nothing, the help tab on any screen and
// after the lesson is closed, quitting, a broken data file, and what the page says where it
// cannot run.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const http = require('http');
const path = require('path');
const lib = require('./lib');

const steps = path.join(__dirname, 'lesson.steps');

let browser;
test.before(async () => { browser = await lib.launch(); });
test.after(async () => { await lib.close(browser); });

test('the page is one small file that asks for nothing and logs no error', async () => {
  assert.ok(fs.statSync(lib.pagePath).size <= 2.0e6, 'the page is larger than 2.0 MB');
  const { page, seen } = await lib.openLesson(browser);
  const facts = await page.evaluate(() => {
    const c = document.getElementById('tavo');
    const style = getComputedStyle(c);
    return {
      title: document.title, lang: document.documentElement.lang,
      viewport: document.querySelector('meta[name=viewport]').content,
      touch: style.touchAction, canvases: document.querySelectorAll('canvas').length,
      icons: Array.from(document.querySelectorAll('link[rel~=icon]'), (l) => l.href),
    };
  });
  // The icon is the desktop's, drawn by the native build beside the page's own build folder.
  const icon = fs.readFileSync(path.join(path.dirname(lib.pagePath), '..', 'packaging/icons/32x32/apps/tavo.png'));
  assert.deepStrictEqual(facts, {
    title: '命题与充分必要条件', lang: 'zh-CN', viewport: 'width=device-width, initial-scale=1',
    touch: 'none', canvases: 1, icons: ['data:image/png;base64,' + icon.toString('base64')],
  });
  await lib.click(page, 320, 240);
  await lib.click(page, 95, 459);
  await lib.drag(page, 109, 166, 42, 407);
  assert.deepStrictEqual(lib.outside(seen.requests), []);
  assert.deepStrictEqual(seen.errors, []);
  await page.close();
});

test('the page runs the same from a static web server, asking it for nothing but the page', async () => {
  const served = [];
  const server = http.createServer((req, res) => {
    served.push(req.url);
    if (req.url !== '/tavo.html') { res.writeHead(404); res.end(); return; }
    res.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
    res.end(fs.readFileSync(lib.pagePath));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  try {
    const url = 'http://127.0.0.1:' + server.address().port + '/tavo.html';
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    await page.goto(url);
    await page.waitForSelector('html[data-tavo=running]');
    await lib.click(page, 320, 240);
    await lib.click(page, 95, 459);
    assert.deepStrictEqual(served, ['/tavo.html']);
    assert.deepStrictEqual(errors, []);
    await page.close();
  } finally {
    server.close();
  }
});

test('the help button and F1 open the help pages in a new tab, where every link works', async () => {
  const { page } = await lib.openLesson(browser);
  await lib.click(page, 320, 240);
  for (const open of [() => lib.click(page, 541, 34), () => page.keyboard.press('F1')]) {
    const tab = await lib.newTab(browser, page, open);
    await tab.waitForSelector('html[data-page="index.html"]');
    const links = await tab.$$eval('a[href]', (as) => as.map((a) => a.getAttribute('href')));
    // The contents page links every other page of the help.
    const pages = fs.readdirSync(path.join(path.dirname(process.env.TAVO_WEB_PAGE), '..', 'help'))
      .filter((f) => f.endsWith('.html') && f !== 'index.html');
    assert.deepStrictEqual([...links].sort(), pages.sort());
    for (const link of links) {
      await tab.click('a[href="' + link + '"]');
      await tab.waitForSelector('html[data-page="' + link + '"]');
      assert.notStrictEqual(await tab.$eval('style', (s) => s.textContent), '', link + ' lost its style sheet');
      await tab.click('a[href="index.html"]');
      await tab.waitForSelector('html[data-page="index.html"]');
    }
    assert.strictEqual(await tab.title(), '命题与充分必要条件 帮助');
    await tab.close();
  }
  await page.close();
});

// The help tab as a reader opens it: from the lesson's help button.
async function openHelp(page) {
  const tab = await lib.newTab(browser, page, () => lib.click(page, 541, 34));
  const errors = [];
  tab.on('pageerror', (e) => errors.push(e.message));
  tab.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  await tab.waitForSelector('html[data-page="index.html"]');
  return { tab, errors };
}

test('the help tab goes on working once the lesson\'s tab is closed, a reload included', async () => {
  const { page } = await lib.openLesson(browser);
  await lib.click(page, 320, 240);
  const { tab, errors } = await openHelp(page);
  await tab.click('a[href="steps.html"]');
  await tab.waitForSelector('html[data-page="steps.html"]');
  await page.close();
  await tab.reload();
  // The page read before the reload, with its links.
  await tab.waitForSelector('html[data-page="steps.html"]');
  await tab.click('a[href="index.html"]');
  await tab.waitForSelector('html[data-page="index.html"]');
  assert.strictEqual(await tab.title(), '命题与充分必要条件 帮助');
  assert.deepStrictEqual(errors, []);
  await tab.close();
});

test('the help pages read on a phone: laid out at its width, nothing wider, text at a reading size', async () => {
  const { page } = await lib.openLesson(browser);
  await lib.click(page, 320, 240);
  const { tab, errors } = await openHelp(page);
  // A phone's screen; the tab reloads for it and keeps its page.
  await tab.setViewport({ width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  await tab.waitForSelector('html[data-page="index.html"]');
  const names = await tab.$$eval('a[href]', (as) => as.map((a) => a.getAttribute('href')));
  for (const name of ['index.html', ...names]) {
    if (name !== 'index.html') {
      await tab.click('a[href="' + name + '"]');
      await tab.waitForSelector('html[data-page="' + name + '"]');
    }
    const page = await tab.evaluate(() => {
      const text = document.querySelector('p, li');
      return { layout: document.documentElement.clientWidth, wide: document.documentElement.scrollWidth,
               text: parseFloat(getComputedStyle(text).fontSize) };
    });
    assert.strictEqual(page.layout, 360, name + ' is not laid out at the phone\'s width');
    assert.ok(page.wide <= 360, name + ' is ' + page.wide + ' pixels wide');
    assert.ok(page.text >= 16, name + ': text at ' + page.text + ' px');
    if (name !== 'index.html') {
      await tab.click('a[href="index.html"]');
      await tab.waitForSelector('html[data-page="index.html"]');
    }
  }
  assert.deepStrictEqual(errors, []);
  await tab.close();
  await page.close();
});

for (const [name, need, prepare, needs] of [
  ['JavaScript off', 'scripting', (page) => page.setJavaScriptEnabled(false), '需要浏览器运行 JavaScript'],
  ['no WebAssembly', 'newDocument', (page) => page.evaluateOnNewDocument(() => { delete window.WebAssembly; }), '需要支持 WebAssembly 的较新浏览器'],
  ['no WebAssembly SIMD', 'newDocument', (page) => page.evaluateOnNewDocument(() => { WebAssembly.validate = () => false; }), '需要支持 WebAssembly 的较新浏览器'],
  ['no DecompressionStream', 'newDocument', (page) => page.evaluateOnNewDocument(() => { delete window.DecompressionStream; }), '需要支持 WebAssembly 的较新浏览器'],
]) {
  test('with ' + name + ' the page says in Chinese what it needs, and asks for nothing', async (t) => {
    if (need && !lib.can(t, need)) return;
    const page = await browser.newPage();
    const seen = { errors: [], requests: [] };
    page.on('pageerror', (e) => seen.errors.push(e.message));
    page.on('request', (r) => seen.requests.push(r.url()));
    await prepare(page);
    await page.goto(lib.pageUrl, { waitUntil: 'load' });
    const shown = await page.evaluate(() => ({
      text: document.body.innerText.trim(),
      stage: getComputedStyle(document.getElementById('stage')).display,
    }));
    assert.ok(shown.text.includes(needs), name + ': the page says ' + JSON.stringify(shown.text));
    assert.strictEqual(shown.stage, 'none', name + ': the empty lesson still shows');
    assert.deepStrictEqual(seen.errors, [], name);
    assert.deepStrictEqual(lib.outside(seen.requests), [], name);
    await page.close();
  });
}

test('quit and Ctrl+Q end the lesson with a note and a link that starts it again', async () => {
  for (const quit of [(page) => lib.click(page, 594, 34), (page) => lib.key(page, 'q', 'ctrl')]) {
    const { page, seen } = await lib.openLesson(browser);
    await lib.click(page, 320, 240);
    await quit(page);
    await page.waitForSelector('#ended a[href]');
    assert.strictEqual(await page.$('#tavo'), null);
    await Promise.all([page.waitForNavigation(), page.click('#ended a')]);
    await page.waitForSelector('html[data-tavo=running]');
    assert.deepStrictEqual(seen.errors, []);
    await page.close();
  }
});

test('a broken board bitmap gives the error box as an alert, and the lesson goes on', async (t) => {
  if (!lib.can(t, 'dialogs')) return;
  const frames = lib.desktopFrames(process.env.TAVO_DESKTOP_FRAMES_STB, steps);
  const { page, seen } = await lib.openLesson(browser);
  await lib.click(page, 320, 240);
  await lib.click(page, 95, 459);
  const good = await page.evaluate(() => {
    const bytes = Module.FS.readFile('/tupian/text1.bmp');
    Module.FS.writeFile('/tupian/text1.bmp', 'BM broken');
    return Array.from(bytes);
  });
  await lib.drag(page, 109, 166, 42, 407);
  assert.ok(seen.dialogs.length > 0);
  assert.deepStrictEqual([...new Set(seen.dialogs)], ['Bitmap image is not valid.']);
  await page.evaluate((bytes) => Module.FS.writeFile('/tupian/text1.bmp', new Uint8Array(bytes)), good);
  const boxes = seen.dialogs.length;
  await lib.drag(page, 109, 166, 42, 407);
  assert.strictEqual(seen.dialogs.length, boxes);
  assert.ok((await lib.frame(page)).equals(frames('p-by-mouse')));
  await page.close();
});

test('the keys the lesson uses stay in it, and every other key stays with the browser', async () => {
  const { page } = await lib.openLesson(browser);
  await lib.click(page, 320, 240);
  const kept = await page.evaluate(() => {
    const cases = [['Tab'], ['Tab', { shiftKey: true }], ['ArrowLeft'], ['ArrowRight'], ['ArrowUp'], ['ArrowDown'],
                   ['Enter'], [' '], ['F1'], ['F11'], ['q', { ctrlKey: true }],
                   ['q'], ['a'], ['l', { ctrlKey: true }], ['Tab', { ctrlKey: true }], ['ArrowLeft', { altKey: true }], ['F5']];
    return cases.map(([key, mods]) => {
      const e = new KeyboardEvent('keydown', Object.assign({ key, cancelable: true, bubbles: true }, mods || {}));
      document.dispatchEvent(e);
      return (mods ? Object.keys(mods).join('+') + '+' : '') + key + ':' + (e.defaultPrevented ? 'lesson' : 'browser');
    });
  });
  assert.deepStrictEqual(kept, ['Tab:lesson', 'shiftKey+Tab:lesson', 'ArrowLeft:lesson', 'ArrowRight:lesson',
    'ArrowUp:lesson', 'ArrowDown:lesson', 'Enter:lesson', ' :lesson', 'F1:lesson', 'F11:lesson', 'ctrlKey+q:lesson',
    'q:browser', 'a:browser', 'ctrlKey+l:browser', 'ctrlKey+Tab:browser', 'altKey+ArrowLeft:browser', 'F5:browser']);
  await page.close();
});

test('the hand shows over what can be dragged, by the canvas cursor', async () => {
  const { page } = await lib.openLesson(browser);
  const cursor = () => page.$eval('#tavo', (c) => c.style.cursor || 'default');
  await lib.click(page, 320, 240);
  await lib.click(page, 95, 459);
  await lib.move(page, 109, 166);
  assert.strictEqual(await cursor(), 'pointer');
  await lib.move(page, 300, 300);
  assert.strictEqual(await cursor(), 'default');
  await page.close();
});

test('a second finger during a touch drag is not another press', async (t) => {
  if (!lib.can(t, 'fingers')) return;
  const frames = lib.desktopFrames(process.env.TAVO_DESKTOP_FRAMES_STB, steps);
  const { page } = await lib.openLesson(browser);
  await lib.click(page, 320, 240);
  await lib.click(page, 95, 459);
  const touch = await lib.fingers(page);
  await touch.start(0, 109, 166);
  await touch.start(1, 300, 180);
  for (let i = 1; i <= 4; i++) await touch.move(0, 109 + Math.trunc(((42 - 109) * i) / 4), 166 + Math.trunc(((407 - 166) * i) / 4));
  await touch.end(1);
  await touch.end(0);
  await lib.move(page, 42, 407);
  assert.ok((await lib.frame(page)).equals(frames('p-by-mouse')));
  await page.close();
});
