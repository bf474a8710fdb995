// The EPAC characteristic in the R-X plane, in primary ohms: slots 1 to 12 of `segments`.
#pragma once

// Slot 1 the directional line, 2-5 the multi-phase start-up loop (right side, top, left side,
// bottom), 6-9 the power-swing loop, 10-12 the zone lines X3, X2, X1.
void TracerCaracteristiqueEPAC();

struct Segment;

// Slots 2 to 12 of `table` (indexed from 1) from the HT copies of the settings: the two loops and
// the zone lines. With `sauter` a point whose computation fails keeps its value of the last build;
// without, the error goes up to the caller.
void RemplirBouclesEPAC(Segment* table, bool sauter);
