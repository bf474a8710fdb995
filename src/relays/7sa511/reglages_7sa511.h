// The 7SA511's stored value list (table TR, 50 values).
#pragma once
#include "relays/commun/listetr.h"

// Positions 0 to 49 in the stored order, each with the kind it is written and read as.
ListeTR ListeReglages7SA511();

void LireReglages7SA511();
void EcrireReglages7SA511();
