// The results of a three-ended line shown for checking: reaches, end states, coverage verdicts and
// the load currents of the three ends.
#pragma once
#include "plateforme/fenetres.h"
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>

class frmvaleurtroisbouts : public plateforme::Feuille {
    Q_OBJECT
public:
    frmvaleurtroisbouts();

    void Form_Load() override;
    void Form_QueryUnload(int16_t& annuler, int16_t modeFermeture) override;
    void AfficherValeurs();
    void ProposerFermeture();
    void ProposerEnregistrement();
    void EnregistrerValeurs();
    void Command2_Click();
    // Sets a value label's caption; a changed caption runs its change handling.
    void ChangerLegende(QLabel* etiquette, const QString& texte);

    int16_t valeursModifiees = 0;
    int16_t enregistrementPropose = 0;

    QLabel *txtxprim1 = nullptr, *txtxprim2 = nullptr;
    QLabel *txttroisexactives = nullptr, *txtapassive = nullptr, *txtbpassive = nullptr, *txtcpassive = nullptr;
    QLabel *txtita = nullptr, *txtitb = nullptr, *txtitc = nullptr;
    QGroupBox* fraresults = nullptr;
    QLabel *lblresultmono = nullptr, *lblresulttri = nullptr;
    std::array<QLabel*, 4> label3{}; // 1 to 3
    QPushButton* Command2 = nullptr;

protected:
};
