// Protection number dialog: the number, 1 to 6, under which a protection without one is saved.
#pragma once
#include "plateforme/fenetres.h"
#include "plateforme/format.h"
#include <QLabel>
#include <QPushButton>

class frmnumero : public plateforme::Feuille {
    Q_OBJECT
public:
    frmnumero();
    void Form_Load() override;
    void txtnumero_GotFocus();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    // Why the box's number is not a protection's: empty for a whole number (or no number).
    QString MotifNonEntier() const;

    QLabel* Label1;
    plateforme::ZoneNumerique* txtnumero;
    QPushButton* Command1;
    QPushButton* Command3;
    QPushButton* Command2;
    QLabel* Label2;
};
