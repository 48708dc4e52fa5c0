// The typographic division: each rule on the words it is for and on the
// look-alikes it must leave alone, the accents and the diaeresis, and the
// contract it shares with deel_woord. Words are Windows-1252, as the
// converter hands them over; the division is written back into the text
// with "-", accents and capitals kept.
#include "typografie/typografisch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "tekst/omzetten.h"

namespace kwistelaar {
namespace {

struct geval {
    std::string_view woord;
    std::string_view verwacht;
};

std::string deel(std::string_view tekst) {
    static typografie_toestand t;
    static codewoord codes;
    const deling d = deel_typografisch(tekst, codes, t);
    if (d.soort == uitslag::te_lang) return "<te lang>";
    if (d.soort != uitslag::afgebroken) return "<onregelmatig>";
    std::string uit;
    std::size_t vanaf = 0;
    for (std::size_t k = 1; k + 1 < d.grepen.size(); ++k) {
        const std::size_t teken = codes.eerste_teken[d.grepen[k]];
        uit.append(tekst.substr(vanaf, teken - vanaf));
        uit += '-';
        vanaf = teken;
    }
    uit.append(tekst.substr(vanaf));
    return uit;
}

void controleer(std::initializer_list<geval> gevallen) {
    for (const geval& g : gevallen) EXPECT_EQ(deel(g.woord), g.verwacht) << g.woord;
}

// One consonant goes to the next syllable; of two or more the last, unless
// the last ones open a syllable together as spelling has it.
TEST(Typografisch, MedeklinkersTussenKlinkers) {
    controleer({
        {"kasten", "kas-ten"},  // longest onset would give ka-sten
        {"systeem", "sys-teem"},
        {"venster", "ven-ster"},  // st after a consonant opens the syllable
        {"distributie", "dis-tri-bu-tie"},
        {"lachen", "la-chen"},  // ch is one sound
        {"zingen", "zin-gen"},
        {"kunststof", "kunst-stof"},  // no syllable holds tst
        {"landschap", "land-schap"},
        {"logische", "lo-gi-sche"},    // sch is not parted
        {"matras", "ma-tras"},         // stop and r after a single vowel
        {"maatregel", "maat-re-gel"},  // but not after one written double
        {"methode", "me-tho-de"},      // th of Greek words
        {"examen", "exa-men"},         // x is two sounds and stays whole
        {"netwerk", "net-werk"},       // tw after a vowel is parted
        {"antwoord", "ant-woord"},     // and after a consonant too
        {"geschikt", "ge-schikt"},
    });
}

// Each boundary's kind lies beside it: after a prefix, before a suffix, at
// a joint of a compound, or inside a part.
TEST(Typografisch, SoortVanElkeGrens) {
    struct soortgeval {
        std::string_view woord;
        std::vector<breeksoort> verwacht;  // per boundary between the start and the end
    };
    const soortgeval gevallen[] = {
        {"kasten", {breeksoort::binnen_deel}},
        {"veranderen", {breeksoort::na_voorvoegsel, breeksoort::binnen_deel, breeksoort::binnen_deel}},
        {"menslijk", {breeksoort::voor_achtervoegsel}},
#ifdef KWISTELAAR_MET_WOORDDELEN
        // aard|gas a joint of the cover, as gas may end a compound
        {"aardgasauto", {breeksoort::naad, breeksoort::naad, breeksoort::binnen_deel}},
#else
        {"aardgasauto",
         {breeksoort::binnen_deel, breeksoort::naad, breeksoort::binnen_deel}},  // aard-gas by the consonants
#endif
    };
    for (const soortgeval& g : gevallen) {
        typografie_toestand t;
        codewoord codes;
        const deling d = deel_typografisch(g.woord, codes, t);
        ASSERT_EQ(d.soort, uitslag::afgebroken) << g.woord;
        ASSERT_EQ(d.grepen.size(), g.verwacht.size() + 2) << g.woord;
        EXPECT_EQ(t.soorten[0], breeksoort::binnen_deel);
        for (std::size_t k = 0; k < g.verwacht.size(); ++k) {
            EXPECT_EQ(t.soorten[k + 1], g.verwacht[k]) << g.woord << " grens " << k + 1;
        }
        EXPECT_EQ(t.soorten[d.grepen.size() - 1], breeksoort::binnen_deel);
    }
}

TEST(Typografisch, Voorvoegsels) {
    controleer({
        {"bestand", "be-stand"},
        {"beste", "bes-te"},  // st-e is an ending, not a word
        {"veranderen", "ver-an-de-ren"},
        {"veren", "ve-ren"},  // ver + en: only an ending follows
        // A syllable of one vowel stays with the part it begins, after a
        // prefix too; a diaeresis begins a syllable of its own.
        {"verenigen", "ver-eni-gen"},
        {"onevenwichtig", "on-even-wich-tig"},
        {"uitademend", "uit-ade-mend"},
        {"ge\xEBvacueerd", "ge-\xEB-va-cu-eerd"},
        {"tangenti\xEBle", "tan-gen-ti-\xEB-le"},
        {"vereisten", "ver-eis-ten"},
        {"vereist", "ver-eist"},
        {"herinnering", "her-in-ne-ring"},
        {"hering", "he-ring"},  // -ing is an ending
        {"beter", "be-ter"},
        {"over", "o-ver"},                    // a prefix needs something after it
        {"bedden", "bed-den"},                // dd begins no word
        {"ontwikkeling", "ont-wik-ke-ling"},  // the longest prefix that fits
        {"vanaf", "van-af"},
        {"vanuit", "van-uit"},
        {"vanille", "va-nil-le"},  // van- only before an adverb
        {"alsof", "als-of"},
        {"hieronder", "hier-on-der"},
        {"meestal", "meest-al"},
        {"evenals", "e-ven-als"},
        {"evenaar", "e-ve-naar"},             // even- only before an adverb
        {"overeenkomst", "o-ver-een-komst"},  // prefix after prefix
        {"bekwaam", "be-kwaam"},              // kw begins a word, though not a syllable inside one
        {"achteruit", "ach-ter-uit"},
    });
}

TEST(Typografisch, Achtervoegsels) {
    controleer({
        {"menslijk", "mens-lijk"},  // not men-slijk
        {"menselijk", "men-se-lijk"},
        {"roodachtig", "rood-ach-tig"},  // not roo-dach-tig
        {"krachtig", "krach-tig"},       // no stem before -achtig
        {"belangrijk", "be-lang-rijk"},  // not be-lan-grijk
        {"menslijks", "mens-lijks"},
        {"menslijkheid", "mens-lijk-heid"},         // -lijkheid, which ends in -heid
        {"geestachtiger", "geest-ach-ti-ger"},      // not gees-tach-ti-ger
        {"geestachtigheid", "geest-ach-tig-heid"},  // eight codes, the most a suffix has
    });
}

TEST(Typografisch, Verkleinwoorden) {
    controleer({
        {"meisje", "meis-je"},
        {"beetje", "beet-je"},  // after ee the t is the stem's
        {"straatje", "straat-je"},
        {"deeltje", "deel-tje"},  // -tje after l, n, r, w
        {"tuintje", "tuin-tje"},
        {"vrouwtje", "vrouw-tje"},
        {"kaartje", "kaart-je"},  // but kaart ends in t
        {"koetje", "koe-tje"},
        {"ringetje", "rin-ge-tje"},  // -etje
        {"bloempje", "bloem-pje"},   // -pje after a long vowel and m
        {"lampje", "lamp-je"},       // lamp ends in p
        {"koninkje", "ko-nin-kje"},  // -ing made small
        {"bankje", "bank-je"},
    });
}

TEST(Typografisch, Samenstellingen) {
    controleer({
        {"Arbeidsongeschiktheidsverzekering", "Ar-beids-on-ge-schikt-heids-ver-ze-ke-ring"},
        {"bestandsnaam", "be-stands-naam"},                                  // linking s
        {"gebruikersnaam", "ge-brui-kers-naam"},                             // sn after a consonant is parted
        {"aandeelhoudersovereenkomst", "aan-deel-hou-ders-over-een-komst"},  // no lone o
        {"werkomgeving", "werk-om-ge-ving"},                                 // a prefix inside the word
        {"zoekopdracht", "zoek-op-dracht"},
        {"aardgasauto", "aard-gas-au-to"},              // a second part that begins with a vowel
        {"afdrukapparaat", "af-druk-ap-pa-raat"},       // a long part after any consonant
        {"redactie", "re-dac-tie"},                     // a short one only after a word's end
        {"aandelenvermogen", "aan-de-len-ver-mo-gen"},  // oog is no part
        {"werklozen", "werk-lo-zen"},                   // -loos
        {"volgorde", "volg-or-de"},
        {"configuratiebestand", "con-fi-gu-ra-tie-be-stand"},  // be- inside a compound
        {"actiestrategie", "ac-tie-stra-te-gie"},
        {"achtentwintig", "acht-en-twin-tig"},
        {"controle", "con-tro-le"},    // no word ends in c
        {"personeel", "per-so-neel"},  // on- only before a consonant inside a word
        {"koningin", "ko-nin-gin"},    // in- is no part inside a word
        {"adoptant", "a-dop-tant"},    // op- after one consonant and a short vowel
        {"woorden", "woor-den"},
        {"architectuur", "ar-chi-tec-tuur"},
        {"priester", "pries-ter"},               // st-er is an ending
        {"monopoliespel", "mo-no-po-lie-spel"},  // ie before s and a consonant
        {"lactatiestadium", "lac-ta-tie-sta-di-um"},
    });
}

// The positions where a part may begin are sorted out by the class of the
// part's third code, and a prefix of two codes by what may follow it: a part
// for each class of third code, and the prefixes of two codes before a
// consonant, so that no class is left out of the table that lets them through.
TEST(Typografisch, DerdeCodeVanEenDeel) {
    controleer({
        {"aanbodeconomie", "aan-bod-eco-no-mie"},  // economie: third code o, among the other vowels
        {"bouwinstantie", "bouw-in-stan-tie"},     // instantie: third code s
        {"koersindex", "koers-in-dex"},            // index: third code d
        {"tandarts", "tand-arts"},                 // arts: third code t
        {"huiseigenaar", "huis-ei-ge-naar"},       // eigenaar: ei, then g and e
        {"dagopening", "dag-ope-ning"},            // opening: third code e
        {"aanzuigunit", "aan-zuig-unit"},          // unit: third code i
        {"balkijzer", "balk-ij-zer"},              // ijzer: ij, then z and e
        {"kernenergie", "kern-ener-gie"},          // energie: e, n, e
        {"werkuitval", "werk-uit-val"},            // uit is two codes: any third code
        {"stadsomroep", "stads-om-roep"},          // om before a consonant
        {"geldafgifte", "geld-af-gif-te"},
        {"werkopname", "werk-op-na-me"},
        {"dagorde", "da-gor-de"},  // a short part is none after a short vowel and one consonant
    });
}

// The joints of a long word wherever they fall: the codes are read sixteen
// at a time, and from 64 codes on one by one.
TEST(Typografisch, NadenInLangeWoorden) {
    controleer({
        {"elektriciteitsdistributienetbeheerder", "e-lek-tri-ci-teits-dis-tri-bu-tie-net-be-heer-der"},
        {"arbeidsongeschiktheidsverzekeringsmaatschappij",
         "ar-beids-on-ge-schikt-heids-ver-ze-ke-rings-maat-schap-pij"},
        {"commissarissenaansprakelijkheidsverzekering", "com-mis-sa-ris-sen-aan-spra-ke-lijk-heids-ver-ze-ke-ring"},
        {"aansprakelijkheidswaardevaststellingsverandering",
         "aan-spra-ke-lijk-heids-waar-de-vast-stel-lings-ver-an-de-ring"},
        // 62 codes
        {"arbeidsongeschiktheidsverzekeringsmaatschappijaandeelhoudersovereenkomst",
         "ar-beids-on-ge-schikt-heids-ver-ze-ke-rings-maat-schap-pij-aan-deel-hou-ders-over-een-komst"},
        // 65 codes
        {"configuratiebestandsactiestrategieaandeelhoudersovereenkomstwerkomgeving",
         "con-fi-gu-ra-tie-be-stands-ac-tie-stra-te-gie-aan-deel-hou-ders-over-een-komst-werk-om-ge-ving"},
        // be- past the 64th code
        {"aansprakelijkheidswaardevaststellingsveranderingsnetwerkconfiguratiebestand",
         "aan-spra-ke-lijk-heids-waar-de-vast-stel-lings-ver-an-de-rings-net-werk-con-fi-gu-ra-tie-be-stand"},
    });
}

// The scratch keeps what a longer word left past the end of the next one:
// the rules must stop at the word's own end (not faz-en, as the tw of
// Fazantweg would have it after en).
TEST(Typografisch, NaEenLangerWoord) {
    struct na_geval {
        std::string_view eerder;
        std::string_view woord;
        std::string_view verwacht;
    };
    for (const na_geval& g : std::initializer_list<na_geval>{
             {"Fazantweg", "fazen", "fa-zen"},
             {"Heikantweg", "Heike", "Hei-ke"},
         }) {
        deel(g.eerder);
        EXPECT_EQ(deel(g.woord), g.verwacht) << g.eerder << " " << g.woord;
    }
}

// The text is looked at in a few reads whose places follow from its length:
// -eum at the end in its forms and at the shortest lengths, and a letter with
// an accent wherever it falls in a word of 5 to 20 bytes.
TEST(Typografisch, EindeEnAccentenVanDeTekst) {
    controleer({
        {"museums", "mu-se-ums"},
        {"MUSEUMS", "MU-SE-UMS"},
        {"Museum", "Mu-se-um"},
        {"mus\351um", "mu-s\351-um"},
        {"jubileums", "ju-bi-le-ums"},
        {"leum", "le-um"},  // four bytes
        {"eum", "eum"},
        {"eums", "eums"},                       // too short for -eums
        {"petroleumbron", "pe-tro-leum-bron"},  // eum not at the end
        {"zee\353n", "zee-\353n"},
        {"knie\353n", "knie-\353n"},
        {"financi\353n", "fi-nan-ci-\353n"},
        {"co\353ffici\353nten", "co-\353f-fi-ci-\353n-ten"},
        {"ge\357nteresseerd", "ge-\357n-te-res-seerd"},
        {"effici\353ntieverhoging", "ef-fi-ci-\353n-tie-ver-ho-ging"},
    });
}

TEST(Typografisch, KlinkersUitLeenwoorden) {
    controleer({
        {"station", "sta-tion"},
        {"stations", "sta-tions"},
        {"nationaal", "na-ti-o-naal"},  // ion before a vowel stays parted
        {"niveau", "ni-veau"},
        {"bureau", "bu-reau"},
        {"cadeau", "ca-deau"},
        {"team", "team"},
        {"theater", "the-a-ter"},
        {"museum", "mu-se-um"},  // eu of -eum is two vowels
        {"radio", "ra-dio"},
        {"pionier", "pi-o-nier"},
        {"toilet", "toi-let"},
        {"coach", "coach"},
        {"coalitie", "co-a-li-tie"},
        {"sprays", "sprays"},
        {"bouillon", "bouil-lon"},
        {"cowboyfilm", "cow-boy-film"},  // y is a vowel
        {"hockeyfederatie", "hoc-key-fe-de-ra-tie"},
    });
}

// Octal escapes: Windows-1252 bytes, and a hex escape would eat the letter after it.
TEST(Typografisch, AccentenEnTrema) {
    controleer({
        {"be\353indigen", "be-\353in-di-gen"},  // ë begins a vowel group
        {"na\357ef", "na-\357ef"},
        {"re\353el", "re-\353el"},
        {"cre\353er", "cre-\353er"},
        {"zee\353n", "zee-\353n"},
        {"\351\351n", "\351\351n"},  // accents read as their letters
        {"v\363\363rdat", "v\363\363r-dat"},
        {"caf\351", "ca-f\351"},
        {"cr\350me", "cr\350-me"},
        {"Cura\347ao", "Cu-ra-\347ao"},  // çao is one group
        {"CAF\311", "CA-F\311"},         // capitals too
        {"Belgi\353", "Bel-gi-\353"},    // a syllable of one vowel
    });
}

TEST(Typografisch, WatDeLettergrepenNietDelen) {
    controleer({
        {"2de", "<onregelmatig>"},
        {"x y", "<onregelmatig>"},
    });
    EXPECT_EQ(deel(std::string(300, 'a')), "<te lang>");
}

// What the caller relies on for every word: the codes are the engine's own
// when no accent or diaeresis asks otherwise, every break falls on a code
// boundary between two vowels, and the division fails exactly where the
// spoken syllables fail.
TEST(Typografisch, ContractOpDeWoordenlijst) {
    std::ifstream in("/usr/share/dict/dutch");
    if (!in) GTEST_SKIP() << "no /usr/share/dict/dutch (apt-get install wdutch)";
    static omzetter o;
    static typografie_toestand t;
    static snel_toestand s;
    static codewoord codes;
    std::string regel;
    long gedeeld = 0;
    while (std::getline(in, regel)) {
        const omgezet_woord& w = zet_om(regel, o);
        const std::string_view tekst = w.windows1252();
        const deling d = deel_typografisch(tekst, codes, t);
        const codewoord eigen = codeer_woord(tekst);
        const deling gesproken = deel_woord(eigen, s);
        const bool gewoon = std::all_of(tekst.begin(), tekst.end(), [](char c) { return (c & 0x80) == 0; }) &&
                            regel.find("eum") == std::string::npos;
        if (gewoon) {
            ASSERT_EQ(codes.lengte, eigen.lengte) << regel;
            for (int k = 1; k <= codes.lengte + 1; ++k) {
                ASSERT_EQ(codes.eerste_teken[k], eigen.eerste_teken[k]) << regel;
                if (k <= codes.lengte) {
                    ASSERT_EQ(codes.codes[k], eigen.codes[k]) << regel;
                }
            }
            ASSERT_EQ(d.soort, gesproken.soort) << regel;
        }
        if (d.soort != uitslag::afgebroken) continue;
        ++gedeeld;
        ASSERT_GE(d.grepen.size(), 2u) << regel;
        ASSERT_EQ(d.grepen.front(), 1) << regel;
        ASSERT_EQ(d.grepen.back(), codes.lengte + 1) << regel;
        for (std::size_t k = 0; k + 1 < d.grepen.size(); ++k) {
            ASSERT_LT(d.grepen[k], d.grepen[k + 1]) << regel;
            bool klinker = false;
            for (int p = d.grepen[k]; p < d.grepen[k + 1]; ++p) {
                const lettercode c = codes.codes[static_cast<std::size_t>(p)];
                klinker |= c == 1 || c == 5 || c == 9 || c == 15 || c == 21 || c == 25 ||
                           (c >= eerste_eenheid && c < laatste_eenheid);
            }
            ASSERT_TRUE(klinker) << regel << ": a syllable without a vowel";
        }
    }
    EXPECT_GT(gedeeld, 300000);
}

}  // namespace
}  // namespace kwistelaar
