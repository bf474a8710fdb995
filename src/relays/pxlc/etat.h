// Working settings of the PXLC and of its PSEL 3002: one block, so that a station's copy is an
// assignment and a test resets it with `= {}`. Reactances in ohm on the side their name gives (BT
// secondary, HT primary), angles in degrees, times in ms, currents in A secondary. Arrays go from
// index 1. Flags hold -1 (true) or 0.
#pragma once
#include "relays/commun/reglables.h"
#include <array>
#include <cstdint>

struct ReglagesPXLC {
    // Zones 1 (X1), 2 (X2), 4 (forward start-up X4) and 5 (reverse start-up X5 = k5 x X4).
    std::array<ReactanceZone, 6> reactancesZones{};
    double x3GuideBT = 0; // the guide's third zone, only to choose delta
    double coefficientK5 = 0; // 0.125, 0.25, 0.5 or 1
    int16_t codeK5 = 0;       // 1 to 4
    int16_t facteurA1 = 0, facteurA2 = 0; // 1, 5, 25 or 100
    int16_t pa1 = 0, pa2 = 0;             // 1 to 4
    std::array<int32_t, 5> valeursN{};    // N1, N2 and N4 (element 3 unused)

    // Other settings.
    double irDesire = 0;
    int16_t pir = 0;
    double irRegle = 0;
    double koReglage = 0;
    int16_t pko = 0;
    double koRegleRoue = 0;
    int16_t tetaDesire = 0;
    float angleCaracteristique = 0; // the angle of the form's box
    int16_t pteta = 0;
    int16_t tetaRegle = 0;
    double deltaAntipompage = 0; // 0, 0.1, 0.2, 0.4 or 1

    // Reaches (ohm HT): 1-3 forward two-, three-, single-phase, 4 forward power swing, 5-8 reverse.
    std::array<double, 9> porteesMiseEnRoute{};
    double resistanceMaxPoste = 0, resistanceMaxExtremite = 0; // ohm HT
    double rapportRX = 0;
    double xAmontMinimalHT = 0; // the smallest reverse reach, for the last check

    // Teleaction.
    int16_t teleactionPresente = 0;
    int16_t teleactionAcceleration = 0; // 0 blocking
    int16_t positionS6QLD = 0;

    // Timers T1 to T4.
    int16_t t1Desire = 0, t2Desire = 0, t3Desire = 0, t4Desire = 0;
    std::array<int16_t, 6> positionsT{};
    std::array<int16_t, 6> tRegles{};
    int16_t positionS6 = 0; // 1 steps of 10 ms, 2 steps of 100 ms for T2

    // PSEL 3002: desired values (stored), set values and wheels (derived).
    int16_t pselTracee = 0;
    double pselXAvalDesireBT = 0, pselXAmontDesireBT = 0, pselRDesireBT = 0, pselRDesireHT = 0;
    float pselTetaDesire = 0;
    int16_t pselTempoDesire = 0;
    double pselXAvalRegleBT = 0, pselXAmontRegleBT = 0, pselRRegleBT = 0, pselRRegleHT = 0;
    int16_t pselTetaRegle = 0, pselTempoRegle = 0;
    int16_t pselRc1 = 0, pselRc2 = 0, pselRc4 = 0, pselRc5 = 0, pselRc6 = 0;
};

inline ReglagesPXLC reglagesPXLC;

// What the form computes for itself while it stays loaded (not part of the settings).
struct CalculFeuillePXLC {
    double facteurCercle = 0;
    double x4LimiteTriphase = 0, x4LimiteMaximal = 0, x4LimiteMonophase = 0, x4LimiteHT = 0; // ohm HT
    double porteeAntipompageAval = 0, porteeAntipompageAmont = 0; // ohm HT
    double largeurBandeBT = 0, largeurBandeHT = 0;
};
inline CalculFeuillePXLC calculPXLC;
