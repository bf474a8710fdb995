/*
 * Moves the relay settings and the line data they depend on between memory and the stored value
 * list. One list of pointers serves both reading and writing, so a position means the same in both
 * directions. The two single-phase trip options follow the list and are handled one by one.
 */
#include "relays/rel100/reglages_rel100.h"
#include "data/etat.h"
#include "data/listetr.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include "relays/modeles.h"
#include "relays/rel100/etat.h"

// The pointers refer to the live globals, not to copies: reading through this list overwrites the
// current settings and line data. Inserting or reordering an entry would shift the stored
// positions of those after it.
ListeTR ListeReglagesREL100()
{
    auto& r = reglagesREL100;
    ListeTR liste{
        &r.r1BT, &r.rn1BT, &r.r1HT, &r.rn1HT, &r.kn1, // 0 to 4
        &r.r2BT, &r.rn2BT, &r.r2HT, &r.rn2HT, &r.kn2, // 5 to 9
        &r.r3BT, &r.rn3BT, &r.r3HT, &r.rn3HT, &r.kn3, // 10 to 14
        &r.r4BT, &r.rn4BT, &r.r4HT, &r.rn4HT, &r.kn4, // 15 to 19
        &r.io3,                                       // 20
        &r.rapportRX,                                 // 21
    };
    // Element 0 of both arrays is not stored; the zones and delays start at 1.
    for (int i = 1; i <= 4; ++i) liste.push_back(&r.xZones[i]);        // 22 to 25
    for (int i = 1; i <= 4; ++i) liste.push_back(&r.temporisations[i]); // 26 to 29
    liste.insert(liste.end(), {
        &r.teleactionPresente,            // 30
        &r.porteeReduite,                 // 31
        &r.verrouillageZone1Independante, // 32
        &CRm,                             // 33
        &CRt,                             // 34
        &r.reserveREL100,                 // 35
        &r.protectionAntipompee,          // 36
        &positionProtection,              // 37
        &coefficientReport,               // 38
        &rLigne,                          // 39
        &xLigne,                          // 40
        &XLA,                             // 41
        &UnA,                             // 42
        &courantSecondaireTC,             // 43
    });
    return liste;
}

void LireReglagesREL100()
{
    auto& r = reglagesREL100;
    LireListeTR(ListeReglagesREL100());
    // Must follow the list read, which fills this variable: a stored 0 becomes 1.
    if (courantSecondaireTC == 0) courantSecondaireTC = 1;
    // The defaults are the proposal's: single-phase tripping allowed on zones 1 and 2.
    // Appended after the first 44 positions: an older record reads the defaults.
    LireAjouteeTR(r.monoAutorise, -1);
    // Read in the order in which EcrireReglagesREL100 writes them.
    LireAjouteeTR(r.monoZone1Seule, 0);
}

void EcrireReglagesREL100()
{
    EcrireListeTR(ListeReglagesREL100());
    EcrireValeurTR(reglagesREL100.monoAutorise);   // 44
    EcrireValeurTR(reglagesREL100.monoZone1Seule); // 45
}

bool SansReglagesREL100() { return !Modele(9).motifSansReglages().isEmpty(); }
