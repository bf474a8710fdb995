// 7SA511 settings form: five pages computed in a chain (each page computes the pages to its right,
// the last one records the checks), its automatic proposal in recalculate-all mode, and OK.
#pragma once
#include "plateforme/format.h"
#include "relays/commun/feuille.h"
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <cstdint>

class frmsa511 : public FeuilleReglages {
    Q_OBJECT
public:
    frmsa511();

    // The page chain.
    void CalculerOnglet(int16_t onglet) override;
    void ChargerReglages() override;
    double EtendueVue() override;
    void CalculerMiseEnRoute();
    void CalculerZones();
    void CalculerTemporisations();
    void AfficherTeleaction();
    void DiagnostiquerReglages();
    void CalculerReglagesInitiaux();

    // Events of the controls.
    void txtdeltar_LostFocus();
    void txtderivr_LostFocus();
    void txtact_LostFocus();
    void txtphia_LostFocus();
    void txtphiae_LostFocus();
    void txttempo_LostFocus(int index);
    void txtte_LostFocus();
    void txtts_LostFocus();
    void txttve_LostFocus();
    void txttvs_LostFocus();
    void AfficherRapportRX();
    void txtx1_Change();
    void txtr1_Change();
    void txtiph_Change();
    void txtie_Change();
    void chkTeleaction_Click();
    void chkporteereduite_Click();
    void chkporteeetendue_Click();
    void Checkindependante_Click();
    void Checkblocage_Click();

    QLabel* Label17;

    // Page 0, power swing.
    plateforme::ZoneNumerique *txtdeltar, *txtderivr, *txtact;
    QGroupBox* panProgramme;
    QRadioButton *chkzone1, *chktouteszones, *chktoutessauf1;

    // Page 1, start-up.
    plateforme::ZoneNumerique *txtra1, *txtra2, *txtra1e, *txtra2e, *txtxv, *txtxm;
    QLabel *lblRA1, *lblRA2, *lblRA1E, *lblRA2E, *lblXV, *lblXM;
    plateforme::ZoneNumerique *txtphia, *txtphiae;
    plateforme::ZoneNumerique *txtiph, *txtie;
    QLabel *lbliph, *lblie;

    // Page 2, zones.
    plateforme::ZoneNumerique *txtr1p, *txtr1, *txtx1, *txtr2p, *txtr2, *txtx2, *txtr1bp, *txtr1b, *txtx1b;
    QLabel *lblr1p, *lblR1, *lblX1, *lblr2p, *lblR2, *lblX2, *lblr1bp, *lblR1B, *lblX1B;
    QLabel* txtro;

    // Page 3, stage delays.
    std::array<plateforme::ZoneNumerique*, 8> txttempo{};

    // Page 4, teleaction.
    QCheckBox* chkTeleaction;
    QFrame* panTeleaction;
    QRadioButton *chkporteeetendue, *chkporteereduite;
    QGroupBox *fraporteereduite, *fraporteeetendue;
    plateforme::ZoneNumerique *txtte, *txtts, *txttve, *txttvs;
    QCheckBox *Checkindependante, *Checkblocage;

private:
    void CalculerDegagementsTransit();
    void ConstruirePages();
};
