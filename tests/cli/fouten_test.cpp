// afbreek against hostile use: the same file as input and output, files
// rewritten in place, full disks and closed outputs, memory running out,
// odd separators and names, and encodings it does not read.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "kwistelaar/afbreken.h"
#include "kwistelaar/ontsnappen.h"
#include "opdracht.h"
#include "voer.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KWISTELAAR_GEEN_GRENS 1
#endif
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define KWISTELAAR_GEEN_GRENS 1
#endif
#endif

namespace kwistelaar::cli {
namespace {

using test::bevat;
using test::in_kind;
using test::lees;
using test::lees_alles;
using test::map;
using test::schrijf;
using test::uitvoer;

uitvoer voer(std::vector<std::string> argumenten, std::FILE* in = nullptr, std::FILE* uit = nullptr) {
    return test::voer_op(std::move(argumenten), in, uit);
}

const std::string zacht = "\u00AD";

// The input read as the output: >> would grow the file without end, > has
// emptied it already. Refused in every mode before a byte is written.
TEST(ZelfdeBestand, WordtGeweigerd) {
    const map m;
    const std::string f = m / "f.txt";
    const struct {
        std::vector<std::string> argumenten;
        bool als_invoer;  // the file is standard input, not named
    } gevallen[] = {
        {{}, true},
        {{"--text"}, true},
        {{"--text", f}, false},
        {{"--text", "-"}, true},
        {{"--html", m / "ander.txt", f}, false},
    };
    schrijf(m / "ander.txt", "ramen\n");
    for (const auto& g : gevallen) {
        for (const char* wijze : {"ab", "wb"}) {
            schrijf(f, "ramen\n");
            std::FILE* in = std::fopen(f.c_str(), "rb");
            std::FILE* uit = std::fopen(f.c_str(), wijze);
            const uitvoer u = voer(g.argumenten, in, uit);
            std::fclose(in);
            std::fclose(uit);
            const std::string naam = g.als_invoer ? "standaardinvoer" : f;
            EXPECT_EQ(u.status, status_fout) << wijze;
            EXPECT_TRUE(bevat(u.fout, "afbreek: " + naam + ": invoer en uitvoer zijn hetzelfde bestand")) << u.fout;
            EXPECT_TRUE(bevat(u.fout, "--in-place")) << u.fout;
            // With > the shell emptied it; with >> it is as it was.
            EXPECT_EQ(lees(f), std::string(wijze) == "ab" ? "ramen\n" : "") << wijze;
            EXPECT_EQ(bevat(u.fout, "met > al heeft leeggemaakt"), std::string(wijze) == "wb") << u.fout;
        }
    }
    // /dev/null as both is no harm, and words given as arguments read no file.
    std::FILE* leeg = std::fopen("/dev/null", "r+b");
    EXPECT_EQ(voer({"--text"}, leeg, leeg).status, status_alles_afgebroken);
    std::fclose(leeg);
    std::FILE* uit = std::fopen(f.c_str(), "ab");
    EXPECT_EQ(voer({"ramen"}, std::fopen(f.c_str(), "rb"), uit).status, status_alles_afgebroken);
    std::fclose(uit);
}

// -o writes a file whole or not at all; it may be the input itself.
TEST(Uitvoerbestand, HeelOfNiet) {
    const map m;
    const std::string f = m / "f.txt", uit = m / "uit.txt";
    schrijf(f, "ramen en lampjes\n");
    uitvoer u = voer({"-t", "-s-", "-o", uit, f});
    EXPECT_EQ(u.status, status_alles_afgebroken);
    EXPECT_EQ(u.uit, "");
    EXPECT_EQ(lees(uit), "ra-men en lam-pjes\n");
    struct stat st {};
    ASSERT_EQ(stat(uit.c_str(), &st), 0);
    const mode_t masker = umask(0);
    umask(masker);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~masker);

    EXPECT_EQ(voer({"--text", "--separator=-", "--output=" + f, f}).status, status_alles_afgebroken);
    EXPECT_EQ(lees(f), "ra-men en lam-pjes\n");
    EXPECT_EQ(voer({"-o", uit, "evenals"}).status, status_alles_afgebroken);
    EXPECT_EQ(lees(uit), "e-ven-als\n");

    // An input that cannot be read: the file named stays as it was.
    u = voer({"-t", "-o", uit, f, m / "bestaat-niet"});
    EXPECT_EQ(u.status, status_fout);
    EXPECT_EQ(lees(uit), "e-ven-als\n");
    u = voer({"-o", m / "geen-map/uit.txt", "ramen"});
    EXPECT_EQ(u.status, status_fout);
    EXPECT_TRUE(bevat(u.fout, "niet openen")) << u.fout;
    EXPECT_EQ(m.namen(), (std::vector<std::string>{"f.txt", "uit.txt"}));

    // What is no regular file is written, not replaced.
    u = voer({"-o", "/dev/full", "ramen"});
    EXPECT_EQ(u.status, status_fout);
    EXPECT_EQ(u.fout, "afbreek: /dev/full: schrijven mislukt: No space left on device\n");
}

TEST(TerPlaatse, HerschrijftElkBestand) {
    const map m;
    schrijf(m / "een.txt", "ramen\n");
    schrijf(m / "twee.html", "<p>lampje</p>\n");
    schrijf(m / "drie.txt", "evenals\n");
    chmod((m / "een.txt").c_str(), 0640);
    ASSERT_EQ(symlink("drie.txt", (m / "link.txt").c_str()), 0);
    ASSERT_EQ(mkdir((m / "map").c_str(), 0755), 0);

    uitvoer u = voer({"--text", "-i", "-s-", m / "een.txt", m / "bestaat-niet", m / "map", m / "link.txt"});
    EXPECT_EQ(u.status, status_fout);
    EXPECT_EQ(u.uit, "");
    EXPECT_EQ(u.fout, "afbreek: kan '" + m / "bestaat-niet" + "' niet openen: No such file or directory\n" +
                          "afbreek: " + m / "map" + ": geen gewoon bestand; niet herschreven\n");
    EXPECT_EQ(lees(m / "een.txt"), "ra-men\n");
    EXPECT_EQ(lees(m / "drie.txt"), "even-als\n");
    struct stat st {};
    ASSERT_EQ(stat((m / "een.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    ASSERT_EQ(lstat((m / "link.txt").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));

    u = voer({"--html", "--in-place", m / "twee.html"});
    EXPECT_EQ(u.status, status_alles_afgebroken);
    EXPECT_EQ(lees(m / "twee.html"), "<p>lam" + zacht + "pje</p>\n");
    EXPECT_EQ(m.namen(), (std::vector<std::string>{"drie.txt", "een.txt", "link.txt", "map", "twee.html"}));

    // A document left as it was is not written again.
    schrijf(m / "twee.html", "<meta charset=shift_jis><p>ramen</p>");
    u = voer({"--html", "-i", m / "twee.html"});
    EXPECT_EQ(u.status, status_niet_alles);
    EXPECT_EQ(lees(m / "twee.html"), "<meta charset=shift_jis><p>ramen</p>");
}

TEST(TerPlaatse, VerkeerdGebruik) {
    const struct {
        std::vector<std::string> argumenten;
        std::string melding;
    } gevallen[] = {
        {{"-i", "ramen"}, "afbreek: --in-place gaat alleen met --text, --html of --epub\n"},
        {{"-t", "-i"}, "afbreek: --in-place vraagt een of meer bestanden\n"},
        {{"-t", "-i", "-"}, "afbreek: --in-place herschrijft geen standaardinvoer\n"},
        {{"-t", "-i", "-o", "x", "y"}, "afbreek: --in-place en --output gaan niet samen\n"},
    };
    for (const auto& g : gevallen) {
        const uitvoer u = voer(g.argumenten);
        EXPECT_EQ(u.status, status_fout);
        EXPECT_EQ(u.fout, g.melding + "Probeer 'afbreek --help' voor meer informatie.\n");
    }
}

// A disk that fills up while a file is rewritten: the file stays as it was,
// no temporary file stays behind, and the next file is still done. On a
// small tmpfs when the test may mount one, else under a limit on the size
// of files, which fails the write just as a full disk does.
TEST(TerPlaatse, VolleSchijfLaatBestandHeel) {
    const map m;
    const bool gemount = mount("tmpfs", m.pad.c_str(), "tmpfs", 0, "size=256k") == 0;
    const std::string groot = m / "groot.txt", klein = m / "klein.txt";
    std::string tekst;
    // Larger than a block that afbreek reads, so that the disk fills up in
    // the middle of the text, with text still held back.
    while (tekst.size() < 160 * 1024) tekst += "ramen lampje evenals ";
    schrijf(groot, tekst);
    schrijf(klein, "ramen\n");
    const std::string fout_pad = m.pad + ".fout";
    const int status = in_kind([&] {
        if (!gemount) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit grens{64 * 1024, 64 * 1024};
            setrlimit(RLIMIT_FSIZE, &grens);
        }
        std::FILE* fout = std::fopen(fout_pad.c_str(), "wb");
        std::string a[] = {"afbreek", "-t", "-i", "-s-", groot, klein};
        char* argv[] = {a[0].data(), a[1].data(), a[2].data(), a[3].data(), a[4].data(), a[5].data(), nullptr};
        const int s = voer_uit(6, argv, stdin, stdout, fout);
        std::fclose(fout);
        return s;
    });
    const std::string melding = lees(fout_pad);
    std::remove(fout_pad.c_str());
    EXPECT_EQ(status, status_fout);
    EXPECT_TRUE(bevat(melding, "afbreek: " + groot + ": schrijven mislukt: ")) << melding;
    EXPECT_TRUE(bevat(melding, "; ongewijzigd gelaten\n")) << melding;
    EXPECT_EQ(lees(groot), tekst);
    EXPECT_EQ(lees(klein), "ra-men\n");
    EXPECT_EQ(m.namen(), (std::vector<std::string>{"groot.txt", "klein.txt"}));
    if (gemount) umount(m.pad.c_str());
}

// A full output stops every mode at once, with input still to come.
TEST(Schrijffout, StoptElkeModusMetInvoerTeGaan) {
    std::string woorden;
    while (woorden.size() < (std::size_t{8} << 20)) woorden += "ramen\n";
    for (const std::vector<std::string>& modus :
         {std::vector<std::string>{}, std::vector<std::string>{"-t"}, std::vector<std::string>{"--html", "-", "-"}}) {
        // HTML reads a document whole, but not the next one.
        const bool html = !modus.empty() && modus[0] == "--html";
        const std::string invoer = html ? woorden.substr(0, 1 << 16) : woorden;
        std::FILE* in = std::tmpfile();
        std::fwrite(invoer.data(), 1, invoer.size(), in);
        std::rewind(in);
        std::FILE* vol = std::fopen("/dev/full", "w");
        const uitvoer u = voer(modus, in, vol);
        EXPECT_EQ(u.status, status_fout);
        EXPECT_EQ(u.fout, "afbreek: schrijven mislukt: No space left on device\n");
        if (html) {
            EXPECT_EQ(std::ftell(in), static_cast<long>(invoer.size()));
        } else {
            EXPECT_LT(std::ftell(in), 1 << 20);
        }
        std::fclose(in);
        std::fclose(vol);
    }
}

// A closed pipe with SIGPIPE ignored: a write error like any other.
TEST(Schrijffout, GeslotenPijp) {
    int pijp[2];
    ASSERT_EQ(pipe(pijp), 0);
    close(pijp[0]);
    const auto oud = std::signal(SIGPIPE, SIG_IGN);
    std::FILE* uit = fdopen(pijp[1], "w");
    std::FILE* in = std::tmpfile();
    const std::string woorden(1 << 20, '\n');
    std::fwrite(woorden.data(), 1, woorden.size(), in);
    std::rewind(in);
    const uitvoer u = voer({}, in, uit);
    std::signal(SIGPIPE, oud);
    EXPECT_EQ(u.status, status_fout);
    EXPECT_EQ(u.fout, "afbreek: schrijven mislukt: Broken pipe\n");
    EXPECT_LT(std::ftell(in), 1 << 20);
    std::fclose(in);
    std::fclose(uit);
}

// Documents and lists past --max-size are refused; a regular file before
// it is read, anything else once that much has come.
TEST(Grootte, GrensVoorHeelGelezenBestanden) {
    const map m;
    const std::string document = "<p>" + std::string(3000, 'a') + "</p>";
    schrijf(m / "d.html", document);
    uitvoer u = voer({"--html", "--max-size=2K", m / "d.html", "-"});
    EXPECT_EQ(u.status, status_fout);
    EXPECT_EQ(u.fout,
              "afbreek: " + m / "d.html" + ": groter dan 2 KiB; overgeslagen (een grotere grens geeft --max-size)\n");
    EXPECT_EQ(voer({"--html", "--max-size=3007", m / "d.html"}).uit, document);
    u = voer({"--exceptions=/dev/zero", "--max-size=1M", "ramen"});
    EXPECT_EQ(u.status, status_fout);
    EXPECT_EQ(u.uit, "");
    EXPECT_EQ(u.fout, "afbreek: /dev/zero: groter dan 1 MiB (een grotere grens geeft --max-size)\n");
    for (const char* fout : {"0", "1X", "-5", "", "99999999999G"}) {
        u = voer({std::string("--max-size=") + fout});
        EXPECT_EQ(u.status, status_fout) << fout;
        EXPECT_TRUE(bevat(u.fout, "ongeldige grootte voor --max-size")) << fout;
    }
}

// Out of memory under a limit on the address space: a message and status
// 2, in every mode, and the file to rewrite as it was.
TEST(Geheugen, VolGeeftMeldingGeenAbort) {
#ifdef KWISTELAAR_GEEN_GRENS
    GTEST_SKIP() << "the sanitizers reserve more address space than any limit allows";
#else
    const map m;
    std::string document;
    while (document.size() < (std::size_t{8} << 20)) document += "<b>woord</b> ";
    schrijf(m / "d.html", document);
    // Different words, each its own entry.
    std::string lijst;
    for (std::size_t n = 1; lijst.size() < (std::size_t{8} << 20); ++n) {
        lijst += "ka-";
        for (std::size_t k = n; k > 0; k /= 26) lijst += static_cast<char>('a' + k % 26);
        lijst += '\n';
    }
    schrijf(m / "lijst.txt", lijst);
    const std::string fout_pad = m / "fout";
    for (const std::vector<std::string>& argumenten :
         {std::vector<std::string>{"--html", "-i", m / "d.html"},
          std::vector<std::string>{"--exceptions=" + m / "lijst.txt", "ramen"}}) {
        const int status = in_kind([&] {
            // Room for what the process holds now and a little more.
            long bladzijden = 0;
            std::FILE* statm = std::fopen("/proc/self/statm", "r");
            if (statm == nullptr || std::fscanf(statm, "%ld", &bladzijden) != 1) return 99;
            std::fclose(statm);
            const rlim_t nu = static_cast<rlim_t>(bladzijden) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
            const rlimit grens{nu + (rlim_t{32} << 20), nu + (rlim_t{32} << 20)};
            setrlimit(RLIMIT_AS, &grens);
            std::FILE* fout = std::fopen(fout_pad.c_str(), "wb");
            std::vector<std::string> a = argumenten;
            a.insert(a.begin(), "afbreek");
            std::vector<char*> argv;
            for (auto& x : a) argv.push_back(x.data());
            argv.push_back(nullptr);
            const int s = voer_uit(static_cast<int>(a.size()), argv.data(), stdin, stdout, fout);
            std::fclose(fout);
            return s;
        });
        const std::string melding = lees(fout_pad);
        EXPECT_EQ(status, status_fout) << argumenten[0];
        EXPECT_TRUE(bevat(melding, "afbreek: geheugen vol: ")) << melding;
    }
    EXPECT_EQ(lees(m / "d.html"), document);
    EXPECT_EQ(m.namen(), (std::vector<std::string>{"d.html", "fout", "lijst.txt"}));
#endif
}

// A separator that would spoil the output is a fault of use.
TEST(Scheidingsteken, OngeldigeWordenGeweigerd) {
    const struct {
        std::vector<std::string> argumenten;
        std::string melding;
    } gevallen[] = {
        {{"--separator=", "ramen"}, "het scheidingsteken is leeg"},
        {{"-t", "-s", ""}, "het scheidingsteken is leeg"},
        {{"-s", "\xFF", "ramen"}, "het scheidingsteken is geen UTF-8: '\\xff'"},
        {{"--html", "-s", "\xC3"}, "het scheidingsteken is geen UTF-8: '\\xc3'"},
        {{"-s", "-\n", "ramen"}, "een scheidingsteken met een regeleinde breekt de regel van een woord"},
        {{"-s", "\r", "ramen"}, "een scheidingsteken met een regeleinde breekt de regel van een woord"},
    };
    for (const auto& g : gevallen) {
        const uitvoer u = voer(g.argumenten);
        EXPECT_EQ(u.status, status_fout);
        EXPECT_EQ(u.uit, "");
        EXPECT_EQ(u.fout, "afbreek: " + g.melding + "\nProbeer 'afbreek --help' voor meer informatie.\n");
    }
    // In running text a line end is text like any other.
    std::FILE* in = std::tmpfile();
    std::fputs("ramen", in);
    std::rewind(in);
    EXPECT_EQ(voer({"-t", "-s", "-\n"}, in).uit, "ra-\nmen");
    std::fclose(in);
}

// What a terminal would act on is escaped in every message.
TEST(Meldingen, OnzichtbareTekensOntsnapt) {
    const map m;
    const std::string lijst = m / "lijst\x1b[31m.txt";
    schrijf(lijst, std::string("twee-de\nka\0s-ten\nab\x1b[31mROOD\n", 27));
    uitvoer u = voer({"--exceptions=" + lijst, "ramen"});
    EXPECT_EQ(u.status, status_fout);
    EXPECT_EQ(u.fout, "afbreek: " + m.pad + "/lijst\\x1b[31m.txt:2: 'ka\\0s-ten': U+0000 is geen letter\n");
    schrijf(lijst, "twee-de\nab\x1b[31mROOD\n");
    u = voer({"--exceptions=" + lijst, "ramen"});
    EXPECT_EQ(u.fout, "afbreek: " + m.pad + "/lijst\\x1b[31m.txt:2: 'ab\\x1b[31mROOD': U+001B is geen letter\n");
    u = voer({"-t", "/bestaat\x1b]0;niet\x07"});
    EXPECT_EQ(u.fout, "afbreek: kan '/bestaat\\x1b]0;niet\\x07' niet openen: No such file or directory\n");
}

// A book of a few entries, as a test needs it: mimetype first, then the
// others in their order.
void schrijf_boek(const std::string& pad, const std::vector<std::pair<std::string, std::string>>& ingangen) {
    int fout = 0;
    zip_t* z = zip_open(pad.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &fout);
    ASSERT_NE(z, nullptr);
    for (const auto& [naam, inhoud] : ingangen) {
        zip_source_t* s = zip_source_buffer(z, inhoud.data(), inhoud.size(), 0);
        ASSERT_GE(zip_file_add(z, naam.c_str(), s, ZIP_FL_ENC_RAW), 0) << naam;
    }
    ASSERT_EQ(zip_close(z), 0);
}

std::string pakket(const std::string& taal, const std::string& href) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\">"
           "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:language>" +
           taal + "</dc:language></metadata><manifest><item id=\"h\" href=\"" + href +
           "\" media-type=\"application/xhtml+xml\"/></manifest><spine><itemref idref=\"h\"/></spine></package>";
}

std::string container(const std::string& pad) {
    return "<?xml version=\"1.0\"?><container version=\"1.0\" "
           "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"><rootfiles><rootfile full-path=\"" +
           pad + "\" media-type=\"application/oebps-package+xml\"/></rootfiles></container>";
}

const std::string hoofdstuk = "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body><p>ramen</p></body></html>";

// One entry of a book, as libzip reads it; empty when it is missing.
std::string lees_ingang(const std::string& boek, const std::string& naam) {
    int fout = 0;
    zip_t* z = zip_open(boek.c_str(), ZIP_RDONLY, &fout);
    if (z == nullptr) return "";
    std::string inhoud;
    zip_stat_t st;
    zip_file_t* f = zip_stat(z, naam.c_str(), 0, &st) == 0 ? zip_fopen(z, naam.c_str(), 0) : nullptr;
    if (f != nullptr) {
        inhoud.resize(st.size);
        if (zip_fread(f, inhoud.data(), st.size) != static_cast<zip_int64_t>(st.size)) inhoud.clear();
        zip_fclose(f);
    }
    zip_close(z);
    return inhoud;
}

std::string vervangen(std::string tekst, const std::string& oud, const std::string& nieuw) {
    for (std::size_t p = tekst.find(oud); p != std::string::npos; p = tekst.find(oud, p + nieuw.size()))
        tekst.replace(p, oud.size(), nieuw);
    return tekst;
}

// The report of a book of 500 chapters: short by default, every word with
// the chapter it is in, and given back as a list of exceptions with two
// lines edited, it changes those two words and nothing else.
TEST(AfbreekVerslag, BoekHeenEnTerug) {
    const map m;
    constexpr int hoofdstukken = 500;
    const std::string grepen[] = {"ka", "lo", "mi", "ne", "pu", "ro", "te", "vi"};
    const auto naam_van = [](int h) {
        std::string n = std::to_string(h);
        return "OEBPS/h" + std::string(3 - n.size(), '0') + n + ".xhtml";
    };
    // A word the rules cannot divide, of its own chapter.
    const auto vreemd = [](int h) {
        std::string w = "qwrtz";
        for (int k = 0; k < 3; ++k, h /= 10) w += "bcdfghjklm"[h % 10];
        return w;
    };
    std::string manifest, spine;
    std::vector<std::pair<std::string, std::string>> ingangen = {
        {"mimetype", "application/epub+zip"}, {"META-INF/container.xml", container("OEBPS/boek.opf")}};
    for (int h = 1; h <= hoofdstukken; ++h) {
        std::string p = "<p>Ramen en lampjes.";
        for (int j = 0; j < 10; ++j) {
            p += ' ';
            for (int k = 0, n = 10 * h + j; k < 5; ++k, n /= 8) p += grepen[n % 8];
        }
        p += " " + vreemd(h) + ".</p>";
        const std::string id = "h" + std::to_string(h);
        manifest +=
            "<item id=\"" + id + "\" href=\"" + naam_van(h).substr(6) + "\" media-type=\"application/xhtml+xml\"/>";
        spine += "<itemref idref=\"" + id + "\"/>";
        ingangen.emplace_back(naam_van(h),
                              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<html "
                              "xmlns=\"http://www.w3.org/1999/xhtml\"><body>" +
                                  p + "</body></html>");
    }
    ingangen.emplace_back(
        "OEBPS/boek.opf",
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\">"
        "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:language>nl</dc:language></metadata><manifest>" +
            manifest + "</manifest><spine>" + spine + "</spine></package>");
    const std::string boek = m / "boek.epub", verslag = m / "woorden.tsv", alles = m / "alles.tsv";
    schrijf_boek(boek, ingangen);

    const std::vector<std::string> regels = {"--epub", "--rules=typografisch", boek};
    auto met = [&](std::vector<std::string> extra) {
        std::vector<std::string> a = regels;
        a.insert(a.end(), extra.begin(), extra.end());
        return a;
    };
    ASSERT_EQ(voer(met({"-o", m / "een.epub", "--report=" + verslag})).status, status_alles_afgebroken);
    ASSERT_EQ(voer(met({"-o", m / "alles.epub", "--report=" + alles, "--report-all"})).status, status_alles_afgebroken);
    const auto regels_van = [](const std::string& tekst) {
        std::vector<std::string> r;
        for (std::size_t p = 0; p < tekst.size();) {
            const std::size_t eind = tekst.find('\n', p);
            r.push_back(tekst.substr(p, eind - p));
            p = eind + 1;
        }
        return r;
    };
    std::vector<std::string> kort = regels_van(lees(verslag));
    const std::vector<std::string> lang = regels_van(lees(alles));
    EXPECT_GT(lang.size(), 5000u);
    EXPECT_LE(kort.size(), woordtelling::kort + 2);
    // Every word the rules could not divide, each with its chapter.
    for (int h = 1; h <= hoofdstukken; ++h) {
        const std::string w = vreemd(h);
        const std::string regel =
            w + "\t#\t" + w + "\t1\tonregelmatig\tregels\tniet_afgebroken\t\t" + naam_van(h) + " (1)";
        EXPECT_NE(std::find(kort.begin(), kort.end(), regel), kort.end()) << regel;
    }
    for (const std::string& r : kort) {
        if (r.empty() || r[0] == '#') continue;
        EXPECT_NE(r.find("OEBPS/h"), std::string::npos) << r;
    }

    // Two lines edited in place, the rest given back as they were.
    const std::string zeven = vreemd(7), driehonderd = vreemd(300);
    for (std::string& r : kort) {
        if (r.starts_with(zeven + "\t")) r = "qwrt-z" + r.substr(5);
        if (r.starts_with(driehonderd + "\t")) r = "qw-rtz" + r.substr(5);
    }
    std::string lijst;
    for (const std::string& r : kort) lijst += r + "\n";
    schrijf(m / "eigen.tsv", lijst);
    const uitvoer u = voer(met({"-o", m / "twee.epub", "--exceptions=" + (m / "eigen.tsv")}));
    ASSERT_EQ(u.status, status_alles_afgebroken) << u.fout;
    const std::string zacht = "\xC2\xAD";
    for (int h = 1; h <= hoofdstukken; ++h) {
        std::string verwacht = lees_ingang(m / "een.epub", naam_van(h));
        if (h == 7) verwacht = vervangen(verwacht, zeven, "qwrt" + zacht + zeven.substr(4));
        if (h == 300) verwacht = vervangen(verwacht, driehonderd, "qw" + zacht + driehonderd.substr(2));
        EXPECT_EQ(lees_ingang(m / "twee.epub", naam_van(h)), verwacht) << naam_van(h);
    }
}

// --url-breaks in a book: <wbr/> in its XHTML, and a second run gives the
// book back byte for byte.
TEST(AfbreekAdressen, Boek) {
    const map m;
    const std::string boek = m / "boek.epub", een = m / "een.epub", twee = m / "twee.epub";
    const std::string tekst =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<html "
        "xmlns=\"http://www.w3.org/1999/xhtml\"><body><p>Zie www.kwistelaar.nl/documentatie "
        "en ramen.</p></body></html>";
    schrijf_boek(boek, {{"mimetype", "application/epub+zip"},
                        {"META-INF/container.xml", container("OEBPS/boek.opf")},
                        {"OEBPS/boek.opf", pakket("nl", "h.xhtml")},
                        {"OEBPS/h.xhtml", tekst}});
    ASSERT_EQ(voer({"--epub", "--url-breaks", boek, "-o", een}).status, status_alles_afgebroken);
    EXPECT_EQ(lees_ingang(een, "OEBPS/h.xhtml"),
              vervangen(vervangen(tekst, "www.kwistelaar.nl/", "www.<wbr/>kwistelaar.<wbr/>nl/<wbr/>"), "ramen",
                        "ra\xC2\xADmen"));
    ASSERT_EQ(voer({"--epub", "--url-breaks", een, "-o", twee}).status, status_alles_afgebroken);
    EXPECT_EQ(lees(twee), lees(een));
}

// Every place a message shows a name or a value from outside, with each
// character that a terminal would act on or hide: each is escaped the way
// --text escapes a file name. XML holds no C0 control, and libzip reads an
// entry's name that holds one as CP437, so such names are tried with the
// others only.
TEST(Meldingen, OntsnaptOpElkePlek) {
    const struct {
        std::string teken, getoond;
        bool c0;
    } tekens[] = {
        {"\x1b[31m", "\\x1b[31m", true},
        {"\x07", "\\x07", true},
        {"\xC2\x9B", "\\u{09b}", false},
        {"\xE2\x80\xAE", "\\u{202e}", false},
    };
    struct plek {
        const char* wat;
        bool c0;  // whether it can show a C0 control
        // Runs afbreek where its message shows `t`; gives the message and
        // the text it should show for `t`, shown as `g`.
        std::function<std::pair<uitvoer, std::string>(const map&, const std::string& t, const std::string& g)> voer_uit;
    };
    const auto mimetype = std::pair<std::string, std::string>{"mimetype", "application/epub+zip"};
    const auto procent = [](const std::string& t) {
        std::string uit;
        for (const unsigned char c : t) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            uit += hex;
        }
        return uit;
    };
    const plek plekken[] = {
        {"a book that is not there", true,
         [](const map& m, const std::string& t, const std::string& g) {
             return std::pair{voer({"--epub", m / ("b" + t + ".epub"), "-o", m / "n.epub"}),
                              "kan '" + m.pad + "/b" + g + ".epub' niet openen"};
         }},
        {"a book that is no zip", true,
         [](const map& m, const std::string& t, const std::string& g) {
             schrijf(m / ("b" + t + ".epub"), "geen boek");
             return std::pair{voer({"--epub", m / ("b" + t + ".epub"), "-o", m / "n.epub"}),
                              m.pad + "/b" + g + ".epub: geen leesbaar zip-archief"};
         }},
        {"a package that is not there", false,
         [&](const map& m, const std::string& t, const std::string& g) {
             schrijf_boek(m / "b.epub", {mimetype, {"META-INF/container.xml", container("p" + t + ".opf")}});
             return std::pair{voer({"--epub", m / "b.epub", "-o", m / "n.epub"}),
                              "pakketdocument p" + g + ".opf kon niet worden gelezen"};
         }},
        {"a chapter's name", false,
         [&](const map& m, const std::string& t, const std::string& g) {
             schrijf_boek(m / "b.epub", {mimetype,
                                         {"META-INF/container.xml", container("p.opf")},
                                         {"p.opf", pakket("nl", "h" + procent(t) + ".xhtml")},
                                         {"h" + t + ".xhtml", "<p>ramen"}});
             return std::pair{voer({"--epub", m / "b.epub", "-o", m / "n.epub"}),
                              m.pad + "/b.epub: h" + g + ".xhtml: geen welgevormde XML"};
         }},
        {"dc:language", false,
         [&](const map& m, const std::string& t, const std::string& g) {
             schrijf_boek(m / "b.epub", {mimetype,
                                         {"META-INF/container.xml", container("p.opf")},
                                         {"p.opf", pakket("x" + t, "h.xhtml")},
                                         {"h.xhtml", hoofdstuk}});
             return std::pair{voer({"--epub", m / "b.epub", "-o", m / "n.epub"}), "(dc:language 'x" + g + "')"};
         }},
        {"a chapter's encoding", true,
         [&](const map& m, const std::string& t, const std::string& g) {
             schrijf_boek(m / "b.epub", {mimetype,
                                         {"META-INF/container.xml", container("p.opf")},
                                         {"p.opf", pakket("nl", "h.xhtml")},
                                         {"h.xhtml", "<?xml version=\"1.0\" encoding=\"x" + t + "\"?>" + hoofdstuk}});
             return std::pair{voer({"--epub", m / "b.epub", "-o", m / "n.epub"}),
                              "codering 'x" + g + "' wordt niet gelezen"};
         }},
        {"the report's summary line", true,
         [](const map& m, const std::string& t, const std::string& g) {
             std::FILE* in = std::tmpfile();
             std::fputs("café\n", in);
             std::rewind(in);
             const uitvoer u = voer({"--text", "--report=" + (m / ("r" + t + ".tsv"))}, in);
             std::fclose(in);
             return std::pair{u, "zie " + m.pad + "/r" + g + ".tsv\n"};
         }},
    };
    for (const plek& p : plekken) {
        for (const auto& t : tekens) {
            if (t.c0 && !p.c0) continue;
            const map m;
            const auto [u, verwacht] = p.voer_uit(m, t.teken, t.getoond);
            EXPECT_TRUE(bevat(u.fout, verwacht)) << p.wat << ": " << ontsnapt(u.fout);
            for (const auto& rauw : tekens)
                EXPECT_FALSE(bevat(u.fout, rauw.teken)) << p.wat << ": " << ontsnapt(u.fout);
        }
    }
}

// UTF-16 and UTF-32, with or without a byte order mark, are passed on as
// they were, with a message naming them; --html reads UTF-16 and writes it
// back in UTF-16.
TEST(Codering, BredeCoderingenOngewijzigd) {
    const struct {
        std::string invoer, naam;
    } gevallen[] = {
        {std::string("r\0a\0m\0e\0n\0", 10), "utf-16le"},    {std::string("\0r\0a\0m\0e\0n", 10), "utf-16be"},
        {std::string("\xFF\xFEr\0a\0m\0", 8), "utf-16le"},   {std::string("\xFE\xFF\0r\0a\0m", 8), "utf-16be"},
        {std::string("\xFF\xFE\0\0r\0\0\0", 8), "utf-32le"}, {std::string("\0\0\xFE\xFF\0\0\0r", 8), "utf-32be"},
        {std::string("r\0\0\0a\0\0\0", 8), "utf-32le"},      {std::string("\0\0\0r\0\0\0a", 8), "utf-32be"},
    };
    for (const auto& g : gevallen) {
        for (const std::string modus : {"--text", "--html"}) {
            std::FILE* in = std::tmpfile();
            std::fwrite(g.invoer.data(), 1, g.invoer.size(), in);
            std::rewind(in);
            const uitvoer u = voer({modus}, in);
            std::fclose(in);
            if (modus == "--html" && g.naam.starts_with("utf-16")) {
                EXPECT_EQ(u.status, status_alles_afgebroken) << g.naam << u.fout;
                EXPECT_EQ(u.uit.size(), g.invoer.size() + (g.invoer.size() > 8 ? 2 : 0)) << g.naam;  // ra-men
                continue;
            }
            EXPECT_EQ(u.uit, g.invoer) << g.naam;
            EXPECT_EQ(u.status, status_niet_alles) << g.naam;
            EXPECT_EQ(u.fout, "afbreek: standaardinvoer: codering '" + g.naam +
                                  "' wordt niet gelezen; ongewijzigd doorgegeven\n")
                << modus;
        }
    }
}

}  // namespace
}  // namespace kwistelaar::cli
