// The package's syllables against the Python package's, token for token:
// every word of a word list, and the tokens (text between blanks) of the
// random text set, bytes that are no UTF-8 read as U+FFFD by both.
//   node test/python.js PYTHON PYTHONPATH WOORDENLIJST TEKST
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';

import { laad } from '../kwistelaar.js';

const [python, pad, woordenlijst, tekstbestand] = process.argv.slice(2);
const kw = await laad();
const decoder = new TextDecoder();
const tokens = [...decoder.decode(readFileSync(woordenlijst)).split('\n'),
  ...decoder.decode(readFileSync(tekstbestand)).split(/[ \n]+/)].filter((t) => t !== '');

// Python reads the tokens as JavaScript split them, and says per token what
// its lettergrepen, tel_lettergrepen without estimate and afloop give.
const script = `
import json, sys, kwistelaar
tokens = json.load(sys.stdin)
a = kwistelaar.Afbreker()
json.dump([a.per_woord("lettergrepen", tokens), a.per_woord("tel_lettergrepen", tokens, schatten=False),
           a.per_woord("afloop", tokens)], sys.stdout)
`;
const r = spawnSync(python, ['-c', script], {
  input: JSON.stringify(tokens), maxBuffer: 1 << 30, env: { ...process.env, PYTHONPATH: pad },
});
if (r.status !== 0) throw new Error(`${python}: ${r.stderr}`);
const [grepen, aantallen, aflopen] = JSON.parse(r.stdout);

let fouten = 0;
for (let i = 0; i < tokens.length; i++) {
  const t = tokens[i];
  const eigen = [kw.lettergrepen(t), kw.aantalLettergrepen(t), kw.afloop(t)];
  const van = [grepen[i], aantallen[i], aflopen[i]];
  if (JSON.stringify(eigen) === JSON.stringify(van)) continue;
  if (++fouten <= 20) console.log(`VERSCHIL: ${JSON.stringify(t)}\n  python: ${JSON.stringify(van)}\n  pakket: ${JSON.stringify(eigen)}`);
}
console.log(`${tokens.length} tokens, ${fouten} verschillen`);
process.exitCode = fouten === 0 ? 0 : 1;
