#include "relays/modeles.h"
#include "plateforme/fenetres.h"
#include "relays/7sa511/caracteristique_7sa511.h"
#include "relays/7sa511/frmsa511.h"
#include "relays/7sa511/rapport_7sa511.h"
#include "relays/7sa511/reglages_7sa511.h"
#include "relays/7sa511/superposition_7sa511.h"

using namespace plateforme;

namespace {

// One row per model, each filled by the model from its own folder. The rows go by the type code
// itself: 6 is PXLP and 7 PXLN.
std::array<ModeleRelais, 13> RemplirTable()
{
    std::array<ModeleRelais, 13> t{};

    // 1: 7SA511
    t[1].chargerFormulaire = [] { Charger<frmsa511>(); };
    t[1].afficherFormulaire = [] { AfficherModal<frmsa511>(); };
    t[1].dechargerFormulaire = [] { if (EstChargee<frmsa511>()) Decharger<frmsa511>(); };
    t[1].lireReglages = LireReglages7SA511;
    t[1].ecrireReglages = EcrireReglages7SA511;
    t[1].tracerCaracteristique = TracerCaracteristique7SA511;
    t[1].imprimerReglages = ImprimerReglages7SA511;
    t[1].offrePartieReglages = [] { return true; };
    t[1].sauverPoste = {nullptr, [] { SauverSuperposition7SA511(1); }, [] { SauverSuperposition7SA511(2); }};
    t[1].recupererPoste = {nullptr, [] { RecupererSuperposition7SA511(1); }, [] { RecupererSuperposition7SA511(2); }};
    t[1].construireSuperposition = {nullptr, [] { ConstruireSuperposition7SA511(1); },
                                    [] { ConstruireSuperposition7SA511(2); }};
    t[1].dessinerSuperposition = {nullptr, [] { DessinerSuperposition7SA511(1); },
                                  [] { DessinerSuperposition7SA511(2); }};
    t[1].imprimerSuperposition = {nullptr, [] { ImprimerSuperposition7SA511(1); },
                                  [] { ImprimerSuperposition7SA511(2); }};

    // 2: EPAC
    t[2].offrePartieReglages = [] { return true; };

    // 3: PD3A
    t[3].offrePartieReglages = [] { return false; };

    // 4: PDS
    t[4].offrePartieReglages = [] { return false; };

    // 5: PXLC
    t[5].offrePartieReglages = [] { return false; };

    // 6: PXLP
    t[6].offrePartieReglages = [] { return true; };

    // 7: PXLN
    t[7].offrePartieReglages = [] { return true; };

    // 8: RAZOA
    t[8].offrePartieReglages = [] { return true; };

    // 9: REL 100
    t[9].offrePartieReglages = [] { return true; };

    // 10: REZ1
    t[10].offrePartieReglages = [] { return true; };

    // 11: RXAP
    t[11].offrePartieReglages = [] { return false; };

    // 12: S321-5
    t[12].offrePartieReglages = [] { return true; };

    return t;
}

} // namespace

const ModeleRelais& Modele(int32_t type)
{
    static const std::array<ModeleRelais, 13> table = RemplirTable();
    static const ModeleRelais vide{};
    return (type >= 1 && type <= 12) ? table[type] : vide;
}
