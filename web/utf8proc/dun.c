/* utf8proc's tables for the WebAssembly module, with only what the module
 * reads of them: a module a browser loads is mostly these tables.
 *
 * The library asks utf8proc for a code point's category, its lower case,
 * its canonical composition (utf8proc_decompose and _normalize_utf32 with
 * STABLE | COMPOSE) and its decomposition with COMPAT | CASEFOLD | STRIPMARK.
 * Those read of a property its category, combining class, decomposition
 * (type and sequence), case folding, lower case, comb_index and
 * comp_exclusion, and the sequences these point to; never the bidi class,
 * the upper and title case, the width, the grapheme class or the flags
 * ignorable, bidi_mirrored and control_boundary. Without them far fewer
 * properties differ, so that the properties, the blocks of the second
 * stage and the sequences all shrink. utf8proc's code stays as it is; vergelijk.c
 * shows that every code point reads the same in both.
 *
 * Built with utf8proc's source on the include path, whose tables it reads;
 * writes them in the same form to the utf8proc_data.c it is given.
 *   dun UITVOER
 */
#include "utf8proc.c"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define AANTAL_CODE_POINTS 0x110000
#define BLOKKEN (AANTAL_CODE_POINTS >> 8)
#define GEEN UINT16_MAX

static utf8proc_uint16_t reeksen[1 << 14];
static size_t reeksen_lengte;

static void stop(const char *waarom) {
  fprintf(stderr, "dun: %s\n", waarom);
  exit(1);
}

/* A sequence of utf8proc_sequences as it is stored: its length in the top
 * two bits of the index, or up front when that is 3, then each code point
 * as one unit or as a surrogate pair. Copied once into the new table. */
static utf8proc_uint16_t neem_reeks(utf8proc_uint16_t index) {
  size_t begin, eind, lengte, n;
  if (index == GEEN) return GEEN;
  begin = index & 0x3FFF;
  eind = begin;
  lengte = index >> 14;
  if (lengte >= 3) lengte = utf8proc_sequences[eind++];
  for (n = 0; n <= lengte; n++) eind += (utf8proc_sequences[eind] & 0xF800) == 0xD800 ? 2 : 1;
  n = eind - begin;
  for (size_t plek = 0; plek + n <= reeksen_lengte; plek++) {
    if (memcmp(reeksen + plek, utf8proc_sequences + begin, n * sizeof *reeksen) == 0)
      return (utf8proc_uint16_t)(plek | (index & 0xC000));
  }
  if (reeksen_lengte + n > 0x4000) stop("te veel reeksen");
  memcpy(reeksen + reeksen_lengte, utf8proc_sequences + begin, n * sizeof *reeksen);
  reeksen_lengte += n;
  return (utf8proc_uint16_t)((reeksen_lengte - n) | (index & 0xC000));
}

/* What the module reads of a property; the rest as for no code point. */
static utf8proc_property_t dun(const utf8proc_property_t *p) {
  utf8proc_property_t d;
  memset(&d, 0, sizeof d);
  d.category = p->category;
  d.combining_class = p->combining_class;
  d.decomp_type = p->decomp_type;
  d.decomp_seqindex = neem_reeks(p->decomp_seqindex);
  d.casefold_seqindex = neem_reeks(p->casefold_seqindex);
  d.uppercase_seqindex = GEEN;
  /* Read as one code point, whatever the index's top bits say. */
  if (p->lowercase_seqindex != GEEN && p->lowercase_seqindex >= 0x4000) stop("kleine letter langer dan een teken");
  d.lowercase_seqindex = neem_reeks(p->lowercase_seqindex);
  d.titlecase_seqindex = GEEN;
  d.comb_index = p->comb_index;
  d.comp_exclusion = p->comp_exclusion;
  return d;
}

#define AANTAL_EIGENSCHAPPEN (sizeof utf8proc_properties / sizeof *utf8proc_properties)
static utf8proc_property_t eigenschappen[AANTAL_EIGENSCHAPPEN];
static size_t eigenschappen_lengte;
static utf8proc_uint16_t nieuw_van[AANTAL_EIGENSCHAPPEN];

static utf8proc_uint16_t blokken[BLOKKEN][256];
static size_t blokken_lengte;
static utf8proc_uint16_t eerste[BLOKKEN];

static void schrijf(const char *naam, const utf8proc_uint16_t *waarden, size_t n) {
  printf("static const utf8proc_uint16_t %s[] = {", naam);
  for (size_t i = 0; i < n; i++) printf("%s%u,", i % 16 == 0 ? "\n  " : " ", waarden[i]);
  printf("\n};\n\n");
}

int main(int argc, char **argv) {
  if (argc != 2) stop("gebruik: dun UITVOER");
  if (freopen(argv[1], "w", stdout) == NULL) {
    perror(argv[1]);
    return 1;
  }
  /* Property 0 is that of a code point out of range: it stays first. */
  for (size_t i = 0; i < AANTAL_EIGENSCHAPPEN; i++) {
    const utf8proc_property_t d = dun(&utf8proc_properties[i]);
    size_t j = 0;
    while (j < eigenschappen_lengte && memcmp(&eigenschappen[j], &d, sizeof d) != 0) j++;
    if (j == eigenschappen_lengte) eigenschappen[eigenschappen_lengte++] = d;
    nieuw_van[i] = (utf8proc_uint16_t)j;
  }
  for (size_t blok = 0; blok < BLOKKEN; blok++) {
    utf8proc_uint16_t b[256];
    for (size_t i = 0; i < 256; i++) b[i] = nieuw_van[utf8proc_stage2table[utf8proc_stage1table[blok] + i]];
    size_t j = 0;
    while (j < blokken_lengte && memcmp(blokken[j], b, sizeof b) != 0) j++;
    if (j == blokken_lengte) {
      /* The first stage holds where a block begins in 16 bits. */
      if (j * 256 > UINT16_MAX) stop("te veel blokken");
      memcpy(blokken[blokken_lengte++], b, sizeof b);
    }
    eerste[blok] = (utf8proc_uint16_t)(j * 256);
  }
  printf("/* utf8proc %s (Unicode %s), only what the WebAssembly module reads:\n"
         " * made by web/utf8proc/dun.c from utf8proc_data.c, under utf8proc's license. */\n\n",
         utf8proc_version(), utf8proc_unicode_version());
  schrijf("utf8proc_sequences", reeksen, reeksen_lengte);
  schrijf("utf8proc_stage1table", eerste, BLOKKEN);
  schrijf("utf8proc_stage2table", blokken[0], blokken_lengte * 256);
  printf("static const utf8proc_property_t utf8proc_properties[] = {\n");
  for (size_t i = 0; i < eigenschappen_lengte; i++) {
    const utf8proc_property_t *d = &eigenschappen[i];
    printf("  {.category = %d, .combining_class = %d, .decomp_type = %d, .decomp_seqindex = %u, "
           ".casefold_seqindex = %u, .uppercase_seqindex = UINT16_MAX, .lowercase_seqindex = %u, "
           ".titlecase_seqindex = UINT16_MAX, .comb_index = %u, .comp_exclusion = %u},\n",
           d->category, d->combining_class, d->decomp_type, d->decomp_seqindex, d->casefold_seqindex,
           d->lowercase_seqindex, d->comb_index, d->comp_exclusion);
  }
  printf("};\n\n");
  schrijf("utf8proc_combinations", utf8proc_combinations, sizeof utf8proc_combinations / sizeof *utf8proc_combinations);
  return fclose(stdout) == 0 ? 0 : 1;
}
