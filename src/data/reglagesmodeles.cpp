#include "data/reglagesmodeles.h"
#include "relays/7sa511/reglages_7sa511.h"

// Dispatch on the type code itself (codes 6 PXLP and 7 PXLN included): a model adds its two lines.
void LireReglagesModele(int32_t type)
{
    switch (type) {
    case 1: LireReglages7SA511(); break;
    default: break;
    }
}

void EcrireReglagesModele(int32_t type)
{
    switch (type) {
    case 1: EcrireReglages7SA511(); break;
    default: break;
    }
}
