// The lists the typographic rules are written in: the consonant groups
// that open a syllable, the prefixes, the adverbs after them, the second
// parts of compounds that begin with a vowel, the endings that are no
// prefix's rest, and the suffixes. Each entry carries its examples and its
// look-alikes beside it. The fast division builds its tables from these at
// compile time; the plain one in typografie/referentie reads them as they
// stand, so that the rules are written once.
#pragma once

#include <cstdint>
#include <string_view>

namespace kwistelaar::typografische_regels {

// Consonant groups that begin a Dutch syllable, two codes or more (ch and
// every single consonant begin one anyway). A group between two vowels is
// split so that its last consonants form the longest of these that still
// leaves one consonant behind: ven-ster, dis-tri-bu-tie, kunst-stof,
// land-schap. With only two consonants one always stays behind (kas-ten,
// sys-teem), unless the two are one of the sounds that are never split
// (below). Missing on purpose, as after a consonant they mostly join two
// words: dw, tw, kw, kn (hard-wa-re, ant-woord, werk-wij-ze, werk-ne-mer),
// sm, sn, sw, sk (a linking s: ge-brui-kers-naam, lings-man), and sj, tj
// (meis-je). The hyphenation patterns keep s with tr after a short vowel
// (in-du-strie, re-gi-stra-tie); spelling parts it, as here (in-dus-trie).

// clang-format off
inline constexpr std::string_view begingroepen[] = {
    "bl", "br", "dr", "fl", "fr", "gl", "gr", "kl", "kr", "pl", "pr", "tr", "vl", "vr", "wr", "zw",
    "sch", "schr", "sl", "sp", "spl", "spr", "st", "str", "chr", "ph", "phr", "cl", "cr",
};
// What may begin a word after a prefix as well: be-kwaam, ge-knoopt, ge-sne-den, ge-smeed.
inline constexpr std::string_view woordbeginnen[] = {"dw", "tw", "kw", "kn", "sm", "sn", "sw", "sk", "skr"};
// clang-format on

// Prefixes. A prefix counts only where what follows it can stand as a word
// of its own: it begins with a group that opens a syllable, and it is more
// than an ending (be-ste, ve-ren, he-ring, be-ter are no prefixes).

enum soort : std::uint8_t {
    medeklinker = 0,  // only before a consonant (be-stand, ge-schikt)
    klinker_ook = 1,  // before a vowel too (ver-an-de-ren, on-eens)
    bijwoord = 2,     // before a vowel only when one of the adverbs follows (daar-om, van-af)
};

struct voorvoegsel {
    std::string_view letters;
    soort wanneer;
    // Also inside a word, after a consonant and before a consonant: the first
    // part of a compound ends before it (werk-om-ge-ving, zoek-op-dracht,
    // af-le-ver-toe-stel).
    bool binnen;
};

// clang-format off
inline constexpr voorvoegsel voorvoegsels[] = {
    {"be", medeklinker, true},      // be-stand, be-schrij-ven; be-ëdigd has its diaeresis
    {"ge", medeklinker, true},      // ge-schikt, ge-stalte
    {"ver", klinker_ook, true},     // ver-eis-ten, ver-an-de-ren
    {"ont", klinker_ook, true},     // ont-wik-ke-ling, ont-eer
    {"her", bijwoord, false},        // her-in-ne-ring, her-op-voe-ding; not he-ro-ïne
    {"er", bijwoord, false},         // er-op, er-uit
    {"on", klinker_ook, false},      // on-eens, on-af, on-ge-schikt
    {"over", klinker_ook, true},       // over-een-komst, over-al
    {"onder", klinker_ook, true},
    {"achter", klinker_ook, true},      // achter-uit, achter-af
    {"van", bijwoord, false},        // van-af, van-uit
    {"hier", bijwoord, false},       // hier-on-der
    {"daar", bijwoord, false},       // daar-om
    {"waar", bijwoord, false},       // waar-uit
    {"mis", klinker_ook, false},     // mis-schien, mis-slaan
    {"al", bijwoord, false},         // al-om
    {"als", bijwoord, false},        // als-of
    {"meest", bijwoord, false},      // meest-al
    {"even", bijwoord, false},       // even-als, even-eens; not e-ve-naar, e-ve-ne-ment
    {"voor", klinker_ook, true},       // voor-al, voor-uit
    {"door", klinker_ook, true},       // door-een
    {"op", bijwoord, true},      // op-ruimen, op-een; not o-pe-ra
    {"een", medeklinker, false},     // over-een-komst, ver-een-vou-di-gen
    {"uit", klinker_ook, true},     // uit-een, uit-strek-ken
    {"aan", klinker_ook, true},     // aan-sprak, aan-een
    {"in", medeklinker, false},      // in-stem-ming
    {"af", medeklinker, true},      // af-spraak
    {"toe", medeklinker, true},     // toe-stem-ming
    {"te", medeklinker, false},      // te-vre-den
    {"weg", medeklinker, false},     // weg-stu-ren
    {"tegen", medeklinker, false},   // tegen-strij-dig
    {"trans", klinker_ook, true},   // trans-port, trans-ac-tie
    {"om", medeklinker, true},
    {"aarts", medeklinker, false},   // aarts-pries-ter, aarts-bis-schop
    {"bij", medeklinker, true},      // bij-stand, bij-voor-beeld       // om-ge-ving, om-schrij-ving; not o-me-ga
};
// clang-format on

// The adverbs that may follow daar-, hier-, waar-, er-, van- and the others.
inline constexpr std::string_view bijwoorden[] = {
    "aan", "af", "achter", "al", "in", "om", "op", "over", "onder", "uit", "of", "een", "elkaar", "ook",
};

// Second parts of compounds that begin with a vowel, so that no consonant
// rule finds the joint before them: the consonant that ends the first part
// stays with it (aard-gas-au-to, aan-koop-ad-vies, ach-ter-an-ker). Each is
// common as the end of a compound and rare as the middle of a plain word;
// oord, uur, eter and olie are not (woor-den, ar-chi-tec-tuur, aan-be-ter,
// af-dek-fo-lie).
// clang-format off
inline constexpr std::string_view tweede_delen[] = {
    "auto",       // aard-gas-au-to
    "advies",     // aan-koop-ad-vies
    "adres",      // af-le-ver-adres
    "akte",       // aan-koop-ak-te
    "analyse",    // adem-ana-ly-se
    "apparaat",   // af-lees-ap-pa-raat
    "artikel",    // bad-ar-ti-kel
    "arts",       // tand-arts
    "avond",      // ar-ties-ten-avond
    "agenda",     // beurs-agen-da
    "anker",      // ach-ter-an-ker
    "eind",       // ach-ter-eind
    "einde",      // week-einde
    "eigenaar",   // huis-ei-ge-naar
    "eiland",     // af-val-ei-land
    "effect",     // be-han-del-ef-fect
    "emissie",    // aan-de-len-emis-sie
    "energie",    // kern-ener-gie
    "examen",     // arts-exa-men
    "element",    // boog-ele-ment
    "ervaring",   // werk-er-va-ring
    "index",      // koers-in-dex
    "informatie", // ar-ti-kel-in-for-ma-tie
    "instelling", // ap-pa-raat-in-stel-ling
    "industrie",  // af-val-in-du-strie
    "inrichting", // ar-men-in-rich-ting
    "inkomen",    // gezins-in-ko-men
    "inkoop",     // aan-de-len-in-koop
    "oefening",   // adem-oe-fe-ning
    "oogst",      // aard-ap-pel-oogst
    "oorlog",     // we-reld-oor-log
    "orkest",     // bal-let-or-kest
    "organisatie",// rech-ten-or-ga-ni-sa-tie
    "orde",       // volg-or-de, rust-or-de
    "unit",       // af-zuig-unit
    "opening",    // aars-ope-ning (op- would give op-e-ning)
    "operatie",   // af-slan-kings-ope-ra-tie
};

// More of them; a table holds 64. oog and ogen are too short (aan-de-len-ver-mo-gen).
inline constexpr std::string_view meer_tweede_delen[] = {
    "appel",      // aard-ap-pel
    "actie",      // aan-vals-ac-tie
    "activiteit", // alu-mi-ni-um-ac-ti-vi-teit
    "arbeid",     // be-roeps-ar-beid
    "ijzer",      // balk-ij-zer
    "eenheid",    // aan-drijf-een-heid
    "offer",      // af-go-den-of-fer
    "akkoord",    // ar-beids-markt-ak-koord
    "order",      // aan-koop-or-der
    "orgaan",     // ad-vies-or-gaan
    "organen",    // ad-vies-or-ga-nen
    "akker",      // baan-ak-ker
    "explosie",   // atoom-ex-plo-sie
    "economie",   // aan-bod-eco-no-mie
    "ouder",      // adop-tief-ou-der
    "oven",       // af-val-oven
    "object",     // au-dit-ob-ject
    "ambtenaar",  // ar-chief-amb-te-naar
    "expert",     // be-las-tings-ex-pert
    "intentie",   // aan-koop-in-ten-tie
    "export",     // af-val-ex-port
    "evenement",  // at-le-tiek-eve-ne-ment
    "editie",     // avond-edi-tie
    "orgel",      // ba-rok-or-gel
    "instrument", // aan-wijs-in-stru-ment
    "instituut",  // beeld-in-sti-tuut
    "inhoud",     // ar-beids-in-houd
    "interview",  // af-scheids-in-ter-view
    "infectie",   // blaas-in-fec-tie
    "indeling",   // ar-beids-in-de-ling
    "inspectie",  // arbeidsinspectie, bouwinspectie
    "instantie",  // ad-vies-in-stan-tie
};
// clang-format on

// What follows a would-be prefix when it is no prefix but an ending of the
// word (be-ste, ve-ren, he-ring, o-ve-rig); the group that opens the syllable
// is left off first.
inline constexpr std::string_view uitgangen[] = {
    "e",  "en",  "er",   "ers", "es",   "ere",   "eren", "erd",  "ing",  "ingen",
    "ig", "ige", "igen", "end", "ende", "enden", "ens",  "ings", "iger", "igst",
};

// Suffixes that carry the break before them even where the consonants would
// split elsewhere: mens-lijk (not men-slijk), rood-ach-tig (not roo-dach-tig).
inline constexpr std::string_view achtervoegsels[] = {
    "lijk",     "lijke", "lijker", "lijks",    "lijkheid", "achtig", "achtige", "achtiger", "achtigheid",
    "loos",     "loze",  "lozen",  "loosheid", "heid",     "heden",  "baar",    "bare",     "schap",
    "schappen", "zaam",  "zame",   "rijk",     "rijke",    "rijker", "rijkste",  // be-lang-rijk, not be-lan-grijk
};

}  // namespace kwistelaar::typografische_regels
