/*
 * Gathers what differs between the twelve relay models into one table, so that other code can pick
 * a row by type code and call its entries without knowing the model. Each row holds functions for
 * the form, the stored settings, the plot, the report and the two-poste superposition, plus a few
 * checks and constants. The table is filled once, on the first request for a model, and shared
 * read-only afterwards. The entries work on each model's global settings when they are called, so
 * their answers follow the current study, whereas the constants are fixed when the table is
 * filled.
 */
#include "etude/etat_ligne.h"
#include "plateforme/fenetres.h"
#include "relays/commun/listetr.h"
#include "relays/commun/poste.h"
#include "relays/7sa511/etat.h"
#include "relays/7sa511/caracteristique_7sa511.h"
#include "relays/7sa511/frmsa511.h"
#include "relays/7sa511/rapport_7sa511.h"
#include "relays/7sa511/reglages_7sa511.h"
#include "relays/7sa511/superposition_7sa511.h"
#include "relays/epac/etat.h"
#include "relays/epac/caracteristique_epac.h"
#include "relays/epac/frmepac.h"
#include "relays/epac/rapport_epac.h"
#include "relays/epac/reglages_epac.h"
#include "relays/epac/superposition_epac.h"
#include "relays/modeles.h"
#include "relays/pd3a/etat.h"
#include "relays/pd3a/caracteristique_pd3a.h"
#include "relays/pd3a/frmpd3a.h"
#include "relays/pd3a/rapport_pd3a.h"
#include "relays/pd3a/reglages_pd3a.h"
#include "relays/pd3a/superposition_pd3a.h"
#include "relays/pds/etat.h"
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
#include "relays/pxln/etat.h"
#include "relays/pxln/caracteristique_pxln.h"
#include "relays/pxln/frmpxln.h"
#include "relays/pxln/frmpxln_p.h"
#include "relays/pxln/rapport_pxln.h"
#include "relays/pxln/reglages_pxln.h"
#include "relays/pxln/superposition_pxln.h"
#include "relays/pxlp/etat.h"
#include "relays/pxlp/caracteristique_pxlp.h"
#include "relays/pxlp/frmpxlp.h"
#include "relays/pxlp/rapport_pxlp.h"
#include "relays/pxlp/reglages_pxlp.h"
#include "relays/pxlp/superposition_pxlp.h"
#include "relays/razoa/etat.h"
#include "relays/razoa/caracteristique_razoa.h"
#include "relays/razoa/frmrazoa.h"
#include "relays/razoa/rapport_razoa.h"
#include "relays/razoa/reglages_razoa.h"
#include "relays/razoa/superposition_razoa.h"
#include "relays/rel100/etat.h"
#include "relays/rel100/caracteristique_rel100.h"
#include "relays/rel100/frmrel100.h"
#include "relays/rel100/rapport_rel100.h"
#include "relays/rel100/reglages_rel100.h"
#include "relays/rel100/superposition_rel100.h"
#include "relays/rez1/etat.h"
#include "relays/rez1/caracteristique_rez1.h"
#include "relays/rez1/frmrez1.h"
#include "relays/rez1/rapport_rez1.h"
#include "relays/rez1/reglages_rez1.h"
#include "relays/rez1/superposition_rez1.h"
#include "relays/rxap/etat.h"
#include "relays/rxap/caracteristique_rxap.h"
#include "relays/rxap/frmrxap.h"
#include "relays/rxap/rapport_rxap.h"
#include "relays/rxap/reglages_rxap.h"
#include "relays/rxap/superposition_rxap.h"
#include "relays/s321/etat.h"
#include "relays/s321/caracteristique_s321.h"
#include "relays/s321/frms321.h"
#include "relays/s321/rapport_s321.h"
#include "relays/s321/reglages_s321.h"
#include "relays/s321/superposition_s321.h"
#include "etude/etat.h"

using namespace plateforme;

namespace {

// A superposition member that takes the poste, as the table's entries for poste 1 and poste 2.
template <void (*membre)(int)>
constexpr std::array<ProcedureModele, 3> ParPoste()
{
    // The function is a template argument, so the lambdas capture nothing and each one fixes its
    // poste number. Element 0 is null to let the poste number serve as the index: a caller uses 1
    // or 2 and must not call element 0.
    return {nullptr, [] { membre(1); }, [] { membre(2); }};
}

// How many of elements premier to dernier are 0.
template <typename Tableau>
int Nuls(const Tableau& valeurs, int premier, int dernier)
{
    // Both ends are included and the test is for exactly 0. With values 0, 12 and 0 in elements 1
    // to 3, the range 1 to 3 gives 2; an empty range gives 0.
    int n = 0;
    for (int i = premier; i <= dernier; ++i) n += valeurs[i] == 0;
    return n;
}

// How many of zones premier to dernier have no set reach, in ohm BT or HT: the one the model's
// value list holds, the other being derived by its form.
template <typename Zones>
int ZonesNonReglees(const Zones& zones, int premier, int dernier, double ReactanceZone::*reglee)
{
    // The pointer to member chooses which of the two reaches is tested, so one function serves
    // models stored in BT and models stored in HT. Testing the wrong one could count a zone as
    // unset merely because its derived value has not been computed yet.
    int n = 0;
    for (int i = premier; i <= dernier; ++i) n += zones[i].*reglee == 0;
    return n;
}

// A plant link (typeLiaison 1 or 2), which the model proposes nothing for, with its settings never
// computed there (a study made on that link): why the study has none to store or print. Settings
// stored before the link became one are the study's, and stay.
QString SansReglagesCentralePoste(const char* modele, bool nonCalcules)
{
    // An empty string means there is no reason to report. Both conditions are needed: on link type
    // 1 with settings already computed the result is empty, and so it is on another link type with
    // nothing computed.
    if ((typeLiaison != 1 && typeLiaison != 2) || !nonCalcules) return {};
    return QString::fromUtf8("le cas des liaisons centrale-poste n'est pas traite pour la %1, aucun réglage n'a été "
                             "calculé.")
        .arg(QString::fromUtf8(modele));
}

// One row per model, each filled by the model from its own folder. The rows go by the type code
// itself: 6 is PXLP and 7 PXLN.
std::array<ModeleRelais, 13> RemplirTable()
{
    // Value-initialised, so an entry that a row does not set keeps its default; rows 1 and 2, for
    // instance, give no motifSansReglages. Element 0 stays a default row, since the type codes
    // start at 1.
    std::array<ModeleRelais, 13> t{};

    // 1: 7SA511
    t[1].chargerFormulaire = [] { Charger<frmsa511>(); };
    t[1].afficherFormulaire = [] { AfficherModal<frmsa511>(); };
    // The test comes first so that the entry can be called whether or not the form was opened.
    t[1].dechargerFormulaire = [] { if (EstChargee<frmsa511>()) Decharger<frmsa511>(); };
    t[1].lireReglages = LireReglages7SA511;
    // Assigning an empty value puts the whole settings structure back to its defaults, so nothing
    // from a previous study remains in it. A setting kept outside the structure is not reset by
    // this and has to be added to the entry, as row 5 does.
    t[1].oublierReglages = [] { reglages7SA511 = {}; };
    t[1].ecrireReglages = EcrireReglages7SA511;
    t[1].tracerCaracteristique = TracerCaracteristique7SA511;
    t[1].imprimerReglages = ImprimerReglages7SA511;
    t[1].offrePartieReglages = [] { return true; };
    // Only zones 1 and 2 count for this model, so the result runs from 0 to 2, against 0 to 3 for
    // the rows that test three zones.
    t[1].zonesNulles = [] { return Nuls(reglages7SA511.xZones, 1, 2); };
    t[1].sauverPoste = ParPoste<SauverSuperposition7SA511>();
    t[1].recupererPoste = ParPoste<RecupererSuperposition7SA511>();
    t[1].construireSuperposition = ParPoste<ConstruireSuperposition7SA511>();
    t[1].dessinerSuperposition = ParPoste<DessinerSuperposition7SA511>();
    t[1].imprimerSuperposition = ParPoste<ImprimerSuperposition7SA511>();

    // 2: EPAC
    t[2].chargerFormulaire = [] { Charger<frmEpac>(); };
    t[2].afficherFormulaire = [] { AfficherModal<frmEpac>(); };
    t[2].dechargerFormulaire = [] { if (EstChargee<frmEpac>()) Decharger<frmEpac>(); };
    t[2].lireReglages = LireReglagesEPAC;
    // Resets the EPAC settings but not the line variables, such as rLigne or courantSecondaireTC,
    // that its value list also covers, nor the copies saved for each poste.
    t[2].oublierReglages = [] { reglagesEPAC = {}; };
    t[2].ecrireReglages = EcrireReglagesEPAC;
    t[2].tracerCaracteristique = TracerCaracteristiqueEPAC;
    t[2].imprimerReglages = ImprimerReglagesEPAC;
    t[2].sauverPoste = ParPoste<SauverSuperpositionEPAC>();
    t[2].recupererPoste = ParPoste<RecupererSuperpositionEPAC>();
    // Builds from the poste's saved copy, so sauverPoste must have run for that poste;
    // dessinerSuperposition in turn needs the table this one fills.
    t[2].construireSuperposition = ParPoste<ConstruireSuperpositionEPAC>();
    t[2].dessinerSuperposition = ParPoste<DessinerSuperpositionEPAC>();
    t[2].imprimerSuperposition = ParPoste<ImprimerSuperpositionEPAC>();
    t[2].offrePartieReglages = [] { return true; };
    // The model has five reaches, but 4 and 5, printed as the start-up ones, are left out of the
    // count: an EPAC with only those at 0 gives 0.
    t[2].zonesNulles = [] { return Nuls(reglagesEPAC.xZones, 1, 3); };

    // 3: PD3A
    t[3].chargerFormulaire = [] { Charger<frmPD3A>(); };
    t[3].afficherFormulaire = [] { AfficherModal<frmPD3A>(); };
    t[3].dechargerFormulaire = [] { if (EstChargee<frmPD3A>()) Decharger<frmPD3A>(); };
    t[3].lireReglages = LireReglagesPD3A;
    t[3].oublierReglages = [] { reglagesPD3A = {}; };
    t[3].ecrireReglages = EcrireReglagesPD3A;
    t[3].tracerCaracteristique = TracerCaracteristiquePD3A;
    t[3].imprimerReglages = ImprimerReglagesPD3A;
    // Its settings are on page 2: the print options do not offer a settings part.
    t[3].offrePartieReglages = [] { return false; };
    // Tests the HT reach, the one this model's list holds; rows 5, 6 and 8 test the BT one
    // instead.
    t[3].zonesNulles = [] { return ZonesNonReglees(reglagesPD3A.reactancesZones, 1, 3, &ReactanceZone::regleeHT); };
    // Its zones come before the start-up it refuses there: no angle position (1 to 9 when proposed;
    // at 0 a page computed later still shows 40 degrees) says it.
    t[3].motifSansReglages = [] {
        // Calls Modele from inside the lambda, so it runs only once the table exists. The same
        // call made directly while the table is being filled would re-enter the initialisation of
        // the static table, which is undefined behaviour. The position test adds a second sign of
        // an uncomputed study: with the zones set but positionTeta at 0, the message is still
        // given.
        return SansReglagesCentralePoste("PD3A", !ZonesToutesReglees(Modele(3)) || reglagesPD3A.positionTeta == 0);
    };
    t[3].sauverPoste = ParPoste<SauverSuperpositionPD3A>();
    t[3].recupererPoste = ParPoste<RecupererSuperpositionPD3A>();
    t[3].construireSuperposition = ParPoste<ConstruireSuperpositionPD3A>();
    t[3].dessinerSuperposition = ParPoste<DessinerSuperpositionPD3A>();
    t[3].imprimerSuperposition = ParPoste<ImprimerSuperpositionPD3A>();

    // 4: PDS
    t[4].chargerFormulaire = [] { Charger<frmPDS>(); };
    t[4].afficherFormulaire = [] { AfficherModal<frmPDS>(); };
    t[4].dechargerFormulaire = [] { if (EstChargee<frmPDS>()) Decharger<frmPDS>(); };
    t[4].lireReglages = LireReglagesPDS;
    t[4].oublierReglages = [] { reglagesPDS = {}; };
    t[4].ecrireReglages = EcrireReglagesPDS;
    t[4].tracerCaracteristique = TracerCaracteristiquePDS;
    t[4].imprimerReglages = ImprimerReglagesPDS;
    t[4].sauverPoste = ParPoste<SauverSuperpositionPDS>();
    t[4].recupererPoste = ParPoste<RecupererSuperpositionPDS>();
    t[4].construireSuperposition = ParPoste<ConstruireSuperpositionPDS>();
    t[4].dessinerSuperposition = ParPoste<DessinerSuperpositionPDS>();
    t[4].imprimerSuperposition = ParPoste<ImprimerSuperpositionPDS>();
    t[4].offrePartieReglages = [] { return false; };
    t[4].zonesNulles = [] {
        const auto& z = reglagesPDS.reactancesZonesBTHT;
        // Zones here are pairs with ht as a plain field, so the three are tested one by one rather
        // than through ZonesNonReglees. The sum runs from 0 to 3.
        return int(z[1].ht == 0) + int(z[2].ht == 0) + int(z[3].ht == 0);
    };

    // 5: PXLC
    t[5].chargerFormulaire = [] { Charger<frmPXLC>(); };
    t[5].afficherFormulaire = [] { AfficherModal<frmPXLC>(); };
    t[5].dechargerFormulaire = [] { if (EstChargee<frmPXLC>()) Decharger<frmPXLC>(); };
    t[5].lireReglages = LireReglagesPXLC;
    // Two globals belong to this model, the settings and calculPXLC, and both are reset; clearing
    // only the first would leave the earlier study's calculation beside empty settings.
    t[5].oublierReglages = [] { reglagesPXLC = {}; calculPXLC = {}; };
    t[5].ecrireReglages = EcrireReglagesPXLC;
    t[5].tracerCaracteristique = TracerCaracteristiquePXLC;
    t[5].imprimerReglages = ImprimerReglagesPXLC;
    // The settings part is page 3, the PSEL 3002's.
    t[5].offrePartieReglages = [] { return reglagesPXLC.pselTracee != 0; };
    t[5].zonesNulles = [] { return ZonesNonReglees(reglagesPXLC.reactancesZones, 1, 2, &ReactanceZone::regleeBT); };
    // Unset zones are the sole sign tested here; no start-up setting is checked as it is for PD3A,
    // RAZOA and RXAP.
    t[5].motifSansReglages = [] { return SansReglagesCentralePoste("PXLC", !ZonesToutesReglees(Modele(5))); };
    t[5].sauverPoste = ParPoste<SauverSuperpositionPXLC>();
    t[5].recupererPoste = ParPoste<RecupererSuperpositionPXLC>();
    t[5].construireSuperposition = ParPoste<ConstruireSuperpositionPXLC>();
    t[5].dessinerSuperposition = ParPoste<DessinerSuperpositionPXLC>();
    t[5].imprimerSuperposition = ParPoste<ImprimerSuperpositionPXLC>();
    // The heading depends on the page being printed, so it is asked for at print time and cannot
    // be stored as a constant. Outside the PSEL page it falls back to the ordinary name of
    // protection 5.
    t[5].titreEnTete = [] { return PageRapportPSEL() ? QStringLiteral("PXLC-PSEL") : nomsProtections[5]; };

    // 6: PXLP
    t[6].chargerFormulaire = [] { Charger<frmPXLP>(); };
    t[6].afficherFormulaire = [] { AfficherModal<frmPXLP>(); };
    t[6].dechargerFormulaire = [] { if (EstChargee<frmPXLP>()) Decharger<frmPXLP>(); };
    t[6].lireReglages = LireReglagesPXLP;
    t[6].oublierReglages = [] { reglagesPXLP = {}; };
    t[6].ecrireReglages = EcrireReglagesPXLP;
    t[6].tracerCaracteristique = TracerCaracteristiquePXLP;
    t[6].imprimerReglages = ImprimerReglagesPXLP;
    t[6].sauverPoste = ParPoste<SauverSuperpositionPXLP>();
    t[6].recupererPoste = ParPoste<RecupererSuperpositionPXLP>();
    t[6].construireSuperposition = ParPoste<ConstruireSuperpositionPXLP>();
    t[6].dessinerSuperposition = ParPoste<DessinerSuperpositionPXLP>();
    t[6].imprimerSuperposition = ParPoste<ImprimerSuperpositionPXLP>();
    t[6].offrePartieReglages = [] { return true; };
    t[6].zonesNulles = [] { return ZonesNonReglees(reglagesPXLP.reactancesZones, 1, 3, &ReactanceZone::regleeBT); };

    // 7: PXLN
    t[7].chargerFormulaire = [] { Charger<frmPXLN>(); };
    t[7].afficherFormulaire = [] { AfficherModal<frmPXLN>(); };
    // This model has two forms, and each is tested and unloaded separately because either may be
    // open without this entry knowing. The loading and showing entries deal with frmPXLN alone.
    t[7].dechargerFormulaire = [] {
        if (EstChargee<frmPXLN_p>()) Decharger<frmPXLN_p>();
        if (EstChargee<frmPXLN>()) Decharger<frmPXLN>();
    };
    t[7].lireReglages = LireReglagesPXLN;
    t[7].oublierReglages = [] { reglagesPXLN = {}; };
    t[7].ecrireReglages = EcrireReglagesPXLN;
    t[7].tracerCaracteristique = TracerCaracteristiquePXLN;
    t[7].imprimerReglages = ImprimerReglagesPXLN;
    t[7].sauverPoste = ParPoste<SauverSuperpositionPXLN>();
    t[7].recupererPoste = ParPoste<RecupererSuperpositionPXLN>();
    t[7].construireSuperposition = ParPoste<ConstruireSuperpositionPXLN>();
    t[7].dessinerSuperposition = ParPoste<DessinerSuperpositionPXLN>();
    t[7].imprimerSuperposition = ParPoste<ImprimerSuperpositionPXLN>();
    t[7].offrePartieReglages = [] { return true; };
    // Its reaches are plain numbers rather than ReactanceZone values, hence Nuls with no choice
    // between BT and HT.
    t[7].zonesNulles = [] { return Nuls(reglagesPXLN.xZones, 1, 3); };

    // 8: RAZOA
    t[8].chargerFormulaire = [] { Charger<frmRAZOA>(); };
    t[8].afficherFormulaire = [] { AfficherModal<frmRAZOA>(); };
    t[8].dechargerFormulaire = [] { if (EstChargee<frmRAZOA>()) Decharger<frmRAZOA>(); };
    t[8].lireReglages = LireReglagesRAZOA;
    t[8].oublierReglages = [] { reglagesRAZOA = {}; };
    t[8].ecrireReglages = EcrireReglagesRAZOA;
    t[8].tracerCaracteristique = TracerCaracteristiqueRAZOA;
    t[8].imprimerReglages = ImprimerReglagesRAZOA;
    t[8].offrePartieReglages = [] { return true; };
    t[8].zonesNulles = [] { return ZonesNonReglees(reglagesRAZOA.reactancesZones, 1, 3, &ReactanceZone::regleeBT); };
    // Its zones come before the start-up it refuses there: no Zf (0,01 is the page's floor, no step
    // of the relay) nor Jo (1 at least) says it.
    t[8].motifSansReglages = [] {
        // The margin of 1e-9 lets a stored 0.01 that carries floating-point rounding still count
        // as the floor: 0.0100000001 is treated as not computed, 0.02 as computed. One sign is
        // enough, so the message is also given with all zones set and razoaJo at 0.
        const auto& r = reglagesRAZOA;
        return SansReglagesCentralePoste("RAZOA", !ZonesToutesReglees(Modele(8)) || r.razoaZfDesireBT <= 0.01 + 1e-9 ||
                                                      r.razoaJo == 0);
    };
    t[8].sauverPoste = ParPoste<SauverSuperpositionRAZOA>();
    t[8].recupererPoste = ParPoste<RecupererSuperpositionRAZOA>();
    t[8].construireSuperposition = ParPoste<ConstruireSuperpositionRAZOA>();
    t[8].dessinerSuperposition = ParPoste<DessinerSuperpositionRAZOA>();
    t[8].imprimerSuperposition = ParPoste<ImprimerSuperpositionRAZOA>();

    // 9: REL 100
    t[9].chargerFormulaire = [] { Charger<frmREL100>(); };
    t[9].afficherFormulaire = [] { AfficherModal<frmREL100>(); };
    t[9].dechargerFormulaire = [] { if (EstChargee<frmREL100>()) Decharger<frmREL100>(); };
    t[9].lireReglages = LireReglagesREL100;
    t[9].oublierReglages = [] { reglagesREL100 = {}; };
    t[9].ecrireReglages = EcrireReglagesREL100;
    t[9].tracerCaracteristique = TracerCaracteristiqueREL100;
    t[9].imprimerReglages = ImprimerReglagesREL100;
    t[9].sauverPoste = ParPoste<SauverSuperpositionREL100>();
    t[9].recupererPoste = ParPoste<RecupererSuperpositionREL100>();
    t[9].construireSuperposition = ParPoste<ConstruireSuperpositionREL100>();
    t[9].dessinerSuperposition = ParPoste<DessinerSuperpositionREL100>();
    t[9].imprimerSuperposition = ParPoste<ImprimerSuperpositionREL100>();
    t[9].offrePartieReglages = [] { return true; };
    t[9].zonesNulles = [] { return Nuls(reglagesREL100.xZones, 1, 3); };
    t[9].motifSansReglages = [] { return SansReglagesCentralePoste("REL 100", !ZonesToutesReglees(Modele(9))); };

    // 10: REZ1
    t[10].chargerFormulaire = [] { Charger<frmREZ1>(); };
    t[10].afficherFormulaire = [] { AfficherModal<frmREZ1>(); };
    t[10].dechargerFormulaire = [] { if (EstChargee<frmREZ1>()) Decharger<frmREZ1>(); };
    t[10].lireReglages = LireReglagesREZ1;
    t[10].oublierReglages = [] { reglagesREZ1 = {}; };
    t[10].ecrireReglages = EcrireReglagesREZ1;
    t[10].tracerCaracteristique = TracerCaracteristiqueREZ1;
    t[10].imprimerReglages = ImprimerReglagesREZ1;
    t[10].offrePartieReglages = [] { return true; };
    t[10].zonesNulles = [] {
        // Its list holds the reaches in ohm HT.
        const auto& z = reglagesREZ1.reactancesZonesBTHT;
        // The reaches of the three zones sit at elements 2, 4 and 6 of a flat array, so a loop
        // over 1 to 3 would test the wrong values. With z[4] alone at 0 the result is 1.
        return int(z[2] == 0) + int(z[4] == 0) + int(z[6] == 0);
    };
    t[10].sauverPoste = ParPoste<SauverSuperpositionREZ1>();
    t[10].recupererPoste = ParPoste<RecupererSuperpositionREZ1>();
    t[10].construireSuperposition = ParPoste<ConstruireSuperpositionREZ1>();
    t[10].dessinerSuperposition = ParPoste<DessinerSuperpositionREZ1>();
    t[10].imprimerSuperposition = ParPoste<ImprimerSuperpositionREZ1>();

    // 11: RXAP
    t[11].chargerFormulaire = [] { Charger<frmRXAP>(); };
    t[11].afficherFormulaire = [] { AfficherModal<frmRXAP>(); };
    t[11].dechargerFormulaire = [] { if (EstChargee<frmRXAP>()) Decharger<frmRXAP>(); };
    t[11].lireReglages = LireReglagesRXAP;
    t[11].oublierReglages = [] { reglagesRXAP = {}; };
    t[11].ecrireReglages = EcrireReglagesRXAP;
    t[11].tracerCaracteristique = TracerCaracteristiqueRXAP;
    t[11].imprimerReglages = ImprimerReglagesRXAP;
    t[11].sauverPoste = ParPoste<SauverSuperpositionRXAP>();
    t[11].recupererPoste = ParPoste<RecupererSuperpositionRXAP>();
    t[11].construireSuperposition = ParPoste<ConstruireSuperpositionRXAP>();
    t[11].dessinerSuperposition = ParPoste<DessinerSuperpositionRXAP>();
    t[11].imprimerSuperposition = ParPoste<ImprimerSuperpositionRXAP>();
    // Its settings are on page 2: the print options do not offer a settings part.
    t[11].offrePartieReglages = [] { return false; };
    // Two zones are counted, by their HT reach, so the result is at most 2.
    t[11].zonesNulles = [] { return ZonesNonReglees(reglagesRXAP.reactancesZones, 1, 2, &ReactanceZone::regleeHT); };
    // Its zones come before the start-up it refuses there: no start-up radius nor angle says it.
    t[11].motifSansReglages = [] {
        const auto& r = reglagesRXAP;
        // Either start-up value at 0 is enough to call the study uncomputed, even when both zones
        // are set. As in the other rows, the message still depends on the link being of type 1 or
        // 2.
        return SansReglagesCentralePoste("RXAP", !ZonesToutesReglees(Modele(11)) || r.reglageMiseEnRoute == 0 ||
                                                     r.angleCaracteristique == 0);
    };

    // 12: S321-5
    t[12].chargerFormulaire = [] { Charger<frmS321>(); };
    t[12].afficherFormulaire = [] { AfficherModal<frmS321>(); };
    t[12].dechargerFormulaire = [] { if (EstChargee<frmS321>()) Decharger<frmS321>(); };
    t[12].lireReglages = LireReglagesS321;
    t[12].oublierReglages = [] { reglagesS321 = {}; };
    t[12].ecrireReglages = EcrireReglagesS321;
    t[12].tracerCaracteristique = TracerCaracteristiqueS321;
    t[12].imprimerReglages = ImprimerReglagesS321;
    t[12].offrePartieReglages = [] { return true; };
    // Zones 1 and 2: their mho impedances and their reactances.
    t[12].zonesNulles = [] {
        const auto& r = reglagesS321;
        // Each of the two zones is counted twice, once for its impedance and once for its
        // reactance, so the result can reach 4. With Z1 and xHT[1] at 0 and the rest set, it is 2
        // although a single zone is concerned.
        return int(r.Z1 == 0) + int(r.impedanceZ2 == 0) + Nuls(r.xHT, 1, 2);
    };
    t[12].motifSansReglages = [] { return SansReglagesCentralePoste("S321-5", !ZonesToutesReglees(Modele(12))); };
    t[12].sauverPoste = ParPoste<SauverSuperpositionS321>();
    t[12].recupererPoste = ParPoste<RecupererSuperpositionS321>();
    t[12].construireSuperposition = ParPoste<ConstruireSuperpositionS321>();
    t[12].dessinerSuperposition = ParPoste<DessinerSuperpositionS321>();
    t[12].imprimerSuperposition = ParPoste<ImprimerSuperpositionS321>();

    // These five models require a secondary current of 1 A, and RXAP, set just after, requires 5
    // A. The other rows keep the default of both fields. The value and its message are set
    // together because the text repeats the current: changing one means changing the other.
    for (int type : {2, 4, 7, 9, 10}) {
        t[type].courantSecondaireExige = 1;
        t[type].erreurCourantSecondaire = "Erreur: le courant secondaire doit être 1 A";
    }
    t[11].courantSecondaireExige = 5;
    t[11].erreurCourantSecondaire = "Erreur: Le courant nominal secondaire doit être obligatoirement affiché à  5 A";

    // Read from each model's own list, so that the position follows the list.
    const std::array<ListeTR (*)(), 13> listes{nullptr,
                                               ListeReglages7SA511,
                                               ListeReglagesEPAC,
                                               ListeReglagesPD3A,
                                               ListeReglagesPDS,
                                               ListeReglagesPXLC,
                                               ListeReglagesPXLP,
                                               ListeReglagesPXLN,
                                               ListeReglagesRAZOA,
                                               ListeReglagesREL100,
                                               ListeReglagesREZ1,
                                               ListeReglagesRXAP,
                                               ListeReglagesS321};
    // Looks for the address of courantSecondaireTC in each list and keeps its position, which is
    // 52 for EPAC. An entry appended after it, as T5 was, changes nothing; one inserted before it
    // moves the result without any edit here. The position is taken once, so a list must keep this
    // entry at the same place throughout the run.
    for (int type = 1; type <= 12; ++type)
        t[type].positionSecondaireTC = PositionDansListeTR(listes[type](), &courantSecondaireTC);
    return t;
}

} // namespace

const ModeleRelais& Modele(int32_t type)
{
    // A local static is built on the first call and only once, even if several threads arrive
    // together. The returned references stay valid until the program ends, so a caller may keep
    // one.
    static const std::array<ModeleRelais, 13> table = RemplirTable();
    static const ModeleRelais vide{};
    // The range is tested before the table is indexed, so 0, 13 or a negative type gives the empty
    // row instead of an access out of bounds. A caller that may hold such a type must check an
    // entry before calling it.
    return (type >= 1 && type <= 12) ? table[type] : vide;
}

// Reads the poste's saved line, not the working one, so the answer is as recent as the last save.
// A number other than 1 is taken as poste 2.
int16_t PositionProtectionPoste(int poste) { return lignesPostes[poste == 1 ? 1 : 2].positionProtection; }
