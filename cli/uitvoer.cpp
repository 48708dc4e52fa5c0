#include "uitvoer.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/random.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>
#include <vector>

#include "kwistelaar/ontsnappen.h"

namespace kwistelaar::cli {

namespace {

// The temporary file that has a name now, for the signal handler, which may
// only unlink it. afbreek writes one file at a time. A file made with
// O_TMPFILE has a name only for the moment between linking and renaming.
char open_naam[NAME_MAX + 1];
volatile std::sig_atomic_t open_map = -1;

void bij_signaal(int signaal) {
    if (open_map >= 0) unlinkat(open_map, open_naam, 0);
    std::signal(signaal, SIG_DFL);
    std::raise(signaal);
}

void meld_open(int map, const std::string& naam) {
    open_map = -1;
    if (naam.size() >= sizeof open_naam) return;
    std::memcpy(open_naam, naam.c_str(), naam.size() + 1);
    open_map = map;
}

void meld_weg() { open_map = -1; }

// The folder a file lies in, or "." for the current one, and its name.
std::string map_van(const std::string& pad) {
    const std::size_t slash = pad.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? std::string("/") : pad.substr(0, slash);
}

std::string naam_van(const std::string& pad) { return pad.substr(pad.rfind('/') + 1); }

std::string echt_pad(const std::string& pad) {
    char* echt = realpath(pad.c_str(), nullptr);
    if (echt == nullptr) return {};
    std::string s = echt;
    std::free(echt);
    return s;
}

std::string fout_tekst(int nummer) { return std::strerror(nummer); }

// A name that stands for a descriptor of a process: one in /proc/PID/fd or
// /proc/PID/task/TID/fd, reached through /dev/stdout, /dev/fd/N and the like.
// Opening it again would truncate the file behind a `>> log`; the descriptor
// itself is written instead.
struct descriptor {
    bool is = false;
    int nummer = -1;  // of this process; -1 for another's
};

descriptor descriptor_achter(const std::string& pad) {
    std::string p = pad;
    // As many links as the kernel follows.
    for (int stap = 0; stap < 40; ++stap) {
        const std::string map = echt_pad(map_van(p));
        if (map.empty()) return {};
        const std::string naam = naam_van(p);
        if (map.starts_with("/proc/") && map.ends_with("/fd")) {
            const std::string_view rest = std::string_view(map).substr(6);
            int pid = 0;
            const auto [einde, fout] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
            if (fout == std::errc{} && (*einde == '/')) {
                descriptor d{true, -1};
                int n = -1;
                const auto [e, f] = std::from_chars(naam.data(), naam.data() + naam.size(), n);
                if (pid == getpid() && f == std::errc{} && e == naam.data() + naam.size() && fcntl(n, F_GETFD) != -1)
                    d.nummer = n;
                return d;
            }
        }
        const std::string volledig = (map == "/" ? std::string() : map) + "/" + naam;
        struct stat st {};
        if (lstat(volledig.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return {};
        std::vector<char> doel(PATH_MAX + 1);
        const ssize_t n = readlink(volledig.c_str(), doel.data(), doel.size() - 1);
        if (n <= 0) return {};
        const std::string verwijst(doel.data(), static_cast<std::size_t>(n));
        p = verwijst[0] == '/' ? verwijst : map + "/" + verwijst;
    }
    return {};
}

// A fresh name for the temporary file beside `naam`, within the folder's
// limit on names; near that limit no longer than `naam` itself, so that a
// name the folder took once it takes again.
std::string tijdelijke_naam(const std::string& naam, std::size_t max, bool kort) {
    static constexpr std::string_view tekens = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char willekeur[6];
    if (getrandom(willekeur, sizeof willekeur, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof willekeur)) {
        const auto t = static_cast<unsigned long>(std::clock()) ^ static_cast<unsigned long>(getpid()) ^
                       static_cast<unsigned long>(std::time(nullptr));
        for (std::size_t k = 0; k < sizeof willekeur; ++k) willekeur[k] = static_cast<unsigned char>(t >> (5 * k));
    }
    std::string achter = ".afbreek-";
    for (const unsigned char c : willekeur) achter += tekens[c % tekens.size()];
    std::string voor = naam;
    if (kort || 1 + voor.size() + achter.size() > max) {
        const std::size_t ruimte = std::min(max, naam.size());
        voor.resize(ruimte > 1 + achter.size() ? ruimte - 1 - achter.size() : 0);
        // Not in the middle of a character: a name stays UTF-8 where it was.
        while (!voor.empty() && (static_cast<unsigned char>(naam[voor.size()]) & 0xC0) == 0x80) voor.pop_back();
    }
    return "." + voor + achter;
}

bool zelfde_staat(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

constexpr const char* forceer = " (--force herschrijft het toch)";

}  // namespace

bool vervanging::open(const std::string& pad, bool forceren) {
    laat_vallen();
    waarom_.clear();
    bestond_ = false;
    doel_ = pad;
    if (const descriptor d = descriptor_achter(pad); d.is) {
        // Written through, at the place and in the way (>> too) it was opened.
        const int fd = d.nummer >= 0 ? fcntl(d.nummer, F_DUPFD_CLOEXEC, 3)
                                     : ::open(pad.c_str(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC);
        if (fd < 0 || (f_ = fdopen(fd, "wb")) == nullptr) {
            waarom_ = fout_tekst(errno);
            if (fd >= 0) close(fd);
            return false;
        }
        return true;
    }
    struct stat st {};
    if (stat(pad.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            // A device or a pipe cannot be replaced, only written.
            const int fd = ::open(pad.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
            if (fd < 0 || (f_ = fdopen(fd, "wb")) == nullptr) {
                waarom_ = fout_tekst(errno);
                if (fd >= 0) close(fd);
                return false;
            }
            return true;
        }
        // Through a symbolic link, the file it names is replaced, not the link.
        doel_ = echt_pad(pad);
        if (doel_.empty()) {
            waarom_ = fout_tekst(errno);
            return false;
        }
        bestond_ = true;
        oud_ = st;
        if (!forceren) {
            if ((st.st_mode & 0222) == 0 || access(doel_.c_str(), W_OK) != 0) {
                waarom_ = std::string("het bestand is alleen-lezen") + forceer;
                return false;
            }
            if (st.st_uid != geteuid()) {
                waarom_ = std::string("het bestand is van een andere gebruiker") + forceer;
                return false;
            }
            if (st.st_nlink > 1) {
                waarom_ = "het bestand heeft " + std::to_string(st.st_nlink) +
                          " namen (harde koppelingen), die een nieuw bestand van elkaar zou scheiden" + forceer;
                return false;
            }
        }
    } else if (errno != ENOENT) {
        waarom_ = fout_tekst(errno);
        return false;
    } else if (struct stat l{}; lstat(pad.c_str(), &l) == 0 && S_ISLNK(l.st_mode)) {
        waarom_ = "een symbolische koppeling naar een bestand dat er niet is";
        return false;
    }
    naam_ = naam_van(doel_);
    map_ = ::open(map_van(doel_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (map_ < 0) {
        waarom_ = fout_tekst(errno);
        return false;
    }
    return open_tijdelijk() && neem_over(fileno(f_), forceren);
}

// Unnamed where the file system allows, so that a run killed by any signal
// leaves nothing; a named file otherwise, removed on the signals that can
// be caught.
bool vervanging::open_tijdelijk() {
    int fd = -1;
    // A new file gets what any file made here gets (the umask, or the
    // folder's default ACL); one that replaces a file nothing more than its
    // owner may read, until it has the file's own.
    const mode_t rechten = bestond_ ? 0600 : 0666;
    // Linking it needs /proc/self/fd, without which it would have no way back.
    if (access("/proc/self/fd", X_OK) == 0) fd = openat(map_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, rechten);
    naamloos_ = fd >= 0;
    if (!naamloos_) {
        const long grens = fpathconf(map_, _PC_NAME_MAX);
        const std::size_t max = grens > 0 ? static_cast<std::size_t>(grens) : NAME_MAX;
        bool kort = false;
        for (int poging = 0; poging < 100 && fd < 0; ++poging) {
            const std::string naam = tijdelijke_naam(naam_, max, kort);
            fd = openat(map_, naam.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, rechten);
            if (fd >= 0) {
                tijdelijk_ = naam;
                meld_open(map_, tijdelijk_);
            } else if (errno == ENAMETOOLONG && !kort) {
                kort = true;
            } else if (errno != EEXIST) {
                break;
            }
        }
    }
    if (fd < 0 || (f_ = fdopen(fd, "wb")) == nullptr) {
        waarom_ = fout_tekst(errno);
        if (fd >= 0) close(fd);
        laat_vallen();
        return false;
    }
    return true;
}

namespace {

// The names of a file's extended attributes, by path, or by descriptor
// without one. None where the file system has none.
bool attribuutnamen(const char* pad, int fd, std::vector<std::string>& namen) {
    namen.clear();
    std::vector<char> lijst(1024);
    for (;;) {
        const ssize_t n =
            pad != nullptr ? listxattr(pad, lijst.data(), lijst.size()) : flistxattr(fd, lijst.data(), lijst.size());
        if (n >= 0) {
            for (std::size_t k = 0; k < static_cast<std::size_t>(n); k += namen.back().size() + 1)
                namen.emplace_back(lijst.data() + k);
            return true;
        }
        if (errno == ENOTSUP) return true;
        // The list may grow between calls; the kernel holds it to 64 KiB.
        if (errno != ERANGE || lijst.size() > (std::size_t{1} << 20)) return false;
        lijst.resize(lijst.size() * 4);
    }
}

}  // namespace

// The file's owner and group, its extended attributes, ACLs among them
// (system.posix_acl_access), and its permissions, as cp -a takes them
// over. The owner first, as a new owner clears the set-user-ID bit and
// capabilities; what the folder gave the new file and the file had not (a
// default ACL) goes; the permissions last, as they set an ACL's mask.
bool vervanging::neem_over(int fd, bool forceren) {
    auto weiger = [&](std::string waarom) {
        waarom_ = std::move(waarom);
        laat_vallen();
        return false;
    };
    if (!bestond_) return true;
    if (fchown(fd, oud_.st_uid, oud_.st_gid) != 0) {
        if (!forceren) return weiger(std::string("eigenaar en groep zijn niet over te nemen") + forceer);
        (void)fchown(fd, static_cast<uid_t>(-1), oud_.st_gid);
    }
    std::vector<std::string> oude, gekregen;
    if (!attribuutnamen(doel_.c_str(), -1, oude))
        return weiger("de uitgebreide attributen zijn niet te lezen: " + fout_tekst(errno));
    if (attribuutnamen(nullptr, fd, gekregen)) {
        for (const std::string& naam : gekregen) {
            if (std::find(oude.begin(), oude.end(), naam) != oude.end()) continue;
            if (fremovexattr(fd, naam.c_str()) != 0 && !forceren)
                return weiger("het uitgebreide attribuut " + ontsnapt(naam) +
                              " is niet weg te laten: " + fout_tekst(errno) + forceer);
        }
    }
    std::vector<char> waarde;
    for (const std::string& naam : oude) {
        ssize_t n = getxattr(doel_.c_str(), naam.c_str(), nullptr, 0);
        if (n >= 0) {
            waarde.resize(static_cast<std::size_t>(n));
            n = getxattr(doel_.c_str(), naam.c_str(), waarde.data(), waarde.size());
        }
        if (n < 0 || fsetxattr(fd, naam.c_str(), waarde.data(), static_cast<std::size_t>(n), 0) != 0) {
            if (forceren) continue;
            return weiger("het uitgebreide attribuut " + ontsnapt(naam) +
                          " is niet over te nemen: " + fout_tekst(errno) + forceer);
        }
    }
    if (fchmod(fd, oud_.st_mode & 07777) != 0) return weiger(fout_tekst(errno));
    return true;
}

bool vervanging::voltooi() {
    if (f_ == nullptr) return false;
    const bool vervangt = map_ >= 0;
    bool goed = std::fflush(f_) == 0 && !std::ferror(f_);
    int fout = errno;
    if (goed && vervangt && fsync(fileno(f_)) != 0) {
        goed = false;
        fout = errno;
    }
    if (goed && vervangt) {
        goed = zet_op_zijn_plaats();
        fout = errno;
    }
    if (std::fclose(f_) != 0 && goed) {
        goed = false;
        fout = errno;
    }
    f_ = nullptr;
    if (!goed && waarom_.empty()) waarom_ = "schrijven mislukt: " + fout_tekst(fout);
    if (goed && vervangt) {
        // The new name on disk too; a folder that cannot be synced is no error.
        (void)fsync(map_);
    }
    laat_vallen();
    return goed;
}

// The last step, with the file still open: the file named must be the one
// found at open, unchanged, or else what another process wrote since would
// be lost; one that was not there must not have come.
bool vervanging::zet_op_zijn_plaats() {
    struct stat nu {};
    const bool er_nu = fstatat(map_, naam_.c_str(), &nu, AT_SYMLINK_NOFOLLOW) == 0;
    if (bestond_ ? !er_nu || !zelfde_staat(nu, oud_) : er_nu) {
        waarom_ = bestond_ ? "het bestand is veranderd terwijl afbreek werkte"
                           : "het bestand is intussen door iets anders gemaakt";
        return false;
    }
    if (naamloos_) {
        const std::string fd_pad = "/proc/self/fd/" + std::to_string(fileno(f_));
        if (!bestond_) {
            // A new file gets its name at once, and never over one that came meanwhile.
            if (linkat(AT_FDCWD, fd_pad.c_str(), map_, naam_.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
            if (errno == EEXIST) waarom_ = "het bestand is intussen door iets anders gemaakt";
            return false;
        }
        const long grens = fpathconf(map_, _PC_NAME_MAX);
        const std::size_t max = grens > 0 ? static_cast<std::size_t>(grens) : NAME_MAX;
        bool kort = false;
        for (int poging = 0; poging < 100 && tijdelijk_.empty(); ++poging) {
            const std::string naam = tijdelijke_naam(naam_, max, kort);
            // Told to the signal handler only once it is ours: a name that
            // was there already belongs to someone else.
            if (linkat(AT_FDCWD, fd_pad.c_str(), map_, naam.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                tijdelijk_ = naam;
                meld_open(map_, tijdelijk_);
            } else if (errno == ENAMETOOLONG && !kort) {
                kort = true;
            } else if (errno != EEXIST) {
                return false;
            }
        }
        if (tijdelijk_.empty()) return false;
    }
    if (!bestond_) {
        if (renameat2(map_, tijdelijk_.c_str(), map_, naam_.c_str(), RENAME_NOREPLACE) != 0) {
            if (errno == EEXIST) waarom_ = "het bestand is intussen door iets anders gemaakt";
            if (errno != EINVAL) return false;
            // A file system without it: a link cannot take an existing name either.
            if (linkat(map_, tijdelijk_.c_str(), map_, naam_.c_str(), 0) != 0) return false;
            unlinkat(map_, tijdelijk_.c_str(), 0);
        }
    } else if (renameat(map_, tijdelijk_.c_str(), map_, naam_.c_str()) != 0) {
        return false;
    }
    tijdelijk_.clear();
    meld_weg();
    return true;
}

void vervanging::laat_vallen() {
    if (f_ != nullptr) std::fclose(f_);
    f_ = nullptr;
    if (!tijdelijk_.empty()) {
        meld_weg();
        unlinkat(map_, tijdelijk_.c_str(), 0);
        tijdelijk_.clear();
    }
    if (map_ >= 0) close(map_);
    map_ = -1;
    naamloos_ = false;
}

bestandsplek plek_van(const char* naam) {
    bestandsplek p;
    p.bestaat = stat(naam, &p.st) == 0;
    p.doorgeschreven = descriptor_achter(naam).is || (p.bestaat && !S_ISREG(p.st.st_mode));
    if (!p.bestaat) {
        const std::string pad = naam;
        const std::string map = echt_pad(map_van(pad));
        if (!map.empty()) p.pad = (map == "/" ? std::string() : map) + "/" + naam_van(pad);
    }
    return p;
}

bool zelfde_plek(const bestandsplek& a, const bestandsplek& b) {
    if (a.bestaat && b.bestaat) return a.st.st_dev == b.st.st_dev && a.st.st_ino == b.st.st_ino;
    return !a.bestaat && !b.bestaat && !a.pad.empty() && a.pad == b.pad;
}

void ruim_op_bij_signaal() {
    for (const int signaal : {SIGINT, SIGTERM, SIGHUP}) {
        // One that was ignored when afbreek started stays ignored.
        struct sigaction oud {};
        sigaction(signaal, nullptr, &oud);
        if (oud.sa_handler == SIG_IGN) continue;
        struct sigaction nieuw {};
        nieuw.sa_handler = bij_signaal;
        sigemptyset(&nieuw.sa_mask);
        sigaction(signaal, &nieuw, nullptr);
    }
    // Past the limit a write then fails with EFBIG, and afbreek says which file.
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace kwistelaar::cli
