// An EPUB in memory: read with libzip, its Dutch content documents divided,
// and written anew with every other entry taken over as it was.
#include <zip.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "epub/pakket.h"
#include "html/begroting.h"
#include "html/html.h"
#include "html/taal.h"
#include "html/xml.h"
#include "kwistelaar/afbreken.h"
#include "kwistelaar/taal.h"

namespace kwistelaar {

namespace {

// Without a limit of the caller's: no content document of a book comes near
// this, and the parsers take no more.
constexpr zip_uint64_t grootste_document = zip_uint64_t{1} << 28;

// Closes an archive without writing, which suits both the old book, opened read-only, and a new
// one given up halfway.
struct zip_sluiter {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using zip_ptr = std::unique_ptr<zip_t, zip_sluiter>;

// Drops one reference to a source; libzip frees the source itself when the last one is gone.
struct bron_sluiter {
    void operator()(zip_source_t* s) const { zip_source_free(s); }
};
using bron_ptr = std::unique_ptr<zip_source_t, bron_sluiter>;

// The size an entry's directory record states, which it may not inflate
// past; false when there is none to go by.
// Names whose bytes libzip reads as another encoding than they are written
// in: one that is not plain ASCII and not marked as UTF-8 it takes for CP437
// and looks up only as converted, so a chapter whose name holds a control
// byte would be found under no name its package can give. Few books have
// one; those are looked up here by their bytes.
using rauwe_namen = std::unordered_map<std::string, zip_uint64_t>;

rauwe_namen afwijkende_namen(zip_t* z) {
    rauwe_namen uit;
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const auto k = static_cast<zip_uint64_t>(i);
        const char* rauw = zip_get_name(z, k, ZIP_FL_ENC_RAW);
        const char* gelezen = zip_get_name(z, k, 0);
        if (rauw != nullptr && gelezen != nullptr && std::strcmp(rauw, gelezen) != 0) uit.emplace(rauw, k);
    }
    return uit;
}

zip_int64_t plaats_van(zip_t* z, const rauwe_namen& rauw, const char* naam) {
    const zip_int64_t i = zip_name_locate(z, naam, 0);
    if (i >= 0 || rauw.empty()) return i;
    const auto r = rauw.find(naam);
    return r == rauw.end() ? -1 : static_cast<zip_int64_t>(r->second);
}

bool grootte_van(zip_t* z, zip_uint64_t i, zip_uint64_t& grootte) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z, i, 0, &st) != 0 || (st.valid & ZIP_STAT_SIZE) == 0) return false;
    grootte = st.size;
    return true;
}

bool versleuteld_in_zip(zip_t* z, zip_uint64_t i) {
    zip_stat_t st;
    zip_stat_init(&st);
    return zip_stat_index(z, i, 0, &st) == 0 && (st.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 &&
           st.encryption_method != ZIP_EM_NONE;
}

enum class lezing { goed, onleesbaar, te_groot, crc };

// What one book may unpack: each entry at most `per_stuk`, all together at
// most `totaal`, counted by the sizes the directory states before anything
// is inflated.
struct uitpakken {
    zip_uint64_t per_stuk = grootste_document;
    zip_uint64_t totaal = grootste_document;
    zip_uint64_t gebruikt = 0;

    // One entry's content, the size its directory record states and not a
    // byte more.
    lezing lees(zip_t* z, zip_uint64_t i, std::string& inhoud) {
        inhoud.clear();
        zip_uint64_t grootte = 0;
        if (!grootte_van(z, i, grootte)) return lezing::onleesbaar;
        if (grootte > per_stuk || grootte > totaal - std::min(gebruikt, totaal)) return lezing::te_groot;
        gebruikt += grootte;
        zip_file_t* f = zip_fopen_index(z, i, 0);
        if (f == nullptr) return lezing::onleesbaar;
        inhoud.reserve(static_cast<std::size_t>(grootte));
        char buffer[1 << 14];
        lezing l = lezing::goed;
        for (;;) {
            const zip_int64_t n = zip_fread(f, buffer, sizeof buffer);
            if (n < 0) {
                l = lezing::onleesbaar;
                break;
            }
            if (n == 0) break;
            if (static_cast<zip_uint64_t>(n) > grootte - inhoud.size()) {
                l = lezing::onleesbaar;  // inflates past its stated size
                break;
            }
            inhoud.append(buffer, static_cast<std::size_t>(n));
        }
        // A wrong checksum shows at the last read, or only at the close.
        const bool crc_fout = zip_error_code_zip(zip_file_get_error(f)) == ZIP_ER_CRC;
        const int gesloten = zip_fclose(f);
        if (crc_fout || (gesloten == ZIP_ER_CRC)) {
            l = lezing::crc;
        } else if (gesloten != 0) {
            l = lezing::onleesbaar;
        }
        if (l == lezing::goed && inhoud.size() != grootte) l = lezing::onleesbaar;
        return l;
    }

    lezing lees_naam(zip_t* z, const rauwe_namen& rauw, const char* naam, std::string& inhoud, bool& gevonden) {
        const zip_int64_t i = plaats_van(z, rauw, naam);
        gevonden = i >= 0;
        return gevonden ? lees(z, static_cast<zip_uint64_t>(i), inhoud) : lezing::onleesbaar;
    }
};

// Ends each run that leaves the book alone: the outcome and its message go into v, and the input
// comes back as a copy. The other fields of v stay, so documents already listed in ongewijzigd
// remain reported.
std::string onveranderd(std::string_view boek, epub_verslag& v, epub_afloop soort, std::string melding = {}) {
    v.soort = soort;
    v.melding = std::move(melding);
    return std::string(boek);
}

std::string te_groot_melding(zip_t* z, const rauwe_namen& rauw, const std::string& naam, const uitpakken& u) {
    zip_uint64_t grootte = 0;
    const zip_int64_t i = plaats_van(z, rauw, naam.c_str());
    if (i >= 0 && grootte_van(z, static_cast<zip_uint64_t>(i), grootte) && grootte > u.per_stuk)
        return naam + ": pakt uit tot " + std::to_string(grootte) + " bytes, meer dan de grens van " +
               std::to_string(u.per_stuk);
    return naam + ": het boek pakt hiermee uit tot meer dan de grens van " + std::to_string(u.totaal) + " bytes";
}

bool is_inhoud(std::string_view soort) { return soort == "application/xhtml+xml" || soort == "text/html"; }

// The archive anew: mimetype first, stored and without extra fields, then
// every other entry in its order, with its name, time, comment and
// compression. An entry unchanged is copied from the old archive.
bool schrijf(zip_t* oud, const std::vector<std::string>& nieuw, const std::vector<bool>& veranderd, std::string& uit,
             std::string& melding) {
    zip_error_t fout;
    zip_error_init(&fout);
    zip_source_t* doel_bron = zip_source_buffer_create(nullptr, 0, 0, &fout);
    if (doel_bron == nullptr) {
        melding = zip_error_strerror(&fout);
        zip_error_fini(&fout);
        return false;
    }
    bron_ptr bewaard(doel_bron);
    zip_source_keep(doel_bron);  // past zip_close, to read the result from
    zip_t* doel = zip_open_from_source(doel_bron, ZIP_TRUNCATE, &fout);
    if (doel == nullptr) {
        zip_source_free(doel_bron);
        melding = zip_error_strerror(&fout);
        zip_error_fini(&fout);
        return false;
    }
    zip_error_fini(&fout);
    zip_ptr d(doel);
    const auto aantal = static_cast<zip_uint64_t>(zip_get_num_entries(oud, 0));
    std::vector<zip_uint64_t> volgorde;
    const zip_int64_t mimetype = zip_name_locate(oud, "mimetype", 0);
    if (mimetype >= 0) volgorde.push_back(static_cast<zip_uint64_t>(mimetype));
    for (zip_uint64_t i = 0; i < aantal; ++i)
        if (static_cast<zip_int64_t>(i) != mimetype) volgorde.push_back(i);
    for (const zip_uint64_t i : volgorde) {
        const char* naam = zip_get_name(oud, i, ZIP_FL_ENC_RAW);
        zip_stat_t st;
        zip_stat_init(&st);
        if (naam == nullptr || zip_stat_index(oud, i, 0, &st) != 0) {
            melding = zip_strerror(oud);
            return false;
        }
        const bool is_mimetype = static_cast<zip_int64_t>(i) == mimetype;
        // An entry under ZIP encryption goes over as it lies, encrypted and
        // compressed, for want of its password.
        const bool versleuteld = !veranderd[i] && !is_mimetype && (st.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 &&
                                 st.encryption_method != ZIP_EM_NONE;
        zip_source_t* s = veranderd[i] || is_mimetype
                              ? zip_source_buffer(doel, nieuw[i].data(), nieuw[i].size(), 0)
                              : zip_source_zip(doel, oud, i, versleuteld ? ZIP_FL_ENCRYPTED : 0, 0, -1);
        if (s == nullptr) {
            melding = zip_strerror(doel);
            return false;
        }
        const std::string_view n = naam;
        const zip_int64_t j = !n.empty() && n.back() == '/' && st.size == 0
                                  ? zip_dir_add(doel, naam, ZIP_FL_ENC_GUESS)
                                  : zip_file_add(doel, naam, s, ZIP_FL_ENC_GUESS);
        if (j < 0) {
            zip_source_free(s);
            melding = zip_strerror(doel);
            return false;
        }
        if (!n.empty() && n.back() == '/' && st.size == 0) zip_source_free(s);
        const auto k = static_cast<zip_uint64_t>(j);
        if ((st.valid & ZIP_STAT_MTIME) != 0) zip_file_set_mtime(doel, k, st.mtime, 0);
        if (versleuteld) zip_file_set_encryption(doel, k, st.encryption_method, nullptr);
        if (is_mimetype) {
            zip_set_file_compression(doel, k, ZIP_CM_STORE, 0);
            zip_file_extra_field_delete(doel, k, ZIP_EXTRA_FIELD_ALL, ZIP_FL_LOCAL | ZIP_FL_CENTRAL);
        } else if ((st.valid & ZIP_STAT_COMP_METHOD) != 0 && !versleuteld) {
            // Deflated data unchanged is copied as it is, not packed again;
            // an encrypted entry, left to the method it has, is too.
            const bool opgeslagen = st.comp_method == ZIP_CM_STORE;
            zip_set_file_compression(doel, k, opgeslagen ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
        }
        zip_uint32_t lengte = 0;
        const char* opmerking = zip_file_get_comment(oud, i, &lengte, ZIP_FL_ENC_RAW);
        if (opmerking != nullptr && lengte > 0)
            zip_file_set_comment(doel, k, opmerking, static_cast<zip_uint16_t>(lengte), 0);
    }
    int lengte = 0;
    const char* opmerking = zip_get_archive_comment(oud, &lengte, ZIP_FL_ENC_RAW);
    if (opmerking != nullptr && lengte > 0) zip_set_archive_comment(doel, opmerking, static_cast<zip_uint16_t>(lengte));
    if (zip_close(doel) != 0) {
        melding = zip_strerror(doel);
        return false;
    }
    d.release();  // closed, and so freed
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_stat(doel_bron, &st) != 0 || zip_source_open(doel_bron) != 0) {
        melding = "het nieuwe archief kon niet worden gelezen";
        return false;
    }
    uit.resize(static_cast<std::size_t>(st.size));
    const zip_int64_t n = zip_source_read(doel_bron, uit.data(), uit.size());
    zip_source_close(doel_bron);
    if (n < 0 || static_cast<zip_uint64_t>(n) != st.size) {
        melding = "het nieuwe archief kon niet worden gelezen";
        return false;
    }
    return true;
}

// Two entries of one name: which of them a reader takes nobody knows, and
// the new archive could hold only one.
std::string dubbele_naam(zip_t* z) {
    std::set<std::string_view> namen;
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* naam = zip_get_name(z, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (naam != nullptr && !namen.insert(naam).second) return naam;
    }
    return {};
}

}  // namespace

std::string afbreken_epub(std::string_view boek, const opties& o, epub_verslag& v) {
    v = {};
    if (boek.empty()) return onveranderd(boek, v, epub_afloop::geen_epub, "een leeg bestand, geen EPUB");
    if (!is_zip(boek))
        return onveranderd(boek, v, epub_afloop::geen_epub, "geen leesbaar zip-archief, en dus geen EPUB");
    zip_error_t fout;
    zip_error_init(&fout);
    zip_source_t* bron = zip_source_buffer_create(boek.data(), boek.size(), 0, &fout);
    zip_t* z = bron == nullptr ? nullptr : zip_open_from_source(bron, ZIP_RDONLY, &fout);
    if (z == nullptr) {
        if (bron != nullptr) zip_source_free(bron);
        std::string melding = std::string("geen leesbaar zip-archief: ") + zip_error_strerror(&fout);
        zip_error_fini(&fout);
        return onveranderd(boek, v, epub_afloop::geen_epub, melding);
    }
    zip_error_fini(&fout);
    const zip_ptr oud(z);
    const rauwe_namen rauw = afwijkende_namen(z);
    if (const std::string dubbel = dubbele_naam(z); !dubbel.empty())
        return onveranderd(boek, v, epub_afloop::geen_epub,
                           "het archief heeft meer dan één bestand met de naam " + dubbel);

    uitpakken u;
    if (o.max_grootte != 0) u.per_stuk = u.totaal = o.max_grootte;
    std::string inhoud;
    bool gevonden = false;
    // The files that say what the book is: a book whose own description is
    // too large to unpack is refused as too large.
    auto lees_beschrijving = [&](const std::string& naam, std::string& melding) {
        const lezing l = u.lees_naam(z, rauw, naam.c_str(), inhoud, gevonden);
        if (l == lezing::te_groot) {
            v.soort = epub_afloop::te_groot;
            melding = te_groot_melding(z, rauw, naam, u);
        } else if (l == lezing::onleesbaar) {
            v.soort = epub_afloop::geen_epub;
            melding = gevonden ? naam + " kon niet worden gelezen" : "geen " + naam;
        }
        return l == lezing::goed;
    };
    std::string melding;
    if (!lees_beschrijving("META-INF/container.xml", melding)) {
        if (!gevonden && v.soort == epub_afloop::geen_epub)
            melding = zip_name_locate(z, "mimetype", 0) < 0
                          ? "een zip-archief, maar geen EPUB: geen mimetype en geen META-INF/container.xml"
                          : "geen META-INF/container.xml";
        return onveranderd(boek, v, v.soort, melding);
    }
    const std::string pad = epub::pakketpad(inhoud);
    if (pad.empty())
        return onveranderd(boek, v, epub_afloop::geen_epub, "META-INF/container.xml noemt geen pakketdocument");
    if (!lees_beschrijving(pad, melding))
        return onveranderd(
            boek, v, v.soort,
            v.soort == epub_afloop::te_groot ? melding : "pakketdocument " + pad + " kon niet worden gelezen");
    const epub::pakket p = epub::lees_pakket(inhoud, pad);
    if (!p.gelezen)
        return onveranderd(boek, v, epub_afloop::geen_epub, "pakketdocument " + pad + " is geen welgevormde XML");
    v.taal = p.taal;
    std::set<std::string> versleuteld;
    if (zip_name_locate(z, "META-INF/encryption.xml", 0) >= 0) {
        if (!lees_beschrijving("META-INF/encryption.xml", melding)) {
            if (v.soort == epub_afloop::te_groot) return onveranderd(boek, v, v.soort, melding);
            return onveranderd(boek, v, epub_afloop::geen_epub,
                               "META-INF/encryption.xml kon niet worden gelezen; welke bestanden versleuteld zijn is "
                               "onbekend");
        }
        if (!epub::versleuteld(inhoud, versleuteld))
            return onveranderd(boek, v, epub_afloop::geen_epub,
                               "META-INF/encryption.xml kon niet worden gelezen; welke bestanden versleuteld zijn is "
                               "onbekend");
    }
    // Without a language the book is taken as Dutch, as a document is.
    const bool nederlands = o.altijd_nederlands || p.taal.empty() || noemt_nederlands(p.taal);

    // The title page and the contents, which the guide or the landmarks of
    // the navigation document name, keep the breaks of headings.
    std::set<std::string> koppen;
    for (const epub::onderdeel& d : p.onderdelen) {
        if (d.kop) koppen.insert(d.naam);
        if (!d.nav) continue;
        std::string nav;
        bool nav_gevonden = false;
        if (u.lees_naam(z, rauw, d.naam.c_str(), nav, nav_gevonden) == lezing::goed)
            koppen.merge(epub::landmarken(nav, d.naam));
    }
    opties kop_opties = o;
    kop_opties.soorten = o.soorten & o.kopsoorten;
    // Whole: such a document is left alone as if skipped, its root and all.
    const std::string heel = std::string(o.overslaan) + ",html";
    if (kop_opties.soorten == 0) kop_opties.overslaan = heel;

    // The content documents to divide, each once. One that is encrypted
    // cannot be divided, and a book half divided is no book to hand out:
    // refused, by name. Their sizes, stated in the directory, are counted
    // before one of them is inflated.
    const auto aantal = static_cast<zip_uint64_t>(zip_get_num_entries(z, 0));
    {
        std::size_t inhoud_aantal = 0, dicht = 0;
        for (const epub::onderdeel& d : p.onderdelen) {
            if (d.navigatie || !is_inhoud(d.soort) || d.naam.empty()) continue;
            const zip_int64_t i = plaats_van(z, rauw, d.naam.c_str());
            if (i < 0) continue;
            ++inhoud_aantal;
            if (versleuteld.count(d.naam) > 0 || versleuteld_in_zip(z, static_cast<zip_uint64_t>(i))) ++dicht;
        }
        if (inhoud_aantal > 0 && dicht == inhoud_aantal)
            return onveranderd(boek, v, epub_afloop::versleuteld,
                               "alle " + std::to_string(dicht) +
                                   " inhoudsdocumenten zijn versleuteld, zoals met DRM; zo'n boek kan niet worden "
                                   "afgebroken");
    }
    std::vector<bool> gekozen(aantal, false);
    std::vector<std::pair<zip_uint64_t, const epub::onderdeel*>> te_doen;
    zip_uint64_t samen = u.gebruikt;
    for (const epub::onderdeel& d : p.onderdelen) {
        if (d.navigatie || !is_inhoud(d.soort) || d.naam.empty()) continue;
        if (d.soort == "text/html" && !nederlands) continue;
        const zip_int64_t i = plaats_van(z, rauw, d.naam.c_str());
        if (i < 0) continue;  // missing: epubcheck's concern, not ours
        const auto k = static_cast<zip_uint64_t>(i);
        if (gekozen[k]) continue;  // listed twice
        gekozen[k] = true;
        if (versleuteld.count(d.naam) > 0 || versleuteld_in_zip(z, k))
            return onveranderd(boek, v, epub_afloop::onleesbaar,
                               d.naam + ": een versleuteld inhoudsdocument kan niet worden afgebroken");
        zip_uint64_t grootte = 0;
        if (!grootte_van(z, k, grootte))
            return onveranderd(boek, v, epub_afloop::onleesbaar, d.naam + " kon niet worden gelezen");
        if (grootte > u.per_stuk || grootte > u.totaal - std::min(samen, u.totaal))
            return onveranderd(boek, v, epub_afloop::te_groot, te_groot_melding(z, rauw, d.naam, u));
        samen += grootte;
        te_doen.emplace_back(k, &d);
    }
    // The whole book shares the time its documents would have one by one.
    const double tot = begroting::voor(static_cast<std::size_t>(samen - u.gebruikt)).uiterlijk;

    std::vector<std::string> nieuw(aantal);
    std::vector<bool> veranderd(aantal, false);
    // A book whose chapters hold Dutch, divided already or not, is none in
    // another language, whatever its dc:language.
    bool nederlands_gezien = false;
    for (const auto& [k, d] : te_doen) {
        epub_verslag::document verslag{d->naam, {}};
        const lezing l = u.lees(z, k, inhoud);
        if (l == lezing::crc)
            return onveranderd(boek, v, epub_afloop::onleesbaar,
                               d->naam + ": het archief is beschadigd (de CRC klopt niet)");
        if (l != lezing::goed)
            return onveranderd(boek, v, l == lezing::te_groot ? epub_afloop::te_groot : epub_afloop::onleesbaar,
                               l == lezing::te_groot ? te_groot_melding(z, rauw, d->naam, u)
                                                     : d->naam + " kon niet worden gelezen of uitgepakt");
        if (o.telling != nullptr) o.telling->bestand(d->naam);
        const opties& od = koppen.count(d->naam) > 0 ? kop_opties : o;
        std::string uit = d->soort == "text/html" ? afbreken_html_tot(inhoud, od, verslag.verslag, tot)
                                                  : afbreken_xml(inhoud, od, nederlands, verslag.verslag, tot);
        nederlands_gezien = nederlands_gezien || verslag.verslag.nederlands;
        if (verslag.verslag.soort != html_afloop::afgebroken) v.ongewijzigd.push_back(std::move(verslag));
        if (uit != inhoud) {
            nieuw[k] = std::move(uit);
            veranderd[k] = true;
            ++v.afgebroken;
        }
    }
    if (v.afgebroken == 0)
        return onveranderd(boek, v,
                           nederlands || nederlands_gezien ? epub_afloop::ongewijzigd : epub_afloop::andere_taal);

    const zip_int64_t mimetype = zip_name_locate(z, "mimetype", 0);
    if (mimetype >= 0) {
        // Stored whole, and never large: past the limits of what is unpacked.
        uitpakken klein;
        klein.per_stuk = klein.totaal = 1 << 10;
        if (klein.lees(z, static_cast<zip_uint64_t>(mimetype), nieuw[static_cast<zip_uint64_t>(mimetype)]) !=
            lezing::goed)
            return onveranderd(boek, v, epub_afloop::geen_epub, "mimetype kon niet worden gelezen");
    }
    std::string uit;
    if (!schrijf(z, nieuw, veranderd, uit, melding)) {
        const std::size_t afgebroken = v.afgebroken;
        std::string s = onveranderd(boek, v, epub_afloop::geen_epub, "het boek kon niet worden geschreven: " + melding);
        v.afgebroken = afgebroken;
        return s;
    }
    v.soort = epub_afloop::afgebroken;
    return uit;
}

}  // namespace kwistelaar
