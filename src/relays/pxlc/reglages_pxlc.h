// The PXLC's stored value list (table TR, 36 values).
#pragma once
#include "relays/commun/listetr.h"

// Positions 0 to 35 in the stored order, each with the kind it is written and read as.
ListeTR ListeReglagesPXLC();

void LireReglagesPXLC();
void EcrireReglagesPXLC();
