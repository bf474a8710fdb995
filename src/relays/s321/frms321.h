// S321-5 settings form: five pages (zones, power swing, delays, current thresholds, other
// settings) computed in one cascade (proposal, zones, thresholds and delays, checks), the page keys,
// the power-swing option and OK.
#pragma once
#include "plateforme/format.h"
#include "relays/commun/feuille.h"
#include <QCheckBox>
#include <QLabel>
#include <array>
#include <cstdint>
#include <functional>

class frmS321 : public FeuilleReglages {
    Q_OBJECT
public:
    frmS321();

    void Form_KeyPress(int& codeAscii) override;

    // The cascade.
    void CalculerOnglet(int16_t onglet) override;
    void ChargerReglages() override;
    void RecadrerVue() override;
    void CalculerReglagesInitiaux();
    void CalculerZones();
    void CalculerSeuilsEtTemporisations();
    void DiagnostiquerReglages();

    void chkPompage_Click();

    // Proposed resistive reach of the four phase-earth zones (ohm HT), kept while the form lives.
    double resistanceProposee = 0;

    QLabel* lblTitre;
    QCheckBox* chkPompage;

    // Page 0 (elements 1 to 4): mho impedances, phase-earth reactances and resistances.
    std::array<plateforme::ZoneNumerique*, 5> txtz{}, txtX{}, txtr{};
    std::array<QLabel*, 5> txtZ_HT{}, txtX_HT{}, txtR_HT{};
    QLabel* txtrap;

    // Page 1: power-swing limits.
    plateforme::ZoneNumerique *txtr1r6_bt, *txtr1l6_bt, *txtr1r5_bt, *txtr1l5_bt;
    plateforme::ZoneNumerique *txtx1t6_bt, *txtx1b6_bt, *txtx1t5_bt, *txtx1b5_bt;
    QLabel *txtr1r6_ht, *txtr1l6_ht, *txtr1r5_ht, *txtr1l5_ht;
    QLabel *txtx1t6_ht, *txtx1b6_ht, *txtx1t5_ht, *txtx1b5_ht;

    // Page 2: delays in ms, shown beside in cycles.
    plateforme::ZoneNumerique *txtt2m, *txtt3m, *txtt4m, *txtt2b, *txtt3b, *txtt4b, *txtdelta, *txtdviv;
    QLabel *txt2m, *txt3m, *txt4m, *txt2b, *txt3b, *txt4b, *txtdelt, *txtdvi;

    // Page 3 (elements 1 to 4): current thresholds in A BT, shown beside in A HT.
    std::array<plateforme::ZoneNumerique*, 5> txtiab_bt{}, txtia_bt{}, txtir_bt{};
    std::array<QLabel*, 5> txtiab_ht{}, txtia_ht{}, txtir_ht{};
    plateforme::ZoneNumerique *txtiav_bt, *txtiam_bt;
    QLabel *txtiav_ht, *txtiam_ht;

    // Page 4: directional function and earth factors.
    plateforme::ZoneNumerique *txtzav_bt, *txtzam_bt, *txta2, *txtko1, *txtko2, *txtako1, *txtako2;
    QLabel *txtzav_ht, *txtzam_ht;

private:
    void ConstruirePages();
    // Leaving a box: its value (x rapportImpedance for an ohm box) into its setting, then the
    // zone step or the thresholds step.
    void Lier(plateforme::ZoneNumerique* zone, std::function<void(double)> stocker, bool ohm, bool zones);
    void LierTemporisation(plateforme::ZoneNumerique* zone, int16_t& temporisation);
};
