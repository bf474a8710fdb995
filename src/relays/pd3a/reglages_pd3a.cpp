/*
 * Moves the PD3A settings between the working state and the stored record. One ordered list of
 * pointers, into the relay's own settings and the shared line values, serves both directions, so
 * reading and writing cannot drift apart. The variant sits outside that list and has to be handled
 * straight after it, in both directions.
 */
#include "relays/pd3a/reglages_pd3a.h"
#include "data/etat.h"
#include "data/listetr.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "relays/pd3a/etat.h"

// The place in the list is the storage position: inserting, removing or swapping an entry shifts
// the values of records already saved. The entries are addresses, so reading through the list
// overwrites the working state directly.
ListeTR ListeReglagesPD3A()
{
    auto& r = reglagesPD3A;
    auto& z = r.reactancesZones;
    return ListeTR{
        &z[1].desireeHT,              // 0
        &z[2].desireeHT,              // 1
        &z[3].desireeHT,              // 2
        &z[4].desireeHT,              // 3
        &z[1].regleeHT,               // 4
        &z[2].regleeHT,               // 5
        &z[3].regleeHT,               // 6
        &z[4].regleeHT,               // 7
        &r.resistanceRegleeHT,         // 8
        &r.resistanceDesireeHT,        // 9
        &r.protectionAntipompee,       // 10
        &r.positionTeta,               // 11
        &r.angleCaracteristique,       // 12
        &r.koReglage,                  // 13
        &r.t1Desire,                   // 14
        &r.t2Desire,                   // 15
        &r.t3Desire,                   // 16
        &r.t4Desire,                   // 17
        &CRm,                          // 18
        &CRt,                          // 19
        &positionProtection,           // 20
        &coefficientReport,            // 21
        &r.parametreAntipompage,       // 22
        &r.bandeReactiveAntipompage,   // 23
        &rLigne,                       // 24
        &xLigne,                       // 25
        &XLA,                          // 26
        &UnA,                          // 27
        &r.teleactionPresente,         // 28
        &r.teleactionAcceleration,     // 29
        &r.teleactionVerrouillage,     // 30
        &courantSecondaireTC,          // 31
    };
}

void LireReglagesPD3A()
{
    auto& r = reglagesPD3A;
    LireListeTR(ListeReglagesPD3A());
    // The variant follows the list. A record saved before it was kept has no such row: it reads as
    // the 6562, and that missing row is not a failed read.
    int16_t variante = 0;
    LireAjouteeTR(variante, VariantePD3A6562);
    // Anything but 6062 counts as the 6562, so after a read exactly one of the two flags is -1.
    r.modele6062 = variante == VariantePD3A6062 ? -1 : 0;
    r.modele6562 = r.modele6062 == 0 ? -1 : 0;
    // Must stay after the list read, which fills this current itself; a stored 0 becomes 1.
    if (courantSecondaireTC == 0) courantSecondaireTC = 1;
}

void EcrireReglagesPD3A()
{
    EcrireListeTR(ListeReglagesPD3A());
    // Only the 6062 flag is tested, so settings with both flags at 0 are saved as 6562.
    EcrireValeurTR(reglagesPD3A.modele6062 != 0 ? VariantePD3A6062 : VariantePD3A6562);
}
