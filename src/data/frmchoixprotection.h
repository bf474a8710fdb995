// Relay model dialog: which of the twelve models a new protection is. Its choices, indexed by the
// relay type code, also give the models' display names.
#pragma once
#include "plateforme/fenetres.h"
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <cstdint>

class frmChoixProtection : public plateforme::Feuille {
    Q_OBJECT
public:
    frmChoixProtection();
    void Form_Load() override;
    void Option3D1_Click(int16_t index);
    void Command1_Click();
    void Command2_Click();

    QGroupBox* Frame1;
    std::array<QRadioButton*, 13> Option3D1{}; // 1 to 12, element 0 unused
    QPushButton* Command1;
    QPushButton* Command2;

    int16_t typeChoisi = 0;
    int16_t donneesModifieesAvant = 0;

protected:
};

// The caption of the dialog's choice for a relay type code (1 to 12; empty otherwise): the model's
// display name, read without building the dialog.
QString LegendeModele(int type);

// Fixed dialog frame of the start window's small dialogs: close box but no maximise button, light
// grey, bold 8.25 pt, the maker's mark. Sizes are the outer sizes in twips.
void PreparerDialogueFixe(plateforme::Feuille* f, double largeurTwips, double hauteurTwips);
