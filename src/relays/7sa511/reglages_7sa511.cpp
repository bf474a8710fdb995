#include "relays/7sa511/reglages_7sa511.h"
#include "etude/etat_ligne.h"
#include "relays/7sa511/etat.h"

ListeTR ListeReglages7SA511()
{
    auto& r = reglages7SA511;
    ListeTR liste{
        &r.bandeAntipompageBT,                 // 0
        &r.bandeAntipompageHT,                 // 1
        &r.vitesseAntipompageBT,               // 2
        &r.vitesseAntipompageHT,               // 3
        &r.zonesVerrouillees,                  // 4
        &r.ra1BT,                              // 5
        &r.ra2BT,                              // 6
        &r.ra1eBT,                             // 7
        &r.ra2eBT,                             // 8
        &r.xMiseEnRouteAvalBT,                 // 9
        &r.xMiseEnRouteAmontBT,                // 10
        &r.phia,                               // 11
        &r.phiae,                              // 12
        &r.xZones[1],                          // 13
        &r.xZones[2],                          // 14
        &r.r1PhaseTerreBT,                     // 15
        &r.r2PhaseTerreBT,                     // 16
        &r.x1bBT,                              // 17
        &r.r1bPhaseTerreBT,                    // 18
        &r.rapportRX,                          // 19
    };
    for (int i = 0; i <= 7; ++i) liste.push_back(&r.temporisations[i]); // 20 to 27
    liste.insert(liste.end(), {
        &r.teleactionPresente,                 // 28
        &r.porteeReduite,                      // 29
        &r.premiereZoneIndependante,           // 30
        &r.blocagePremiereZoneAllongee,        // 31
        &r.prolongationEmission,               // 32
        &r.prolongationReception,              // 33
        &CRt,                                  // 34
        &CRm,                                  // 35
        &rLigne,                               // 36
        &xLigne,                               // 37
        &XLA,                                  // 38
        &UnA,                                  // 39
        &positionProtection,                   // 40
        &r.prolongationVerrouillageEmission,   // 41
        &r.prolongationVerrouillageReception,  // 42
        &r.r1PhasePhaseBT,                     // 43
        &r.r2PhasePhaseBT,                     // 44
        &r.r1bPhasePhaseBT,                    // 45
        &r.courantMinimalTerre,                // 46
        &r.courantMinimalPhase,                // 47
        &r.dureeBlocageAntipompage,            // 48
        &courantSecondaireTC,                  // 49
    });
    return liste;
}

void LireReglages7SA511()
{
    LireListeTR(ListeReglages7SA511());
    if (courantSecondaireTC == 0) courantSecondaireTC = 1;
}

void EcrireReglages7SA511() { EcrireListeTR(ListeReglages7SA511()); }
