#include "relays/modeles.h"
#include "plateforme/fenetres.h"
#include "relays/7sa511/caracteristique_7sa511.h"
#include "relays/7sa511/frmsa511.h"
#include "relays/7sa511/rapport_7sa511.h"
#include "relays/7sa511/reglages_7sa511.h"
#include "relays/pxlp/caracteristique_pxlp.h"
#include "relays/pxlp/frmpxlp.h"
#include "relays/pxlp/rapport_pxlp.h"
#include "relays/pxlp/reglages_pxlp.h"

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

    // 2: EPAC
    t[2].offrePartieReglages = [] { return true; };

    // 3: PD3A
    t[3].offrePartieReglages = [] { return false; };

    // 4: PDS
    t[4].offrePartieReglages = [] { return false; };

    // 5: PXLC
    t[5].offrePartieReglages = [] { return false; };

    // 6: PXLP
    t[6].chargerFormulaire = [] { Charger<frmPXLP>(); };
    t[6].afficherFormulaire = [] { AfficherModal<frmPXLP>(); };
    t[6].dechargerFormulaire = [] { if (EstChargee<frmPXLP>()) Decharger<frmPXLP>(); };
    t[6].lireReglages = LireReglagesPXLP;
    t[6].ecrireReglages = EcrireReglagesPXLP;
    t[6].tracerCaracteristique = TracerCaracteristiquePXLP;
    t[6].imprimerReglages = ImprimerReglagesPXLP;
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
