// The PDS's stored value list (table TR, 29 values).
#pragma once
#include "relays/commun/listetr.h"

// Positions 0 to 28 in the stored order, each with the kind it is written and read as.
ListeTR ListeReglagesPDS();

void LireReglagesPDS();
void EcrireReglagesPDS();
