#include "uitvoer.h"

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace kwistelaar::cli {

namespace {

// The temporary file open now, for the signal handler, which may only
// unlink it. afbreek writes one file at a time.
char open_pad[PATH_MAX + 32];
volatile std::sig_atomic_t pad_geldig = 0;

void bij_signaal(int signaal) {
    if (pad_geldig) unlink(open_pad);
    std::signal(signaal, SIG_DFL);
    std::raise(signaal);
}

void meld_open(const std::string& pad) {
    pad_geldig = 0;
    if (pad.size() >= sizeof open_pad) return;
    std::memcpy(open_pad, pad.c_str(), pad.size() + 1);
    pad_geldig = 1;
}

// The folder a file lies in, with the slash, or "" for the current one.
std::string map_van(const std::string& pad) {
    const std::size_t slash = pad.rfind('/');
    return slash == std::string::npos ? std::string() : pad.substr(0, slash + 1);
}

// The permissions a new file gets: 0666 less the umask, which can only be
// read by setting it.
mode_t nieuwe_rechten() {
    const mode_t masker = umask(022);
    umask(masker);
    return 0666 & ~masker;
}

}  // namespace

bool vervanging::open(const std::string& pad) {
    laat_vallen();
    doel_ = pad;
    struct stat st {};
    mode_t rechten = 0;
    bool bestaat = false;
    if (stat(pad.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            // A device or a pipe cannot be replaced, only written.
            f_ = std::fopen(pad.c_str(), "wb");
            return f_ != nullptr;
        }
        bestaat = true;
        rechten = st.st_mode & 07777;
        // Through a symbolic link, the file it names is replaced, not the link.
        if (char* echt = realpath(pad.c_str(), nullptr)) {
            doel_ = echt;
            std::free(echt);
        }
    } else if (errno != ENOENT) {
        return false;
    } else {
        rechten = nieuwe_rechten();
    }
    std::string sjabloon = map_van(doel_) + ".";
    sjabloon += doel_.substr(doel_.rfind('/') + 1);
    sjabloon += ".afbreek-XXXXXX";
    const int fd = mkstemp(sjabloon.data());
    if (fd < 0) return false;
    tijdelijk_ = sjabloon;
    meld_open(tijdelijk_);
    // The owner may not be ours to give; the permissions are.
    if (bestaat && fchown(fd, st.st_uid, st.st_gid) != 0) {
        (void)fchown(fd, static_cast<uid_t>(-1), st.st_gid);
    }
    if (fchmod(fd, rechten) != 0 || (f_ = fdopen(fd, "wb")) == nullptr) {
        const int fout = errno;
        close(fd);
        laat_vallen();
        errno = fout;
        return false;
    }
    return true;
}

bool vervanging::voltooi() {
    if (f_ == nullptr) return false;
    bool goed = std::fflush(f_) == 0 && !std::ferror(f_);
    int fout = errno;
    if (goed && !tijdelijk_.empty() && fsync(fileno(f_)) != 0) {
        goed = false;
        fout = errno;
    }
    if (std::fclose(f_) != 0 && goed) {
        goed = false;
        fout = errno;
    }
    f_ = nullptr;
    if (goed && !tijdelijk_.empty()) {
        if (std::rename(tijdelijk_.c_str(), doel_.c_str()) != 0) {
            goed = false;
            fout = errno;
        } else {
            tijdelijk_.clear();
            pad_geldig = 0;
            // The new name on disk too; a folder that cannot be synced is no error.
            const std::string map = map_van(doel_);
            const int m = ::open(map.empty() ? "." : map.c_str(), O_RDONLY | O_DIRECTORY);
            if (m >= 0) {
                (void)fsync(m);
                close(m);
            }
        }
    }
    laat_vallen();
    errno = fout;
    return goed;
}

void vervanging::laat_vallen() {
    if (f_ != nullptr) std::fclose(f_);
    f_ = nullptr;
    if (!tijdelijk_.empty()) {
        pad_geldig = 0;
        unlink(tijdelijk_.c_str());
        tijdelijk_.clear();
    }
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
}

}  // namespace kwistelaar::cli
