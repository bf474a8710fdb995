// The PD3A characteristic of a single-relay study: zones, start-up loops, power-swing loop and the
// directional line in segments 1 to 25.
#pragma once
#include <cstdint>

struct Segment;

// A loop of half-width w and bottom reach b whose sides rise at the characteristic angle
// (t = tan theta) up to the downstream reach x3, into table[base] to table[base + 3]: right side,
// top, left side, bottom. A point whose computation fails keeps its previous value.
void RemplirBouclePD3A(Segment* table, int base, double w, double b, double x3, double t, int32_t couleur,
                       int16_t style);
// The forward zone lines X1, X2, X3 and the upstream line, half-width w, into table[base] to
// table[base + 3].
void RemplirZonesPD3A(Segment* table, int base, double w, double t, int32_t couleur, int16_t style);

// The loops and lines of the settings held, for the load-transfer case of modeReport.
void ConstruireCaracteristiquePD3A();
// Builds, draws the slots whose category is shown, and unloads the settings form.
void TracerCaracteristiquePD3A();
