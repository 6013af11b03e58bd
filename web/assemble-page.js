// Writes the one-file page: the template with the compiled program inline and the program's
// icon as a data: URL, so that the page asks for nothing.
'use strict';
const fs = require('fs');
const [template, script, icon, out] = process.argv.slice(2);
const code = fs.readFileSync(script, 'utf8');
if (/<\/script/i.test(code)) throw new Error(script + ' would end the inline script early');
let page = fs.readFileSync(template, 'utf8');
for (const [mark, text] of [['@TAVO_ICON@', 'data:image/png;base64,' + fs.readFileSync(icon).toString('base64')],
                            ['@TAVO_SCRIPT@', code]]) {
  const parts = page.split(mark);
  if (parts.length !== 2) throw new Error(template + ' needs one ' + mark);
  page = parts[0] + text + parts[1];
}
fs.writeFileSync(out, page);
