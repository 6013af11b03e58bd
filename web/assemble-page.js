// Writes the one-file page: the template with the compiled program inline.
'use strict';
const fs = require('fs');
const [template, script, out] = process.argv.slice(2);
const code = fs.readFileSync(script, 'utf8');
if (/<\/script/i.test(code)) throw new Error(script + ' would end the inline script early');
const page = fs.readFileSync(template, 'utf8').split('@TAVO_SCRIPT@');
if (page.length !== 2) throw new Error(template + ' needs one @TAVO_SCRIPT@');
fs.writeFileSync(out, page[0] + code + page[1]);
