// The window driven as a person would: keys, clicks and focus on a real X
// server (the test runs under xvfb-run, which has no window manager).
#include "afbreek_form.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFont>
#include <QHelpEvent>
#include <QIcon>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QToolTip>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Readable failure messages for the Qt values compared below.
void PrintTo(const QString& tekst, std::ostream* uit) { *uit << '"' << tekst.toStdString() << '"'; }
void PrintTo(const QRect& r, std::ostream* uit) {
    *uit << '(' << r.x() << ", " << r.y() << ' ' << r.width() << 'x' << r.height() << ')';
}

namespace {

const QString leeg_resultaat = QStringLiteral("Afgebroken: ");

QString herhaal(const QString& stuk, int keer) {
    QString uit;
    for (int i = 0; i < keer; ++i) {
        uit += stuk;
    }
    return uit;
}

// QTest::keyClicks knows only the ASCII keys. Other characters (ë, ĳ, a
// combining diaeresis) arrive as an input method or compose key commits them.
void typ(QWidget* doel, const QString& tekst) {
    for (const QChar teken : tekst) {
        if (teken.unicode() < 0x80) {
            QTest::keyClicks(doel, QString(teken));
        } else {
            QInputMethodEvent invoer;
            invoer.setCommitString(QString(teken));
            QApplication::sendEvent(doel, &invoer);
        }
    }
}

// Without a window manager no window is activated by itself, but the X
// server hands the keyboard focus to whichever window asks for it, so
// activateWindow followed by a wait for the activation is dependable.
[[nodiscard]] bool activeer(QWidget* venster) {
    venster->activateWindow();
    return QTest::qWaitForWindowActive(venster);
}

class Venster : public ::testing::Test {
public:
    void SetUp() override {
        venster = std::make_unique<Tkwistel_form>();
        venster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
        ASSERT_TRUE(activeer(venster.get()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return venster->invoer_vak->hasFocus(); }));
    }

    void TearDown() override {
        ander.reset();
        venster.reset();
    }

    QString paneel() const { return venster->uitvoer_paneel->text(); }

    // Sends a key to whatever has the focus now, as the keyboard would.
    void toets(Qt::Key toets, Qt::KeyboardModifiers wijzigers = Qt::NoModifier) {
        QWidget* ontvanger = QApplication::focusWidget();
        ASSERT_NE(ontvanger, nullptr);
        QTest::keyClick(ontvanger, toets, wijzigers);
    }

    std::unique_ptr<Tkwistel_form> venster;
    // A second window to take the activation away, where a test needs one.
    std::unique_ptr<QWidget> ander;
};

TEST_F(Venster, OpstartZetFocusInHetVakEnLeegResultaat) {
    // The form's own text is "Afgebroken:"; the trailing blank shows that the
    // box's focus-in at start-up divided the empty text.
    EXPECT_EQ(paneel(), leeg_resultaat);
    EXPECT_EQ(QApplication::focusWidget(), venster->invoer_vak);
    EXPECT_EQ(QApplication::activeWindow(), venster.get());
}

TEST_F(Venster, TypenEnEnterBrekenNietsAf) {
    QTest::keyClicks(venster->invoer_vak, QStringLiteral("ramen"));
    EXPECT_EQ(paneel(), leeg_resultaat);

    toets(Qt::Key_Return);
    toets(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(paneel(), leeg_resultaat);
    EXPECT_EQ(venster->invoer_vak->text(), QStringLiteral("ramen"));
    EXPECT_EQ(QApplication::focusWidget(), venster->invoer_vak);
}

TEST_F(Venster, KnopBreektAfMetMuisEnSpatie) {
    QTest::keyClicks(venster->invoer_vak, QStringLiteral("ramen"));
    QTest::mouseClick(venster->afbreek_knop, Qt::LeftButton);
    EXPECT_EQ(paneel(), QStringLiteral("Afgebroken: ra-men"));

    // The click left the focus on the button, where Space presses it.
    ASSERT_EQ(QApplication::focusWidget(), venster->afbreek_knop);
    venster->invoer_vak->setText(QStringLiteral("draaien"));
    EXPECT_EQ(paneel(), QStringLiteral("Afgebroken: ra-men"));
    toets(Qt::Key_Space);
    EXPECT_EQ(paneel(), QStringLiteral("Afgebroken: draai-en"));
}

// A way to take the focus out of the box and one to bring it back.
struct Heen_en_terug {
    const char* naam;
    std::function<void(Venster&)> weg;
    std::function<void(Venster&)> terug;
};

void PrintTo(const Heen_en_terug& geval, std::ostream* uit) { *uit << geval.naam; }

class TerugInHetVak : public Venster, public ::testing::WithParamInterface<Heen_en_terug> {};

TEST_P(TerugInHetVak, BreektAfZonderKlik) {
    QTest::keyClicks(venster->invoer_vak, QStringLiteral("ramen"));

    GetParam().weg(*this);
    if (HasFatalFailure()) return;
    ASSERT_FALSE(venster->invoer_vak->hasFocus());
    EXPECT_EQ(paneel(), leeg_resultaat) << "leaving the box must divide nothing";

    GetParam().terug(*this);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(QTest::qWaitFor([this] { return venster->invoer_vak->hasFocus(); }));
    EXPECT_EQ(paneel(), QStringLiteral("Afgebroken: ra-men"));
}

void tab_naar_knop(Venster& t) {
    t.toets(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), t.venster->afbreek_knop);
}

INSTANTIATE_TEST_SUITE_P(
    Venster, TerugInHetVak,
    ::testing::Values(Heen_en_terug{"ShiftTab", tab_naar_knop,
                                    [](Venster& t) { t.toets(Qt::Key_Backtab, Qt::ShiftModifier); }},
                      // The panel takes no focus, so Tab from the button comes round to the box.
                      Heen_en_terug{"TabRond", tab_naar_knop, [](Venster& t) { t.toets(Qt::Key_Tab); }},
                      Heen_en_terug{"KlikInHetVak", tab_naar_knop,
                                    [](Venster& t) { QTest::mouseClick(t.venster->invoer_vak, Qt::LeftButton); }},
                      Heen_en_terug{"VensterOpnieuwActief",
                                    [](Venster& t) {
                                        t.ander = std::make_unique<QWidget>();
                                        t.ander->setGeometry(500, 400, 200, 100);
                                        t.ander->show();
                                        ASSERT_TRUE(QTest::qWaitForWindowExposed(t.ander.get()));
                                        ASSERT_TRUE(activeer(t.ander.get()));
                                    },
                                    [](Venster& t) { ASSERT_TRUE(activeer(t.venster.get())); }}),
    [](const auto& info) { return std::string(info.param.naam); });

struct Woord {
    QString invoer;
    QString opschrift;
};

void PrintTo(const Woord& geval, std::ostream* uit) { *uit << geval.invoer.toStdString(); }

class WoordMetKnop : public Venster, public ::testing::WithParamInterface<Woord> {};

TEST_P(WoordMetKnop, GeeftHetOpschrift) {
    typ(venster->invoer_vak, GetParam().invoer);
    ASSERT_EQ(venster->invoer_vak->text(), GetParam().invoer);
    QTest::mouseClick(venster->afbreek_knop, Qt::LeftButton);
    EXPECT_EQ(paneel(), GetParam().opschrift);
}

INSTANTIATE_TEST_SUITE_P(Venster, WoordMetKnop,
                         ::testing::Values(Woord{QStringLiteral("ramen"), QStringLiteral("Afgebroken: ra-men")},
                                           Woord{QStringLiteral("RAMEN"), QStringLiteral("Afgebroken: ra-men")},
                                           Woord{QStringLiteral("zee\u00ebn"), QStringLiteral("Afgebroken: zee-en")},
                                           Woord{QStringLiteral("ZEE\u00cbN"), QStringLiteral("Afgebroken: zee-en")},
                                           // The box holds the text as typed; only the conversion joins e and
                                           // the combining diaeresis and splits the ligature ĳ.
                                           Woord{QStringLiteral("zeee\u0308n"), QStringLiteral("Afgebroken: zee-en")},
                                           Woord{QStringLiteral("\u0133sland"), QStringLiteral("Afgebroken: ij-sland")},
                                           Woord{QStringLiteral("draaien"), QStringLiteral("Afgebroken: draai-en")},
                                           Woord{QStringLiteral("IJsland"), QStringLiteral("Afgebroken: ij-sland")},
                                           Woord{QStringLiteral("chaos"), QStringLiteral("Afgebroken: cha-os")},
                                           Woord{QStringLiteral("caf\u00e9"),
                                                 QStringLiteral("Onregelmatig gespeld woord, niet afbreekbaar.")},
                                           // 128 letter codes, two more than the engine takes.
                                           Woord{herhaal(QStringLiteral("ba"), 64),
                                                 QStringLiteral("Woord te lang, niet afbreekbaar.")}));

TEST_F(Venster, GeplakteTekstTeltTot255Tekens) {
    const QString eeu85 = herhaal(QStringLiteral("eeu"), 85);
    const QString verwacht =
        QStringLiteral("Afgebroken: ") + herhaal(QStringLiteral("eeu-"), 84) + QStringLiteral("eeu");
    struct Geval {
        QString tekst;
        QString opschrift;
    };
    const std::vector<Geval> gevallen{
        // 255 characters that divide, then 45 hyphens that fall past the cut.
        {eeu85 + QString(45, u'-'), verwacht},
        // The same hyphens three characters earlier fall inside it, and the
        // word is irregular: so the cut is what made the first one divide.
        {eeu85.left(252) + QString(48, u'-'), QStringLiteral("Onregelmatig gespeld woord, niet afbreekbaar.")},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.opschrift.toStdString());
        ASSERT_EQ(geval.tekst.size(), 300);
        QTest::mouseClick(venster->invoer_vak, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), venster->invoer_vak);
        QApplication::clipboard()->setText(geval.tekst);
        toets(Qt::Key_A, Qt::ControlModifier);
        toets(Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(venster->invoer_vak->text(), geval.tekst);
        QTest::mouseClick(venster->afbreek_knop, Qt::LeftButton);
        EXPECT_EQ(paneel(), geval.opschrift);
    }
}

TEST_F(Venster, IndelingEnTabvolgorde) {
    EXPECT_EQ(venster->windowTitle(), QStringLiteral("Kwistelaar"));
    EXPECT_EQ(venster->geometry(), QRect(66, 180, 337, 74));

    // Children in the order they were made, each where the form puts it.
    const QList<QWidget*> kinderen = venster->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const QList<QWidget*> verwacht{venster->invoer_vak, venster->afbreek_knop, venster->uitvoer_paneel};
    EXPECT_EQ(kinderen, verwacht);
    EXPECT_EQ(venster->invoer_vak->geometry(), QRect(0, 8, 252, 23));
    EXPECT_EQ(venster->afbreek_knop->geometry(), QRect(256, 8, 75, 25));
    EXPECT_EQ(venster->uitvoer_paneel->geometry(), QRect(0, 40, 336, 31));
    EXPECT_EQ(venster->afbreek_knop->text(), QStringLiteral("Breek af"));

    EXPECT_EQ(venster->invoer_vak->nextInFocusChain(), venster->afbreek_knop);
    EXPECT_EQ(venster->uitvoer_paneel->focusPolicy(), Qt::NoFocus);
    toets(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), venster->afbreek_knop);
}

TEST_F(Venster, ToegankelijkheidLeestHetOpschrift) {
    QAccessibleInterface* vak = QAccessible::queryAccessibleInterface(venster->invoer_vak);
    QAccessibleInterface* uitvoer = QAccessible::queryAccessibleInterface(venster->uitvoer_paneel);
    ASSERT_NE(vak, nullptr);
    ASSERT_NE(uitvoer, nullptr);
    EXPECT_EQ(vak->text(QAccessible::Name), QStringLiteral("Woord"));
    EXPECT_EQ(uitvoer->text(QAccessible::Description), QStringLiteral("Resultaat"));
    EXPECT_TRUE(venster->uitvoer_paneel->accessibleName().isEmpty());

    // With no name of its own the panel is read by its caption, and follows it.
    QTest::keyClicks(venster->invoer_vak, QStringLiteral("ramen"));
    QTest::mouseClick(venster->afbreek_knop, Qt::LeftButton);
    EXPECT_EQ(uitvoer->text(QAccessible::Name), QStringLiteral("Afgebroken: ra-men"));
}

TEST_F(Venster, PictogramVanHetVenster) {
    // The SVG from the resource, drawn by Qt's SVG icon engine.
    EXPECT_FALSE(venster->windowIcon().pixmap(64, 64).isNull());
}

// Selecting and copying the panel's text.
class Paneel : public Venster {
public:
    void SetUp() override {
        Venster::SetUp();
        if (HasFatalFailure()) return;
        // Divided through the focus, which comes back to the box with its
        // text selected, as Shift+Tab does.
        QTest::keyClicks(venster->invoer_vak, QStringLiteral("ramen"));
        toets(Qt::Key_Tab);
        toets(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), venster->invoer_vak);
        ASSERT_EQ(paneel(), ramen);
        ASSERT_TRUE(venster->invoer_vak->hasSelectedText());
        QApplication::clipboard()->setText(QStringLiteral("leeg"));
    }

    // Drags the mouse over the panel from x = van to x = tot, halfway down.
    void sleep(int van, int tot) {
        QLabel* p = venster->uitvoer_paneel;
        const int y = p->height() / 2;
        QTest::mousePress(p, Qt::LeftButton, Qt::NoModifier, QPoint(van, y));
        QTest::mouseMove(p, QPoint((van + tot) / 2, y));
        QTest::mouseMove(p, QPoint(tot, y));
        QTest::mouseRelease(p, Qt::LeftButton, Qt::NoModifier, QPoint(tot, y));
    }

    // From before the first character to past the last.
    void selecteer_alles_met_de_muis() { sleep(1, venster->uitvoer_paneel->width() - 2); }

    QString klembord() const { return QApplication::clipboard()->text(); }

    const QString ramen = QStringLiteral("Afgebroken: ra-men");
};

TEST_F(Paneel, SelecterenEnKopierenHoudtDeFocusInHetVak) {
    // Another word in the box, not yet divided: any focus-in while the panel
    // is selected and copied would show it.
    venster->invoer_vak->setText(QStringLiteral("draaien"));

    selecteer_alles_met_de_muis();
    EXPECT_EQ(venster->uitvoer_paneel->selectedText(), ramen);
    EXPECT_EQ(QApplication::focusWidget(), venster->invoer_vak);
    EXPECT_FALSE(venster->invoer_vak->hasSelectedText());

    toets(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(klembord(), ramen);
    EXPECT_EQ(QApplication::focusWidget(), venster->invoer_vak);
    EXPECT_EQ(paneel(), ramen);
    EXPECT_EQ(venster->invoer_vak->text(), QStringLiteral("draaien"));

    // A part of the caption, from an eighth of the way to the end. Pressing
    // inside a selection would drag the selected text away, as in any text,
    // so a click takes the selection off first.
    QApplication::clipboard()->setText(QStringLiteral("leeg"));
    QTest::mouseClick(venster->uitvoer_paneel, Qt::LeftButton, Qt::NoModifier,
                      QPoint(1, venster->uitvoer_paneel->height() / 2));
    EXPECT_FALSE(venster->uitvoer_paneel->hasSelectedText());
    sleep(venster->uitvoer_paneel->width() / 8, venster->uitvoer_paneel->width() - 2);
    const QString deel = venster->uitvoer_paneel->selectedText();
    EXPECT_FALSE(deel.isEmpty());
    EXPECT_NE(deel, ramen);
    EXPECT_TRUE(ramen.endsWith(deel)) << deel.toStdString();
    toets(Qt::Key_Insert, Qt::ControlModifier);  // the other key for copy
    EXPECT_EQ(klembord(), deel);
    EXPECT_EQ(QApplication::focusWidget(), venster->invoer_vak);
    EXPECT_EQ(paneel(), ramen);

    // Tab still goes from the box to the button, and back round to the box.
    toets(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), venster->afbreek_knop);
    toets(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), venster->invoer_vak);
    EXPECT_EQ(paneel(), QStringLiteral("Afgebroken: draai-en"));
}

TEST_F(Paneel, DeLaatsteSelectieWordtGekopieerd) {
    // The box's own selection, with nothing selected in the panel.
    toets(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(klembord(), QStringLiteral("ramen"));

    // Selecting in the panel takes the selection from the box.
    selecteer_alles_met_de_muis();
    EXPECT_FALSE(venster->invoer_vak->hasSelectedText());
    toets(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(klembord(), ramen);

    // Selecting in the box takes it from the panel.
    toets(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(venster->invoer_vak->selectedText(), QStringLiteral("n"));
    EXPECT_FALSE(venster->uitvoer_paneel->hasSelectedText());
    toets(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(klembord(), QStringLiteral("n"));

    // Nothing selected anywhere: Ctrl+C leaves the clipboard alone.
    toets(Qt::Key_End);
    QApplication::clipboard()->setText(QStringLiteral("leeg"));
    toets(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(klembord(), QStringLiteral("leeg"));
    EXPECT_EQ(paneel(), ramen);
}

TEST_F(Paneel, KopierenTerwijlDeKnopDeFocusHeeft) {
    QTest::mouseClick(venster->afbreek_knop, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), venster->afbreek_knop);
    selecteer_alles_met_de_muis();
    EXPECT_EQ(QApplication::focusWidget(), venster->afbreek_knop);
    toets(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(klembord(), ramen);
    EXPECT_EQ(paneel(), ramen);
}

// Opens the panel's context menu as a right click does and chooses the entry
// whose text begins with `keuze`.
void kies_in_het_menu(QLabel* paneel, const QString& keuze, bool& gekozen) {
    gekozen = false;
    const QPoint plaats(paneel->width() / 2, paneel->height() / 2);
    QContextMenuEvent vraag(QContextMenuEvent::Mouse, plaats, paneel->mapToGlobal(plaats));
    QApplication::sendEvent(paneel, &vraag);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    for (QAction* actie : menu->actions()) {
        if (actie->text().startsWith(keuze)) {
            ASSERT_TRUE(actie->isEnabled());
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(actie).center());
            gekozen = true;
            break;
        }
    }
    ASSERT_TRUE(gekozen) << keuze.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
}

TEST_F(Paneel, KopierenMetHetContextmenu) {
    bool gekozen = false;
    selecteer_alles_met_de_muis();
    kies_in_het_menu(venster->uitvoer_paneel, QStringLiteral("&Kopi"), gekozen);
    if (HasFatalFailure()) return;
    EXPECT_EQ(klembord(), ramen);
    EXPECT_EQ(QApplication::focusWidget(), venster->invoer_vak);
    EXPECT_EQ(paneel(), ramen);

    // Nothing selected: the menu's "Alles selecteren" selects the caption.
    toets(Qt::Key_End);
    QApplication::clipboard()->setText(QStringLiteral("leeg"));
    QTest::mouseClick(venster->uitvoer_paneel, Qt::LeftButton);
    EXPECT_FALSE(venster->uitvoer_paneel->hasSelectedText());
    kies_in_het_menu(venster->uitvoer_paneel, QStringLiteral("Alles"), gekozen);
    if (HasFatalFailure()) return;
    EXPECT_EQ(venster->uitvoer_paneel->selectedText(), ramen);
    toets(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(klembord(), ramen);
    EXPECT_EQ(QApplication::focusWidget(), venster->invoer_vak);
}

TEST_F(Paneel, ContextmenuKopieertWatGeselecteerdWas) {
    // Closing the menu gives the focus back to the box, which divides its new
    // word before the copy runs: what was selected is what gets copied.
    venster->invoer_vak->setText(QStringLiteral("draaien"));
    selecteer_alles_met_de_muis();
    bool gekozen = false;
    kies_in_het_menu(venster->uitvoer_paneel, QStringLiteral("&Kopi"), gekozen);
    if (HasFatalFailure()) return;
    EXPECT_EQ(klembord(), ramen);
    EXPECT_EQ(QApplication::focusWidget(), venster->invoer_vak);
    // The box's focus-in, as for any popup that closes over it.
    EXPECT_EQ(paneel(), QStringLiteral("Afgebroken: draai-en"));
}

// The tooltip a person sees on resting the mouse over the panel, or "" for none.
QString getoonde_tooltip(QLabel* paneel) {
    // Qt hides a tooltip a moment after it is asked to.
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) return QStringLiteral("(blijft staan)");
    const QPoint plaats(paneel->width() / 2, paneel->height() / 2);
    QHelpEvent vraag(QEvent::ToolTip, plaats, paneel->mapToGlobal(plaats));
    QApplication::sendEvent(paneel, &vraag);
    const QString tekst = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return tekst;
}

TEST_F(Venster, TooltipAlleenVoorEenTeBredeAfbreking) {
    QLabel* p = venster->uitvoer_paneel;
    EXPECT_TRUE(p->toolTip().isEmpty());
    EXPECT_EQ(getoonde_tooltip(p), QString());

    // 80 letters divide into 40 syllables, far wider than the panel.
    QTest::keyClicks(venster->invoer_vak, herhaal(QStringLiteral("ba"), 40));
    QTest::mouseClick(venster->afbreek_knop, Qt::LeftButton);
    const QString lang = QStringLiteral("Afgebroken: ") + herhaal(QStringLiteral("ba-"), 39) + QStringLiteral("ba");
    ASSERT_EQ(paneel(), lang);
    EXPECT_GT(p->sizeHint().width(), p->width());
    EXPECT_EQ(p->toolTip(), lang);
    EXPECT_EQ(getoonde_tooltip(p), lang);

    // Wide enough for the caption: no tooltip; narrow again: it is back.
    const QRect plaats = p->geometry();
    p->resize(p->sizeHint().width() + 10, plaats.height());
    EXPECT_TRUE(p->toolTip().isEmpty());
    EXPECT_EQ(getoonde_tooltip(p), QString());
    p->setGeometry(plaats);
    EXPECT_EQ(p->toolTip(), lang);

    // A caption that fits, reached through the focus: the tooltip goes.
    venster->invoer_vak->setText(QStringLiteral("ramen"));
    QTest::mouseClick(venster->invoer_vak, Qt::LeftButton);
    ASSERT_EQ(paneel(), QStringLiteral("Afgebroken: ra-men"));
    EXPECT_TRUE(p->toolTip().isEmpty());
    EXPECT_EQ(getoonde_tooltip(p), QString());
}

TEST_F(Venster, TooltipVolgtHetLettertype) {
    QTest::keyClicks(venster->invoer_vak, QStringLiteral("ramen"));
    QTest::mouseClick(venster->afbreek_knop, Qt::LeftButton);
    QLabel* p = venster->uitvoer_paneel;
    ASSERT_TRUE(p->toolTip().isEmpty());

    // A larger font makes the same caption wider than the panel.
    QFont groot = p->font();
    groot.setPointSize(groot.pointSize() * 4);
    p->setFont(groot);
    EXPECT_TRUE(QTest::qWaitFor([p] { return !p->toolTip().isEmpty(); }));
    EXPECT_EQ(p->toolTip(), QStringLiteral("Afgebroken: ra-men"));
    p->setFont(QFont());
    EXPECT_TRUE(QTest::qWaitFor([p] { return p->toolTip().isEmpty(); }));
}

TEST_F(Venster, MeldingenPassenInHetPaneel) {
    const QStringList woorden{QStringLiteral("caf\u00e9"), herhaal(QStringLiteral("ba"), 64),
                              QStringLiteral("aanbiedingsfolders")};
    for (const QString& woord : woorden) {
        SCOPED_TRACE(woord.toStdString());
        venster->invoer_vak->setText(woord);
        QTest::mouseClick(venster->afbreek_knop, Qt::LeftButton);
        EXPECT_LE(venster->uitvoer_paneel->sizeHint().width(), venster->uitvoer_paneel->width())
            << paneel().toStdString();
        EXPECT_TRUE(venster->uitvoer_paneel->toolTip().isEmpty());
    }
}

// The program itself, started as a user would, without a display.
struct Uitkomst {
    int status = -1;
    QString uit;
    QString fout;
};

Uitkomst draai(const QStringList& argumenten, bool met_beeldscherm = false) {
    QProcess programma;
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    if (!met_beeldscherm) {
        omgeving.remove(QStringLiteral("DISPLAY"));
        omgeving.remove(QStringLiteral("WAYLAND_DISPLAY"));
        omgeving.remove(QStringLiteral("QT_QPA_PLATFORM"));
    }
    programma.setProcessEnvironment(omgeving);
    programma.start(QStringLiteral(KWISTELAAR_PROGRAMMA), argumenten);
    Uitkomst u;
    if (!programma.waitForFinished(30000) || programma.exitStatus() != QProcess::NormalExit) return u;
    u.status = programma.exitCode();
    u.uit = QString::fromUtf8(programma.readAllStandardOutput());
    u.fout = QString::fromUtf8(programma.readAllStandardError());
    return u;
}

const QString versieregel = QStringLiteral("kwistelaar (Kwistelaar) " KWISTELAAR_VERSIE "\n");

TEST(Programma, HulpZonderBeeldscherm) {
    for (const QString& optie : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        SCOPED_TRACE(optie.toStdString());
        const Uitkomst u = draai({optie});
        EXPECT_EQ(u.status, 0);
        EXPECT_TRUE(u.uit.startsWith(QStringLiteral("Gebruik: kwistelaar [OPTIE]...\n"))) << u.uit.toStdString();
        EXPECT_TRUE(u.uit.contains(QStringLiteral("  -V, --version  de versie tonen en stoppen\n")));
        EXPECT_TRUE(u.uit.endsWith(QStringLiteral("\n")));
        EXPECT_EQ(u.fout, QString());
    }
}

TEST(Programma, VersieZonderBeeldscherm) {
    for (const QString& optie : {QStringLiteral("--version"), QStringLiteral("-V")}) {
        SCOPED_TRACE(optie.toStdString());
        const Uitkomst u = draai({optie});
        EXPECT_EQ(u.status, 0);
        EXPECT_EQ(u.uit, versieregel);
        EXPECT_EQ(u.fout, QString());
    }
    // Qt's own options around it change nothing; the first request decides.
    const QStringList argumenten{QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("--version"),
                                 QStringLiteral("--help")};
    const Uitkomst u = draai(argumenten);
    EXPECT_EQ(u.status, 0);
    EXPECT_EQ(u.uit, versieregel);
}

TEST(Programma, OnbekendeOptie) {
    // Qt takes out the options it knows, with the display; what is left with
    // two dashes is a mistake.
    const Uitkomst u = draai({QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("--onbekend")}, true);
    EXPECT_EQ(u.status, 2);
    EXPECT_EQ(u.uit, QString());
    // Qt may have said something about the session before.
    const QString melding = QStringLiteral(
        "kwistelaar: ongeldige optie '--onbekend'\n"
        "Probeer 'kwistelaar --help' voor meer informatie.\n");
    EXPECT_TRUE(u.fout.endsWith(melding)) << u.fout.toStdString();
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication toepassing(argc, argv);
    return RUN_ALL_TESTS();
}
