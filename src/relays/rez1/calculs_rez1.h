// The REZ1's computations on its working settings: the conversion of the desired values into
// switch codes and set values, the proposal from the line data and the load area, the proposed
// settings of each page in recalculate-all mode, the timer codes and the seven checks (slots 64
// to 70). Each throws the run-time error of a failing step; what was done before it stays.
#pragma once
#include <cstdint>

// garderCodes -1 keeps the switch codes as they stand and takes every earth coefficient from
// koLigne; any other value computes every code from the desired values (a desired reactance of 0
// becoming 1 on the way).
void ConvertirValeursREZ1(int16_t garderCodes);

// The earth-coefficient switch of a coefficient rounded on its decimal: its digits c and d, and the
// set coefficient d + c / 10 they give.
float CoefficientTerreREZ1(double kn, int16_t& c, int16_t& d);
// The set earth coefficient of a desired one, as the conversion of the desired values gives it.
float KnRegleREZ1(float knDesire);

// The power-swing reactance code of a desired Xp (ohm BT), held to 0..15.
int32_t CodeXpREZ1(double xpDesire);
// A zone's reactance code for a reactance X (ohm BT) and multiplier a, before the step the
// conversion adds for zones 1 and E.
int16_t CodeReactanceREZ1(double x, int16_t facteurA);

// The angles and the proposal values of the power swing and of the zones' resistive bound, by
// typeLiaison (recalculate-all mode). The study's load case comes back in every case.
void ProposerReglagesREZ1();

// The recalculate-all parts of the page computations, before and after their conversion.
void ProposerPompageREZ1();       // earth coefficients and the power swing's BT proposal
void ProposerZone1REZ1();         // directions, zone 1, the resistive reach of all zones
void ProposerZone2REZ1();
void ProposerZone3REZ1();         // zone 3, raising the power-swing step once when X3 needs it
void ProposerZoneEREZ1();
void ProposerTeleactionREZ1();
// The R/X ratio of zone 1 (every mode).
// The proposal's resistive reach, which is not stored, back from a stored study's own settings:
// the proposal gives it to every zone, and zone 3's resistance code is its code.
void ReprendreResistanceMaxREZ1();
void CalculerRapportRXREZ1();

// The timers: step and upper limit of timer n (2 T2, 3 T3, 4 TE, 5 To).
struct TempoREZ1 {
    int16_t pas;
    int16_t limite;
};
TempoREZ1 TempoDeREZ1(int n);

// Records checks 64 to 70.
void DiagnostiquerREZ1();
