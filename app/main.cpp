#include "afbreek_form.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

bool gezet(const char* naam) {
    const char* waarde = std::getenv(naam);
    return waarde != nullptr && *waarde != '\0';
}

}  // namespace

int main(int argc, char* argv[]) {
    // Without any of these Qt would print several lines about plugins and
    // abort; one plain line says what is wrong.
    if (!gezet("DISPLAY") && !gezet("WAYLAND_DISPLAY") && !gezet("QT_QPA_PLATFORM")) {
        std::fputs("kwistelaar: geen beeldscherm gevonden (DISPLAY is niet gezet); "
                   "start het programma in een grafische sessie.\n",
                   stderr);
        return 1;
    }

    QApplication toepassing(argc, argv);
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
