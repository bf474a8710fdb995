// The S321-5's design rules on the working settings: the proposal from the load area, the zone and
// power-swing reaches, the thresholds, earth factors and directional settings within the relay's
// ranges, and the nine setting checks (slots 79 to 87). Failing computations throw their run-time
// error; the settings form traps it.
#pragma once
#include <QString>
#include <array>

// Elements 1 to 4 of the mho diameters of the last proposal's three-phase and maximum-transit
// cases (ohm HT); a point that cannot lie on a forward circle holds 0.
inline std::array<double, 5> diametresTransitTriphase{};
inline std::array<double, 5> diametresTransitMaximal{};

// The single-phase load-transfer factor f of an interconnection line.
double FacteurReportMonophaseS321();

// Proposes the mho impedances of the upstream and downstream zones, the single-phase factor, the
// power-swing limits (with power-swing blocking) and the resistive reach (into resistanceProposee).
// False, with nothing proposed, for a plant-substation link. The study's load case and its load
// area come back afterwards.
bool ProposerReglagesS321(double& resistanceProposee);

// Recalculate-all proposals of zones 1 and 2 and of the four phase-earth zones.
void ProposerZonesS321(double resistanceProposee);
// Each zone reach within 0.05 to 64 ohm BT, the power-swing limits at most 70 (R) and 96 (X) ohm BT.
void BornerZonesS321();

// Recalculate-all proposals of the directional compensations, the earth factors and OSBD.
void ProposerSeuilsS321();
// Compensations, earth factors, current thresholds and the ratio A2 within the relay's ranges.
void BornerSeuilsS321();
// OSBD at least 10 ms, UBD within 10 to 2400 ms.
void BornerTemporisationsS321();
// A power-swing delay in ms as the relay is set, in half cycles (20 ms a cycle), rounded down to the
// half cycle: the form and the print show the same step.
double DemiCyclesS321(double ms);
// What is said of a delay that is no whole number of half cycles (kept in ms as stored); empty for one that is.
QString NoteDemiCyclesS321(int16_t ms);

// Records checks 79 to 87 from the working settings and the line values; check 87 concerns short
// lines only and is cleared on a long line.
void DiagnostiquerS321();
