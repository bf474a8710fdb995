// The REZ1's stored value list (table TR): positions 0 to 57.
#pragma once
#include "relays/commun/listetr.h"

// Positions 0 to 57 in the stored order, each with the kind it is written and read as.
ListeTR ListeReglagesREZ1();

void LireReglagesREZ1();
void EcrireReglagesREZ1();
