// A zip archive made in memory, as the tests of books make theirs: each
// entry compressed, or stored where asked (mimetype always, as a book has
// it), with ZIP encryption where it has a password.
#pragma once

#include <gtest/gtest.h>
#include <zip.h>

#include <string>
#include <vector>

namespace kwistelaar::testen {

struct zip_ingang {
    std::string naam;
    std::string inhoud;
    bool opgeslagen = false;           // stored, so that its bytes can be found in the archive
    const char* wachtwoord = nullptr;  // ZIP encryption
};

inline std::string maak_zip(const std::vector<zip_ingang>& ingangen) {
    zip_error_t fout;
    zip_error_init(&fout);
    zip_source_t* bron = zip_source_buffer_create(nullptr, 0, 0, &fout);
    zip_source_keep(bron);
    zip_t* z = zip_open_from_source(bron, ZIP_TRUNCATE, &fout);
    for (const zip_ingang& i : ingangen) {
        zip_source_t* s = zip_source_buffer(z, i.inhoud.data(), i.inhoud.size(), 0);
        const zip_int64_t k = zip_file_add(z, i.naam.c_str(), s, 0);
        EXPECT_GE(k, 0) << i.naam;
        if (i.opgeslagen || i.naam == "mimetype")
            zip_set_file_compression(z, static_cast<zip_uint64_t>(k), ZIP_CM_STORE, 0);
        if (i.wachtwoord != nullptr)
            zip_file_set_encryption(z, static_cast<zip_uint64_t>(k), ZIP_EM_TRAD_PKWARE, i.wachtwoord);
    }
    EXPECT_EQ(zip_close(z), 0);
    zip_stat_t st;
    zip_stat_init(&st);
    zip_source_stat(bron, &st);
    std::string uit(st.size, '\0');
    zip_source_open(bron);
    zip_source_read(bron, uit.data(), uit.size());
    zip_source_close(bron);
    zip_source_free(bron);
    zip_error_fini(&fout);
    return uit;
}

// The bytes of an entry opened in an archive, which it closes; "-" when it
// could not be opened or read.
inline std::string lees_ingang(zip_file_t* f) {
    if (f == nullptr) return "-";
    std::string uit;
    char buffer[4096];
    for (zip_int64_t n; (n = zip_fread(f, buffer, sizeof buffer)) > 0;) uit.append(buffer, static_cast<std::size_t>(n));
    return zip_fclose(f) == 0 ? uit : "-";
}

}  // namespace kwistelaar::testen
