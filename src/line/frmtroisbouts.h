// Relay end dialog of a three-ended line: the relay at end A, B or C, and the short-circuit
// currents of the three-ended configuration copied from the short-circuit program's results.
#pragma once
#include "line/calcul.h"
#include "line/controles.h"
#include "plateforme/fenetres.h"
#include <array>
#include <utility>
#include <vector>


class frmtroisbouts : public plateforme::Feuille {
    Q_OBJECT
public:
    frmtroisbouts();

    void Form_Load() override;
    void Form_QueryUnload(int16_t& annuler, int16_t modeFermeture) override;

    void ChargerTroisBouts();
    void PlacerProtection(int16_t extremite);
    void AfficherOnglet(int16_t onglet);
    // False when a current box holds no number: nothing is stored then.
    bool EnregistrerTroisBouts();
    void imgprotec_Click(int index);
    void chkbrenox_Click();
    void Onglet_Click(int index);
    void TitreOnglet_Click(int index);
    void Command1_Click();
    void Command2_Click();

    int16_t extremiteChoisie = 0;
    int16_t ongletCourant = 0;

    std::array<ligne::Onglet, 4> onglets{};   // 1 to 3
    std::array<QGroupBox*, 4> Fraoption{};   // 1 to 3
    QGroupBox* placerprotection = nullptr;
    std::array<plateforme::EtiquetteCliquable*, 3> imgprotec{};
    std::array<QLabel*, 2> picture1{};
    QCheckBox* chkbrenox = nullptr;
    plateforme::ZoneNumerique *txticcacm = nullptr, *txticcbcm = nullptr, *txticcabm = nullptr, *txticccbm = nullptr;
    plateforme::ZoneNumerique *txticcact = nullptr, *txticcbct = nullptr, *txticcabt = nullptr, *txticccbt = nullptr;
    plateforme::ZoneNumerique *txtipcacm = nullptr, *txtipcbcm = nullptr, *txtipcbam = nullptr, *txtipccam = nullptr,
                              *txtipccbm = nullptr, *txtipcabm = nullptr;
    plateforme::ZoneNumerique *txtipcact = nullptr, *txtipcbct = nullptr, *txtipcbat = nullptr, *txtipccat = nullptr,
                              *txtipccbt = nullptr, *txtipcabt = nullptr;
    QGroupBox* d2 = nullptr;
    std::array<QGroupBox*, 4> d3{};
    std::array<QLabel*, 4> Label14{};
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

private:
    void Annuler();
    // Each current box with its line-record field, its name in the messages and its page, ICC
    // boxes first.
    struct Courant {
        plateforme::ZoneNumerique* zone;
        double* champ;
        QString nom;
        int16_t page;
    };
    std::vector<Courant> courants;
    // A current below 0 or beyond what its derived values hold is said, its page brought to the front.
    bool CourantsDansLesLimites();
    std::array<float, 3> reactancesAuChargement{};
};
