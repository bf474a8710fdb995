// 7SA511 settings form: five pages computed in a chain (each page computes the pages to its right,
// the last one records the checks), its automatic proposal in recalculate-all mode, and OK.
#pragma once
#include "plateforme/fenetres.h"
#include "plateforme/format.h"
#include "plateforme/onglets.h"
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <cstdint>

class frmsa511 : public plateforme::Feuille {
    Q_OBJECT
public:
    frmsa511();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyPress(int& codeAscii) override;
    void Form_MouseDown(Qt::KeyboardModifiers modificateurs);

    // The page chain.
    void CalculerOnglet(int16_t onglet);
    void CalculerMiseEnRoute();
    void CalculerZones();
    void CalculerTemporisations();
    void AfficherTeleaction();
    void DiagnostiquerReglages();
    void CalculerReglagesInitiaux();
    void InitialiserFeuille();
    void ChangerOnglet(int16_t onglet);

    // Events of the controls.
    void Command1_Click();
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
    void txtx1_Change();
    void txtr1_Change();
    void txtiph_Change();
    void txtie_Change();
    void chkTeleaction_Click();
    void chkporteereduite_Click();
    void chkporteeetendue_Click();
    void Checkindependante_Click();
    void Checkblocage_Click();

    int16_t ongletCourant = 0;
    int16_t clicAvecAlt = 0;

    QLabel* Label17;
    QPushButton* Command1;
    plateforme::BandeOnglets* bandeOnglets;
    std::vector<QGroupBox*>& options;
    std::vector<QLabel*>& Onglet;
    std::vector<QLabel*>& TitreOnglet;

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

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    void CalculerDegagementsTransit();
    void ConstruirePages();
};
