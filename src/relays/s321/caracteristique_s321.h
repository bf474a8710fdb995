// The S321-5 characteristic in ohm HT: four mho circles (arcs 1 to 4), the two power-swing
// rectangles (segments 1 to 8) and the four phase-earth quadrilaterals with their directional lines
// (segments 9 to 24). Elements a build does not use are zero-size placeholders at the origin.
#pragma once
#include "plot/complexe.h"
#include "relays/s321/etat.h"
#include <cstdint>
#include <functional>

struct ElementsS321 {
    std::function<void(int, const Complexe&, const Complexe&, int32_t)> segment;
    std::function<void(int, const Complexe& centre, const Complexe& debut, const Complexe& fin, int32_t)> arc;
};

// Builds the elements the flags ask for from settings r at line angle phi (bounded already),
// single-phase factor k; the others become placeholders. A failing element is skipped.
void ConstruireElementsS321(const ReglagesS321& r, double phi, double k, bool cercles, bool rectangles,
                            bool quadrilateres, const ElementsS321& sortie);

// The single-relay study's characteristic: circles and power-swing rectangles in the three-phase
// and maximum-transit cases, the quadrilaterals in the single-phase case; then drawn.
void TracerCaracteristiqueS321();
