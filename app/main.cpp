#include "afbreek_form.h"

#include <QApplication>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#ifndef KWISTELAAR_VERSIE
#define KWISTELAAR_VERSIE "onbekend"
#endif

namespace {

constexpr std::string_view hulptekst =
    "Gebruik: kwistelaar [OPTIE]...\n"
    "Opent het venster van Kwistelaar, dat Nederlandse woorden afbreekt in\n"
    "lettergrepen, alleen volgens regels, zonder woordenboek.\n"
    "\n"
    "Typ een woord en druk op \"Breek af\", of zet de focus terug in het vak: het\n"
    "paneel eronder toont het woord afgebroken, zoals ra-men, of waarom dat niet\n"
    "kan. De tekst van het paneel kan met de muis worden geselecteerd en met\n"
    "Ctrl+C of het contextmenu worden gekopieerd.\n"
    "\n"
    "  -h, --help     deze hulp tonen en stoppen\n"
    "  -V, --version  de versie tonen en stoppen\n"
    "\n"
    "Verder neemt kwistelaar de opties van Qt aan, zoals -platform NAAM,\n"
    "-display SCHERM en -style STIJL. Het venster heeft een beeldscherm nodig;\n"
    "woorden afbreken zonder venster doet de opdracht afbreek.\n"
    "\n"
    "Afsluitwaarde:\n"
    "  0  het venster is gesloten\n"
    "  1  geen beeldscherm gevonden of bereikbaar\n"
    "  2  verkeerd gebruik, of een fout bij schrijven\n";

constexpr int status_fout = 2;

enum class verzoek { venster, hulp, versie };

// Read before Qt sees the arguments, so that neither answer needs a display.
// The first of the two decides, as in afbreek; "--" ends the options.
verzoek lees_verzoek(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") break;
        if (argument == "--help" || argument == "-h") return verzoek::hulp;
        if (argument == "--version" || argument == "-V") return verzoek::versie;
    }
    return verzoek::venster;
}

int schrijf(std::string_view tekst) {
    std::fwrite(tekst.data(), 1, tekst.size(), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "kwistelaar: schrijven mislukt: %s\n", std::strerror(errno));
        return status_fout;
    }
    return 0;
}

constexpr const char* geen_beeldscherm =
    "kwistelaar: geen beeldscherm gevonden (DISPLAY is niet gezet); "
    "start het programma in een grafische sessie.\n";

bool gezet(const char* naam) {
    const char* waarde = std::getenv(naam);
    return waarde != nullptr && *waarde != '\0';
}

// While the application connects to the display, Qt reports a display that
// does not answer in several lines and then aborts; one plain line says it.
QtMessageHandler vorige_melder = nullptr;
void meld_bij_opstarten(QtMsgType soort, const QMessageLogContext& context, const QString& tekst) {
    if (soort == QtFatalMsg) {
        std::fprintf(stderr,
                     "kwistelaar: het beeldscherm %s is niet bereikbaar; start het programma in een "
                     "grafische sessie.\n",
                     gezet("DISPLAY") ? std::getenv("DISPLAY") : "");
        std::_Exit(1);
    }
    if (context.category != nullptr && std::strncmp(context.category, "qt.qpa", 6) == 0) return;
    vorige_melder(soort, context, tekst);
}

}  // namespace

int main(int argc, char* argv[]) {
    switch (lees_verzoek(argc, argv)) {
        case verzoek::hulp: return schrijf(hulptekst);
        case verzoek::versie: return schrijf("kwistelaar (Kwistelaar) " KWISTELAAR_VERSIE "\n");
        case verzoek::venster: break;
    }

    // Without any of these Qt would print several lines about plugins and
    // abort; one plain line says what is wrong.
    if (!gezet("DISPLAY") && !gezet("WAYLAND_DISPLAY") && !gezet("QT_QPA_PLATFORM")) {
        std::fputs(geen_beeldscherm, stderr);
        return 1;
    }

    vorige_melder = qInstallMessageHandler(meld_bij_opstarten);
    QApplication toepassing(argc, argv);
    qInstallMessageHandler(vorige_melder);
    // Qt has taken out the options it knows; one with two dashes that is
    // left is a mistake. Anything else stays ignored, as Qt leaves it.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") break;
        if (argument.substr(0, 2) == "--") {
            std::fprintf(stderr, "kwistelaar: ongeldige optie '%s'\n", argv[i]);
            std::fputs("Probeer 'kwistelaar --help' voor meer informatie.\n", stderr);
            return status_fout;
        }
    }
    // Lets a Wayland desktop match the window to kwistelaar.desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral("kwistelaar"));

    Tkwistel_form venster;
    venster.show();
    venster.activateWindow();

    const int status = toepassing.exec();
    return status;
}
