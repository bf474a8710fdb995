// The RAZOA's characteristic: the start-up circle or modified lens, the power-swing bands and the
// three zones, in ohm HT; the single-relay builder and the geometry the superposed one shares.
#pragma once
#include "plot/complexe.h"
#include <cstdint>
#include <functional>

// Fills slot i of the caller's table.
using RemplirArcRAZOA = std::function<void(int i, const Complexe& centre, const Complexe& debut, const Complexe& fin,
                                           int32_t couleur)>;
using RemplirSegmentRAZOA = std::function<void(int i, const Complexe& debut, const Complexe& fin, int32_t couleur)>;

// The start-up circle of scale k on the axis theta (degrees): forward reach 2 k zf, reverse 2 k zr.
void CercleRAZOA(const RemplirArcRAZOA& remplir, int i, double k, double theta, double zf, double zr, int32_t couleur);
// The lens of the same scale and axis: cap, left flank, right flank in slots premier to premier + 2.
void LentilleRAZOA(const RemplirArcRAZOA& remplir, int premier, double k, double theta, double zf, double zr,
                   int32_t couleur);
// The inner and outer power-swing bands (arcs 9 to 12, segments 1 to 4), blanks without blocking.
void AntipompageRAZOA(const RemplirArcRAZOA& arc, const RemplirSegmentRAZOA& segment, bool present, double z2);
// Zones 1 to 3 (arcs 13 to 15, segments 5 to 10) from their set resistances and reactances (ohm HT).
void ZonesRAZOA(const RemplirArcRAZOA& arc, const RemplirSegmentRAZOA& segment, const double r[4], const double x[4]);

// The forward and reverse reaches the relay is set to (ohm HT), from the desired ones in ohm BT.
void PorteesRegleesRAZOA(double zfBT, double zrBT, double rapport, double& zfHT, double& zrHT);

void TracerCaracteristiqueRAZOA();
