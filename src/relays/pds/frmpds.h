// PDS settings form: four pages (zones, fault resistance and line, teleaction, times). Pages 0 and 1
// are computed by one step that ends with the checks, pages 2 and 3 by the checks alone; the fault
// resistance only when the form is initialised.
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
#include <functional>

class frmPDS : public FeuilleReglages {
    Q_OBJECT
public:
    frmPDS();

    // The page chain.
    void CalculerOnglet(int16_t onglet) override;
    void CalculerResistance();
    void CalculerTeleactionEtTemporisations();
    void DiagnostiquerReglages();
    void CalculerReglagesInitiaux();
    // K2 and K3 clamped and shown, X2 and X3 following X1 BT by them (the factors given unclamped).
    void SuivreZone1(double k2, double k3);
    // One procedure for the stored settings and the proposal.
    void ChargerReglages() override { CalculerReglagesInitiaux(); }
    double EtendueVue() override;

    // Events of the controls.
    void txtX1_bt_LostFocus();
    void txtX2_bt_LostFocus();
    void txtx3_bt_LostFocus();
    void txtX4_bt_LostFocus();
    void txtko_LostFocus();
    void txtteta_LostFocus();
    void txtRd_bt_LostFocus();
    void txtt1_LostFocus();
    void txtt2r_LostFocus();
    void txtt2n_LostFocus();
    void txtt3_LostFocus();
    void chkdelta_Click();
    void chkTeleaction_Click();
    void chkAcceleration_Click();
    void chkVerrouillage_Click();
    void chkDoublee_Click();

    QLabel *lblModele, *lblFabricant;

    // Page 0, zones.
    plateforme::ZoneNumerique *txtX1_bt, *txtX2_bt, *txtx3_bt, *txtX4_bt;
    QLabel *txtX1_HT, *txtX2_HT, *txtX3_HT, *txtX4_HT;
    QLabel *txtC, *txtX, *txtK2, *txtK3, *txtX4;
    QLabel *txtInerr, *txtrxo;

    // Page 1, fault resistance and line.
    plateforme::ZoneNumerique *txtko, *txtteta, *txtRd_bt;
    QLabel *txtpKo, *txtPTETA, *txtRd_HT, *txtrd;
    QGroupBox* fraAntipompage;
    std::array<QRadioButton*, 13> chkdelta{}; // elements 6 and 12

    // Page 2, teleaction.
    QCheckBox* chkTeleaction;
    QGroupBox* frmTeleaction;
    QRadioButton *chkVerrouillage, *chkAcceleration;
    QCheckBox* chkDoublee;

    // Page 3, times.
    plateforme::ZoneNumerique *txtt1, *txtt2r, *txtt2n, *txtt3;
    QLabel *txtTA, *txtTB, *txtTC, *txtTD;

private:
    void ConstruirePages();
    // Runs a box's rule; when it fails (no number, a division by zero) the settings stay as they were
    // and the box shows its previous value again.
    void AppliquerSaisie(plateforme::ZoneNumerique* zone, double precedente, const std::function<void()>& regle);
    void LireZones();
    // The upstream reach set to `valeur` within 0 to 30 ohm BT, on both sides and in its displays.
    void FixerAmont(double valeur);
    // The fault resistance and the ratio R / X1 in their displays.
    void AfficherResistance(const QString& motifParametre);
    void BornerTemps(plateforme::ZoneNumerique* zone, QLabel* parametre, int16_t& temps);
};
