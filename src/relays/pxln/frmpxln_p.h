// PXLN extra settings window: the option list parametresPXLN on five pages, with the line data and
// the PXLN settings shown in the units and codes of the relay's parameter listing.
#pragma once
#include "plateforme/fenetres.h"
#include "plateforme/format.h"
#include "plateforme/onglets.h"
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <cstdint>

class frmPXLN_p : public plateforme::Feuille {
    Q_OBJECT
public:
    frmPXLN_p();
    void Form_Load() override;
    void Form_Activate() override;

    void AfficherValeurs();
    void EnregistrerValeurs();
    void AfficherOnglet(int16_t onglet);
    void Command1_Click(); // OK
    void Command2_Click(); // Annuler

    int16_t ongletCourant = 0;
    plateforme::BandeOnglets* bandeOnglets;
    QPushButton *Command1, *Command2;

    // The lists, by the element they hold.
    QComboBox *Frequence, *HF, *Mode_WI, *confu, *DECL_WI, *SEUIL_WI, *EMISSIO_WI, *TypeDecl, *VerrWI, *Verr1,
        *SEALIN, *VERRENC, *EMISSIO, *ENCMONO;
    // The boxes.
    plateforme::ZoneNumerique *Tension, *seuilCONFU, *Tempdec, *TEMPVER, *Tempo_FFUS, *ISeuil, *SEALIN_seuil,
        *Iseuil_divers;
    // What is shown only.
    QLabel *Intensite, *Longueur, *Resistance_homopolaire, *Resistance_directe, *Reactance_homopolaire,
        *Reactance_directe, *Ligne_double_commentaire, *tempo;
    std::array<QLabel*, 6> Reac_zone{};
    std::array<QLabel*, 5> Tempo_zone{};
    QLabel *rmor, *rbir, *rmoc, *rbic;
    QLabel *Type_teleaction, *Type_teleaction_commentaire, *TypeVerr, *TypeVerr_commentaire, *VerrEmission,
        *VerrEmission_commentaire, *VerrReception, *VerrReception_commentaire;
    std::array<QLabel*, 2> SPIR{}, SPIR_comm{}, SPII{}, SPII_comm{}, SPIF{}, SPIF_comm{};
    QLabel *BDPOMP, *TEMPO_pomp, *TypeDecl_divers, *TypeDecl_divers_comm;

private:
    void ConstruirePages();
    void Borner(plateforme::ZoneNumerique* zone);
};
