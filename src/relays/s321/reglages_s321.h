// The S321-5's stored value list (table TR): positions 0 to 57, then the two power-swing delays
// at 58 and 59, appended so that older records keep their positions.
#pragma once
#include "relays/commun/listetr.h"

// Positions 0 to 57 in the stored order, each with the kind it is written and read as.
ListeTR ListeReglagesS321();

void LireReglagesS321();
void EcrireReglagesS321();
