export * from './kwistelaar.js';
import { Bron, Kwistelaar, Opties } from './kwistelaar.js';

/** The most nodes parse5's tree of one document may have (a million, about a gigabyte of heap). */
export const grootsteAantalKnopen: number;

export class KwistelaarHtml extends Kwistelaar {
  /**
   * An HTML or XHTML document with the separator at every break of its Dutch prose, as afbreek --html on UTF-8.
   * Throws a RangeError for a document of more than grootsteInvoer bytes of UTF-8 or more than
   * grootsteAantalKnopen nodes.
   */
  afbrekenHtml(html: string, opties?: Opties): string;
}

/** Loads kwistelaar-html.wasm, which reads HTML's text nodes as the library does. */
export function laad(bron?: Bron): Promise<KwistelaarHtml>;
