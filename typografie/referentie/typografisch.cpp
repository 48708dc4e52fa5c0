#include "typografie/referentie/typografisch.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/snel.h"
#include "typografie/regels.h"
#include "typografie/woorddelen.h"

namespace kwistelaar::referentie {

namespace {

using namespace typografische_regels;

using codes_t = std::vector<lettercode>;

lettercode letter(char c) { return static_cast<lettercode>(c - 'a' + 1); }

// The letters written as the engine codes a word, so that "ver" is held
// against the codes v, e, r and never matches the v and ee of "veer".
codes_t codeer(std::string_view letters) {
    const codewoord w = codeer_woord(letters);
    return codes_t(w.codes.begin() + 1, w.codes.begin() + 1 + w.lengte);
}

lettercode een(std::string_view letters) { return codeer(letters).at(0); }

bool is_klinker(lettercode c) {
    return c == letter('a') || c == letter('e') || c == letter('i') || c == letter('o') || c == letter('u') ||
           c == letter('y') || (c >= eerste_eenheid && c < laatste_eenheid);
}

// Whether c is one of these letters a-z (never a unit: ch is not c or h).
bool een_van(lettercode c, std::string_view letters) {
    return std::any_of(letters.begin(), letters.end(), [c](char l) { return c == letter(l); });
}

struct woord {
    codes_t codes;  // codes[p - 1] is the code at p
    int lengte() const { return static_cast<int>(codes.size()); }
    lettercode op(int p) const { return p >= 1 && p <= lengte() ? codes[static_cast<std::size_t>(p - 1)] : 0; }
    bool klinker(int p) const { return p >= 1 && p <= lengte() && is_klinker(op(p)); }
    bool begint_met(int p, const codes_t& deel) const {
        for (std::size_t i = 0; i < deel.size(); ++i) {
            if (op(p + static_cast<int>(i)) != deel[i]) return false;
        }
        return true;
    }
    bool eindigt_met(int p, const codes_t& deel) const {
        return p + static_cast<int>(deel.size()) - 1 == lengte() && begint_met(p, deel);
    }
};

// The joints found so far, per code position: where one is, whether a part
// of a compound begins there (which keeps its first letter), and the kind
// of break it gives. A position marked twice keeps the last mark.
struct naden {
    std::vector<bool> naad = std::vector<bool>(max_codes + 2);
    std::vector<bool> deel = std::vector<bool>(max_codes + 2);
    std::vector<breeksoort> soort = std::vector<breeksoort>(max_codes + 2, breeksoort::binnen_deel);
    void zet(int p, bool van_deel, breeksoort s) {
        const auto i = static_cast<std::size_t>(p);
        naad.at(i) = true;
        deel.at(i) = van_deel;
        soort.at(i) = s;
    }
    bool heeft(int p) const { return p >= 0 && p < static_cast<int>(naad.size()) && naad[static_cast<std::size_t>(p)]; }
    bool heeft_deel(int p) const {
        return p >= 0 && p < static_cast<int>(deel.size()) && deel[static_cast<std::size_t>(p)];
    }
};

// The lists of typografie/regels.h, coded once.
struct gecodeerd {
    struct voor {
        codes_t codes;
        soort wanneer;
        bool binnen;
    };
    std::vector<voor> voorvoegsels;
    std::vector<codes_t> bijwoorden, tweede_delen, uitgangen, achtervoegsels, begingroepen, woordbeginnen;
};

const gecodeerd& lijsten() {
    static const gecodeerd g = [] {
        gecodeerd uit;
        for (const voorvoegsel& v : typografische_regels::voorvoegsels) {
            uit.voorvoegsels.push_back({codeer(v.letters), v.wanneer, v.binnen});
        }
        const auto alle = [](const auto& lijst, std::vector<codes_t>& naar) {
            for (std::string_view l : lijst) naar.push_back(codeer(l));
        };
        alle(typografische_regels::bijwoorden, uit.bijwoorden);
        // The fast path keeps the second parts in two tables of at most 64;
        // as rules they are one list.
        alle(typografische_regels::tweede_delen, uit.tweede_delen);
        alle(meer_tweede_delen, uit.tweede_delen);
        alle(typografische_regels::uitgangen, uit.uitgangen);
        alle(typografische_regels::achtervoegsels, uit.achtervoegsels);
        alle(typografische_regels::begingroepen, uit.begingroepen);
        alle(typografische_regels::woordbeginnen, uit.woordbeginnen);
        return uit;
    }();
    return g;
}

// Whether the codes from p to p + n - 1 open a syllable; with woordbegin,
// a word after a prefix. One consonant always does.
bool is_begingroep(const woord& w, int p, int n, bool woordbegin) {
    if (n == 1) return !is_klinker(w.op(p));
    const auto past = [&](const codes_t& groep) {
        return static_cast<int>(groep.size()) == n && w.begint_met(p, groep);
    };
    const gecodeerd& l = lijsten();
    return std::any_of(l.begingroepen.begin(), l.begingroepen.end(), past) ||
           (woordbegin && std::any_of(l.woordbeginnen.begin(), l.woordbeginnen.end(), past));
}

// The first vowel from p to the end, or lengte + 1.
int eerste_klinker(const woord& w, int p) {
    while (p <= w.lengte() && !w.klinker(p)) ++p;
    return p;
}

// Whether a stem with a vowel of its own stands from 1 to p - 1.
bool klinker_voor(const woord& w, int p) {
    for (int k = 1; k < p; ++k) {
        if (w.klinker(k)) return true;
    }
    return false;
}

// Whether what begins at p can stand as a word after a prefix of this kind.
bool kan_volgen(const woord& w, int p, soort wanneer) {
    if (p > w.lengte()) return false;
    const int k = eerste_klinker(w, p);
    if (k > w.lengte()) return false;
    if (k == p) {
        if (wanneer == medeklinker) return false;
        bool bijwoord_volgt = false;
        for (const codes_t& b : lijsten().bijwoorden) {
            // in (and een) before g is the ending -ing: af-zon-de-rings-cel
            const bool ing = b.size() == 2 && b[1] == letter('n') && w.op(p + 2) == letter('g');
            if (w.begint_met(p, b) && !ing) bijwoord_volgt = true;
        }
        if (wanneer == bijwoord && !bijwoord_volgt) return false;
    } else if (!is_begingroep(w, p, k - p, true)) {
        return false;
    }
    // el is an ending only straight after the prefix (meng-sel); ge-stel is a prefix.
    if (k == p && w.op(p) == letter('e') && w.op(p + 1) == letter('l')) {
        const int n = w.lengte();
        if (p + 1 == n || (p + 2 == n && een_van(w.op(p + 2), "sd")) ||
            (p + 3 == n && w.op(p + 2) == letter('e') && w.op(p + 3) == letter('n')))
            return false;
    }
    // be-ste, ve-ren, he-ring: the rest is an ending, and the would-be prefix none.
    for (const codes_t& u : lijsten().uitgangen) {
        if (w.eindigt_met(k, u)) return false;
    }
    return true;
}

// Whether the prefix begins at p. (The fast path's tables take no prefix of
// two codes before a code 0, the boundary mark; no word with one is divided
// at all, so that is no rule.)
bool voorvoegsel_op(const woord& w, int p, const gecodeerd::voor& v) { return w.begint_met(p, v.codes); }

// The prefixes at the start of the word, or after a linking s, one after
// another (on-ge-, on-ver-), each as long as it can be.
void zoek_voorvoegsels(const woord& w, naden& t, int p) {
    for (int ronde = 0; ronde < 3; ++ronde) {
        std::size_t beste = 0;
        for (const auto& v : lijsten().voorvoegsels) {
            if (v.codes.size() > beste && voorvoegsel_op(w, p, v) &&
                kan_volgen(w, p + static_cast<int>(v.codes.size()), v.wanneer))
                beste = v.codes.size();
        }
        if (beste == 0) return;
        p += static_cast<int>(beste);
        t.zet(p, false, breeksoort::na_voorvoegsel);
    }
}

// A prefix or a second part of a compound inside the word at p, after a
// consonant that may end a word.
void zoek_binnen(const woord& w, naden& t, int p) {
    const gecodeerd& l = lijsten();
    const gecodeerd::voor* voor = nullptr;
    for (const auto& v : l.voorvoegsels) {
        // Never two at one place: the fast path asserts so of its table.
        if (v.binnen && voorvoegsel_op(w, p, v)) voor = &v;
    }
    const auto lengte = [](const gecodeerd::voor* v) { return static_cast<int>(v->codes.size()); };
    if (!w.klinker(p)) {
        // At a consonant only a prefix: werk-om-ge-ving has it at a vowel,
        // zoek-op-dracht too; af-le-ver-toe-stel here.
        if (voor == nullptr || !kan_volgen(w, p + lengte(voor), voor->wanneer)) return;
        t.zet(p, true, breeksoort::naad);
        t.zet(p + lengte(voor), false, breeksoort::na_voorvoegsel);
        return;
    }
    // No word ends in a consonant and then l or r (aan-sluit-baar, not aansl-uit-baar).
    if (een_van(w.op(p - 1), "lr") && !w.klinker(p - 2) && !een_van(w.op(p - 2), "lr")) return;
    // A syllable of e before n, r, l ends a word far more often than it is
    // the middle of one (aan-de-len-op-tie, ader-ont-ste-king).
    const bool toonloos = p > 3 && w.op(p - 2) == letter('e') && een_van(w.op(p - 1), "nrl") && !w.klinker(p - 3);
    const bool na_s = een_van(w.op(p - 1), "st");
    // After one short vowel and one consonant, as in ad-op-tant, pers-on-eel,
    // the consonant mostly belongs to the syllable after it: no prefix, and
    // only a long second part (five codes or more), which is its own sign
    // (af-druk-ap-pa-raat).
    const bool zwak = w.klinker(p - 2) && w.op(p - 2) < eerste_eenheid && !toonloos && !na_s;
    int beste = 0;
    if (!zwak && voor != nullptr) {
        // ver- before a vowel as at the start of a word (ac-cor-de-on-ver-e-ni-ging);
        // on-, over- and the like only before a consonant or an adverb (not
        // pers-on-eel; ders-over-een-komst).
        const soort wanneer = voor->wanneer != medeklinker ? bijwoord : medeklinker;
        if (kan_volgen(w, p + lengte(voor), wanneer)) beste = lengte(voor);
    }
    bool einde = false;
    if (p > 2) {
        for (const codes_t& d : l.tweede_delen) {
            const int n = static_cast<int>(d.size());
            if (n <= beste || (zwak && n < 5) || !w.begint_met(p, d)) continue;
            // At the end, with an ending of its own (-s, -en, -e), or before another part.
            const int na = p + n;
            const int rest = w.lengte() + 1 - na;
            const bool uitgang = rest == 0 || (rest == 1 && een_van(w.op(na), "sne")) ||
                                 (rest == 2 && w.op(na) == letter('e') && een_van(w.op(na + 1), "ns"));
            if (uitgang || kan_volgen(w, na, medeklinker)) {
                beste = n;
                einde = uitgang;
            }
        }
    }
    if (beste == 0) return;
    t.zet(p, true, breeksoort::naad);
    if (!einde) t.zet(p + beste, false, breeksoort::na_voorvoegsel);
}

// The joints inside the word that its letters betray, position by position.
void zoek_naden(const woord& w, naden& t) {
    const lettercode ie = een("ie");
    for (int p = 2; p < w.lengte(); ++p) {
        const lettercode voor = w.op(p - 1);
        const lettercode hier = w.op(p);
        const lettercode na = w.op(p + 1);
        const bool s_hier = hier == letter('s') && (een_van(voor, "dfgt") || voor == ie);
        if (s_hier) {
            // A linking s: after ng before any word (ver-ze-ke-rings-pro-ce-du-re,
            // aar-dings-in-stal-la-tie), after -heid too (ar-beids-markt), after
            // d, f, t before a word that begins with a vowel (ar-beids-on-ge-schikt,
            // rechts-af). Not before e, i, ie: those begin the endings
            // (plaat-sen, ver-sie).
            bool naad = false;
            const bool heids = voor == letter('d') && w.op(p - 2) == een("ei") && w.op(p - 3) == letter('h');
            if ((voor == letter('g') && w.op(p - 2) == letter('n')) || heids) {
                naad = kan_volgen(w, p + 1, w.klinker(p + 1) ? klinker_ook : medeklinker);
            } else if (een_van(voor, "dfgt") && w.klinker(p + 1) && !een_van(na, "eiy") && na != ie) {
                naad = kan_volgen(w, p + 1, klinker_ook);
            }
            if (naad) {
                t.zet(p + 1, true, breeksoort::naad);
                zoek_voorvoegsels(w, t, p + 1);
            }
        }
        // A part may begin only after a consonant that may end a word: no
        // Dutch word ends in c, h, j, q, v or z (con-tro-le, aan-deel-hou-ders);
        // the unit ch may (toch).
        if (!w.klinker(p - 1) && !een_van(voor, "chjqvz")) zoek_binnen(w, t, p);
        if (voor == letter('n') && hier == letter('t') && na == letter('w') && w.op(p - 2) == letter('e')) {
            // The tens after en: een-en-twin-tig, vijf-en-twin-tig
            t.zet(p, true, breeksoort::naad);
            if (!w.klinker(p - 3) || w.op(p - 3) == een("ee")) t.zet(p - 2, true, breeksoort::naad);
        }
        if (s_hier && voor == ie && !w.klinker(p + 1)) {
            // A word that ends in ie (-tie, -gie, -mie) before one that begins
            // with s and a consonant: ac-tie-stra-te-gie, aca-de-mie-stad; not
            // pries-ter, whose rest is an ending.
            if (kan_volgen(w, p, medeklinker)) t.zet(p, true, breeksoort::naad);
        }
        if ((hier == letter('b') || hier == letter('g')) && na == letter('e') && w.op(p + 2) == letter('s') &&
            !w.klinker(p + 3)) {
            // be- and ge- inside a compound, before st and sp, which the
            // consonant rule would part: con-fi-gu-ra-tie-be-stand,
            // aan-koop-ge-sprek; not al-ler-bes-te.
            if (kan_volgen(w, p + 2, medeklinker)) t.zet(p + 2, false, breeksoort::na_voorvoegsel);
        }
    }
}

// The suffixes that carry the break before them (mens-lijk, rood-ach-tig):
// the first of the list that ends the word after two codes at least, and
// only after a stem with a vowel of its own. A suffix that ends the word
// without a stem stops the search all the same (the fast path takes the
// first that fits and looks no further).
void zoek_achtervoegsels(const woord& w, naden& t) {
    for (const codes_t& a : lijsten().achtervoegsels) {
        const int van = w.lengte() - static_cast<int>(a.size()) + 1;
        if (van < 3 || !w.eindigt_met(van, a)) continue;
        if (klinker_voor(w, van)) t.zet(van, false, breeksoort::voor_achtervoegsel);
        return;
    }
}

// Diminutives: -tje after a vowel or l, n, r, w that ends a syllable
// (rin-ge-tje, koe-tje, deel-tje, tuin-tje, vrouw-tje), -pje after a long
// vowel and m (bloem-pje), -kje after the -ing made small (ko-nin-kje). After
// aa, ee, oo the t mostly ends the word the -je is put to (beet-je,
// straat-je), and so does mp (lamp-je): the consonant rule gives those.
void zoek_verkleinwoord(const woord& w, naden& t) {
    const int eind = w.lengte() - (w.op(w.lengte()) == letter('s') ? 1 : 0);
    if (w.op(eind) != letter('e') || w.op(eind - 1) != letter('j')) return;
    const int x = eind - 2;
    const lettercode c = w.op(x);
    const lettercode v = w.op(x - 1);
    const lettercode vv = w.op(x - 2);
    bool naad = false;
    if (c == letter('t')) {
        naad = v == letter('e') || v == een("oe") || v == een("ie") || v == een("ij") || v == een("ei") ||
               v == een("au") || v == een("eu") ||
               // -ai-, -ooi-, -oei-: la-ma-tje beside ooi-tje, koei-tje
               (v == letter('i') && (vv == een("aa") || vv == een("oo") || vv == een("oe"))) ||
               (een_van(v, "lnrw") && w.klinker(x - 2) && !(v == letter('r') && vv == een("aa")));  // kaart-je
    } else if (c == letter('k')) {
        naad = v == letter('n') && vv == letter('i');  // ko-nin-kje; bank-je
    } else if (c == letter('p')) {
        // bloem-pje, not lamp-je: a vowel written with two letters before the
        // m; the test is "a unit", so ch counts as well (no Dutch word has chm).
        naad = v == letter('m') && vv >= eerste_eenheid;
    }
    if (naad && x > 2) t.zet(x, false, breeksoort::voor_achtervoegsel);
}

// Where the break goes between the vowel before van and the one at tot, with
// the consonants from van to tot - 1 between them; 0 for none.
int kies_grens(const woord& w, const naden& t, int van, int tot) {
    // The last joint between them, before the second vowel at the latest.
    for (int k = tot; k >= van; --k) {
        if (k > 0 && t.heeft(k)) return k;
    }
    const int n = tot - van;
    const lettercode v = w.op(van - 1);
    const lettercode a = w.op(van);
    const lettercode b = w.op(van + 1);
    if (n == 0) return van;
    // x is two sounds, ks, that no break parts: exa-men, taxi, syn-taxis.
    if (n == 1) return a == letter('x') ? 0 : van;
    if (n == 2) {
        // Two that stay together and open the next syllable: sch (ge-schikt,
        // lo-gi-sche); th and ph of Greek words (me-tho-de, al-pha); a stop
        // or f before l or r after a vowel not written double (ma-tras,
        // tie-pro-ces; but maat-re-gel, boot-reis; not dl, tl); and after an e
        // or ie that ends a syllable, mostly of a prefix or of a first part,
        // the groups that seldom stand inside a word (be-sluit, ge-sne-den,
        // ge-kwetst, ac-tie-vriend).
        bool samen =
            (a == letter('s') && b == een("ch")) || (b == letter('h') && (a == letter('t') || a == letter('p')));
        const bool vloeiend =
            een_van(a, "bcdfgkpt") && een_van(b, "lr") && !((a == letter('d') || a == letter('t')) && b == letter('l'));
        if (vloeiend && v != een("aa") && v != een("ee") && v != een("oo") && v != een("uu")) samen = true;
        const bool toonloos = (a == letter('s') && (b == letter('l') || b == letter('n'))) ||
                              (a == letter('k') && (b == letter('n') || b == letter('w'))) ||
                              (a == letter('v') && b == letter('r')) || (a == letter('z') && b == letter('w'));
        if (toonloos && (v == letter('e') || v == een("ie"))) samen = true;
        return samen ? van : van + 1;
    }
    // s and two more open the next syllable after e, ie, a long vowel or a
    // diphthong, after which a group of three seldom stands inside one
    // word: be-stra-fen, ge-sprek, aard-bei-straat, vrij-sprak.
    if (n == 3 && (v == letter('e') || v == een("ie") || v >= eerste_eenheid) && a == letter('s') &&
        is_begingroep(w, van, 3, false))
        return van;
    // Otherwise the longest group that opens a syllable and leaves one
    // consonant behind: ven-ster, dis-tri-bu-tie, kunst-stof, land-schap.
    for (int m = n - 1; m >= 2; --m) {
        const int p = tot - m;
        // ng is one sound, and gl after it begins the next word: mai-ling-lijst
        if (w.op(p) == letter('g') && w.op(p + 1) == letter('l') && w.op(p - 1) == letter('n')) continue;
        if (is_begingroep(w, p, m, false)) return p;
    }
    return tot - 1;
}

// Vowels of loanwords that the spoken syllables part and spelling keeps as
// one; k is the first of the two.
bool een_klank(std::string_view tekst, const woord& w, const codewoord& codes, int k) {
    const lettercode a = w.op(k);
    const lettercode b = w.op(k + 1);
    // ni-veau, bu-reau
    if (a == letter('e') && b == een("au")) return true;
    if (a == letter('i') && b == letter('o')) {
        // io at the end of a word of Latin or Greek: ra-dio, stu-dio, au-dio (not pi-o-nier)
        if (k + 1 == w.lengte() || (k + 2 == w.lengte() && w.op(k + 2) == letter('s'))) return true;
        // ion after t or s: sta-tion, vi-sion; not before a vowel: na-ti-o-naal,
        // func-ti-o-ne-ren stay as spoken. The patterns part it (sta-ti-on);
        // readers of Dutch text do not want it parted.
        return (w.op(k - 1) == letter('t') || w.op(k - 1) == letter('s')) && w.op(k + 2) == letter('n') &&
               !w.klinker(k + 3);
    }
    // French ouill, euill: bouil-lon, por-te-feuil-le
    if ((a == een("ou") || a == een("eu")) && b == letter('i') && w.op(k + 2) == letter('l') &&
        w.op(k + 3) == letter('l'))
        return true;
    // English oa and ea before one consonant that ends the word: coach,
    // board, deal, steak, break
    if ((a == letter('o') || a == letter('e')) && b == letter('a')) {
        const lettercode na = w.op(k + 2);
        int eind = k + 3;
        if (w.op(eind) == letter('d') && na == letter('r')) ++eind;  // board
        if (w.op(eind) == letter('s')) ++eind;
        if (!is_klinker(na) && na != 0 && eind == w.lengte() + 1 &&
            (a == letter('o') ? een_van(na, "rt") : een_van(na, "klmt")))
            return true;
        if (a == letter('o') && na == een("ch")) return true;
    }
    // ay, ey, oy of English words: sprays, ab-beys
    if (b == letter('y') && !w.klinker(k + 2)) return true;
    // oi of French words, not the ooi and oei that coding keeps apart: toi-let, ex-ploi-tant
    if (a == letter('o') && b == letter('i') && !w.klinker(k + 2) && k + 1 < w.lengte()) return true;
    // team, teams: a short word of English, ending in m
    if (a == letter('e') && b == letter('a')) {
        return w.op(k + 2) == letter('m') &&
               (k + 2 == w.lengte() || (k + 3 == w.lengte() && w.op(k + 3) == letter('s')));
    }
    // Cu-ra-çao: ao after a c with a cedilla
    if (a == letter('a') && b == letter('o')) {
        const std::size_t teken = codes.eerste_teken[static_cast<std::size_t>(k)];
        return teken > 0 && (tekst[teken - 1] == '\xE7' || tekst[teken - 1] == '\xC7');
    }
    return false;
}

// Accented letters read as their base letter (é as e, ç as c), so that één,
// vóór, ca-fé and crè-me divide; the letters with a diaeresis as well, but
// a new vowel group starts at them (be-ëin-di-gen, na-ief, re-eel).
char basisletter(char c) {
    struct vouw {
        std::string_view bytes;
        char basis;
    };
    // Windows-1252, capitals and small letters.
    static constexpr vouw vouwen[] = {
        {"\xC0\xC1\xC2\xC3\xC5\xE0\xE1\xE2\xE3\xE5\xC4\xE4", 'a'},
        {"\xC7\xE7", 'c'},
        {"\xC8\xC9\xCA\xE8\xE9\xEA\xCB\xEB", 'e'},
        {"\xCC\xCD\xCE\xEC\xED\xEE\xCF\xEF", 'i'},
        {"\xD1\xF1", 'n'},
        {"\xD2\xD3\xD4\xD5\xF2\xF3\xF4\xF5\xD6\xF6", 'o'},
        {"\xD9\xDA\xDB\xF9\xFA\xFB\xDC\xFC", 'u'},
        {"\xDD\xFD\xFF", 'y'},
    };
    for (const vouw& v : vouwen) {
        if (v.bytes.find(c) != std::string_view::npos) return v.basis;
    }
    return c;
}

// The word's letters as the inventory spells its parts, small base letters
// a-z; false for a word of other letters or too long to cover.
bool delen_letters(std::string_view tekst, std::string& letters) {
    if (tekst.size() > static_cast<std::size_t>(woorddelen::max_letters)) return false;
    for (char c : tekst) {
        char b = basisletter(c);
        if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
        if (b < 'a' || b > 'z') return false;
        letters += b;
    }
    return true;
}

bool heeft_trema(char c) {
    return std::string_view("\xC4\xE4\xCB\xEB\xCF\xEF\xD6\xF6\xDC\xFC").find(c) != std::string_view::npos;
}

// Codes the word as deel_typografisch does: accents taken off, and cut into
// pieces coded apart before every letter with a diaeresis and before the u
// of a final -eum(s) of Latin words, which is two syllables though eu is one
// unit (mu-se-um, ju-bi-le-um). Each cut is a joint inside a part.
void codeer_typografisch(std::string_view tekst, codewoord& codes, naden& t) {
    const std::size_t n = std::min<std::size_t>(tekst.size(), max_tekens);
    std::string gevouwen;
    std::vector<std::size_t> sneden;
    for (std::size_t i = 0; i < n; ++i) {
        gevouwen += basisletter(tekst[i]);
        if (i > 0 && heeft_trema(tekst[i])) sneden.push_back(i);
    }
    // Not after a u with a diaeresis, which is no u here.
    std::string staart(tekst.substr(n - std::min<std::size_t>(n, 4), std::min<std::size_t>(n, 4)));
    for (char& c : staart) {
        if (!heeft_trema(c)) c = basisletter(c);
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    if (n >= 5 && staart == "eums") {
        sneden.push_back(n - 3);
    } else if (n >= 4 && staart.substr(1) == "eum") {
        sneden.push_back(n - 2);
    }
    std::sort(sneden.begin(), sneden.end());
    sneden.erase(std::unique(sneden.begin(), sneden.end()), sneden.end());
    codes = codewoord{};
    if (sneden.empty()) {
        codeer_woord(gevouwen, codes);
    } else {
        sneden.push_back(n);
        std::size_t begin = 0;
        for (std::size_t eind : sneden) {
            const codewoord stuk = codeer_woord(std::string_view(gevouwen).substr(begin, eind - begin));
            if (codes.lengte > 0 && codes.lengte + 1 <= max_codes)
                t.zet(codes.lengte + 1, false, breeksoort::binnen_deel);
            codes.nodig = static_cast<std::uint16_t>(codes.nodig + stuk.nodig);
            for (int k = 1; k <= stuk.lengte && codes.lengte < max_codes; ++k) {
                ++codes.lengte;
                codes.codes[codes.lengte] = stuk.codes[static_cast<std::size_t>(k)];
                codes.eerste_teken[codes.lengte] =
                    static_cast<std::uint8_t>(stuk.eerste_teken[static_cast<std::size_t>(k)] + begin);
            }
            begin = eind;
        }
        codes.eerste_teken[codes.lengte + 1u] = static_cast<std::uint8_t>(n);
    }
    if (tekst.size() > max_tekens) codes.nodig = max_codes + 1;
}

#ifdef KWISTELAAR_MET_WOORDDELEN
constexpr bool met_woorddelen = true;
#else
constexpr bool met_woorddelen = false;
#endif

// The joints of the cover by the inventory of word parts, set against those
// the rules found; only in a build with KWISTELAAR_WOORDDELEN, as the fast
// path, and with the plain cover of dekking.h in place of the fast one.
void dek_met_delen(std::string_view tekst, const woord& w, const codewoord& codes,
                   const std::vector<std::uint8_t>& gesproken, const woorddelenlijst& lijst, naden& t) {
    const int lengte = w.lengte();
    // Only where a cover could change the division: a part of a compound
    // the rules found before a vowel after a consonant, or three consonants
    // or more between two vowels with no joint, or two that the consonant
    // rule keeps together. Two such parts are seven codes at least.
    if (lengte >= 63 || lengte < 7) return;
    bool helpt = false;
    for (int p = 1; p <= lengte; ++p) {
        if (t.heeft_deel(p) && w.klinker(p) && !w.klinker(p - 1)) helpt = true;
    }
    for (int a = 1; a <= lengte && !helpt; ++a) {
        if (!w.klinker(a)) continue;
        int b = a + 1;
        while (b <= lengte && !w.klinker(b)) ++b;
        if (b > lengte) break;
        bool naad = false;
        for (int p = a + 1; p <= b; ++p) naad = naad || t.heeft(p);
        if (b - a < 3 || naad) continue;
        if (b - a > 3 || kies_grens(w, t, a + 1, b) == a + 1) helpt = true;
    }
    if (!helpt) return;
    const std::size_t n = tekst.size();
    std::string letters;
    if (!delen_letters(tekst, letters)) return;
    std::vector<int> code_bij(n + 1);
    std::uint64_t mag = 0;
    for (int p = 1; p <= lengte; ++p) {
        const std::size_t i = codes.eerste_teken[static_cast<std::size_t>(p)];
        if (i >= n) return;
        code_bij[i] = p;
        mag |= std::uint64_t{1} << i;
    }
    std::uint64_t spreek = 0;
    for (std::size_t k = 1; k + 1 < gesproken.size(); ++k) {
        const std::size_t i = codes.eerste_teken[gesproken[k]];
        if (i < n) spreek |= std::uint64_t{1} << i;
    }
    const woorddelen::dekking d = dek(letters, mag, spreek, lijst);
    if (d.aantal < 0) return;
    std::vector<bool> delen(max_codes + 2);
    for (int k = 0; k < d.aantal; ++k) {
        const woorddelen::naad& nd = d.naden[static_cast<std::size_t>(k)];
        if (nd.zeker) delen[static_cast<std::size_t>(code_bij[nd.plek])] = true;
    }
    const auto laatste_klinker_voor = [&](int p) {
        int k = p - 1;
        while (k >= 1 && !w.klinker(k)) --k;
        return k;
    };
    // A joint the rules found before a vowel after a consonant (hierb-oven,
    // verp-akte, aank-oppelen) gives way to one of the cover between the
    // same two vowels: letters alone cannot tell hier|boven from hierb|oven.
    for (int p = 2; p <= lengte; ++p) {
        if (!t.heeft_deel(p) || delen[static_cast<std::size_t>(p)] || !w.klinker(p) || w.klinker(p - 1)) continue;
        bool ander = false;
        for (int q = std::max(laatste_klinker_voor(p) + 1, 1); q < p; ++q)
            ander = ander || delen[static_cast<std::size_t>(q)];
        if (ander) {
            t.naad[static_cast<std::size_t>(p)] = false;
            t.deel[static_cast<std::size_t>(p)] = false;
        }
    }
    // Nor a second part of a compound inside a part of the cover (ge|loven,
    // not gel|oven), but inside a stem kept whole that may be two parts
    // (aardappel).
    for (int p = 2; p <= lengte; ++p) {
        if (!t.heeft_deel(p) || !w.klinker(p) || w.klinker(p - 1)) continue;
        // Not after the rules' linking elements: an s, or the en before the
        // tens (vijf-en-twin-tig).
        if (w.op(p - 1) == letter('s') || (w.op(p) == letter('e') && w.op(p + 1) == letter('n'))) continue;
        const std::size_t i = codes.eerste_teken[static_cast<std::size_t>(p)];
        bool naad = (d.onzeker >> i) & 1u;
        for (int k = 0; k < d.aantal; ++k) naad = naad || d.naden[static_cast<std::size_t>(k)].plek == i;
        if (!naad) {
            t.naad[static_cast<std::size_t>(p)] = false;
            t.deel[static_cast<std::size_t>(p)] = false;
        }
    }
    // A joint of the cover before a consonant, where the rules found none
    // between the two vowels around it (schijf|ruimte, stads|park); or
    // before a vowel after a consonant, where they found none since the
    // vowel before (standaard|installatie, spoorweg|emplacement).
    for (int k = 0; k < d.aantal; ++k) {
        const woorddelen::naad& nd = d.naden[static_cast<std::size_t>(k)];
        const int p = code_bij[nd.plek];
        if (!nd.zeker || (w.klinker(p) && w.klinker(p - 1))) continue;
        const int voor = laatste_klinker_voor(p);
        const int na = eerste_klinker(w, p);
        if (voor < 1 || na > lengte) continue;
        bool naad = false;
        for (int q = voor + 1; q <= na; ++q) naad = naad || t.heeft(q);
        if (!naad) t.zet(p, true, nd.soort);
    }
}

// Diminutives by the inventory, as the convention keeps the stem's
// consonants: -tje after a stem that ends in a vowel, which the diminutive
// may write double (abon-nee-tje, zee-tje, ca-me-raa-tje), or in l, n, r, w
// (aar-tje); -je after one that ends in t (goot-je, kaart-je, pak-ket-je).
// The longest stem the word ends in, with the t and without it, decides: the
// one that begins first; none where neither is known or both begin at the
// same letter (plan, plant). A stem of three letters counts only at the
// word's start (zee-tje; not bestuur|s|ui|tje). After a short e the rules'
// -etje stands (bal-le-tje).
void verkleinwoord_met_delen(std::string_view tekst, const woord& w, const codewoord& codes,
                             const woorddelenlijst& lijst, naden& t) {
    const int eind = w.lengte() - (w.op(w.lengte()) == letter('s') ? 1 : 0);
    const int x = eind - 2;
    if (x < 3 || w.op(eind) != letter('e') || w.op(eind - 1) != letter('j') || w.op(x) != letter('t')) return;
    const lettercode v = w.op(x - 1);
    if (!(w.klinker(x - 1) || een_van(v, "lnrw")) || v == letter('e')) return;
    std::string letters;
    if (!delen_letters(tekst, letters)) return;
    std::vector<bool> code_begint(letters.size() + 1);
    for (int p = 1; p <= w.lengte(); ++p) {
        const std::size_t i = codes.eerste_teken[static_cast<std::size_t>(p)];
        if (i >= letters.size()) return;
        code_begint[i] = true;
    }
    // Where the longest stem that ends after `tot` letters begins, or past
    // the word.
    const auto begin_van_stam = [&](std::size_t tot) {
        for (std::size_t b = 0; b + 3 <= tot; ++b) {
            if (b > 0 && !code_begint[b]) continue;
            const auto deel = lijst.find(letters.substr(b, tot - b));
            if (deel == lijst.end() || (deel->second & woorddelen::bit(woorddelen::deelsoort::stam)) == 0) continue;
            if (tot - b == 3 && b > 0) break;
            return static_cast<int>(b);
        }
        return woorddelen::max_letters;
    };
    const std::size_t i = codes.eerste_teken[static_cast<std::size_t>(x)];
    int zonder = begin_van_stam(i);
    if (i >= 2 && letters[i - 1] == letters[i - 2] &&
        std::string_view("aeou").find(letters[i - 1]) != std::string_view::npos) {
        zonder = std::min(zonder, begin_van_stam(i - 1));
    }
    const int met = begin_van_stam(i + 1);
    if (zonder == met) return;
    const int naad = zonder < met ? x : x + 1;
    const int geen = zonder < met ? x + 1 : x;
    t.naad[static_cast<std::size_t>(geen)] = false;
    t.deel[static_cast<std::size_t>(geen)] = false;
    t.zet(naad, false, breeksoort::voor_achtervoegsel);
}

}  // namespace

typografische_deling deel_typografisch(std::string_view tekst, codewoord& codes, const woorddelenlijst* lijst) {
    naden t;
    codeer_typografisch(tekst, codes, t);
    static thread_local const std::unique_ptr<snel_toestand> snel = std::make_unique<snel_toestand>();
    const deling gesproken = deel_woord(codes, *snel);
    typografische_deling uit;
    uit.soort = gesproken.soort;
    uit.grepen.assign(gesproken.grepen.begin(), gesproken.grepen.end());
    // One syllable has no boundary to move; and the engine takes no word of
    // more than max_woord_codes codes.
    if (gesproken.soort != uitslag::afgebroken || uit.grepen.size() <= 2 || codes.lengte > max_woord_codes) return uit;

    const woord w{codes_t(codes.codes.begin() + 1, codes.codes.begin() + 1 + codes.lengte)};
    zoek_voorvoegsels(w, t, 1);
    zoek_naden(w, t);
    zoek_achtervoegsels(w, t);
    zoek_verkleinwoord(w, t);
    if (met_woorddelen && lijst != nullptr)
        dek_met_delen(tekst.substr(0, std::min<std::size_t>(tekst.size(), max_tekens)), w, codes, uit.grepen, *lijst,
                      t);
    if (met_woorddelen && lijst != nullptr)
        verkleinwoord_met_delen(tekst.substr(0, std::min<std::size_t>(tekst.size(), max_tekens)), w, codes, *lijst, t);

    // Each spoken boundary moved between the last vowel of the syllable
    // before it and the first of the one after it.
    const std::vector<std::uint8_t> g = uit.grepen;
    std::vector<std::uint8_t> grepen = {g.front()};
    for (std::size_t k = 1; k + 1 < g.size(); ++k) {
        int laatste = g[k] - 1;
        while (laatste >= g[k - 1] && !w.klinker(laatste)) --laatste;
        int eerste = g[k];
        while (eerste < g[k + 1] && !w.klinker(eerste)) ++eerste;
        // A syllable without a vowel keeps its boundaries.
        if (laatste < g[k - 1] || eerste >= g[k + 1]) {
            grepen.push_back(g[k]);
            continue;
        }
        if (laatste + 1 == eerste && !t.heeft(eerste) && een_klank(tekst, w, codes, laatste)) continue;
        const int grens = kies_grens(w, t, laatste + 1, eerste);
        if (grens == 0) continue;
        // A syllable of one vowel is never split off at the edge of a word
        // part: not after a joint, as a word keeps its first two letters
        // (ver-eni-gen, aan-deel-hou-ders-over-een-komst, af-scheids-avond),
        // nor before one (re-gio-po-li-tie). A letter with a diaeresis begins
        // a syllable of its own and no part (tan-gen-ti-ë-le, ge-ë-va-cu-eerd),
        // unless a part of a compound begins there.
        const auto trema_bij = [&](int p) {
            const std::size_t i = codes.eerste_teken[static_cast<std::size_t>(p)];
            return i < tekst.size() && heeft_trema(tekst[i]);
        };
        const int vorige = grepen.back();
        const bool na_naad = grepen.size() > 1 && t.heeft(vorige) && grens == vorige + 1 && w.op(vorige) <= 26 &&
                             (t.heeft_deel(vorige) || !trema_bij(vorige));
        const bool voor_naad = t.heeft(grens + 1) && w.op(grens) <= 26 && w.klinker(grens) && !trema_bij(grens + 1);
        if ((na_naad || voor_naad) && !t.heeft(grens)) continue;
        grepen.push_back(static_cast<std::uint8_t>(grens));
    }
    grepen.push_back(g.back());
    uit.grepen = grepen;
    uit.soorten.assign(grepen.size(), breeksoort::binnen_deel);
    for (std::size_t k = 1; k + 1 < grepen.size(); ++k) {
        if (t.heeft(grepen[k])) uit.soorten[k] = t.soort[grepen[k]];
    }
    return uit;
}

}  // namespace kwistelaar::referentie
