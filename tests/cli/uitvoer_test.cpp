// How afbreek writes its outputs: never over a file it reads, through a
// descriptor rather than over the file behind it, and a file rewritten
// kept what it was (permissions, owner, ACLs, attributes, links), or left
// alone with a message; nothing left behind by a run killed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "opdracht.h"
#include "uitvoer.h"
#include "voer.h"

namespace kwistelaar::cli {
namespace {

using test::bevat;
using test::in_kind;
using test::lees;
using test::map;
using test::schrijf;
using test::uitvoer;
using test::voer_zo;

uitvoer voer(std::vector<std::string> argumenten, std::FILE* in = nullptr, std::FILE* uit = nullptr) {
    return test::voer_op(std::move(argumenten), in, uit);
}

// An attribute's value, or "-" when the file has none.
std::string attribuut(const std::string& pad, const char* naam) {
    std::string waarde(4096, '\0');
    const ssize_t n = getxattr(pad.c_str(), naam, waarde.data(), waarde.size());
    if (n < 0) return "-";
    waarde.resize(static_cast<std::size_t>(n));
    return waarde;
}

// Every output that is also an input, reached by its own name, a link or
// /dev/fd, is refused before a byte is written, with both named; the files
// stay as they were. --report takes its value only as --report=FILE, so
// that the file after it is never taken for the report.
TEST(Uitvoer, NooitOverEenInvoer) {
    const map m;
    const std::string h1 = m / "h1.html", h2 = m / "h2.html", e = m / "e.txt", f = m / "f.txt", g = m / "g.txt",
                      b = m / "b.epub", link = m / "link.txt", r = m / "r.txt";
    const std::vector<std::pair<std::string, std::string>> inhoud = {
        {h1, "<p>ramen</p>\n"}, {h2, "<p>lampje</p>\n"}, {e, "ra-men\n"},
        {f, "lampje\n"},        {g, "evenals\n"},        {b, "PK\x03\x04 een boek"},
    };
    for (const auto& [pad, tekst] : inhoud) schrijf(pad, tekst);
    ASSERT_EQ(symlink("f.txt", link.c_str()), 0);
    const int fd = open(f.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    const std::string via_fd = "/dev/fd/" + std::to_string(fd);
    const struct {
        std::vector<std::string> argumenten;
        std::string melding;
    } gevallen[] = {
        {{"--html", "--in-place", "--report", h1, h2}, "afbreek: --report vraagt een bestand, als --report=BESTAND\n"},
        {{"--html", "-i", "--report=" + h1, h1, h2},
         "het verslag '" + h1 + "' is hetzelfde bestand als de invoer '" + h1},
        {{"--epub", b, "-o", m / "n.epub", "--report=" + b},
         "het verslag '" + b + "' is hetzelfde bestand als de invoer '" + b},
        {{"--text", "--exceptions=" + e, "--report=" + e, f},
         "het verslag '" + e + "' is hetzelfde bestand als de lijst met uitzonderingen '" + e},
        {{"--text", "--exceptions=" + e, "-o", e, f},
         "de uitvoer '" + e + "' is hetzelfde bestand als de lijst met uitzonderingen '" + e},
        {{"--text", "-o", link, g, f}, "de uitvoer '" + link + "' is hetzelfde bestand als de invoer '" + f},
        {{"--text", "--report=" + via_fd, f}, "het verslag '" + via_fd + "' is hetzelfde bestand als de invoer '" + f},
        {{"--text", "-i", "--exceptions=" + e, f, e},
         "het bestand '" + e + "' is hetzelfde bestand als de lijst met uitzonderingen '" + e},
        {{"--text", "-o", r, "--report=" + r, f}, "de uitvoer '" + r + "' is hetzelfde bestand als het verslag '" + r},
    };
    for (const auto& g : gevallen) {
        const uitvoer u = voer(g.argumenten);
        EXPECT_EQ(u.status, status_fout) << g.melding;
        EXPECT_TRUE(bevat(u.fout, g.melding)) << u.fout;
        for (const auto& [pad, tekst] : inhoud) EXPECT_EQ(lees(pad), tekst) << g.melding;
        EXPECT_EQ(m.namen(),
                  (std::vector<std::string>{"b.epub", "e.txt", "f.txt", "g.txt", "h1.html", "h2.html", "link.txt"}))
            << g.melding;
    }
    close(fd);
    // Standard output is held against the lists of exceptions too.
    std::FILE* uit = std::fopen(e.c_str(), "ab");
    const uitvoer u = voer({"--text", "--exceptions=" + e, f}, nullptr, uit);
    std::fclose(uit);
    EXPECT_EQ(u.status, status_fout);
    EXPECT_TRUE(bevat(u.fout, "afbreek: " + e + ": invoer en uitvoer zijn hetzelfde bestand")) << u.fout;
    EXPECT_EQ(lees(e), "ra-men\n");
    // A report in the place of standard output would put the text out of it.
    schrijf(r, "oud\n");
    uit = std::fopen(r.c_str(), "ab");
    const uitvoer v = voer({"--text", "--report=" + r, f}, nullptr, uit);
    std::fclose(uit);
    EXPECT_EQ(v.status, status_fout);
    EXPECT_EQ(v.fout,
              "afbreek: het verslag '" + r + "' is hetzelfde bestand als de standaarduitvoer; niets geschreven\n");
    EXPECT_EQ(lees(r), "oud\n");
    // The one input of a run may still be its own -o, rewritten as --in-place does.
    EXPECT_EQ(voer({"--text", "-s-", "-o", link, f}).status, status_alles_afgebroken);
    EXPECT_EQ(lees(f), "lam-pje\n");
}

// A name for a descriptor is written through it, so that a file opened with
// >> is appended to, not replaced; the file behind it is still held
// against the inputs.
TEST(Uitvoer, DescriptorWordtDoorgeschreven) {
    const map m;
    const std::string log = m / "log", f = m / "f.txt", meldingen = m / "meldingen";
    schrijf(f, "ramen\n");
    const struct {
        std::vector<std::string> argumenten;
        int naar;  // the descriptor the log is opened on with >>
        std::string log;
    } gevallen[] = {
        {{"--text", "-s-", "-o", "/dev/stdout", f}, 1, "oud\nra-men\n"},
        {{"--text", "-s-", "-o", "/dev/fd/1", f}, 1, "oud\nra-men\n"},
        {{"--text", "-s-", "--output=/proc/self/fd/1", f}, 1, "oud\nra-men\n"},
        {{"-o", "/dev/stdout", "ramen"}, 1, "oud\nra-men\n"},
        {{"--text", "-s-", "--report-all", "--report=/dev/stderr", f},
         2,
         "oud\n# deling\t#\twoord\taantal\tafloop\therkomst\tnakijken\tsoorten\tbestanden\n"
         "ra-men\t#\tramen\t1\tafgebroken\tregels\t\tra-men\t" +
             f + " (1)\n"},
    };
    for (const auto& g : gevallen) {
        schrijf(log, "oud\n");
        const int status = in_kind([&] {
            const int fd = open(log.c_str(), O_WRONLY | O_APPEND);
            const int leeg = open("/dev/null", O_WRONLY);
            dup2(leeg, 1);
            dup2(fd, g.naar);
            std::FILE* fout = std::fopen(meldingen.c_str(), "wb");
            const int s = voer_zo(g.argumenten, stdin, stdout, fout);
            std::fflush(stdout);
            std::fclose(fout);
            return s;
        });
        EXPECT_EQ(status, status_alles_afgebroken) << lees(meldingen);
        EXPECT_EQ(lees(log), g.log) << g.argumenten[1];
        EXPECT_EQ(lees(f), "ramen\n");
    }
    // A link to /dev/stdout is no file to rewrite in place.
    ASSERT_EQ(symlink("/dev/stdout", (m / "uit").c_str()), 0);
    schrijf(log, "oud\n");
    const int geweigerd = in_kind([&] {
        dup2(open(log.c_str(), O_WRONLY | O_APPEND), 1);
        std::FILE* fout = std::fopen(meldingen.c_str(), "wb");
        const int s = voer_zo({"--text", "-i", m / "uit"}, stdin, stdout, fout);
        std::fclose(fout);
        return s;
    });
    EXPECT_EQ(geweigerd, status_fout);
    EXPECT_EQ(lees(meldingen), "afbreek: " + m / "uit" + ": geen gewoon bestand; niet herschreven\n");
    EXPECT_EQ(lees(log), "oud\n");
    // The log is the input: refused, as with >> f.
    const int status = in_kind([&] {
        const int fd = open(f.c_str(), O_WRONLY | O_APPEND);
        dup2(fd, 1);
        std::FILE* fout = std::fopen(meldingen.c_str(), "wb");
        const int s = voer_zo({"--text", "-o", "/dev/stdout", f}, stdin, stdout, fout);
        std::fclose(fout);
        return s;
    });
    EXPECT_EQ(status, status_fout);
    EXPECT_EQ(lees(meldingen),
              "afbreek: de uitvoer '/dev/stdout' is hetzelfde bestand als de invoer '" + f + "'; niets geschreven\n");
    EXPECT_EQ(lees(f), "ramen\n");
}

// ACLs and extended attributes come through --in-place and -o as cp -a
// takes them, with the permissions.
TEST(Herschrijven, HoudtAclEnAttributen) {
    const map m;
    const std::string proef = m / "proef";
    schrijf(proef, "");
    if (setxattr(proef.c_str(), "user.kwistelaar", "x", 1, 0) != 0)
        GTEST_SKIP() << "the file system of " << m.pad << " refuses user attributes";
    if (std::system(("setfacl -m u:nobody:r '" + proef + "' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "setfacl (Debian's acl) is missing or the file system of " << m.pad << " refuses ACLs";
    std::remove(proef.c_str());
    const std::string f = m / "f.txt", in = m / "in.txt";
    schrijf(in, "ramen\n");
    for (const bool ter_plaatse : {true, false}) {
        schrijf(f, "ramen\n");
        chmod(f.c_str(), 0640);
        ASSERT_EQ(setxattr(f.c_str(), "user.kwistelaar", "waarde\0met nul", 14, 0), 0);
        ASSERT_EQ(std::system(("setfacl -m u:nobody:rw,g:nogroup:r '" + f + "'").c_str()), 0);
        const std::string acl = attribuut(f, "system.posix_acl_access");
        struct stat voor {};
        ASSERT_EQ(stat(f.c_str(), &voor), 0);
        const uitvoer u = ter_plaatse ? voer({"--text", "-i", "-s-", f}) : voer({"--text", "-s-", "-o", f, in});
        EXPECT_EQ(u.status, status_alles_afgebroken) << u.fout;
        EXPECT_EQ(lees(f), "ra-men\n");
        struct stat na {};
        ASSERT_EQ(stat(f.c_str(), &na), 0);
        EXPECT_NE(na.st_ino, voor.st_ino);
        EXPECT_EQ(na.st_mode & 07777, voor.st_mode & 07777) << ter_plaatse;
        EXPECT_EQ(attribuut(f, "user.kwistelaar"), std::string("waarde\0met nul", 14)) << ter_plaatse;
        EXPECT_EQ(attribuut(f, "system.posix_acl_access"), acl) << ter_plaatse;
    }
    EXPECT_EQ(m.namen(), (std::vector<std::string>{"f.txt", "in.txt"}));

    // A folder's default ACL is for files made there: a file without an ACL
    // stays without, and a new one gets what any new file there gets.
    const std::string d = m / "d";
    ASSERT_EQ(mkdir(d.c_str(), 0755), 0);
    schrijf(d + "/f.txt", "ramen\n");
    chmod((d + "/f.txt").c_str(), 0640);
    ASSERT_EQ(std::system(("setfacl -d -m u:nobody:rwx '" + d + "'").c_str()), 0);
    EXPECT_EQ(voer({"--text", "-i", "-s-", d + "/f.txt"}).status, status_alles_afgebroken);
    EXPECT_EQ(lees(d + "/f.txt"), "ra-men\n");
    EXPECT_EQ(attribuut(d + "/f.txt", "system.posix_acl_access"), "-");
    EXPECT_EQ(voer({"-o", d + "/nieuw.txt", "ramen"}).status, status_alles_afgebroken);
    schrijf(d + "/gewoon.txt", "");
    EXPECT_EQ(attribuut(d + "/nieuw.txt", "system.posix_acl_access"),
              attribuut(d + "/gewoon.txt", "system.posix_acl_access"));
    struct stat oud {};
    struct stat nieuw {};
    struct stat gewoon {};
    ASSERT_EQ(stat((d + "/f.txt").c_str(), &oud), 0);
    ASSERT_EQ(stat((d + "/nieuw.txt").c_str(), &nieuw), 0);
    ASSERT_EQ(stat((d + "/gewoon.txt").c_str(), &gewoon), 0);
    EXPECT_EQ(oud.st_mode & 07777, 0640u);
    EXPECT_EQ(nieuw.st_mode & 07777, gewoon.st_mode & 07777);
}

// What a rewrite would change about a file is refused with a message unless
// --force says so: a read-only file, another user's, one with two names. A
// link to nothing is always refused, and nothing is made in its place.
TEST(Herschrijven, WeigertTenzijGeforceerd) {
    const map m;
    const std::string f = m / "f.txt", tweede = m / "tweede.txt", link = m / "link.txt", in = m / "in.txt";
    schrijf(in, "ramen\n");
    const bool root = geteuid() == 0;
    const struct {
        const char* wat;
        std::function<void()> maak;
        std::vector<std::string> argumenten;
        std::string melding;
        std::function<void()> geforceerd;  // checks after --force
    } gevallen[] = {
        {"alleen-lezen",
         [&] { chmod(f.c_str(), 0444); },
         {"--text", "-i", "-s-", f},
         "afbreek: kan '" + f + "' niet herschrijven: het bestand is alleen-lezen (--force herschrijft het toch)\n",
         [&] {
             struct stat st {};
             stat(f.c_str(), &st);
             EXPECT_EQ(st.st_mode & 07777, 0444u);
         }},
        {"alleen-lezen met -o",
         [&] { chmod(f.c_str(), 0444); },
         {"--text", "-s-", "-o", f, in},
         "afbreek: kan '" + f + "' niet openen: het bestand is alleen-lezen (--force herschrijft het toch)\n",
         [] {}},
        {"twee namen",
         [&] { ::link(f.c_str(), tweede.c_str()); },
         {"--text", "-i", "-s-", f},
         "afbreek: kan '" + f +
             "' niet herschrijven: het bestand heeft 2 namen (harde koppelingen), die een nieuw bestand van elkaar "
             "zou scheiden (--force herschrijft het toch)\n",
         // The other name keeps the old text, as the message warned.
         [&] { EXPECT_EQ(lees(tweede), "ramen\n"); }},
        {"van een ander",
         [&] { (void)chown(f.c_str(), 12345, 12346); },
         {"--text", "-i", "-s-", f},
         "afbreek: kan '" + f +
             "' niet herschrijven: het bestand is van een andere gebruiker (--force herschrijft het "
             "toch)\n",
         [&] {
             struct stat st {};
             stat(f.c_str(), &st);
             EXPECT_EQ(st.st_uid, 12345u);
             EXPECT_EQ(st.st_gid, 12346u);
         }},
    };
    for (const auto& g : gevallen) {
        if (std::string(g.wat) == "van een ander" && !root) {
            std::cout << "[ SKIPPED  ] another user's file needs root to make\n";
            continue;
        }
        schrijf(f, "ramen\n");
        g.maak();
        uitvoer u = voer(g.argumenten);
        EXPECT_EQ(u.status, status_fout) << g.wat;
        EXPECT_EQ(u.fout, g.melding) << g.wat;
        EXPECT_EQ(lees(f), "ramen\n") << g.wat;
        std::vector<std::string> a = g.argumenten;
        a.insert(a.begin(), "--force");
        u = voer(a);
        EXPECT_EQ(u.status, status_alles_afgebroken) << g.wat << u.fout;
        EXPECT_EQ(lees(f), "ra-men\n") << g.wat;
        g.geforceerd();
        std::remove(f.c_str());
        std::remove(tweede.c_str());
    }
    ASSERT_EQ(symlink("nergens.txt", link.c_str()), 0);
    for (const char* force : {"--rules=lettergrepen", "--force"}) {
        const uitvoer u = voer({force, "--text", "-o", link, in});
        EXPECT_EQ(u.status, status_fout);
        EXPECT_EQ(u.fout, "afbreek: kan '" + link +
                              "' niet openen: een symbolische koppeling naar een bestand dat er niet is\n");
    }
    EXPECT_EQ(m.namen(), (std::vector<std::string>{"in.txt", "link.txt"}));
}

// Lines another process appends while the file is rewritten are kept: the
// file is not replaced once it changed since it was read.
TEST(Herschrijven, VeranderdTerwijlHetLiep) {
    const map m;
    const std::string f = m / "f.txt", meldingen = m / "meldingen";
    std::string tekst;
    while (tekst.size() < (std::size_t{4} << 20)) tekst += "ramen lampje evenals\n";
    // A run that ends before the first line comes shows nothing; a loaded
    // machine may do that once, not five times.
    bool geweigerd = false;
    for (int poging = 0; poging < 5 && !geweigerd; ++poging) {
        schrijf(f, tekst);
        std::fflush(nullptr);
        const pid_t kind = fork();
        if (kind == 0) {
            std::FILE* fout = std::fopen(meldingen.c_str(), "wb");
            const int s = voer_zo({"--text", "-i", f}, stdin, stdout, fout);
            std::fclose(fout);
            _exit(s);
        }
        std::string erbij;
        int status = 0;
        for (int n = 0; waitpid(kind, &status, WNOHANG) == 0; ++n) {
            const std::string regel = "REGEL" + std::to_string(n) + "\n";
            const int fd = open(f.c_str(), O_WRONLY | O_APPEND);
            ASSERT_EQ(write(fd, regel.data(), regel.size()), static_cast<ssize_t>(regel.size()));
            close(fd);
            erbij += regel;
            usleep(200);
        }
        ASSERT_TRUE(WIFEXITED(status));
        const std::string nu = lees(f);
        if (WEXITSTATUS(status) == status_fout) {
            geweigerd = true;
            EXPECT_EQ(lees(meldingen),
                      "afbreek: " + f + ": het bestand is veranderd terwijl afbreek werkte; ongewijzigd gelaten\n");
            EXPECT_EQ(nu, tekst + erbij);
        } else {
            // Every line came before the file was read, and was read with it.
            EXPECT_EQ(WEXITSTATUS(status), status_alles_afgebroken) << lees(meldingen);
            EXPECT_EQ(nu.substr(nu.size() - std::min(nu.size(), erbij.size())), erbij);
        }
        EXPECT_EQ(m.namen(), (std::vector<std::string>{"f.txt", "meldingen"}));
    }
    EXPECT_TRUE(geweigerd);
}

// Rewrites files with names of up to the folder's limit in `map`, in place
// and by -o, over themselves and new; gives what went wrong, or "".
std::string herschrijf_lange_namen(const std::string& map) {
    std::string breed;
    while (breed.size() + 2 <= 250) breed += "\xC3\xAB";  // ë, so that a name cut short is cut between characters
    std::string fouten;
    for (const std::string& naam : {std::string(255, 'n'), breed + ".txt", std::string(240, 'm')}) {
        const std::string f = map + "/" + naam;
        auto kijk = [&](const uitvoer& u, const char* wat, const std::string& verwacht) {
            if (u.status != status_alles_afgebroken || lees(f) != verwacht)
                fouten += std::string(wat) + ", " + std::to_string(naam.size()) + " bytes: " + u.fout + "\n";
        };
        schrijf(f, "ramen\n");
        kijk(voer({"--text", "-i", "-s-", f}), "--in-place", "ra-men\n");
        schrijf(f, "lampje\n");
        kijk(voer({"--text", "-s-", "-o", f, f}), "-o over zichzelf", "lam-pje\n");
        std::remove(f.c_str());
        kijk(voer({"-o", f, "lampje"}), "-o nieuw", "lam-pje\n");
        std::remove(f.c_str());
    }
    return fouten;
}

// Names up to the folder's limit are rewritten, also where the temporary
// file needs a name of its own: without /proc, as in some containers, it
// cannot be made without one (O_TMPFILE), having no way to be linked.
TEST(Herschrijven, NamenTotDeGrens) {
    const map m;
    EXPECT_EQ(herschrijf_lange_namen(m.pad), "");
    EXPECT_EQ(m.namen(), std::vector<std::string>{});
    if (geteuid() != 0) {
        std::cout << "[ SKIPPED  ] hiding /proc for the named temporary file needs root\n";
        return;
    }
    const std::string meldingen = m.pad + ".meldingen";
    const int status = in_kind([&] {
        std::FILE* f = std::fopen(meldingen.c_str(), "wb");
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", "/proc", "tmpfs", 0, "size=4k") != 0 || access("/proc/self/fd", F_OK) == 0) {
            std::fclose(f);
            return 3;
        }
        const std::string fouten = herschrijf_lange_namen(m.pad);
        std::fputs(fouten.c_str(), f);
        std::fclose(f);
        return fouten.empty() ? 0 : 1;
    });
    const std::string melding = lees(meldingen);
    std::remove(meldingen.c_str());
    if (status == 3) {
        std::cout << "[ SKIPPED  ] /proc cannot be hidden here, for the named temporary file\n";
    } else {
        EXPECT_EQ(status, 0) << melding;
    }
    EXPECT_EQ(m.namen(), std::vector<std::string>{});
}

// A run killed with SIGKILL anywhere in a rewrite leaves the file whole, old
// or new, and no temporary file, where the temporary file has no name. A
// handful of runs at spread moments; tools/doden.sh does 200 by hand.
TEST(Herschrijven, KillNegenLaatNietsAchter) {
    const map m;
    const int proef = open(m.pad.c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (proef < 0) GTEST_SKIP() << "the file system of " << m.pad << " has no O_TMPFILE";
    close(proef);
    const std::string f = m / "f.txt";
    std::string tekst;
    while (tekst.size() < (std::size_t{8} << 20)) tekst += "Het systeem vereist een bestandsnaam, ramen en lampjes.\n";
    const map elders;
    schrijf(elders / "f.txt", tekst);
    ASSERT_EQ(voer({"--text", "-i", elders / "f.txt"}).status, status_alles_afgebroken);
    const std::string nieuw = lees(elders / "f.txt");
    for (const int wacht : {0, 2000, 15000, 40000, 80000, 120000}) {
        schrijf(f, tekst);
        std::fflush(nullptr);
        const pid_t kind = fork();
        if (kind == 0) {
            std::FILE* fout = std::fopen("/dev/null", "wb");
            _exit(voer_zo({"--text", "-i", f}, stdin, stdout, fout));
        }
        usleep(static_cast<useconds_t>(wacht));
        kill(kind, SIGKILL);
        int status = 0;
        waitpid(kind, &status, 0);
        const std::string nu = lees(f);
        EXPECT_TRUE(nu == tekst || nu == nieuw) << wacht;
        EXPECT_EQ(m.namen(), std::vector<std::string>{"f.txt"}) << wacht;
    }
}

// -o is replaced only when the run ends with 0 or 1, so not when only the
// report fails; every write error, a limit on the size of files too, names
// the file and leaves nothing behind.
TEST(Afsluitwaarde, UitvoerAlleenBijNulOfEen) {
    const map m;
    const std::string uit = m / "uit.txt", in = m / "in.txt", boek = m / "boek.epub";
    schrijf(in, "ramen\n");
    schrijf(uit, "oud\n");
    uitvoer u = voer({"--text", "-o", uit, "--report=/dev/full", in});
    EXPECT_EQ(u.status, status_fout);
    EXPECT_EQ(u.fout, "afbreek: /dev/full: schrijven mislukt: No space left on device\n");
    EXPECT_EQ(lees(uit), "oud\n");
    schrijf(boek, lees(KWISTELAAR_PROEFBOEK));
    u = voer({"--epub", boek, "-o", m / "nieuw.epub", "--report=/dev/full"});
    EXPECT_EQ(u.status, status_fout);
    EXPECT_EQ(u.fout, "afbreek: /dev/full: schrijven mislukt: No space left on device\n");
    EXPECT_EQ(m.namen(), (std::vector<std::string>{"boek.epub", "in.txt", "uit.txt"}));

    // A write error partway through names the file of -o, in every mode.
    std::string groot;
    while (groot.size() < (std::size_t{1} << 20)) groot += "ramen\n";
    schrijf(in, groot);
    for (const std::vector<std::string>& modus :
         {std::vector<std::string>{"--text", in}, std::vector<std::string>{"--html", in, in},
          std::vector<std::string>{}}) {
        std::vector<std::string> a = {"-o", "/dev/full"};
        a.insert(a.end(), modus.begin(), modus.end());
        std::FILE* invoer = std::fopen(in.c_str(), "rb");
        u = voer(a, invoer);
        std::fclose(invoer);
        EXPECT_EQ(u.status, status_fout);
        EXPECT_EQ(u.fout, "afbreek: /dev/full: schrijven mislukt: No space left on device\n");
    }
    // Past a limit on the size of files: a message, not death by SIGXFSZ.
    const std::string meldingen = m.pad + ".meldingen";
    const int status = in_kind([&] {
        ruim_op_bij_signaal();
        const rlimit grens{64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &grens);
        std::FILE* fout = std::fopen(meldingen.c_str(), "wb");
        const int s = voer_zo({"--text", "-o", uit, in}, stdin, stdout, fout);
        std::fclose(fout);
        return s;
    });
    EXPECT_EQ(status, status_fout);
    EXPECT_EQ(lees(meldingen), "afbreek: " + uit + ": schrijven mislukt: File too large\n");
    std::remove(meldingen.c_str());
    EXPECT_EQ(lees(uit), "oud\n");
    EXPECT_EQ(m.namen(), (std::vector<std::string>{"boek.epub", "in.txt", "uit.txt"}));
}

}  // namespace
}  // namespace kwistelaar::cli
