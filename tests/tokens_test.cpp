// Tokens, their syllables, readability and the language tags through the
// public interface, on the tables the Python and web packages are held to.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "kwistelaar/afbreken.h"
#include "kwistelaar/leesbaarheid.h"
#include "kwistelaar/lettergrepen.h"
#include "kwistelaar/namen.h"
#include "kwistelaar/taal.h"
#include "kwistelaar/token.h"
#include "kwistelaar/zinnen.h"

namespace kwistelaar {
namespace {

// The mark takes two bytes in UTF-8, so code that steps over it must advance by punt.size(), not
// by one.
constexpr std::string_view punt = "\xC2\xB7";  // ·

// Splits each line at its tabs and keeps empty fields, so a trailing tab still yields a column.
// Empty lines and lines starting with # are skipped. A table that cannot be opened gives no rows
// and no error, so callers have to check the row count.
std::vector<std::vector<std::string>> lees_tabel(const std::string& naam) {
    std::ifstream in(std::string(KWISTELAAR_TABELLEN) + "/" + naam);
    std::vector<std::vector<std::string>> uit;
    for (std::string regel; std::getline(in, regel);) {
        if (regel.empty() || regel[0] == '#') continue;
        std::vector<std::string> velden;
        for (std::size_t begin = 0;;) {
            const std::size_t tab = regel.find('\t', begin);
            // On the last field tab is npos, and npos - begin is still at least the rest of the
            // line, so substr clips it there. The push therefore has to come before the break, or
            // the last column would be lost.
            velden.push_back(regel.substr(begin, tab - begin));
            if (tab == std::string::npos) break;
            begin = tab + 1;
        }
        uit.push_back(velden);
    }
    return uit;
}

// A token with · at its breaks, as offsets into the token without them.
std::vector<std::size_t> plaatsen_in(std::string_view gemerkt, std::string& kaal) {
    std::vector<std::size_t> uit;
    kaal.clear();
    for (std::size_t i = 0; i < gemerkt.size();) {
        if (gemerkt.substr(i, punt.size()) == punt) {
            // kaal holds only the bytes before this mark, without earlier marks, so its length is
            // the offset wanted: ra·men gives 2 and leaves ramen in kaal.
            uit.push_back(kaal.size());
            i += punt.size();
        } else {
            kaal += gemerkt[i++];
        }
    }
    return uit;
}

// True when the break at plaats directly follows a hyphen, either the ASCII one of one byte or
// U+2010, which is three bytes in UTF-8. The length checks come first so that the subtractions
// cannot wrap near the start of the token.
bool na_streepje(std::string_view token, std::size_t plaats) {
    return (plaats >= 1 && token[plaats - 1] == '-') || (plaats >= 3 && token.substr(plaats - 3, 3) == "\xE2\x80\x90");
}

TEST(Tokens, VanDeTabel) {
    const auto tabel = lees_tabel("tokens.tsv");
    // Without this floor a missing or emptied table would let the loop run zero times and the test
    // pass.
    ASSERT_GE(tabel.size(), 20u);
    for (const auto& rij : tabel) {
        // The columns are the token, its breaks, its syllables or the word geschat, the syllable
        // count and the name of the kind.
        ASSERT_EQ(rij.size(), 5u) << rij[0];
        const std::string& token = rij[0];
        std::string kaal;
        const std::vector<std::size_t> breuken = plaatsen_in(rij[1], kaal);
        // Checks the table itself: the offsets only mean something if the second column without
        // its marks is the token.
        ASSERT_EQ(kaal, token);
        std::vector<std::size_t> b;
        tokenbreuken(token, {}, b);
        EXPECT_EQ(b, breuken) << token;
        std::vector<breeksoort> soorten;
        // b still holds the breaks of the first call, so an overload that appended instead of
        // replacing would fail on any token that has breaks.
        tokenbreuken(token, {}, b, soorten);
        EXPECT_EQ(b, breuken) << token;
        ASSERT_EQ(soorten.size(), b.size()) << token;
        // Running text puts in every break but those after a hyphen, which
        // join two words.
        std::vector<std::size_t> lopend;
        for (std::size_t i = 0; i < b.size(); ++i) {
            if (na_streepje(token, b[i])) {
                EXPECT_EQ(soorten[i], breeksoort::naad) << token;
            } else {
                lopend.push_back(b[i]);
            }
        }
        std::vector<std::size_t> tekst;
        tekstbreuken(token, {}, tekst);
        EXPECT_EQ(tekst, lopend) << token;
        opties o;
        o.scheiding = punt;
        std::string verwacht;
        std::size_t vorige = 0;
        for (const std::size_t p : lopend) {
            verwacht += token.substr(vorige, p - vorige);
            verwacht += punt;
            vorige = p;
        }
        // The loop stops at the last break, so the tail is added here; with no breaks this is the
        // whole token.
        verwacht += token.substr(vorige);
        EXPECT_EQ(afbreken(token, o), verwacht);

        grepen g;
        tel_lettergrepen(token, {}, g);
        EXPECT_EQ(std::to_string(g.aantal), rij[3]) << token;
        EXPECT_EQ(naam_van(g.soort), rij[4]) << token;
        EXPECT_EQ(g.geschat, rij[2] == "geschat") << token;
        // An estimated count has geschat where the division would stand, and a count of zero has
        // no syllables to cut, so neither has offsets to compare.
        if (!g.geschat && g.aantal > 0) {
            // plaatsen_in also refills kaal from the third column, which the next check relies on.
            EXPECT_EQ(g.snedes, plaatsen_in(rij[2], kaal)) << token;
            EXPECT_EQ(kaal, token);
            EXPECT_EQ(g.snedes.size() + 1, g.aantal) << token;
        }
    }
}

TEST(Tokens, MinimumsEnSoorten) {
    // Debian-systeem can break at 2, 4, 7 and 10. Offset 7, after the hyphen, is the naad and the
    // rest are binnen_deel, so the two single-kind rows share out the full list. In the second
    // e-mail row the break at 2 leaves four characters on the right, one short of the minimum of
    // 5.
    const struct {
        std::string token;
        std::size_t links, rechts;
        soortenset soorten;
        std::vector<std::size_t> breuken;
    } gevallen[] = {
        {"e-mail", 3, 2, alle_soorten, {}},  // the hyphen counts as a character before the break
        {"e-mail", 2, 5, alle_soorten, {}},
        {"Debian-systeem", 1, 1, alle_soorten, {2, 4, 7, 10}},
        {"Debian-systeem", 2, 2, bit_van(breeksoort::naad), {7}},
        {"Debian-systeem", 2, 2, bit_van(breeksoort::binnen_deel), {2, 4, 10}},
        {"https://ramen-deuren.nl/", 2, 2, alle_soorten, {}},
    };
    for (const auto& g : gevallen) {
        opties o;
        o.min_links = g.links;
        o.min_rechts = g.rechts;
        o.soorten = g.soorten;
        std::vector<std::size_t> b;
        tokenbreuken(g.token, o, b);
        EXPECT_EQ(b, g.breuken) << g.token << " " << g.links << " " << g.rechts;
    }
}

TEST(Tokens, LettergrepenMetUitzonderingenEnRegels) {
    uitzonderingen lijst;
    lijst.lees_tekst("ca-fé\n", "lijst");
    opties o;
    o.uitzonderingen = &lijst;
    grepen g;
    tel_lettergrepen("(Café),", o, g);
    EXPECT_FALSE(g.geschat);
    // The offset counts from the start of the token as given, bracket included: "(", "C" and "a"
    // make 3, though in the listed word the break is at 2.
    EXPECT_EQ(g.snedes, std::vector<std::size_t>{3});
    o.regels = regelset::typografisch;
    tel_lettergrepen("Systeem", o, g);
    EXPECT_EQ(g.snedes, std::vector<std::size_t>{3});
    // The minimums, capitals and kinds of running text do not apply.
    o.min_links = 5;
    // With no kind allowed and five characters asked for on the left, NAVO-top still counts as NA,
    // VO and top.
    o.soorten = 0;
    tel_lettergrepen("NAVO-top", o, g);
    EXPECT_EQ(g.aantal, 3u);
}

TEST(Leesbaarheid, ZinnenEnWoorden) {
    const struct {
        std::string tekst;
        std::size_t woorden, zinnen, lettergrepen;
        // Byte offsets of the ends found, which need not match zinnen. "Ramen" has no end but is
        // one sentence, while "...\n\n2024!" has three ends and, lacking words, no sentence. A
        // blank line ends a sentence just before its own \n, hence 4 there; in 'Ramen.' the end,
        // 16, falls before the closing quote.
        std::vector<std::size_t> einden;
    } gevallen[] = {
        {"", 0, 0, 0, {}},
        {"...\n\n2024!", 0, 0, 0, {3, 4, 10}},
        {"Ramen", 1, 1, 2, {}},
        {"Hij zei: 'Ramen.' En toen", 5, 2, 6, {16}},
        {"Zie blz.5 en verder", 4, 1, 5, {}},
        {"Wat?! Echt...", 2, 2, 2, {5, 13}},
        {"e-mail van auto's en zo'n", 6, 1, 7, {}},
        {"Kop\n \nRamen\r\n\r\nDeuren\xE2\x80\xA6", 3, 3, 5, {5, 14, 24}},
    };
    for (const auto& g : gevallen) {
        std::vector<std::size_t> einden;
        zinseinden(g.tekst, einden);
        EXPECT_EQ(einden, g.einden) << g.tekst;
        const leesbaarheid l = meet_leesbaarheid(g.tekst);
        EXPECT_EQ(l.woorden, g.woorden) << g.tekst;
        EXPECT_EQ(l.zinnen, g.zinnen) << g.tekst;
        EXPECT_EQ(l.lettergrepen, g.lettergrepen) << g.tekst;
    }
    EXPECT_FALSE(flesch_douma(0, 0, 0));
    // Words without a sentence would mean dividing by zero, so the result is empty rather than a
    // number.
    EXPECT_FALSE(flesch_douma(3, 0, 4));
    // Ten words in two sentences is 5 words per sentence, and 11 syllables over ten words is 1.1
    // per word, which gives about 117.485.
    EXPECT_DOUBLE_EQ(*flesch_douma(10, 2, 11), 206.835 - 0.93 * 5 - 77 * 1.1);
}

// The words without division by their key, merged over their spellings.
TEST(Leesbaarheid, ZonderDeling) {
    const leesbaarheid l = meet_leesbaarheid("Café, cafe\xCC\x81 en CAFÉ. Ramen x\xC2\xB2!");
    // The composed é, the e with a combining accent and the capitals all fall under one key, hence
    // 3. The superscript is left out of the key x, and the divided word Ramen is absent.
    const std::vector<std::pair<std::string, std::size_t>> verwacht = {{"café", 3}, {"x", 1}};
    EXPECT_EQ(l.zonder_deling, verwacht);
}

// However a text is cut into pieces, the counts are those of the whole.
TEST(Leesbaarheid, InStukken) {
    const std::string tekst =
        "De kat zat.\n\nOp de mat! Zeeën, ramen en auto\xE2\x80\x99s? Het caf\xC3\xA9 \"sloot.\" Kop";
    const leesbaarheid geheel = meet_leesbaarheid(tekst);
    // The fifth sentence is Kop, which has no closing mark and is counted only because the text
    // ends.
    ASSERT_EQ(geheel.zinnen, 5u);
    const auto gelijk = [&](const leesbaarheid& l, const std::string& waar) {
        EXPECT_EQ(l.woorden, geheel.woorden) << waar;
        EXPECT_EQ(l.zinnen, geheel.zinnen) << waar;
        EXPECT_EQ(l.lettergrepen, geheel.lettergrepen) << waar;
        EXPECT_EQ(l.zonder_deling, geheel.zonder_deling) << waar;
    };
    // One meter serves every cut, so sluit_af must also leave it empty for the next text;
    // otherwise the counts would add up from one round to the next.
    leesbaarheidsmeter m;
    // Both ends are included, so an empty piece comes first once and last once, and some cuts fall
    // inside a multibyte letter or between the two newlines.
    for (std::size_t i = 0; i <= tekst.size(); ++i) {
        m.voeg_toe(std::string_view(tekst).substr(0, i));
        m.voeg_toe(std::string_view(tekst).substr(i));
        gelijk(m.sluit_af(), "cut at " + std::to_string(i));
    }
    // The view points at the loop variable, which is gone after each step, so the meter must keep
    // its own copy of any byte it still needs.
    for (const char c : tekst) m.voeg_toe({&c, 1});
    gelijk(m.sluit_af(), "byte by byte");
}

TEST(Talen, VanDeTabel) {
    const auto tabel = lees_tabel("talen.tsv");
    ASSERT_GE(tabel.size(), 10u);
    for (const auto& rij : tabel) {
        ASSERT_EQ(rij.size(), 2u) << rij[0];
        std::string tag;
        for (std::size_t i = 0; i < rij[0].size(); ++i) {
            const char c = rij[0][i];
            // The zero stands in past the end, so a backslash as the last character is kept as it
            // is.
            const char na = i + 1 < rij[0].size() ? rij[0][i + 1] : '\0';
            if (c == '\\' && (na == 't' || na == 'n' || na == 'r' || na == 'f')) {
                tag += na == 't' ? '\t' : na == 'n' ? '\n' : na == 'r' ? '\r' : '\f';
                // Skips the letter of the escape, which has already been turned into a control
                // character together with its backslash.
                ++i;
            } else {
                tag += c;
            }
        }
        const bool nl = rij[1] == "ja";
        EXPECT_EQ(is_nederlands(tag), nl) << rij[0];
#if KWISTELAAR_MET_HTML
        // As afbreek --html reads lang, and XHTML xml:lang.
        opties o;
        o.scheiding = "-";
        const std::string verwacht = nl ? "ra-men" : "ramen";
        // The tag goes into the attribute unescaped, so a table row cannot hold a double quote.
        // The markup must come back byte for byte, with only the text divided.
        EXPECT_EQ(afbreken_html("<p lang=\"" + tag + "\">ramen</p>", o), "<p lang=\"" + tag + "\">" + verwacht + "</p>")
            << rij[0];
        // XML allows no \f.
        if (tag.find('\f') != std::string::npos) continue;
        // Here the language stands on the root element, so the text in body has to inherit it.
        const std::string xhtml = "<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"" + tag + "\"><body>";
        EXPECT_EQ(afbreken_html(xhtml + "ramen</body></html>", o), xhtml + verwacht + "</body></html>") << rij[0];
#endif
    }
}

TEST(Namen, HeenEnTerug) {
    for (const afloop a : {afloop::afgebroken, afloop::onregelmatig, afloop::te_lang})
        EXPECT_EQ(afloop_van(naam_van(a)), a);
    for (const regelset r : {regelset::lettergrepen, regelset::typografisch}) EXPECT_EQ(regelset_van(naam_van(r)), r);
    // The round trips above would also pass with other spellings; this pins the underscore, and
    // the next line shows that a space is not accepted for it.
    EXPECT_EQ(naam_van(afloop::te_lang), "te_lang");
    EXPECT_FALSE(afloop_van("te lang"));
}

// Every message that lists a table words it so, whatever its length.
TEST(Namen, Opsomming) {
    constexpr std::array<std::string_view, 1> een = {"naad"};
    constexpr std::array<std::string_view, 3> drie = {"a", "b", "c"};
    // A single name gets no joining word. With more, commas separate all but the last pair, which
    // takes the word given, and the optional third argument goes on both sides of each name.
    EXPECT_EQ(opsomming(een, "of"), "naad");
    EXPECT_EQ(opsomming(regelsetnamen, "of"), "lettergrepen of typografisch");
    EXPECT_EQ(opsomming(regelsetnamen, "or", "'"), "'lettergrepen' or 'typografisch'");
    EXPECT_EQ(opsomming(drie, "of", "'"), "'a', 'b' of 'c'");
}

}  // namespace
}  // namespace kwistelaar
