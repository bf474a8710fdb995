// REL 100 settings form: five pages computed in a chain (zones, delays and teleaction, tripping,
// then the checks), its proposal in recalculate-all mode, and OK.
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

class frmREL100 : public FeuilleReglages {
    Q_OBJECT
public:
    frmREL100();

    // The page chain.
    void CalculerOnglet(int16_t onglet) override;
    void ChargerReglages() override;
    double EtendueVue() override;
    // False when it failed before the boxes got the settings.
    bool CalculerReglagesInitiaux();
    // The last proposal was refused for the link kind: the boxes hold no settings to compute from.
    bool sansProposition = false;
    void LireZones();
    void LireTeleaction();
    void LireDeclenchement();
    void DiagnostiquerReglages();

    // Events of the controls.
    void txtt_LostFocus(int i);
    void txtrn1_Change();
    void chkPompage_Click();
    void chkTeleaction_Click();
    void chkporteeetendue_Click();
    void chkporteereduite_Click();
    void chkVer1Zone_Click();
    void chkmono_Click();
    void chkzone1_Click();
    void chkZone12_Click();

    QLabel *lblVDN1, *lblVDN2, *lblREL100;

    // Page 0, start-up.
    plateforme::ZoneNumerique *txtr3, *txtx3, *txtrn3, *txtkn3, *txtr4, *txtx4, *txtrn4, *txtkn4, *txtio3;
    QLabel *lblR3, *lblX3, *lblRN3, *lblR4, *lblX4, *lblRN4;
    QGroupBox* frmantipompage;
    QCheckBox* chkPompage;
    QLabel* txtInerr;

    // Page 1, zones.
    plateforme::ZoneNumerique *txtr1, *txtx1, *txtrn1, *txtkn1, *txtr2, *txtx2, *txtrn2, *txtkn2;
    QLabel *lblR1, *lblX1, *lblRN1, *lblR2, *lblX2, *lblRN2;
    QLabel* lblRsurX;

    // Page 2, delays (elements 1 to 4).
    std::array<plateforme::ZoneNumerique*, 5> txtt{};

    // Page 3, teleaction and phase selector.
    QCheckBox* chkTeleaction;
    QFrame* panTeleaction;
    QGroupBox* fraPorteeReduite;
    QRadioButton *chkporteeetendue, *chkporteereduite;
    QFrame* panEtendue;
    QCheckBox* chkVer1Zone;
    QLabel *lblxph_bt, *lblxph_ht, *lblRph_bt, *lblRph_ht;

    // Page 4, tripping.
    QCheckBox* chkmono;
    QFrame* panMono;
    QRadioButton *chkZone12, *chkzone1;

private:
    void ConstruirePages();
};
