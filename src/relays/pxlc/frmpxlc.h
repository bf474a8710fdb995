// PXLC settings form: five pages computed in one chain (zones, other settings with the reaches
// and the checks, teleaction, timers, then the PSEL 3002 page at the end of every chain), and OK,
// which only hides the form.
#pragma once
#include "plateforme/format.h"
#include "relays/commun/feuille.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <cstdint>

class frmPXLC : public FeuilleReglages {
    Q_OBJECT
public:
    frmPXLC();

    // The page chain.
    void CalculerOnglet(int16_t onglet) override;
    void ChargerReglages() override;
    void RecadrerVue() override;
    void CalculerReglagesInitiaux();
    void CalculerZones();
    void CalculerAutresReglages();
    void CalculerAntipompage();
    void DiagnostiquerReglages();
    void CalculerTeleaction();
    void CalculerTemporisations();
    void CalculerPSEL();

    // Events of the controls.
    void txtX_bt_LostFocus(int zone); // txtX1_bt, txtX2_bt
    void txtX4_bt_LostFocus();
    void txtpk5_LostFocus();
    void txtir_LostFocus();
    void txtko_LostFocus();
    void txtteta_LostFocus();
    void txtdelta_LostFocus();
    void txttdes_LostFocus(int n); // txtt1des to txtt4des
    void txtpsel_LostFocus(plateforme::ZoneNumerique* zone);
    void chkTeleaction_Click();
    void chkAcceleration_Click();
    void chkVerrouillage_Click();
    void chkpsel_Click(int index);
    void Command2_Click();

    QLabel *lblModele, *lblFabricant, *erreur;

    // Page 0, zones.
    plateforme::ZoneNumerique *txtX4_bt, *txtpk5, *txtX1_bt, *txtX2_bt;
    QLabel *txtX4_HT, *txtX4reg_BT, *txtX4Reg_HT, *txtN4;
    QLabel *txtX5_bT, *txtX5_HT, *txtX5reg_BT, *txtX5Reg_HT, *txtk5;
    QLabel *txtX1_HT, *txtX1reg_BT, *txtX1Reg_HT, *txta1, *txtPA1, *txtN1;
    QLabel *txtX2_HT, *txtX2reg_BT, *txtX2Reg_HT, *txta2, *txtPA2, *txtN2;

    // Page 1, other settings.
    plateforme::ZoneNumerique *txtir, *txtko, *txtteta, *txtdelta;
    QLabel *txtPir, *txtir_regle, *txtPko, *txtko_regle, *txtPTETA, *txtTETA_regle, *txtlargeBT, *txtlargeHT;
    QPushButton* Command2;

    // Page 2, teleaction.
    QCheckBox* chkTeleaction;
    QGroupBox* frmTeleaction;
    QRadioButton *chkVerrouillage, *chkAcceleration;
    QLabel* txtQLDS6;

    // Page 3, timers (element 0 unused).
    std::array<plateforme::ZoneNumerique*, 5> txttdes{};
    std::array<QLabel*, 5> txtPT{}, txtTReg{};
    QLabel* txtS6;

    // Page 4, PSEL 3002.
    plateforme::ZoneNumerique *txtpselxavaldesbt, *txtpselxamontdesbt, *txtpselrdesbt, *txtpseltetades, *txtpseltempodes;
    QLabel *pselxavaldesht, *txtpselxavalregbt, *pselxavalreght, *txtPselrc1, *txtpselrc2;
    QLabel *pselxamontdesht, *txtpselxamontregbt, *pselxamontreght, *pselrc3;
    QLabel *txtpselrdesht, *txtpselrregbt, *txtpselrreght, *txtpselrc4;
    QLabel *txtpseltetareg, *txtpselrc5, *txtpseltemporeg, *pselrc6;
    std::array<QRadioButton*, 2> chkpsel{};

private:
    void ConstruirePages();
    void AfficherZones();
    void AfficherX5();
    void AfficherZone(int zone);
    void AfficherAutresReglages();
    void AfficherTemporisation(int n);
};
