// The PXLN's stored value list (table TR, 69 values, the extra settings at positions 39 to 60).
#pragma once
#include "relays/commun/listetr.h"
#include <QVariant>

// Positions 0 to 68 in the stored order, each with the kind it is written and read as.
ListeTR ListeReglagesPXLN();
// What an extra setting (element 1 to 22) takes when the stored list has none.
QVariant ParametrePXLNParDefaut(int element);

void LireReglagesPXLN();
void EcrireReglagesPXLN();
