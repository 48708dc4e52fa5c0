// The extension kwistelaar._kwistelaar: the public library seen from Python.
// Everything that touches the engine is here, in C++, so that the GIL can be
// let go while a word or text is divided; the package around it (kwistelaar/)
// adds what is plain Python, and the docstrings, which are in __init__.pyi.
#include <pybind11/pybind11.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "kwistelaar/afbreken.h"
#include "kwistelaar/leesbaarheid.h"
#include "kwistelaar/lettergrepen.h"
#include "kwistelaar/namen.h"
#include "kwistelaar/ontsnappen.h"
#include "kwistelaar/token.h"
#include "opdracht.h"
#include "uitvoer.h"

namespace py = pybind11;

namespace {

// What an Afbreker keeps. Read under the GIL and copied before the GIL is
// let go, so a thread that sets left or right races with no one.
struct afbreker {
    std::size_t links = 2;
    std::size_t rechts = 2;
    bool hoofdletters = false;
    // Unset: the typographic rules hyphenate, the syllable rules count.
    std::optional<kwistelaar::regelset> regels;
    // The kinds of break the hyphenation methods keep; unset, all.
    std::optional<kwistelaar::soortenset> soorten;
    // Read once, then shared read-only by every thread that uses this one.
    std::shared_ptr<const kwistelaar::uitzonderingen> lijst;
};

// The options of running text for an Afbreker: its minimums, capitals and list.
kwistelaar::opties opties_van(const afbreker& a) {
    kwistelaar::opties o;
    o.min_links = a.links;
    o.min_rechts = a.rechts;
    o.hoofdletters = a.hoofdletters;
    o.uitzonderingen = a.lijst.get();
    // Unset, each call takes its own: the typographic rules to hyphenate,
    // the syllable rules to count.
    o.regels = a.regels;
    o.soorten = a.soorten.value_or(kwistelaar::alle_soorten);
    return o;
}

[[noreturn]] void gooi(PyObject* soort, const std::string& boodschap) {
    PyErr_SetString(soort, boodschap.c_str());
    throw py::error_already_set();
}

std::optional<kwistelaar::regelset> regels_van(py::handle naam) {
    if (naam.is_none()) return std::nullopt;
    if (!PyUnicode_Check(naam.ptr()))
        gooi(PyExc_TypeError, std::string("regels must be a str or None, not ") + Py_TYPE(naam.ptr())->tp_name);
    if (const auto r = kwistelaar::regelset_van(naam.cast<std::string>())) return r;
    gooi(PyExc_ValueError, "regels must be " + kwistelaar::opsomming(kwistelaar::regelsetnamen, "or", "'") + ", not " +
                               py::repr(naam).cast<std::string>());
}

std::string soortnamen() {
    std::string uit;
    for (const std::string_view n : kwistelaar::breeksoortnamen) {
        if (!uit.empty()) uit += ", ";
        uit += "'" + std::string(n) + "'";
    }
    return uit;
}

// The kinds as Python gives them: None (all), names separated by commas as
// afbreek --breaks takes them, or an iterable of names.
std::optional<kwistelaar::soortenset> soorten_van(py::handle waarde) {
    if (waarde.is_none()) return std::nullopt;
    kwistelaar::soortenset uit = 0;
    const auto fout = [&](py::handle naam) {
        gooi(PyExc_ValueError,
             "soorten: no kind of break " + py::repr(naam).cast<std::string>() + "; kinds are " + soortnamen());
    };
    if (PyUnicode_Check(waarde.ptr())) {
        const std::string lijst = waarde.cast<std::string>();
        if (const auto naam = kwistelaar::lees_soorten(lijst, uit)) fout(py::str(std::string(*naam)));
        return uit;
    }
    if (!py::isinstance<py::iterable>(waarde))
        gooi(PyExc_TypeError,
             std::string("soorten must be None, a str or an iterable of str, not ") + Py_TYPE(waarde.ptr())->tp_name);
    for (py::handle naam : py::reinterpret_borrow<py::iterable>(waarde)) {
        if (!PyUnicode_Check(naam.ptr()))
            gooi(PyExc_TypeError, std::string("soorten: each kind must be a str, not ") + Py_TYPE(naam.ptr())->tp_name);
        const auto s = kwistelaar::breeksoort_van(naam.cast<std::string>());
        if (!s) fout(naam);
        uit |= kwistelaar::bit_van(*s);
    }
    return uit;
}

py::object namen_van_soorten(const std::optional<kwistelaar::soortenset>& s) {
    if (!s) return py::none();
    py::list namen;
    for (std::size_t i = 0; i < kwistelaar::breeksoortnamen.size(); ++i) {
        if ((*s & kwistelaar::bit_van(static_cast<kwistelaar::breeksoort>(i))) != 0)
            namen.append(py::str(std::string(kwistelaar::breeksoortnamen[i])));
    }
    return py::reinterpret_steal<py::object>(PyFrozenSet_New(namen.ptr()));
}

py::object naam_van_regels(const std::optional<kwistelaar::regelset>& r) {
    if (!r) return py::none();
    return py::str(std::string(kwistelaar::naam_van(*r)));
}

void kijk_naar_signalen() {
    if (PyErr_CheckSignals() != 0) throw py::error_already_set();
}

// Text from a document or an encoding's name as a message shows it: quoted,
// with what cannot be printed escaped.
std::string zichtbaar(std::string_view s) {
    PyObject* p = PyUnicode_DecodeUTF8(s.data(), static_cast<Py_ssize_t>(s.size()), "surrogateescape");
    if (p == nullptr) throw py::error_already_set();
    return py::repr(py::reinterpret_steal<py::str>(p)).cast<std::string>();
}

// Only str is text here. bytes would be read in some encoding we can only
// guess, and an offset into it would not be an offset into the word.
void eis_str(py::handle waarde, const char* functie, const char* naam) {
    if (PyUnicode_Check(waarde.ptr())) return;
    std::string boodschap = std::string(functie) + ": " + naam + " must be str, not " + Py_TYPE(waarde.ptr())->tp_name;
    if (PyBytes_Check(waarde.ptr()) || PyByteArray_Check(waarde.ptr())) boodschap += " (decode it first)";
    gooi(PyExc_TypeError, boodschap);
}

// A str as the library reads it: UTF-8. An ASCII str is read in place; any
// other is encoded once. A lone surrogate (as os.fsdecode makes of bytes
// that are not UTF-8) is written as its three bytes, which the library takes
// for bytes that are not UTF-8: in running text they pass through untouched
// and decode back to the same surrogate, so nothing of the text is lost.
class utf8 {
public:
    utf8() = default;
    explicit utf8(py::handle s) {
        PyObject* p = s.ptr();
#if PY_VERSION_HEX < 0x030C0000  // every str is ready from 3.12 on
        if (PyUnicode_READY(p) != 0) throw py::error_already_set();
#endif
        if (PyUnicode_IS_ASCII(p)) {
            bytes_ = {static_cast<const char*>(PyUnicode_DATA(p)), static_cast<std::size_t>(PyUnicode_GET_LENGTH(p))};
            ascii_ = true;
            houder_ = py::reinterpret_borrow<py::object>(s);
            return;
        }
        PyObject* b = PyUnicode_AsUTF8String(p);
        if (b == nullptr) {
            PyErr_Clear();
            b = PyUnicode_AsEncodedString(p, "utf-8", "surrogatepass");
            if (b == nullptr) throw py::error_already_set();
            surrogaat_ = true;
        }
        houder_ = py::reinterpret_steal<py::object>(b);
        bytes_ = {PyBytes_AS_STRING(b), static_cast<std::size_t>(PyBytes_GET_SIZE(b))};
    }

    std::string_view bytes() const { return bytes_; }
    bool ascii() const { return ascii_; }
    bool surrogaat() const { return surrogaat_; }

private:
    std::string_view bytes_;
    bool ascii_ = false;
    bool surrogaat_ = false;
    py::object houder_;  // keeps the str or the encoded bytes alive
};

py::str van_utf8(std::string_view s) {
    PyObject* p = PyUnicode_DecodeUTF8(s.data(), static_cast<Py_ssize_t>(s.size()), "surrogatepass");
    if (p == nullptr) throw py::error_already_set();
    return py::reinterpret_steal<py::str>(p);
}

bool vervolgbyte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte offsets into a UTF-8 text, ascending, as offsets in characters of the
// str (code points). The library never breaks inside a code point.
void naar_tekens(std::string_view w, bool ascii, const std::vector<std::size_t>& bytes,
                 std::vector<Py_ssize_t>& tekens) {
    std::size_t byte = 0;
    Py_ssize_t teken = 0;
    for (const std::size_t plaats : bytes) {
        if (ascii) {
            tekens.push_back(static_cast<Py_ssize_t>(plaats));
            continue;
        }
        for (; byte < plaats; ++byte) teken += vervolgbyte(w[byte]) ? 0 : 1;
        tekens.push_back(teken);
    }
}

// ---------------------------------------------------------------------------
// Tokens as Pyphen's users pass them, divided and counted by the library.

// What a call keeps between words, so that a list of them allocates once.
struct werk {
    std::vector<std::size_t> breuken;
    std::vector<kwistelaar::breeksoort> soorten;  // when asked: the kind of each break
};

void token_breuken(std::string_view t, const afbreker& a, werk& w, bool soorten = false) {
    if (soorten) {
        kwistelaar::tokenbreuken(t, opties_van(a), w.breuken, w.soorten);
    } else {
        kwistelaar::tokenbreuken(t, opties_van(a), w.breuken);
    }
}

void token_grepen(std::string_view t, const afbreker& a, kwistelaar::grepen& g) {
    kwistelaar::tel_lettergrepen(t, opties_van(a), g);
}

thread_local werk eigen_werk;

py::str afloopnaam(kwistelaar::afloop a) { return py::str(std::string(kwistelaar::naam_van(a))); }

// The word with hyphen at the breaks given as byte offsets.
py::object ingevoegd(py::handle woord, std::string_view bytes, const std::vector<std::size_t>& breuken,
                     std::string_view streep) {
    if (breuken.empty()) return py::reinterpret_borrow<py::object>(woord);
    std::string uit;
    uit.reserve(bytes.size() + breuken.size() * streep.size());
    std::size_t vorige = 0;
    for (const std::size_t b : breuken) {
        uit.append(bytes.substr(vorige, b - vorige));
        uit.append(streep);
        vorige = b;
    }
    uit.append(bytes.substr(vorige));
    return van_utf8(uit);
}

py::list als_lijst(const std::vector<Py_ssize_t>& tekens) {
    py::list uit(tekens.size());
    for (std::size_t i = 0; i < tekens.size(); ++i) uit[i] = py::int_(tekens[i]);
    return uit;
}

py::object lettergrepen_van(py::handle woord, const kwistelaar::grepen& g, const std::vector<Py_ssize_t>& snedes) {
    if (g.geschat) return py::none();
    const Py_ssize_t lengte = PyUnicode_GET_LENGTH(woord.ptr());
    if (g.aantal == 0) return py::list();
    py::list uit(snedes.size() + 1);
    Py_ssize_t vorige = 0;
    for (std::size_t i = 0; i <= snedes.size(); ++i) {
        const Py_ssize_t tot = i < snedes.size() ? snedes[i] : lengte;
        PyObject* greep = PyUnicode_Substring(woord.ptr(), vorige, tot);
        if (greep == nullptr) throw py::error_already_set();
        uit[i] = py::reinterpret_steal<py::object>(greep);
        vorige = tot;
    }
    return uit;
}

// A minimum from Python: an int from 0 to the largest the library takes.
std::size_t minimum(py::handle waarde, const char* naam) {
    if (!PyIndex_Check(waarde.ptr()))
        gooi(PyExc_TypeError, std::string(naam) + " must be an int, not " + Py_TYPE(waarde.ptr())->tp_name);
    const auto getal = py::reinterpret_steal<py::object>(PyNumber_Index(waarde.ptr()));
    if (!getal) throw py::error_already_set();
    const int negatief = PyObject_RichCompareBool(getal.ptr(), py::int_(0).ptr(), Py_LT);
    if (negatief < 0) throw py::error_already_set();
    if (negatief == 1)
        gooi(PyExc_ValueError, std::string(naam) + " must be 0 or more, not " + py::str(getal).cast<std::string>());
    const std::size_t n = PyLong_AsSize_t(getal.ptr());
    if (n == static_cast<std::size_t>(-1) && PyErr_Occurred()) {
        PyErr_Clear();
        gooi(PyExc_OverflowError, std::string(naam) + " must be at most " +
                                      std::to_string(std::numeric_limits<std::size_t>::max()) + ", not " +
                                      py::str(getal).cast<std::string>());
    }
    return n;
}

// Long calls go in pieces of about this many bytes or words, and look for
// signals (Ctrl+C) between them with the GIL held again.
constexpr std::size_t stukgrootte = 1 << 20;
constexpr std::size_t woorden_per_stuk = 8192;

// ---------------------------------------------------------------------------
// Many words at once.

enum class wat { positions, inserted, lettergrepen, tel_lettergrepen, afloop };

py::list per_woord(const afbreker& eigen, wat w, py::handle woorden, py::handle hyphen, bool schatten) {
    // A copy, since other threads may set the minimums while the GIL is let go.
    const afbreker a = eigen;
    if (!PyList_Check(woorden.ptr())) gooi(PyExc_TypeError, "per_woord(): words must be a list");
    const auto n = static_cast<std::size_t>(PyList_GET_SIZE(woorden.ptr()));
    utf8 streep;
    if (w == wat::inserted) {
        eis_str(hyphen, "per_woord()", "hyphen");
        streep = utf8(hyphen);
    }
    py::list uit(n);
    std::vector<utf8> stuk;
    // Per word: where its offsets begin in the flat lists, and its outcome.
    struct uitkomst {
        std::size_t van = 0, tot = 0;
        kwistelaar::grepen g;
    };
    std::vector<uitkomst> uitkomsten;
    std::vector<std::size_t> bytes;
    std::vector<Py_ssize_t> tekens;
    std::vector<std::size_t> woordbytes;
    std::vector<Py_ssize_t> woordtekens;
    for (std::size_t begin = 0; begin < n; begin += woorden_per_stuk) {
        const std::size_t eind = std::min(n, begin + woorden_per_stuk);
        stuk.clear();
        for (std::size_t i = begin; i < eind; ++i) {
            py::handle woord = PyList_GET_ITEM(woorden.ptr(), static_cast<Py_ssize_t>(i));
            if (!PyUnicode_Check(woord.ptr())) {
                gooi(PyExc_TypeError,
                     "per_woord(): word " + std::to_string(i) + " must be str, not " + Py_TYPE(woord.ptr())->tp_name);
            }
            stuk.emplace_back(woord);
        }
        uitkomsten.assign(stuk.size(), {});
        bytes.clear();
        tekens.clear();
        {
            py::gil_scoped_release los;
            werk& wk = eigen_werk;
            for (std::size_t i = 0; i < stuk.size(); ++i) {
                const std::string_view t = stuk[i].bytes();
                uitkomst& u = uitkomsten[i];
                const std::vector<std::size_t>* plaatsen = nullptr;
                if (w == wat::positions || w == wat::inserted) {
                    token_breuken(t, a, wk);
                    plaatsen = &wk.breuken;
                } else {
                    token_grepen(t, a, u.g);
                    if (w == wat::lettergrepen && !u.g.geschat) plaatsen = &u.g.snedes;
                }
                u.van = bytes.size();
                if (plaatsen != nullptr) {
                    bytes.insert(bytes.end(), plaatsen->begin(), plaatsen->end());
                    if (w != wat::inserted) naar_tekens(t, stuk[i].ascii(), *plaatsen, tekens);
                }
                u.tot = bytes.size();
            }
        }
        for (std::size_t i = 0; i < stuk.size(); ++i) {
            const uitkomst& u = uitkomsten[i];
            py::handle woord = PyList_GET_ITEM(woorden.ptr(), static_cast<Py_ssize_t>(begin + i));
            py::object waarde;
            switch (w) {
                case wat::positions:
                    woordtekens.assign(tekens.begin() + static_cast<std::ptrdiff_t>(u.van),
                                       tekens.begin() + static_cast<std::ptrdiff_t>(u.tot));
                    waarde = als_lijst(woordtekens);
                    break;
                case wat::inserted:
                    woordbytes.assign(bytes.begin() + static_cast<std::ptrdiff_t>(u.van),
                                      bytes.begin() + static_cast<std::ptrdiff_t>(u.tot));
                    waarde = ingevoegd(woord, stuk[i].bytes(), woordbytes, streep.bytes());
                    break;
                case wat::lettergrepen:
                    woordtekens.assign(tekens.begin() + static_cast<std::ptrdiff_t>(u.van),
                                       tekens.begin() + static_cast<std::ptrdiff_t>(u.tot));
                    waarde = lettergrepen_van(woord, u.g, woordtekens);
                    break;
                case wat::tel_lettergrepen:
                    waarde = u.g.geschat && !schatten ? py::object(py::none()) : py::object(py::int_(u.g.aantal));
                    break;
                case wat::afloop: waarde = afloopnaam(u.g.soort); break;
            }
            uit[begin + i] = waarde;
        }
        kijk_naar_signalen();
    }
    return uit;
}

// ---------------------------------------------------------------------------
// Readability: words, sentences and syllables of a text.

py::tuple leesbaarheid(const afbreker& eigen, py::handle tekst) {
    // A copy, since other threads may set the minimums while the GIL is let go.
    const afbreker a = eigen;
    eis_str(tekst, "leesbaarheid()", "text");
    const utf8 t(tekst);
    const std::string_view bytes = t.bytes();
    const kwistelaar::opties o = opties_van(a);
    kwistelaar::leesbaarheidsmeter meter(o);
    kwistelaar::leesbaarheid l;
    for (std::size_t begin = 0;; begin += stukgrootte) {
        {
            py::gil_scoped_release los;
            if (begin < bytes.size()) meter.voeg_toe(bytes.substr(begin, stukgrootte));
            if (begin + stukgrootte >= bytes.size()) l = meter.sluit_af();
        }
        kijk_naar_signalen();
        if (begin + stukgrootte >= bytes.size()) break;
    }
    py::dict geschat;
    for (const auto& [woord, aantal] : l.zonder_deling) geschat[van_utf8(woord)] = aantal;
    const std::optional<double> score = kwistelaar::flesch_douma(l.woorden, l.zinnen, l.lettergrepen);
    return py::make_tuple(l.woorden, l.zinnen, l.lettergrepen, score ? py::object(py::float_(*score)) : py::none(),
                          geschat);
}

// ---------------------------------------------------------------------------
// Running text and HTML.

py::str afbreken(const afbreker& eigen, py::handle text, py::handle hyphen) {
    // A copy, since other threads may set the minimums while the GIL is let go.
    const afbreker a = eigen;
    eis_str(text, "Afbreker.afbreken()", "text");
    eis_str(hyphen, "Afbreker.afbreken()", "hyphen");
    const utf8 t(text);
    const utf8 streep(hyphen);
    kwistelaar::opties o = opties_van(a);
    o.scheiding = streep.bytes();
    const std::string_view bytes = t.bytes();
    std::string uit;
    if (bytes.size() <= stukgrootte) {
        py::gil_scoped_release los;
        uit = kwistelaar::afbreken(bytes, o);
    } else {
        uit.reserve(bytes.size() + bytes.size() / 4);
        kwistelaar::tekstafbreker afbreker(o);
        for (std::size_t begin = 0; begin < bytes.size(); begin += stukgrootte) {
            {
                py::gil_scoped_release los;
                afbreker.voeg_toe(bytes.substr(begin, stukgrootte), uit);
                if (begin + stukgrootte >= bytes.size()) afbreker.sluit_af(uit);
            }
            kijk_naar_signalen();
        }
    }
    return van_utf8(uit);
}

// A parse cannot stop halfway to look for signals, so a large document is
// divided on a thread of its own while this one waits, looking for signals
// every 50 ms. On Ctrl+C the call raises at once; the thread finishes on
// its own copy of everything, which it then lets go.
struct html_taak {
    std::string document;
    std::string scheiding;
    kwistelaar::opties o;
    std::shared_ptr<const kwistelaar::uitzonderingen> lijst;
    std::string uit;
    kwistelaar::html_verslag verslag;
    std::mutex slot;
    std::condition_variable gedaan;
    bool klaar = false;
};

std::shared_ptr<html_taak> html_op_de_achtergrond(std::string_view document, const kwistelaar::opties& o,
                                                  std::shared_ptr<const kwistelaar::uitzonderingen> lijst) {
    auto taak = std::make_shared<html_taak>();
    taak->document = document;
    taak->o = o;
    if (o.scheiding) {
        taak->scheiding = *o.scheiding;
        taak->o.scheiding = taak->scheiding;
    }
    taak->lijst = std::move(lijst);
    taak->o.uitzonderingen = taak->lijst.get();
    std::thread([taak] {
        std::string uit = kwistelaar::afbreken_html(taak->document, taak->o, taak->verslag);
        const std::lock_guard<std::mutex> slot(taak->slot);
        taak->uit = std::move(uit);
        taak->klaar = true;
        taak->gedaan.notify_one();
    }).detach();
    for (;;) {
        {
            py::gil_scoped_release los;
            std::unique_lock<std::mutex> slot(taak->slot);
            if (taak->gedaan.wait_for(slot, std::chrono::milliseconds(50), [&] { return taak->klaar; })) break;
        }
        kijk_naar_signalen();
    }
    return taak;
}

py::str afbreken_html(const afbreker& eigen, py::handle document, py::handle hyphen) {
    // A copy, since other threads may set the minimums while the GIL is let go.
    const afbreker a = eigen;
    eis_str(document, "Afbreker.afbreken_html()", "document");
    if (!hyphen.is_none()) eis_str(hyphen, "Afbreker.afbreken_html()", "hyphen");
    const utf8 d(document);
    if (d.surrogaat()) {
        // Said before anything else: such a str is no text an HTML parser reads.
        const Py_ssize_t lengte = PyUnicode_GET_LENGTH(document.ptr());
        for (Py_ssize_t i = 0; i < lengte; ++i) {
            const Py_UCS4 c = PyUnicode_READ_CHAR(document.ptr(), i);
            if (c >= 0xD800 && c <= 0xDFFF) {
                char code[8];
                std::snprintf(code, sizeof code, "%04X", static_cast<unsigned>(c));
                gooi(PyExc_ValueError, std::string("afbreken_html(): the document holds a lone surrogate, \\u") + code +
                                           ", at character " + std::to_string(i) +
                                           ", which is no text; decode its bytes with errors='replace'");
            }
        }
    }
    kwistelaar::opties o = opties_van(a);
    utf8 streep;
    if (!hyphen.is_none()) {
        streep = utf8(hyphen);
        o.scheiding = streep.bytes();
    }
    kwistelaar::html_verslag verslag;
    std::string uit;
    if (d.bytes().size() <= stukgrootte) {
        py::gil_scoped_release los;
        uit = kwistelaar::afbreken_html(d.bytes(), o, verslag);
    } else {
        const auto taak = html_op_de_achtergrond(d.bytes(), o, a.lijst);
        uit = std::move(taak->uit);
        verslag = std::move(taak->verslag);
    }
    switch (verslag.soort) {
        case kwistelaar::html_afloop::afgebroken: break;
        case kwistelaar::html_afloop::te_groot:
            gooi(PyExc_ValueError,
                 "afbreken_html(): the document is too large: " + std::to_string(d.bytes().size()) +
                     " bytes in UTF-8, and " +
                     (verslag.xml ? std::string("less than 2 GiB are read as XML")
                                  : "at most " + std::to_string(kwistelaar::grootste_html_document) +
                                        " are read as HTML, past which its parser would stop the interpreter"));
        case kwistelaar::html_afloop::te_zwaar:
            gooi(PyExc_ValueError,
                 "afbreken_html(): the document is too heavy to parse: it took the parser too long or more memory "
                 "than there was (elements nested tens of thousands deep do)");
        case kwistelaar::html_afloop::onbekende_codering:
            gooi(PyExc_ValueError, "afbreken_html(): the document declares the encoding " +
                                       zichtbaar(verslag.codering) +
                                       ", which is not read; a str is Unicode: declare utf-8, or leave the "
                                       "declaration out");
        case kwistelaar::html_afloop::niet_welgevormd:
            gooi(PyExc_ValueError,
                 "afbreken_html(): the document is read as XML and is not well-formed: " + verslag.melding + " (line " +
                     std::to_string(verslag.regel) + ", column " + std::to_string(verslag.kolom) + ")");
        case kwistelaar::html_afloop::zip_archief:
            gooi(PyExc_ValueError, "afbreken_html(): the document is a zip archive, such as an EPUB, not HTML");
        case kwistelaar::html_afloop::geen_geheugen:
            gooi(PyExc_MemoryError, "afbreken_html(): the parser ran out of memory");
    }
    // A str is Unicode already: a document that declares an 8-bit encoding
    // would have its text read as that encoding.
    if (verslag.codering != "utf-8") {
        gooi(PyExc_ValueError, "afbreken_html(): the document declares the encoding " + zichtbaar(verslag.codering) +
                                   ", but a str is Unicode; declare utf-8, or leave the declaration out");
    }
    return van_utf8(uit);
}

}  // namespace

PYBIND11_MODULE(_kwistelaar, m) {
    // The docstrings are in kwistelaar/__init__.pyi, which the package
    // gives to its own functions and methods at import.
    py::options opties;
    opties.disable_function_signatures();
    m.attr("__version__") = KWISTELAAR_VERSIE;
    m.attr("_grootste_html_document") = kwistelaar::grootste_html_document;
    // The separators where none is given, the library's: for one word and
    // for running text.
    m.attr("_scheiding_woord") = std::string(kwistelaar::standaard_woord.scheiding);
    m.attr("_scheiding_tekst") = std::string(kwistelaar::standaard_tekst.scheiding);
    // A name or value from outside as a message shows it, escaped as afbreek
    // escapes it, so that python -m kwistelaar says the same.
    m.def("_flesch_douma", [](double woorden, double zinnen, double lettergrepen) -> py::object {
        const std::optional<double> score = kwistelaar::flesch_douma(woorden, zinnen, lettergrepen);
        return score ? py::object(py::float_(*score)) : py::none();
    });
    m.def("_ontsnapt", [](py::bytes tekst) { return py::str(kwistelaar::ontsnapt(std::string_view(tekst))); });
    // python -m kwistelaar is the command afbreek itself, run on these
    // descriptors under the name `programma`: its options, checks, safe
    // rewriting and messages have one owner, cli/. As the process's own
    // command (`proces`), a signal also removes a temporary file first, as
    // afbreek's main does.
    m.def("_afbreek",
          [](const py::list& argumenten, const std::string& programma, int in, int uit, int fout, bool proces) {
              std::vector<std::string> a{programma};
              for (const py::handle x : argumenten) a.push_back(x.cast<std::string>());
              std::vector<char*> argv;
              for (std::string& x : a) argv.push_back(x.data());
              argv.push_back(nullptr);
              std::array<std::FILE*, 3> stromen{};
              const std::array<int, 3> fds{in, uit, fout};
              for (std::size_t k = 0; k < 3; ++k) {
                  const int kopie = dup(fds[k]);
                  stromen[k] = kopie < 0 ? nullptr : fdopen(kopie, k == 0 ? "rb" : "wb");
                  if (stromen[k] == nullptr) {
                      if (kopie >= 0) close(kopie);
                      for (std::size_t j = 0; j < k; ++j) std::fclose(stromen[j]);
                      throw std::system_error(errno, std::generic_category(), "descriptor " + std::to_string(fds[k]));
                  }
              }
              // As main has them: output in large blocks, messages at once.
              std::setvbuf(stromen[1], nullptr, _IOFBF, std::size_t{1} << 16);
              std::setvbuf(stromen[2], nullptr, _IONBF, 0);
              int status = kwistelaar::cli::status_fout;
              {
                  py::gil_scoped_release zonder_gil;
                  if (proces) kwistelaar::cli::ruim_op_bij_signaal();
                  status = kwistelaar::cli::voer_uit(static_cast<int>(a.size()), argv.data(), stromen[0], stromen[1],
                                                     stromen[2], programma);
                  for (std::FILE* f : stromen) std::fclose(f);
              }
              return status;
          });

    py::class_<afbreker>(m, "_Afbreker")
        .def(py::init([](py::handle left, py::handle right, py::handle hoofdletters, py::handle uitzonderingen,
                         py::handle bron, py::handle regels, py::handle soorten) {
                 afbreker a;
                 a.links = minimum(left, "left");
                 a.rechts = minimum(right, "right");
                 a.hoofdletters = hoofdletters.cast<bool>();
                 a.regels = regels_van(regels);
                 a.soorten = soorten_van(soorten);
                 if (!uitzonderingen.is_none()) {
                     eis_str(uitzonderingen, "Afbreker()", "exceptions text");
                     eis_str(bron, "Afbreker()", "exceptions source");
                     const utf8 tekst(uitzonderingen);
                     const utf8 naam(bron);
                     auto lijst = std::make_shared<kwistelaar::uitzonderingen>();
                     try {
                         lijst->lees_tekst(tekst.bytes(), naam.bytes());
                     } catch (const kwistelaar::uitzonderingsfout& f) {
                         gooi(PyExc_ValueError, f.what());
                     }
                     a.lijst = std::move(lijst);
                 }
                 return a;
             }),
             py::arg("left") = 2, py::arg("right") = 2, py::arg("hoofdletters") = false,
             py::arg("exceptions_text") = py::none(), py::arg("exceptions_source") = py::none(),
             py::arg("regels") = py::none(), py::arg("soorten") = py::none())
        .def_property(
            "left", [](const afbreker& a) { return a.links; },
            [](afbreker& a, py::handle waarde) { a.links = minimum(waarde, "left"); })
        .def_property(
            "right", [](const afbreker& a) { return a.rechts; },
            [](afbreker& a, py::handle waarde) { a.rechts = minimum(waarde, "right"); })
        .def_property(
            "hoofdletters", [](const afbreker& a) { return a.hoofdletters; },
            [](afbreker& a, bool waarde) { a.hoofdletters = waarde; })
        .def_property(
            "regels", [](const afbreker& a) { return naam_van_regels(a.regels); },
            [](afbreker& a, py::handle waarde) { a.regels = regels_van(waarde); })
        .def_property(
            "soorten", [](const afbreker& a) { return namen_van_soorten(a.soorten); },
            [](afbreker& a, py::handle waarde) { a.soorten = soorten_van(waarde); })
        .def(
            "positions",
            [](const afbreker& eigen, py::handle word) {
                const afbreker a = eigen;
                eis_str(word, "Afbreker.positions()", "word");
                const utf8 w(word);
                std::vector<Py_ssize_t> tekens;
                {
                    py::gil_scoped_release los;
                    werk& wk = eigen_werk;
                    token_breuken(w.bytes(), a, wk);
                    naar_tekens(w.bytes(), w.ascii(), wk.breuken, tekens);
                }
                return als_lijst(tekens);
            },
            py::arg("word"))
        .def(
            "breeksoorten",
            [](const afbreker& eigen, py::handle word) {
                const afbreker a = eigen;
                eis_str(word, "Afbreker.breeksoorten()", "word");
                const utf8 w(word);
                std::vector<Py_ssize_t> tekens;
                std::vector<kwistelaar::breeksoort> soorten;
                {
                    py::gil_scoped_release los;
                    werk& wk = eigen_werk;
                    token_breuken(w.bytes(), a, wk, true);
                    naar_tekens(w.bytes(), w.ascii(), wk.breuken, tekens);
                    soorten = wk.soorten;
                }
                py::list uit(tekens.size());
                for (std::size_t i = 0; i < tekens.size(); ++i)
                    uit[i] = py::make_tuple(tekens[i], py::str(std::string(kwistelaar::naam_van(soorten[i]))));
                return uit;
            },
            py::arg("word"))
        .def(
            "inserted",
            [](const afbreker& eigen, py::handle word, py::handle hyphen) -> py::object {
                const afbreker a = eigen;
                eis_str(word, "Afbreker.inserted()", "word");
                eis_str(hyphen, "Afbreker.inserted()", "hyphen");
                const utf8 w(word);
                const utf8 streep(hyphen);
                std::vector<std::size_t> breuken;
                {
                    py::gil_scoped_release los;
                    werk& wk = eigen_werk;
                    token_breuken(w.bytes(), a, wk);
                    breuken = wk.breuken;
                }
                return ingevoegd(word, w.bytes(), breuken, streep.bytes());
            },
            py::arg("word"), py::arg("hyphen") = std::string(kwistelaar::standaard_woord.scheiding))
        .def(
            "lettergrepen",
            [](const afbreker& eigen, py::handle word) -> py::object {
                const afbreker a = eigen;
                eis_str(word, "Afbreker.lettergrepen()", "word");
                const utf8 w(word);
                kwistelaar::grepen g;
                std::vector<Py_ssize_t> snedes;
                {
                    py::gil_scoped_release los;
                    token_grepen(w.bytes(), a, g);
                    naar_tekens(w.bytes(), w.ascii(), g.snedes, snedes);
                }
                return lettergrepen_van(word, g, snedes);
            },
            py::arg("word"))
        .def(
            "tel_lettergrepen",
            [](const afbreker& eigen, py::handle word, bool schatten) -> py::object {
                const afbreker a = eigen;
                eis_str(word, "Afbreker.tel_lettergrepen()", "word");
                const utf8 w(word);
                kwistelaar::grepen g;
                {
                    py::gil_scoped_release los;
                    token_grepen(w.bytes(), a, g);
                }
                if (g.geschat && !schatten) return py::none();
                return py::int_(g.aantal);
            },
            py::arg("word"), py::arg("schatten") = true)
        .def(
            "afloop",
            [](const afbreker& eigen, py::handle word) {
                const afbreker a = eigen;
                eis_str(word, "Afbreker.afloop()", "word");
                const utf8 w(word);
                kwistelaar::grepen g;
                {
                    py::gil_scoped_release los;
                    token_grepen(w.bytes(), a, g);
                }
                return afloopnaam(g.soort);
            },
            py::arg("word"))
        .def("_per_woord",
             [](const afbreker& eigen, const std::string& naam, py::handle woorden, py::handle hyphen, bool schatten) {
                 wat w;
                 if (naam == "positions") {
                     w = wat::positions;
                 } else if (naam == "inserted") {
                     w = wat::inserted;
                 } else if (naam == "lettergrepen") {
                     w = wat::lettergrepen;
                 } else if (naam == "tel_lettergrepen") {
                     w = wat::tel_lettergrepen;
                 } else if (naam == "afloop") {
                     w = wat::afloop;
                 } else {
                     gooi(PyExc_ValueError, "per_woord(): no method " + zichtbaar(naam) +
                                                "; one of 'positions', 'inserted', 'lettergrepen', "
                                                "'tel_lettergrepen', 'afloop'");
                 }
                 return per_woord(eigen, w, woorden, hyphen, schatten);
             })
        .def("_leesbaarheid", &leesbaarheid)
        // For python -m kwistelaar: a word as afbreek writes it, and a
        // document as bytes in whatever encoding it declares.
        .def("_schrijf_deling",
             [](const afbreker& eigen, py::bytes woord, py::bytes scheiding, py::handle left, py::handle right) {
                 const afbreker a = eigen;
                 kwistelaar::opties o;
                 o.uitzonderingen = a.lijst.get();
                 if (!left.is_none()) o.min_links = minimum(left, "left");
                 if (!right.is_none()) o.min_rechts = minimum(right, "right");
                 const std::string w = woord;
                 const std::string streep = scheiding;
                 o.scheiding = streep;
                 std::string uit;
                 kwistelaar::afloop soort;
                 {
                     py::gil_scoped_release los;
                     soort = kwistelaar::schrijf_deling(w, uit, o);
                 }
                 return py::make_tuple(afloopnaam(soort), py::bytes(uit));
             })
        .def("_afbreken_html_bytes",
             [](const afbreker& eigen, py::bytes document, py::handle scheiding) {
                 const afbreker a = eigen;
                 kwistelaar::opties o = opties_van(a);
                 std::string streep;
                 if (!scheiding.is_none()) {
                     streep = scheiding.cast<std::string>();
                     o.scheiding = streep;
                 }
                 const std::string_view d = document;
                 kwistelaar::html_verslag verslag;
                 std::string uit;
                 {
                     py::gil_scoped_release los;
                     uit = kwistelaar::afbreken_html(d, o, verslag);
                 }
                 if (verslag.soort == kwistelaar::html_afloop::geen_geheugen) throw std::bad_alloc();
                 return py::make_tuple(py::bytes(uit), py::str(std::string(kwistelaar::naam_van(verslag.soort))),
                                       py::bytes(verslag.codering), py::str(verslag.melding), verslag.regel,
                                       verslag.kolom);
             })
        .def("afbreken", &afbreken, py::arg("text"),
             py::arg("hyphen") = std::string(kwistelaar::standaard_tekst.scheiding))
        .def("afbreken_html", &afbreken_html, py::arg("document"), py::arg("hyphen") = py::none());
}
