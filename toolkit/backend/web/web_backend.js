// The browser backend's page side: the canvas, its scale, pointer and key events, full screen.
// Each event is handed to the program and handled at once (Module.tavoPump).
var TavoWeb = {
  canvas: null,
  stage: null,
  context: null,
  image: null,
  width: 0,
  height: 0,

  open: function (width, height) {
    var canvas = document.getElementById('tavo');
    if (!canvas) return 0;
    this.canvas = canvas;
    this.stage = canvas.parentElement;
    this.width = width;
    this.height = height;
    canvas.width = width;
    canvas.height = height;
    this.context = canvas.getContext('2d', { alpha: false });
    this.image = this.context.createImageData(width, height);
    this.listen();
    this.fit();
    return 1;
  },

  // Only the changed rectangle is converted and put on the canvas.
  present: function (pixels, pitch, left, top, right, bottom) {
    var data = this.image.data;
    var words = HEAPU32;
    var width = this.width;
    for (var y = top; y < bottom; y++) {
      var from = (pixels >> 2) + y * pitch + left;
      var to = (y * width + left) * 4;
      for (var x = left; x < right; x++) {
        var p = words[from++];
        data[to++] = (p >> 16) & 255;
        data[to++] = (p >> 8) & 255;
        data[to++] = p & 255;
        data[to++] = 255;
      }
    }
    this.context.putImageData(this.image, 0, 0, left, top, right - left, bottom - top);
  },

  setCursor: function (hand) {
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

  // The largest whole factor that fits; on a page narrower than the lesson, the page's width.
  fit: function () {
    var full = this.fullScreen();
    var room = full ? this.stage : document.documentElement;
    var w = room.clientWidth, h = full ? room.clientHeight : window.innerHeight;
    var factor = Math.max(1, Math.floor(Math.min(w / this.width, h / this.height)));
    var cssWidth = this.width * factor;
    if (w < this.width) cssWidth = w;
    // Whole factors keep every pixel sharp; shrunk, dropping whole rows would break the
    // characters apart, so the browser smooths instead.
    this.canvas.style.imageRendering = cssWidth < this.width ? 'auto' : '';
    this.canvas.style.width = cssWidth + 'px';
    this.canvas.style.height = (cssWidth * this.height) / this.width + 'px';
  },

  // The lesson's pixel under a pointer event, from the canvas's box on screen.
  point: function (e) {
    var box = this.canvas.getBoundingClientRect();
    return [Math.floor(((e.clientX - box.left) * this.width) / box.width),
            Math.floor(((e.clientY - box.top) * this.height) / box.height)];
  },

  // Shift, Ctrl and Alt held with an event, 1 or 0 each; the Meta key counts as Alt.
  modifiers: function (e) {
    return [e.shiftKey ? 1 : 0, e.ctrlKey ? 1 : 0, e.altKey || e.metaKey ? 1 : 0];
  },

  // The lesson has one pointer, as the desktop has one mouse: a second finger is not another press.
  pointer: function (kind, e) {
    if (!e.isPrimary) return;
    var p = this.point(e), m = this.modifiers(e);
    Module._tavo_web_pointer(kind, p[0], p[1], e.button < 0 ? 0 : e.button, m[0], m[1], m[2]);
  },

  listen: function () {
    var self = this, canvas = this.canvas;
    canvas.addEventListener('pointerdown', function (e) {
      e.preventDefault();
      if (!e.isPrimary) return;
      canvas.focus();
      // Like the desktop's mouse capture: the rest of the press comes here wherever it goes.
      canvas.setPointerCapture(e.pointerId);
      // A finger or pen has no hover: it arrives where it presses.
      if (e.pointerType !== 'mouse') self.pointer(0, e);
      self.pointer(1, e);
      Module.tavoPump();
    });
    [['pointermove', 0], ['pointerup', 2], ['pointercancel', 2]].forEach(function (pair) {
      canvas.addEventListener(pair[0], function (e) {
        self.pointer(pair[1], e);
        Module.tavoPump();
      });
    });
    canvas.addEventListener('pointerleave', function (e) {
      if (canvas.hasPointerCapture(e.pointerId)) return;
      self.pointer(3, e);
      Module.tavoPump();
    });
    canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    ['keydown', 'keyup'].forEach(function (type) {
      document.addEventListener(type, function (e) {
        if (!self.canvas.isConnected) return;
        var taken = Module.ccall('tavo_web_key', 'number',
                                 ['string', 'number', 'number', 'number', 'number', 'number'],
                                 [e.key].concat(self.modifiers(e), [e.repeat, type === 'keyup']));
        if (taken) e.preventDefault();
        Module.tavoPump();
      });
    });
    window.addEventListener('resize', function () { self.fit(); });
    document.addEventListener('fullscreenchange', function () {
      self.fit();
      Module._tavo_web_expose();
      Module.tavoPump();
    });
  }
};
