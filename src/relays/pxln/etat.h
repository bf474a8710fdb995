// Working settings of the PXLN: one block, so that a station's copy is an assignment and a test
// resets it with `= {}`. Resistances and reactances in ohm on the side their name gives (BT
// secondary, HT primary), zones in percent of xLigne, times in ms. Arrays go from index 1.
#pragma once
#include <QVariant>
#include <array>
#include <cstdint>

struct ReglagesPXLN {
    // Power swing.
    double bandeAntipompageBT = 0, bandeAntipompageHT = 0;
    double deltaF = 0;              // Hz
    int16_t zonesVerrouillees = 0;  // 0 none, 1 zones 2-5, 2 zones 3-5, 3 zones 4-5, 4 start-up
    int16_t deverrouillageIo = 0;
    double seuilIo = 0;             // % In
    int16_t deverrouillageIi = 0;
    double seuilIi = 0;
    int16_t deverrouillageIphase = 0;
    double seuilIphase = 0;
    double tempoDeverrouillage = 0;
    int16_t verrouillageEmission = 0, verrouillageReception = 0;

    // Fault resistances.
    double rmocBT = 0, rbicBT = 0, rmorBT = 0, rbirBT = 0;
    double rmocHT = 0, rbicHT = 0, rmorHT = 0, rbirHT = 0;

    // Zones 1 to 3, 4 downstream and 5 upstream start-up limits.
    std::array<double, 6> xZones{};            // % of xLigne
    std::array<double, 6> xZonesHT{};          // from the checks
    std::array<double, 6> xZonesBTCalculees{};
    double rapportRX = 0;
    double porteeAvalAntipompage = 0, porteeAmontAntipompage = 0; // ohm HT

    // Timers, teleaction and types.
    std::array<int32_t, 9> temporisations{};   // T1 to T4
    int32_t tempoMaintienDirectionnel = 0;
    int16_t ligneDoubleMaitre = 0;             // -1 master, 0 slave
    int16_t teleactionPresente = 0;
    int16_t porteeReduite = 0;                 // -1 reduced reach and acceleration
    int16_t declenchementRapide = 0;
    int16_t zoneSignal = 0;                    // 1 or 2
    int16_t declenchementMonophase = 0;        // 0 none, 1 zone 1, 2 every zone
    int16_t reducteurCapacitif = 0;            // -1 capacitive, 0 inductive

    // The extra settings (elements 1 to 22): a list index (short, -1 for none) or what a box gave
    // back (its text, or the number 0).
    std::array<QVariant, 51> parametresPXLN{};
};

inline ReglagesPXLN reglagesPXLN;
