// Writes the one-file page: the template with the script inline, the compiled program inside it
// gzipped as base64 (page.js unpacks it), and the program's icon as a data: URL, so that the page
// asks for nothing. The program's pictures are most of its bytes and shrink to a seventh or so.
'use strict';
const fs = require('fs');
const zlib = require('zlib');
const [template, script, wasm, icon, out] = process.argv.slice(2);
const code = fs.readFileSync(script, 'utf8');
if (/<\/script/i.test(code)) throw new Error(script + ' would end the inline script early');
const program = zlib.gzipSync(fs.readFileSync(wasm), { level: 9 }).toString('base64');
let page = fs.readFileSync(template, 'utf8');
for (const [mark, text] of [['@TAVO_ICON@', 'data:image/png;base64,' + fs.readFileSync(icon).toString('base64')],
                            ['@TAVO_PROGRAM@', program],
                            ['@TAVO_SCRIPT@', code]]) {
  const parts = page.split(mark);
  if (parts.length !== 2) throw new Error(template + ' needs one ' + mark);
  page = parts[0] + text + parts[1];
}
fs.writeFileSync(out, page);
