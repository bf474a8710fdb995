// Working settings of the 7SA511: one block, so that a station's copy is an assignment and a test
// resets it with `= {}`. Ohm values on the side their name gives (BT secondary, HT primary), angles
// in radians, delays in ms, prolongations in s, currents in A secondary.
#pragma once
#include <array>
#include <cstdint>

struct Reglages7SA511 {
    // Power swing.
    double bandeAntipompageBT = 0;   // dR (2003)
    double bandeAntipompageHT = 0;
    double vitesseAntipompageBT = 0; // dR/dt (2004)
    double vitesseAntipompageHT = 0;
    float dureeBlocageAntipompage = 0; // (2005)
    int16_t zonesVerrouillees = 0;     // (2002): 1 zone 1, 2 all zones, 3 all but zone 1

    // Start-up.
    double phia = 0, phiae = 0;                     // (1628), (1629)
    double ra1BT = 0, ra2BT = 0, ra1eBT = 0, ra2eBT = 0; // (1624) to (1627)
    double xMiseEnRouteAvalBT = 0;  // X+A (1622)
    double xMiseEnRouteAmontBT = 0; // X-A (1623)
    double courantMinimalPhase = 0; // Iph> (1621)
    double courantMinimalTerre = 0; // Ie> (1602)

    // Zones: xZones(1) X1 (1302), xZones(2) X2 (1312); elements 3 to 5 unused here.
    std::array<double, 6> xZones{};
    double r1PhasePhaseBT = 0, r1PhaseTerreBT = 0; // (1301), (1303)
    double r2PhasePhaseBT = 0, r2PhaseTerreBT = 0; // (1311), (1313)
    double r1bPhasePhaseBT = 0, r1bPhaseTerreBT = 0, x1bBT = 0; // (1401), (1403), (1402)
    double rapportRX = 0;

    // Stage delays, elements 0 to 7 (element 8 unused).
    std::array<int32_t, 9> temporisations{};

    // Teleaction.
    int16_t teleactionPresente = 0;
    int16_t porteeReduite = 0; // -1 reduced reach with permission, 0 extended reach with blocking
    int16_t premiereZoneIndependante = 0;    // (2201)
    int16_t blocagePremiereZoneAllongee = 0; // (2202)
    float prolongationEmission = 0;              // (2103)
    float prolongationReception = 0;             // (2104)
    float prolongationVerrouillageEmission = 0;  // (2106)
    float prolongationVerrouillageReception = 0; // (2203)
};

inline Reglages7SA511 reglages7SA511;
