/*
 * Saves and reloads the PXLC settings through one list of addresses, used for both directions so
 * that reading and writing keep the same order. The list mixes the relay's own fields with globals
 * of the line study, so a read changes that shared state as well.
 */
#include "relays/pxlc/reglages_pxlc.h"
#include "etude/etat_ligne.h"
#include "relays/pxlc/etat.h"

// A value is identified by its position alone, so inserting or reordering entries would send saved
// values to the wrong fields. Switch codes and HT values are not listed and have to be
// recalculated after a read.
ListeTR ListeReglagesPXLC()
{
    auto& r = reglagesPXLC;
    auto& z = r.reactancesZones;
    return ListeTR{
        &z[1].desireeBT,           // 0
        &z[2].desireeBT,           // 1
        &z[4].desireeBT,           // 2
        &z[5].desireeBT,           // 3
        &z[1].regleeBT,            // 4
        &z[2].regleeBT,            // 5
        &z[4].regleeBT,            // 6
        &z[5].regleeBT,            // 7
        &r.t1Desire,               // 8
        &r.t2Desire,               // 9
        &r.t3Desire,               // 10
        &r.t4Desire,               // 11
        &r.angleCaracteristique,   // 12
        &r.irDesire,               // 13
        &r.deltaAntipompage,       // 14
        &r.coefficientK5,          // 15
        &r.teleactionPresente,     // 16
        &r.teleactionAcceleration, // 17
        &r.koReglage,              // 18
        &r.tetaDesire,             // 19
        &r.rapportRX,              // 20
        &CRm,                      // 21
        &CRt,                      // 22
        &positionProtection,       // 23
        &coefficientReport,        // 24
        &r.pselXAvalDesireBT,      // 25
        &r.pselXAmontDesireBT,     // 26
        &r.pselRDesireBT,          // 27
        &r.pselTetaDesire,         // 28
        &r.pselTempoDesire,        // 29
        &r.pselTracee,             // 30
        &rLigne,                   // 31
        &xLigne,                   // 32
        &XLA,                      // 33
        &UnA,                      // 34
        &courantSecondaireTC,      // 35
    };
}

void LireReglagesPXLC()
{
    LireListeTR(ListeReglagesPXLC());
    // Must follow the read, which overwrites the variable. A stored 0 becomes 1, so
    // PageRapportPSEL then returns false; 5 is kept.
    if (courantSecondaireTC == 0) courantSecondaireTC = 1;
}

void EcrireReglagesPXLC() { EcrireListeTR(ListeReglagesPXLC()); }
