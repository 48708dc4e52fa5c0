/* What the WebAssembly module reads of utf8proc's tables, for every code
 * point: built once on utf8proc's own tables and once on those of dun.c,
 * the two must print the same. Besides each property's fields it prints
 * what the library's calls make of the code point, so that a sequence or a
 * composition that came out wrong shows too.
 */
#include <stdio.h>
#include <string.h>
#include <utf8proc.h>

static void reeks(const char *naam, const utf8proc_int32_t *tekens, utf8proc_ssize_t n) {
  printf(" %s", naam);
  for (utf8proc_ssize_t i = 0; i < n; i++) printf(" %X", (unsigned)tekens[i]);
}

int main(void) {
  const utf8proc_property_t *geen = utf8proc_get_property(-1);
  utf8proc_int32_t tekens[64];
  for (utf8proc_int32_t c = 0; c < 0x110000; c++) {
    const utf8proc_property_t *p = utf8proc_get_property(c);
    /* The decomposition of afbreken.cpp's letter check, and the normal
     * form C of the character alone, as sleutel.cpp and omzetten.cpp make
     * it. */
    const utf8proc_ssize_t ontleed = utf8proc_decompose_char(
        c, tekens, 64,
        (utf8proc_option_t)(UTF8PROC_DECOMPOSE | UTF8PROC_COMPAT | UTF8PROC_CASEFOLD | UTF8PROC_STRIPMARK), NULL);
    const utf8proc_int32_t klein = utf8proc_tolower(c);
    if (p->category == geen->category && p->combining_class == geen->combining_class &&
        p->decomp_seqindex == UINT16_MAX && p->casefold_seqindex == UINT16_MAX && klein == c &&
        p->comb_index == UINT16_MAX && !p->comp_exclusion && ontleed == 1 && tekens[0] == c)
      continue;
    printf("%04X %d %d %d %u %u", (unsigned)c, p->category, p->combining_class, p->decomp_type != 0,
           p->comb_index, p->comp_exclusion);
    printf(" klein %X", (unsigned)klein);
    reeks("ontleed", tekens, ontleed);
    utf8proc_uint8_t bytes[4];
    const utf8proc_ssize_t n = utf8proc_encode_char(c, bytes);
    const utf8proc_option_t nfc = (utf8proc_option_t)(UTF8PROC_STABLE | UTF8PROC_COMPOSE);
    utf8proc_ssize_t m = utf8proc_decompose(bytes, n, tekens, 64, nfc);
    if (m > 0) m = utf8proc_normalize_utf32(tekens, m, nfc);
    if (m >= 0) reeks("nfc", tekens, m);
    /* Composed back from its canonical decomposition. */
    m = utf8proc_decompose(bytes, n, tekens, 64, (utf8proc_option_t)(UTF8PROC_STABLE | UTF8PROC_DECOMPOSE));
    if (m > 0) m = utf8proc_normalize_utf32(tekens, m, nfc);
    if (m >= 0) reeks("terug", tekens, m);
    printf("\n");
  }
  return 0;
}
