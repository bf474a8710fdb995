/*
 * Ties the PDS's stored table to the live variables: one ordered list of pointers serves both
 * reading and writing, so the two directions cannot drift apart. The entries point into
 * reglagesPDS and also at line values that other modules share, so a read changes both. The order
 * is the storage format itself: inserting or swapping an entry would misplace the values of lists
 * already saved.
 */
#include "relays/pds/reglages_pds.h"
#include "etude/etat_ligne.h"
#include "relays/pds/etat.h"

ListeTR ListeReglagesPDS()
{
    auto& r = reglagesPDS;
    // The teleaction flags come twice (7 to 9, then 24 to 26 in another order): both copies are
    // written from the same variables, and on reading the later one stands.
    return ListeTR{
        &r.reactancesZonesBTHT[1].ht, // 0
        &r.reactancesZonesBTHT[2].ht, // 1
        &r.reactancesZonesBTHT[3].ht, // 2
        &r.reactancesZonesBTHT[4].ht, // 3
        &r.resistanceDesireeHT,       // 4
        &r.deltaAntipompage,          // 5
        &r.koReglage,                 // 6
        &r.teleactionPresente,        // 7
        &r.teleactionAcceleration,    // 8
        &r.teleactionDoublee,         // 9
        &r.angleCaracteristique,      // 10
        &r.t1Desire,                  // 11
        &r.t2rDesire,                 // 12
        &r.t2nDesire,                 // 13
        &r.t3Desire,                  // 14
        &CRm,                         // 15
        &CRt,                         // 16
        &coefficientReport,           // 17
        &r.facteurReportMonophase,    // 18
        &rLigne,                      // 19
        &xLigne,                      // 20
        &XLA,                         // 21
        &UnA,                         // 22
        &positionProtection,          // 23
        &r.teleactionPresente,        // 24
        &r.teleactionDoublee,         // 25
        &r.teleactionAcceleration,    // 26
        &r.teleactionVerrouillage,    // 27
        &courantSecondaireTC,         // 28
    };
}

void LireReglagesPDS()
{
    LireListeTR(ListeReglagesPDS());
    // A stored list may hold 0 for the secondary current. It becomes 1 here, after the list is
    // read, because reading would overwrite an earlier default.
    if (courantSecondaireTC == 0) courantSecondaireTC = 1;
}

void EcrireReglagesPDS() { EcrireListeTR(ListeReglagesPDS()); }
