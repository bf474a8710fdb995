// The RXAP's stored value list (table TR, 28 values).
#pragma once
#include "relays/commun/listetr.h"

// Positions 0 to 27 in the stored order, each with the kind it is written and read as.
ListeTR ListeReglagesRXAP();

void LireReglagesRXAP();
void EcrireReglagesRXAP();
