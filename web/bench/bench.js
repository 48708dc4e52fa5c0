// Kwistelaar against hyphenopoly and hyphen with their Dutch patterns, on
// Debian's Dutch word list: word by word and in one call, in Node and in
// headless Chromium, in one run. Prints a table for docs/web.md.
//   node bench/bench.js [WORDLIST] [CHROMIUM]
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { gzipSync } from 'node:zlib';

import hyphenopoly from 'hyphenopoly';

import { laad } from '../kwistelaar.js';
import { openChromium, start } from '../test/server.js';
import { bibliotheken, maakMetingen, rondes } from './meting.js';

const [lijst = '/usr/share/dict/dutch', chromiumPad = '/usr/bin/chromium'] = process.argv.slice(2);
const woorden = (await readFile(lijst, 'utf8')).split('\n').filter((w) => w !== '');
const map = new URL('..', import.meta.url);

const grootte = async (bestanden) => {
  const inhoud = Buffer.concat(await Promise.all(bestanden.map((b) => readFile(new URL(b, map)))));
  return `${(inhoud.length / 1024).toFixed(0)} KB, gzip -9 ${(gzipSync(inhoud, { level: 9 }).length / 1024).toFixed(1)} KB`;
};
console.log(`kwistelaar.wasm + kwistelaar.js: ${await grootte(['kwistelaar.wasm', 'kwistelaar.js'])}`);
console.log(`kwistelaar-html.wasm + kwistelaar.js + html.js: ${await grootte(['kwistelaar-html.wasm', 'kwistelaar.js', 'html.js'])}`);

const begin = performance.now();
const kw = await laad();
console.log(`laad() in Node: ${(performance.now() - begin).toFixed(1)} ms`);
const hyphenator = hyphenopoly.config({
  require: ['nl'],
  loader: async (bestand, patronen) => readFile(new URL(bestand, patronen)),
});
const hyphenopolyNl = await hyphenator.get('nl');
const { hyphenateSync } = createRequire(import.meta.url)('hyphen/nl');

const regels = [];
const neem = (omgeving, uitslag) => {
  for (const r of uitslag) regels.push({ omgeving, ...r });
};
const metingen = maakMetingen(bibliotheken(kw, hyphenopolyNl, hyphenateSync), woorden);
const processortijd = () => {
  const t = process.cpuUsage();
  return (t.user + t.system) / 1000;
};
neem('Node ' + process.version, await rondes(metingen.length, metingen, (i) => metingen[i].stap(), processortijd,
  woorden.length));

const { server, url } = await start(new URL('.', map).pathname);
const browser = await openChromium(chromiumPad);
try {
  const pagina = await browser.context.newPage();
  await pagina.goto(`${url}/leeg.html`);
  await pagina.addScriptTag({ url: '/node_modules/hyphen/hyphen.js' });
  await pagina.addScriptTag({ url: '/node_modules/hyphen/patterns/nl.js' });
  const uitslag = await pagina.evaluate(async (woorden) => {
    const { laad } = await import('/kwistelaar.js');
    const { maakMetingen, bibliotheken } = await import('/bench/meting.js');
    const { default: hyphenopoly } = await import('/node_modules/hyphenopoly/hyphenopoly.module.js');
    const begin = performance.now();
    const kw = await laad();
    const laadtijd = performance.now() - begin;
    const h = hyphenopoly.config({
      require: ['nl'],
      loader: async (bestand, patronen) => new Uint8Array(await (await fetch(new URL(bestand, patronen))).arrayBuffer()),
    });
    const hyphenopolyNl = await h.get('nl');
    const hyphen = window.createHyphenator(window.hyphenationPatternsNl);
    window.metingen = maakMetingen(bibliotheken(kw, hyphenopolyNl, hyphen), woorden);
    return { laadtijd, namen: window.metingen.map(({ naam, soort }) => ({ naam, soort })) };
  }, woorden);
  console.log(`laad() in Chromium: ${uitslag.laadtijd.toFixed(1)} ms`);
  // The processor time of the page's thread, as Chromium counts it.
  const cdp = await browser.context.newCDPSession(pagina);
  await cdp.send('Performance.enable', { timeDomain: 'threadTicks' });
  const draadtijd = async () => {
    const { metrics } = await cdp.send('Performance.getMetrics');
    return metrics.find((m) => m.name === 'ThreadTime').value * 1000;
  };
  neem(`Chromium ${browser.context.browser()?.version() ?? ''}`, await rondes(uitslag.namen.length, uitslag.namen,
    (i) => pagina.evaluate((i) => window.metingen[i].stap(), i), draadtijd, woorden.length));
} finally {
  await browser.sluit();
  server.close();
}

console.log(`\n${woorden.length} words of ${lijst}\n`);
console.log('| where | library | how | words/s |');
console.log('|---|---|---|---:|');
for (const r of regels) {
  console.log(`| ${r.omgeving} | ${r.naam} | ${r.soort} | ${(r.woordenPerSeconde / 1e6).toFixed(2)} M |`);
}
for (const omgeving of new Set(regels.map((r) => r.omgeving))) {
  const van = (naam, soort) => regels.find((r) => r.omgeving === omgeving && r.naam === naam && r.soort === soort).woordenPerSeconde;
  const h = van('hyphenopoly', 'per woord: woord');
  console.log(`\n${omgeving}: per word (schrijfDeling) ${(van('kwistelaar', 'per woord: schrijfDeling') / h).toFixed(2)}x hyphenopoly, ` +
    `(afbreekpunten) ${(van('kwistelaar', 'per woord: afbreekpunten') / h).toFixed(2)}x; in one call ` +
    `${(van('kwistelaar', 'in één aanroep') / van('hyphenopoly', 'in één aanroep')).toFixed(2)}x hyphenopoly, ` +
    `${(van('kwistelaar', 'in één aanroep') / van('hyphen', 'in één aanroep')).toFixed(2)}x hyphen; ` +
    `on the syllable rules ${(van('kwistelaar (lettergrepen)', 'in één aanroep') / van('hyphenopoly', 'in één aanroep')).toFixed(2)}x hyphenopoly`);
}
