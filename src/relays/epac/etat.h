// Working settings of the EPAC: one block, so that a station's copy is an assignment and a test
// resets it with `= {}`. Ohm values on the side their name gives (BT secondary, HT primary), delays
// in ms unless said, thresholds as the relay sets them (per cent of Imax, multiples of In or Vn).
#pragma once
#include <array>
#include <cstdint>

struct ReglagesEPAC {
    // Power swing.
    double bandeAntipompageBT = 0; // dR
    double bandeAntipompageHT = 0;
    double deltaF = 0;             // Hz, the slip the band covers
    int16_t zonesVerrouillees = 0; // 0 none, 1 all but zone 1, 2 all but zones 1-2, 3 all but 1-3, 4 all
    double tempoDeverrouillage = 0;
    int16_t deverrouillageIr = 0; // switches: -1 on, 0 off
    double seuilIr = 0;           // % of Imax
    int16_t deverrouillageIi = 0;
    double seuilIi = 0;           // % of Imax
    int16_t deverrouillageIphase = 0;
    double seuilIphase = 0;       // multiples of In
    int16_t independancePremiereZone = 0; // check boxes: 1 ticked, 0 not
    int16_t blocageEmission = 0;
    int16_t blocageReception = 0;

    // Fault resistances and zones.
    double rmocBT = 0, rbicBT = 0, rmorBT = 0, rbirBT = 0;
    double rmocHT = 0, rbicHT = 0, rmorHT = 0, rbirHT = 0;
    std::array<double, 6> xZones{};   // 1 to 5; 4 downstream start-up, 5 upstream start-up
    std::array<double, 7> xZonesHT{}; // 1 to 5, set by the checks
    double rapportRX = 0;
    std::array<int32_t, 9> temporisations{}; // T1 to T5 in elements 1 to 5

    // Teleprotection and trip.
    int16_t typeTeleaction = 0; // 1 to 6
    int16_t zoneSignal = 0;     // 1, 2 or 5
    int16_t porteuseHF = 0;     // 1 to 3
    int16_t contactEmissionAval = 0;
    int16_t declenchementMonophase = 0; // 0 to 2
    int16_t prolongationVerrouillageAmont = 0;

    // Weak source and miscellaneous.
    int16_t activationSourceFaible = 0;
    int16_t verrouillageSourceFaiblePompage = 0;
    int16_t confirmationManqueTension = 0;
    float seuilManqueTension = 0;
    int16_t declenchementSourceFaible = 0; // 0, 1 or 3
    float seuilDetectionIoIi = 0;
    int16_t tempoAlarmeFusionFusible = 0; // s
    int16_t maintienDeclenchement = 0;
    float seuilCourantMaintien = 0;
    float seuilEnclenchementDefaut = 0;
    int16_t tempoProlongationVerrouillageAmont = 0;
    int16_t verrouillageReenclencheur = 0; // 1 to 4
};

inline ReglagesEPAC reglagesEPAC;
