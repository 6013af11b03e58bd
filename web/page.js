// The lesson's page around the program: each event handled at once, the help in a new tab,
// the mode 讲解 asked for by the address, its record kept in the local storage and handed out as
// a download, and the note that replaces the canvas when the lesson ends.
// Marks for measuring the start (bench/web-bench.js): the script begins, the program is ready.
performance.mark('tavo-script');
var TavoPage = {
  ended: false,
  // The help tab is this same page with the help page's path after this mark.
  helpMark: '#help=',

  // The address ends in #explain or #讲解, written out or URL-encoded.
  explainAsked: function () {
    var hash = location.hash;
    try { hash = decodeURIComponent(hash); } catch (e) {}
    return hash === '#explain' || hash === '#讲解';
  },

  // The local storage as BrowserPageStorage reads it: read gives the value's length in UTF-8
  // bytes (-1 for none, or a storage that cannot be read) and keeps the bytes for takeRead, which
  // copies them into the program's memory.
  readBytes: null,
  read: function (name) {
    var value = null;
    try { value = localStorage.getItem(name); } catch (e) {}
    if (value === null) return -1;
    TavoPage.readBytes = new TextEncoder().encode(value);
    return TavoPage.readBytes.length;
  },
  takeRead: function (at) {
    HEAPU8.set(TavoPage.readBytes, at);
    TavoPage.readBytes = null;
  },
  // 1 when kept; 0 when the storage is full or not allowed.
  write: function (name, text) {
    try {
      localStorage.setItem(name, text);
      return 1;
    } catch (e) {
      return 0;
    }
  },
  // Offers the bytes as a file to download, from a link the page clicks at once: the program runs
  // inside the pupil's own click or key, which lets a page start a download.
  offer: function (name, bytes) {
    try {
      var url = URL.createObjectURL(new Blob([bytes], { type: 'text/csv;charset=utf-8' }));
      var link = document.createElement('a');
      link.href = url;
      link.download = name;
      link.style.display = 'none';
      document.body.appendChild(link);
      link.click();
      link.remove();
      // The browser has read the bytes long before; the URL goes with them.
      setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
      return 1;
    } catch (e) {
      return 0;
    }
  },

  pump: function () {
    if (TavoPage.ended) return;
    if (Module._tavo_pump()) TavoPage.end();
  },

  end: function () {
    TavoPage.ended = true;
    var stage = document.getElementById('stage');
    var note = document.createElement('p');
    note.id = 'ended';
    note.appendChild(document.createTextNode('本课已结束。'));
    var again = document.createElement('a');
    again.href = location.href.split('#')[0];
    again.textContent = '重新开始';
    // Asked for the mode, the lesson starts again in it: a link to the address the page stands at
    // would only move to its anchor, so the page is loaded again instead.
    if (TavoPage.explainAsked()) {
      again.href = location.href;
      again.addEventListener('click', function (e) {
        e.preventDefault();
        location.reload();
      });
    }
    note.appendChild(again);
    if (document.fullscreenElement) document.exitFullscreen().catch(function () {});
    stage.replaceWith(note);
    // The reader hears the end, and the focus, whose button went with the lesson, comes to the link.
    TavoWeb.announce(note.firstChild.textContent);
    again.focus();
  },

  // The help opens in a new tab of this same file, which reads the pages from its own embedded
  // data: it needs nothing of the lesson's tab, so it goes on working, reloads included, once
  // that tab is closed (a blob: URL would die with it).
  openHelp: function (path) {
    window.open(location.href.split('#')[0] + TavoPage.helpMark + encodeURIComponent(path), '_blank');
  },

  // The help page's path when this page was opened as the help tab, else null.
  helpPath: function () {
    var hash = location.hash;
    if (hash.indexOf(TavoPage.helpMark) !== 0) return null;
    var path = decodeURIComponent(hash.substring(TavoPage.helpMark.length));
    return path.charAt(0) === '/' ? path : '/' + path;
  },

  // Shows the help pages of the embedded data in place of the lesson. Links between them swap
  // the page in this document, and the address keeps the page shown, for a reload.
  showHelp: function (path) {
    var slash = path.lastIndexOf('/');
    var folder = path.substring(0, slash), first = path.substring(slash + 1);
    var files = {};
    FS.readdir(folder).forEach(function (name) {
      if (/\.(html|css)$/.test(name)) files[name] = FS.readFile(folder + '/' + name, { encoding: 'utf8' });
    });
    function show(name, anchor) {
      if (!(name in files)) return false;
      var doc = new DOMParser().parseFromString(files[name], 'text/html');
      doc.querySelectorAll('link[rel=stylesheet]').forEach(function (link) {
        var style = doc.createElement('style');
        style.textContent = files[link.getAttribute('href')] || '';
        link.replaceWith(style);
      });
      document.replaceChild(document.adoptNode(doc.documentElement), document.documentElement);
      document.documentElement.setAttribute('data-page', name);
      history.replaceState(null, '', TavoPage.helpMark + encodeURIComponent(folder + '/' + name));
      var target = anchor && document.getElementById(anchor);
      if (target) target.scrollIntoView(); else window.scrollTo(0, 0);
      return true;
    }
    document.addEventListener('click', function (e) {
      var link = e.target.closest && e.target.closest('a[href]');
      if (!link) return;
      var href = link.getAttribute('href'), hash = href.indexOf('#');
      var name = hash < 0 ? href : href.substring(0, hash), anchor = hash < 0 ? '' : href.substring(hash + 1);
      if (name === '') name = document.documentElement.getAttribute('data-page');
      if (show(name, anchor)) e.preventDefault();
    }, true);
    if (!show(first, '')) show('index.html', '');
  }
};

// The compiled program, gzipped as base64 in the page (TavoProgram), is unpacked by the
// browser's own DecompressionStream and compiled as it streams out: no request, and a page a
// sixth of the program's size.
Module.instantiateWasm = function (imports, done) {
  var bytes;
  if (Uint8Array.fromBase64) {
    bytes = Uint8Array.fromBase64(TavoProgram);
  } else {
    var text = atob(TavoProgram);
    bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
  }
  var response = new Response(new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip')),
                              { headers: { 'Content-Type': 'application/wasm' } });
  var made = WebAssembly.instantiateStreaming ? WebAssembly.instantiateStreaming(response, imports)
    : response.arrayBuffer().then(function (program) { return WebAssembly.instantiate(program, imports); });
  made.then(function (result) {
    performance.mark('tavo-program');
    done(result.instance, result.module);
  }, abort);
  return {};
};

Module.tavoPump = TavoPage.pump;
Module.tavoOpenHelp = TavoPage.openHelp;
Module.tavoExplainAsked = TavoPage.explainAsked;
Module.tavoStarted = function () {
  TavoPage.firstFrame = performance.now();
  document.documentElement.setAttribute('data-tavo', 'running');
};

// As the help tab, the page starts the runtime for its file system only, not the lesson.
(function () {
  var help = TavoPage.helpPath();
  if (help === null) return;
  Module.noInitialRun = true;
  Module.onRuntimeInitialized = function () { TavoPage.showHelp(help); };
})();
