// The PD3A's design rules: the zone reaches turned into switch positions of the two variants, the
// start-up resistance from the load area, the earth factor and timer codes, and the seven checks.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

// The relay's X1 steps (ohm x A), index 1 to 144 (element 0 unused), and its 12-position tables.
extern const float tableEchelonsPD3A[145];
extern const float facteursK2PD3A[13];
extern const float facteursK3PD3A[13];
extern const float facteursK3Modele6562PD3A[13];
extern const float echelonsK4PD3A[13];

// Converts the desired BT reaches into switch positions and set reaches (BT and HT) for the variant
// of modele6062 / modele6562. The clamps act on the four values passed in, which come back as
// clamped; the desired values of reactancesZones are not touched.
void ConvertirZonesPD3A(double& x1, double& x2, double& x3, double& x4);

// The power-swing bands of protectionAntipompee (ohm HT).
void DefinirBandesAntipompagePD3A();

// The resistive limits of the load area and the desired Rd HT they give (typeLiaison 0 and 3); a
// plant link gives error 20. With avertir, a customer load circle inside the downstream reach
// says "donnees incompatibles". Leaves modeReport at 1 for an interconnection line: its
// callers (the page chain, the check box) put the study's case back.
void CalculerLimitesTransitPD3A(bool avertir);
// A load area that leaves the fault resistance no room is said once per computation that gives it:
// the same again says nothing until the form's next opening, which forgets what was said.
void OublierAvertissementsPD3A();

// The sector rule on corners 3 to 6 of pointsTransit, then the clearance of the six points into
// `distances` (1 to 6) and the smallest into distancesTransit[1].
void DegagerSecteurPD3A(double* distances);

// Rd BT from Rd HT within 0 to 80, then its position and the set resistance.
void ReglerResistancePD3A();
// The position and set resistance of the Rd BT held.
void PositionnerResistancePD3A();

// The teta position from the line angle (recalculate-all) and the angle it gives.
void ReglerAnglePD3A(bool proposer);
// ko (one decimal when proposed) and its switches Ko1, Ko2.
void ReglerCoefficientTerrePD3A(bool proposer);
// T1 to T4 within their ranges and steps, and the T1 code and multiplier.
void ReglerTemporisationsPD3A();
void ReglerT1PD3A();
void ReglerT2T3T4PD3A();

// Diagnostics slots 15 to 21.
void DiagnostiquerReglagesPD3A();

// The switch positions outside the ranges the relay's labels give (Rd 1 to 11, teta 1 to 9, Ko2 10
// to 30), each as a line of text; empty when all are within.
QStringList PositionsHorsPlagePD3A();
