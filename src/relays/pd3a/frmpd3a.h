// PD3A settings form: three pages computed in a chain (zones, start-up, timers, then the checks),
// the variant choice 6062 / 6562, the power-swing and teleaction options, and OK.
#pragma once
#include "plateforme/format.h"
#include "relays/commun/feuille.h"
#include "relays/commun/lignes.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <cstdint>
#include <vector>

class frmPD3A : public FeuilleReglages {
    Q_OBJECT
public:
    frmPD3A();

    void Form_Load() override;

    // The page chain.
    void CalculerOnglet(int16_t onglet) override;
    void ChargerReglages() override;
    double EtendueVue() override;
    void AvantChangementOnglet(int16_t onglet) override;
    void CalculerZones();
    void CalculerZonesSaisies();
    void CalculerMiseEnRoute();
    void CalculerTemporisations();
    void DiagnostiquerReglages();

    // Events of the controls.
    void chktype_Click();
    void chkTeleaction_Click();
    void chkAcceleration_Click();
    void chkVerrouillage_Click();
    void chkPompage_Click();
    void txtX_LostFocus();
    void txtRd_bt_LostFocus();
    void txtt1_LostFocus();
    void txtt2_LostFocus();
    void txtt3_LostFocus();
    void txtt4_LostFocus();
    void txtteta_LostFocus();

    std::vector<QGroupBox*>& Options; // the page frames

    // Page 0, zones: the desired box, its HT label and the set labels of zones 1 to 4.
    QRadioButton *chktype1, *chktype2;
    std::array<PaireReglage, 5> zones{};
    plateforme::ZoneNumerique *txtX1_bt, *txtX2_bt, *txtx3_bt, *txtX4_bt;
    QLabel *txtX1_HT, *txtX2_HT, *txtX3_HT, *txtX4_HT;
    QLabel *txtX1reg_BT, *txtX2reg_BT, *txtX3reg_BT, *txtX4reg_BT;
    QLabel *txtX1reg_HT, *txtX2reg_HT, *txtX3Reg_HT, *txtX4reg_HT;
    QLabel *txtk1, *txtm1, *txtk2, *txtm2, *txtk3, *txtk4;
    QLabel* txtrsurx;

    // Page 1, start-up.
    plateforme::ZoneNumerique* txtRd_bt;
    QLabel *txtrd_HT, *txtrreg_BT, *txtrreg_HT;
    QLabel *txtRd, *txtko1, *txtko2, *txtpos_teta, *txtir_ht, *txtko_reg;
    plateforme::ZoneNumerique* txtteta;
    QCheckBox *chkPompage, *chkTeleaction;
    QRadioButton *chkAcceleration, *chkVerrouillage;
    // The switch positions the relay cannot take, shown in red.
    QLabel* lblHorsPlage;

    // Page 2, timers.
    plateforme::ZoneNumerique *txtt1, *txtt2, *txtt3, *txtt4;
    std::array<QLabel*, 2> txtTA{};
    QLabel *txtTB, *txtTC, *txtTD;

private:
    void ConstruirePages();
    void AfficherZones();
    void AfficherResistance();
    void AfficherTemporisations();
    void AfficherHorsPlage();
};
