// The rule sets' names, written from the library's headers.
import type { Regelset } from './tabellen.js';
export type { Regelset };

/** What became of a word: divided, spelt against the rules (or with a character they do not know), or too long. */
export type Afloop = 'afgebroken' | 'onregelmatig' | 'te_lang';

/**
 * What a break parts: two parts of a compound (naad), a prefix from what follows (na_voorvoegsel), a suffix
 * or diminutive from what goes before (voor_achtervoegsel), two syllables of one part (binnen_deel); onbekend
 * for every break of the syllable rules, which look for no parts, and uitzondering for one from the list.
 */
export type Breeksoort =
  | 'binnen_deel' | 'naad' | 'na_voorvoegsel' | 'voor_achtervoegsel' | 'onbekend' | 'uitzondering';

/** The options of afbreek. */
export interface Opties {
  /** Put at every break: '-' unless set for one word (schrijfDeling), U+00AD in running text, HTML and the DOM. */
  scheiding?: string;
  /** The least number of characters before the first break: 1 for one word unless set, 2 in running text. */
  minLinks?: number;
  /** The least number of characters after the last break: 1 for one word unless set, 2 in running text. */
  minRechts?: number;
  /** Running text leaves words in capitals or with a capital after a small letter (AOW, GitHub) whole, unless true. */
  hoofdletters?: boolean;
  /** The author's own divisions, from Kwistelaar.uitzonderingen. */
  uitzonderingen?: Uitzonderingen;
  /**
   * The rule set. Unset: one word by the syllable rules (sy-steem), running
   * text, HTML and the DOM by the typographic ones (sys-teem), as afbreek.
   */
  regels?: Regelset;
  /**
   * Only the breaks of these kinds, in every call; the minimums count from the breaks kept. A list, or names
   * separated by commas as afbreek --breaks takes them: 'naad' for headings and titles. Unset: all.
   */
  soorten?: Breeksoort[] | string;
}

export interface DomOpties extends Opties {
  /** Keep dividing text added or changed under the element later (a MutationObserver). */
  volgen?: boolean;
}

export interface Breekpunten {
  afloop: Afloop;
  /** Offsets in the string, ascending, where the word may be broken. */
  plaatsen: number[];
}

export interface Breeksoorten extends Breekpunten {
  /** The kind of each break of plaatsen, in the same order. */
  soorten: Breeksoort[];
}

export interface Deling {
  afloop: Afloop;
  /** The word as afbreek writes it, in lower case with the separator at every break; '' unless afgebroken. */
  deling: string;
}

/** A list of the author's own divisions. */
export class Uitzonderingen {
  private constructor();
}

export class Kwistelaar {
  /** Made by laad. */
  protected constructor();
  /** The breaks of one word; the whole string is the word. */
  afbreekpunten(woord: string, opties?: Opties): Breekpunten;
  /** The same breaks, each with its kind. */
  breeksoorten(woord: string, opties?: Opties): Breeksoorten;
  /** One word as afbreek writes it: its first 255 characters. */
  schrijfDeling(woord: string, opties?: Opties): Deling;
  /**
   * What becomes of a word or token when its syllables are counted: that of its first word the rules cannot
   * divide, words without vowels aside; 'afgebroken' for one without letters.
   */
  afloop(woord: string, opties?: Opties): Afloop;
  /** The line afbreek prints for a word without division. */
  melding(afloop: 'onregelmatig' | 'te_lang'): string;
  /**
   * The syllables of a word or token in its own spelling, punctuation and all (auto's gives ['au', "to's"]); null
   * when a word in it has no division, [] when it has no letters. The minimums and soorten do not apply.
   */
  lettergrepen(woord: string, opties?: Opties): string[] | null;
  /** The number of syllables of a word or token, or null when a word in it has no division. */
  aantalLettergrepen(woord: string, opties?: Opties): number | null;
  /** Running text with the separator at every break, as afbreek --text. */
  afbreken(tekst: string, opties?: Opties): string;
  /** The same for UTF-8 bytes; bytes that are no UTF-8 stay as they were. */
  afbreken(tekst: Uint8Array, opties?: Opties): Uint8Array;
  /** The offsets in running text where afbreken puts its separators. */
  breuken(tekst: string, opties?: Opties): number[];
  /** A list in the format of afbreek --exceptions; a faulty line rejects with afbreek's message. */
  uitzonderingen(tekst: string, naam?: string): Promise<Uitzonderingen>;
  /** Divides the Dutch text under an element in place, as afbreek --html would. */
  afbrekenDom(element: Node, opties?: DomOpties): { stop(): void };
}

/** Where the module comes from: kwistelaar.wasm beside the package unless given. */
export type Bron = URL | string | BufferSource | WebAssembly.Module;

/** Loads the module: read from disk in Node, compiled while it streams in a browser. */
export function laad(bron?: Bron): Promise<Kwistelaar>;

/**
 * The most UTF-8 one call takes in, 32 MiB, as afbreek's --max-size by default. A longer string or
 * Uint8Array, or a text whose separators could make it more than the module holds, throws a RangeError
 * before anything is copied into the module; the next call works as before.
 */
export const grootsteInvoer: number;

/** The elements whose text is never divided. */
export const overgeslagen: ReadonlySet<string>;
/** Whether a lang value names Dutch, as afbreek reads it: nl, nld or dut in any case, alone or before a subtag (nl-BE, nl_NL). */
export function isNederlands(lang: string): boolean;
