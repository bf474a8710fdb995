// The EPAC's stored value list (table TR): positions 0 to 52, then T5 at 53.
#pragma once
#include "relays/commun/listetr.h"

// Positions 0 to 53 in the stored order, each with the kind it is written and read as.
ListeTR ListeReglagesEPAC();

void LireReglagesEPAC();
void EcrireReglagesEPAC();
