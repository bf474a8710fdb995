// PXLP settings form: five pages computed in a chain (pages 0 to 2 restart from the parameters and
// zones, the last step records the checks), the settings-problem panel, and OK.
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
#include <map>

class frmPXLP : public FeuilleReglages {
    Q_OBJECT
public:
    frmPXLP();

    // The page chain.
    void CalculerOnglet(int16_t onglet) override;
    void ChargerReglages() override;
    void RecadrerVue() override;
    void ApresChangementOnglet() override;
    void CalculerZones();
    void CalculerMiseEnRoute();
    void ReglerMiseEnRoute();
    void CalculerTemporisations();
    void DiagnostiquerReglages();

    // Events of the controls.
    void txtab_LostFocus();
    void txtdelta_LostFocus();
    void txtg_LostFocus();
    void txtir_LostFocus();
    void txtko_LostFocus();
    void txtteta_LostFocus();
    void txtX_LostFocus(int zone); // txtX1_bt, txtX2_bt, txtx3_bt
    void txtX4_bt_LostFocus();
    void txtpk5_LostFocus();
    void txtX5_bT_LostFocus();
    void txttdes_LostFocus(int n); // txtt1des to txtT5des
    void chkPompage_Click();
    void chkTeleaction_Click();
    void chkDoublee_Click();
    void CmdRegler_Click();
    void CmdAnnuler_Click();

    int16_t reglageErreurIgnore = 0;
    double largeurBandeBT = 0, largeurBandeHT = 0;

    QLabel *Label1, *Label2, *Erreur;

    // Page 0, parameters.
    plateforme::ZoneNumerique *txtko, *txtir, *txtteta, *txtab, *txtg, *txtdelta;
    QLabel *txtPko, *txtko_regle, *txtPir, *txtir_regle, *txtPTETA, *txtTETA_regle, *txtlargeBT, *txtlargeHT;

    // Page 1, zones 1 to 3.
    plateforme::ZoneNumerique *txtX1_bt, *txtX2_bt, *txtx3_bt;
    QLabel *txtX1_HT, *txtX2_HT, *txtX3_HT, *txtX1reg_BT, *txtX2reg_BT, *txtX3reg_BT;
    QLabel *txtX1Reg_HT, *txtX2Reg_HT, *txtX3reg_HT, *txta1, *txta2, *txta3, *txtN1, *txtN2, *txtN3;

    // Page 2, start-up.
    QCheckBox* chkPompage;
    plateforme::ZoneNumerique *txtX4_bt, *txtpk5, *txtX5_bT;
    QLabel *txtX4_HT, *txtX4reg_BT, *txtX4Reg_HT, *txtN4, *txtk5, *txtX5_HT, *txtX5reg_BT, *txtX5Reg_HT;

    // Page 3, teleaction.
    QCheckBox* chkTeleaction;
    QGroupBox* frmTeleaction;
    QRadioButton *chkVerrouillage, *chkAcceleration;
    QCheckBox* chkDoublee;

    // Page 4, timers (element 0 unused).
    std::array<plateforme::ZoneNumerique*, 6> txttdes{}; // txtt1des, txtt2des, txtt3des, txtt4des, txtT5des
    std::array<QLabel*, 6> txtPT{}, txtTReg{};
    QLabel* txtS6;

    // The settings-problem panel.
    QGroupBox *ReglageErreur, *frmdia4, *frmDia89;
    std::map<int, QRadioButton*> chkab, chkk5, chkdelta; // by a/b x 100, k5 x 1000, delta x 10
    QPushButton *CmdRegler, *CmdAnnuler;

private:
    void ConstruirePages();
    void AfficherZones();
    void AfficherZone(int zone);
    void AfficherMiseEnRoute();
    void AfficherK5();
    void AfficherTemporisation(int n);
    void AvertirDegagementImpossible();
};
