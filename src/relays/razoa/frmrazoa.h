// RAZOA settings form: five pages computed in a chain (zones, power swing, start-up, other
// parameters, delays and checks), its proposal in recalculate-all mode, the boxes' handlers and OK.
#pragma once
#include "plateforme/format.h"
#include "relays/commun/feuille.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <array>
#include <cstdint>

class frmRAZOA : public FeuilleReglages {
    Q_OBJECT
public:
    frmRAZOA();

    void CalculerOnglet(int16_t onglet) override;
    void ChargerReglages() override;
    void RecadrerVue() override;
    void Form_KeyPress(int& codeAscii) override;

    // The page chain.
    void CalculerZones();
    void CalculerAntipompage();
    void CalculerMiseEnRoute();
    void CalculerAutresReglages();
    void DiagnostiquerReglages();
    // From the box the user just left, which a failing search names.
    void CalculerZonesSaisies(plateforme::ZoneNumerique* quittee);

    // Events of the controls.
    void txtZone_LostFocus(plateforme::ZoneNumerique* zone, int32_t numeroErreur);
    void txtz2_bt_LostFocus();
    void txtdmini_LostFocus();
    void txtZf_bt_LostFocus();
    void txtZr_bt_LostFocus();
    void txt_y_LostFocus();
    void txtJo_LostFocus();
    void txtt_Change(int n, bool perteFocus);
    void chkTeleaction_Click();
    void chkmrc_Click();
    void chkmrl_Click();
    void chktet_Click();
    void chkPompage_Click();
    void chkrgza_Click();
    void chkrgzb_Click();

    QLabel *Label16, *Label3;

    // Page 0, zones.
    plateforme::ZoneNumerique *txtX1_bt, *txtX2_bt, *txtx3_bt, *txtr1_bt;
    QLabel *txtX1_HT, *txtX2_HT, *txtX3_HT, *txtR1_HT;
    QLabel *txtX1reg_BT, *txtX2reg_BT, *txtX3reg_BT, *txtR1reg_BT, *txtR2reg_BT, *txtR3reg_BT;
    QLabel *txtX1Reg_HT, *txtX2Reg_HT, *txtX3reg_HT, *txtR1reg_HT, *txtR2reg_HT, *txtR3reg_HT;
    QLabel *txta, *txtb, *txtP1, *txtP2, *txtp3;

    // Page 1, power swing.
    QCheckBox* chkPompage;
    plateforme::ZoneNumerique* txtz2_bt;
    QLabel *txtZ2_HT, *txtZ2reg_BT, *txtZ2reg_HT, *txtm, *txtd, *txtq1, *txtq2;
    std::array<QLabel*, 2> txtq1err{};
    QLabel* txtWerr;

    // Page 2, start-up.
    QRadioButton *chkmrc, *chkmrl, *chktet60, *chktet75;
    plateforme::ZoneNumerique *txtdmini, *txtZf_bt, *txtZr_bt;
    QLabel *txtZf_HT, *txtZr_HT, *txtZfreg_BT, *txtZrreg_BT, *txtZfreg_HT, *txtZrreg_HT, *txtAA, *txtBB, *txtDD;

    // Page 3, other parameters.
    QCheckBox* chkTeleaction;
    QGroupBox* Frame2;
    QRadioButton *chkac, *chkver;
    plateforme::ZoneNumerique *txt_y, *txtJo;
    QLabel *txt_koprot, *txt_io;

    // Page 4, delays (elements 1 to 4).
    std::array<plateforme::ZoneNumerique*, 5> txttdes{};
    std::array<QLabel*, 5> txttreg{};
    std::array<QLabel*, 5> txtPT{}; // 2 to 4
    QLabel *str26, *str27, *str28;
    QGroupBox* Frame3D14;
    QRadioButton *chkrgza, *chkrgzb;
    QLabel* txtTReg;

private:
    void ConstruirePages();
    void AfficherZones();
    void CalculerMiseEnRoutePage(bool depuisDmini);
    void AfficherStraps(int16_t regle);
};
