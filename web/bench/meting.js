// What the benchmark measures, the same in Node and in a browser: the word
// list word by word and in one call, for each library given: the best of
// four runs after one to warm up, in processor time, which other work on a
// shared machine hardly changes.

// One measurement per library and way of calling: a run over the list.
export function maakMetingen(bibliotheken, woorden) {
  const tekst = woorden.join('\n');
  const metingen = [];
  for (const [naam, b] of Object.entries(bibliotheken)) {
    for (const [soort, stap] of Object.entries(b.woord)) {
      metingen.push({
        naam, soort: `per woord: ${soort}`, stap: () => {
          let n = 0;
          for (const w of woorden) n += stap(w).length;
          return n;
        },
      });
    }
    metingen.push({ naam, soort: 'in één aanroep', stap: () => b.tekst(tekst).length });
  }
  return metingen;
}

// The libraries take turns, a run each, so that a busy spell on a shared
// machine falls on all of them alike; the first round warms up. `klok`
// gives milliseconds, `stap(i)` runs measurement i.
export async function rondes(aantal, namen, stap, klok, woorden) {
  const best = namen.map(() => Infinity);
  for (let ronde = 0; ronde < 5; ronde++) {
    for (let i = 0; i < aantal; i++) {
      const begin = await klok();
      await stap(i);
      const duur = (await klok()) - begin;
      if (ronde > 0) best[i] = Math.min(best[i], duur);
    }
  }
  return namen.map(({ naam, soort }, i) => ({ naam, soort, woordenPerSeconde: woorden / (best[i] / 1000) }));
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
        lettergrepen: (w) => kw.lettergrepen(w) ?? [],
      },
      tekst: (t) => kw.afbreken(t),
    },
    // Running text on the syllable rules, to show what the typographic
    // rules, the default for running text, add to one call.
    'kwistelaar (lettergrepen)': { woord: {}, tekst: (t) => kw.afbreken(t, { regels: 'lettergrepen' }) },
    hyphenopoly: { woord: { woord: (w) => hyphenopoly(w) }, tekst: (t) => hyphenopoly(t) },
    hyphen: { woord: { woord: (w) => hyphen(w) }, tekst: (t) => hyphen(t) },
  };
}
