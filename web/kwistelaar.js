// Kwistelaar: Dutch words, running text and the DOM divided into syllables
// by rule alone, with the library's own code compiled to WebAssembly.
//
//   import { laad } from 'kwistelaar';
//   const kw = await laad();
//   kw.schrijfDeling('lettergrepen').deling;  // 'let-ter-gre-pen'
//   kw.afbreken('De assistent-leraar', { scheiding: '-' });  // 'De as-sis-tent-le-raar'

// The library's own tables, written from its headers while the package is built.
import {
  afloopnamen, geenProza, nederlandseCodes, regelnamen, scheidingTekst, soortnamen, subtagtekens, taalblanco,
} from './tabellen.js';

const html_ns = 'http://www.w3.org/1999/xhtml';

// What --html and afbrekenDom leave alone: program text, code and
// preformatted text, script and form values, the title, raw text never shown
// (the library's list, kwistelaar/geen_proza.h).
export const overgeslagen = new Set(geenProza);

// The language a lang or xml:lang value names, as the library reads it
// (kwistelaar/taal.h): true for Dutch (nl, nl-BE, NL, nld, dut, nl_NL),
// false for any other or for an empty one, which means unknown.
export function isNederlands(waarde) {
  let i = 0;
  while (i < waarde.length && taalblanco.includes(waarde[i])) i++;
  let n = i;
  while (n < waarde.length && !subtagtekens.includes(waarde[n]) && !taalblanco.includes(waarde[n])) n++;
  // Only ASCII letters fold, as in the library.
  const code = waarde.slice(i, n).replace(/[A-Z]/g, (c) => c.toLowerCase());
  return nederlandseCodes.includes(code);
}

async function compileer(bron, naam) {
  if (bron instanceof WebAssembly.Module) return bron;
  if (bron instanceof ArrayBuffer || ArrayBuffer.isView(bron)) return WebAssembly.compile(bron);
  let url;
  if (bron === undefined) {
    url = new URL(naam, import.meta.url);
  } else if (bron instanceof URL || globalThis.location || URL.canParse?.(bron)) {
    url = new URL(bron, globalThis.location?.href);
  } else {
    // A path, in Node.
    const { pathToFileURL } = await import('node:url');
    url = pathToFileURL(bron);
  }
  if (url.protocol === 'file:') {
    const { readFile } = await import('node:fs/promises');
    return WebAssembly.compile(await readFile(url));
  }
  const antwoord = fetch(url);
  if (WebAssembly.compileStreaming) {
    try {
      return await WebAssembly.compileStreaming(antwoord);
    } catch (fout) {
      // A server that does not send application/wasm: compiled whole.
      if (!(fout instanceof TypeError)) throw fout;
    }
  }
  const a = await fetch(url);
  if (!a.ok) throw new Error(`kwistelaar: ${url} kon niet worden geladen (${a.status})`);
  return WebAssembly.compile(await a.arrayBuffer());
}

// The most UTF-8 one call takes in, as afbreek's --max-size by default: the
// module's 32-bit memory holds this with room for what it writes, and an
// input it cannot hold is refused before it is copied in, so that the
// instance stays whole.
export const grootsteInvoer = 32 * 2 ** 20;
// The most a text may become with its separators, counted as if every byte
// took one: the output, the library's own copy of it and the output again
// as UTF-16 must fit beside the input.
const grootsteUitvoer = 512 * 2 ** 20;

// The length of a string in UTF-8, or more than `grens` once it is past it.
function utf8Lengte(tekst, grens) {
  let n = 0;
  for (let i = 0; i < tekst.length && n <= grens; i++) {
    const c = tekst.charCodeAt(i);
    if (c < 0x80) n += 1;
    else if (c < 0x800) n += 2;
    else if (c >= 0xd800 && c < 0xdc00 && i + 1 < tekst.length && (tekst.charCodeAt(i + 1) & 0xfc00) === 0xdc00) {
      n += 4;
      i++;
    } else n += 3;
  }
  return n;
}

// The UTF-16 offsets in `tekst` of `aantal` ascending UTF-8 byte offsets,
// which lie in `getallen` from `begin` on: four bytes make a surrogate pair,
// fewer one code unit, and a lone surrogate was written as U+FFFD, three.
function naarEenheden(tekst, getallen, begin, aantal) {
  const uit = new Array(aantal);
  let byte = 0;
  let i = 0;
  for (let j = 0; j < aantal; j++) {
    const doel = getallen[begin + j];
    while (byte < doel) {
      const c = tekst.charCodeAt(i++);
      if (c < 0x80) byte += 1;
      else if (c < 0x800) byte += 2;
      else if (c >= 0xd800 && c < 0xdc00 && i < tekst.length && (tekst.charCodeAt(i) & 0xfc00) === 0xdc00) {
        byte += 4;
        i++;
      } else byte += 3;
    }
    uit[j] = i;
  }
  return uit;
}

// Throws a RangeError for a string or bytes of more than `grens` bytes of
// UTF-8; a code unit takes one byte at least and three at most. For the
// HTML module too, which is why it is exported.
export function eisGrootte(tekst, grens, naam) {
  const n = tekst.length;
  if (n <= grens && (typeof tekst !== 'string' || 3 * n <= grens || utf8Lengte(tekst, grens) <= grens)) return;
  throw new RangeError(`kwistelaar: ${naam}: de invoer is groter dan ${grens} bytes UTF-8`);
}

const encoder = new TextEncoder();
const decoder = new TextDecoder();
// Node's Buffer makes a string of UTF-16 or Latin-1 faster than TextDecoder
// does. A browser's 'latin1' is windows-1252, the same but for 0x80 to 0x9F,
// which kw_naar_utf16 never gives as one byte.
const buffer = (soort) => (b) => globalThis.Buffer.from(b.buffer, b.byteOffset, b.length).toString(soort);
const utf16 = globalThis.Buffer ? { decode: buffer('utf16le') } : new TextDecoder('utf-16le');
const latijn = globalThis.Buffer ? { decode: buffer('latin1') } : new TextDecoder('latin1');

// The C header's codes that a call here can meet (kwistelaar.h).
// The names as a message offers them, 'a', 'b' of 'c', worded as the
// library's own messages (opsomming in kwistelaar/namen.h).
const opsomming = (namen, of) => {
  const q = namen.map((n) => `'${n}'`);
  return q.length < 2 ? q.join('') : `${q.slice(0, -1).join(', ')} ${of} ${q.at(-1)}`;
};

const goed = 0;
const teKlein = 4;
const fouteUitzondering = 6;
// Room for this many breaks is always enough (KW_MAX_BREUKEN).
const maxBreuken = 125;
const alleSoorten = (1 << soortnamen.length) - 1;

// A divider of the module (kw_afbreker) and the options last set on it.
class Afbreker {
  constructor(handvat) {
    this.handvat = handvat;
    this.opties = null;
    // Set with no option given, which most calls give.
    this.leeg = false;
    this.scheidingBytes = 2;
  }
}

// A list of the author's own divisions, read by Kwistelaar.uitzonderingen:
// a divider of its own that holds it.
export class Uitzonderingen {
  constructor(kw, handvat) {
    this.kw = kw;
    this.handvat = handvat;
    this.afbreker = new Afbreker(handvat);
  }
}

const los = new FinalizationRegistry(({ uit, handvat }) => uit.kw_laat_afbreker(handvat));

export class Kwistelaar {
  #uit;
  #geheugen;
  #u8;
  #u32;
  #hoofd;
  // Memory of the module's heap that each call reuses: its input, its
  // output, a list of offsets, the output as code units, and the small
  // values a call gives back through pointers.
  #invoer = { plek: 0, ruimte: 0 };
  #uitvoer = { plek: 0, ruimte: 0 };
  #lijst = { plek: 0, ruimte: 0 };
  #eenheden = { plek: 0, ruimte: 0 };
  #vak;
  #v;
  #plaatsen;
  #soorten;

  constructor(instantie) {
    this.#uit = instantie.exports;
    this.#geheugen = instantie.exports.memory;
    this.#uit._initialize();
    this.#nieuweViews();
    this.#vak = this.#neem(32);
    this.#v = this.#vak >>> 2;
    this.#plaatsen = this.#neem(4 * maxBreuken);
    this.#soorten = this.#neem(4 * maxBreuken);
    this.#hoofd = new Afbreker(this.#nieuweAfbreker());
  }

  #nieuweViews() {
    this.#u8 = new Uint8Array(this.#geheugen.buffer);
    this.#u32 = new Uint32Array(this.#geheugen.buffer);
  }

  // The memory as bytes. When it has grown, the old views lie on a buffer
  // that was let go, of length 0.
  get #bytes() {
    if (this.#u8.length === 0) this.#nieuweViews();
    return this.#u8;
  }

  get #getallen() {
    if (this.#u32.length === 0) this.#nieuweViews();
    return this.#u32;
  }

  // The n-th number of 32 bits in the small values.
  #waarde(n) {
    return this.#getallen[this.#v + n];
  }

  #neem(bytes) {
    const p = this.#uit.kw_geheugen(bytes);
    if (p === 0) throw new RangeError('kwistelaar: het WebAssembly-module heeft geen geheugen meer');
    return p;
  }

  // A code other than KW_GOED as an error, with the library's message.
  #eis(code) {
    if (code !== goed) throw new Error(`kwistelaar: ${this.#tekstOp(this.#uit.kw_foutmelding(code))}`);
  }

  #nieuweAfbreker() {
    this.#eis(this.#uit.kw_nieuwe_afbreker(this.#vak));
    return this.#waarde(0);
  }

  // Room for n bytes in one of the buffers, the first `houd` of them kept.
  #ruimte(buf, n, houd = 0) {
    if (n > buf.ruimte) {
      const ruimte = Math.max(n, 2 * buf.ruimte, 256);
      const plek = this.#neem(ruimte);
      if (houd > 0) this.#bytes.copyWithin(plek, buf.plek, buf.plek + houd);
      this.#uit.kw_laat_geheugen(buf.plek);
      buf.plek = plek;
      buf.ruimte = ruimte;
    }
    return buf.plek;
  }

  // Puts a string into the input, from `na` bytes on; its length in bytes,
  // negative when it is all ASCII. Short ASCII strings are copied by hand:
  // TextEncoder costs more than the division of a word in Chromium.
  #schrijf(tekst, na = 0, naam = 'invoer') {
    const n = tekst.length;
    if (n > 64) eisGrootte(tekst, grootsteInvoer, naam);
    let plek = this.#ruimte(this.#invoer, na + 3 * n, na);
    const b = this.#bytes;
    plek += na;
    if (n <= 64) {
      let i = 0;
      for (; i < n; i++) {
        const c = tekst.charCodeAt(i);
        if (c >= 0x80) break;
        b[plek + i] = c;
      }
      if (i === n) return -n - 1;
    }
    return encoder.encodeInto(tekst, b.subarray(plek, plek + 3 * n)).written;
  }

  #schrijfBytes(bytes, na = 0, naam = 'invoer') {
    eisGrootte(bytes, grootsteInvoer, naam);
    const plek = this.#ruimte(this.#invoer, na + bytes.length, na) + na;
    this.#bytes.set(bytes, plek);
    return bytes.length;
  }

  // A string from UTF-8 in the memory. Short ones are decoded by hand, as
  // they are written: TextDecoder costs more than a word's division in
  // Chromium.
  #lees(plek, n) {
    const b = this.#bytes;
    if (n > 64) return decoder.decode(b.subarray(plek, plek + n));
    let s = '';
    for (let i = plek, eind = plek + n; i < eind;) {
      const c = b[i];
      if (c < 0x80) {
        s += String.fromCharCode(c);
        i += 1;
      } else if (c >= 0xc2 && c < 0xe0 && i + 1 < eind && (b[i + 1] & 0xc0) === 0x80) {
        s += String.fromCharCode(((c & 0x1f) << 6) | (b[i + 1] & 0x3f));
        i += 2;
      } else {
        // Three and four bytes, and what is no UTF-8, as TextDecoder reads them.
        return s + decoder.decode(b.subarray(i, eind));
      }
    }
    return s;
  }

  // A string the library keeps, up to its NUL.
  #tekstOp(plek) {
    const b = this.#bytes;
    return this.#lees(plek, b.indexOf(0, plek) - plek);
  }

  // The divider for these options, with them set on it when they differ
  // from those it has: the one of their list of exceptions, or this
  // Kwistelaar's own.
  #zet(o) {
    if (o === undefined && this.#hoofd.leeg) return this.#hoofd;
    const u = o?.uitzonderingen;
    const a = u instanceof Uitzonderingen && u.kw === this ? u.afbreker : this.#hoofd;
    // Each field, not the object: the caller may change one and pass it again.
    const v = a.opties;
    if (v !== null && o?.scheiding === v.scheiding && o?.minLinks === v.minLinks && o?.minRechts === v.minRechts &&
        !!o?.hoofdletters === v.hoofdletters && o?.uitzonderingen === v.uitzonderingen && o?.regels === v.regels &&
        o?.soorten === v.soorten && String(o?.soorten) === v.soortentekst) return a;
    this.#zetNieuw(o ?? {}, a);
    return a;
  }

  // Every option checked before any is set, so that a refused one leaves
  // the divider as it was.
  #zetNieuw(o, a) {
    const min = (w, naam) => {
      if (w === undefined || w === null) return -1;
      if (!Number.isInteger(w) || w < 0) throw new RangeError(`kwistelaar: ${naam} moet een geheel getal van 0 of meer zijn, niet ${w}`);
      return Math.min(w, 0x7fffffff);
    };
    if (o.regels !== undefined && !regelnamen.includes(o.regels))
      throw new RangeError(`kwistelaar: regels moet ${opsomming(regelnamen, 'of')} zijn, niet ${o.regels}`);
    const u = o.uitzonderingen;
    if (u !== undefined && u !== null && !(u instanceof Uitzonderingen && u.kw === this))
      throw new TypeError('kwistelaar: uitzonderingen komen uit uitzonderingen() van dezelfde Kwistelaar');
    // The kinds as the library reads afbreek's --breaks, before the separator
    // takes the input.
    let soorten = alleSoorten;
    if (o.soorten !== undefined && o.soorten !== null) {
      const namen = typeof o.soorten === 'string' ? o.soorten : Array.isArray(o.soorten) ? o.soorten.join(',') : null;
      if (namen === null || (Array.isArray(o.soorten) && o.soorten.some((n) => typeof n !== 'string' || n.includes(','))))
        throw new TypeError('kwistelaar: soorten is een lijst van namen van soorten afbreekplaatsen');
      if (Array.isArray(o.soorten) && o.soorten.length === 0) {
        soorten = 0;
      } else {
        const n = this.#schrijf(namen, 0, 'soorten');
        if (this.#uit.kw_lees_soorten(this.#invoer.plek, n < 0 ? -n - 1 : n, this.#vak) !== goed)
          throw new RangeError(`kwistelaar: soorten noemt een onbekende soort afbreekplaats: ${namen}; kies uit ${soortnamen.join(', ')}`);
        soorten = this.#waarde(0);
      }
    }
    let s = -1;
    if (o.scheiding !== undefined && o.scheiding !== null) {
      if (typeof o.scheiding !== 'string') throw new TypeError('kwistelaar: scheiding moet een string zijn');
      s = this.#schrijf(o.scheiding, 0, 'scheiding');
      if (s < 0) s = -s - 1;
    }
    const links = min(o.minLinks, 'minLinks');
    const rechts = min(o.minRechts, 'minRechts');
    const h = a.handvat;
    a.opties = null;
    a.leeg = false;
    this.#eis(s < 0 ? this.#uit.kw_zet_scheiding(h, 0, 0) : this.#uit.kw_zet_scheiding(h, this.#invoer.plek, s));
    // -1 is KW_STANDAARD and KW_STANDAARDREGELS.
    this.#eis(this.#uit.kw_zet_minimums(h, links, rechts));
    this.#eis(this.#uit.kw_zet_hoofdletters(h, o.hoofdletters ? 1 : 0));
    this.#eis(this.#uit.kw_zet_regels(h, o.regels === undefined ? -1 : regelnamen.indexOf(o.regels)));
    this.#eis(this.#uit.kw_zet_soorten(h, soorten));
    a.scheidingBytes = s < 0 ? 2 : s;
    a.leeg = s < 0 && links < 0 && rechts < 0 && !o.hoofdletters && !u && o.regels === undefined &&
      soorten === alleSoorten && (o.soorten === undefined || o.soorten === null);
    a.opties = {
      scheiding: o.scheiding, minLinks: o.minLinks, minRechts: o.minRechts,
      hoofdletters: !!o.hoofdletters, uitzonderingen: o.uitzonderingen, regels: o.regels,
      soorten: o.soorten, soortentekst: String(o.soorten),
    };
  }

  #woord(woord, naam) {
    if (typeof woord !== 'string') throw new TypeError(`kwistelaar: ${naam}() neemt een string, niet ${typeof woord}`);
    return this.#schrijf(woord, 0, `${naam}()`);
  }

  // Refuses a text whose separators could make it more than the module
  // holds: a break at every byte, at worst. A string is measured in UTF-8
  // only when its three bytes a code unit could be too many.
  #eisUitvoer(tekst, a) {
    const per = 1 + a.scheidingBytes;
    let n = typeof tekst === 'string' ? 3 * tekst.length : tekst.length;
    if (n * per <= grootsteUitvoer) return;
    if (typeof tekst === 'string') n = utf8Lengte(tekst, grootsteUitvoer);
    if (n * per > grootsteUitvoer)
      throw new RangeError(`kwistelaar: afbreken(): een tekst van ${n} bytes met een scheiding van ` +
        `${a.scheidingBytes} bytes kan groter worden dan de ${grootsteUitvoer} bytes die het WebAssembly-module aankan`);
  }

  // A call that writes a list of offsets into the list's room, called again
  // with room for all when it had too little; their number.
  #lijstVan(roep) {
    let code = roep(this.#lijst.plek, this.#lijst.ruimte >>> 2);
    if (code === teKlein) {
      this.#ruimte(this.#lijst, 4 * this.#waarde(0));
      code = roep(this.#lijst.plek, this.#lijst.ruimte >>> 2);
    }
    this.#eis(code);
    return this.#waarde(0);
  }

  // The output's room for a text of at least n bytes.
  #uitvoerVoor(n) {
    return this.#ruimte(this.#uitvoer, n);
  }

  // The breaks of one word, or with their kinds, as offsets in the string.
  #breekpunten(woord, opties, naam, metSoorten) {
    const a = this.#zet(opties);
    const n = this.#woord(woord, naam);
    const vak = this.#vak;
    const code = this.#uit.kw_afbreekpunten(a.handvat, this.#invoer.plek, n < 0 ? -n - 1 : n, this.#plaatsen,
      metSoorten ? this.#soorten : 0, maxBreuken, vak, vak + 4);
    if (code !== goed) this.#eis(code);
    const p = this.#getallen;
    const aantal = p[this.#v];
    const afloop = afloopnamen[p[this.#v + 1]];
    const b = this.#plaatsen >>> 2;
    let plaatsen;
    if (n < 0) {
      plaatsen = new Array(aantal);
      for (let i = 0; i < aantal; i++) plaatsen[i] = p[b + i];
    } else {
      plaatsen = naarEenheden(woord, p, b, aantal);
    }
    if (!metSoorten) return { afloop, plaatsen };
    const soorten = new Array(aantal);
    const k = this.#soorten >>> 2;
    for (let i = 0; i < aantal; i++) soorten[i] = soortnamen[p[k + i]];
    return { afloop, plaatsen, soorten };
  }

  // The breaks of one word as offsets in the string, and its afloop. The
  // whole string is the word.
  afbreekpunten(woord, opties) {
    return this.#breekpunten(woord, opties, 'afbreekpunten', false);
  }

  // The same breaks, and in soorten the kind of each: 'naad', 'na_voorvoegsel',
  // 'voor_achtervoegsel', 'binnen_deel', 'onbekend' (the syllable rules),
  // 'uitzondering' (a word of the list).
  breeksoorten(woord, opties) {
    return this.#breekpunten(woord, opties, 'breeksoorten', true);
  }

  // One word as afbreek writes it: its first 255 characters in lower case
  // with the separator ('-' unless set) at every break; '' unless afgebroken.
  schrijfDeling(woord, opties) {
    const a = this.#zet(opties);
    const n = this.#woord(woord, 'schrijfDeling');
    const lengte = n < 0 ? -n - 1 : n;
    // The most a word can become but for a long separator.
    let uit = this.#uitvoer.ruimte >= 4096 ? this.#uitvoer.plek : this.#uitvoerVoor(4096);
    let code = this.#uit.kw_schrijf_deling(a.handvat, this.#invoer.plek, lengte, uit, this.#uitvoer.ruimte, this.#vak,
      this.#vak + 4);
    if (code === teKlein) {
      uit = this.#uitvoerVoor(this.#waarde(0) + 1);
      code = this.#uit.kw_schrijf_deling(a.handvat, this.#invoer.plek, lengte, uit, this.#uitvoer.ruimte, this.#vak,
        this.#vak + 4);
    }
    this.#eis(code);
    const p = this.#getallen;
    return { afloop: afloopnamen[p[this.#v + 1]], deling: this.#lees(uit, p[this.#v]) };
  }

  // The syllables of a word or token as the library counts them: its
  // afloop, their number, whether that rests on its vowels, and (with
  // `snedes`) where in the string they begin after the first.
  #grepen(woord, opties, naam, snedes) {
    const a = this.#zet(opties);
    const n = this.#woord(woord, naam);
    const lengte = n < 0 ? -n - 1 : n;
    // Without room for the places, the count, the estimate and the afloop
    // all the same.
    const lijst = snedes ? this.#lijst : null;
    let code = this.#uit.kw_lettergrepen(a.handvat, this.#invoer.plek, lengte, lijst ? lijst.plek : 0,
      lijst ? lijst.ruimte >>> 2 : 0, this.#vak, this.#vak + 8, this.#vak + 4);
    if (code === teKlein && lijst) {
      this.#ruimte(lijst, 4 * this.#waarde(0));
      code = this.#uit.kw_lettergrepen(a.handvat, this.#invoer.plek, lengte, lijst.plek, lijst.ruimte >>> 2,
        this.#vak, this.#vak + 8, this.#vak + 4);
    }
    if (code !== teKlein) this.#eis(code);
    const p = this.#getallen;
    const g = { afloop: afloopnamen[p[this.#v + 1]], geschat: p[this.#v + 2] !== 0, aantal: p[this.#v], ascii: n < 0 };
    return g;
  }

  // What becomes of a word or token when its syllables are counted:
  // 'afgebroken', 'onregelmatig' or 'te_lang', that of its first word the
  // rules cannot divide, words without vowels aside.
  afloop(woord, opties) {
    return this.#grepen(woord, opties, 'afloop', false).afloop;
  }

  // The line afbreek prints for a word without division.
  melding(afloop) {
    const soort = afloopnamen.indexOf(afloop);
    if (soort < 1) throw new RangeError(`kwistelaar: geen melding voor ${afloop}`);
    return this.#tekstOp(this.#uit.kw_afloopmelding(soort));
  }

  // The syllables of a word or token in its own spelling, punctuation and
  // all ('(on', 'der', 'tus', 'sen),'); null when a word in it has no
  // division, [] when it has no letters. The minimums and soorten do not
  // apply: every syllable counts.
  lettergrepen(woord, opties) {
    const { geschat, aantal, ascii } = this.#grepen(woord, opties, 'lettergrepen', true);
    if (geschat) return null;
    if (aantal === 0) return [];
    const b = this.#lijst.plek >>> 2;
    const snedes = ascii ? this.#getallen : naarEenheden(woord, this.#getallen, b, aantal - 1);
    const begin = ascii ? b : 0;
    const uit = [];
    let vorige = 0;
    for (let i = 0; i < aantal - 1; i++) {
      const plek = snedes[begin + i];
      uit.push(woord.slice(vorige, plek));
      vorige = plek;
    }
    uit.push(woord.slice(vorige));
    return uit;
  }

  // Their number; null when a word in it has no division.
  aantalLettergrepen(woord, opties) {
    const { geschat, aantal } = this.#grepen(woord, opties, 'aantalLettergrepen', false);
    return geschat ? null : aantal;
  }

  // Running text divided into the output: its length. Room for half as
  // much again as the text holds most; more is asked for when needed.
  #afbreken(a, n) {
    const nodig = n + (n >>> 1) + 64;
    let uit = this.#uitvoer.ruimte >= nodig ? this.#uitvoer.plek : this.#uitvoerVoor(nodig);
    let code = this.#uit.kw_afbreken(a.handvat, this.#invoer.plek, n, uit, this.#uitvoer.ruimte, this.#vak);
    if (code === teKlein) {
      uit = this.#uitvoerVoor(this.#waarde(0) + 1);
      code = this.#uit.kw_afbreken(a.handvat, this.#invoer.plek, n, uit, this.#uitvoer.ruimte, this.#vak);
    }
    this.#eis(code);
    return this.#waarde(0);
  }

  // Running text with the separator (U+00AD unless set) at every break, as
  // afbreek --text: a string gives a string, UTF-8 bytes give bytes, and
  // bytes that are no UTF-8 stay as they were.
  afbreken(tekst, opties) {
    const a = this.#zet(opties);
    if (tekst instanceof Uint8Array) {
      eisGrootte(tekst, grootsteInvoer, 'afbreken()');
      this.#eisUitvoer(tekst, a);
      const m = this.#afbreken(a, this.#schrijfBytes(tekst));
      const p = this.#uitvoer.plek;
      return this.#bytes.slice(p, p + m);
    }
    if (typeof tekst !== 'string') throw new TypeError(`kwistelaar: afbreken() neemt een string of een Uint8Array, niet ${typeof tekst}`);
    this.#eisUitvoer(tekst, a);
    const n = this.#schrijf(tekst, 0, 'afbreken()');
    const m = this.#afbreken(a, n < 0 ? -n - 1 : n);
    if (n < 0) return this.#lees(this.#uitvoer.plek, m);
    // JavaScript makes a string of Latin-1 or UTF-16 far faster than of
    // UTF-8 with letters beyond ASCII in it (the soft hyphen is one).
    const p = this.#ruimte(this.#eenheden, 2 * m + 2);
    this.#eis(this.#uit.kw_naar_utf16(this.#uitvoer.plek, m, p, this.#eenheden.ruimte, this.#vak, this.#vak + 12));
    const eenheden = this.#waarde(0);
    return this.#waarde(3) === 2 ? utf16.decode(this.#bytes.subarray(p, p + 2 * eenheden))
      : latijn.decode(this.#bytes.subarray(p, p + eenheden));
  }

  // The breaks of running text as offsets in the string, where afbreken
  // puts its separators.
  breuken(tekst, opties) {
    const a = this.#zet(opties);
    const n = this.#schrijf(tekst, 0, 'breuken()');
    const lengte = n < 0 ? -n - 1 : n;
    const aantal = this.#lijstVan((plek, ruimte) => this.#uit.kw_breuken(a.handvat, this.#invoer.plek, lengte, plek,
      ruimte, this.#vak));
    const b = this.#lijst.plek >>> 2;
    return n < 0 ? Array.from(this.#getallen.subarray(b, b + aantal)) : naarEenheden(tekst, this.#getallen, b, aantal);
  }

  // A list of exceptions in the format of afbreek's --exceptions files; a
  // faulty line rejects with afbreek's message ("naam:3: ...").
  async uitzonderingen(tekst, naam = 'uitzonderingen') {
    if (typeof tekst !== 'string') throw new TypeError('kwistelaar: uitzonderingen() neemt een string');
    eisGrootte(tekst, grootsteInvoer, 'uitzonderingen()');
    const n = encoder.encode(tekst);
    // The name as the library takes it, up to a NUL.
    const m = encoder.encode(`${naam}\0`);
    this.#schrijfBytes(n);
    this.#schrijfBytes(m, n.length);
    const handvat = this.#nieuweAfbreker();
    const code = this.#uit.kw_lees_uitzonderingen(handvat, this.#invoer.plek, n.length, this.#invoer.plek + n.length, 0);
    if (code !== goed) {
      const melding = code === fouteUitzondering ? this.#tekstOp(this.#uit.kw_leesmelding(handvat))
        : `kwistelaar: ${this.#tekstOp(this.#uit.kw_foutmelding(code))}`;
      this.#uit.kw_laat_afbreker(handvat);
      throw new Error(melding);
    }
    const u = new Uitzonderingen(this, handvat);
    los.register(u, { uit: this.#uit, handvat });
    return u;
  }

  // For the HTML module: the offsets in `bron`, the source of a text node,
  // where it breaks; none when its source does not read as `tekst`.
  knooptekst(bron, tekst, opties) {
    const a = this.#zet(opties);
    let b = this.#schrijf(bron, 0, 'knooptekst()');
    if (b < 0) b = -b - 1;
    let t = this.#schrijf(tekst, b, 'knooptekst()');
    if (t < 0) t = -t - 1;
    const aantal = this.#lijstVan((plek, ruimte) => this.#uit.kw_knoopbreuken(a.handvat, this.#invoer.plek, b,
      this.#invoer.plek + b, t, plek, ruimte, this.#vak));
    return naarEenheden(bron, this.#getallen, this.#lijst.plek >>> 2, aantal);
  }

  // Divides the Dutch text under an element in place, with the separator
  // (U+00AD unless set) at every break, as afbreek --html would: not in
  // script, style, pre, code and the like, nor svg and math, nor where lang
  // names another language. A word holding a soft hyphen already stays as
  // it is, so a second run changes nothing. With { volgen: true } text added
  // or changed later is divided too, until stop() of what it returns.
  afbrekenDom(element, opties = {}) {
    const scheiding = opties.scheiding ?? scheidingTekst;
    const o = { ...opties, volgen: undefined };
    const deel = (knoop) => {
      const tekst = knoop.data;
      if (tekst.length < 4) return;
      const breuken = this.breuken(tekst, o);
      if (breuken.length === 0) return;
      let uit = '';
      let vorige = 0;
      for (const b of breuken) {
        uit += tekst.slice(vorige, b) + scheiding;
        vorige = b;
      }
      knoop.data = uit + tekst.slice(vorige);
    };
    const nederlandsBoven = (el) => {
      // The language and the skipped elements above the element.
      const keten = [];
      for (let e = el; e && e.nodeType === 1; e = e.parentNode) keten.push(e);
      let nl = true;
      for (let i = keten.length - 1; i >= 0; i--) {
        const e = keten[i];
        if (e.namespaceURI !== html_ns || overgeslagen.has(e.localName)) return false;
        const taal = e.getAttribute('xml:lang') ?? e.getAttribute('lang');
        if (taal !== null) nl = isNederlands(taal);
      }
      return nl;
    };
    const loop = (begin, nl) => {
      if (begin.nodeType === 3) {
        if (nl) deel(begin);
        return;
      }
      const stapel = [[begin, nl]];
      while (stapel.length > 0) {
        const [k, n] = stapel.pop();
        let hier = n;
        if (k.nodeType === 1) {
          if (k.namespaceURI !== html_ns || overgeslagen.has(k.localName)) continue;
          const taal = k.getAttribute('xml:lang') ?? k.getAttribute('lang');
          if (taal !== null) hier = isNederlands(taal);
        } else if (k.nodeType === 3) {
          if (hier) deel(k);
          continue;
        } else if (k.nodeType !== 9 && k.nodeType !== 11) {
          continue;
        }
        for (let c = k.lastChild; c; c = c.previousSibling) stapel.push([c, hier]);
      }
    };
    loop(element, nederlandsBoven(element.parentNode));
    if (!opties.volgen) return { stop() {} };
    const waarnemer = new MutationObserver((lijst) => {
      for (const m of lijst) {
        if (m.type === 'characterData') {
          const ouder = m.target.parentNode;
          if (ouder && (ouder.nodeType !== 1 || nederlandsBoven(ouder))) deel(m.target);
        } else {
          const ouder = m.target;
          const nl = ouder.nodeType !== 1 || nederlandsBoven(ouder);
          for (const k of m.addedNodes) if (k.isConnected) loop(k, nl);
        }
      }
      // What was just divided is no change to divide again.
      waarnemer.takeRecords();
    });
    waarnemer.observe(element, { subtree: true, childList: true, characterData: true });
    return { stop: () => waarnemer.disconnect() };
  }
}

// Loads the module: kwistelaar.wasm beside this file unless `bron` names
// another place (a URL or path), or gives its bytes or a compiled module.
// Read from disk in Node, compiled while it streams in a browser.
export async function laad(bron, naam = 'kwistelaar.wasm') {
  const module = await compileer(bron, naam);
  // The module imports nothing: no part of libc that would call the system.
  const instantie = await WebAssembly.instantiate(module);
  return new Kwistelaar(instantie);
}
