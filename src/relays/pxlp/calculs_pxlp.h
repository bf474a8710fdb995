// The PXLP's design rules on its working settings: the coding wheels of the parameters and zones,
// the start-up lens and its clearance of the load area, the power-swing lens, the timers and the
// setting checks. The settings form runs them in its page chain and shows the results.
#pragma once
#include <cstdint>

struct Complexe;

// ---- wheels ----
// Multiplier a of a zone for a desired reach in ohm BT: 1, 5, 10 or 50.
int16_t FacteurAPXLP(double reactanceBT);
// 20 a / ((N + 1) In): the reach set by a and N.
double ReactanceRouesPXLP(int16_t a, int32_t n, double courant);
// The wheel angle proposed from a desired line angle (nearest, ties to the larger, 43 at least).
float AngleRoueProposePXLP(int16_t teta);
// The wheel angle of a typed line angle (nearest, ties to the smaller, 45 at least) and its position.
float AngleRoueSaisiPXLP(int16_t teta, int16_t& position);
// The position whose angle is exactly `angle` (43 gives 16); false when none.
bool PositionAngleRouePXLP(float angle, int16_t& position);
// The settable a/b at or below a typed one and its lens angle.
double RapportABSaisiPXLP(double rapport, double& angleLentille);
// The settable delta at or below the desired one (at least 0.1).
double DeltaAutorisePXLP(double delta);
// k5 brought down (typed as k5) or up (from a typed X5) to 0.125, 0.25, 0.5 or 1, and its code.
double K5VersLeBasPXLP(double k5);
double K5VersLeHautPXLP(double k5);
int16_t CodeK5PXLP(double k5);

// ---- lenses ----
// s(r) = Sqr((1 + r)^2 - 4 r sin^2(alpha)), alpha in degrees.
double SLentillePXLP(double r, double alphaDegres);
// The arc cosine giving the directions theta +- of the arc centres of a lens of ratio r.
double EcartArcPXLP(double r, double alphaDegres);
// The forward reactance of the lens of ratio r whose circle of centre direction beta passes through P.
double PorteeParPointPXLP(const Complexe& p, double beta, double r, double alphaDegres, double theta);

// ---- the page chain's steps ----
// Pages 0 and 1: parameters and zones 1 to 3 (recalculate-all mode: from the line data first).
void CalculerZonesPXLP();
// The lens ratio kappa, the axis and the four arc-centre directions.
void CalculerAnglesLentillePXLP();
// The forward reactance of the outermost lens that clears the load area (porteeAvalMaxHT, BT),
// modeReport put back as it was.
void CalculerDegagementPXLP();
// X4 desired from the clearance (divided by 1 + delta with power swing). A clearance under 1 ohm BT
// cannot be met: X4 desired is then 10 ohm BT and the result is false.
bool ProposerMiseEnRoutePXLP();
// N4 and X4 set from X4 desired, then X5 desired and set from k5.
void ReglerX4X5PXLP();
// The power-swing reactances and the largest detectable resistances.
void CalculerResistancesPXLP();
// The five timers: limits, wheel positions, set times, switch S6.
void ReglerTemporisationPXLP(int n);
// The single-phase reverse reach and checks 35 to 41; true when check 35 or check 38 failed.
bool NoterDiagnosticsPXLP();

// ---- typed values ----
void SaisirZonePXLP(int zone, double reactanceBT); // zones 1 to 3
void SaisirX4PXLP(double reactanceBT);
void SaisirK5PXLP(double k5);
void SaisirX5PXLP(double reactanceBT);
void SaisirKoPXLP(double ko);
void SaisirIrPXLP(double ir);
void SaisirTetaPXLP(int16_t teta);
void SaisirDeltaPXLP(double delta);
void SaisirGPXLP(int16_t g);
