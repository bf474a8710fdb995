// The PXLP characteristic of the single-relay study: the start-up lens, the power-swing lens, the
// three zone lines cut by the start-up lens and the directional line.
#pragma once

// Fills arcs 1 to 6 and segments 1 to 4 from the working settings.
void ConstruireCaracteristiquePXLP();
// Builds it, then draws and lists the elements whose category is shown.
void TracerCaracteristiquePXLP();
