#include "relays/7sa511/reglages_7sa511.h"

void LireReglages7SA511() {}
void EcrireReglages7SA511() {}
