// The lesson's page around the program: each event handled at once, the help in a new tab,
// the mode 讲解 asked for by the address, and the note that replaces the canvas when the lesson
// ends.
var TavoPage = {
  ended: false,

  // The address ends in #explain or #讲解, written out or URL-encoded.
  explainAsked: function () {
    var hash = location.hash;
    try { hash = decodeURIComponent(hash); } catch (e) {}
    return hash === '#explain' || hash === '#讲解';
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
  },

  // The help pages of the embedded data as one document: a tab opened on a blob: URL follows
  // no link, so a script in it swaps the pages in place when a link between them is clicked.
  openHelp: function (path) {
    if (path.charAt(0) !== '/') path = '/' + path;
    var slash = path.lastIndexOf('/');
    var folder = path.substring(0, slash), first = path.substring(slash + 1);
    var files = {};
    FS.readdir(folder).forEach(function (name) {
      if (/\.(html|css)$/.test(name)) files[name] = FS.readFile(folder + '/' + name, { encoding: 'utf8' });
    });
    var html = '<!DOCTYPE html><html lang="zh-CN"><head><meta charset="utf-8"></head><body><script>' +
      'var files = ' + JSON.stringify(files).replace(/</g, '\\u003c') + ';\n(' + TavoPage.helpViewer.toString() +
      ')(' + JSON.stringify(first) + ');</scr' + 'ipt></body></html>';
    var url = URL.createObjectURL(new Blob([html], { type: 'text/html' }));
    window.open(url, '_blank');
  },

  // Runs inside the help tab.
  helpViewer: function (first) {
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
    show(first, '');
  }
};

Module.tavoPump = TavoPage.pump;
Module.tavoOpenHelp = TavoPage.openHelp;
Module.tavoExplainAsked = TavoPage.explainAsked;
Module.tavoStarted = function () {
  TavoPage.firstFrame = performance.now();
  document.documentElement.setAttribute('data-tavo', 'running');
};
