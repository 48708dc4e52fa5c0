// The Kwistelaar window: a word goes in, its division comes out.
#pragma once

#include <QWidget>

class QEvent;
class QLabel;
class QLineEdit;
class QPushButton;

class Tkwistel_form : public QWidget {
    Q_OBJECT

public:
    QPushButton* afbreek_knop = nullptr;
    QLineEdit* invoer_vak = nullptr;
    QLabel* uitvoer_paneel = nullptr;

    explicit Tkwistel_form(QWidget* ouder = nullptr);

public slots:
    // The window's two events, named after their component and event; both
    // hand the word to the one request handler.
    void afbreek_knopClick() { breek_invoer_af(); }
    void invoer_vakEnter() { breek_invoer_af(); }
    // Divides the word in the box and shows the result in the panel.
    void breek_invoer_af();

protected:
    bool eventFilter(QObject* doel, QEvent* gebeurtenis) override;

private:
    // The panel's tooltip holds its whole caption while the caption is wider
    // than the panel, and is empty while it fits.
    void werk_tooltip_bij();
    void toon_paneelmenu(const QPoint& plaats);
    void selecteer_paneel();
};
