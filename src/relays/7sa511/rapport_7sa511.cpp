#include "relays/7sa511/rapport_7sa511.h"

void ImprimerReglages7SA511() {}
