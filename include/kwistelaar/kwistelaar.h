/* Kwistelaar from C: Dutch words, running text and HTML in UTF-8, divided
 * into syllables by rule alone. The same library as kwistelaar/afbreken.h,
 * behind a seam that any language can call: C99, no struct whose layout a
 * caller depends on, errors as codes, no exception ever out.
 *
 *   kw_afbreker* a = NULL;
 *   kw_nieuwe_afbreker(&a);
 *   kw_zet_scheiding(a, "-", 1);
 *   char uit[64];
 *   size_t lengte = 0;
 *   kw_afbreken(a, "De ramen.", 9, uit, sizeof uit, &lengte);  // "De ra-men."
 *   kw_laat_afbreker(a);
 *
 * A divider holds its options and its list of exceptions. Set them first,
 * then share it: any number of threads may divide with one divider at once,
 * but no call that changes it (kw_zet_..., kw_lees_...) may overlap with any
 * other use of it.
 *
 * Text goes in as a pointer and a length in bytes, and may hold NUL bytes;
 * only names and paths are NUL-terminated. A result goes into the caller's
 * buffer as snprintf writes one: the result and a NUL after it when the room
 * holds both; else KW_TE_KLEIN, nothing written, and the length the result
 * needs (without the NUL) given all the same. The ..._naar calls hand the
 * result to a function of the caller's instead, piece by piece.
 *
 * New functions and codes may come; none of these will change. */
#ifndef KWISTELAAR_KWISTELAAR_H
#define KWISTELAAR_KWISTELAAR_H

#include <stddef.h>

#include "kwistelaar/zichtbaar.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Each enum ends in a ..._BEREIK that is no value of its own: it makes
 * every int from 0 up a value of the enum in C++ too, where a value outside
 * an enum's range is undefined, so that a caller's stray number is refused
 * rather than misread; and it keeps each enum the size of an int whatever
 * the compiler, as a binding in another language reads it. */

/* What became of a call. kw_foutmelding gives each a message. */
typedef enum kw_fout {
    KW_GOED = 0,
    KW_GEEN_AFBREKER = 1,      /* the divider is NULL */
    KW_NULWIJZER = 2,          /* another pointer the call reads or writes is NULL */
    KW_ONGELDIGE_OPTIE = 3,    /* a value the option does not take: nothing changed */
    KW_TE_KLEIN = 4,           /* the room given is too small: nothing written, the length needed given */
    KW_ONLEESBAAR = 5,         /* a file of exceptions could not be read: nothing added */
    KW_FOUTE_UITZONDERING = 6, /* a line of a list of exceptions is no entry: nothing added */
    /* HTML: the document is left as the caller has it, and nothing written. */
    KW_ONBEKENDE_CODERING = 7, /* it declares an encoding that is not read */
    KW_TE_GROOT = 8,           /* larger than kw_zet_max_grootte allows or the parser reads */
    KW_TE_ZWAAR = 9,           /* it took the parser too long or too much memory */
    KW_NIET_WELGEVORMD = 10,   /* read as XML, and not well-formed */
    KW_ZIP_ARCHIEF = 11,       /* a zip archive, such as an EPUB, not HTML */
    KW_GESTOPT = 12,           /* the caller's function asked to stop */
    KW_GEEN_GEHEUGEN = 13,     /* no more memory: nothing changed */
    KW_INTERNE_FOUT = 14,      /* a fault of the library itself */
    KW_NIET_INGEBOUWD = 15,    /* this build lacks what the call needs: files or a parser in WebAssembly */
    KW_FOUT_BEREIK = 0x7FFFFFFF
} kw_fout;

/* What became of a word. */
typedef enum kw_afloop {
    KW_AFGEBROKEN = 0,   /* divided; a word of one syllable too, with no break */
    KW_ONREGELMATIG = 1, /* spelt against the rules, or with a character they do not know */
    KW_TE_LANG = 2,      /* more than 255 characters or 126 letter codes */
    KW_AFLOOP_BEREIK = 0x7FFFFFFF
} kw_afloop;

/* What a break parts (see kwistelaar/breeksoort.h). */
typedef enum kw_breeksoort {
    KW_BINNEN_DEEL = 0,        /* two syllables inside one word part: ra-men */
    KW_NAAD = 1,               /* two parts of a compound: huis-deur */
    KW_NA_VOORVOEGSEL = 2,     /* a prefix from what follows: ver-an-de-ren */
    KW_VOOR_ACHTERVOEGSEL = 3, /* a suffix or a diminutive from what goes before: friet-je */
    KW_ONBEKEND = 4,           /* the syllable rules look for no parts */
    KW_UITZONDERING = 5,       /* from the list of exceptions */
    KW_BREEKSOORT_BEREIK = 0x7FFFFFFF
} kw_breeksoort;

/* A set of kinds of break, one bit each. */
#define KW_SOORT(s) (1u << (unsigned)(s))
#define KW_ALLE_SOORTEN 0x3Fu

typedef enum kw_regelset {
    KW_STANDAARDREGELS = -1, /* each call's own: lettergrepen for a word, typografisch in text and HTML */
    KW_LETTERGREPEN = 0,     /* spoken syllables: ka-sten, what counting needs */
    KW_TYPOGRAFISCH = 1,     /* Dutch typesetting: kas-ten, be-stands-naam, ca-fé */
    KW_REGELSET_BEREIK = 0x7FFFFFFF
} kw_regelset;

/* How HTML is read: by what it says it is, as HTML, or as XML. */
typedef enum kw_ontleder { KW_VANZELF = 0, KW_HTML = 1, KW_XML = 2, KW_ONTLEDER_BEREIK = 0x7FFFFFFF } kw_ontleder;

/* A minimum left to each call: 1 for one word, 2 in running text. */
#define KW_STANDAARD ((size_t)-1)

/* The most breaks a word can have: room for this many is always enough. */
#define KW_MAX_BREUKEN 125

typedef struct kw_afbreker kw_afbreker;

/* Takes the next piece of a result; returns 0 to go on, anything else to
 * stop the call, which then returns KW_GESTOPT. */
typedef int (*kw_schrijver)(void* gegevens, const char* stuk, size_t lengte);

/* ---- The divider ---- */

/* A divider with every option unset and no exceptions, in *uit. */
KWISTELAAR_API kw_fout kw_nieuwe_afbreker(kw_afbreker** uit);
/* Lets it go; NULL is let go as nothing. */
KWISTELAAR_API void kw_laat_afbreker(kw_afbreker* a);

/* The separator put at every break, copied; NULL unsets it: "-" for
 * kw_schrijf_deling, the soft hyphen U+00AD in running text, and in HTML the
 * soft hyphen or "&#173;" by the document's encoding. */
KWISTELAAR_API kw_fout kw_zet_scheiding(kw_afbreker* a, const char* scheiding, size_t lengte);
/* The least number of characters before the first break and after the last;
 * KW_STANDAARD leaves one to each call. */
KWISTELAAR_API kw_fout kw_zet_minimums(kw_afbreker* a, size_t links, size_t rechts);
KWISTELAAR_API kw_fout kw_zet_regels(kw_afbreker* a, kw_regelset regels);
/* Nonzero: running text divides words in capitals (NAVO, GitHub) too. */
KWISTELAAR_API kw_fout kw_zet_hoofdletters(kw_afbreker* a, int ja);
/* The kinds of break kept, KW_SOORT of each; KW_ALLE_SOORTEN by default.
 * KW_SOORT(KW_NAAD) breaks compounds at their joints only, for titles. */
KWISTELAAR_API kw_fout kw_zet_soorten(kw_afbreker* a, unsigned soorten);
/* Elements HTML leaves alone besides the usual ones: names, .class and #id
 * separated by commas ("h1,.command"), copied. */
KWISTELAAR_API kw_fout kw_zet_overslaan(kw_afbreker* a, const char* keuzes, size_t lengte);
KWISTELAAR_API kw_fout kw_zet_ontleder(kw_afbreker* a, kw_ontleder ontleder);
/* The largest HTML document read, in bytes; 0 (the default) sets no limit
 * but the parsers' own. */
KWISTELAAR_API kw_fout kw_zet_max_grootte(kw_afbreker* a, size_t bytes);

/* The author's own divisions, in the format of afbreek --exceptions (one
 * entry a line: "twee-de", "ca-fé"), added to the divider's; a word entered
 * again takes the later entry. From memory, where `naam` names the text in
 * messages (NULL: "uitzonderingen"), or from a file. On
 * KW_FOUTE_UITZONDERING and KW_ONLEESBAAR nothing was added, *regel (when
 * not NULL) is the faulty line, or 0 for a file that could not be read, and
 * kw_leesmelding gives the whole message. */
KWISTELAAR_API kw_fout kw_lees_uitzonderingen(kw_afbreker* a, const char* tekst, size_t lengte, const char* naam,
                                              size_t* regel);
KWISTELAAR_API kw_fout kw_lees_uitzonderingsbestand(kw_afbreker* a, const char* pad, size_t* regel);
/* The message of the divider's last reading of exceptions that failed, as
 * afbreek prints it after "afbreek: ", such as "eigen.txt:3: 'twee--de'
 * heeft twee streepjes na elkaar"; "" after one that succeeded. It holds
 * until the next call that changes the divider. */
KWISTELAAR_API const char* kw_leesmelding(const kw_afbreker* a);

/* ---- One word ---- */

/* The breaks of one word (the whole text counts as the word) as byte
 * offsets, ascending, in plaatsen, with the kind of each in soorten (NULL:
 * not asked, which costs less); room for `ruimte` of each, KW_MAX_BREUKEN
 * always enough. *aantal gets their number and *afloop (when not NULL) the
 * outcome, on KW_TE_KLEIN as well. */
KWISTELAAR_API kw_fout kw_afbreekpunten(const kw_afbreker* a, const char* woord, size_t lengte, size_t* plaatsen,
                                        kw_breeksoort* soorten, size_t ruimte, size_t* aantal, kw_afloop* afloop);
/* The word as afbreek writes it: in lower case, with the separator at every
 * break; "" unless *afloop is KW_AFGEBROKEN. */
KWISTELAAR_API kw_fout kw_schrijf_deling(const kw_afbreker* a, const char* woord, size_t lengte, char* uit,
                                         size_t ruimte, size_t* uitlengte, kw_afloop* afloop);
/* The spoken syllables of a word, or of a token with its punctuation,
 * apostrophes and hyphens ("auto's", "(ondertussen),"), each word of it
 * divided alone: by the divider's rules (the syllable rules unless set) and
 * exceptions, its minimums and kinds, which are for typesetting, aside. 0
 * for a token without letters, and when a word in it has no division;
 * *afloop (when not NULL) is then that of the first such word. */
KWISTELAAR_API kw_fout kw_tel_lettergrepen(const kw_afbreker* a, const char* woord, size_t lengte, size_t* aantal,
                                           kw_afloop* afloop);
/* The same count and more: where the syllables after the first begin, as
 * byte offsets, ascending, in snedes (room for `ruimte`, *aantal - 1 of them;
 * the first syllable takes what goes before its letters, the last what comes
 * after). A word without division counts its groups of vowels, and a token
 * with letters but no word that counts is one syllable: *geschat (when not
 * NULL) is then nonzero, and no snedes are given. *aantal, *geschat and
 * *afloop are given on KW_TE_KLEIN as well. */
KWISTELAAR_API kw_fout kw_lettergrepen(const kw_afbreker* a, const char* token, size_t lengte, size_t* snedes,
                                       size_t ruimte, size_t* aantal, int* geschat, kw_afloop* afloop);

/* ---- Running text and HTML ---- */

/* A whole text with the separator at every break of every word, as
 * afbreek --text divides it, and every other byte as it was. */
KWISTELAAR_API kw_fout kw_afbreken(const kw_afbreker* a, const char* tekst, size_t lengte, char* uit, size_t ruimte,
                                   size_t* uitlengte);
/* The same, handed to `schrijf` in pieces as they are final, in memory that
 * does not grow with the text. */
KWISTELAAR_API kw_fout kw_afbreken_naar(const kw_afbreker* a, const char* tekst, size_t lengte, kw_schrijver schrijf,
                                        void* gegevens);
/* Where kw_afbreken puts the separator in a text, as byte offsets,
 * ascending, in plaatsen, room for `ruimte`; *aantal gets their number, on
 * KW_TE_KLEIN as well. */
KWISTELAAR_API kw_fout kw_breuken(const kw_afbreker* a, const char* tekst, size_t lengte, size_t* plaatsen,
                                  size_t ruimte, size_t* aantal);
/* An HTML or XHTML document with the separator in its Dutch prose, as
 * afbreek --html divides it, in the document's own encoding. */
KWISTELAAR_API kw_fout kw_afbreken_html(const kw_afbreker* a, const char* document, size_t lengte, char* uit,
                                        size_t ruimte, size_t* uitlengte);
KWISTELAAR_API kw_fout kw_afbreken_html_naar(const kw_afbreker* a, const char* document, size_t lengte,
                                             kw_schrijver schrijf, void* gegevens);
/* For a caller that parses HTML itself: one text node of a document, whose
 * source (`bron`, as it stands in the document, character references and
 * all) the caller's parser read as `tekst`. Where kw_afbreken_html puts the
 * separator in that source, as byte offsets into it, ascending, in plaatsen;
 * *aantal gets their number, on KW_TE_KLEIN as well. A source that does not
 * read as `tekst` gets none: the node stays whole, as kw_afbreken_html
 * leaves it. Which nodes hold Dutch prose is the caller's to know. */
KWISTELAAR_API kw_fout kw_knoopbreuken(const kw_afbreker* a, const char* bron, size_t bron_lengte, const char* tekst,
                                       size_t tekst_lengte, size_t* plaatsen, size_t ruimte, size_t* aantal);

/* ---- Readability ---- */

/* The words of a text (runs of letters, auto's and zo'n one each, e-mail
 * two), its sentences that hold a word, their syllables as
 * kw_tel_lettergrepen counts them (a word without division by its vowels)
 * and the Flesch-Douma score, 206.835 - 0.93 x words per sentence - 77 x
 * syllables per word; NAN (math.h) for a text without words. Each (when not
 * NULL) by the divider's rules and exceptions. */
KWISTELAAR_API kw_fout kw_leesbaarheid(const kw_afbreker* a, const char* tekst, size_t lengte, size_t* woorden,
                                       size_t* zinnen, size_t* lettergrepen, double* score);

/* Memory from the library's own heap, for a caller that cannot reach it
 * otherwise (JavaScript, which writes a WebAssembly module's input and
 * reads its output in the module's memory); NULL when there is none. Any
 * caller may use it for the texts and buffers it passes. */
KWISTELAAR_API void* kw_geheugen(size_t bytes);
KWISTELAAR_API void kw_laat_geheugen(void* p);
/* A text of UTF-8, such as a result of the calls above, as the code units
 * of a string of JavaScript or Java, whose engines keep a string in one
 * byte a character where they can: Latin-1 when every character is one of
 * U+0000 to U+007F and U+00A0 to U+00FF (which windows-1252, what a browser
 * reads for Latin-1, reads alike), *breedte 1; else UTF-16 in the machine's
 * byte order, *breedte 2. *eenheden gets their number, without the NUL of
 * the same width after them. Room in bytes, aligned as a 16-bit number is
 * (kw_geheugen's and malloc's is); 2 * lengte + 2 is always enough. A byte
 * that is no UTF-8 becomes U+FFFD. */
KWISTELAAR_API kw_fout kw_naar_utf16(const char* tekst, size_t lengte, void* uit, size_t ruimte, size_t* eenheden,
                                     int* breedte);

/* ---- Names, messages, version ---- */

/* A message for every code, in Dutch as afbreek's; one for a code it does
 * not know too. Never NULL. */
KWISTELAAR_API const char* kw_foutmelding(kw_fout f);
/* The line afbreek prints for a word without division; NULL for
 * KW_AFGEBROKEN. */
KWISTELAAR_API const char* kw_afloopmelding(kw_afloop a);
/* A kind's name as afbreek --breaks writes it ("naad"); NULL for none. */
KWISTELAAR_API const char* kw_soortnaam(kw_breeksoort s);
/* Names separated by commas ("naad,na_voorvoegsel") as a set in *soorten;
 * KW_ONGELDIGE_OPTIE when one names no kind. */
KWISTELAAR_API kw_fout kw_lees_soorten(const char* namen, size_t lengte, unsigned* soorten);
/* The library's version, as afbreek --version gives it: "1.0.0". */
KWISTELAAR_API const char* kw_versie(void);

#ifdef __cplusplus
}
#endif

#endif
