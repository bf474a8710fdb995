// Working settings of the PD3A (variants 6062 and 6562): one block, so that a station's copy is an
// assignment and a test resets it with `= {}`. Ohm values on the side their name gives (BT
// secondary, HT primary), angles in degrees, delays in ms, currents in A.
#pragma once
#include "relays/commun/reglables.h"
#include <array>
#include <cstdint>

struct ReglagesPD3A {
    // Zones 1 (X1), 2 (X2), 3 (X3, downstream reach) and 4 (X4, upstream); zone 5 unused.
    std::array<ReactanceZone, 6> reactancesZones{};
    int16_t parametreK1 = 0;   // step index of X1 div 12
    int16_t parametreM1 = 0;   // step index of X1 mod 12
    double parametreK2 = 0;    // 6062: position of K2; 6562: step index of X2 div 12
    int16_t parametreM2 = 0;   // 6562 only: step index of X2 mod 12
    double parametreK3 = 0;    // position of K3 in the variant's table
    double parametreAmont = 0; // position of K4
    int16_t modele6062 = 0;    // non-zero while PD3A6062 is selected
    int16_t modele6562 = 0;    // non-zero while PD3A6562 is selected
    float diviseurEchelonsX1 = 0;

    // Start-up resistance and power swing.
    double resistanceDesireeBT = 0;
    double resistanceDesireeHT = 0;
    int16_t positionRd = 0;
    float resistanceRegleeBT = 0;
    float resistanceRegleeHT = 0;
    double rapportRX = 0;
    int16_t protectionAntipompee = 0;
    float bandeReactiveAntipompage = 0; // ohm HT, below the upstream zone
    float parametreAntipompage = 0;     // ohm HT, resistive band
    double resistanceMaxReportTriphase = 0;
    double resistanceMaxTransit = 0;
    double resistanceMaxReportMonophase = 0;

    // Characteristic angle, earth factor, timers, teleaction.
    int16_t positionTeta = 0;
    float angleCaracteristique = 0; // 40 + 5 x positionTeta
    double koReglage = 0;
    double positionKo1 = 0;
    double positionKo2 = 0;
    int16_t t1Desire = 0;
    int16_t multiplicateurT1 = 0;
    int16_t codeT1 = 0;
    int16_t t2Desire = 0;
    int16_t t3Desire = 0;
    int16_t t4Desire = 0;
    int16_t teleactionPresente = 0;
    int16_t teleactionAcceleration = 0;
    int16_t teleactionVerrouillage = 0;
};

inline ReglagesPD3A reglagesPD3A;

// The set reach of a zone in ohm HT.
inline double XRegleHT(int zone) { return reglagesPD3A.reactancesZones[zone].regleeHT; }
