// HTML documents as strings, divided as afbreek --html divides a UTF-8
// document: parse5 parses them, and each text node a reader sees as Dutch
// prose is read from its source by the library itself, with its character
// references, so that the separators go into the source and every other
// character stays as it was.
//
//   import { laad } from 'kwistelaar/html';
//   const kw = await laad();
//   kw.afbrekenHtml('<p lang=nl>Ondertussen</p>', { scheiding: '-' });  // '<p lang=nl>On-der-tus-sen</p>'
import { defaultTreeAdapter, parse } from 'parse5';

import { Kwistelaar, eisGrootte, grootsteInvoer, isNederlands, laad as laadModule, overgeslagen } from './kwistelaar.js';
import { scheidingTekst } from './tabellen.js';

export * from './kwistelaar.js';

const html_ns = 'http://www.w3.org/1999/xhtml';

function taalVan(element) {
  let lang = null;
  for (const a of element.attrs) {
    if (a.name === 'xml:lang') return isNederlands(a.value);
    if (a.name === 'lang' && lang === null) lang = a.value;
  }
  return lang === null ? null : isNederlands(lang);
}

// parse5's tree takes about a kilobyte a node, and a document of dense
// markup or nested elements has a node for every few bytes: past this many
// the parse stops, before the tree fills the heap (a million nodes take
// about a gigabyte, which Node and the browsers hold).
export const grootsteAantalKnopen = 1_000_000;

// parse5's own tree, with every node it makes counted. Text comes a word
// or a blank at a time, and makes a node only where no text lies before.
function getelde(grens) {
  const d = defaultTreeAdapter;
  let n = 0;
  const tel = () => {
    if (++n > grens)
      throw new RangeError(`kwistelaar: afbrekenHtml(): het document heeft meer dan ${grens} knopen; te zwaar om te ontleden`);
  };
  const tekstErvoor = (knopen, i) => i > 0 && d.isTextNode(knopen[i - 1]);
  return {
    ...d,
    createElement(...args) {
      tel();
      return d.createElement(...args);
    },
    createCommentNode(...args) {
      tel();
      return d.createCommentNode(...args);
    },
    insertText(ouder, tekst) {
      if (!tekstErvoor(ouder.childNodes, ouder.childNodes.length)) tel();
      return d.insertText(ouder, tekst);
    },
    insertTextBefore(ouder, tekst, voor) {
      const k = ouder.childNodes;
      if (!tekstErvoor(k, k[k.length - 1] === voor ? k.length - 1 : k.indexOf(voor))) tel();
      return d.insertTextBefore(ouder, tekst, voor);
    },
  };
}

export class KwistelaarHtml extends Kwistelaar {
  // An HTML or XHTML document with the separator (U+00AD unless set) at
  // every break of the text that a reader sees as Dutch prose, and every
  // other character as it was: what afbreek --html makes of the same
  // document in UTF-8.
  afbrekenHtml(html, opties = {}) {
    if (typeof html !== 'string') throw new TypeError('kwistelaar: afbrekenHtml() neemt een string');
    // As afbreek --html: past its limit a document is refused, not parsed.
    eisGrootte(html, grootsteInvoer, 'afbrekenHtml()');
    const scheiding = opties.scheiding ?? scheidingTekst;
    // A byte order mark is no text of the document.
    const begin = html.charCodeAt(0) === 0xfeff ? 1 : 0;
    const bron = begin ? html.slice(1) : html;
    // As gumbo reads <noscript>, for a reader without scripts: its content
    // is text to divide.
    const document = parse(bron, {
      sourceCodeLocationInfo: true, scriptingEnabled: false, treeAdapter: getelde(grootsteAantalKnopen),
    });
    const plaatsen = [];
    const stapel = [[document, true]];
    while (stapel.length > 0) {
      const [knoop, nl] = stapel.pop();
      let hier = nl;
      if (knoop.nodeName === '#text') {
        const l = knoop.sourceCodeLocation;
        if (!nl || !l || l.endOffset <= l.startOffset) continue;
        const stuk = bron.slice(l.startOffset, l.endOffset);
        for (const p of this.knooptekst(stuk, knoop.value, opties)) plaatsen.push(begin + l.startOffset + p);
        continue;
      }
      if (knoop.tagName !== undefined) {
        if (knoop.namespaceURI !== html_ns || overgeslagen.has(knoop.tagName)) continue;
        const taal = taalVan(knoop);
        if (taal !== null) hier = taal;
      } else if (knoop.nodeName !== '#document') {
        continue;
      }
      // Template content is a fragment of its own, outside childNodes: skipped.
      const kinderen = knoop.childNodes;
      for (let i = kinderen.length - 1; i >= 0; i--) stapel.push([kinderen[i], hier]);
    }
    if (plaatsen.length === 0) return html;
    plaatsen.sort((a, b) => a - b);
    const delen = [];
    let vorige = 0;
    for (const p of plaatsen) {
      if (p === vorige && delen.length > 0) continue;
      delen.push(html.slice(vorige, p));
      vorige = p;
    }
    delen.push(html.slice(vorige));
    return delen.join(scheiding);
  }
}

// Loads kwistelaar-html.wasm, the module with the reading of HTML's text
// nodes; the same choices of `bron` as laad from 'kwistelaar'.
export async function laad(bron) {
  const kw = await laadModule(bron, 'kwistelaar-html.wasm');
  return Object.setPrototypeOf(kw, KwistelaarHtml.prototype);
}
