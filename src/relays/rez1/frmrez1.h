// REZ1 settings form: five pages (power swing, zones 1 and 2, zones 3 and E, module assignments,
// timers and teleaction) computed in a chain, the conversion of every change into switch codes,
// the timer rounding with its choice between the value below and the value above, and OK.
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

// The controls of one zone frame (zone 1, 2, 3, E); the names follow the form's own, without the
// zone: txt_x_des is txt_x_1des for zone 1, txt_x_edes for zone E, and so on.
struct CadreZoneREZ1 {
    QGroupBox* cadre = nullptr;
    plateforme::ZoneNumerique *txt_x_des = nullptr, *txt_r_des = nullptr, *txt_kn_des = nullptr;
    QLabel *lbl_X_reg = nullptr, *lbl_p256 = nullptr, *lbl_p16 = nullptr, *lbl_p1 = nullptr;
    QLabel *lbl_R_reg = nullptr, *lbl_b16 = nullptr, *lbl_b1 = nullptr;
    QLabel *lbl_kn_reg = nullptr, *lbl_c = nullptr, *lbl_d = nullptr;
    QRadioButton *chk_a_1 = nullptr, *chk_a_20 = nullptr; // "a=1", "a=20"
    QRadioButton *aval = nullptr, *amont = nullptr;       // Zone1aval, Zone1amont ...
    QCheckBox* chk_BCC = nullptr;
};

class frmREZ1 : public FeuilleReglages {
    Q_OBJECT
public:
    frmREZ1();

    void Form_Load() override;

    // The page chain: Pompage, Zone1, Zone2, Zone3, ZoneE, Temporisations, then the checks.
    void CalculerOnglet(int16_t onglet) override;
    void ChargerReglages() override;
    double EtendueVue() override;
    void CalculerReglagesInitiaux();
    void CalculerPompage();
    void CalculerZone1();
    void CalculerZone2();
    void CalculerZone3();
    void CalculerZoneE();
    void CalculerTemporisations();
    void DiagnostiquerReglages();
    // The desired values into codes and set values, shown on the form. An error is shown with the
    // number of the procedure that asked for the conversion, and its number stays in codeErreur.
    void ConvertirReglages(int16_t garderCodes, int32_t numeroAppelant);

    // Events of the controls (zone 1 to 4; timer 2 T2, 3 T3, 4 TE, 5 To).
    void txt_x_LostFocus(int zone);
    void txt_r_LostFocus(int zone);
    void txt_kn_LostFocus(int zone);
    void txt_x_apdes_LostFocus();
    void txt_r_apdes_LostFocus();
    void chk_a_Click(int zone, int16_t facteur);
    void chkTeleaction_Click();
    void chkAcceleration_Click();
    void chkVerrouillage_Click();
    void txtt_GotFocus(int tempo);
    void txtt_LostFocus(int tempo);
    void Choix_Click(bool parExces); // CmdDefaut (false), cmdExces (true)

    // Page 0, power swing.
    plateforme::ZoneNumerique *txt_r_apdes, *txt_x_apdes;
    QLabel *lbl_R_apreg, *lbl_b16_ap, *lbl_b1_ap, *lbl_X_apreg, *lbl_a_ap;
    QLabel* txtInerr;

    // Pages 1 and 2, the zones (elements 1 to 4).
    std::array<CadreZoneREZ1, 5> zones{};

    // Page 3, the module assignments (zone 1 items 0-2, zone 3 3-5, zone 2 6-8, zone E 9-11).
    std::array<QRadioButton*, 12> mono{};
    std::array<QRadioButton*, 12> bi{};

    // Page 4, timers and teleaction.
    plateforme::ZoneNumerique *txtt2, *txtt3, *txtte, *txtto;
    std::array<QLabel*, 2> lblT2{}, lblT3{}, lblTE{};
    QLabel* lblTo;
    QFrame* grpBlocage; // the blocking-time group
    QGroupBox* fraTeleaction;
    QCheckBox* chkTeleaction;
    QRadioButton *chkVerrouillage, *chkAcceleration;
    QGroupBox* frmChoixTempo;
    std::array<QLabel*, 2> Choix{};
    QFrame* frmChoix;
    QPushButton *CmdDefaut, *cmdExces;

    // Form-level values.
    int16_t codeT2 = 0, codeT3 = 0, codeTE = 0, codeTo = 0;
    int16_t tempoSaisie = 0;
    int16_t tempoEnChoix = 0;
    int16_t valeurParDefaut = 0, valeurParExces = 0;

private:
    void ConstruirePages();
    void ConstruireZone(QWidget* page, int zone, double gauche);
    // A zone's multiplier and BCC mode in its controls, their handlers not run.
    void MontrerChoixZone(int z, int16_t facteur);
    // A zone's desired values in its boxes, each becoming what its box shows; in recalculate-all
    // mode the proposed reactance and the resistive reach become the desired ones first.
    void MontrerZoneDesiree(int z, double& x, double propose, double& resistance, float& kn);
    void AfficherConversion();
    void AfficherTeleaction();
    void AfficherCodeTempo(int tempo, int16_t code);
    void BloquerPourChoix(bool bloquer);
    plateforme::ZoneNumerique* BoiteTempo(int tempo) const;
    int16_t& DesireTempo(int tempo) const;
    int16_t& CodeTempo(int tempo);
    bool chaineEnCours = false; // a page computation sets the options: their Click handlers do nothing
};
