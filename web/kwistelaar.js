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
// took one: the output, and once more as UTF-16, must fit beside the input.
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
// which the module never hands over so.
const buffer = (soort) => (b) => globalThis.Buffer.from(b.buffer, b.byteOffset, b.length).toString(soort);
const utf16 = globalThis.Buffer ? { decode: buffer('utf16le') } : new TextDecoder('utf-16le');
const latijn = globalThis.Buffer ? { decode: buffer('latin1') } : new TextDecoder('latin1');

// A list of the author's own divisions, read by Kwistelaar.uitzonderingen.
export class Uitzonderingen {
  constructor(kw, handvat) {
    this.kw = kw;
    this.handvat = handvat;
  }
}

const los = new FinalizationRegistry(({ uit, handvat }) => uit.kw_laat_uitzonderingen(handvat));

export class Kwistelaar {
  #uit;
  #geheugen;
  #u8;
  #u32;
  #invoer = 0;
  #ruimte = 0;
  #plaatsen;
  #soorten;
  #opties = null;
  #scheidingBytes = 2;
  #soort = '';

  constructor(instantie) {
    this.#uit = instantie.exports;
    this.#geheugen = instantie.exports.memory;
    this.#uit._initialize();
    this.#nieuweViews();
    this.#plaatsen = this.#uit.kw_plaatsen() >>> 2;
    this.#soorten = this.#uit.kw_soorten();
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

  #ruimteVoor(n) {
    if (n > this.#ruimte) {
      this.#ruimte = Math.max(n, 2 * this.#ruimte, 256);
      this.#invoer = this.#uit.kw_invoer(this.#ruimte);
    }
    return this.#invoer;
  }

  // Puts a string into the input, from `na` bytes on; its length in bytes,
  // negative when it is all ASCII. Short ASCII strings are copied by hand:
  // TextEncoder costs more than the division of a word in Chromium.
  #schrijf(tekst, na = 0, naam = 'invoer') {
    const n = tekst.length;
    if (n > 64) eisGrootte(tekst, grootsteInvoer, naam);
    let plek = this.#ruimteVoor(na + 3 * n);
    let b = this.#bytes;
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
    const plek = this.#ruimteVoor(na + bytes.length) + na;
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

  // Sets the options in the module when they differ from the last. The
  // module copies the separator from the input, so text may follow.
  #zet(o) {
    // Each field, not the object: the caller may change one and pass it again.
    const v = this.#opties;
    if (v !== null && o?.scheiding === v.scheiding && o?.minLinks === v.minLinks && o?.minRechts === v.minRechts &&
        !!o?.hoofdletters === v.hoofdletters && o?.uitzonderingen === v.uitzonderingen && o?.regels === v.regels &&
        o?.soorten === v.soorten && String(o?.soorten) === v.soortentekst) return;
    this.#zetNieuw(o ?? {});
  }

  #zetNieuw(o) {
    const min = (w, naam) => {
      if (w === undefined || w === null) return -1;
      if (!Number.isInteger(w) || w < 0) throw new RangeError(`kwistelaar: ${naam} moet een geheel getal van 0 of meer zijn, niet ${w}`);
      return Math.min(w, 0x7fffffff);
    };
    if (o.regels !== undefined && !regelnamen.includes(o.regels))
      throw new RangeError(`kwistelaar: regels moet 'lettergrepen' of 'typografisch' zijn, niet ${o.regels}`);
    const u = o.uitzonderingen;
    if (u !== undefined && u !== null && !(u instanceof Uitzonderingen && u.kw === this))
      throw new TypeError('kwistelaar: uitzonderingen komen uit uitzonderingen() van dezelfde Kwistelaar');
    // The kinds as the library reads afbreek's --breaks, before the separator
    // takes the input.
    let soorten = -1;
    if (o.soorten !== undefined && o.soorten !== null) {
      const namen = typeof o.soorten === 'string' ? o.soorten : Array.isArray(o.soorten) ? o.soorten.join(',') : null;
      if (namen === null || (Array.isArray(o.soorten) && o.soorten.some((n) => typeof n !== 'string' || n.includes(','))))
        throw new TypeError('kwistelaar: soorten is een lijst van namen van soorten afbreekplaatsen');
      const n = this.#schrijf(namen, 0, 'soorten');
      soorten = Array.isArray(o.soorten) && o.soorten.length === 0 ? 0 : this.#uit.kw_lees_soorten(n < 0 ? -n - 1 : n);
      if (soorten < 0)
        throw new RangeError(`kwistelaar: soorten noemt een onbekende soort afbreekplaats: ${namen}; kies uit ${soortnamen.join(', ')}`);
    }
    let s = -1;
    if (o.scheiding !== undefined && o.scheiding !== null) {
      if (typeof o.scheiding !== 'string') throw new TypeError('kwistelaar: scheiding moet een string zijn');
      s = this.#schrijf(o.scheiding, 0, 'scheiding');
      if (s < 0) s = -s - 1;
    }
    this.#scheidingBytes = s < 0 ? 2 : s;
    this.#uit.kw_zet_opties(min(o.minLinks, 'minLinks'), min(o.minRechts, 'minRechts'), o.hoofdletters ? 1 : 0, s,
      u ? u.handvat : 0, o.regels === undefined ? -1 : o.regels === 'typografisch' ? 1 : 0, soorten);
    this.#opties = {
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
  #eisUitvoer(tekst) {
    const per = 1 + this.#scheidingBytes;
    let n = typeof tekst === 'string' ? 3 * tekst.length : tekst.length;
    if (n * per <= grootsteUitvoer) return;
    if (typeof tekst === 'string') n = utf8Lengte(tekst, grootsteUitvoer);
    if (n * per > grootsteUitvoer)
      throw new RangeError(`kwistelaar: afbreken(): een tekst van ${n} bytes met een scheiding van ` +
        `${this.#scheidingBytes} bytes kan groter worden dan de ${grootsteUitvoer} bytes die het WebAssembly-module aankan`);
  }

  // The breaks of one word as offsets in the string, and its afloop. The
  // whole string is the word.
  afbreekpunten(woord, opties) {
    this.#zet(opties);
    const n = this.#woord(woord, 'afbreekpunten');
    const r = this.#uit.kw_afbreekpunten(n < 0 ? -n - 1 : n, n < 0 ? 1 : 0);
    const aantal = r >>> 2;
    const plaatsen = new Array(aantal);
    const p = this.#getallen;
    const b = this.#plaatsen;
    for (let i = 0; i < aantal; i++) plaatsen[i] = p[b + i];
    return { afloop: afloopnamen[r & 3], plaatsen };
  }

  // The same breaks, and in soorten the kind of each: 'naad', 'na_voorvoegsel',
  // 'voor_achtervoegsel', 'binnen_deel', 'onbekend' (the syllable rules),
  // 'uitzondering' (a word of the list).
  breeksoorten(woord, opties) {
    this.#zet(opties);
    const n = this.#woord(woord, 'breeksoorten');
    const r = this.#uit.kw_breeksoorten(n < 0 ? -n - 1 : n, n < 0 ? 1 : 0);
    const aantal = r >>> 2;
    const plaatsen = new Array(aantal);
    const soorten = new Array(aantal);
    const p = this.#getallen;
    const b = this.#plaatsen;
    const k = this.#bytes;
    for (let i = 0; i < aantal; i++) {
      plaatsen[i] = p[b + i];
      soorten[i] = soortnamen[k[this.#soorten + i]];
    }
    return { afloop: afloopnamen[r & 3], plaatsen, soorten };
  }

  // One word as afbreek writes it: its first 255 characters in lower case
  // with the separator ('-' unless set) at every break; '' unless afgebroken.
  schrijfDeling(woord, opties) {
    this.#zet(opties);
    const n = this.#woord(woord, 'schrijfDeling');
    const r = this.#uit.kw_schrijf_deling(n < 0 ? -n - 1 : n);
    return { afloop: afloopnamen[r & 3], deling: this.#lees(this.#uit.kw_uitvoer(), r >>> 2) };
  }

  // The syllables of a word or token as the library counts them: its
  // afloop, their number, whether that rests on its vowels, and where in the
  // string they begin after the first.
  #grepen(woord, opties, naam) {
    this.#zet(opties);
    const n = this.#woord(woord, naam);
    const r = this.#uit.kw_lettergrepen(n < 0 ? -n - 1 : n, n < 0 ? 1 : 0);
    return { afloop: afloopnamen[r & 3], geschat: (r & 4) !== 0, aantal: r >>> 3 };
  }

  // What becomes of a word or token when its syllables are counted:
  // 'afgebroken', 'onregelmatig' or 'te_lang', that of its first word the
  // rules cannot divide, words without vowels aside.
  afloop(woord, opties) {
    return this.#grepen(woord, opties, 'afloop').afloop;
  }

  // The line afbreek prints for a word without division.
  melding(afloop) {
    const soort = afloopnamen.indexOf(afloop);
    if (soort < 1) throw new RangeError(`kwistelaar: geen melding voor ${afloop}`);
    const n = this.#uit.kw_melding(soort);
    return this.#lees(this.#uit.kw_uitvoer(), n);
  }

  // The syllables of a word or token in its own spelling, punctuation and
  // all ('(on', 'der', 'tus', 'sen),'); null when a word in it has no
  // division, [] when it has no letters. The minimums and soorten do not
  // apply: every syllable counts.
  lettergrepen(woord, opties) {
    const { geschat, aantal } = this.#grepen(woord, opties, 'lettergrepen');
    if (geschat) return null;
    if (aantal === 0) return [];
    const p = this.#uit.kw_getallen() >>> 2;
    const getallen = this.#getallen;
    const uit = [];
    let vorige = 0;
    for (let i = 0; i < aantal - 1; i++) {
      const plek = getallen[p + i];
      uit.push(woord.slice(vorige, plek));
      vorige = plek;
    }
    uit.push(woord.slice(vorige));
    return uit;
  }

  // Their number; null when a word in it has no division.
  aantalLettergrepen(woord, opties) {
    const { geschat, aantal } = this.#grepen(woord, opties, 'aantalLettergrepen');
    return geschat ? null : aantal;
  }

  // Running text with the separator (U+00AD unless set) at every break, as
  // afbreek --text: a string gives a string, UTF-8 bytes give bytes, and
  // bytes that are no UTF-8 stay as they were.
  afbreken(tekst, opties) {
    this.#zet(opties);
    if (tekst instanceof Uint8Array) {
      eisGrootte(tekst, grootsteInvoer, 'afbreken()');
      this.#eisUitvoer(tekst);
      const n = this.#uit.kw_afbreken(this.#schrijfBytes(tekst));
      const p = this.#uit.kw_uitvoer();
      return this.#bytes.slice(p, p + n);
    }
    if (typeof tekst !== 'string') throw new TypeError(`kwistelaar: afbreken() neemt een string of een Uint8Array, niet ${typeof tekst}`);
    this.#eisUitvoer(tekst);
    const n = this.#schrijf(tekst, 0, 'afbreken()');
    if (n < 0 && n >= -65) {
      const m = this.#uit.kw_afbreken(-n - 1);
      return this.#lees(this.#uit.kw_uitvoer(), m);
    }
    const r = this.#uit.kw_afbreken_js(n < 0 ? -n - 1 : n);
    const p = this.#uit.kw_js_plek();
    const eenheden = r >>> 1;
    return r & 1 ? utf16.decode(this.#bytes.subarray(p, p + 2 * eenheden))
      : latijn.decode(this.#bytes.subarray(p, p + eenheden));
  }

  // The breaks of running text as offsets in the string, where afbreken
  // puts its separators.
  breuken(tekst, opties) {
    this.#zet(opties);
    const n = this.#schrijf(tekst, 0, 'breuken()');
    const aantal = this.#uit.kw_vind_breuken(n < 0 ? -n - 1 : n);
    const p = this.#uit.kw_getallen() >>> 2;
    return Array.from(this.#getallen.subarray(p, p + aantal));
  }

  // A list of exceptions in the format of afbreek's --exceptions files; a
  // faulty line rejects with afbreek's message ("naam:3: ...").
  async uitzonderingen(tekst, naam = 'uitzonderingen') {
    if (typeof tekst !== 'string') throw new TypeError('kwistelaar: uitzonderingen() neemt een string');
    eisGrootte(tekst, grootsteInvoer, 'uitzonderingen()');
    const n = encoder.encode(tekst);
    const m = encoder.encode(String(naam));
    this.#schrijfBytes(n);
    this.#schrijfBytes(m, n.length);
    const handvat = this.#uit.kw_lees_uitzonderingen(n.length, m.length);
    if (handvat === 0) {
      const p = this.#uit.kw_uitvoer();
      throw new Error(decoder.decode(this.#bytes.subarray(p, p + this.#bytes.indexOf(0, p) - p)));
    }
    const u = new Uitzonderingen(this, handvat);
    los.register(u, { uit: this.#uit, handvat });
    return u;
  }

  // For the HTML module: the byte offsets where the text node whose source is
  // `bron` breaks, or null when its source does not read as `tekst`.
  knooptekst(bron, tekst, opties) {
    this.#zet(opties);
    let b = this.#schrijf(bron, 0, 'knooptekst()');
    if (b < 0) b = -b - 1;
    let t = this.#schrijf(tekst, b, 'knooptekst()');
    if (t < 0) t = -t - 1;
    const aantal = this.#uit.kw_knooptekst(b, t);
    if (aantal < 0) return null;
    const p = this.#uit.kw_getallen() >>> 2;
    return this.#getallen.subarray(p, p + aantal);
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
