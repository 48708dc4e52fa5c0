#include "afbreek_form.h"

#include "ui_afbreek_form.h"

#include <QByteArray>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <kwistelaar/afbreken.h>
#include <kwistelaar/meldingen.h>

#include <string>
#include <string_view>

Tkwistel_form* kwistel_form = nullptr;

Tkwistel_form::Tkwistel_form(QWidget* ouder) : QWidget(ouder) {
    // The generated class is only a set of pointers to children that this
    // widget owns, so it need not outlive the constructor.
    Ui::Tkwistel_form ontwerp;
    ontwerp.setupUi(this);
    afbreek_knop = ontwerp.afbreek_knop;
    invoer_vak = ontwerp.invoer_vak;
    uitvoer_paneel = ontwerp.uitvoer_paneel;

    // setupUi only sizes a top-level form; its place on the screen is set here.
    setGeometry(66, 180, 337, 74);
    invoer_vak->setFocus();

    // The box answers on every way the focus can reach it: a click, Tab or
    // Shift+Tab, and the window becoming active, at start-up or later. Qt has
    // no signal for that, and FocusIn is the one event all of these send, so a
    // filter on it is simpler than a QLineEdit subclass that would have to be
    // promoted in the form.
    invoer_vak->installEventFilter(this);
    connect(afbreek_knop, &QPushButton::clicked, this, &Tkwistel_form::afbreek_knopClick);
}

bool Tkwistel_form::eventFilter(QObject* doel, QEvent* gebeurtenis) {
    if (doel == invoer_vak && gebeurtenis->type() == QEvent::FocusIn) {
        invoer_vakEnter();
    }
    // The box still handles its own focus-in: cursor, selection, input method.
    return QWidget::eventFilter(doel, gebeurtenis);
}

void Tkwistel_form::afbreek_knopClick() {
    breek_invoer_af();
}

void Tkwistel_form::invoer_vakEnter() {
    breek_invoer_af();
}

void Tkwistel_form::breek_invoer_af() {
    const QByteArray utf8 = invoer_vak->text().toUtf8();
    std::string deling;
    const kwistelaar::afloop afloop = kwistelaar::schrijf_deling(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), deling);
    const std::string opschrift = afloop == kwistelaar::afloop::afgebroken
                                      ? std::string(kwistelaar::voorvoegsel_afgebroken) + deling
                                      : std::string(kwistelaar::melding_van(afloop));
    uitvoer_paneel->setText(QString::fromLatin1(opschrift.data(), static_cast<qsizetype>(opschrift.size())));
}
