// The PXLP's stored value list (table TR, 38 values).
#pragma once
#include "relays/commun/listetr.h"

// Positions 0 to 37 in the stored order, each with the kind it is written and read as.
ListeTR ListeReglagesPXLP();

void LireReglagesPXLP();
void EcrireReglagesPXLP();
