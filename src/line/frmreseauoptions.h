// Network options dialog: line type, link type, instrument transformers, transformer reactances,
// powers and load currents; derives the VT, CT and impedance ratios.
#pragma once
#include "line/controles.h"
#include "plateforme/fenetres.h"
#include <QButtonGroup>
#include <QFrame>
#include <array>
#include <map>
#include <vector>

// On the main window: the line-end menus follow the stored line and link types.
void MettreAJourMenusReseau();

// -1 while the dialog is shown to correct the voltage level: on its page, its choice focused.
inline int16_t tensionACorriger = 0;

class frmReseauOptions : public plateforme::Feuille {
    Q_OBJECT
public:
    frmReseauOptions();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int16_t& annuler, int16_t modeFermeture) override;
    void Form_Unload(int16_t& annuler) override;

    void ChargerOptions();
    void EnregistrerOptions();
    // False (and said) when a CT current chosen as "autre" is left empty or at 0.
    bool CourantsTCRenseignes();
    // A box shown with what it may not take (a number whose derived values would not be finite, a
    // load current below 0, beyond its limit or no number) is said at OK, its page brought to the
    // front and the box back to its last accepted value: false then, and nothing is stored.
    bool ValeursDansLesLimites();
    // What a box may not take besides a number beyond its derived values.
    // Why the study's line has no load area with the load current typed in zone; empty when it has one.
    QString MotifZoneTransit(plateforme::ZoneNumerique* zone) const;
    ligne::Limites LimitesZone(plateforme::ZoneNumerique* zone) const;
    // The load current the dialog was shown to correct: judged at "&OK" even left as it was.
    plateforme::ZoneNumerique* courantACorriger = nullptr;
    // Each number box with its name in the messages (its label and its page) and its page.
    struct ZoneNommee {
        plateforme::ZoneNumerique* zone;
        QString nom;
        int16_t page;
    };
    std::vector<ZoneNommee> ZonesNommees() const;
    void AfficherOnglet(int16_t onglet);
    void AdapterAffichage();

    void Command1_Click();
    void Command2_Click();
    void chktypeligne_Click(int index);
    void chklignecourte_Click();
    void chklignelongue_Click();
    void chkinterconnexion_Click();
    void chkliaisoncentrale_Click();
    void chkliaisonclient_Click();
    void Option3D1_Click(int index);
    void Option3d2_Click(int index);
    void chkcustomis_Click();
    void Option3d4_Click(int index);
    void Onglet_Click(int index);
    void TitreOnglet_Click(int index);
    void txtcustomip_LostFocus();
    void txtcustomis_LostFocus();
    void txtcustomup_LostFocus();

    // Working choice until it is stored.
    int16_t ongletCourant = 0;
    int16_t typeLigneChoisi = 0;
    int16_t ligneLongueChoisie = 0;
    int16_t typeLiaisonChoisi = 0;
    int32_t courantPrimaireChoisi = 0;
    float courantSecondaireChoisi = 0; // keeps its decimals: 2.5 A is a real CT rating
    int32_t tensionPrimaireChoisie = 0;

    std::array<QFrame*, 4> fraOpt{};
    std::array<ligne::Onglet, 4> onglets{};
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

    // Page 0
    std::array<QRadioButton*, 3> chktypeligne{};
    QLabel* triple = nullptr;
    QLabel* Label13 = nullptr;
    QGroupBox* Frame3D2 = nullptr;
    QRadioButton* chklignecourte = nullptr;
    QRadioButton* chklignelongue = nullptr;
    QGroupBox* Frame3D3 = nullptr;
    QRadioButton* chkinterconnexion = nullptr;
    QRadioButton* chkliaisoncentrale = nullptr;
    QRadioButton* chkliaisonclient = nullptr;
    QCheckBox* chkcdg = nullptr;

    // Page 1: options indexed as the currents and voltages they stand for.
    std::map<int, QRadioButton*> Option3D1;
    std::map<int, QRadioButton*> Option3d2;
    QRadioButton* chkcustomis = nullptr;
    std::map<int, QRadioButton*> Option3d4;
    plateforme::ZoneNumerique* txtcustomip = nullptr;
    plateforme::ZoneNumerique* txtcustomis = nullptr;
    plateforme::ZoneNumerique* txtcustomup = nullptr;

    // Page 2
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    plateforme::ZoneNumerique *txtxam = nullptr, *txtxav = nullptr, *txtxaz = nullptr;
    std::array<QLabel*, 3> Label8{};
    std::array<QLabel*, 2> lblX1PB{};
    plateforme::ZoneNumerique* txtx1pb = nullptr;
    std::array<QLabel*, 4> lblPmax{};
    plateforme::ZoneNumerique *txtpmax = nullptr, *txtsmax = nullptr;

    // Page 3
    std::array<QFrame*, 2> frmautre{};
    plateforme::ZoneNumerique *txtittri = nullptr, *txtitmono = nullptr, *txtitmax = nullptr;
    QLabel *aidetri = nullptr, *Aidemono = nullptr, *aidemax = nullptr;
    plateforme::ZoneNumerique *txtita = nullptr, *txtitb = nullptr, *txtitc = nullptr;
    QFrame* frmClient = nullptr;
    plateforme::ZoneNumerique* txtitclient = nullptr;
    QLabel* aidecentrale = nullptr;

private:
    void ReglerCourtCircuit();
    void Annuler();

    bool enregistrees = false;     // the last EnregistrerOptions stored the dialog
    QString courantReleve;         // what it said of the no-reclosing current it raised, empty if none
    bool chargement = false;       // the load fills the dialog: the short-circuit rule reaches the record
    ligne::TronconsSauves tronconsAuChargement; // put back when the dialog is cancelled
};
