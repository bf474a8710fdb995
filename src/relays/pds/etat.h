// Working settings of the PDS: one block, so that a station's copy is an assignment and a test resets
// it with `= {}`. Ohm values on the side their name gives (BT secondary, HT primary), the angle in
// degrees, times in ms. Flags hold -1 (true) or 0.
#pragma once
#include <array>
#include <cstdint>

struct ValeurBTHT {
    double bt = 0;
    double ht = 0;
};

struct ReglagesPDS {
    // Zones 1 to 4 (element 0 unused): X1, X2, X3 and the upstream zone X4.
    std::array<ValeurBTHT, 5> reactancesZonesBTHT{};
    int16_t parametreC = 0;     // 1 or 5: X1 BT = C x X
    double parametreX = 0;      // 0 to 10
    double parametreXHT = 0;    // X1 HT / C
    double parametreK2 = 0;     // X2 / X1, 1 to 5
    double parametreK3 = 0;     // X3 / X1, 1 to 10
    double parametreAmont = 0;  // X4 as set, ohm BT, 0 to 30
    double koReglage = 0;       // 0.2 to 1.5
    float angleCaracteristique = 0; // theta, 70 to 85 degrees
    double deltaAntipompage = 0;    // 6 or 12 ohm BT

    // Fault resistance Rd.
    double resistanceDesireeBT = 0; // 0 to 80
    double resistanceDesireeHT = 0;
    double resistanceMaxReportTriphase = 0;
    double resistanceMaxTransit = 0;
    double resistanceMaxReportMonophase = 0;
    double facteurReportMonophase = 0;
    double rapportRX = 0; // Rd BT / X1 BT

    // Teleaction.
    int16_t teleactionPresente = 0;
    int16_t teleactionAcceleration = 0;
    int16_t teleactionVerrouillage = 0;
    int16_t teleactionDoublee = 0;

    // TA, TB, TC (0 to 999) and TD (0 to 9990).
    int16_t t1Desire = 0;
    int16_t t2rDesire = 0;
    int16_t t2nDesire = 0;
    int16_t t3Desire = 0;
};

inline ReglagesPDS reglagesPDS;
