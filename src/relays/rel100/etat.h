// Working settings of the REL 100: one block, so that a poste's copy is an assignment and a test
// resets it with `= {}`. Ohm values on the side their name gives (BT secondary, HT primary), delays
// in ms. Index 3 is the downstream start-up element (third zone), index 4 the upstream one.
#pragma once
#include <array>
#include <cstdint>

struct ReglagesREL100 {
    double r1BT = 0, r2BT = 0, r3BT = 0, r4BT = 0;     // polyphase resistive limits
    double r1HT = 0, r2HT = 0, r3HT = 0, r4HT = 0;
    double rn1BT = 0, rn2BT = 0, rn3BT = 0, rn4BT = 0; // single-phase resistive limits
    double rn1HT = 0, rn2HT = 0, rn3HT = 0, rn4HT = 0;
    double kn1 = 0, kn2 = 0, kn3 = 0, kn4 = 0;         // earth coefficients
    std::array<double, 6> xZones{};                    // X1 to X4, ohm BT (element 5 unused)
    double io3 = 0;                                    // earth-current relay, per cent
    double rapportRX = 0;                              // RN1 / X1, both BT
    double xSelecteurPhaseBT = 0;                      // phase selector, not stored
    double rSelecteurPhaseHT = 0;
    std::array<int32_t, 9> temporisations{};           // T1 to T4 (elements 1 to 4)
    int16_t teleactionPresente = 0;
    int16_t porteeReduite = 0;                  // -1 reduced reach and acceleration, 0 extended reach and blocking
    int16_t verrouillageZone1Independante = 0;
    int16_t monoAutorise = 0;                   // single-phase tripping allowed
    int16_t monoZone1Seule = 0;                 // -1 on zone 1 only, 0 on zones 1 and 2
    int16_t protectionAntipompee = 0;           // power-swing blocking
    float parametreAntipompage = 0;             // 1.25 with power-swing blocking, 1.0 without
    double reserveREL100 = 0;                   // kept as stored, used nowhere
    double rProposeHT = 0;                      // polyphase reach of the last proposal

    bool operator==(const ReglagesREL100&) const = default;
};

inline ReglagesREL100 reglagesREL100;

// Smallest single-phase load-area distance of the last proposal (ohm HT).
inline double transitMinimalMonophase = 0;
