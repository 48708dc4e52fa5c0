export * from './kwistelaar.js';
import { Bron, Kwistelaar, Opties } from './kwistelaar.js';

export class KwistelaarHtml extends Kwistelaar {
  /** An HTML or XHTML document with the separator at every break of its Dutch prose, as afbreek --html on UTF-8. */
  afbrekenHtml(html: string, opties?: Opties): string;
}

/** Loads kwistelaar-html.wasm, which reads HTML's text nodes as the library does. */
export function laad(bron?: Bron): Promise<KwistelaarHtml>;
