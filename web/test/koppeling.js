// The modules show the C header's functions, every one and nothing else
// but their memory and WASI's _initialize, and import nothing.
//   node test/koppeling.js include/kwistelaar/kwistelaar.h
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { test } from 'node:test';

const [kop] = process.argv.slice(2);
// Every declaration of the header's, whatever its line breaks and return type.
const functies = [...(await readFile(kop, 'utf8')).matchAll(/KWISTELAAR_API\s[^;(]*?\b(kw_\w+)\s*\(/g)]
  .map((m) => m[1]).sort();

test('the header declares functions', () => assert.ok(functies.includes('kw_afbreken') && functies.length > 20));

for (const naam of ['kwistelaar.wasm', 'kwistelaar-html.wasm']) {
  test(naam, async () => {
    const module = await WebAssembly.compile(await readFile(new URL(`../${naam}`, import.meta.url)));
    const uit = WebAssembly.Module.exports(module);
    assert.deepEqual(uit.filter((e) => e.kind !== 'function').map((e) => e.name), ['memory']);
    assert.deepEqual(uit.filter((e) => e.kind === 'function').map((e) => e.name).sort(),
      ['_initialize', ...functies].sort());
    assert.deepEqual(WebAssembly.Module.imports(module), []);
  });
}
