/*
 * Saves and restores the relay's record through one ordered list of addresses of global variables.
 * Reading and writing walk the same list, so its order is the record's format, and the teleaction
 * flag is handled separately after it in both directions.
 */
#include "relays/razoa/reglages_razoa.h"
#include "data/etat.h"
#include "data/listetr.h"
#include "etude/etat_ligne.h"
#include "relays/razoa/etat.h"

// Holds addresses, not values, so reading fills the globals in place. An entry inserted, removed
// or moved shifts those after it and makes existing records read wrongly. The list also reaches
// beyond the relay to the line's data, such as rLigne and xLigne, which loading therefore
// overwrites. Values such as razoaM or razoaZfDesireHT are not in it, so reading the list does not
// restore them.
ListeTR ListeReglagesRAZOA()
{
    auto& r = reglagesRAZOA;
    // Zones are numbered from 1; entry 0 is not saved.
    auto& z = r.reactancesZones;
    return {
        &r.codeKo,                                                 // 0
        &r.razoaJo,                                                // 1
        &z[1].desireeBT, &z[2].desireeBT, &z[3].desireeBT,         // 2 to 4
        &r.razoaR1Desire,                                          // 5
        &r.razoaA, &r.razoaB, &r.razoaP1, &r.razoaP2, &r.razoaP3,  // 6 to 10
        &r.impedanceZ2BT,                                          // 11
        &r.razoaZfDesireBT, &r.razoaZrDesireBT,                    // 12, 13
        &z[1].regleeBT, &z[2].regleeBT, &z[3].regleeBT,            // 14 to 16
        &r.razoaRRegle, &r.razoaR2Regle, &r.razoaR3Regle,          // 17 to 19
        &r.angleCaracteristique,                                   // 20
        &r.koReglage,                                              // 21
        &r.caracteristiqueCirculaire, &r.caracteristiqueLenticulaire, // 22, 23
        &r.protectionAntipompee,                                   // 24
        &r.teleactionVerrouillage, &r.teleactionAcceleration,      // 25, 26
        &r.razoaDD,                                                // 27
        &r.resistanceMaxPoste,                                     // 28
        &CRm, &CRt,                                                // 29, 30
        &positionProtection,                                       // 31
        &coefficientReport,                                        // 32
        &r.razoaDmini,                                             // 33
        &rLigne, &xLigne, &XLA, &UnA,                              // 34 to 37
        &r.t1Desire, &r.t2Desire, &r.t3Desire, &r.t4Desire,        // 38 to 41
        &r.razoaTReglee,                                           // 42
        &courantSecondaireTC,                                      // 43
    };
}

void LireReglagesRAZOA()
{
    LireListeTR(ListeReglagesRAZOA());
    // A zero rated current is replaced by 1 A, so later code does not meet a zero after loading.
    if (courantSecondaireTC == 0) courantSecondaireTC = 1;
    // Appended later: a record written before has none, which reads as present (the form's own default).
    LireAjouteeTR(reglagesRAZOA.teleactionPresente, -1);
}

void EcrireReglagesRAZOA()
{
    // The list goes first and the flag last, mirroring the reading order.
    EcrireListeTR(ListeReglagesRAZOA());
    EcrireValeurTR(reglagesRAZOA.teleactionPresente); // 44
}
