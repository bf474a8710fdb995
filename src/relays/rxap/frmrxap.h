// RXAP settings form: four pages and a chain of five steps (zones, start-up and power swing,
// common settings, variant, checks), its proposal in recalculate-all mode, and OK.
#pragma once
#include "plateforme/format.h"
#include "relays/commun/feuille.h"
#include "relays/commun/lignes.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <array>
#include <cstdint>

class frmRXAP : public FeuilleReglages {
    Q_OBJECT
public:
    frmRXAP();

    void Form_KeyPress(int& codeAscii) override;

    // The chain: each step runs the next one.
    void CalculerOnglet(int16_t onglet) override;
    void ChargerReglages() override;
    void RecadrerVue() override;
    void CalculerReglagesInitiaux();
    void CalculerZones();
    void CalculerMiseEnRoute();
    void CalculerReglagesCommuns();
    void ChoisirVariante();
    void DiagnostiquerReglages();

    // Events of the controls.
    void txtX_bt_LostFocus(int zone);
    void txtMiseEnRoute_LostFocus(plateforme::ZoneNumerique* zone);
    void txtkoprot_LostFocus();
    void txtt_LostFocus(int n);
    void chkimag_Click(int i);
    void chkmrc_Click();
    void chkmrl_Click();
    void chkPompage_Click();
    void chktype3_Click();
    void chktype5_Click();

    int16_t choixElliptiqueEnCours = 0;

    QLabel* Label17;
    // Page 0, zones.
    QLabel *txtx1, *txtx2;
    std::array<QLabel*, 10> Label12{}; // 1, 2, 4, 5: connections; 6 "Image"; 9 eccentricity of the power swing
    PaireReglage zone1, zone2;
    plateforme::ZoneNumerique *&txtX1_bt = zone1.desiree, *&txtX2_bt = zone2.desiree;
    QLabel* txtInerr;
    // Page 1, start-up and power swing.
    std::array<QGroupBox*, 4> Frame3D1{}; // 0 elliptic, 2 circular, 3 common
    plateforme::ZoneNumerique *txtkoprot, *txtfocale, *txtexcmr, *txtexcap, *txtmr, *txtmrap, *txtimag;
    std::array<QLabel*, 11> Label11{}; // 3, 6 the power swing; 7 the image; 10 the eccentricities
    // Red notes of the circular start-up: the image beyond its range, the power-swing circle held
    // at its range minimum over the load area.
    QLabel* lblImageHorsPlage = nullptr;
    QLabel* lblAntipompageEnglobe = nullptr;
    QLabel* txteta;
    QCheckBox* chkPompage;
    QGroupBox *fraImage, *fraType, *fraForme;
    std::array<QRadioButton*, 2> chkimag{};
    QRadioButton *chktype5, *chktype3, *chkmrl, *chkmrc;
    // Page 2, the variant.
    std::array<QLabel*, 11> Label7{}; // 1 to 6, 10
    // Page 3, delays.
    QGroupBox* Frame3D10;
    QLabel *Label24_0, *Label25;
    std::array<plateforme::ZoneNumerique*, 5> txtt{}; // 1 to 4

private:
    void ConstruirePages();
    void ChargerOptions();
    void AfficherZones();
    void AfficherMiseEnRoute();
    void AvertirRefusElliptique(const QString& texte);
};
