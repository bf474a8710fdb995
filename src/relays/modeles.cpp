#include "plateforme/fenetres.h"
#include "relays/7sa511/caracteristique_7sa511.h"
#include "relays/7sa511/frmsa511.h"
#include "relays/7sa511/rapport_7sa511.h"
#include "relays/7sa511/reglages_7sa511.h"
#include "relays/7sa511/superposition_7sa511.h"
#include "relays/epac/caracteristique_epac.h"
#include "relays/epac/frmepac.h"
#include "relays/epac/rapport_epac.h"
#include "relays/epac/reglages_epac.h"
#include "relays/epac/superposition_epac.h"
#include "relays/modeles.h"
#include "relays/pd3a/caracteristique_pd3a.h"
#include "relays/pd3a/frmpd3a.h"
#include "relays/pd3a/rapport_pd3a.h"
#include "relays/pd3a/reglages_pd3a.h"
#include "relays/pd3a/superposition_pd3a.h"
#include "relays/pds/caracteristique_pds.h"
#include "relays/pds/frmpds.h"
#include "relays/pds/rapport_pds.h"
#include "relays/pds/reglages_pds.h"
#include "relays/pds/superposition_pds.h"
#include "relays/pxlc/caracteristique_pxlc.h"
#include "relays/pxlc/etat.h"
#include "relays/pxlc/frmpxlc.h"
#include "relays/pxlc/rapport_pxlc.h"
#include "relays/pxlc/reglages_pxlc.h"
#include "relays/pxlc/superposition_pxlc.h"
#include "relays/pxln/caracteristique_pxln.h"
#include "relays/pxln/frmpxln.h"
#include "relays/pxln/frmpxln_p.h"
#include "relays/pxln/rapport_pxln.h"
#include "relays/pxln/reglages_pxln.h"
#include "relays/pxln/superposition_pxln.h"
#include "relays/pxlp/caracteristique_pxlp.h"
#include "relays/pxlp/frmpxlp.h"
#include "relays/pxlp/rapport_pxlp.h"
#include "relays/pxlp/reglages_pxlp.h"
#include "relays/pxlp/superposition_pxlp.h"
#include "relays/razoa/caracteristique_razoa.h"
#include "relays/razoa/frmrazoa.h"
#include "relays/razoa/rapport_razoa.h"
#include "relays/razoa/reglages_razoa.h"
#include "relays/razoa/superposition_razoa.h"
#include "relays/rel100/caracteristique_rel100.h"
#include "relays/rel100/frmrel100.h"
#include "relays/rel100/rapport_rel100.h"
#include "relays/rel100/reglages_rel100.h"
#include "relays/rel100/superposition_rel100.h"
#include "relays/rez1/caracteristique_rez1.h"
#include "relays/rez1/frmrez1.h"
#include "relays/rez1/rapport_rez1.h"
#include "relays/rez1/reglages_rez1.h"
#include "relays/rez1/superposition_rez1.h"
#include "relays/rxap/caracteristique_rxap.h"
#include "relays/rxap/frmrxap.h"
#include "relays/rxap/rapport_rxap.h"
#include "relays/rxap/reglages_rxap.h"
#include "relays/rxap/superposition_rxap.h"
#include "relays/s321/caracteristique_s321.h"
#include "relays/s321/frms321.h"
#include "relays/s321/rapport_s321.h"
#include "relays/s321/reglages_s321.h"
#include "relays/s321/superposition_s321.h"
#include "shell/etat.h"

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
    t[2].chargerFormulaire = [] { Charger<frmEpac>(); };
    t[2].afficherFormulaire = [] { AfficherModal<frmEpac>(); };
    t[2].dechargerFormulaire = [] { if (EstChargee<frmEpac>()) Decharger<frmEpac>(); };
    t[2].lireReglages = LireReglagesEPAC;
    t[2].ecrireReglages = EcrireReglagesEPAC;
    t[2].tracerCaracteristique = TracerCaracteristiqueEPAC;
    t[2].imprimerReglages = ImprimerReglagesEPAC;
    t[2].sauverPoste = {nullptr, SauverSuperpositionEPACPoste1, SauverSuperpositionEPACPoste2};
    t[2].recupererPoste = {nullptr, RecupererSuperpositionEPACPoste1, RecupererSuperpositionEPACPoste2};
    t[2].construireSuperposition = {nullptr, ConstruireSuperpositionEPACPoste1, ConstruireSuperpositionEPACPoste2};
    t[2].dessinerSuperposition = {nullptr, DessinerSuperpositionEPACPoste1, DessinerSuperpositionEPACPoste2};
    t[2].imprimerSuperposition = {nullptr, ImprimerSuperpositionEPACPoste1, ImprimerSuperpositionEPACPoste2};
    t[2].offrePartieReglages = [] { return true; };

    // 3: PD3A
    t[3].chargerFormulaire = [] { Charger<frmPD3A>(); };
    t[3].afficherFormulaire = [] { AfficherModal<frmPD3A>(); };
    t[3].dechargerFormulaire = [] { if (EstChargee<frmPD3A>()) Decharger<frmPD3A>(); };
    t[3].lireReglages = LireReglagesPD3A;
    t[3].ecrireReglages = EcrireReglagesPD3A;
    t[3].tracerCaracteristique = TracerCaracteristiquePD3A;
    t[3].imprimerReglages = ImprimerReglagesPD3A;
    // Its settings are on page 2: the print options do not offer a settings part.
    t[3].offrePartieReglages = [] { return false; };
    t[3].sauverPoste = {nullptr, [] { SauverSuperpositionPD3A(1); }, [] { SauverSuperpositionPD3A(2); }};
    t[3].recupererPoste = {nullptr, [] { RecupererSuperpositionPD3A(1); }, [] { RecupererSuperpositionPD3A(2); }};
    t[3].construireSuperposition = {nullptr, [] { ConstruireSuperpositionPD3A(1); },
                                    [] { ConstruireSuperpositionPD3A(2); }};
    t[3].dessinerSuperposition = {nullptr, [] { DessinerSuperpositionPD3A(1); }, [] { DessinerSuperpositionPD3A(2); }};
    t[3].imprimerSuperposition = {nullptr, [] { ImprimerSuperpositionPD3A(1); }, [] { ImprimerSuperpositionPD3A(2); }};

    // 4: PDS
    t[4].chargerFormulaire = [] { Charger<frmPDS>(); };
    t[4].afficherFormulaire = [] { AfficherModal<frmPDS>(); };
    t[4].dechargerFormulaire = [] { if (EstChargee<frmPDS>()) Decharger<frmPDS>(); };
    t[4].lireReglages = LireReglagesPDS;
    t[4].ecrireReglages = EcrireReglagesPDS;
    t[4].tracerCaracteristique = TracerCaracteristiquePDS;
    t[4].imprimerReglages = ImprimerReglagesPDS;
    t[4].sauverPoste = {nullptr, SauverSuperpositionPDSPoste1, SauverSuperpositionPDSPoste2};
    t[4].recupererPoste = {nullptr, RecupererSuperpositionPDSPoste1, RecupererSuperpositionPDSPoste2};
    t[4].construireSuperposition = {nullptr, ConstruireSuperpositionPDSPoste1, ConstruireSuperpositionPDSPoste2};
    t[4].dessinerSuperposition = {nullptr, DessinerSuperpositionPDSPoste1, DessinerSuperpositionPDSPoste2};
    t[4].imprimerSuperposition = {nullptr, ImprimerSuperpositionPDSPoste1, ImprimerSuperpositionPDSPoste2};
    t[4].offrePartieReglages = [] { return false; };

    // 5: PXLC
    t[5].chargerFormulaire = [] { Charger<frmPXLC>(); };
    t[5].afficherFormulaire = [] { AfficherModal<frmPXLC>(); };
    t[5].dechargerFormulaire = [] { if (EstChargee<frmPXLC>()) Decharger<frmPXLC>(); };
    t[5].lireReglages = LireReglagesPXLC;
    t[5].ecrireReglages = EcrireReglagesPXLC;
    t[5].tracerCaracteristique = TracerCaracteristiquePXLC;
    t[5].imprimerReglages = ImprimerReglagesPXLC;
    // The settings part is page 3, the PSEL 3002's.
    t[5].offrePartieReglages = [] { return reglagesPXLC.pselTracee != 0; };
    t[5].sauverPoste = {nullptr, [] { SauverSuperpositionPXLC(1); }, [] { SauverSuperpositionPXLC(2); }};
    t[5].recupererPoste = {nullptr, [] { RecupererSuperpositionPXLC(1); }, [] { RecupererSuperpositionPXLC(2); }};
    t[5].construireSuperposition = {nullptr, [] { ConstruireSuperpositionPXLC(1); },
                                    [] { ConstruireSuperpositionPXLC(2); }};
    t[5].dessinerSuperposition = {nullptr, [] { DessinerSuperpositionPXLC(1); }, [] { DessinerSuperpositionPXLC(2); }};
    t[5].imprimerSuperposition = {nullptr, [] { ImprimerSuperpositionPXLC(1); }, [] { ImprimerSuperpositionPXLC(2); }};
    t[5].titreEnTete = [] { return PageRapportPSEL() ? QStringLiteral("PXLC-PSEL") : nomsProtections[5]; };

    // 6: PXLP
    t[6].chargerFormulaire = [] { Charger<frmPXLP>(); };
    t[6].afficherFormulaire = [] { AfficherModal<frmPXLP>(); };
    t[6].dechargerFormulaire = [] { if (EstChargee<frmPXLP>()) Decharger<frmPXLP>(); };
    t[6].lireReglages = LireReglagesPXLP;
    t[6].ecrireReglages = EcrireReglagesPXLP;
    t[6].tracerCaracteristique = TracerCaracteristiquePXLP;
    t[6].imprimerReglages = ImprimerReglagesPXLP;
    t[6].sauverPoste = {nullptr, [] { SauverSuperpositionPXLP(1); }, [] { SauverSuperpositionPXLP(2); }};
    t[6].recupererPoste = {nullptr, [] { RecupererSuperpositionPXLP(1); }, [] { RecupererSuperpositionPXLP(2); }};
    t[6].construireSuperposition = {nullptr, [] { ConstruireSuperpositionPXLP(1); },
                                    [] { ConstruireSuperpositionPXLP(2); }};
    t[6].dessinerSuperposition = {nullptr, [] { DessinerSuperpositionPXLP(1); }, [] { DessinerSuperpositionPXLP(2); }};
    t[6].imprimerSuperposition = {nullptr, [] { ImprimerSuperpositionPXLP(1); }, [] { ImprimerSuperpositionPXLP(2); }};
    t[6].offrePartieReglages = [] { return true; };

    // 7: PXLN
    t[7].chargerFormulaire = [] { Charger<frmPXLN>(); };
    t[7].afficherFormulaire = [] { AfficherModal<frmPXLN>(); };
    t[7].dechargerFormulaire = [] {
        if (EstChargee<frmPXLN_p>()) Decharger<frmPXLN_p>();
        if (EstChargee<frmPXLN>()) Decharger<frmPXLN>();
    };
    t[7].lireReglages = LireReglagesPXLN;
    t[7].ecrireReglages = EcrireReglagesPXLN;
    t[7].tracerCaracteristique = TracerCaracteristiquePXLN;
    t[7].imprimerReglages = ImprimerReglagesPXLN;
    t[7].sauverPoste = {nullptr, [] { SauverSuperpositionPXLN(1); }, [] { SauverSuperpositionPXLN(2); }};
    t[7].recupererPoste = {nullptr, [] { RecupererSuperpositionPXLN(1); }, [] { RecupererSuperpositionPXLN(2); }};
    t[7].construireSuperposition = {nullptr, [] { ConstruireSuperpositionPXLN(1); },
                                    [] { ConstruireSuperpositionPXLN(2); }};
    t[7].dessinerSuperposition = {nullptr, [] { DessinerSuperpositionPXLN(1); }, [] { DessinerSuperpositionPXLN(2); }};
    t[7].imprimerSuperposition = {nullptr, [] { ImprimerSuperpositionPXLN(1); }, [] { ImprimerSuperpositionPXLN(2); }};
    t[7].offrePartieReglages = [] { return true; };

    // 8: RAZOA
    t[8].chargerFormulaire = [] { Charger<frmRAZOA>(); };
    t[8].afficherFormulaire = [] { AfficherModal<frmRAZOA>(); };
    t[8].dechargerFormulaire = [] { if (EstChargee<frmRAZOA>()) Decharger<frmRAZOA>(); };
    t[8].lireReglages = LireReglagesRAZOA;
    t[8].ecrireReglages = EcrireReglagesRAZOA;
    t[8].tracerCaracteristique = TracerCaracteristiqueRAZOA;
    t[8].imprimerReglages = ImprimerReglagesRAZOA;
    t[8].offrePartieReglages = [] { return true; };
    t[8].sauverPoste = {nullptr, [] { SauverSuperpositionRAZOA(1); }, [] { SauverSuperpositionRAZOA(2); }};
    t[8].recupererPoste = {nullptr, [] { RecupererSuperpositionRAZOA(1); }, [] { RecupererSuperpositionRAZOA(2); }};
    t[8].construireSuperposition = {nullptr, [] { ConstruireSuperpositionRAZOA(1); },
                                    [] { ConstruireSuperpositionRAZOA(2); }};
    t[8].dessinerSuperposition = {nullptr, [] { DessinerSuperpositionRAZOA(1); },
                                  [] { DessinerSuperpositionRAZOA(2); }};
    t[8].imprimerSuperposition = {nullptr, [] { ImprimerSuperpositionRAZOA(1); },
                                  [] { ImprimerSuperpositionRAZOA(2); }};

    // 9: REL 100
    t[9].chargerFormulaire = [] { Charger<frmREL100>(); };
    t[9].afficherFormulaire = [] { AfficherModal<frmREL100>(); };
    t[9].dechargerFormulaire = [] { if (EstChargee<frmREL100>()) Decharger<frmREL100>(); };
    t[9].lireReglages = LireReglagesREL100;
    t[9].ecrireReglages = EcrireReglagesREL100;
    t[9].tracerCaracteristique = TracerCaracteristiqueREL100;
    t[9].imprimerReglages = ImprimerReglagesREL100;
    t[9].sauverPoste = {nullptr, [] { SauverSuperpositionREL100(1); }, [] { SauverSuperpositionREL100(2); }};
    t[9].recupererPoste = {nullptr, [] { RecupererSuperpositionREL100(1); }, [] { RecupererSuperpositionREL100(2); }};
    t[9].construireSuperposition = {nullptr, [] { ConstruireSuperpositionREL100(1); },
                                    [] { ConstruireSuperpositionREL100(2); }};
    t[9].dessinerSuperposition = {nullptr, [] { DessinerSuperpositionREL100(1); },
                                  [] { DessinerSuperpositionREL100(2); }};
    t[9].imprimerSuperposition = {nullptr, [] { ImprimerSuperpositionREL100(1); },
                                  [] { ImprimerSuperpositionREL100(2); }};
    t[9].offrePartieReglages = [] { return true; };

    // 10: REZ1
    t[10].chargerFormulaire = [] { Charger<frmREZ1>(); };
    t[10].afficherFormulaire = [] { AfficherModal<frmREZ1>(); };
    t[10].dechargerFormulaire = [] { if (EstChargee<frmREZ1>()) Decharger<frmREZ1>(); };
    t[10].lireReglages = LireReglagesREZ1;
    t[10].ecrireReglages = EcrireReglagesREZ1;
    t[10].tracerCaracteristique = TracerCaracteristiqueREZ1;
    t[10].imprimerReglages = ImprimerReglagesREZ1;
    t[10].offrePartieReglages = [] { return true; };
    t[10].sauverPoste = {nullptr, [] { SauverSuperpositionREZ1(1); }, [] { SauverSuperpositionREZ1(2); }};
    t[10].recupererPoste = {nullptr, [] { RecupererSuperpositionREZ1(1); }, [] { RecupererSuperpositionREZ1(2); }};
    t[10].construireSuperposition = {nullptr, [] { ConstruireSuperpositionREZ1(1); },
                                     [] { ConstruireSuperpositionREZ1(2); }};
    t[10].dessinerSuperposition = {nullptr, [] { DessinerSuperpositionREZ1(1); },
                                   [] { DessinerSuperpositionREZ1(2); }};
    t[10].imprimerSuperposition = {nullptr, [] { ImprimerSuperpositionREZ1(1); },
                                   [] { ImprimerSuperpositionREZ1(2); }};

    // 11: RXAP
    t[11].chargerFormulaire = [] { Charger<frmRXAP>(); };
    t[11].afficherFormulaire = [] { AfficherModal<frmRXAP>(); };
    t[11].dechargerFormulaire = [] { if (EstChargee<frmRXAP>()) Decharger<frmRXAP>(); };
    t[11].lireReglages = LireReglagesRXAP;
    t[11].ecrireReglages = EcrireReglagesRXAP;
    t[11].tracerCaracteristique = TracerCaracteristiqueRXAP;
    t[11].imprimerReglages = ImprimerReglagesRXAP;
    t[11].sauverPoste = {nullptr, [] { SauverSuperpositionRXAP(1); }, [] { SauverSuperpositionRXAP(2); }};
    t[11].recupererPoste = {nullptr, [] { RecupererSuperpositionRXAP(1); }, [] { RecupererSuperpositionRXAP(2); }};
    t[11].construireSuperposition = {nullptr, [] { ConstruireSuperpositionRXAP(1); },
                                     [] { ConstruireSuperpositionRXAP(2); }};
    t[11].dessinerSuperposition = {nullptr, [] { DessinerSuperpositionRXAP(1); }, [] { DessinerSuperpositionRXAP(2); }};
    t[11].imprimerSuperposition = {nullptr, [] { ImprimerSuperpositionRXAP(1); }, [] { ImprimerSuperpositionRXAP(2); }};
    // Its settings are on page 2: the print options do not offer a settings part.
    t[11].offrePartieReglages = [] { return false; };

    // 12: S321-5
    t[12].chargerFormulaire = [] { Charger<frmS321>(); };
    t[12].afficherFormulaire = [] { AfficherModal<frmS321>(); };
    t[12].dechargerFormulaire = [] { if (EstChargee<frmS321>()) Decharger<frmS321>(); };
    t[12].lireReglages = LireReglagesS321;
    t[12].ecrireReglages = EcrireReglagesS321;
    t[12].tracerCaracteristique = TracerCaracteristiqueS321;
    t[12].imprimerReglages = ImprimerReglagesS321;
    t[12].offrePartieReglages = [] { return true; };
    t[12].sauverPoste = {nullptr, [] { SauverSuperpositionS321(1); }, [] { SauverSuperpositionS321(2); }};
    t[12].recupererPoste = {nullptr, [] { RecupererSuperpositionS321(1); }, [] { RecupererSuperpositionS321(2); }};
    t[12].construireSuperposition = {nullptr, [] { ConstruireSuperpositionS321(1); },
                                     [] { ConstruireSuperpositionS321(2); }};
    t[12].dessinerSuperposition = {nullptr, [] { DessinerSuperpositionS321(1); },
                                   [] { DessinerSuperpositionS321(2); }};
    t[12].imprimerSuperposition = {nullptr, [] { ImprimerSuperpositionS321(1); },
                                   [] { ImprimerSuperpositionS321(2); }};

    for (int type : {2, 4, 7, 9, 10}) {
        t[type].courantSecondaireExige = 1;
        t[type].erreurCourantSecondaire = "Erreur: le courant secondaire doit être 1 A";
    }
    t[11].courantSecondaireExige = 5;
    t[11].erreurCourantSecondaire = "Erreur: Le courant nominal secondaire doit être obligatoirement affiché à  5 A";
    return t;
}

} // namespace

const ModeleRelais& Modele(int32_t type)
{
    static const std::array<ModeleRelais, 13> table = RemplirTable();
    static const ModeleRelais vide{};
    return (type >= 1 && type <= 12) ? table[type] : vide;
}
