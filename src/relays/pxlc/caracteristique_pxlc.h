// The PXLC's characteristic: start-up circles, power-swing circle, zone lines, directional line and
// the PSEL 3002 quadrilateral, in ohm HT, into arcs 1 to 4 and segments 1 to 7.
#pragma once

// Builds the elements from the working settings. For a superposed poste (`superpose`) both start-up
// circles are built whatever the load case, the directional line is 1.6 X4 long on each side and
// solid, the power-swing reach is computed here and its circle dotted, and the PSEL sides (segments
// of length 0 at the origin without the quadrilateral) do not depend on the load case.
// Returns whether the PSEL quadrilateral was built.
bool ConstruireCaracteristiquePXLC(bool superpose);
// The single-relay study: builds, then draws the shown elements and the PSEL sides.
void TracerCaracteristiquePXLC();
