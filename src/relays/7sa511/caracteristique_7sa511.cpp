#include "relays/7sa511/caracteristique_7sa511.h"

void TracerCaracteristique7SA511() {}
