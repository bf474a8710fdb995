#include "relays/rez1/reglages_rez1.h"
#include "etude/etat_ligne.h"
#include "relays/rez1/etat.h"

ListeTR ListeReglagesREZ1()
{
    auto& r = reglagesREZ1;
    ListeTR liste;
    for (int i = 0; i <= 3; ++i) liste.push_back(&r.temporisations[i]); // 0 to 3
    liste.insert(liste.end(), {
        &r.teleactionPresente,                                         // 4
        &r.facteurA1, &r.facteurA2, &r.facteurA3, &r.facteurAE,        // 5 to 8
    });
    for (int z = 1; z <= 4; ++z) liste.push_back(&r.rez1ModeBCC[z]);   // 9 to 12
    liste.insert(liste.end(), {
        &r.r1Desire, &r.r1HT, &r.r2Desire, &r.r2HT,                    // 13 to 16
        &r.r3Desire, &r.r3HT, &r.rEDesire, &r.rEHT,                    // 17 to 20
        &r.rpDesire, &r.rpHT,                                          // 21, 22
        &r.x1Desire, &r.reactancesZonesBTHT[2],                        // 23, 24
        &r.x2Desire, &r.reactancesZonesBTHT[4],                        // 25, 26
        &r.x3Desire, &r.reactancesZonesBTHT[6],                        // 27, 28
        &r.xEDesire, &r.xEHT,                                          // 29, 30
        &r.xpDesire, &r.xpHT,                                          // 31, 32
        &r.kn1Desire, &r.kn2Desire, &r.kn3Desire, &r.knEDesire,        // 33 to 36
    });
    for (int z = 1; z <= 4; ++z) liste.push_back(&r.rez1DirectionAval[z]); // 37 to 40
    liste.insert(liste.end(), {
        &r.angleCaracteristique,   // 41
        &r.angleHomopolaire,       // 42
        &CRm,                      // 43
        &CRt,                      // 44
        &positionProtection,       // 45
        &coefficientReport,        // 46
        &rLigne,                   // 47
        &xLigne,                   // 48
        &XLA,                      // 49
        &UnA,                      // 50
        &r.t1Desire,               // 51
        &r.t2Desire,               // 52
        &r.t3Desire,               // 53
        &r.t4Desire,               // 54
        &r.teleactionPresente,     // 55, the second copy of 4: the one that remains on load
        &r.teleactionAcceleration, // 56
        &courantSecondaireTC,      // 57
    });
    return liste;
}

void LireReglagesREZ1()
{
    LireListeTR(ListeReglagesREZ1());
    if (courantSecondaireTC == 0) courantSecondaireTC = 1;
}

void EcrireReglagesREZ1() { EcrireListeTR(ListeReglagesREZ1()); }
