// Relay end dialog of a two-ended line: the relay at end A or end B.
#pragma once
#include "line/controles.h"
#include "plateforme/fenetres.h"
#include <array>

class frmdeuxbouts : public plateforme::Feuille {
    Q_OBJECT
public:
    frmdeuxbouts();

    void Form_Load() override;
    void Form_QueryUnload(int16_t& annuler, int16_t modeFermeture) override;

    void LirePosition();
    void PlacerProtection(int16_t extremite);
    void EnregistrerPosition();
    void imgprotec_Click(int index);
    void Command1_Click();
    void Command2_Click();

    int16_t extremiteChoisie = 0;

    QGroupBox* Fraoption = nullptr;
    QGroupBox* placerprotection = nullptr;
    std::array<plateforme::EtiquetteCliquable*, 2> imgprotec{};
    std::array<QLabel*, 2> picture1{}; // grey face, lit face
    QGroupBox* d2 = nullptr;
    std::array<QGroupBox*, 3> d3{};    // 1 and 2
    std::array<QLabel*, 3> Label14{};  // 1 and 2
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

private:
    void Annuler();
    float amontAuChargement = 0, avalAuChargement = 0, tiersAuChargement = 0;
};
