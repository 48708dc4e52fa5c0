// The package against afbreek, byte for byte: every word of a word list in
// word mode, a text as running text, and HTML documents.
//   node test/gelijk.js AFBREEK WOORDENLIJST TEKST DOCUMENT...
// TEXT may hold bytes that are no UTF-8: afbreken takes it as bytes.
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { basename } from 'node:path';

import { laad } from '../html.js';

const [afbreek, woordenlijst, tekstbestand, ...documenten] = process.argv.slice(2);
const kw = await laad();
let fouten = 0;

function afbreekUit(argumenten, invoer) {
  const r = spawnSync(afbreek, argumenten, { input: invoer, maxBuffer: 1 << 30 });
  if (r.error) throw r.error;
  return r.stdout;
}

function vergelijk(naam, verwacht, gekregen) {
  const a = Buffer.from(verwacht);
  const b = Buffer.from(gekregen);
  if (a.equals(b)) {
    console.log(`gelijk: ${naam} (${a.length} bytes)`);
    return;
  }
  fouten++;
  let i = 0;
  while (i < a.length && i < b.length && a[i] === b[i]) i++;
  const rond = (x) => JSON.stringify(x.subarray(Math.max(0, i - 40), i + 40).toString('utf8'));
  console.log(`VERSCHIL: ${naam} vanaf byte ${i}\n  afbreek: ${rond(a)}\n  pakket:  ${rond(b)}`);
}

// Word mode, as afbreek reads a clean list: one word a line.
const lijst = readFileSync(woordenlijst);
const woorden = lijst.toString('utf8').split('\n');
if (woorden.at(-1) === '') woorden.pop();
for (const [argumenten, opties] of [[[], {}], [['--separator=='], { scheiding: '=' }],
  [['--min-left=2', '--min-right=3'], { minLinks: 2, minRechts: 3 }]]) {
  const regels = [];
  for (const w of woorden) {
    const { afloop, deling } = kw.schrijfDeling(w, opties);
    regels.push(afloop === 'afgebroken' ? deling : kw.melding(afloop));
  }
  regels.push('');
  vergelijk(`woorden ${basename(woordenlijst)} ${argumenten.join(' ')}`, afbreekUit(argumenten, lijst), regels.join('\n'));
}

// Running text, the list itself and the text given.
const tekst = readFileSync(tekstbestand);
for (const [naam, invoer] of [[basename(tekstbestand), tekst], [basename(woordenlijst), lijst]]) {
  for (const [argumenten, opties] of [[[], {}], [['--separator=|', '--min-left=2', '--min-right=3'],
    { scheiding: '|', minLinks: 2, minRechts: 3 }], [['--caps'], { hoofdletters: true }]]) {
    vergelijk(`tekst ${naam} ${argumenten.join(' ')}`, afbreekUit(['--text', ...argumenten], invoer),
      kw.afbreken(new Uint8Array(invoer), opties));
  }
}
// And as a string.
vergelijk(`tekst ${basename(woordenlijst)} als string`, afbreekUit(['--text'], lijst), kw.afbreken(lijst.toString('utf8')));

// HTML documents in UTF-8. The package divides headings and titles as
// prose, which afbreek does with --divide-headings.
for (const pad of documenten) {
  const bytes = readFileSync(pad);
  for (const [argumenten, opties] of [[[], {}], [['--separator=-'], { scheiding: '-' }]]) {
    vergelijk(`html ${basename(pad)} ${argumenten.join(' ')}`, afbreekUit(['--html', '--divide-headings', ...argumenten, pad]),
      kw.afbrekenHtml(bytes.toString('utf8'), opties));
  }
}
process.exit(fouten === 0 ? 0 : 1);
