// The PXLC's setting rules on its working settings: the proposal, the coding wheels of the zones
// and parameters, the load-area clearance of the start-up circle, the reaches, the checks, the
// teleaction and timers, and the PSEL 3002. The settings form runs them in its page chain and
// shows the results; the characteristic, the report and the superposition read what they leave.
#pragma once
#include <cstdint>

// The checks of the PXLC: 29 to 34 of the setting guide, and five for what the relay cannot be
// set to (26 a far-end fault outside the single-phase start-up, 27 a zone reach beyond the zone
// wheels, 28 a PSEL 3002 reach X1 or R beyond its wheels, 88 its delay beyond wheels 6 (limit in
// ms), 89 its X2 below wheel 3).
constexpr int16_t DiagnosticExtremitePXLC = 26;
constexpr int16_t DiagnosticRouesZonesPXLC = 27;
constexpr int16_t DiagnosticRouesPSEL = 28;
constexpr int16_t DiagnosticTempoPSEL = 88;
constexpr int16_t DiagnosticX2PSEL = 89;

// ---- wheels ----
// Multiplier a of a zone and its position from a desired reach (single precision, strict tests).
int16_t FacteurAPXLC(double reactanceBT, float courant, int16_t& position);
// The zone wheels' number N := Int(q - decalage) kept within [minimum, maximum] (a negative q, a
// desired reach below 0, takes the maximum: the smallest reach); `hors` tells a number the wheels
// cannot show.
int32_t RouesZonePXLC(double q, double decalage, int32_t minimum, int32_t maximum, bool& hors);
// k5 raised to 0.125, 0.25, 0.5 or 1, with its code 1 to 4.
double K5AutorisePXLC(double k5, int16_t& code);
// delta lowered to 0, 0.1, 0.2, 0.4 or 1.
double DeltaAutorisePXLC(double delta);
// The delta proposed from the guide's third zone X3 (ohm BT) and In.
double DeltaProposePXLC(double x3BT, float courant);
// The line-angle wheel. `saisi`: the box's rule (below 47 gives 16, 45 degrees); otherwise the
// page rule, which leaves the wheel as it was below 45 degrees.
void RoueAnglePXLC(double angle, bool saisi, int16_t& position, int16_t& angleRegle);
// The ir and ko wheels (positions 0 to 15) from the desired values.
void RoueIrPXLC();
void RoueKoPXLC();
// The widest reach a zone's wheels set at the secondary current In, ohm BT: X1 and X2 (zone 1, 2)
// with a = 100 and N = 0, X4 (zone 4) with N4 at 3, the first position of its wheels.
double PorteeMaxZonePXLC(int zone, double courant);
// The widest forward reach of the PSEL 3002, ohm BT: 0,4 x rc1 x rc2 with rc1 = 8 and rc2 = 16.
constexpr double PorteeAvalMaxPSEL = 0.4 * 8 * 16;

// ---- the page chain's steps ----
// Recalculate-all mode: the starting values from the guide and the line, the teleaction
// proposed absent.
void ProposerReglagesPXLC();
// The wheels of ir, ko and teta and the K5 switch from their desired values, as their boxes'
// handlers set them.
void DeriverRouesParametresPXLC();
// F, then in recalculate-all mode the largest X4 clearing the load area per load case.
// Error 20 for a plant-substation link, whose clearance the model does not treat.
void CalculerLimitesX4PXLC();
// Zones X4, X5, X1 and X2 to wheels and back (recalculate-all: X4 from the clearance, X5 from k5).
void ReglerZonesPXLC();
// Page 1: ir, ko and teta wheels in recalculate-all mode, the band widths in both.
void ReglerAutresReglagesPXLC();
// The detectable resistances, R/X and the eight reaches.
void CalculerAntipompagePXLC();
// Whether its last run found the far end of the line outside the single-phase start-up.
bool ExtremiteHorsCaracteristiquePXLC();
// Checks 26, 27 and 29 to 34.
void DiagnostiquerReglagesPXLC();
// The QLD switch (when the teleaction box is ticked) and the four timers; true when the
// first-stage warning applies.
bool ReglerTeleactionPXLC(bool teleactionCochee);
// The PSEL 3002 page: in recalculate-all mode the proposal, then the wheels and set values, and
// checks 28, 88 and 89.
void CalculerPSELPXLC(bool optionCochee);
// Checks 28, 88 and 89 from the last PSEL computation, for a PSEL 3002 in use (its option and a
// 5 A relay).
void NoterDiagnosticPSEL();

// ---- typed values (the boxes' handlers) ----
void SaisirZonePXLC(int zone, double reactanceBT); // zones 1 and 2
void SaisirX4PXLC(double reactanceBT);
void SaisirK5PXLC(double k5);
void SaisirIrPXLC(double ir);
void SaisirKoPXLC(double ko);
void SaisirTetaPXLC(float teta);
void SaisirDeltaPXLC(double delta);
void SaisirTempsPXLC(int n, double temps); // 1 to 4
