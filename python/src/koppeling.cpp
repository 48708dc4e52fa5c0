// The extension kwistelaar._kwistelaar: the public library seen from Python.
// Everything that touches the engine is here, in C++, so that the GIL can be
// let go while a word or text is divided; the package around it (kwistelaar/)
// adds what is plain Python.
#include <pybind11/pybind11.h>

#include <array>
#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "kwistelaar/afbreken.h"

namespace py = pybind11;

namespace {

// What an Afbreker keeps. The minimums are read under the GIL and copied
// before the GIL is let go, so a thread that sets left or right races with
// no one.
struct afbreker {
    std::size_t links = 2;
    std::size_t rechts = 2;
    // Read once, then shared read-only by every thread that uses this one.
    std::shared_ptr<const kwistelaar::uitzonderingen> lijst;
};

// What the text calls take from an Afbreker: its minimums and its list.
kwistelaar::opties opties_van(const afbreker& a) {
    kwistelaar::opties o;
    o.min_links = a.links;
    o.min_rechts = a.rechts;
    o.uitzonderingen = a.lijst.get();
    return o;
}

[[noreturn]] void gooi(PyObject* soort, const std::string& boodschap) {
    PyErr_SetString(soort, boodschap.c_str());
    throw py::error_already_set();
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
    explicit utf8(py::handle s) {
        PyObject* p = s.ptr();
#if PY_VERSION_HEX < 0x030C0000  // every str is ready from 3.12 on
        if (PyUnicode_READY(p) != 0) throw py::error_already_set();
#endif
        if (PyUnicode_IS_ASCII(p)) {
            bytes_ = {static_cast<const char*>(PyUnicode_DATA(p)), static_cast<std::size_t>(PyUnicode_GET_LENGTH(p))};
            ascii_ = true;
            return;
        }
        PyObject* b = PyUnicode_AsUTF8String(p);
        if (b == nullptr) {
            PyErr_Clear();
            b = PyUnicode_AsEncodedString(p, "utf-8", "surrogatepass");
            if (b == nullptr) throw py::error_already_set();
        }
        houder_ = py::reinterpret_steal<py::object>(b);
        bytes_ = {PyBytes_AS_STRING(b), static_cast<std::size_t>(PyBytes_GET_SIZE(b))};
    }

    std::string_view bytes() const { return bytes_; }
    bool ascii() const { return ascii_; }

private:
    std::string_view bytes_;
    bool ascii_ = false;
    py::object houder_;  // keeps the encoded bytes alive
};

py::str van_utf8(std::string_view s) {
    PyObject* p = PyUnicode_DecodeUTF8(s.data(), static_cast<Py_ssize_t>(s.size()), "surrogatepass");
    if (p == nullptr) throw py::error_already_set();
    return py::reinterpret_steal<py::str>(p);
}

// The breaks of a word as offsets in Python characters (code points), next
// to the library's byte offsets.
struct breuken {
    kwistelaar::afloop soort = kwistelaar::afloop::onregelmatig;
    std::size_t aantal = 0;
    std::array<std::size_t, kwistelaar::breekpunten::max_aantal> bytes{};
    std::array<Py_ssize_t, kwistelaar::breekpunten::max_aantal> tekens{};
};

bool vervolgbyte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

breuken breek(const utf8& woord, std::size_t links, std::size_t rechts, const kwistelaar::uitzonderingen* lijst) {
    kwistelaar::opties o;
    o.min_links = links;
    o.min_rechts = rechts;
    o.uitzonderingen = lijst;
    kwistelaar::breekpunten b;
    {
        py::gil_scoped_release los;
        b = kwistelaar::afbreekpunten(woord.bytes(), o);
    }
    breuken uit;
    uit.soort = b.soort;
    const std::string_view w = woord.bytes();
    // A code point starts at every byte that does not continue one, so the
    // characters before a break are the bytes before it that start one. The
    // library never breaks inside a code point; a break that did would have
    // no offset in Python, and is left out rather than misplaced.
    std::size_t byte = 0;
    Py_ssize_t teken = 0;
    for (const std::size_t plaats : b) {
        if (plaats >= w.size() || vervolgbyte(w[plaats])) continue;
        if (woord.ascii()) {
            teken = static_cast<Py_ssize_t>(plaats);
        } else {
            for (; byte < plaats; ++byte) teken += vervolgbyte(w[byte]) ? 0 : 1;
        }
        uit.bytes[uit.aantal] = plaats;
        uit.tekens[uit.aantal] = teken;
        ++uit.aantal;
    }
    return uit;
}

// A minimum from Python: any int of 0 or more; one too large for the
// library is as good as the largest it takes, since no word is that long.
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
        return std::numeric_limits<std::size_t>::max();
    }
    return n;
}

const char* naam_van(kwistelaar::afloop a) {
    switch (a) {
        case kwistelaar::afloop::afgebroken: return "afgebroken";
        case kwistelaar::afloop::onregelmatig: return "onregelmatig";
        case kwistelaar::afloop::te_lang: return "te_lang";
    }
    return "onregelmatig";
}

constexpr const char* zacht_afbreekstreepje = "\u00ad";

}  // namespace

PYBIND11_MODULE(_kwistelaar, m) {
    m.doc() = "The C++ side of the kwistelaar package: use kwistelaar, not this module.";
    // The arguments are taken as any object and checked here, for a clearer
    // TypeError than pybind11's; the signatures in the docstrings say str.
    py::options opties;
    opties.disable_function_signatures();
    m.attr("__version__") = KWISTELAAR_VERSIE;

    py::class_<afbreker>(m, "_Afbreker", "The part of kwistelaar.Afbreker that calls libkwistelaar.")
        .def(py::init([](py::handle left, py::handle right, py::handle uitzonderingen, py::handle bron) {
                 afbreker a;
                 a.links = minimum(left, "left");
                 a.rechts = minimum(right, "right");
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
             py::arg("left") = 2, py::arg("right") = 2, py::arg("exceptions_text") = py::none(),
             py::arg("exceptions_source") = py::none())
        .def_property(
            "left", [](const afbreker& a) { return a.links; },
            [](afbreker& a, py::handle waarde) { a.links = minimum(waarde, "left"); },
            "left: int\n\nThe least number of characters before the first break (a letter with its combining marks, "
            "and ĳ, "
            "count as one).")
        .def_property(
            "right", [](const afbreker& a) { return a.rechts; },
            [](afbreker& a, py::handle waarde) { a.rechts = minimum(waarde, "right"); },
            "right: int\n\nThe least number of characters after the last break.")
        .def(
            "positions",
            [](const afbreker& a, py::handle word) {
                eis_str(word, "Afbreker.positions()", "word");
                const utf8 w(word);
                const breuken b = breek(w, a.links, a.rechts, a.lijst.get());
                py::list uit(b.aantal);
                for (std::size_t i = 0; i < b.aantal; ++i) uit[i] = py::int_(b.tekens[i]);
                return uit;
            },
            py::arg("word"),
            "positions(word: str) -> list[int]\n\nThe offsets in word, in characters of the str, where it may be "
            "broken, ascending; left and right "
            "applied. Empty when the word has no division.")
        .def(
            "inserted",
            [](const afbreker& a, py::handle word, py::handle hyphen) -> py::object {
                eis_str(word, "Afbreker.inserted()", "word");
                eis_str(hyphen, "Afbreker.inserted()", "hyphen");
                const utf8 w(word);
                const breuken b = breek(w, a.links, a.rechts, a.lijst.get());
                if (b.aantal == 0) return py::reinterpret_borrow<py::object>(word);
                const utf8 streep(hyphen);
                const std::string_view bytes = w.bytes();
                std::string uit;
                uit.reserve(bytes.size() + b.aantal * streep.bytes().size());
                std::size_t vorige = 0;
                for (std::size_t i = 0; i < b.aantal; ++i) {
                    uit.append(bytes.substr(vorige, b.bytes[i] - vorige));
                    uit.append(streep.bytes());
                    vorige = b.bytes[i];
                }
                uit.append(bytes.substr(vorige));
                return van_utf8(uit);
            },
            py::arg("word"), py::arg("hyphen") = "-",
            "inserted(word: str, hyphen: str = '-') -> str\n\nThe word with hyphen at every break, left and right "
            "applied: 'lettergrepen' gives "
            "'let-ter-gre-pen'.")
        .def(
            "lettergrepen",
            [](const afbreker& a, py::handle word) -> py::object {
                eis_str(word, "Afbreker.lettergrepen()", "word");
                const utf8 w(word);
                const breuken b = breek(w, 1, 1, a.lijst.get());
                if (b.soort != kwistelaar::afloop::afgebroken) return py::none();
                const Py_ssize_t lengte = PyUnicode_GET_LENGTH(word.ptr());
                // The library takes the empty word for divided: into no syllables.
                if (lengte == 0) return py::list();
                py::list uit(b.aantal + 1);
                Py_ssize_t vorige = 0;
                for (std::size_t i = 0; i <= b.aantal; ++i) {
                    const Py_ssize_t tot = i < b.aantal ? b.tekens[i] : lengte;
                    PyObject* greep = PyUnicode_Substring(word.ptr(), vorige, tot);
                    if (greep == nullptr) throw py::error_already_set();
                    uit[i] = py::reinterpret_steal<py::object>(greep);
                    vorige = tot;
                }
                return uit;
            },
            py::arg("word"),
            "lettergrepen(word: str) -> list[str] | None\n\nThe syllables of word in its own spelling, without "
            "minimums: 'Zeeën' gives ['Zee', 'ën'], 'ramp' "
            "gives ['ramp']. None when the word has no division (see afloop).")
        .def(
            "afloop",
            [](const afbreker& a, py::handle word) {
                eis_str(word, "Afbreker.afloop()", "word");
                const utf8 w(word);
                return py::str(naam_van(breek(w, 1, 1, a.lijst.get()).soort));
            },
            py::arg("word"),
            "afloop(word: str) -> str\n\nWhat becomes of word: 'afgebroken' (divided, perhaps into one syllable), "
            "'onregelmatig' (spelt "
            "against the rules of Dutch syllables, or with a character they do not know, such as café or 2de) or "
            "'te_lang' (more than 255 characters, or more than 126 letters and units such as ch, ij, oe).")
        .def(
            "afbreken",
            [](const afbreker& a, py::handle text, py::handle hyphen) {
                eis_str(text, "Afbreker.afbreken()", "text");
                eis_str(hyphen, "Afbreker.afbreken()", "hyphen");
                const utf8 t(text);
                const utf8 streep(hyphen);
                kwistelaar::opties o = opties_van(a);
                o.scheiding = streep.bytes();
                std::string uit;
                {
                    py::gil_scoped_release los;
                    uit = kwistelaar::afbreken(t.bytes(), o);
                }
                return van_utf8(uit);
            },
            py::arg("text"), py::arg("hyphen") = zacht_afbreekstreepje,
            "afbreken(text: str, hyphen: str = '\\u00ad') -> str\n\nRunning text with hyphen (by default the soft "
            "hyphen U+00AD) at every break of every word, left and "
            "right applied, as `afbreek --text` does; everything else stays as it was.")
        .def(
            "afbreken_html",
            [](const afbreker& a, py::handle document) -> py::str {
                eis_str(document, "Afbreker.afbreken_html()", "document");
                const utf8 d(document);
                const kwistelaar::opties o = opties_van(a);
                kwistelaar::html_verslag verslag;
                std::string uit;
                {
                    py::gil_scoped_release los;
                    uit = kwistelaar::afbreken_html(d.bytes(), o, verslag);
                }
                // A str is Unicode already: a document that declares an 8-bit
                // encoding would have its text read as that encoding.
                if (verslag.codering != "utf-8") {
                    gooi(PyExc_ValueError, "afbreken_html(): the document declares the encoding " + verslag.codering +
                                               ", but a str is Unicode; declare utf-8, or leave the declaration out");
                }
                return van_utf8(uit);
            },
            py::arg("document"),
            "afbreken_html(document: str) -> str\n\nAn HTML document with soft hyphens at the breaks of the words in "
            "its text, as `afbreek --html` "
            "does.");
}
