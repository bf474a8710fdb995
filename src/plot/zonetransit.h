// Load area of the current load-transfer case: its corner points in primary ohms.
#pragma once
#include "plot/complexe.h"
#include <array>
#include <cstdint>
#include <functional>

// Elements 1 to 6 on an interconnection line, 1 to 8 on a plant link, 1 on a customer feeder.
inline std::array<Complexe, 10> pointsTransit{};
// -1 for a corner that cannot be constructed (1 interconnection, 2 to 4 plant links).
// angleImpossible1 also carries the value 1 from the change menu to the start window.
inline int16_t angleImpossible1 = 0;
inline int16_t angleImpossible2 = 0;
inline int16_t angleImpossible3 = 0;
inline int16_t angleImpossible4 = 0;

// Settles coefficientReport, transitCourant and XS of the case and fills pointsTransit.
// A run-time error ends it with " erreur3" and its number in codeErreur.
void CalculerZoneTransit();
// A load-transfer coefficient as the load area takes it, and the study stores it: one below 1 is 1.
inline double CoefficientReportPris(double coefficient) { return coefficient < 1 ? 1 : coefficient; }

// Whether the load area of case `mode` (0 to 2, as modeReport) can be computed on the study's line
// once hypothese has set the values it tries (a coefficient, a load current): computed in silence,
// nothing of it kept.
bool ZoneTransitCalculable(int16_t mode, const std::function<void()>& hypothese);
