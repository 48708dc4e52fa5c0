#include "afbreek_form.h"

#include "ui_afbreek_form.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QString>

#include "kwistelaar/afbreken.h"
#include "kwistelaar/meldingen.h"

#include <string>
#include <string_view>

namespace {

void kopieer(const QString& tekst) {
    if (!tekst.isEmpty()) QApplication::clipboard()->setText(tekst);
}

}  // namespace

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

    // The panel's text can be selected with the mouse and copied, while the
    // keyboard focus stays in the box: the panel taking the focus would divide
    // the word again when it came back, and would put the panel in the Tab
    // order. Selectable text gives a label ClickFocus, so the policy follows.
    uitvoer_paneel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    uitvoer_paneel->setFocusPolicy(Qt::NoFocus);
    uitvoer_paneel->installEventFilter(this);
    // One selection at a time, the latest: Ctrl+C in the box copies the box's
    // selection if it has one, and the panel's otherwise (see eventFilter).
    connect(invoer_vak, &QLineEdit::selectionChanged, this, [this] {
        if (invoer_vak->hasSelectedText()) uitvoer_paneel->setSelection(0, 0);
    });
    // Ctrl+C for the panel's selection while the button has the focus; in
    // the box, which takes the key itself, the filter copies it.
    auto* kopieer_actie = new QAction(this);
    kopieer_actie->setShortcut(QKeySequence::Copy);
    kopieer_actie->setShortcutContext(Qt::WindowShortcut);
    connect(kopieer_actie, &QAction::triggered, this, [this] { kopieer(uitvoer_paneel->selectedText()); });
    addAction(kopieer_actie);

    // The picture that app/ installs as the desktop's icon `kwistelaar`.
    setWindowIcon(QIcon(QStringLiteral(":/kwistelaar/kwistelaar.svg")));
    werk_tooltip_bij();
}

bool Tkwistel_form::eventFilter(QObject* doel, QEvent* gebeurtenis) {
    if (doel == invoer_vak) {
        if (gebeurtenis->type() == QEvent::FocusIn) {
            invoer_vakEnter();
        } else if (gebeurtenis->type() == QEvent::KeyPress) {
            // The box takes Ctrl+C even with nothing selected, so the panel's
            // selection is copied here, before the box sees the key.
            const auto* toets = static_cast<QKeyEvent*>(gebeurtenis);
            if (toets->matches(QKeySequence::Copy) && !invoer_vak->hasSelectedText() &&
                uitvoer_paneel->hasSelectedText()) {
                kopieer(uitvoer_paneel->selectedText());
                return true;
            }
        }
    } else if (doel == uitvoer_paneel) {
        switch (gebeurtenis->type()) {
            case QEvent::MouseButtonRelease:
                // A selection made with the mouse in the panel is now the one.
                if (static_cast<QMouseEvent*>(gebeurtenis)->button() == Qt::LeftButton &&
                    uitvoer_paneel->hasSelectedText()) {
                    invoer_vak->deselect();
                }
                break;
            case QEvent::ContextMenu:
                toon_paneelmenu(static_cast<QContextMenuEvent*>(gebeurtenis)->globalPos());
                return true;
            // Also just before a tooltip is shown, whoever changed the caption.
            case QEvent::Resize:
            case QEvent::ToolTip: werk_tooltip_bij(); break;
            case QEvent::FontChange:
            case QEvent::StyleChange:
                // The label measures its text anew only once it has seen the change.
                QMetaObject::invokeMethod(this, &Tkwistel_form::werk_tooltip_bij, Qt::QueuedConnection);
                break;
            default: break;
        }
    }
    // The box still handles its own focus-in: cursor, selection, input method.
    return QWidget::eventFilter(doel, gebeurtenis);
}

void Tkwistel_form::werk_tooltip_bij() {
    // The label's size hint is its caption's width with the frame and indent.
    const bool past = uitvoer_paneel->sizeHint().width() <= uitvoer_paneel->width();
    // Plain text: the caption is letters, hyphens, blanks and punctuation.
    // Qt wraps a tooltip wider than the screen, after a hyphen too.
    uitvoer_paneel->setToolTip(past ? QString() : uitvoer_paneel->text());
}

void Tkwistel_form::toon_paneelmenu(const QPoint& plaats) {
    // Closing the menu gives the focus back to the box, which divides its
    // word again before the chosen action runs; so the copy takes the
    // selection as it was when the menu opened.
    const QString selectie = uitvoer_paneel->selectedText();
    auto* menu = new QMenu(uitvoer_paneel);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* kopieer_keuze = menu->addAction(QStringLiteral("&Kopi\u00ebren"));
    kopieer_keuze->setShortcut(QKeySequence::Copy);
    kopieer_keuze->setShortcutContext(Qt::WidgetShortcut);
    kopieer_keuze->setEnabled(!selectie.isEmpty());
    connect(kopieer_keuze, &QAction::triggered, this, [selectie] { kopieer(selectie); });
    QAction* alles = menu->addAction(QStringLiteral("Alles &selecteren"));
    alles->setEnabled(!uitvoer_paneel->text().isEmpty());
    connect(alles, &QAction::triggered, this, &Tkwistel_form::selecteer_paneel);
    menu->popup(plaats);
}

void Tkwistel_form::selecteer_paneel() {
    uitvoer_paneel->setSelection(0, static_cast<int>(uitvoer_paneel->text().size()));
    invoer_vak->deselect();
}

void Tkwistel_form::breek_invoer_af() {
    const QByteArray utf8 = invoer_vak->text().toUtf8();
    std::string deling;
    const kwistelaar::afloop afloop =
        kwistelaar::schrijf_deling(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), deling);
    const std::string opschrift = afloop == kwistelaar::afloop::afgebroken
                                      ? std::string(kwistelaar::voorvoegsel_afgebroken) + deling
                                      : std::string(kwistelaar::melding_van(afloop));
    uitvoer_paneel->setText(QString::fromUtf8(opschrift.data(), static_cast<qsizetype>(opschrift.size())));
    werk_tooltip_bij();
}
