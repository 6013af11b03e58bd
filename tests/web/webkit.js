// WebKitGTK's MiniBrowser driven through WebKitWebDriver (W3C WebDriver over HTTP), each browser
// under its own Xvfb and on its own port, behind the part of puppeteer's page API that the tests
// use. WebDriver has no events for requests or errors: the page's resource entries and a hook on
// its errors are read back with every script the tests run.
'use strict';
const fs = require('fs');
const http = require('http');
const net = require('net');
const { spawn } = require('child_process');

const miniBrowser = process.env.TAVO_MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const ceiling = 120000;
// One script's limit; a wait longer than this asks again.
const scriptLimit = 20000;

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => { const { port } = server.address(); server.close(() => resolve(port)); });
  });
}

// TAVO_WEBDRIVER_LOG=1 prints each command sent to the driver.
function request(port, method, path, body) {
  if (process.env.TAVO_WEBDRIVER_LOG) console.error(method, path, JSON.stringify(body || '').slice(0, 120));
  return new Promise((resolve, reject) => {
    const data = body === undefined ? null : JSON.stringify(body);
    const req = http.request({ host: '127.0.0.1', port, method, path,
                               headers: data ? { 'Content-Type': 'application/json', 'Content-Length': Buffer.byteLength(data) } : {} },
    (res) => {
      let text = '';
      res.setEncoding('utf8');
      res.on('data', (c) => { text += c; });
      res.on('end', () => {
        const answer = text ? JSON.parse(text) : {};
        if (res.statusCode >= 400) {
          const e = new Error(method + ' ' + path + ': ' + (answer.value ? answer.value.error + ': ' + answer.value.message : res.statusCode));
          e.webdriver = answer.value;
          reject(e);
        } else resolve(answer.value);
      });
    });
    req.on('error', reject);
    if (data) req.write(data);
    req.end();
  });
}

// The display number that an Xvfb started with -displayfd writes once it listens.
function startXvfb() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1920x1200x24', '-nolisten', 'tcp'],
                     { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  return new Promise((resolve, reject) => {
    let text = '';
    xvfb.on('exit', (code) => reject(new Error('Xvfb ended with ' + code)));
    xvfb.stdio[3].on('data', (c) => {
      text += c;
      if (text.includes('\n')) resolve({ xvfb, display: ':' + text.trim() });
    });
  });
}

// The driver answers its status once it listens; until then the connection is refused, and it is
// asked again a moment later.
async function startDriver(display, scale) {
  const port = await freePort();
  const env = { ...process.env, DISPLAY: display, ...(scale ? { GDK_SCALE: scale } : {}) };
  const driver = spawn('WebKitWebDriver', ['--port=' + port], { env, stdio: 'ignore' });
  let ended = null;
  driver.on('exit', (code) => { ended = code; });
  const until = Date.now() + ceiling;
  for (;;) {
    if (ended !== null) throw new Error('WebKitWebDriver ended with ' + ended);
    try {
      if ((await request(port, 'GET', '/status')).ready) return { driver, port };
    } catch (e) {
      if (e.code !== 'ECONNREFUSED' || Date.now() > until) throw e;
    }
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

const keys = { Enter: '\uE007', Tab: '\uE004', Shift: '\uE008', Control: '\uE009', Escape: '\uE00C',
               ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015',
               F1: '\uE031', F2: '\uE032', F3: '\uE033', F4: '\uE034', F5: '\uE035', F11: '\uE03B' };
const buttons = { left: 0, middle: 1, right: 2 };

// Runs fn(...args) in the page, and with it reads what the page requested and what it logged as
// an error since the last time.
const wrapper = `
  const done = arguments[arguments.length - 1];
  const [source, args] = arguments;
  if (!window.__tavoSeen) {
    window.__tavoSeen = { errors: [], resources: 0 };
    addEventListener('error', (e) => window.__tavoSeen.errors.push(e.message));
    const error = console.error;
    console.error = (...a) => { window.__tavoSeen.errors.push(a.join(' ')); error.apply(console, a); };
  }
  const seen = () => {
    const all = performance.getEntriesByType('resource').map((e) => e.name);
    const fresh = all.slice(window.__tavoSeen.resources);
    window.__tavoSeen.resources = all.length;
    return { requests: fresh, errors: window.__tavoSeen.errors.splice(0) };
  };
  Promise.resolve().then(() => (0, eval)('(' + source + ')').apply(null, args))
    .then((value) => done({ value: value === undefined ? null : value, ...seen() }),
          (e) => done({ error: String(e && e.stack || e), ...seen() }));
`;

class Page {
  constructor(browser, handle) {
    this.browser = browser;
    this.handle = handle;
    this.listeners = { request: [], pageerror: [], console: [], dialog: [] };
    this.mouse = {
      move: (x, y) => this.pointer('mouse', [{ type: 'pointerMove', x: Math.floor(x), y: Math.floor(y), origin: 'viewport' }]),
      down: (o = {}) => this.pointer('mouse', [{ type: 'pointerDown', button: buttons[o.button || 'left'] }]),
      up: (o = {}) => this.pointer('mouse', [{ type: 'pointerUp', button: buttons[o.button || 'left'] }]),
    };
    this.keyboard = {
      down: (k) => this.keys([{ type: 'keyDown', value: keys[k] || k }]),
      up: (k) => this.keys([{ type: 'keyUp', value: keys[k] || k }]),
      press: (k) => this.keys([{ type: 'keyDown', value: keys[k] || k }, { type: 'keyUp', value: keys[k] || k }]),
    };
    this.touchscreen = {
      touchStart: (x, y) => this.pointer('touch', [{ type: 'pointerMove', x: Math.floor(x), y: Math.floor(y), origin: 'viewport' },
                                                   { type: 'pointerDown', button: 0 }]),
      touchMove: (x, y) => this.pointer('touch', [{ type: 'pointerMove', x: Math.floor(x), y: Math.floor(y), origin: 'viewport' }]),
      touchEnd: () => this.pointer('touch', [{ type: 'pointerUp', button: 0 }]),
    };
  }

  on(event, fn) { (this.listeners[event] || (this.listeners[event] = [])).push(fn); }

  command(method, path, body) { return this.browser.command(this.handle, method, path, body); }

  pointer(type, actions) {
    return this.command('POST', '/actions', { actions: [{ type: 'pointer', id: type, parameters: { pointerType: type }, actions }] });
  }

  keys(actions) { return this.command('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] }); }

  async evaluate(fn, ...args) {
    const answer = await this.command('POST', '/execute/async', { script: wrapper, args: [String(fn), args] });
    for (const url of answer.requests) for (const l of this.listeners.request) l({ url: () => url });
    for (const message of answer.errors) for (const l of this.listeners.pageerror) l({ message });
    if (answer.error) throw new Error('in the page: ' + answer.error);
    return answer.value;
  }

  $eval(selector, fn, ...args) {
    return this.evaluate(`(selector, fn, ...args) => {
      const e = document.querySelector(selector);
      if (!e) throw new Error('no element ' + selector);
      return (0, eval)('(' + fn + ')')(e, ...args);
    }`, selector, String(fn), ...args);
  }

  $$eval(selector, fn, ...args) {
    return this.evaluate(`(selector, fn, ...args) => (0, eval)('(' + fn + ')')(Array.from(document.querySelectorAll(selector)), ...args)`,
                         selector, String(fn), ...args);
  }

  async $(selector) { return (await this.evaluate((s) => !!document.querySelector(s), selector)) ? selector : null; }

  // A state of the page, waited for by the page itself: checked on each change of the document,
  // each frame, and each tick of a timer, since WebKit stops frames in a window it thinks hidden.
  // Each script waits a while and is then asked again, so that a document replaced under a waiting
  // script costs one script's limit, not the whole wait; at the end it says what the page was doing.
  async waitForFunction(fn, options, ...args) {
    const until = Date.now() + ceiling;
    let last = null;
    while (Date.now() < until) {
      try {
        last = await this.evaluate(`(fn, args, limit) => new Promise((resolve) => {
          const check = () => (0, eval)('(' + fn + ')')(...args);
          if (check()) { resolve(true); return; }
          let timer, watcher, done = false;
          const finish = (value) => { if (done) return; done = true; clearInterval(timer); watcher.disconnect(); resolve(value); };
          const look = () => { if (!done && check()) finish(true); };
          watcher = new MutationObserver(look);
          watcher.observe(document, { subtree: true, childList: true, attributes: true });
          timer = setInterval(look, 50);
          const tick = () => { if (!done) { look(); requestAnimationFrame(tick); } };
          requestAnimationFrame(tick);
          setTimeout(() => finish({ href: location.href, readyState: document.readyState,
                                    state: document.documentElement.getAttribute('data-tavo'), hidden: document.hidden }),
                     limit);
        })`, String(fn), args, scriptLimit / 2);
        if (last === true) return true;
      } catch (e) {
        if (!(e.webdriver && e.webdriver.error === 'script timeout')) throw e;
        last = e.message;
      }
    }
    throw new Error('the page never showed ' + String(fn).slice(0, 120) + ': ' + JSON.stringify(last));
  }

  waitForSelector(selector) { return this.waitForFunction((s) => document.querySelector(s), {}, selector); }

  async goto(url) {
    await this.command('POST', '/url', { url });
  }

  async reload() { await this.command('POST', '/refresh', {}); }

  // WebDriver drives this window from now on; it does not raise it (see lib.js, front).
  async bringToFront() { await this.command('GET', '/window'); }

  title() { return this.command('GET', '/title'); }

  // A new document: the marker left in the old one is gone and the new one has loaded.
  async waitForNavigation() {
    const mark = 'm' + Math.random();
    await this.evaluate((m) => { window.__tavoMark = m; }, mark);
    this.navigated = () => this.evaluate((m) => window.__tavoMark !== m && document.readyState === 'complete', mark);
    const until = Date.now() + ceiling;
    while (!(await this.navigated().catch(() => false))) if (Date.now() > until) throw new Error('no navigation');
  }

  async click(selector) {
    const [x, y] = await this.$eval(selector, (e) => { e.scrollIntoView({ block: 'center' }); const r = e.getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]; });
    await this.mouse.move(x, y);
    await this.mouse.down();
    await this.mouse.up();
  }

  // The window made as large as gives the page this viewport. X applies a new size later than the
  // driver answers, so the size asked for is measured again once the page has seen it, or after a
  // while without it, and asked once more from what the page really has.
  async setViewport({ width, height }) {
    for (let attempt = 0; ; attempt++) {
      const [w, h] = await this.evaluate(() => [innerWidth, innerHeight]);
      if (w === width && h === height) return;
      if (attempt === 6) throw new Error('the window gives the page ' + w + '×' + h + ', not ' + width + '×' + height);
      const rect = attempt === 0 ? { width, height } : await this.command('GET', '/window/rect');
      const ask = attempt === 0 ? rect : { width: rect.width + width - w, height: rect.height + height - h };
      await this.command('POST', '/window/rect', ask);
      await this.evaluate((w0, h0, w1, h1) => new Promise((resolve) => {
        const seen = () => (innerWidth === w1 && innerHeight === h1) || (innerWidth !== w0 || innerHeight !== h0);
        if (seen()) { resolve(); return; }
        const done = () => { removeEventListener('resize', look); clearTimeout(timer); resolve(); };
        const look = () => { if (seen()) done(); };
        addEventListener('resize', look);
        const timer = setTimeout(done, 2000);
      }), w, h, width, height);
    }
  }

  // The window's pixels as base64 PNG, also written to path when one is given. WebKit composites
  // on its own thread and its snapshot can still be the frame before the last drawing, so the
  // shot waits until two rendering updates have passed since that drawing.
  async screenshot(options = {}) {
    await this.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    const png = await this.command('GET', '/screenshot');
    if (options.path) fs.writeFileSync(options.path, Buffer.from(png, 'base64'));
    return png;
  }

  async close() {
    await this.command('DELETE', '/window');
    this.browser.current = null;
  }
}

class Browser {
  constructor(parts) { Object.assign(this, parts); this.queue = Promise.resolve(); this.current = null; }

  // One command at a time, each in its own window.
  command(handle, method, path, body) {
    // Commands that name no window go to the first one, which is never closed.
    handle = handle || this.home;
    const run = async () => {
      if (handle && this.current !== handle) {
        await request(this.port, 'POST', '/session/' + this.session + '/window', { handle });
        this.current = handle;
      }
      return request(this.port, method, '/session/' + this.session + path, body);
    };
    const done = this.queue.then(run, run);
    this.queue = done.catch(() => {});
    return done;
  }

  async handles() { return this.command(null, 'GET', '/window/handles'); }

  async newPage() {
    const { handle } = await this.command(null, 'POST', '/window/new', { type: 'window' });
    const page = new Page(this, handle);
    await page.goto('about:blank');
    return page;
  }

  // The window that open() makes the page open.
  async newTab(page, open) {
    const before = new Set(await this.handles());
    await open();
    const until = Date.now() + ceiling;
    for (;;) {
      const fresh = (await this.handles()).filter((h) => !before.has(h));
      if (fresh.length) return new Page(this, fresh[0]);
      if (Date.now() > until) throw new Error('no new window');
    }
  }

  async close() {
    await request(this.port, 'DELETE', '/session/' + this.session).catch(() => {});
    for (const p of [this.driver, this.xvfb]) {
      const ended = new Promise((resolve) => p.once('exit', resolve));
      p.kill();
      await ended;
    }
  }
}

// A screen's own device pixel ratio, as --force-device-scale-factor=N gives it to Chromium, is
// GTK's whole scale of the display for MiniBrowser.
async function launch(profile, flags = []) {
  const ratio = flags.map((f) => /^--force-device-scale-factor=(\d+)$/.exec(f)).find(Boolean);
  const { xvfb, display } = await startXvfb();
  const started = await startDriver(display, ratio && ratio[1]).catch((e) => { xvfb.kill(); throw e; });
  const session = await request(started.port, 'POST', '/session', {
    capabilities: { alwaysMatch: {
      'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] },
      timeouts: { script: scriptLimit, pageLoad: ceiling },
      unhandledPromptBehavior: 'accept and notify',
    } },
  });
  fs.mkdirSync(profile, { recursive: true });
  const browser = new Browser({ xvfb, driver: started.driver, port: started.port, session: session.sessionId, profile });
  // The first window stays open for the session's life: closing a session's last window ends it.
  browser.home = (await browser.handles())[0];
  return browser;
}

module.exports = { launch };
