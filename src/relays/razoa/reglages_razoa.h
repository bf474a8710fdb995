// The RAZOA's stored value list (table TR): positions 0 to 43, then the teleaction's presence at 44,
// appended so that older records keep their positions.
#pragma once
#include "relays/commun/listetr.h"

// Positions 0 to 43 in the stored order, each with the kind it is written and read as.
ListeTR ListeReglagesRAZOA();

void LireReglagesRAZOA();
void EcrireReglagesRAZOA();
