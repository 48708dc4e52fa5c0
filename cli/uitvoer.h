// Where afbreek writes a file, so that no file is ever left half-written:
// the text goes to a temporary file beside it, which takes the file's place
// only once all of it is written and on disk. Any mode that rewrites files
// (-o, --in-place) writes through it.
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

    // Opens a temporary file beside `pad` (beside the file it links to, for
    // a symbolic link), with the permissions and owner of the file it
    // replaces, or those a new file gets. What is not a regular file, such
    // as /dev/null or a pipe, is written directly. False with errno set when
    // it cannot be opened.
    bool open(const std::string& pad);

    std::FILE* stroom() const { return f_; }

    // Flushes the text to disk and puts it in the file's place. False with
    // errno set when that fails: then the file is as it was before open.
    bool voltooi();

    // Throws the text away; the file stays as it was.
    void laat_vallen();

private:
    std::string doel_;
    std::string tijdelijk_;
    std::FILE* f_ = nullptr;
};

// Whether an input is the file being written, as cat tells it: the same
// file on the same device, where the output is a regular file (reading
// /dev/null while writing it harms nothing).
inline bool zelfde_bestand(const struct stat& in, const struct stat& uit) {
    return S_ISREG(uit.st_mode) && in.st_dev == uit.st_dev && in.st_ino == uit.st_ino;
}

// A temporary file that a signal would leave behind is removed first: call
// once from main, before anything is written.
void ruim_op_bij_signaal();

}  // namespace kwistelaar::cli
