// The browser backend's page side: the canvas, its fit to the page, pointer and key events, full
// screen. Each event is handed to the program and handled at once (Module.tavoPump).
var TavoWeb = {
  // A whole factor of device pixels is taken when it shows the lesson at least this share of
  // the largest size that fits: every pixel sharp matters more than the last fifth of the size.
  wholeShare: 0.8,
  // The pointer event kinds of tavo_web_pointer.
  kinds: { move: 0, press: 1, release: 2, leave: 3, cancel: 4 },

  canvas: null,
  context: null,
  stage: null,
  // The lesson's own pixels, RGBA, as the program presents them; the canvas on the page shows
  // them at a whole factor.
  image: null,
  // Rows of the frame enlarged by that factor on their way to the canvas, a band at a time; and
  // a canvas of the frame at its own size, which the browser enlarges for a large part.
  band: null,
  frame: null,
  frameContext: null,
  width: 0,
  height: 0,
  // Pixels of the canvas's store per lesson pixel (see fit).
  backing: 0,
  // The canvas's box in CSS pixels from the page's top left, as fit() placed it: the stage is
  // fixed over the whole page, so this is where pointer events land, without asking the page to
  // lay itself out again at every move.
  box: { left: 0, top: 0, width: 1, height: 1 },
  // Whether the program has presented a frame yet: before it, the cleared canvas is right.
  presented: false,
  hand: -1,
  // The buttons the lesson was told are down, as the DOM's buttons bits (1 left, 2 right, 4 middle).
  held: 0,
  // For screen readers: a layer of buttons over the canvas, one for each target the lesson's
  // keyboard reaches, by the target's id; the live region that says what happened; and a mark
  // that the page itself is moving the focus, which the lesson need not be told of.
  layer: null,
  targets: {},
  said: null,
  focusing: false,

  open: function (width, height) {
    var canvas = document.getElementById('tavo');
    if (!canvas) return 0;
    this.canvas = canvas;
    this.stage = canvas.parentElement;
    this.width = width;
    this.height = height;
    this.image = new ImageData(width, height);
    // Every change reaches the canvas as pixels, never as a drawing: a canvas kept in memory takes
    // them at once, where a canvas kept by the graphics card (WebKit's) waits for the card at each.
    this.context = canvas.getContext('2d', { alpha: false, willReadFrequently: true });
    this.frame = document.createElement('canvas');
    this.frame.width = width;
    this.frame.height = height;
    this.frameContext = this.frame.getContext('2d', { alpha: false, willReadFrequently: true });
    canvas.style.transformOrigin = '0 0';
    this.layer = document.getElementById('tavo-targets');
    this.said = document.getElementById('tavo-said');
    this.listen();
    this.fit();
    return 1;
  },

  // Only the changed rectangle is converted and shown. The program's pixels are 0x00RRGGBB
  // words; the image's, RGBA bytes, are 0xFFBBGGRR words on every engine's little-endian machine.
  present: function (pixels, pitch, left, top, right, bottom) {
    var words = HEAPU32;
    var frame = new Uint32Array(this.image.data.buffer);
    var width = this.width;
    for (var y = top; y < bottom; y++) {
      var from = (pixels >> 2) + y * pitch + left;
      var to = y * width + left;
      for (var x = left; x < right; x++) {
        var p = words[from++];
        frame[to++] = 0xFF000000 | ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
      }
    }
    this.presented = true;
    this.show(left, top, right, bottom);
    // The page around the lesson takes the colour of the picture's corner.
    if (left === 0 && top === 0) {
      var data = this.image.data;
      var colour = 'rgb(' + data[0] + ',' + data[1] + ',' + data[2] + ')';
      if (this.stage.style.backgroundColor !== colour) this.stage.style.backgroundColor = colour;
    }
  },

  // Lesson rows enlarged at a time: a part of a drag fits in one band.
  bandRows: 32,
  // A part of at least this share of the frame is enlarged by the browser: the page's own loop
  // is quicker for a small part, but a whole frame, the first above all, is quicker drawn.
  drawnShare: 1 / 4,

  // Puts part of the frame into the canvas on the page, each pixel a square of the store's
  // factor. The band holds the rows at the places they have in the canvas, so that each row of
  // the part is enlarged once and copied down for the rest of its square.
  show: function (left, top, right, bottom) {
    var k = this.backing, w = right - left, h = bottom - top;
    // A store at the lesson's own size takes the frame's pixels as they are.
    if (k === 1) {
      this.context.putImageData(this.image, 0, 0, left, top, w, h);
      return;
    }
    if (w * h >= this.drawnShare * this.width * this.height) {
      this.frameContext.putImageData(this.image, 0, 0, left, top, w, h);
      this.context.drawImage(this.frame, left, top, w, h, left * k, top * k, w * k, h * k);
      return;
    }
    var from = new Uint32Array(this.image.data.buffer);
    var to = new Uint32Array(this.band.data.buffer), stride = this.band.width;
    for (var y0 = top; y0 < bottom; y0 += this.bandRows) {
      var y1 = Math.min(bottom, y0 + this.bandRows);
      for (var y = y0; y < y1; y++) {
        var row = (y - y0) * k * stride, i = y * this.width + left, o = row + left * k;
        for (var x = left; x < right; x++) {
          var p = from[i++];
          for (var j = 0; j < k; j++) to[o++] = p;
        }
        for (j = 1; j < k; j++) to.copyWithin(row + j * stride + left * k, row + left * k, row + right * k);
      }
      this.context.putImageData(this.band, 0, y0 * k, left * k, 0, w * k, (y1 - y0) * k);
    }
  },

  // The lesson's targets as buttons, each over its rectangle, in the lesson's order; the focus
  // follows the lesson's ring onto the button of the focused target. Each button keeps its
  // element while its target lasts, so a screen reader's place in the page is not lost.
  describe: function (text) {
    var self = this, lines = text.split('\n'), focused = lines.shift(), seen = {};
    lines.forEach(function (line, i) {
      var f = line.split('\t'), id = f[0], button = self.targets[id];
      if (!button) button = self.targets[id] = self.targetButton(id);
      seen[id] = true;
      var style = button.style;
      style.left = (100 * f[1]) / self.width + '%';
      style.top = (100 * f[2]) / self.height + '%';
      style.width = (100 * (f[3] - f[1])) / self.width + '%';
      style.height = (100 * (f[4] - f[2])) / self.height + '%';
      if (button.textContent !== f[5]) button.textContent = f[5];
      // Moving the focused element would take the focus from it: only what is out of place moves.
      if (self.layer.children[i] !== button) self.layer.insertBefore(button, self.layer.children[i] || null);
    });
    Object.keys(this.targets).forEach(function (id) {
      if (seen[id]) return;
      self.targets[id].remove();
      delete self.targets[id];
    });
    // Tab from outside the lesson comes in on the focused target, or else the first.
    var current = this.targets[focused] || this.layer.firstChild;
    Array.prototype.forEach.call(this.layer.children, function (b) { b.tabIndex = b === current ? 0 : -1; });
    var active = document.activeElement;
    var ours = !active || active === document.body || active === this.canvas || this.layer.contains(active);
    if (this.targets[focused] && active !== current && ours) {
      this.focusing = true;
      current.focus({ preventScroll: true });
      this.focusing = false;
    }
  },

  targetButton: function (id) {
    var self = this, button = document.createElement('button');
    button.type = 'button';
    button.addEventListener('focus', function () {
      if (self.focusing) return;
      Module._tavo_web_focus(Number(id));
      Module.tavoPump();
    });
    // A screen reader's activation comes as a click, with no key: the target is used as Enter
    // uses it. Enter and Space themselves reach the lesson as keys and make no click.
    button.addEventListener('click', function (e) {
      e.preventDefault();
      Module._tavo_web_focus(Number(id));
      self.key('Enter', [0, 0, 0], false, false);
      self.key('Enter', [0, 0, 0], false, true);
      Module.tavoPump();
    });
    return button;
  },

  // Says text in the live region. The same words again are still news: a no-break space
  // toggled at the end makes them a change.
  announce: function (text) {
    if (this.said.textContent === text) text += '\u00a0';
    this.said.textContent = text;
  },

  // A key to the lesson; true when the lesson uses it.
  key: function (name, modifiers, repeat, up) {
    return Module.ccall('tavo_web_key', 'number', ['string', 'number', 'number', 'number', 'number', 'number'],
                        [name].concat(modifiers, [repeat, up])) !== 0;
  },

  // Set only when it changes: the program asks at every move.
  setCursor: function (hand) {
    if (hand === this.hand) return;
    this.hand = hand;
    this.canvas.style.cursor = hand ? 'pointer' : 'default';
  },

  fullScreen: function () {
    return document.fullscreenElement === this.stage ? 1 : 0;
  },

  setFullScreen: function (on) {
    if (on && !document.fullscreenElement && this.stage.requestFullscreen)
      this.stage.requestFullscreen().catch(function () {});
    else if (!on && document.fullscreenElement) document.exitFullscreen().catch(function () {});
  },

  // The lesson as large as fits the stage both ways, counted in the screen's own pixels. Where a
  // whole factor of device pixels reaches the share above, it shows at that factor, every pixel
  // sharp. Otherwise it fills the fit from a canvas drawn at the next whole factor up, which the
  // browser smooths down: strokes stay whole pixels wide before the one smoothing step, so the
  // characters stay crisp where a smoothed enlargement would blur them. Centred on whole device
  // pixels either way.
  fit: function () {
    var ratio = window.devicePixelRatio || 1;
    var roomWidth = Math.floor(this.stage.clientWidth * ratio);
    var roomHeight = Math.floor(this.stage.clientHeight * ratio);
    var most = Math.min(roomWidth / this.width, roomHeight / this.height);
    var whole = Math.floor(most);
    var sharp = whole >= 1 && whole >= this.wholeShare * most;
    var width = sharp ? this.width * whole : Math.min(roomWidth, Math.round(this.width * most));
    var height = sharp ? this.height * whole : Math.min(roomHeight, Math.round(this.height * most));
    this.box = { left: Math.floor((roomWidth - width) / 2) / ratio, top: Math.floor((roomHeight - height) / 2) / ratio,
                 width: width / ratio, height: height / ratio };
    var layer = this.layer.style;
    ['width', 'height', 'left', 'top'].forEach(function (side) { layer[side] = this.box[side] + 'px'; }, this);
    // The canvas's store holds the lesson at a whole factor. A sharp lesson keeps it at its own
    // size where its factor is a whole number of CSS pixels, which the browser enlarges exactly
    // (a smaller store costs less at each change: Firefox copies all of it after each frame it
    // shows), and at the factor in device pixels otherwise. It is laid out a CSS pixel to each
    // pixel of the store, then moved and scaled onto its device pixels: a browser that paints the
    // canvas with the page (WebKit, for one kept in memory) snaps its box to whole CSS pixels, and
    // the transform carries that box exactly. A canvas the browser smooths down is laid out in its box.
    var style = this.canvas.style, box = this.box;
    var backing = !sharp ? Math.max(1, Math.ceil(most)) : Number.isInteger(whole / ratio) ? 1 : whole;
    style.left = (sharp ? 0 : box.left) + 'px';
    style.top = (sharp ? 0 : box.top) + 'px';
    style.width = (sharp ? this.width * backing : box.width) + 'px';
    style.height = (sharp ? this.height * backing : box.height) + 'px';
    style.transform = sharp ? 'translate(' + box.left + 'px,' + box.top + 'px) scale(' + whole / backing / ratio + ')' : 'none';
    style.imageRendering = sharp ? 'pixelated' : 'auto';
    if (backing === this.backing) return;
    this.backing = backing;
    this.canvas.width = this.width * backing;
    this.canvas.height = this.height * backing;
    this.band = new ImageData(this.width * backing, this.bandRows * backing);
    this.context.imageSmoothingEnabled = false;
    if (this.presented) this.show(0, 0, this.width, this.height);
  },

  // A zoom or a move to another screen changes the device pixel ratio, not always the size.
  watchRatio: function () {
    var self = this;
    var query = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    var changed = function () {
      query.removeEventListener('change', changed);
      self.fit();
      self.watchRatio();
    };
    query.addEventListener('change', changed);
  },

  // The lesson's pixel under a pointer event, from the canvas's box on screen.
  point: function (e) {
    var box = this.box;
    return [Math.floor(((e.clientX - box.left) * this.width) / box.width),
            Math.floor(((e.clientY - box.top) * this.height) / box.height)];
  },

  // The DOM's buttons bit of a DOM button number.
  bit: function (button) {
    return button === 2 ? 2 : button === 1 ? 4 : 1;
  },

  // Shift, Ctrl and Alt held with an event, 1 or 0 each; the Meta key counts as Alt.
  modifiers: function (e) {
    return [e.shiftKey ? 1 : 0, e.ctrlKey ? 1 : 0, e.altKey || e.metaKey ? 1 : 0];
  },

  // The pointer kinds of tavo_web_pointer; anything else counts as a mouse.
  pointers: { mouse: 0, touch: 1, pen: 2 },

  send: function (kind, e, button) {
    var p = e ? this.point(e) : [0, 0], m = e ? this.modifiers(e) : [0, 0, 0];
    var pointer = (e && this.pointers[e.pointerType]) || 0;
    Module._tavo_web_pointer(kind, p[0], p[1], button > 0 ? button : 0, m[0], m[1], m[2], pointer);
  },

  press: function (e, button) {
    this.held |= this.bit(button);
    this.send(this.kinds.press, e, button);
  },

  release: function (e, button) {
    this.held &= ~this.bit(button);
    this.send(this.kinds.release, e, button);
  },

  // The held press ends without its release: the element it carries goes back. For a touch the
  // browser cancels, the page losing the focus or being hidden, and a pointer that comes back
  // with its buttons up while the lesson still counts one held.
  cancel: function () {
    if (!this.held) return;
    this.held = 0;
    this.send(this.kinds.cancel, null, 0);
    Module.tavoPump();
  },

  listen: function () {
    var self = this, canvas = this.canvas;
    // The lesson has one pointer, as the desktop has one mouse: a second finger is not another press.
    canvas.addEventListener('pointerdown', function (e) {
      e.preventDefault();
      if (!e.isPrimary) return;
      // A press begins with every button up: one the lesson still counts was lost.
      if (self.held) self.cancel();
      canvas.focus();
      // Like the desktop's mouse capture: the rest of the press comes here wherever it goes.
      canvas.setPointerCapture(e.pointerId);
      // A finger or pen has no hover: it arrives where it presses.
      if (e.pointerType !== 'mouse') self.send(self.kinds.move, e, 0);
      self.press(e, e.button);
      Module.tavoPump();
    });
    canvas.addEventListener('pointermove', function (e) {
      if (!e.isPrimary) return;
      if (self.held && e.buttons === 0) self.cancel();
      // A mouse button pressed or let go while another is held comes as a move with its button.
      if (e.button >= 0 && e.pointerType === 'mouse') {
        if (e.buttons & self.bit(e.button)) self.press(e, e.button);
        else self.release(e, e.button);
      } else {
        self.send(self.kinds.move, e, 0);
      }
      Module.tavoPump();
    });
    canvas.addEventListener('pointerup', function (e) {
      if (!e.isPrimary) return;
      self.release(e, e.button);
      Module.tavoPump();
    });
    canvas.addEventListener('pointercancel', function (e) {
      if (e.isPrimary) self.cancel();
    });
    canvas.addEventListener('pointerover', function (e) {
      if (!e.isPrimary) return;
      if (self.held && e.buttons === 0) self.cancel();
      // WebKit sends a mouse that lets go over the lesson out and back in with no move: where it
      // comes back is where it is, as a window that the mouse enters learns it on the desktop.
      if (e.pointerType === 'mouse') {
        self.send(self.kinds.move, e, 0);
        Module.tavoPump();
      }
    });
    canvas.addEventListener('pointerleave', function (e) {
      if (!e.isPrimary || canvas.hasPointerCapture(e.pointerId)) return;
      self.send(self.kinds.leave, e, 0);
      Module.tavoPump();
    });
    window.addEventListener('blur', function () { self.cancel(); });
    document.addEventListener('visibilitychange', function () {
      if (document.hidden) self.cancel();
    });
    canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    ['keydown', 'keyup'].forEach(function (type) {
      document.addEventListener(type, function (e) {
        if (!self.canvas.isConnected) return;
        if (self.key(e.key, self.modifiers(e), e.repeat, type === 'keyup')) e.preventDefault();
        Module.tavoPump();
      });
    });
    window.addEventListener('resize', function () { self.fit(); });
    this.watchRatio();
    document.addEventListener('fullscreenchange', function () {
      self.fit();
      Module._tavo_web_expose();
      Module.tavoPump();
    });
  }
};

// The program asks for its board picture's file times at every pointer move. The page's file
// system finds a file by taking its path apart anew at each call, which costs more than all the
// rest of the question: the file a path names is kept instead, until anything that could make
// the path name another file (or none) happens. A file's times and size are still read at
// every call, so a file written in place is seen at once.
var TavoFiles = {
  named: new Map(),

  keep: function () {
    var named = this.named, stat = FS.stat;
    FS.stat = function (path, dontFollow) {
      if (dontFollow || typeof path !== 'string') return stat.apply(this, arguments);
      var node = named.get(path);
      if (!node) {
        node = FS.lookupPath(path, { follow: true }).node;
        if (!node || !node.node_ops.getattr) return stat.apply(this, arguments);
        named.set(path, node);
      }
      return node.node_ops.getattr(node);
    };
    ['mknod', 'mkdir', 'symlink', 'rename', 'rmdir', 'unlink', 'chmod', 'chdir', 'mount', 'unmount'].forEach(function (name) {
      var change = FS[name];
      if (typeof change !== 'function') return;
      FS[name] = function () {
        named.clear();
        return change.apply(this, arguments);
      };
    });
  }
};
Module.preRun = [].concat(Module.preRun || [], function () { TavoFiles.keep(); });
