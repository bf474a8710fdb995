#include "relays/pd3a/rapport_pd3a.h"
void ImprimerReglagesPD3A() {}
