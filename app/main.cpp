#include "afbreek_form.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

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
        std::fprintf(stderr, "kwistelaar: het beeldscherm %s is niet bereikbaar; start het programma in een "
                             "grafische sessie.\n",
                     gezet("DISPLAY") ? std::getenv("DISPLAY") : "");
        std::_Exit(1);
    }
    if (context.category != nullptr && std::strncmp(context.category, "qt.qpa", 6) == 0) return;
    vorige_melder(soort, context, tekst);
}

}  // namespace

int main(int argc, char* argv[]) {
    // Without any of these Qt would print several lines about plugins and
    // abort; one plain line says what is wrong.
    if (!gezet("DISPLAY") && !gezet("WAYLAND_DISPLAY") && !gezet("QT_QPA_PLATFORM")) {
        std::fputs(geen_beeldscherm, stderr);
        return 1;
    }

    vorige_melder = qInstallMessageHandler(meld_bij_opstarten);
    QApplication toepassing(argc, argv);
    qInstallMessageHandler(vorige_melder);
    // Lets a Wayland desktop match the window to kwistelaar.desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral("kwistelaar"));

    Tkwistel_form venster;
    kwistel_form = &venster;
    venster.show();
    venster.activateWindow();

    const int status = toepassing.exec();
    kwistel_form = nullptr;
    return status;
}
