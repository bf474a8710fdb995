// The load area seen by the settings forms: the sector rule on its corners and the clearances.
#pragma once
#include "etude/etat_ligne.h"
#include <cstdint>

struct Complexe;

// While a form measures the load area of other load cases, the study's own case comes back
// however the computation ends.
struct GarderModeReport {
    int16_t mode = modeReport;
    ~GarderModeReport() { modeReport = mode; }
};

// The factor applied to every load-area distance, always as 0.9 x value / 1.1.
inline double AvecMargeTransit(double valeur) { return 0.9 * valeur / 1.1; }

// Brings corners 3 to 6 of pointsTransit back onto the 30, 150, 330 and 210 degree directions (their
// modulus and argument only), each when it lies beyond its direction or when angleImpossible1 is set.
void RamenerCoinsTransit();
// The same for one corner (3 to 6); the models that read only some corners leave the others alone.
void RamenerCoinTransit(int coin);

// The resistive coordinate of a load point, with the margin: |cos(arg P)| x |P| x 0.9 / 1.1.
double DegagementResistif(const Complexe& p);

// The resistance at which the line through P at the line angle phi crosses the R axis, with the
// margin: |sin(phi - arg P) / sin(phi)| x |P| x 0.9 / 1.1.
double DistanceTransitLigne(const Complexe& p, double phi);

// Says by its box's name that the load current of case `cas` (its group's power on a plant link)
// leaves the fault resistance no room clear of the load area: the resistance proposed is 0.
void SignalerSansPlaceResistance(int16_t cas);
// The diagnostics slots of a fault resistance set to 0: the PD3A's and the PDS's (one window row each).
inline constexpr int16_t slotResistanceNullePD3A = 90, slotResistanceNullePDS = 91;
