// The package's functions on tables of cases, the expected values as
// afbreek gives them.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { grootsteAantalKnopen, grootsteInvoer, laad } from '../html.js';
import { isNederlands, laad as laadKern, overgeslagen } from '../kwistelaar.js';
import { geenProza } from '../tabellen.js';

const kw = await laad();
// The tables the C++ library and the Python package are held to as well.
const tabellen = process.env.KWISTELAAR_TABELLEN ?? fileURLToPath(new URL('../../../tests', import.meta.url));
const leesTabel = async (naam) => (await readFile(`${tabellen}/${naam}`, 'utf8')).split('\n')
  .filter((regel) => regel !== '' && !regel.startsWith('#')).map((regel) => regel.split('\t'));

describe('one word', () => {
  const gevallen = [
    ['lettergrepen', 'afgebroken', 'let-ter-gre-pen', [3, 6, 9]],
    ['Zeeën', 'afgebroken', 'zee-en', [3]],
    ['IJsland', 'afgebroken', 'ij-sland', [2]],
    ['coördinatie', 'afgebroken', 'co-or-di-na-tie', [2, 4, 6, 8]],
    ['a', 'afgebroken', 'a', []],
    ['', 'afgebroken', '', []],
    ['café', 'onregelmatig', '', []],
    ['twee woorden', 'onregelmatig', '', []],
    ['a'.repeat(300), 'te_lang', '', []],
  ];
  for (const [woord, afloop, deling, plaatsen] of gevallen) {
    test(JSON.stringify(woord.slice(0, 20)), () => {
      assert.deepEqual(kw.schrijfDeling(woord), { afloop, deling });
      assert.deepEqual(kw.afbreekpunten(woord), { afloop, plaatsen });
    });
  }

  test('offsets count UTF-16 code units: e + U+0308 is one character of two', () => {
    assert.deepEqual(kw.afbreekpunten('coe\u0308rdinatie').plaatsen, [2, 5, 7, 9]);
    assert.deepEqual(kw.lettergrepen('coe\u0308rdinatie'), ['co', 'e\u0308r', 'di', 'na', 'tie']);
  });

  test('syllables and their count see the word whole', () => {
    assert.deepEqual(kw.lettergrepen('Zeeën', { minLinks: 4 }), ['Zee', 'ën']);
    assert.equal(kw.aantalLettergrepen('lettergrepen'), 4);
    assert.equal(kw.aantalLettergrepen('a'), 1);
    assert.equal(kw.aantalLettergrepen('café'), null);
    assert.equal(kw.lettergrepen('café'), null);
  });

  test('separator and minimums', () => {
    assert.equal(kw.schrijfDeling('ondertussen', { scheiding: '·' }).deling, 'on·der·tus·sen');
    assert.equal(kw.schrijfDeling('ondertussen', { scheiding: '' }).deling, 'ondertussen');
    assert.deepEqual(kw.afbreekpunten('ondertussen', { minLinks: 3, minRechts: 4 }).plaatsen, [5]);
    // The options of the last call do not stay, and a changed object counts anew.
    assert.deepEqual(kw.afbreekpunten('ondertussen').plaatsen, [2, 5, 8]);
    const o = { scheiding: '|' };
    assert.equal(kw.afbreken('ondertussen', o), 'on|der|tus|sen');
    o.scheiding = '=';
    o.minLinks = 3;
    assert.equal(kw.afbreken('ondertussen', o), 'onder=tus=sen');
  });

  test('the messages of afbreek', () => {
    assert.equal(kw.melding('onregelmatig'), 'Onregelmatig gespeld woord, niet afbreekbaar.');
    assert.equal(kw.melding('te_lang'), 'Woord te lang, niet afbreekbaar.');
    assert.throws(() => kw.melding('afgebroken'), RangeError);
  });

  test('wrong arguments are refused with a message', () => {
    assert.throws(() => kw.schrijfDeling(12), TypeError);
    assert.throws(() => kw.afbreekpunten('a', { minLinks: -1 }), /minLinks/);
    assert.throws(() => kw.afbreekpunten('a', { minRechts: 1.5 }), /minRechts/);
    assert.throws(() => kw.afbreken('a', { regels: 'engels' }), /regels/);
    assert.throws(() => kw.afbreken('a', { scheiding: 1 }), TypeError);
    assert.equal(kw.schrijfDeling('ondertussen', { regels: 'lettergrepen' }).deling, 'on-der-tus-sen');
  });
});

describe('kinds of break', () => {
  const tekens = { '-': 'binnen_deel', '|': 'naad', '<': 'na_voorvoegsel', '>': 'voor_achtervoegsel' };
  const tabel = [];
  test('the table of tests/breeksoorten.tsv', async () => {
    for (const [woord, deling] of await leesTabel('breeksoorten.tsv')) {
      const plaatsen = [];
      const soorten = [];
      let n = 0;
      for (const c of deling) {
        if (tekens[c]) {
          plaatsen.push(n);
          soorten.push(tekens[c]);
        } else n++;
      }
      tabel.push(woord);
      const o = { regels: 'typografisch' };
      assert.deepEqual(kw.breeksoorten(woord, o), { afloop: 'afgebroken', plaatsen, soorten }, woord);
      assert.deepEqual(kw.afbreekpunten(woord, o).plaatsen, plaatsen, woord);
    }
    assert.ok(tabel.length >= 5);
  });

  test('the syllable rules and the exceptions say nothing of parts', async () => {
    assert.deepEqual(kw.breeksoorten('ramen').soorten, ['onbekend']);
    const uitzonderingen = await kw.uitzonderingen('pro-gram-ma\n');
    assert.deepEqual(kw.breeksoorten('programma', { uitzonderingen }).soorten, ['uitzondering', 'uitzondering']);
    assert.deepEqual(kw.breeksoorten('café'), { afloop: 'onregelmatig', plaatsen: [], soorten: [] });
  });

  test('only the kinds chosen, in every call', async () => {
    const o = { scheiding: '-', soorten: ['naad'] };
    assert.equal(kw.afbreken('De bestuursvoorzitter, ramen.', o), 'De bestuurs-voorzitter, ramen.');
    assert.equal(kw.afbreken('Gevaarlijk', { scheiding: '-', soorten: 'na_voorvoegsel,voor_achtervoegsel' }), 'Ge-vaar-lijk');
    assert.deepEqual(kw.breuken('De plaatsvervanger', o), [9]);
    assert.equal(kw.afbrekenHtml('<h1>De plaatsvervanger</h1>', o), '<h1>De plaats-vervanger</h1>');
    assert.equal(kw.schrijfDeling('plaatsvervanger', { regels: 'typografisch', soorten: ['naad'] }).deling, 'plaats-vervanger');
    assert.deepEqual(kw.afbreekpunten('ramen', { soorten: [] }).plaatsen, []);
    assert.deepEqual(kw.lettergrepen('ramen', { soorten: [] }), ['ra', 'men']);
    // A list changed in place counts anew.
    const k = { scheiding: '-', soorten: ['naad'] };
    assert.equal(kw.afbreken('gevaarlijk', k), 'gevaarlijk');
    k.soorten.push('voor_achtervoegsel');
    assert.equal(kw.afbreken('gevaarlijk', k), 'gevaar-lijk');
    assert.equal(kw.afbreken('gevaarlijk', { scheiding: '-' }), 'ge-vaar-lijk');
    const uitzonderingen = await kw.uitzonderingen('pro-gram-ma\n');
    assert.equal(kw.afbreken('programma', { ...o, uitzonderingen }), 'programma');
    assert.equal(kw.afbreken('programma', { ...o, uitzonderingen, soorten: 'naad,uitzondering' }), 'pro-gram-ma');
  });

  test('a kind that is none is refused', () => {
    for (const soorten of ['naden', 'naad,', '', ['naad', 'x'], ['naad,na_voorvoegsel']])
      assert.throws(() => kw.afbreken('ramen', { soorten }), /soort/, JSON.stringify(soorten));
    assert.throws(() => kw.afbreken('ramen', { soorten: 3 }), TypeError);
    assert.throws(() => kw.afbreken('ramen', { soorten: [3] }), TypeError);
    assert.equal(kw.afbreken('ramen', { scheiding: '-' }), 'ra-men');
  });
});

describe('tokens', () => {
  const punt = '\u00b7';
  // Every break but those right after a hyphen, which running text leaves out.
  const lopend = (gemerkt) => gemerkt.replaceAll(`-${punt}`, '-').replaceAll(`\u2010${punt}`, '\u2010');
  const plaatsen = (gemerkt) => {
    const uit = [];
    let n = 0;
    for (const deel of gemerkt.split(punt).slice(0, -1)) uit.push(n += deel.length);
    return uit;
  };

  test('the table of tests/tokens.tsv', async () => {
    const rijen = await leesTabel('tokens.tsv');
    assert.ok(rijen.length >= 20);
    for (const [token, breuken, grepen, aantal, afloop] of rijen) {
      assert.equal(kw.afbreken(token, { scheiding: punt }), lopend(breuken), token);
      assert.deepEqual(kw.breuken(token), plaatsen(lopend(breuken)), token);
      const geschat = grepen === 'geschat';
      assert.deepEqual(kw.lettergrepen(token), geschat ? null : Number(aantal) ? grepen.split(punt) : [], token);
      assert.equal(kw.aantalLettergrepen(token), geschat ? null : Number(aantal), token);
      assert.equal(kw.afloop(token), afloop, token);
    }
  });

  test('syllables take the exceptions and the rules, not the minimums', async () => {
    const uitzonderingen = await kw.uitzonderingen('ca-fé\n');
    assert.deepEqual(kw.lettergrepen('(Café),', { uitzonderingen }), ['(Ca', 'fé),']);
    assert.deepEqual(kw.lettergrepen('Systeem', { regels: 'typografisch', minLinks: 5 }), ['Sys', 'teem']);
    assert.equal(kw.afloop('café', { uitzonderingen }), 'afgebroken');
  });
});

describe('language tags', () => {
  const blanco = { '\\t': '\t', '\\n': '\n', '\\r': '\r', '\\f': '\f' };
  test('the table of tests/talen.tsv', async () => {
    const rijen = await leesTabel('talen.tsv');
    assert.ok(rijen.length >= 10);
    for (const [geschreven, nl] of rijen) {
      const tag = geschreven.replace(/\\[tnrf]/g, (t) => blanco[t]);
      assert.equal(isNederlands(tag), nl === 'ja', JSON.stringify(tag));
      const p = `<p lang="${tag}">`;
      assert.equal(kw.afbrekenHtml(`${p}ramen</p>`, { scheiding: '-' }), `${p}${nl === 'ja' ? 'ra-men' : 'ramen'}</p>`,
        JSON.stringify(tag));
    }
  });
});

describe('running text', () => {
  const gevallen = [
    // Running text takes the typographic rules unless told otherwise.
    [{}, 'De assistent-leraar', 'De as\u00adsis\u00adtent-le\u00adraar'],
    [{ regels: 'lettergrepen' }, 'De assistent-leraar', 'De as\u00adsi\u00adstent-le\u00adraar'],
    [{ scheiding: '|' }, 'AOW GitHub www.voorbeeld.nl naam@domein.nl zon\u00adder ondertussen',
      'AOW GitHub www.voorbeeld.nl naam@domein.nl zon\u00adder on|der|tus|sen'],
    [{ scheiding: '|', hoofdletters: true }, 'De NAVO-vergadering ondertussen', 'De NA|VO-ver|ga|de|ring on|der|tus|sen'],
    [{ scheiding: '|', minLinks: 3, minRechts: 4 }, 'ondertussen', 'onder|tussen'],
    [{}, '', ''],
  ];
  for (const [opties, tekst, verwacht] of gevallen) {
    test(`${JSON.stringify(opties)} ${tekst.slice(0, 30)}`, () => {
      assert.equal(kw.afbreken(tekst, opties), verwacht);
      const b = kw.breuken(tekst, opties);
      assert.equal(b.length, verwacht.length > tekst.length ? (verwacht.length - tekst.length) / (opties.scheiding ?? '\u00ad').length : 0);
    });
  }

  test('bytes that are no UTF-8 stay as they were', () => {
    const invoer = new Uint8Array([...new TextEncoder().encode('ondertussen '), 0xff, 0xc3, ...new TextEncoder().encode(' ondertussen')]);
    const uit = kw.afbreken(invoer, { scheiding: '|' });
    assert.ok(uit instanceof Uint8Array);
    assert.deepEqual(uit, new Uint8Array([...new TextEncoder().encode('on|der|tus|sen '), 0xff, 0xc3, ...new TextEncoder().encode(' on|der|tus|sen')]));
  });

  // A long string comes back as Latin-1 when every character fits, else as
  // UTF-16: either way as the bytes come back.
  for (const extra of ['', '\u0085', '€', '😀', 'ĳ']) {
    test(`a long string with ${JSON.stringify(extra)} equals the bytes`, () => {
      const tekst = `ondertussen${extra} coördinatie `.repeat(50);
      for (const scheiding of ['\u00ad', '\u2010']) {
        const bytes = kw.afbreken(new TextEncoder().encode(tekst), { scheiding });
        assert.equal(kw.afbreken(tekst, { scheiding }), new TextDecoder().decode(bytes));
      }
    });
  }

  test('a text larger than the buffers so far', () => {
    const tekst = 'ondertussen '.repeat(200000);
    assert.equal(kw.afbreken(tekst, { scheiding: '|' }), 'on|der|tus|sen '.repeat(200000));
  });
});

describe('inputs the module cannot hold', () => {
  // Refused before anything is copied in, so that the instance stays whole:
  // 1 GiB of prose once trapped the module and every call after it.
  const gevallen = [
    ['1 GiB of bytes', () => kw.afbreken(new Uint8Array(2 ** 30))],
    ['a string one byte too long', () => kw.afbreken('a'.repeat(grootsteInvoer + 1))],
    ['a string that is too long only in UTF-8', () => kw.breuken('é'.repeat(grootsteInvoer / 2 + 1))],
    ['a word', () => kw.schrijfDeling('a'.repeat(grootsteInvoer + 1))],
    ['a separator that could make the text too long', () => kw.afbreken('ramen '.repeat(2 ** 20), { scheiding: 'x'.repeat(500) })],
    ['a short text with a separator too long', () => kw.afbreken('ramen '.repeat(10), { scheiding: 'x'.repeat(grootsteInvoer / 2) })],
    ['a list of exceptions', () => kw.uitzonderingen('a'.repeat(grootsteInvoer + 1))],
    ['a document', () => kw.afbrekenHtml('<div>'.repeat(grootsteInvoer / 5 + 1))],
  ];
  for (const [naam, doe] of gevallen) {
    test(naam, async () => {
      await assert.rejects(async () => doe(), RangeError);
      assert.equal(kw.afbreken('ramen en lampjes', { scheiding: '-' }), 'ra-men en lamp-jes');
      assert.equal(kw.afbrekenHtml('<p>ramen</p>', { scheiding: '-' }), '<p>ra-men</p>');
    });
  }

  test('as large as the limit allows', () => {
    const tekst = 'é'.repeat(grootsteInvoer / 2);
    assert.equal(kw.breuken(tekst).length, 0);
  });

  // parse5's tree takes a kilobyte a node: elements nested a million deep,
  // five megabytes, would take more than Node's heap holds at the limit.
  test('a document of more nodes than the tree may take', () => {
    assert.throws(() => kw.afbrekenHtml('<div>'.repeat(grootsteAantalKnopen + 1) + 'ramen'), /knopen/);
    assert.equal(kw.afbrekenHtml('<p>ramen</p>', { scheiding: '-' }), '<p>ra-men</p>');
    // Text that parse5 takes a word or a blank at a time makes one node,
    // not one a word: four here, more than the nodes allowed.
    const n = Math.ceil(grootsteAantalKnopen / 4) + 1;
    assert.equal(kw.afbrekenHtml(`<p>${'ramen en '.repeat(n)}</p>`, { scheiding: '-' }), `<p>${'ra-men en '.repeat(n)}</p>`);
  });
});

describe('exceptions', () => {
  test('a list takes the place of the rules for its words', async () => {
    const u = await kw.uitzonderingen('\ufeff# eigen\ntwee-de\nprivé\n  ca-fé  \n\n');
    const o = { uitzonderingen: u };
    assert.deepEqual(['tweede', 'privé', 'café', 'Café'].map((w) => kw.schrijfDeling(w, o).deling),
      ['twee-de', 'privé', 'ca-fé', 'ca-fé']);
    assert.equal(kw.afbreken('Tweede café', { ...o, scheiding: '|' }), 'Twee|de ca|fé');
    assert.equal(kw.schrijfDeling('tweede').deling, 'tweed-e');
    assert.equal(kw.schrijfDeling('café').afloop, 'onregelmatig');
  });

  const fouten = [
    ['twee-de\n-fout\n', 'eigen.txt', "eigen.txt:2: '-fout' begint met een streepje"],
    ['x y\n', 'eigen.txt', "eigen.txt:1: 'x y': U+0020 is geen letter"],
    ['twee--de', 'uitzonderingen', "uitzonderingen:1: 'twee--de' heeft twee streepjes na elkaar"],
  ];
  for (const [tekst, naam, melding] of fouten) {
    test(`a faulty line rejects: ${melding}`, async () => {
      await assert.rejects(kw.uitzonderingen(tekst, naam === 'uitzonderingen' ? undefined : naam), { message: melding });
    });
  }

  test('a list of another Kwistelaar is refused', async () => {
    const ander = await laadKern();
    const u = await ander.uitzonderingen('twee-de');
    assert.throws(() => kw.schrijfDeling('tweede', { uitzonderingen: u }), TypeError);
  });
});

describe('HTML', () => {
  const gevallen = [
    ['<p>ondertussen</p>', '<p>on|der|tus|sen</p>'],
    ['<p lang=en>ondertussen <span lang=nl-BE>ondertussen</span></p>', '<p lang=en>ondertussen <span lang=nl-BE>on|der|tus|sen</span></p>'],
    ['<p xml:lang="nl" lang="en">ondertussen</p>', '<p xml:lang="nl" lang="en">on|der|tus|sen</p>'],
    ['<p lang="">ondertussen</p>', '<p lang="">ondertussen</p>'],
    ['<pre>ondertussen</pre><code>ondertussen</code><textarea>ondertussen</textarea>', null],
    ['<svg><text>ondertussen</text></svg><math><mi>ondertussen</mi></math>', null],
    ['<p>co&ouml;rdinatie en &eacutecht &amp; ondertussen</p>', '<p>co|&ouml;r|di|na|tie en &eacutecht &amp; on|der|tus|sen</p>'],
    ['<p>onder<b>tussen</b> zon&shy;der</p>', '<p>on|der<b>tus|sen</b> zon&shy;der</p>'],
    ['<p>ondertussen</span> ondertussen</p>', '<p>on|der|tus|sen</span> on|der|tus|sen</p>'],
    ['<template><p>ondertussen</p></template><noscript>ondertussen</noscript>', '<template><p>ondertussen</p></template><noscript>on|der|tus|sen</noscript>'],
    ['\ufeff<p>ondertussen 😀 ondertussen</p>', '\ufeff<p>on|der|tus|sen 😀 on|der|tus|sen</p>'],
    ['<!-- ondertussen --><p title="ondertussen">ondertussen</p>', '<!-- ondertussen --><p title="ondertussen">on|der|tus|sen</p>'],
    // A control character is text: the words around it keep their breaks, one that holds it stays whole.
    ['<p>ondertussen \u0092 onder\u0092tussen ondertussen\u0092 \x01ondertussen onder\x01tussen</p>',
      '<p>on|der|tus|sen \u0092 onder\u0092tussen on|der|tus|sen\u0092 \x01on|der|tus|sen onder\x01tussen</p>'],
    ['<p>ondertussen &#x81; onder&#x81;tussen onder\ufdd0tussen ondertussen</p>',
      '<p>on|der|tus|sen &#x81; onder&#x81;tussen onder\ufdd0tussen on|der|tus|sen</p>'],
  ];
  for (const [html, verwacht] of gevallen) {
    test(html, () => assert.equal(kw.afbrekenHtml(html, { scheiding: '|' }), verwacht ?? html));
  }

  test('U+00AD unless set', () => {
    assert.equal(kw.afbrekenHtml('<p>ondertussen</p>'), '<p>on\u00adder\u00adtus\u00adsen</p>');
  });

  // The library's list (kwistelaar/geen_proza.h), which afbreek --html goes by.
  test('every element the library leaves alone', () => {
    assert.ok(geenProza.includes('textarea') && geenProza.every((naam) => overgeslagen.has(naam)));
    for (const naam of geenProza) {
      const element = `<${naam}>ondertussen</${naam}>`;
      assert.equal(kw.afbrekenHtml(`<div>ramen ${element}</div>`, { scheiding: '|' }), `<div>ra|men ${element}</div>`, naam);
    }
  });
});

describe('loading', () => {
  test('from bytes, a compiled module, a URL and a path', async () => {
    const bytes = await readFile(new URL('../kwistelaar.wasm', import.meta.url));
    const module = await WebAssembly.compile(bytes);
    const url = new URL('../kwistelaar.wasm', import.meta.url);
    for (const bron of [bytes, module, url, url.href, fileURLToPath(url)]) {
      const k = await laadKern(bron);
      assert.equal(k.schrijfDeling('ondertussen').deling, 'on-der-tus-sen');
    }
  });

  test('a module that is not there rejects', async () => {
    await assert.rejects(laadKern(new URL('../bestaat-niet.wasm', import.meta.url)), { code: 'ENOENT' });
  });
});
