// What the benchmark measures, the same in Node and in a browser: the word
// list word by word and in one call, for each library given. The best of
// three runs after one to warm up. In Node the clock is the process's
// processor time, which other work on a shared machine hardly changes; a
// browser has only the wall clock.

const klok = globalThis.process?.cpuUsage
  ? () => {
    const t = process.cpuUsage();
    return (t.user + t.system) / 1000;
  }
  : () => performance.now();

function beste(stap) {
  let best = Infinity;
  let som = 0;
  for (let i = 0; i < 4; i++) {
    const begin = klok();
    som += stap();
    const duur = klok() - begin;
    if (i > 0) best = Math.min(best, duur);
  }
  return { ms: best, som };
}

// bibliotheken: { naam: { woord(w) -> string|object, tekst(t) -> string } }
export function meet(bibliotheken, woorden) {
  const tekst = woorden.join('\n');
  const uit = [];
  for (const [naam, b] of Object.entries(bibliotheken)) {
    for (const [soort, stap] of Object.entries(b.woord)) {
      const r = beste(() => {
        let n = 0;
        for (const w of woorden) n += stap(w).length;
        return n;
      });
      uit.push({ naam, soort: `per woord: ${soort}`, woordenPerSeconde: woorden.length / (r.ms / 1000) });
    }
    const r = beste(() => b.tekst(tekst).length);
    uit.push({ naam, soort: 'in één aanroep', woordenPerSeconde: woorden.length / (r.ms / 1000) });
  }
  return uit;
}

// Kwistelaar, hyphenopoly and hyphen as the benchmark calls them: each with
// its defaults, and U+00AD where it puts a separator.
export function bibliotheken(kw, hyphenopoly, hyphen) {
  return {
    kwistelaar: {
      woord: {
        afbreekpunten: (w) => kw.afbreekpunten(w).plaatsen,
        schrijfDeling: (w) => kw.schrijfDeling(w, { scheiding: '\u00ad' }).deling,
        afbreken: (w) => kw.afbreken(w),
      },
      tekst: (t) => kw.afbreken(t),
    },
    hyphenopoly: { woord: { woord: (w) => hyphenopoly(w) }, tekst: (t) => hyphenopoly(t) },
    hyphen: { woord: { woord: (w) => hyphen(w) }, tekst: (t) => hyphen(t) },
  };
}
