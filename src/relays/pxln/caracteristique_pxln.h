// The PXLN characteristic: a directional line at -30 degrees, the start-up quadrilateral at the line
// angle, the power-swing band around it and three dotted zone lines, in segments 1 to 12 (ohm HT).
#pragma once
#include "plot/complexe.h"
#include <array>

// The corners and line ends a builder keeps from one build to the next: one that cannot be
// computed stays as the last build left it.
struct CoinsPXLN {
    std::array<Complexe, 5> coins{}; // 1 to 4
    std::array<Complexe, 3> bouts{}; // 1 to 2
};

// Fills segments[1..12] from the zones xZonesHT, the fault resistance r, the band
// bandeAntipompageHT and the line angle; d1 and d2 are the directional ends.
void ConstruireCaracteristiquePXLN(const Complexe& d1, const Complexe& d2, double r, CoinsPXLN& coins);

// The single-relay builder: builds, draws the shown categories, then unloads the settings form.
void TracerCaracteristiquePXLN();
