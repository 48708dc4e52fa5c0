// The modules show the C header's functions, every one and nothing else
// but their memory and WASI's _initialize, and import nothing; what one
// cannot do says so with KW_NIET_INGEBOUWD.
//   node test/koppeling.js include/kwistelaar/kwistelaar.h
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { test } from 'node:test';

const [kop] = process.argv.slice(2);
// Every declaration of the header's, whatever its line breaks and return type.
const functies = [...(await readFile(kop, 'utf8')).matchAll(/KWISTELAAR_API\s[^;(]*?\b(kw_\w+)\s*\(/g)]
  .map((m) => m[1]).sort();

test('the header declares functions', () => assert.ok(functies.includes('kw_afbreken') && functies.length > 20));

const nietIngebouwd = 15;
const versie = JSON.parse(await readFile(new URL('../package.json', import.meta.url), 'utf8')).version;

for (const [naam, knopen] of [['kwistelaar.wasm', false], ['kwistelaar-html.wasm', true]]) {
  test(naam, async () => {
    const module = await WebAssembly.compile(await readFile(new URL(`../${naam}`, import.meta.url)));
    const namen = WebAssembly.Module.exports(module);
    assert.deepEqual(namen.filter((e) => e.kind !== 'function').map((e) => e.name), ['memory']);
    assert.deepEqual(namen.filter((e) => e.kind === 'function').map((e) => e.name).sort(),
      ['_initialize', ...functies].sort());
    assert.deepEqual(WebAssembly.Module.imports(module), []);

    const uit = (await WebAssembly.instantiate(module)).exports;
    uit._initialize();
    const vak = uit.kw_geheugen(64);
    assert.equal(uit.kw_nieuwe_afbreker(vak), 0);
    const a = new Uint32Array(uit.memory.buffer)[vak >>> 2];
    const tekst = (p) => {
      const b = new Uint8Array(uit.memory.buffer);
      return new TextDecoder().decode(b.subarray(p, b.indexOf(0, p)));
    };
    assert.equal(tekst(uit.kw_versie()), versie);
    // No file is opened and no document parsed; a text node is read where
    // HTML's character names are.
    const pad = uit.kw_geheugen(16);
    new Uint8Array(uit.memory.buffer).set(new TextEncoder().encode('eigen.txt\0'), pad);
    assert.equal(uit.kw_lees_uitzonderingsbestand(a, pad, 0), nietIngebouwd);
    assert.equal(uit.kw_afbreken_html(a, pad, 4, 0, 0, vak), nietIngebouwd);
    assert.equal(uit.kw_afbreken_html_naar(a, pad, 4, 0, 0), nietIngebouwd);
    // "eige" breaks once, for which no room is given.
    const teKlein = 4;
    assert.equal(uit.kw_knoopbreuken(a, pad, 4, pad, 4, 0, 0, vak), knopen ? teKlein : nietIngebouwd);
    assert.match(tekst(uit.kw_foutmelding(nietIngebouwd)), /WebAssembly/);
  });
}
