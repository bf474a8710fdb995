// Working settings of the RXAP: one block, so that a station's copy is an assignment and a test
// resets it with `= {}`. Settings in ohm BT unless their name says HT; angles in degrees.
#pragma once
#include "relays/commun/reglables.h"
#include <array>
#include <cstdint>

struct ReglagesRXAP {
    // Zones 1 and 2 (element 0 unused): desired and set, BT and HT.
    std::array<ReactanceZone, 3> reactancesZones{};
    float reglageN1 = 0, reglageN2 = 0;          // steps chosen for zone 1 and zone 2
    int16_t paralleleZone1 = 0, paralleleZone2 = 0; // -1 parallel connection, 0 series
    float facteurType = 0;                       // 1 the 5 A relay, 1.5 the 3,3 A relay

    // Start-up and power swing.
    int16_t caracteristiqueCirculaire = 0; // -1 circular, 0 elliptic
    int16_t image = 0;                     // -1 with the image element
    int16_t protectionAntipompee = 0;      // -1 with power-swing blocking
    double reglageMiseEnRoute = 0;         // MR
    double reglageAntipompage = 0;         // MRAP
    double reglageImage = 0;
    double distanceFocale = 0;
    double excentriciteMiseEnRoute = 0;
    double excentriciteAntipompage = 0;
    float angleCaracteristique = 0;

    double koReglage = 0;
    int16_t codeKo = 0;
    int16_t t1Desire = 0, t2Desire = 0, t3Desire = 0, t4Desire = 0; // ms

    // Derived by the common step: reaches in ohm BT, forward two-phase, three-phase, single-phase,
    // power swing, then the same four reverse (element 0 unused); resistances in ohm HT.
    std::array<double, 9> porteesMiseEnRoute{};
    double resistanceMaxPoste = 0;
    double resistanceMaxExtremite = 0;
    double rapportRXReglage = 0;
    // False when the line's far end lies outside the start-up shape: the two values above are then
    // not computable (shown so) and the chain goes on.
    bool extremiteCalculable = true;
    double porteeAmontMinimale = 0;
};

inline ReglagesRXAP reglagesRXAP;

// The 71 settable steps of the zone reaches (index 0 unused, holds 0).
inline std::array<float, 145> tableEchelons{};

// Scratch of the start-up proposal, kept after it (ohm HT, for the load case computed last).
inline std::array<float, 6> rxapExcentricitesMiseEnRoute{};  // 1 to 5
inline std::array<float, 6> rxapExcentricitesAntipompage{};  // 1 to 5
inline std::array<double, 7> rxapDistancesFocales{};         // 1 to 6
inline double distanceMinReportTriphase = 0, distanceMinTransit = 0;
// The last proposal held the power-swing setting at its range minimum, above the largest one that
// clears the load area: the circle then encloses part of it (false outside recalculate-all mode).
inline bool rxapAntipompageEnglobeTransit = false;
inline double rxapX1Reduit = 0, rxapX2Reduit = 0;
