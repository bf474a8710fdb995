// EPAC settings form: five pages computed in a chain (each page procedure ends by calling the next,
// the last one records the checks), its proposal in recalculate-all mode, and OK, which hides it.
#pragma once
#include "plateforme/format.h"
#include "relays/commun/feuille.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <cmath>
#include <cstdint>

class frmEpac : public FeuilleReglages {
    Q_OBJECT
public:
    frmEpac();

    // The page chain, from the proposal (CalculerReglagesInitiaux) through the controls filled from
    // the settings (AfficherReglages) to the checks.
    void CalculerOnglet(int16_t onglet) override;
    void ChargerReglages() override; // the first step of every initialisation
    double EtendueVue() override;
    void AvantChangementOnglet(int16_t onglet) override;
    void AfficherReglages();
    void CalculerResistances();
    void CalculerZones();
    void LireResistancesEtZones();
    void LireSourceFaible();
    void LireAntipompage();
    void DiagnostiquerReglages();
    void CalculerReglagesInitiaux();

    // Events of the controls.
    void txt_deltar_GotFocus();
    void txt_deltar_LostFocus();
    // The box shown again in its format (the range its label states is its domain).
    void txtReaffiche_LostFocus(plateforme::ZoneNumerique* zone);
    void txtResistance_LostFocus(plateforme::ZoneNumerique* zone, QLabel* primaire);
    void txttv_LostFocus();
    void txtpva_LostFocus();
    void txtff_LostFocus();
    void txtvn_LostFocus();
    void txtsIoIi_LostFocus();
    void txtsm_LostFocus();
    void txtsed_LostFocus();
    void txtt_LostFocus(int i);

    double antipompageExterieurAvalHT = 0;
    double antipompageExterieurAmontHT = 0;

    QLabel* Label5;

    // Page 0, teleprotection. Option arrays are indexed by their codes (unused indices null).
    QLabel* Label4;
    plateforme::ZoneNumerique* txttv;
    QCheckBox* Checkcontact;
    std::array<QRadioButton*, 3> chkmono{};
    std::array<QRadioButton*, 6> chksignal{};
    std::array<QRadioButton*, 7> chkportee{};
    std::array<QRadioButton*, 4> chkhf{};
    QLabel *txtInerr, *Lblpiquage;

    // Page 1, resistances and zones.
    QLabel* Label1;
    plateforme::ZoneNumerique *txt_rmoc_bt, *txt_rbic_bt, *txt_rmor_bt, *txt_rbir_bt;
    QLabel *txt_rmoc_ht, *txt_rbic_ht, *txt_rmor_ht, *txt_rbir_ht;
    QLabel* txtro;
    std::array<plateforme::ZoneNumerique*, 6> txtX{};
    std::array<QLabel*, 6> txt_zone_ht{}; // txt_zone1_ht to txt_zone5_ht

    // Page 2, weak source and miscellaneous parameters.
    plateforme::ZoneNumerique* txtvn;
    QCheckBox *Check3D3, *Check3d4, *Check3D5, *Check3D1;
    std::array<QRadioButton*, 4> weak{};
    plateforme::ZoneNumerique *txtvrmr, *txtdecl, *txtpho;
    plateforme::ZoneNumerique *txtsIoIi, *txtff, *txtsm, *txtsed, *txtpva;
    std::array<QRadioButton*, 5> encl{};

    // Page 3, power swing.
    plateforme::ZoneNumerique* txt_deltar;
    QLabel *txt_deltar_ht, *Txtdeltaf, *Label7;
    plateforme::ZoneNumerique* txt_tempo;
    QCheckBox *chkindependante, *chkemission, *chkreception;
    QCheckBox *Chk_ir, *chk_Ii, *chk_ip;
    plateforme::ZoneNumerique *txt_Ir, *txt_Ii, *txt_Ip;
    std::array<QRadioButton*, 5> verap{};

    // Page 4, delays.
    QLabel* Label6;
    std::array<plateforme::ZoneNumerique*, 6> txtt{}; // txtt1 to txtt5

private:
    void ConstruirePages();
};
