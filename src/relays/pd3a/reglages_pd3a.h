// The PD3A's stored value list (table TR): 32 values, then the variant.
#pragma once
#include "relays/commun/listetr.h"

// Positions 0 to 31 in the stored order, each with the kind it is written and read as.
ListeTR ListeReglagesPD3A();

// Position 32, after the list: the variant, 6062 or 6562.
inline constexpr int16_t VariantePD3A6062 = 6062;
inline constexpr int16_t VariantePD3A6562 = 6562;

void LireReglagesPD3A();
void EcrireReglagesPD3A();
