// Deletion dialog of the start window: a protection with its number, the link to end B, or poste A.
#pragma once
#include "plateforme/fenetres.h"
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>

class frmSupprimerPoste : public plateforme::Feuille {
    Q_OBJECT
public:
    frmSupprimerPoste();
    void Form_Load() override;
    void cmdOK_Click();
    void cmdcancel_Click();

    std::array<QLabel*, 5> Label2{};
    QLabel* lblPoste;
    QLabel* lblDepart;
    QLabel* lblPiquage;
    QLabel* lblProtection;
    QLabel* lblnumero;
    QRadioButton* chksupprimerposte;
    QRadioButton* chksupprimerdepart;
    QRadioButton* chksupprimerprotection;
    QPushButton* cmdOK;
    QPushButton* cmdcancel;
};
