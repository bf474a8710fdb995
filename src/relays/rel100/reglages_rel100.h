// The REL 100's stored value list (table TR): positions 0 to 43, then the single-phase trip
// options at 44 and 45, appended so that older records keep their positions.
#pragma once
#include "relays/commun/listetr.h"

// Positions 0 to 43 in the stored order, each with the kind it is written and read as.
ListeTR ListeReglagesREL100();

void LireReglagesREL100();
void EcrireReglagesREL100();

// A plant link, which the REL 100 proposes nothing for, with settings never computed (a zone at 0):
// no setting to compute from, none to store.
bool SansReglagesREL100();
