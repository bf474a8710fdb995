/*
 * Ties the RXAP settings to their stored form through one ordered list of pointers, used for both
 * reading and writing, so the two directions cannot drift apart.
 */
#include "relays/rxap/reglages_rxap.h"
#include "etude/etat_ligne.h"
#include "relays/rxap/etat.h"

// The pointers lead to the live working settings and line globals, so reading through the list
// overwrites them directly. The position is the only link between a stored value and its variable:
// inserting or swapping entries would load existing studies into the wrong fields.
ListeTR ListeReglagesRXAP()
{
    auto& r = reglagesRXAP;
    return ListeTR{
        &r.reactancesZones[1].desireeBT, // 0
        &r.reactancesZones[2].desireeBT, // 1
        &r.reglageMiseEnRoute,           // 2
        &r.reglageAntipompage,           // 3
        &r.reglageImage,                 // 4
        &r.distanceFocale,               // 5
        &r.excentriciteMiseEnRoute,      // 6
        &r.excentriciteAntipompage,      // 7
        &r.image,                        // 8
        &r.protectionAntipompee,         // 9
        &r.caracteristiqueCirculaire,    // 10
        &r.koReglage,                    // 11
        &r.facteurType,                  // 12
        &CRm,                            // 13
        &CRt,                            // 14
        &r.angleCaracteristique,         // 15
        &r.reactancesZones[1].regleeHT,  // 16
        &r.reactancesZones[2].regleeHT,  // 17
        &r.t1Desire,                     // 18
        &r.t2Desire,                     // 19
        &r.t3Desire,                     // 20
        &r.t4Desire,                     // 21
        &rLigne,                         // 22
        &xLigne,                         // 23
        &XLA,                            // 24
        &UnA,                            // 25
        &positionProtection,             // 26
        &courantSecondaireTC,            // 27
    };
}

void LireReglagesRXAP()
{
    LireListeTR(ListeReglagesRXAP());
    // A stored secondary current of 0 is replaced by 1 once the whole list is read; other values
    // are kept as they are.
    if (courantSecondaireTC == 0) courantSecondaireTC = 1;
}

void EcrireReglagesRXAP() { EcrireListeTR(ListeReglagesRXAP()); }
