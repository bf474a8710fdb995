// Working settings of the REZ1: one block, so that a poste's copy is an assignment and a test
// resets it with `= {}`. The relay is set through switch codes; the set reaches follow from them.
// Ohm values on the side their name gives (BT secondary, HT primary); delays in ms. Per-zone arrays
// go by zone 1, 2, 3 and E as elements 1 to 4 (element 0 unused).
#pragma once
#include <array>
#include <cstdint>

struct ReglagesREZ1 {
    // Desired values (typed, or proposed in recalculate-all mode).
    double x1Desire = 0, x2Desire = 0, x3Desire = 0, xEDesire = 0;
    double r1Desire = 0, r2Desire = 0, r3Desire = 0, rEDesire = 0;
    float kn1Desire = 0, kn2Desire = 0, kn3Desire = 0, knEDesire = 0;
    double rpDesire = 0, xpDesire = 0;
    int16_t t1Desire = 0, t2Desire = 0, t3Desire = 0, t4Desire = 0; // To, T2, T3, TE

    // Options.
    int16_t facteurA1 = 0, facteurA2 = 0, facteurA3 = 0, facteurAE = 0; // 1 or 20
    std::array<int16_t, 5> rez1ModeBCC{};       // 0 off, 1 on
    std::array<int16_t, 5> rez1DirectionAval{}; // -1 forward, 0 reverse
    int16_t teleactionPresente = 0;
    int16_t teleactionAcceleration = 0; // -1 stage acceleration, 0 locking
    float angleCaracteristique = 0;     // degrees
    int16_t angleHomopolaire = 0;       // degrees
    std::array<int32_t, 4> temporisations{}; // kept as stored, used nowhere here

    // Switch codes and their digits, always recomputed by the conversion.
    std::array<int16_t, 5> rez1CodesX{};                 // 256 p256 + 16 p16 + p1
    std::array<std::array<int16_t, 3>, 5> rez1ChiffresX{}; // p1, p16, p256
    std::array<int16_t, 5> rez1CodesR{};                 // 16 b16 + b1
    std::array<std::array<int16_t, 2>, 5> rez1ChiffresR{}; // b16, b1
    std::array<int16_t, 5> rez1ChiffresKnC{};
    std::array<int16_t, 5> rez1ChiffresKnD{};
    int32_t rez1CodeRp = 0, rez1RpB16 = 0, rez1RpB1 = 0;
    int32_t rez1CodeXp = 0;

    // Set values.
    std::array<double, 9> reactancesZonesBTHT{}; // zone 1 BT, zone 1 HT, zone 2 BT, ... (1 to 6 used)
    double xEBT = 0, xEHT = 0;
    double r1BT = 0, r2BT = 0, r3BT = 0, rEBT = 0;
    double r1HT = 0, r2HT = 0, r3HT = 0, rEHT = 0;
    double kn1 = 0, kn2 = 0, kn3 = 0, knE = 0;
    float kn1Regle = 0, kn2Regle = 0, kn3Regle = 0, knERegle = 0;
    double rpBT = 0, rpHT = 0;
    int32_t xpBT = 0, xpHT = 0;
    double rapportRX = 0; // per cent

    // The proposal's values.
    double rpProposeHT = 0, rpProposeBT = 0, xpProposeHT = 0, xpProposeBT = 0;
    double resistanceLimiteHT = 0, resistanceLimiteBT = 0;
    double resistanceMaxBT = 0, resistanceMaxHT = 0;
    double x1Propose = 0, x2Propose = 0, x3Propose = 0, xEPropose = 0;
    double rpReduitBT = 0, resistanceBorneeBT = 0;
    double resistanceRapportRX = 0;
    int32_t octetBasCode = 0;

    bool operator==(const ReglagesREZ1&) const = default;
};

inline ReglagesREZ1 reglagesREZ1;

// One zone's members (1, 2, 3, E as 1 to 4), so that each step is written once for the four zones.
struct ZoneREZ1 {
    double& xDesire;
    double& rDesire;
    float& knDesire;
    int16_t& facteurA;
    double& xBT;
    double& xHT;
    double& rBT;
    double& rHT;
    double& kn;
    float& knRegle;
    double& xPropose;
};

inline ZoneREZ1 ZoneDeREZ1(ReglagesREZ1& r, int zone)
{
    switch (zone) {
    case 1:
        return {r.x1Desire, r.r1Desire, r.kn1Desire, r.facteurA1, r.reactancesZonesBTHT[1], r.reactancesZonesBTHT[2],
                r.r1BT, r.r1HT, r.kn1, r.kn1Regle, r.x1Propose};
    case 2:
        return {r.x2Desire, r.r2Desire, r.kn2Desire, r.facteurA2, r.reactancesZonesBTHT[3], r.reactancesZonesBTHT[4],
                r.r2BT, r.r2HT, r.kn2, r.kn2Regle, r.x2Propose};
    case 3:
        return {r.x3Desire, r.r3Desire, r.kn3Desire, r.facteurA3, r.reactancesZonesBTHT[5], r.reactancesZonesBTHT[6],
                r.r3BT, r.r3HT, r.kn3, r.kn3Regle, r.x3Propose};
    default:
        return {r.xEDesire, r.rEDesire, r.knEDesire, r.facteurAE, r.xEBT, r.xEHT, r.rEBT, r.rEHT, r.knE, r.knERegle,
                r.xEPropose};
    }
}
