// PXLN settings form: six pages computed in a chain from left to right (power swing, resistances,
// zones, timers, teleaction, types; the last step records the checks), OK and the extra settings.
#pragma once
#include "plateforme/cliquable.h"
#include "plateforme/format.h"
#include "relays/commun/feuille.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <cstdint>
#include <functional>

class frmPXLN : public FeuilleReglages {
    Q_OBJECT
public:
    frmPXLN();

    // The page chain.
    void CalculerOnglet(int16_t onglet) override;
    void ChargerReglages() override; // the opening: CalculerReglagesInitiaux
    double EtendueVue() override;
    void CalculerReglagesInitiaux();
    void AfficherAntipompage(); // the power-swing settings into page 0, then the chain
    void CalculerAntipompage();
    void CalculerResistances();
    void CalculerZones();
    void CalculerTemporisations();
    void CalculerTeleaction();
    void DiagnostiquerReglages();

    // Events of the controls.
    void txt_deltar_GotFocus();
    void txt_deltar_LostFocus();
    void txtSeuil_LostFocus(plateforme::ZoneNumerique* zone, double minimum, double maximum, double sinon);
    void txtResistance_LostFocus(int n); // 1 rmoc, 2 rbic, 3 rmor, 4 rbir
    void txtX_LostFocus();
    void txtT_LostFocus(int n);
    void txtTd_LostFocus();
    void chkTeleaction_Click();
    void chkPorteeEtendue_Click();
    void chkPorteeReduite_Click();
    void Command2_Click();
    void Label15_Click();

    QLabel *Label1, *Label2;
    QPushButton* Command2;

    // Page 0, power swing.
    QLabel *Label19, *Label29, *Txtdeltaf, *txtInerr;
    plateforme::ZoneNumerique *txt_deltar, *txt_Io, *txt_Ii, *txt_Ip, *txt_tempo;
    QCheckBox *chk_Io, *chk_Ii, *chk_Ip, *chkEmission, *chkReception;
    QRadioButton *chk_Aucune, *chk_Zone1, *chk_zone2, *chk_Zone3, *chk_MiseEnRoute;

    // Page 1, resistances.
    plateforme::ZoneNumerique *txt_rmoc_bt, *txt_rbic_bt, *txt_rmor_bt, *txt_rbir_bt;
    QLabel *txt_Rmoc_HT, *txt_Rbic_HT, *txt_Rmor_HT, *txt_Rbir_HT;

    // Page 2, zones (element 0 unused).
    QLabel *txtfxl, *txtro;
    std::array<plateforme::ZoneNumerique*, 6> txtX{};

    // Page 3, timers.
    plateforme::EtiquetteCliquable* Label15;
    plateforme::ZoneNumerique *txtT1, *txtT2, *txtT3, *txtT4;

    // Page 4, teleaction.
    QCheckBox *chkTeleaction, *chkDeclenchementRapide;
    QRadioButton *chkPorteeEtendue, *chkPorteeReduite, *chkSignal1, *chkSignal2, *chkmaitre, *chkEsclave;
    QGroupBox *fraPorteeEtendue, *fraPorteeReduite, *Panel3D3, *fra_ld2e1t;
    plateforme::ZoneNumerique* txtTd;

    // Page 5, types.
    QRadioButton *chkPasMono, *chkMono12, *chkMonoTout, *chkCapacitif, *chkInductif;

private:
    void ConstruirePages();
    void AfficherResistances();
    void AfficherRapportRX();
    plateforme::ZoneNumerique* Resistance(int n) const;
    QLabel* ResistanceHT(int n) const;
    double& ResistanceBT(int n) const;
};
