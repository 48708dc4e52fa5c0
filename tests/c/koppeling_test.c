/* The C header from C, as a program of another language links it: words,
 * running text and HTML divided through it, and every way a call can fail.
 * The group to run is the first argument. */
#include <kwistelaar/kwistelaar.h>

#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Failures are counted and do not end the run, so one run shows all that is wrong in a group; main
   turns the count into the exit status. */
static int fouten = 0;

static void verwacht(int goed, const char* wat, int regel) {
    if (!goed) {
        fprintf(stderr, "koppeling_test.c:%d: %s\n", regel, wat);
        ++fouten;
    }
}
/* The condition is evaluated once and also printed as its source text. Comparing with 0 makes an
   int of it whatever its type, so pointers can be tested too. */
#define VERWACHT(c) verwacht((c) != 0, #c, __LINE__)

/* A code as its name, for a failure that shows two. */
static void verwacht_code(kw_fout f, kw_fout goed, const char* wat, int regel) {
    if (f != goed) {
        fprintf(stderr, "koppeling_test.c:%d: %s gaf %d (%s), niet %d\n", regel, wat, (int)f, kw_foutmelding(f),
                (int)goed);
        ++fouten;
    }
}
/* The call is written inside the macro and runs once there; its text goes into the message. Most
   calls of the library in this program happen this way, so removing a CODE line also removes the
   setting or result that later lines rely on. */
#define CODE(aanroep, goed) verwacht_code((aanroep), (goed), #aanroep, __LINE__)

/* Makes an instance with default settings or ends the program, since nothing after it could run
   without one. The caller releases it with kw_laat_afbreker. */
static kw_afbreker* nieuw(void) {
    kw_afbreker* a = NULL;
    if (kw_nieuwe_afbreker(&a) != KW_GOED || a == NULL) {
        fprintf(stderr, "geen afbreker\n");
        exit(1);
    }
    return a;
}

/* ---- Words ---- */

struct woordgeval {
    /* One word, the rules to divide it with and the result expected. The arrays have room for four
       breaks, the most any row has, and just the first aantal entries are compared. */
    const char* woord;
    kw_regelset regels;
    kw_afloop afloop;
    size_t aantal;
    size_t plaatsen[4];
    kw_breeksoort soorten[4];
};

static void woorden(void) {
    /* Places are byte offsets into the UTF-8 text. The same word shows the two rule sets apart:
       "kasten" breaks at 2 by the default for a single word and at 3 typographically. The long
       word is be|stuurs|voor|zit|ter, hence 2, 8, 12 and 15. An irregular word is an outcome and
       no error, so its call still returns KW_GOED. */
    static const struct woordgeval gevallen[] = {
        {"Zee\xC3\xABn", KW_STANDAARDREGELS, KW_AFGEBROKEN, 1, {3}, {KW_ONBEKEND}},
        {"kasten", KW_STANDAARDREGELS, KW_AFGEBROKEN, 1, {2}, {KW_ONBEKEND}},
        {"kasten", KW_TYPOGRAFISCH, KW_AFGEBROKEN, 1, {3}, {KW_BINNEN_DEEL}},
        {"bestuursvoorzitter",
         KW_TYPOGRAFISCH,
         KW_AFGEBROKEN,
         4,
         {2, 8, 12, 15},
         {KW_NA_VOORVOEGSEL, KW_NAAD, KW_NA_VOORVOEGSEL, KW_BINNEN_DEEL}},
        {"kat", KW_STANDAARDREGELS, KW_AFGEBROKEN, 0, {0}, {KW_ONBEKEND}},
        {"caf\xC3\xA9", KW_LETTERGREPEN, KW_ONREGELMATIG, 0, {0}, {KW_ONBEKEND}},
        {"", KW_STANDAARDREGELS, KW_AFGEBROKEN, 0, {0}, {KW_ONBEKEND}},
    };
    kw_afbreker* a = nieuw();
    for (size_t g = 0; g < sizeof gevallen / sizeof gevallen[0]; ++g) {
        const struct woordgeval* w = &gevallen[g];
        size_t plaatsen[KW_MAX_BREUKEN];
        kw_breeksoort soorten[KW_MAX_BREUKEN];
        /* The count starts at 99 and the outcome at KW_TE_LANG, which no row expects, so an output
           the call fails to set shows up as a failure. */
        size_t aantal = 99;
        kw_afloop afloop = KW_TE_LANG;
        /* All rows share one instance and settings stay on it, so the rules are set again for each
           row, also when they go back to the default. */
        CODE(kw_zet_regels(a, w->regels), KW_GOED);
        CODE(kw_afbreekpunten(a, w->woord, strlen(w->woord), plaatsen, soorten, KW_MAX_BREUKEN, &aantal, &afloop),
             KW_GOED);
        int goed = afloop == w->afloop && aantal == w->aantal;
        /* The expected arrays are read just when the counts agree, which keeps i below 4; goed
           ends the loop at the first difference. */
        for (size_t i = 0; goed && i < aantal; ++i) goed = plaatsen[i] == w->plaatsen[i] && soorten[i] == w->soorten[i];
        /* Without the kinds, the same breaks. */
        size_t zonder[KW_MAX_BREUKEN];
        size_t aantal_zonder = 99;
        CODE(kw_afbreekpunten(a, w->woord, strlen(w->woord), zonder, NULL, KW_MAX_BREUKEN, &aantal_zonder, NULL),
             KW_GOED);
        /* The comparison is reached only if both counts are equal, so it covers no more places
           than each call reported. */
        goed = goed && aantal_zonder == aantal && memcmp(zonder, plaatsen, aantal * sizeof(size_t)) == 0;
        if (!goed) {
            fprintf(stderr, "koppeling_test.c: %s: afloop %d, %zu breuken:", w->woord, (int)afloop, aantal);
            /* Reached with a count that may be wrong, so the bound on the array's size is needed
               besides the count itself. */
            for (size_t i = 0; i < aantal && i < KW_MAX_BREUKEN; ++i)
                fprintf(stderr, " %zu (%s)", plaatsen[i], kw_soortnaam(soorten[i]));
            fprintf(stderr, "\n");
            ++fouten;
        }
    }

    /* Past 255 characters a word is too long, and has no breaks. */
    char lang[300];
    /* Fills the buffer with "rara..." and no NUL at the end; the length goes to the call as sizeof
       lang, 300. */
    for (size_t i = 0; i < sizeof lang; ++i) lang[i] = "ra"[i % 2];
    size_t aantal = 99;
    kw_afloop afloop = KW_AFGEBROKEN;
    size_t plaatsen[KW_MAX_BREUKEN];
    CODE(kw_afbreekpunten(a, lang, sizeof lang, plaatsen, NULL, KW_MAX_BREUKEN, &aantal, &afloop), KW_GOED);
    /* Too long is reported through the outcome with a count of 0, while the call itself succeeds. */
    VERWACHT(aantal == 0 && afloop == KW_TE_LANG);

    /* The word as afbreek writes it, and the minimums and kinds it keeps. */
    struct {
        /* The division is written in lower case, so "Lampje" gives "lam-pje". A word that cannot
           be divided gives an empty string and its outcome, not the word unchanged. */
        const char* woord;
        const char* deling;
        kw_afloop afloop;
    } delingen[] = {
        {"Lampje", "lam-pje", KW_AFGEBROKEN},
        {"evenals", "e-ven-als", KW_AFGEBROKEN},
        {"caf\xC3\xA9", "", KW_ONREGELMATIG},
    };
    CODE(kw_zet_regels(a, KW_STANDAARDREGELS), KW_GOED);
    for (size_t g = 0; g < sizeof delingen / sizeof delingen[0]; ++g) {
        char uit[64];
        size_t lengte = 99;
        kw_afloop afloop = KW_TE_LANG;
        CODE(kw_schrijf_deling(a, delingen[g].woord, strlen(delingen[g].woord), uit, sizeof uit, &lengte, &afloop),
             KW_GOED);
        /* The length leaves out the closing NUL: "lam-pje" must give 7. */
        VERWACHT(strcmp(uit, delingen[g].deling) == 0 && lengte == strlen(delingen[g].deling) &&
                 afloop == delingen[g].afloop);
    }
    char uit[64];
    size_t lengte = 0;
    /* Two characters are now required before the first break, so e-ven-als loses the break after
       its first letter and becomes even|als. KW_STANDAARD leaves the other minimum at its default. */
    CODE(kw_zet_minimums(a, 2, KW_STANDAARD), KW_GOED);
    CODE(kw_zet_scheiding(a, "|", 1), KW_GOED);
    CODE(kw_schrijf_deling(a, "evenals", 7, uit, sizeof uit, &lengte, NULL), KW_GOED);
    VERWACHT(strcmp(uit, "even|als") == 0);
    /* Settings last until they are changed, so the minimums go back before the kinds are tried.
       The "|" separator is left in place and appears in the next expected word. */
    CODE(kw_zet_minimums(a, KW_STANDAARD, KW_STANDAARD), KW_GOED);
    CODE(kw_zet_regels(a, KW_TYPOGRAFISCH), KW_GOED);
    CODE(kw_zet_soorten(a, KW_SOORT(KW_NAAD)), KW_GOED);
    CODE(kw_schrijf_deling(a, "bestuursvoorzitter", 18, uit, sizeof uit, &lengte, NULL), KW_GOED);
    VERWACHT(strcmp(uit, "bestuurs|voorzitter") == 0);

    /* Syllables are counted by the spoken rules, whatever typesetting keeps. */
    struct {
        /* A divided word has one syllable more than it has breaks: e|ven|als has 2 and counts 3,
           and the long word has 4 and counts 5. An undivided "kat" counts 1, but an irregular word
           counts 0, so the outcome is needed to read that 0. */
        const char* woord;
        size_t aantal;
        kw_afloop afloop;
    } tellingen[] = {
        {"evenals", 3, KW_AFGEBROKEN},
        {"kat", 1, KW_AFGEBROKEN},
        {"bestuursvoorzitter", 5, KW_AFGEBROKEN},
        {"caf\xC3\xA9", 0, KW_ONREGELMATIG},
    };
    kw_afbreker* t = nieuw();
    /* Minimums of 3 and seams alone would take away nearly all the breaks of these words when
       typesetting. The counts must come out in full regardless, and the same instance is used for
       the tokens below. */
    CODE(kw_zet_minimums(t, 3, 3), KW_GOED);
    CODE(kw_zet_soorten(t, KW_SOORT(KW_NAAD)), KW_GOED);
    for (size_t g = 0; g < sizeof tellingen / sizeof tellingen[0]; ++g) {
        size_t aantal = 99;
        kw_afloop afloop = KW_TE_LANG;
        CODE(kw_tel_lettergrepen(t, tellingen[g].woord, strlen(tellingen[g].woord), &aantal, &afloop), KW_GOED);
        VERWACHT(aantal == tellingen[g].aantal && afloop == tellingen[g].afloop);
    }

    /* Tokens, punctuation and all: each word divided alone, a word without
     * division counted by its vowels. */
    static const struct {
        /* The cuts are byte offsets in the token, punctuation included: in "(ondertussen)," the
           bracket moves the cuts of on|der|tus|sen from 2, 5 and 8 to 3, 6 and 9. "e-mail" is cut
           after its hyphen. The irregular word gets a count of 2 marked as estimated, without
           cuts, and digits count 0 without being an estimate. */
        const char* token;
        size_t aantal;
        int geschat;
        kw_afloop afloop;
        size_t snedes[4];
    } grepen[] = {
        {"auto's", 2, 0, KW_AFGEBROKEN, {2}},         {"(ondertussen),", 4, 0, KW_AFGEBROKEN, {3, 6, 9}},
        {"e-mail", 2, 0, KW_AFGEBROKEN, {2}},         {"Zee\xC3\xABn", 2, 0, KW_AFGEBROKEN, {3}},
        {"caf\xC3\xA9!", 2, 1, KW_ONREGELMATIG, {0}}, {"2024", 0, 0, KW_AFGEBROKEN, {0}},
    };
    for (size_t g = 0; g < sizeof grepen / sizeof grepen[0]; ++g) {
        const char* tk = grepen[g].token;
        size_t snedes[8] = {0};
        size_t aantal = 99;
        int geschat = 7;
        kw_afloop afloop = KW_TE_LANG;
        CODE(kw_lettergrepen(t, tk, strlen(tk), snedes, 8, &aantal, &geschat, &afloop), KW_GOED);
        int goed = aantal == grepen[g].aantal && geschat == grepen[g].geschat && afloop == grepen[g].afloop;
        /* A count of n comes with n - 1 cuts. Written as i + 1 < aantal because aantal - 1 would
           wrap around for "2024", whose count is 0. An estimated count has no cuts to compare. */
        for (size_t i = 0; goed && !geschat && i + 1 < aantal; ++i) goed = snedes[i] == grepen[g].snedes[i];
        /* The count alone agrees, with 0 where it rests on vowels. */
        size_t geteld = 99;
        CODE(kw_tel_lettergrepen(t, tk, strlen(tk), &geteld, NULL), KW_GOED);
        goed = goed && geteld == (grepen[g].geschat ? 0 : grepen[g].aantal);
        if (!goed) {
            fprintf(stderr, "koppeling_test.c: %s: %zu lettergrepen, geschat %d, afloop %d, geteld %zu\n", tk, aantal,
                    geschat, (int)afloop, geteld);
            ++fouten;
        }
    }
    /* Room for fewer places than there are: nothing written, the count given. */
    size_t snedes[2] = {77, 77};
    /* Four syllables need three places, and there is room for two. The 77 that stays behind shows
       that no partial result was written. */
    CODE(kw_lettergrepen(t, "ondertussen", 11, snedes, 2, &aantal, NULL, NULL), KW_TE_KLEIN);
    VERWACHT(aantal == 4 && snedes[0] == 77);
    CODE(kw_lettergrepen(t, "ondertussen", 11, NULL, 0, &aantal, NULL, NULL), KW_TE_KLEIN);
    /* One syllable has no cut, so no room at all is enough and the call succeeds, unlike the one
       above with the same NULL and 0. */
    CODE(kw_lettergrepen(t, "kat", 3, NULL, 0, &aantal, NULL, NULL), KW_GOED);
    VERWACHT(aantal == 1);
    kw_laat_afbreker(t);
    kw_laat_afbreker(a);
}

/* ---- Running text ---- */

struct verzameld {
    /* Collects the pieces handed to verzamel in one buffer that grows with them. It starts with
       tekst NULL and both counts 0, and whoever declared it frees tekst. */
    char* tekst;
    size_t lengte;
    size_t stukken;
    size_t stop_na; /* 0: never */
};

/* The function given to the library: 0 asks for the next piece, anything else asks it to stop. A
   NUL is kept after the text so that the result can be compared as a string, but it is not counted
   in lengte. */
static int verzamel(void* gegevens, const char* stuk, size_t lengte) {
    struct verzameld* v = gegevens;
    VERWACHT(lengte > 0);
    char* meer = realloc(v->tekst, v->lengte + lengte + 1);
    /* A failed realloc leaves the old block valid and still held by v->tekst, so the caller's free
       releases it. */
    if (meer == NULL) return 1;
    v->tekst = meer;
    memcpy(v->tekst + v->lengte, stuk, lengte);
    v->lengte += lengte;
    v->tekst[v->lengte] = '\0';
    ++v->stukken;
    /* The piece is already stored and counted when the stop is asked for, so with stop_na at 1
       exactly one piece remains. */
    return v->stop_na != 0 && v->stukken >= v->stop_na;
}

static void tekst(void) {
    kw_afbreker* a = nieuw();
    char uit[256];
    size_t lengte = 0;
    /* Unset, the separator is the soft hyphen. */
    const char* zin = "De ramen.";
    CODE(kw_afbreken(a, zin, strlen(zin), uit, sizeof uit, &lengte), KW_GOED);
    /* The soft hyphen is two bytes in UTF-8, C2 AD, so 9 bytes of text become 11. */
    VERWACHT(strcmp(uit, "De ra\xC2\xADmen.") == 0 && lengte == strlen(uit));

    struct {
        const char* tekst;
        const char* afgebroken;
        int hoofdletters;
    } gevallen[] = {
        {"Het systeem en de ramen.", "Het sys-teem en de ra-men.", 0},
        {"Het systeem van de NAVO; zie www.kwistelaar.nl.", "Het sys-teem van de NAVO; zie www.kwistelaar.nl.", 0},
        {"De ramen van de LAMPJES", "De ra-men van de LAMP-JES", 1},
        {"", "", 0},
    };
    CODE(kw_zet_scheiding(a, "-", 1), KW_GOED);
    for (size_t g = 0; g < sizeof gevallen / sizeof gevallen[0]; ++g) {
        const char* t = gevallen[g].tekst;
        /* Set for each row because the instance is shared; otherwise the row that divides capitals
           would change the rows after it. */
        CODE(kw_zet_hoofdletters(a, gevallen[g].hoofdletters), KW_GOED);
        CODE(kw_afbreken(a, t, strlen(t), uit, sizeof uit, &lengte), KW_GOED);
        if (strcmp(uit, gevallen[g].afgebroken) != 0) {
            fprintf(stderr, "koppeling_test.c: '%s' werd '%s'\n", t, uit);
            ++fouten;
        }
        /* The separator at the places kw_breuken gives makes the same text. */
        size_t breuken[16];
        size_t aantal = 99;
        /* The places are offsets in the original text, not in the divided one. For the first row
           they are 7 and 20, after "Het sys" and after "Het systeem en de ra". */
        CODE(kw_breuken(a, t, strlen(t), breuken, 16, &aantal), KW_GOED);
        char opnieuw[256];
        size_t n = 0;
        size_t vorige = 0;
        /* Copies the text between two breaks and puts a hyphen after it. This needs places in
           rising order, as the difference of the two offsets is the size of the copy. */
        for (size_t i = 0; i < aantal && i < 16; ++i) {
            memcpy(opnieuw + n, t + vorige, breuken[i] - vorige);
            n += breuken[i] - vorige;
            opnieuw[n++] = '-';
            vorige = breuken[i];
        }
        /* Copies what follows the last break together with its NUL; for a text without breaks that
           is all of it. */
        strcpy(opnieuw + n, t + vorige);
        VERWACHT(strcmp(opnieuw, gevallen[g].afgebroken) == 0);
    }
    size_t weinig[1] = {77};
    size_t aantal_breuken = 0;
    /* The text has two breaks, ra|men and deu|ren, and room for one. The number needed is given,
       and the 77 must still be there. */
    CODE(kw_breuken(a, "De ramen en de deuren", 21, weinig, 1, &aantal_breuken), KW_TE_KLEIN);
    VERWACHT(aantal_breuken == 2 && weinig[0] == 77);
    CODE(kw_zet_hoofdletters(a, 0), KW_GOED);

    /* NUL bytes are text like any other byte. */
    CODE(kw_afbreken(a, "ramen\0 ramen", 12, uit, sizeof uit, &lengte), KW_GOED);
    /* Twelve bytes in, two hyphens added, 14 out. Comparing 15 bytes takes in the closing NUL, and
       memcmp is needed because strcmp would stop at the NUL in the middle. */
    VERWACHT(lengte == 14 && memcmp(uit, "ra-men\0 ra-men", 15) == 0);

    /* Through the caller's function: the same text, in more than one piece
     * once it is longer than a piece. */
    const char* herhaald = "Het systeem en de ramen. ";
    /* The sentence with its space is 25 bytes, so the text is 250000 bytes long; with two breaks a
       sentence the result should take 270000. */
    const size_t keer = 10000;
    const size_t n = strlen(herhaald) * keer;
    char* lang = malloc(n + 1);
    VERWACHT(lang != NULL);
    if (lang == NULL) return;
    for (size_t i = 0; i < keer; ++i) memcpy(lang + i * strlen(herhaald), herhaald, strlen(herhaald));
    size_t nodig = 0;
    /* NULL with room for 0 asks for the size. The length given back does not count the NUL, which
       is why one byte more is allocated and passed below. */
    CODE(kw_afbreken(a, lang, n, NULL, 0, &nodig), KW_TE_KLEIN);
    /* The library's memory is the caller's to use. */
    char* heel = kw_geheugen(nodig + 1);
    VERWACHT(heel != NULL);
    if (heel != NULL) {
        CODE(kw_afbreken(a, lang, n, heel, nodig + 1, &lengte), KW_GOED);
        struct verzameld v = {NULL, 0, 0, 0};
        /* The pieces put together must equal the text written in one go, byte for byte. More than
           one piece is required, or the joining would not have been tested. */
        CODE(kw_afbreken_naar(a, lang, n, verzamel, &v), KW_GOED);
        VERWACHT(v.stukken > 1 && v.lengte == nodig && memcmp(v.tekst, heel, nodig) == 0);
        free(v.tekst);
        /* Asked to stop after the first piece, it stops. */
        struct verzameld stop = {NULL, 0, 0, 1};
        /* A stop by the caller has a code of its own, so it can be told from a finished text. */
        CODE(kw_afbreken_naar(a, lang, n, verzamel, &stop), KW_GESTOPT);
        VERWACHT(stop.stukken == 1);
        free(stop.tekst);
    }
    /* Memory from kw_geheugen goes back through kw_laat_geheugen and memory from malloc through
       free; the two are not to be mixed, since the library may have another allocator than this
       program. */
    kw_laat_geheugen(heel);
    free(lang);

    /* Exceptions in every call. */
    const char* lijst = "twee-de\nca-f\xC3\xA9\n";
    /* The name given with the list is for messages about it, and the last argument, the line of a
       fault, may be NULL. */
    CODE(kw_lees_uitzonderingen(a, lijst, strlen(lijst), "ingebouwd", NULL), KW_GOED);
    VERWACHT(strcmp(kw_leesmelding(a), "") == 0);
    /* NULL with length 0 takes back the hyphen set above and restores the soft hyphen. */
    CODE(kw_zet_scheiding(a, NULL, 0), KW_GOED);
    const char* cafe = "Het tweede caf\xC3\xA9.";
    CODE(kw_afbreken(a, cafe, strlen(cafe), uit, sizeof uit, &lengte), KW_GOED);
    /* The literal is broken up after each C2 AD because the next letters, d and f, are hexadecimal
       digits and would otherwise be read as part of the escape. */
    VERWACHT(strcmp(uit,
                    "Het twee\xC2\xAD"
                    "de ca\xC2\xAD"
                    "f\xC3\xA9.") == 0);
    size_t aantal = 0;
    kw_afloop afloop = KW_ONREGELMATIG;
    CODE(kw_tel_lettergrepen(a, "caf\xC3\xA9", 5, &aantal, &afloop), KW_GOED);
    /* The same word was irregular with a count of 0 in the word tests. Its entry ca-fé makes it an
       ordinary divided word of two syllables. */
    VERWACHT(aantal == 2 && afloop == KW_AFGEBROKEN);
    size_t plaatsen[KW_MAX_BREUKEN];
    kw_breeksoort soorten[KW_MAX_BREUKEN];
    CODE(kw_afbreekpunten(a, "tweede", 6, plaatsen, soorten, KW_MAX_BREUKEN, &aantal, &afloop), KW_GOED);
    /* The kind says that the break came from the list and not from the rules. */
    VERWACHT(aantal == 1 && plaatsen[0] == 4 && soorten[0] == KW_UITZONDERING);
    kw_laat_afbreker(a);
}

/* ---- Readability ---- */

static void leesbaarheid(void) {
    kw_afbreker* a = nieuw();
    size_t woorden = 99;
    size_t zinnen = 99;
    size_t grepen = 99;
    double score = 0;
    const char* t = "De kat zat op de mat. Het caf\xC3\xA9 ging dicht!";
    CODE(kw_leesbaarheid(a, t, strlen(t), &woorden, &zinnen, &grepen, &score), KW_GOED);
    /* Six and four words make 10 in 2 sentences. Nine of them have one syllable and café has an
       estimated two, so 11. The score is then 206.835 - 0.93 * 5 words a sentence - 77 * 1.1
       syllables a word = 117.485, compared with a margin because it is a floating-point sum. */
    VERWACHT(woorden == 10 && zinnen == 2 && grepen == 11 && fabs(score - 117.485) < 1e-9);
    /* The minimums and kinds of typesetting do not count; the exceptions do. */
    const char* lijst = "ca-f\xC3\xA9\n";
    CODE(kw_zet_minimums(a, 4, 4), KW_GOED);
    CODE(kw_zet_soorten(a, 0), KW_GOED);
    CODE(kw_lees_uitzonderingen(a, lijst, strlen(lijst), NULL, NULL), KW_GOED);
    /* Minimums of 4 and an empty set of kinds would leave no breaks to count by, yet the total
       stays 11. Results that are not wanted may be NULL. */
    CODE(kw_leesbaarheid(a, t, strlen(t), NULL, NULL, &grepen, NULL), KW_GOED);
    VERWACHT(grepen == 11);
    /* No words, no score. */
    CODE(kw_leesbaarheid(a, "42 ... !", 8, &woorden, &zinnen, &grepen, &score), KW_GOED);
    /* The averages have no meaning without words, so the score is NaN, which must be tested with
       isnan as it compares unequal to itself. */
    VERWACHT(woorden == 0 && zinnen == 0 && grepen == 0 && isnan(score));
    kw_laat_afbreker(a);
}

/* ---- Code units for JavaScript ---- */

static void utf16(void) {
    /* The width is 1 where one byte holds each unit, as for U+00F6, and 2 otherwise. U+0085 asks
       for width 2 although its value would fit in a byte. The emoji takes two units, a surrogate
       pair, so with the exclamation mark it counts 3, and a byte that is not valid UTF-8 becomes
       U+FFFD. */
    static const struct {
        const char* tekst;
        int breedte;
        size_t eenheden;
        uint16_t eerste[4];
    } gevallen[] = {
        {"ramen", 1, 5, {'r', 'a', 'm', 'e'}},
        {"ra\xC2\xADmen", 1, 6, {'r', 'a', 0xAD, 'm'}},
        {"co\xC3\xB6r", 1, 4, {'c', 'o', 0xF6, 'r'}},
        {"a\xC2\x85", 2, 2, {'a', 0x85}},
        {"een \xE2\x82\xAC", 2, 5, {'e', 'e', 'n', ' '}},
        {"\xF0\x9F\x98\x80!", 2, 3, {0xD83D, 0xDE00, '!'}},
        {"a\xFF"
         "b",
         2,
         3,
         {'a', 0xFFFD, 'b'}},
        {"", 1, 0, {0}},
    };
    for (size_t g = 0; g < sizeof gevallen / sizeof gevallen[0]; ++g) {
        const char* t = gevallen[g].tekst;
        const size_t n = strlen(t);
        /* Room enough at once, and just enough after being told how much. */
        uint16_t ruim[64];
        /* The count is in units, whereas the room passed to the call is in bytes. The buffers are
           arrays of uint16_t so that both widths are properly aligned in them. */
        size_t eenheden = 99;
        int breedte = 0;
        CODE(kw_naar_utf16(t, n, ruim, sizeof ruim, &eenheden, &breedte), KW_GOED);
        size_t nodig = 0;
        /* Gives units and width without writing. Too small is the right answer for the empty text
           as well, since its NUL also needs room. */
        CODE(kw_naar_utf16(t, n, NULL, 0, &nodig, &breedte), KW_TE_KLEIN);
        uint16_t krap[64];
        memset(krap, 0xEE, sizeof krap);
        /* One byte less than needed. For "een €" that is (5 + 1) * 2 - 1 = 11 bytes. The fill of
           EE bytes must survive, which shows that the room is checked before anything is written. */
        CODE(kw_naar_utf16(t, n, krap, (nodig + 1) * (size_t)breedte - 1, &nodig, &breedte), KW_TE_KLEIN);
        VERWACHT(krap[0] == 0xEEEE);
        CODE(kw_naar_utf16(t, n, krap, (nodig + 1) * (size_t)breedte, &nodig, &breedte), KW_GOED);
        int goed = eenheden == gevallen[g].eenheden && nodig == eenheden && breedte == gevallen[g].breedte &&
                   memcmp(krap, ruim, (eenheden + 1) * (size_t)breedte) == 0;
        for (size_t i = 0; goed && i < eenheden && i < 4; ++i) {
            /* At width 1 the buffer holds bytes, so it is read through unsigned char; plain char
               could make 0xF6 negative. */
            const unsigned e = breedte == 1 ? ((const unsigned char*)ruim)[i] : ruim[i];
            goed = e == gevallen[g].eerste[i];
        }
        /* A NUL of the same width after the units. */
        goed = goed && (breedte == 1 ? ((const unsigned char*)ruim)[eenheden] == 0 : ruim[eenheden] == 0);
        if (!goed) {
            fprintf(stderr, "koppeling_test.c: naar_utf16 van geval %zu: breedte %d, %zu eenheden\n", g, breedte,
                    eenheden);
            ++fouten;
        }
    }
}

/* ---- HTML ---- */

static void html(void) {
    kw_afbreker* a = nieuw();
    char uit[256];
    size_t lengte = 0;
    /* Only running text may change: the class named "ramen", the pre and code elements and the
       paragraph in English keep their words whole, while text inside an inline element such as b
       is divided. */
    struct {
        const char* document;
        const char* afgebroken;
        kw_ontleder ontleder;
    } gevallen[] = {
        {"<p class=\"ramen\">De ramen</p><pre>ramen</pre>", "<p class=\"ramen\">De ra|men</p><pre>ramen</pre>",
         KW_VANZELF},
        {"<p>Ondertussen <code>veronderstellen</code></p><p lang=\"en\">Meanwhile</p>",
         "<p>On|der|tus|sen <code>veronderstellen</code></p><p lang=\"en\">Meanwhile</p>", KW_VANZELF},
        {"<p>De <b>ramen</b></p>", "<p>De <b>ra|men</b></p>", KW_XML},
    };
    CODE(kw_zet_scheiding(a, "|", 1), KW_GOED);
    for (size_t g = 0; g < sizeof gevallen / sizeof gevallen[0]; ++g) {
        /* The parser is a setting of the shared instance and is therefore chosen for each row. */
        CODE(kw_zet_ontleder(a, gevallen[g].ontleder), KW_GOED);
        const char* d = gevallen[g].document;
        CODE(kw_afbreken_html(a, d, strlen(d), uit, sizeof uit, &lengte), KW_GOED);
        if (strcmp(uit, gevallen[g].afgebroken) != 0) {
            fprintf(stderr, "koppeling_test.c: '%s' werd '%s'\n", d, uit);
            ++fouten;
        }
        struct verzameld v = {NULL, 0, 0, 0};
        CODE(kw_afbreken_html_naar(a, d, strlen(d), verzamel, &v), KW_GOED);
        /* The result in pieces must equal the one in the buffer. The NULL test comes first because
           tekst stays NULL if no piece arrives. */
        VERWACHT(v.tekst != NULL && strcmp(v.tekst, uit) == 0);
        free(v.tekst);
    }
    /* The last row left the XML parser set, and the document with an unclosed meta element further
       down is not well-formed XML. */
    CODE(kw_zet_ontleder(a, KW_VANZELF), KW_GOED);

    /* Elements left alone by name, class and id. */
    const char* overslaan = "h1,.stil";
    CODE(kw_zet_overslaan(a, overslaan, strlen(overslaan)), KW_GOED);
    const char* kop = "<h1>ramen</h1><p class=\"stil\">ramen</p><p>ramen</p>";
    CODE(kw_afbreken_html(a, kop, strlen(kop), uit, sizeof uit, &lengte), KW_GOED);
    /* The last paragraph matches neither selector and is divided, so the other two were left whole
       because of the list. */
    VERWACHT(strcmp(uit, "<h1>ramen</h1><p class=\"stil\">ramen</p><p>ra|men</p>") == 0);

    /* Unset, the separator follows the document's encoding. */
    CODE(kw_zet_scheiding(a, NULL, 0), KW_GOED);
    const char* latijn = "<meta charset=\"windows-1252\"><p>ramen</p>";
    CODE(kw_afbreken_html(a, latijn, strlen(latijn), uit, sizeof uit, &lengte), KW_GOED);
    /* The document is not UTF-8, so the bytes C2 AD would read as two other characters. The
       reference &#173; is plain ASCII and means the soft hyphen here. */
    VERWACHT(strcmp(uit, "<meta charset=\"windows-1252\"><p>ra&#173;men</p>") == 0);

    /* One text node of a caller's parser: the places are in its source,
     * character references and all; one the source does not read as stays
     * whole. */
    static const struct {
        /* In the first row the ö is 2 bytes in the text and 6 as &ouml; in the source, so the
           break after "coör" is at 5 in the text but at 9 in the source. The later places, 11, 13
           and 22, are shifted by the same 4. A source that reads differently from the text gives
           no places, and the call still succeeds. */
        const char* bron;
        const char* tekst;
        size_t aantal;
        size_t plaatsen[8];
    } knopen[] = {
        {"co&ouml;rdinatie en ramen", "co\xC3\xB6rdinatie en ramen", 5, {2, 9, 11, 13, 22}},
        {"De ramen", "De ramen", 1, {5}},
        {"De ramen", "De deuren", 0, {0}},
        {"", "", 0, {0}},
    };
    for (size_t g = 0; g < sizeof knopen / sizeof knopen[0]; ++g) {
        size_t plaatsen[8];
        size_t aantal = 99;
        const char* b = knopen[g].bron;
        const char* t = knopen[g].tekst;
        CODE(kw_knoopbreuken(a, b, strlen(b), t, strlen(t), plaatsen, 8, &aantal), KW_GOED);
        int goed = aantal == knopen[g].aantal;
        for (size_t i = 0; goed && i < aantal; ++i) goed = plaatsen[i] == knopen[g].plaatsen[i];
        if (!goed) {
            fprintf(stderr, "koppeling_test.c: knoop '%s': %zu plaatsen:", b, aantal);
            for (size_t i = 0; i < aantal && i < 8; ++i) fprintf(stderr, " %zu", plaatsen[i]);
            fprintf(stderr, "\n");
            ++fouten;
        }
    }
    size_t plaats[1] = {77};
    size_t aantal = 0;
    /* Three breaks and room for one: as with the other lists of places, the count is given and the
       array left alone. */
    CODE(kw_knoopbreuken(a, "ondertussen", 11, "ondertussen", 11, plaats, 1, &aantal), KW_TE_KLEIN);
    VERWACHT(aantal == 3 && plaats[0] == 77);
    kw_laat_afbreker(a);
}

/* ---- Every way to fail ---- */

static void fouten_bij_afbreker(void) {
    char uit[16];
    size_t n = 0;
    size_t plaatsen[KW_MAX_BREUKEN];
    unsigned soorten = 0;
    /* Besides the missing place for the result, each call up to the next instance gets a NULL
       instance with otherwise usable arguments, so that the instance is what it must refuse. */
    CODE(kw_nieuwe_afbreker(NULL), KW_NULWIJZER);
    CODE(kw_zet_scheiding(NULL, "-", 1), KW_GEEN_AFBREKER);
    CODE(kw_zet_minimums(NULL, 1, 1), KW_GEEN_AFBREKER);
    CODE(kw_zet_regels(NULL, KW_LETTERGREPEN), KW_GEEN_AFBREKER);
    CODE(kw_zet_hoofdletters(NULL, 1), KW_GEEN_AFBREKER);
    CODE(kw_zet_soorten(NULL, KW_ALLE_SOORTEN), KW_GEEN_AFBREKER);
    CODE(kw_zet_overslaan(NULL, "h1", 2), KW_GEEN_AFBREKER);
    CODE(kw_zet_ontleder(NULL, KW_HTML), KW_GEEN_AFBREKER);
    CODE(kw_zet_max_grootte(NULL, 1), KW_GEEN_AFBREKER);
    CODE(kw_lees_uitzonderingen(NULL, "kas-ten", 7, NULL, NULL), KW_GEEN_AFBREKER);
    /* No such file is provided. The code expected is that of the missing instance and not that of
       an unreadable file, so the instance has to be checked first. */
    CODE(kw_lees_uitzonderingsbestand(NULL, "eigen.txt", NULL), KW_GEEN_AFBREKER);
    CODE(kw_afbreekpunten(NULL, "ramen", 5, plaatsen, NULL, KW_MAX_BREUKEN, &n, NULL), KW_GEEN_AFBREKER);
    CODE(kw_schrijf_deling(NULL, "ramen", 5, uit, sizeof uit, &n, NULL), KW_GEEN_AFBREKER);
    CODE(kw_tel_lettergrepen(NULL, "ramen", 5, &n, NULL), KW_GEEN_AFBREKER);
    CODE(kw_afbreken(NULL, "ramen", 5, uit, sizeof uit, &n), KW_GEEN_AFBREKER);
    /* verzamel would follow its NULL pointer if it were called, so the refusal must come before
       any piece is handed over. */
    CODE(kw_afbreken_naar(NULL, "ramen", 5, verzamel, NULL), KW_GEEN_AFBREKER);
    CODE(kw_afbreken_html(NULL, "ramen", 5, uit, sizeof uit, &n), KW_GEEN_AFBREKER);
    CODE(kw_afbreken_html_naar(NULL, "ramen", 5, verzamel, NULL), KW_GEEN_AFBREKER);
    CODE(kw_lettergrepen(NULL, "ramen", 5, plaatsen, KW_MAX_BREUKEN, &n, NULL, NULL), KW_GEEN_AFBREKER);
    CODE(kw_breuken(NULL, "ramen", 5, plaatsen, KW_MAX_BREUKEN, &n), KW_GEEN_AFBREKER);
    CODE(kw_knoopbreuken(NULL, "ramen", 5, "ramen", 5, plaatsen, KW_MAX_BREUKEN, &n), KW_GEEN_AFBREKER);
    CODE(kw_leesbaarheid(NULL, "ramen", 5, &n, NULL, NULL, NULL), KW_GEEN_AFBREKER);
    /* The message is an empty string and not NULL, so it can be printed or compared without a
       test. */
    VERWACHT(strcmp(kw_leesmelding(NULL), "") == 0);
    kw_laat_afbreker(NULL);

    /* A pointer to text or room that is NULL where a length says there is some. */
    kw_afbreker* a = nieuw();
    CODE(kw_zet_scheiding(a, NULL, 1), KW_NULWIJZER);
    CODE(kw_zet_overslaan(a, NULL, 2), KW_NULWIJZER);
    CODE(kw_lees_uitzonderingen(a, NULL, 7, NULL, NULL), KW_NULWIJZER);
    CODE(kw_lees_uitzonderingsbestand(a, NULL, NULL), KW_NULWIJZER);
    CODE(kw_afbreekpunten(a, NULL, 5, plaatsen, NULL, KW_MAX_BREUKEN, &n, NULL), KW_NULWIJZER);
    CODE(kw_afbreekpunten(a, "ramen", 5, NULL, NULL, KW_MAX_BREUKEN, &n, NULL), KW_NULWIJZER);
    /* The count is required, whereas the kinds and the outcome passed as NULL in the same call are
       optional. */
    CODE(kw_afbreekpunten(a, "ramen", 5, plaatsen, NULL, KW_MAX_BREUKEN, NULL, NULL), KW_NULWIJZER);
    CODE(kw_schrijf_deling(a, "ramen", 5, NULL, sizeof uit, &n, NULL), KW_NULWIJZER);
    CODE(kw_schrijf_deling(a, "ramen", 5, uit, sizeof uit, NULL, NULL), KW_NULWIJZER);
    CODE(kw_tel_lettergrepen(a, "ramen", 5, NULL, NULL), KW_NULWIJZER);
    CODE(kw_afbreken(a, NULL, 5, uit, sizeof uit, &n), KW_NULWIJZER);
    CODE(kw_afbreken(a, "ramen", 5, uit, sizeof uit, NULL), KW_NULWIJZER);
    CODE(kw_afbreken_naar(a, "ramen", 5, NULL, NULL), KW_NULWIJZER);
    CODE(kw_afbreken_html(a, NULL, 5, uit, sizeof uit, &n), KW_NULWIJZER);
    CODE(kw_afbreken_html_naar(a, "ramen", 5, NULL, NULL), KW_NULWIJZER);
    CODE(kw_lettergrepen(a, NULL, 5, plaatsen, KW_MAX_BREUKEN, &n, NULL, NULL), KW_NULWIJZER);
    CODE(kw_lettergrepen(a, "ramen", 5, NULL, KW_MAX_BREUKEN, &n, NULL, NULL), KW_NULWIJZER);
    CODE(kw_lettergrepen(a, "ramen", 5, plaatsen, KW_MAX_BREUKEN, NULL, NULL, NULL), KW_NULWIJZER);
    CODE(kw_breuken(a, NULL, 5, plaatsen, KW_MAX_BREUKEN, &n), KW_NULWIJZER);
    CODE(kw_breuken(a, "ramen", 5, NULL, KW_MAX_BREUKEN, &n), KW_NULWIJZER);
    CODE(kw_breuken(a, "ramen", 5, plaatsen, KW_MAX_BREUKEN, NULL), KW_NULWIJZER);
    CODE(kw_knoopbreuken(a, NULL, 5, "ramen", 5, plaatsen, KW_MAX_BREUKEN, &n), KW_NULWIJZER);
    CODE(kw_knoopbreuken(a, "ramen", 5, NULL, 5, plaatsen, KW_MAX_BREUKEN, &n), KW_NULWIJZER);
    CODE(kw_knoopbreuken(a, "ramen", 5, "ramen", 5, NULL, KW_MAX_BREUKEN, &n), KW_NULWIJZER);
    CODE(kw_knoopbreuken(a, "ramen", 5, "ramen", 5, plaatsen, KW_MAX_BREUKEN, NULL), KW_NULWIJZER);
    CODE(kw_leesbaarheid(a, NULL, 5, &n, NULL, NULL, NULL), KW_NULWIJZER);
    int breedte = 0;
    /* These last functions take no instance, so a NULL pointer is what they can refuse here; the
       width is required as much as the count. */
    CODE(kw_naar_utf16(NULL, 5, uit, sizeof uit, &n, &breedte), KW_NULWIJZER);
    CODE(kw_naar_utf16("ramen", 5, NULL, sizeof uit, &n, &breedte), KW_NULWIJZER);
    CODE(kw_naar_utf16("ramen", 5, uit, sizeof uit, NULL, &breedte), KW_NULWIJZER);
    CODE(kw_naar_utf16("ramen", 5, uit, sizeof uit, &n, NULL), KW_NULWIJZER);
    CODE(kw_lees_soorten(NULL, 4, &soorten), KW_NULWIJZER);
    CODE(kw_lees_soorten("naad", 4, NULL), KW_NULWIJZER);
    /* NULL with a length of 0 is the empty text. */
    CODE(kw_afbreken(a, NULL, 0, uit, sizeof uit, &n), KW_GOED);
    /* The closing NUL is written for an empty result too, so the buffer is a valid string. */
    VERWACHT(n == 0 && uit[0] == '\0');
    /* The array of places may be NULL here because its room is given as 0 and an empty word has no
       breaks. */
    CODE(kw_afbreekpunten(a, NULL, 0, NULL, NULL, 0, &n, NULL), KW_GOED);
    kw_laat_afbreker(a);
}

static void fouten_bij_opties(void) {
    kw_afbreker* a = nieuw();
    char uit[64];
    size_t n = 0;
    CODE(kw_zet_scheiding(a, "-", 1), KW_GOED);
    /* The casts bring in numbers outside the enum, as a caller in another language could pass. */
    CODE(kw_zet_regels(a, (kw_regelset)2), KW_ONGELDIGE_OPTIE);
    CODE(kw_zet_regels(a, (kw_regelset)-2), KW_ONGELDIGE_OPTIE);
    CODE(kw_zet_ontleder(a, (kw_ontleder)3), KW_ONGELDIGE_OPTIE);
    CODE(kw_zet_soorten(a, KW_ALLE_SOORTEN + 1), KW_ONGELDIGE_OPTIE);
    /* Nothing of a refused value was taken: each call divides as by default. */
    CODE(kw_schrijf_deling(a, "kasten", 6, uit, sizeof uit, &n, NULL), KW_GOED);
    /* The two defaults differ, so both are checked: a word alone follows the syllable rules,
       ka-sten, and running text the typographic ones, kas-ten. */
    VERWACHT(strcmp(uit, "ka-sten") == 0);
    CODE(kw_afbreken(a, "De kasten", 9, uit, sizeof uit, &n), KW_GOED);
    VERWACHT(strcmp(uit, "De kas-ten") == 0);

    unsigned soorten = 0;
    CODE(kw_lees_soorten("naad,na_voorvoegsel", 19, &soorten), KW_GOED);
    VERWACHT(soorten == (KW_SOORT(KW_NAAD) | KW_SOORT(KW_NA_VOORVOEGSEL)));
    /* A comma at the end leaves an empty name after it, which is refused like an unknown one. */
    CODE(kw_lees_soorten("naad,", 5, &soorten), KW_ONGELDIGE_OPTIE);
    CODE(kw_lees_soorten("voeg", 4, &soorten), KW_ONGELDIGE_OPTIE);
    kw_laat_afbreker(a);
}

static void fouten_bij_ruimte(void) {
    kw_afbreker* a = nieuw();
    CODE(kw_zet_scheiding(a, "-", 1), KW_GOED);
    /* Room for the text but not its NUL is too small, and nothing is written. */
    char uit[16];
    memset(uit, 'x', sizeof uit);
    size_t n = 0;
    /* "De ra-men" is 9 bytes and needs 10 with its NUL. The length reported is 9 both when the
       call fails and when it succeeds, so a caller must add the one. */
    CODE(kw_afbreken(a, "De ramen", 8, uit, 9, &n), KW_TE_KLEIN);
    VERWACHT(n == 9 && uit[0] == 'x');
    CODE(kw_afbreken(a, "De ramen", 8, uit, 10, &n), KW_GOED);
    VERWACHT(n == 9 && strcmp(uit, "De ra-men") == 0);
    CODE(kw_schrijf_deling(a, "evenals", 7, NULL, 0, &n, NULL), KW_TE_KLEIN);
    VERWACHT(n == 9);
    CODE(kw_afbreken_html(a, "<p>ramen</p>", 12, uit, 8, &n), KW_TE_KLEIN);
    /* The 12 bytes of the document and one hyphen; the length reported covers the markup as well
       as the text. */
    VERWACHT(n == 13);

    size_t plaatsen[2] = {77, 77};
    size_t aantal = 0;
    kw_afloop afloop = KW_TE_LANG;
    /* The count and the outcome are set even though the room is too small, so a caller can make
       room for 2 and call again, as the next lines do. */
    CODE(kw_afbreekpunten(a, "evenals", 7, plaatsen, NULL, 1, &aantal, &afloop), KW_TE_KLEIN);
    VERWACHT(aantal == 2 && afloop == KW_AFGEBROKEN && plaatsen[0] == 77);
    CODE(kw_afbreekpunten(a, "evenals", 7, plaatsen, NULL, 2, &aantal, &afloop), KW_GOED);
    VERWACHT(aantal == 2 && plaatsen[0] == 1 && plaatsen[1] == 4);
    /* No room is enough for a word without a break. */
    CODE(kw_afbreekpunten(a, "kat", 3, NULL, NULL, 0, &aantal, &afloop), KW_GOED);
    VERWACHT(aantal == 0 && afloop == KW_AFGEBROKEN);
    kw_laat_afbreker(a);
}

/* The argument is a directory the test can write in; fout.txt and goed.txt are made there and are
   not removed afterwards. */
static void fouten_bij_uitzonderingen(const char* map) {
    kw_afbreker* a = nieuw();
    char uit[64];
    size_t n = 0;
    size_t regel = 99;
    /* A faulty line adds nothing of its list, not even the lines before. */
    const char* fout = "kas-ten\n\ntwee--de\n";
    CODE(kw_lees_uitzonderingen(a, fout, strlen(fout), "eigen.txt", &regel), KW_FOUTE_UITZONDERING);
    VERWACHT(regel == 3);
    VERWACHT(strcmp(kw_leesmelding(a), "eigen.txt:3: 'twee--de' heeft twee streepjes na elkaar") == 0);
    CODE(kw_schrijf_deling(a, "kasten", 6, uit, sizeof uit, &n, NULL), KW_GOED);
    /* Still the default division. Had the good first line of the refused list been kept, this
       would be kas-ten. */
    VERWACHT(strcmp(uit, "ka-sten") == 0);

    /* The same from a file, and a file that is not there. */
    char pad[4096];
    snprintf(pad, sizeof pad, "%s/fout.txt", map);
    /* Binary mode keeps the line ends as written on all platforms. */
    FILE* f = fopen(pad, "wb");
    VERWACHT(f != NULL);
    if (f != NULL) {
        fputs("# eigen\nkas-ten\n-de\n", f);
        fclose(f);
        regel = 99;
        CODE(kw_lees_uitzonderingsbestand(a, pad, &regel), KW_FOUTE_UITZONDERING);
        /* The comment line counts too, and the entry that begins with a hyphen is the third. */
        VERWACHT(regel == 3);
        /* The message starts with the path, which depends on the directory, so just the end of the
           path and the line number are looked for. */
        VERWACHT(strstr(kw_leesmelding(a), "fout.txt:3: ") != NULL);
    }
    snprintf(pad, sizeof pad, "%s/bestaat-niet.txt", map);
    regel = 99;
    CODE(kw_lees_uitzonderingsbestand(a, pad, &regel), KW_ONLEESBAAR);
    /* The trouble is with the file and not with a line of it, so the number becomes 0 and the 99
       must be gone. */
    VERWACHT(regel == 0);
    /* What follows the last colon is left out of the comparison, as the reason may be worded
       differently from system to system. */
    VERWACHT(strstr(kw_leesmelding(a), "bestaat-niet.txt: kan niet worden gelezen: ") != NULL);
    CODE(kw_schrijf_deling(a, "kasten", 6, uit, sizeof uit, &n, NULL), KW_GOED);
    VERWACHT(strcmp(uit, "ka-sten") == 0);

    /* A good file after all that, and its message gone. */
    snprintf(pad, sizeof pad, "%s/goed.txt", map);
    f = fopen(pad, "wb");
    VERWACHT(f != NULL);
    if (f != NULL) {
        fputs("kas-ten\n", f);
        fclose(f);
        CODE(kw_lees_uitzonderingsbestand(a, pad, &regel), KW_GOED);
        VERWACHT(regel == 0 && strcmp(kw_leesmelding(a), "") == 0);
        CODE(kw_schrijf_deling(a, "kasten", 6, uit, sizeof uit, &n, NULL), KW_GOED);
        /* The entry now counts: the instance is still usable after two failed reads, and the
           division changes from ka-sten to kas-ten. */
        VERWACHT(strcmp(uit, "kas-ten") == 0);
    }
    kw_laat_afbreker(a);
}

static void fouten_bij_html(void) {
    kw_afbreker* a = nieuw();
    char uit[256];
    memset(uit, 'x', sizeof uit);
    size_t n = 0;
    /* The first document is 28 bytes and exceeds its limit of 16; the other rows pass 0 and fail
       for another reason. PK followed by the bytes 3 and 4 is how a ZIP archive begins. */
    struct {
        const char* document;
        kw_ontleder ontleder;
        size_t max_grootte;
        kw_fout fout;
    } gevallen[] = {
        {"<p>De ramen en de deuren</p>", KW_VANZELF, 16, KW_TE_GROOT},
        {"<meta charset=\"shift_jis\"><p>ramen</p>", KW_VANZELF, 0, KW_ONBEKENDE_CODERING},
        {"<p>ramen</b>", KW_XML, 0, KW_NIET_WELGEVORMD},
        {"PK\x03\x04rest", KW_VANZELF, 0, KW_ZIP_ARCHIEF},
    };
    for (size_t g = 0; g < sizeof gevallen / sizeof gevallen[0]; ++g) {
        CODE(kw_zet_ontleder(a, gevallen[g].ontleder), KW_GOED);
        CODE(kw_zet_max_grootte(a, gevallen[g].max_grootte), KW_GOED);
        const char* d = gevallen[g].document;
        CODE(kw_afbreken_html(a, d, strlen(d), uit, sizeof uit, &n), gevallen[g].fout);
        /* The buffer was filled once before the loop, so the x shows that none of the failures so
           far has written to it. */
        VERWACHT(uit[0] == 'x');
        struct verzameld v = {NULL, 0, 0, 0};
        CODE(kw_afbreken_html_naar(a, d, strlen(d), verzamel, &v), gevallen[g].fout);
        /* The fault must be found before the first piece is handed over, so a caller that passes
           pieces on has no half document to take back. */
        VERWACHT(v.stukken == 0);
    }
    /* Within the limit, the same document is divided. */
    CODE(kw_zet_ontleder(a, KW_VANZELF), KW_GOED);
    /* The same 28 bytes now fall within the limit, which shows that the refusal depended on the
       limit and that the instance recovers from errors. */
    CODE(kw_zet_max_grootte(a, 1000), KW_GOED);
    CODE(kw_afbreken_html(a, gevallen[0].document, strlen(gevallen[0].document), uit, sizeof uit, &n), KW_GOED);
    kw_laat_afbreker(a);
}

/* ---- Names, messages, version ---- */

static void namen(const char* versie) {
    /* Every code has a message of its own, and one it does not know one too. */
    for (int i = KW_GOED; i <= KW_NIET_INGEBOUWD; ++i) {
        /* The codes are taken to be consecutive from KW_GOED to KW_NIET_INGEBOUWD. Code 99 lies
           outside them and gets the general message, which a known code may not share. */
        const char* m = kw_foutmelding((kw_fout)i);
        VERWACHT(m != NULL && m[0] != '\0' && strcmp(m, kw_foutmelding((kw_fout)99)) != 0);
        /* Comparing with the lower codes alone covers each pair once. */
        for (int j = KW_GOED; j < i; ++j) VERWACHT(strcmp(m, kw_foutmelding((kw_fout)j)) != 0);
    }
    VERWACHT(strcmp(kw_afloopmelding(KW_ONREGELMATIG), "Onregelmatig gespeld woord, niet afbreekbaar.") == 0);
    VERWACHT(strcmp(kw_afloopmelding(KW_TE_LANG), "Woord te lang, niet afbreekbaar.") == 0);
    /* A divided word has nothing to report, so there is no message and callers must expect NULL. */
    VERWACHT(kw_afloopmelding(KW_AFGEBROKEN) == NULL);
    /* Indexed by the value of the kind, so the order must be that of kw_breeksoort. */
    static const char* const soortnamen[] = {"binnen_deel",        "naad",     "na_voorvoegsel",
                                             "voor_achtervoegsel", "onbekend", "uitzondering"};
    for (int s = KW_BINNEN_DEEL; s <= KW_UITZONDERING; ++s) {
        VERWACHT(strcmp(kw_soortnaam((kw_breeksoort)s), soortnamen[s]) == 0);
        unsigned set = 0;
        CODE(kw_lees_soorten(soortnamen[s], strlen(soortnamen[s]), &set), KW_GOED);
        /* The name read back as a list of one must give the bit of the same kind, so writing and
           reading names agree. */
        VERWACHT(set == KW_SOORT(s));
    }
    /* One past the last kind: an unknown kind has no name, unlike an unknown error code, which
       does have a message. */
    VERWACHT(kw_soortnaam((kw_breeksoort)6) == NULL);
    /* The version expected comes from the command line, so a program linked with another build of
       the library fails here. */
    VERWACHT(strcmp(kw_versie(), versie) == 0);
}

int main(int argc, char** argv) {
    /* Without an argument the name is empty, matches no group and ends in the usage message. */
    const char* groep = argc > 1 ? argv[1] : "";
    if (strcmp(groep, "woorden") == 0) {
        woorden();
    } else if (strcmp(groep, "tekst") == 0) {
        tekst();
    } else if (strcmp(groep, "leesbaarheid") == 0) {
        leesbaarheid();
    } else if (strcmp(groep, "utf16") == 0) {
        utf16();
    } else if (strcmp(groep, "html") == 0) {
        html();
    } else if (strcmp(groep, "fouten") == 0 && argc > 2) {
        fouten_bij_afbreker();
        fouten_bij_opties();
        fouten_bij_ruimte();
        fouten_bij_uitzonderingen(argv[2]);
        fouten_bij_html();
    } else if (strcmp(groep, "namen") == 0 && argc > 2) {
        namen(argv[2]);
    } else {
        fprintf(stderr, "gebruik: koppeling_test woorden|tekst|leesbaarheid|utf16|html|fouten MAP|namen VERSIE\n");
        /* Wrong use gives 2, so it can be told from failed checks, which give 1. */
        return 2;
    }
    /* The count itself is not returned, because many systems keep just 8 bits of the exit status
       and 256 failures would then look like success. */
    return fouten == 0 ? 0 : 1;
}
