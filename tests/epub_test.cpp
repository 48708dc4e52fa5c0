// afbreken_epub on the test book in memory, and on broken copies of it: a
// zip reader must take any bytes, and the sanitizer run runs this too.
#include <gtest/gtest.h>
#include <zip.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kwistelaar/afbreken.h"
#include "zip_maken.h"

namespace kwistelaar {
namespace {

std::string proefboek() {
    std::ifstream in(KWISTELAAR_PROEFBOEK, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(AfbrekenEpub, Proefboek) {
    const std::string boek = proefboek();
    ASSERT_TRUE(is_zip(boek));
    epub_verslag v;
    const std::string uit = afbreken_epub(boek, {}, v);
    EXPECT_EQ(v.soort, epub_afloop::afgebroken);
    EXPECT_EQ(v.taal, "nl");
    EXPECT_EQ(v.afgebroken, 3u);  // two chapters, and the English one's Dutch quote
    EXPECT_TRUE(v.ongewijzigd.empty());
    EXPECT_EQ(uit.substr(30, 8), "mimetype");  // the first entry's name, right after its header
    epub_verslag opnieuw;
    EXPECT_EQ(afbreken_epub(uit, {}, opnieuw), uit);
    EXPECT_EQ(opnieuw.soort, epub_afloop::ongewijzigd);
}

// Cut short anywhere, or with a byte changed anywhere: a message or a book,
// never a crash; a book left alone comes back as it was.
TEST(AfbrekenEpub, KapotteArchieven) {
    const std::string boek = proefboek();
    auto probeer = [](const std::string& kapot) {
        epub_verslag v;
        const std::string uit = afbreken_epub(kapot, {}, v);
        if (v.soort != epub_afloop::afgebroken) {
            EXPECT_EQ(uit, kapot);
        }
        if (v.soort == epub_afloop::geen_epub) {
            EXPECT_FALSE(v.melding.empty());
        }
    };
    for (std::size_t n = 0; n < boek.size(); n += 7) probeer(boek.substr(0, n));
    for (std::size_t i = 0; i < boek.size(); i += 3) {
        std::string kapot = boek;
        kapot[i] = static_cast<char>(kapot[i] ^ 0x5A);
        probeer(kapot);
    }
    epub_verslag v;
    EXPECT_EQ(afbreken_epub("", {}, v), "");
    EXPECT_EQ(v.soort, epub_afloop::geen_epub);
}

// A small book made in memory: a package that lists every entry under
// OEBPS/ whose name ends in .xhtml or .html as a content document.
struct bestand {
    std::string naam;
    std::string inhoud;
    const char* wachtwoord = nullptr;  // ZIP encryption
};

// A byte of a name that XML cannot hold, as a URL holds it.
std::string als_href(std::string_view naam) {
    std::string uit;
    for (const char c : naam) {
        if (static_cast<unsigned char>(c) < 0x20) {
            constexpr char hex[] = "0123456789ABCDEF";
            uit += '%';
            uit += hex[static_cast<unsigned char>(c) >> 4];
            uit += hex[c & 15];
        } else {
            uit += c;
        }
    }
    return uit;
}

std::string maak_boek(std::vector<bestand> bestanden) {
    std::string manifest;
    for (const bestand& b : bestanden) {
        const std::string n = als_href(b.naam.substr(std::strlen("OEBPS/")));
        if (b.naam.ends_with(".xhtml"))
            manifest += "<item id=\"" + n + "\" href=\"" + n + "\" media-type=\"application/xhtml+xml\"/>";
        else if (b.naam.ends_with(".html"))
            manifest += "<item id=\"" + n + "\" href=\"" + n + "\" media-type=\"text/html\"/>";
        else if (b.naam.starts_with("OEBPS/"))
            manifest += "<item id=\"" + n + "\" href=\"" + n + "\" media-type=\"font/otf\"/>";
    }
    bestanden.insert(bestanden.begin(),
                     {{"mimetype", "application/epub+zip"},
                      {"META-INF/container.xml",
                       "<?xml version=\"1.0\"?><container version=\"1.0\" "
                       "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"><rootfiles><rootfile "
                       "full-path=\"OEBPS/inhoud.opf\" media-type=\"application/oebps-package+xml\"/></rootfiles>"
                       "</container>"},
                      {"OEBPS/inhoud.opf",
                       "<?xml version=\"1.0\"?><package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\">"
                       "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:language>nl</dc:language>"
                       "</metadata><manifest>" +
                           manifest + "</manifest><spine/></package>"}});
    std::vector<testen::zip_ingang> ingangen;
    for (const bestand& b : bestanden) ingangen.push_back({b.naam, b.inhoud, false, b.wachtwoord});
    return testen::maak_zip(ingangen);
}

// An entry of a book, read with a password where it has one; "-" when it
// cannot be read.
std::string lees_uit(const std::string& boek, const char* naam, const char* wachtwoord = nullptr) {
    zip_source_t* bron = zip_source_buffer_create(boek.data(), boek.size(), 0, nullptr);
    zip_t* z = zip_open_from_source(bron, ZIP_RDONLY, nullptr);
    if (z == nullptr) return "-";
    // By the bytes of the name: libzip looks names up as it has converted them.
    zip_int64_t i = zip_get_num_entries(z, 0);
    while (--i >= 0 && std::strcmp(zip_get_name(z, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW), naam) != 0) {
    }
    const auto k = static_cast<zip_uint64_t>(i);
    zip_file_t* f = i < 0                   ? nullptr
                    : wachtwoord != nullptr ? zip_fopen_index_encrypted(z, k, 0, wachtwoord)
                                            : zip_fopen_index(z, k, 0);
    const std::string uit = testen::lees_ingang(f);
    zip_discard(z);
    return uit;
}

std::string hoofdstuk(const std::string& body) {
    return "<?xml version=\"1.0\"?><html xmlns=\"http://www.w3.org/1999/xhtml\"><body>" + body + "</body></html>";
}

// A chapter is found by the bytes of its name, also where libzip would read
// them as another encoding: a control byte is no reason to leave it undivided.
TEST(AfbrekenEpub, NaamMetStuurteken) {
    for (const std::string naam : {"OEBPS/a\x01b.xhtml", "OEBPS/a\x1b[31m.xhtml", "OEBPS/caf\xc3\xa9.xhtml"}) {
        const std::string boek = maak_boek({{naam, hoofdstuk("<p>ramen</p>")}});
        epub_verslag v;
        const std::string uit = afbreken_epub(boek, {}, v);
        EXPECT_EQ(v.soort, epub_afloop::afgebroken) << v.melding;
        EXPECT_EQ(lees_uit(uit, naam.c_str()), hoofdstuk("<p>ra\u00admen</p>")) << naam;
    }
}

// --max-size for books: each entry to unpack and all of them together, by
// the sizes the archive states, before anything is inflated; what is not
// unpacked does not count.
TEST(AfbrekenEpub, GrensOpUitpakken) {
    const std::string klein = hoofdstuk("<p>ramen</p>");
    const std::string groot = hoofdstuk("<p>" + std::string(10000, ' ') + "ramen</p>");
    const std::string font(100000, 'x');
    struct geval {
        std::vector<bestand> bestanden;
        std::size_t grens;
        epub_afloop soort;
        std::string genoemd;
    };
    const geval gevallen[] = {
        {{{"OEBPS/a.xhtml", klein}, {"OEBPS/f.otf", font}}, 4096, epub_afloop::afgebroken, ""},
        {{{"OEBPS/a.xhtml", klein}, {"OEBPS/b.xhtml", groot}}, 4096, epub_afloop::te_groot, "OEBPS/b.xhtml"},
        {{{"OEBPS/a.xhtml", groot}, {"OEBPS/b.xhtml", groot}}, 15000, epub_afloop::te_groot, "OEBPS/b.xhtml"},
        {{{"OEBPS/a.xhtml", groot}, {"OEBPS/b.xhtml", groot}}, 0, epub_afloop::afgebroken, ""},
        {{{"OEBPS/a.xhtml", klein}}, 100, epub_afloop::te_groot, "META-INF/container.xml"},
    };
    for (const geval& g : gevallen) {
        const std::string boek = maak_boek(g.bestanden);
        opties o;
        o.max_grootte = g.grens;
        epub_verslag v;
        const std::string uit = afbreken_epub(boek, o, v);
        EXPECT_EQ(v.soort, g.soort) << g.grens << " " << v.melding;
        if (g.soort != epub_afloop::afgebroken) {
            EXPECT_TRUE(uit == boek);
            EXPECT_TRUE(v.melding.starts_with(g.genoemd + ":")) << v.melding;
        }
    }
}

// An entry that inflates past the size its directory record states is not
// unpacked further: the book is refused, by the entry's name.
TEST(AfbrekenEpub, OpgeblazenBoven) {
    std::string boek = maak_boek({{"OEBPS/a.xhtml", hoofdstuk("<p>" + std::string(100000, ' ') + "ramen</p>")}});
    // The central directory's record of the chapter: uncompressed size at 24.
    const std::size_t record = boek.find(std::string("PK\x01\x02", 4));
    std::size_t r = record;
    while (r != std::string::npos && boek.compare(r + 46, 13, "OEBPS/a.xhtml") != 0)
        r = boek.find(std::string("PK\x01\x02", 4), r + 4);
    ASSERT_NE(r, std::string::npos);
    const char klein[4] = {100, 0, 0, 0};
    std::memcpy(boek.data() + r + 24, klein, 4);
    epub_verslag v;
    EXPECT_EQ(afbreken_epub(boek, {}, v), boek);
    EXPECT_EQ(v.soort, epub_afloop::onleesbaar);
    EXPECT_TRUE(v.melding.starts_with("OEBPS/a.xhtml")) << v.melding;
}

// Encrypted entries that need no change go over as they were; a content
// document that must be divided and cannot be read refuses the book.
TEST(AfbrekenEpub, Versleuteld) {
    const std::string font(5000, 'f');
    const std::string encryptie =
        "<?xml version=\"1.0\"?><encryption xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\" "
        "xmlns:enc=\"http://www.w3.org/2001/04/xmlenc#\"><enc:EncryptedData><enc:CipherData><enc:CipherReference "
        "URI=\"OEBPS/X\"/></enc:CipherData></enc:EncryptedData></encryption>";
    auto met = [&](const char* naam) {
        std::string e = encryptie;
        return e.replace(e.find("OEBPS/X"), 7, naam);
    };
    const std::string a = hoofdstuk("<p>ramen</p>");
    // ZIP encryption of a font, and a font named in encryption.xml.
    for (const bool zip : {true, false}) {
        std::vector<bestand> b = {{"OEBPS/a.xhtml", a}, {"OEBPS/f.otf", font, zip ? "geheim" : nullptr}};
        if (!zip) b.push_back({"META-INF/encryption.xml", met("OEBPS/f.otf")});
        const std::string boek = maak_boek(b);
        epub_verslag v;
        const std::string uit = afbreken_epub(boek, {}, v);
        EXPECT_EQ(v.soort, epub_afloop::afgebroken) << zip << " " << v.melding;
        EXPECT_EQ(lees_uit(uit, "OEBPS/f.otf", zip ? "geheim" : nullptr), font) << zip;
        EXPECT_NE(lees_uit(uit, "OEBPS/a.xhtml").find("ra\u00ADmen"), std::string::npos);
    }
    // A chapter under ZIP encryption, and one named in encryption.xml.
    for (const bool zip : {true, false}) {
        std::vector<bestand> b = {{"OEBPS/a.xhtml", a}, {"OEBPS/b.xhtml", a, zip ? "geheim" : nullptr}};
        if (!zip) b.push_back({"META-INF/encryption.xml", met("OEBPS/b.xhtml")});
        const std::string boek = maak_boek(b);
        epub_verslag v;
        EXPECT_EQ(afbreken_epub(boek, {}, v), boek);
        EXPECT_EQ(v.soort, epub_afloop::onleesbaar) << zip;
        EXPECT_TRUE(v.melding.starts_with("OEBPS/b.xhtml:")) << v.melding;
    }
}

// Chapters nested deep, which gumbo takes time quadratic in their depth
// for, share the time of the book (1 s and 0.2 s a MiB of what it unpacks):
// each is given up on and left as it was.
TEST(AfbrekenEpub, DiepGenesteHoofdstukken) {
    std::string diep;
    for (int i = 0; i < 200000; ++i) diep += "<div>";
    std::string dicht;
    for (int i = 0; i < 200000; ++i) dicht += "</div>";
    std::vector<bestand> b = {{"OEBPS/a.xhtml", hoofdstuk(diep + "ramen" + dicht)}};
    for (const char* naam : {"OEBPS/b.html", "OEBPS/c.html", "OEBPS/d.html"}) b.push_back({naam, diep + "ramen"});
    const std::string boek = maak_boek(b);
    epub_verslag v;
    afbreken_epub(boek, {}, v);
    EXPECT_EQ(v.soort, epub_afloop::afgebroken);
    EXPECT_EQ(v.afgebroken, 1u);  // the XHTML, which expat reads in time linear in its depth
    ASSERT_EQ(v.ongewijzigd.size(), 3u);
    for (const auto& d : v.ongewijzigd) EXPECT_EQ(d.verslag.soort, html_afloop::te_zwaar) << d.naam;
}

}  // namespace
}  // namespace kwistelaar
