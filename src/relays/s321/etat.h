// Working settings of the S321-5: one block, so that a poste's copy is an assignment and a test
// resets it with `= {}`. Impedances, reactances and resistances in ohm HT (the form shows them in
// ohm BT), current thresholds in A BT, delays in ms. Zone 3 is the upstream zone (amont), zone 4
// the downstream one (aval); index 0 of the per-zone arrays is unused.
#pragma once
#include <array>
#include <cstdint>

struct ReglagesS321 {
    std::array<float, 5> Ir{};  // residual-current thresholds (50G1 to 50G4)
    std::array<float, 5> Iab{}; // phase-phase loop thresholds (50PP1 to 50PP4)
    std::array<float, 5> Ia{};  // phase-earth loop thresholds (50L1 to 50L4)
    float Iav = 0, Iam = 0;     // negative-sequence directional currents (50QF, 50QR)
    float A2 = 0;               // minimum negative / positive sequence ratio
    float Z1 = 0;               // mho impedances (Z1MG to Z4MG)
    double impedanceZ2 = 0, Z3 = 0, Z4 = 0;
    std::array<double, 5> xHT{}; // phase-earth reactances (XG1 to XG4)
    double r1HT = 0, r2HT = 0, r3HT = 0, r4HT = 0; // phase-earth resistances (RG1 to RG4)
    // Power-swing limits: outer zone 6 and inner zone 5, downstream (R, T) and upstream (L, B).
    float R1R6 = 0, R1L6 = 0, R1R5 = 0, R1L5 = 0;
    float X1T6 = 0, X1B6 = 0, X1T5 = 0, X1B5 = 0;
    float Zav = 0, Zam = 0;      // directional compensations (Z2F, Z2R)
    double ko1 = 0, ko2 = 0;     // earth-factor moduli (KO1M, KOM)
    float Ako1 = 0, Ako2 = 0;    // earth-factor arguments, degrees (KO1A, KOA)
    int16_t protectionAntipompee = 0; // -1 power-swing blocking
    double facteurReportMonophase = 0; // single-phase load-transfer factor f
    int16_t T2m = 0, T3m = 0, T4m = 0; // phase-earth delays (Z2GD, Z3GD, Z4GD)
    int16_t T2b = 0, T3b = 0, T4b = 0; // phase-phase delays (Z2PD, Z3PD, Z4PD)
    int16_t Delta = 15; // power-swing detection delay (OSBD)
    int16_t Dviv = 10;  // power-swing unblocking by negative-sequence current (UBD)

    bool operator==(const ReglagesS321&) const = default;
};

inline ReglagesS321 reglagesS321;

// The line angle every S321-5 step works with: the study's angle held within 40 to 90 degrees.
// The study's own phiLigne is left as it is (the line image keeps its angle).
double AngleLigneS321(double phi);
