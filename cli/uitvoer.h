// Where afbreek writes a file, so that no file is ever left half-written
// and none is replaced by mistake: the text goes to a temporary file beside
// it, which takes the file's place only once all of it is written and on
// disk, with the file's permissions, owner, ACLs and extended attributes.
// Any mode that writes a named file (-o, --in-place, --report, a book)
// writes through it.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <string>

namespace kwistelaar::cli {

class vervanging {
public:
    vervanging() = default;
    vervanging(const vervanging&) = delete;
    vervanging& operator=(const vervanging&) = delete;
    // Whatever was not completed is thrown away: the file stays as it was.
    ~vervanging() { laat_vallen(); }

    // Opens the output `pad`. A name that stands for a descriptor
    // (/dev/stdout, /dev/fd/N), a pipe or a device is written through,
    // never replaced. A regular file, the one a symbolic link names, gets a
    // temporary file beside it that takes over its permissions, owner,
    // group, ACLs and extended attributes. Refused, unless `forceren`: a
    // read-only file, another user's file, a file with more than one name,
    // and one whose owner, group or attributes the new file cannot keep.
    // Always refused: a symbolic link to nothing. False with waarom() set.
    bool open(const std::string& pad, bool forceren);

    std::FILE* stroom() const { return f_; }

    // Flushes the text to disk and puts it in the file's place, unless the
    // file changed since open. False with waarom() set when that fails: then
    // the file is as it was before open.
    bool voltooi();

    // Throws the text away; the file stays as it was.
    void laat_vallen();

    // Why open or voltooi failed, as a message puts it after the file's name.
    const std::string& waarom() const { return waarom_; }

private:
    bool open_tijdelijk();
    bool neem_over(int fd, bool forceren);
    bool zet_op_zijn_plaats();

    std::string doel_;       // the file replaced, links followed
    std::string naam_;       // its name in its folder
    std::string tijdelijk_;  // the temporary file's name in that folder, while it has one
    int map_ = -1;           // the folder, open
    bool naamloos_ = false;  // made with O_TMPFILE: no name until it is complete
    bool bestond_ = false;
    struct stat oud_ {};
    std::FILE* f_ = nullptr;
    std::string waarom_;
};

// Whether an input is the file being written, as cat tells it: the same
// file on the same device, where the output is a regular file (reading
// /dev/null while writing it harms nothing).
inline bool zelfde_bestand(const struct stat& in, const struct stat& uit) {
    return S_ISREG(uit.st_mode) && in.st_dev == uit.st_dev && in.st_ino == uit.st_ino;
}

// What a name stands for, through symbolic links and /dev/fd, to tell two
// names of one file apart from two files, also before the file exists.
struct bestandsplek {
    bool bestaat = false;
    struct stat st {};
    std::string pad;  // the folder's real path and the name, for a file still to come
    // As an output: written through, as a descriptor, pipe or device is, not replaced.
    bool doorgeschreven = false;
};
bestandsplek plek_van(const char* naam);
bool zelfde_plek(const bestandsplek& a, const bestandsplek& b);

// A temporary file that a signal would leave behind is removed first, and a
// limit on the size of files is a write error with a message rather than a
// silent end: call once from main, before anything is written.
void ruim_op_bij_signaal();

}  // namespace kwistelaar::cli
