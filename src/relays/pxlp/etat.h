// Working settings of the PXLP: one block, so that a station's copy is an assignment and a test
// resets it with `= {}`. Reactances in ohm on the side their name gives (BT secondary, HT primary),
// angles in degrees unless said, times in ms, currents in A secondary. Arrays go from index 1.
#pragma once
#include "relays/commun/reglables.h"
#include <array>
#include <cstdint>

struct ReglagesPXLP {
    // Zones 1 to 3 (X1, X2, X3), 4 forward start-up X4, 5 reverse start-up X5.
    std::array<ReactanceZone, 6> reactancesZones{};
    int16_t facteurA1 = 0, facteurA2 = 0, facteurA3 = 0; // multiplier a: 1, 5, 10 or 50
    std::array<int32_t, 5> valeursN{};                  // N1 to N4, each on two coding wheels

    // Parameters.
    float angleCaracteristique = 0; // theta as set on its wheel
    int16_t tetaDesire = 0;
    int16_t pteta = 0;              // wheel position 1 to 16
    double koReglage = 0;
    int16_t pko = 0;
    double koRegleRoue = 0;
    double irDesire = 0;            // A secondary
    int16_t pir = 0;
    double irRegle = 0;
    int16_t valeurG = 0;            // 0, 1 or 10
    double rapportAB = 0;           // 1, 0.84, 0.70, 0.58, 0.47
    double angleLentille = 0;       // 90, 100, 110, 120, 130
    double coefficientK5 = 0;       // X5 / X4: 1, 0.5, 0.25, 0.125
    int16_t codeK5 = 0;             // 4, 3, 2, 1
    int16_t protectionAntipompee = 0;
    double deltaAntipompage = 0;    // 0.1, 0.2, 0.4 or 1; 0.01 while the power swing is off

    // Teleaction.
    int16_t teleactionPresente = 0;
    int16_t teleactionAcceleration = 0; // 0 blocking
    int16_t teleactionVerrouillage = 0; // only carried by the superposition store
    int16_t teleactionDoublee = 0;
    int16_t positionS6QLD = 0;

    // Timers T1 to T5.
    int16_t t1Desire = 0, t2Desire = 0, t3Desire = 0, t4Desire = 0, t5Desire = 0;
    std::array<int16_t, 6> positionsT{};
    std::array<int16_t, 6> tRegles{};
    int16_t positionS6 = 0; // 1 steps of 10 ms, 2 steps of 100 ms for T2

    // Start-up results.
    double resistanceMaxBT = 0, resistanceMaxHT = 0;
    double resistanceLimiteZone1BT = 0, resistanceLimiteZone1HT = 0;
    double porteeAvalMaxBT = 0, porteeAvalMaxHT = 0;
    double angleAxeLentille = 0; // radians
    double angleArcMiseEnRoute1 = 0, angleArcMiseEnRoute2 = 0; // radians
    double angleArcAntipompage1 = 0, angleArcAntipompage2 = 0; // radians
    double coefficientK5Antipompage = 0;
    double reactanceAntipompageAvalBT = 0, reactanceAntipompageAvalHT = 0;
    double reactanceAntipompageAmontBT = 0, reactanceAntipompageAmontHT = 0;
    double x5MonophaseBT = 0, x5MonophaseHT = 0;
    double porteeAxeAntipompageAval = 0, porteeAxeAntipompageAmont = 0; // ohm HT, for drawing
    double rapportRX = 0;
};

inline ReglagesPXLP reglagesPXLP;
