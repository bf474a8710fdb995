/*
 * Stores and reloads the PXLP settings through one ordered list of pointers to the live variables.
 * Reading and writing both take their list from ListeReglagesPXLP, so their order cannot drift
 * apart. That order is the stored format: inserting an entry changes what the later positions mean
 * in data already saved.
 */
#include "relays/pxlp/reglages_pxlp.h"
#include "etude/etat_ligne.h"
#include "relays/pxlp/etat.h"

ListeTR ListeReglagesPXLP()
{
    // This must be a reference: the list keeps addresses, which have to point into the global
    // settings and not into a local copy.
    auto& r = reglagesPXLP;
    ListeTR liste;
    // Zone n lands at position n - 1 and its set value at n + 4, so the set X4 is entry 8. Only
    // the BT side is listed.
    for (int n = 1; n <= 5; ++n) liste.push_back(&r.reactancesZones[n].desireeBT); // 0 to 4
    for (int n = 1; n <= 5; ++n) liste.push_back(&r.reactancesZones[n].regleeBT);  // 5 to 9
    liste.insert(liste.end(), {
        &r.angleCaracteristique,   // 10
        &r.coefficientK5,          // 11
        &r.rapportAB,              // 12
        &r.angleLentille,          // 13
        &r.valeurG,                // 14
        &r.deltaAntipompage,       // 15
        &r.tetaDesire,             // 16
        &r.teleactionPresente,     // 17
        &r.teleactionAcceleration, // 18
        &r.teleactionDoublee,      // 19
        &r.t1Desire,               // 20
        &r.t2Desire,               // 21
        &r.t3Desire,               // 22
        &r.t4Desire,               // 23
        &r.t5Desire,               // 24
        &r.resistanceMaxBT,        // 25
        &r.rapportRX,              // 26
        &r.koReglage,              // 27
        &r.irDesire,               // 28
        &r.protectionAntipompee,   // 29
        &CRt,                      // 30
        &CRm,                      // 31
        &rLigne,                   // 32
        &xLigne,                   // 33
        &XLA,                      // 34
        &UnA,                      // 35
        &positionProtection,       // 36
        &courantSecondaireTC,      // 37
    });
    return liste;
}

void LireReglagesPXLP()
{
    LireListeTR(ListeReglagesPXLP());
    // A stored 0 counts as not set.
    if (reglagesPXLP.angleLentille == 0) reglagesPXLP.angleLentille = 90.0;
    if (courantSecondaireTC == 0) courantSecondaireTC = 1;
}

void EcrireReglagesPXLP() { EcrireListeTR(ListeReglagesPXLP()); }
