// The window driven as a person would: keys, clicks and focus on a real X
// server (the test runs under xvfb-run, which has no window manager).
#include "afbreek_form.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QTest>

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
    ::testing::Values(
        Heen_en_terug{"ShiftTab", tab_naar_knop,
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

INSTANTIATE_TEST_SUITE_P(
    Venster, WoordMetKnop,
    ::testing::Values(
        Woord{QStringLiteral("ramen"), QStringLiteral("Afgebroken: ra-men")},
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
        Woord{QStringLiteral("caf\u00e9"), QStringLiteral("Onregelmatig gespeld woord, niet afbreekbaar.")},
        // 128 letter codes, two more than the engine takes.
        Woord{herhaal(QStringLiteral("ba"), 64), QStringLiteral("Woord te lang, niet afbreekbaar.")}));

TEST_F(Venster, GeplakteTekstTeltTot255Tekens) {
    const QString eeu85 = herhaal(QStringLiteral("eeu"), 85);
    const QString verwacht = QStringLiteral("Afgebroken: ") + herhaal(QStringLiteral("eeu-"), 84) + QStringLiteral("eeu");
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

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication toepassing(argc, argv);
    return RUN_ALL_TESTS();
}
