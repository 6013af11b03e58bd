// The lesson as a screen reader meets it: a button with a name for every target the lesson's
// ring reaches, the page's focus and the ring moving together, a live region that says what the
// pupil sees happen, and a whole lesson done through those buttons alone.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const path = require('path');
const lib = require('./lib');

const steps = path.join(__dirname, 'reader.steps');

// After each shot of reader.steps: what the live region says, and the name of the button that
// has the page's focus, where the lesson's ring is.
const told = {
  title: ['', '命题与充分必要条件，开始上课'],
  started: ['请先单击"元素库"显示命题元素。', '元素库'],
  palette: ['显示命题元素：x=y，x=0，y=0，x>3，xy=0，x>-1，x=0或y=0，x²=y²。', '元素库'],
  'x0-up': ['拿起 x=0。', '条件 x=0'],
  'x0-in-p': ['x=0 放入P格。', '条件 x=y'],
  'xy0-up': ['拿起 xy=0。', '条件 xy=0'],
  lines: ['xy=0 放入Q格。出现两行：x=0 ⇒ xy=0，xy=0 ⇒ x=0。', '真命题'],
  'true-up': ['拿起 真命题。', '真命题'],
  'forward-right': ['真命题 放入P⇒Q的判断格，判断正确。', '真命题，在P⇒Q的判断格，判断正确'],
  'true-up-again': ['拿起 真命题。', '真命题，在P⇒Q的判断格，判断正确'],
  'converse-wrong': ['真命题 放入Q⇒P的判断格，判断错误。', '真命题，在P⇒Q的判断格，判断正确，在Q⇒P的判断格，判断错误'],
  'false-up': ['拿起 假命题。', '假命题'],
  'converse-right': ['假命题 放入Q⇒P的判断格，判断正确。', '必要非充分条件'],
  'relation-up': ['拿起 充分非必要条件。', '充分非必要条件'],
  end: ['充分非必要条件 放入关系格，判断正确。', '必要非充分条件'],
};

// The live region's words (without the mark that makes a repeat news) and the focused button's name.
function heard(page) {
  return page.evaluate(() => {
    const active = document.activeElement;
    const ours = document.getElementById('tavo-targets');
    return [document.getElementById('tavo-said').textContent.replace(/\u00a0$/, ''),
            ours && ours.contains(active) ? active.textContent : '(focus outside the lesson: ' + active.tagName + ')'];
  });
}

// What the engine's accessibility code makes of the page: the roles of the focusable nodes
// without a name, the focused node's name, and the roles of the polite live regions. Chromium's
// whole tree; WebKit's computed label and role of each element that can take the focus.
async function accessibility(page) {
  return lib.engine === 'webkit' ? computedByWebDriver(page) : accessibilityTree(page);
}

async function accessibilityTree(page) {
  const cdp = await page.target().createCDPSession();
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  const property = (n, name) => ((n.properties || []).find((p) => p.name === name) || {}).value;
  const shown = nodes.filter((n) => !n.ignored);
  const focusable = shown.filter((n) => (property(n, 'focusable') || {}).value);
  return {
    focusable: focusable.length,
    unnamed: focusable.filter((n) => !(n.name && n.name.value)).map((n) => n.role.value),
    // The document counts as focused too, around the element that has the focus.
    focused: (shown.find((n) => (property(n, 'focused') || {}).value && n.role.value !== 'RootWebArea') ||
              { name: {} }).name.value,
    live: shown.filter((n) => (property(n, 'live') || {}).value === 'polite').map((n) => n.role.value),
  };
}

async function computedByWebDriver(page) {
  const key = 'element-6066-11e4-a52e-4f735466cecf';
  const computed = async (element) => {
    const id = element[key];
    return { label: await page.command('GET', '/element/' + id + '/computedlabel'),
             role: await page.command('GET', '/element/' + id + '/computedrole') };
  };
  // Every element that Tab or a script can focus and that the tree shows.
  const focusable = await page.command('POST', '/elements', {
    using: 'css selector', value: 'button, a[href], input, select, textarea, [tabindex]:not([aria-hidden=true])' });
  const nodes = await Promise.all(focusable.map(computed));
  const live = await page.command('POST', '/elements', { using: 'css selector', value: '[aria-live=polite]' });
  return {
    focusable: nodes.length,
    unnamed: nodes.filter((n) => !n.label).map((n) => n.role),
    focused: (await computed(await page.command('GET', '/element/active'))).label,
    live: (await Promise.all(live.map(computed))).map((n) => n.role),
  };
}

test('a lesson from the keyboard: the live region says each step, every focusable node has a name', async (t) => {
  const browser = await lib.launch();
  try {
    const { page, seen } = await lib.openLesson(browser);
    const tree = lib.can(t, 'accessibility');
    const shots = [];
    await lib.runSteps(page, steps, async (name) => {
      shots.push(name);
      assert.deepStrictEqual(await heard(page), told[name], name);
      if (!tree) return;
      const ax = await accessibility(page);
      assert.deepStrictEqual(ax.unnamed, [], name + ': focusable nodes without a name');
      assert.ok(ax.focusable >= 1, name + ': nothing focusable in the tree');
      assert.strictEqual(ax.focused, told[name][1], name + ': the tree\'s focus');
      assert.ok(ax.live.includes('status'), name + ': no polite live region');
    });
    assert.deepStrictEqual(shots, Object.keys(told));
    // The tip strip's words, when the pointer shows them.
    await lib.move(page, 95, 459);
    assert.strictEqual((await heard(page))[0], '显示命题元素。');
    assert.deepStrictEqual(seen.errors, []);
  } finally {
    await lib.close(browser);
  }
});

// Focuses the lesson's button of that name, as a screen reader or Tab from the browser does.
async function focusNamed(page, name) {
  const found = await page.evaluate((n) => {
    const button = Array.from(document.querySelectorAll('#tavo-targets button')).find((b) => b.textContent === n);
    if (button) button.focus();
    return !!button;
  }, name);
  assert.ok(found, 'no button named ' + name);
}

test('a whole lesson through the page\'s buttons alone ends as the desktop ends it, then quits', async () => {
  // The desktop's frames of the keyboard lesson, with the browser build's JPEG decoder.
  const desktop = lib.desktopFrames(process.env.TAVO_DESKTOP_FRAMES_STB, steps);
  const browser = await lib.launch();
  try {
    const { page, seen } = await lib.openLesson(browser);
    // Each button focused, then its key; a screen reader's own activation comes as a click.
    const lesson = [
      ['命题与充分必要条件，开始上课', 'Enter'], ['元素库', 'Space'], ['条件 x=0', 'Enter'], ['P格，空', 'Space'],
      ['条件 xy=0', 'Enter'], ['Q格，空', 'Enter'], ['真命题', 'Enter'], ['P⇒Q的判断格（x=0 ⇒ xy=0），空', 'Space'],
      ['真命题，在P⇒Q的判断格，判断正确', 'Enter'], ['Q⇒P的判断格（xy=0 ⇒ x=0），空', 'Enter'], ['假命题', 'click'],
      ['Q⇒P的判断格（xy=0 ⇒ x=0），真命题，判断错误', 'click'], ['充分非必要条件', 'Enter'], ['关系格，空', 'Enter'],
    ];
    for (const [name, how] of lesson) {
      await focusNamed(page, name);
      if (how === 'click') await page.evaluate(() => document.activeElement.click());
      else await lib.key(page, how);
    }
    assert.strictEqual((await heard(page))[0], '充分非必要条件 放入关系格，判断正确。');
    assert.ok((await lib.frame(page)).equals(desktop('end')), 'the last frame differs from the desktop\'s');
    await focusNamed(page, '退出');
    await lib.key(page, 'Enter');
    await page.waitForSelector('#ended');
    const ended = await page.evaluate(() => [document.getElementById('tavo-said').textContent, document.activeElement.textContent]);
    assert.deepStrictEqual(ended, ['本课已结束。', '重新开始']);
    assert.deepStrictEqual(seen.errors, []);
  } finally {
    await lib.close(browser);
  }
});

test('in the mode 讲解 the live region says the explanation too', async () => {
  const browser = await lib.launch();
  try {
    const { page } = await lib.openLesson(browser, undefined, '#explain');
    await focusNamed(page, '命题与充分必要条件，开始上课');
    await lib.key(page, 'Enter');
    assert.strictEqual((await heard(page))[0], '请先单击"元素库"显示命题元素。讲解模式：答错时会说明原因。');
    for (const [name, how] of [['元素库', 'Enter'], ['条件 x=0', 'Enter'], ['P格，空', 'Enter'], ['条件 x=0，在P格', 'Enter']]) {
      await focusNamed(page, name);
      await lib.key(page, how);
    }
    await focusNamed(page, 'Q格，空');
    await lib.key(page, 'Enter');
    assert.strictEqual((await heard(page))[0], 'x=0 放回原处。p 和 q 不能是同一个条件。');
  } finally {
    await lib.close(browser);
  }
});
