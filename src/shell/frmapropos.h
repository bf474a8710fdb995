// The about box.
#pragma once
#include "plateforme/fenetres.h"
#include <QFrame>
#include <QLabel>

class frmAPropos : public plateforme::Feuille {
    Q_OBJECT
public:
    frmAPropos();
    void Form_Load() override;
    void Form_KeyDown(int& codeTouche, int majuscule) override;

    QFrame* panel3d1;
    QLabel* lblAPropos;
    QLabel* picLogo;
    QLabel* Etiquette3;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
};

// The long form of the product's name: its initials spell MORVELINE.
extern const char* const nomLongMorveline;
