// The REZ1's characteristic in the R-X plane (ohm HT): the two power-swing quadrilaterals and the
// four zones, each a mho circle through the origin joined to a quadrilateral, forward or reverse,
// with or without the BCC mode.
#pragma once
#include "plot/complexe.h"
#include <functional>

using TracerSegmentREZ1 = std::function<void(const Complexe& debut, const Complexe& fin)>;
using TracerArcREZ1 = std::function<void(const Complexe& centre, const Complexe& debut, const Complexe& fin)>;

// The outer quadrilateral (reach Rp on R, Xp on X, sides at the characteristic angle phi, radians)
// then the inner one at 0.8 times, four segments each. Throws on a zero angle.
void ConstruireAntipompageREZ1(double rp, double xp, double phi, const TracerSegmentREZ1& segment);
// One zone of reactance x and resistive reach r, its elements in their order of definition.
// A forward zone takes its bottom corner on the line 7 degrees below the R axis, or with
// basPerpendiculaire at the foot of the perpendicular from the origin, as a reverse zone does.
// Throws on a zero angle.
void ConstruireZoneREZ1(double x, double r, bool aval, bool bcc, double phi, bool basPerpendiculaire,
                        const TracerSegmentREZ1& segment, const TracerArcREZ1& arc);

// Builds the characteristic of the working settings into `segments` and `arcs` and draws it.
void TracerCaracteristiqueREZ1();
