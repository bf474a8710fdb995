// Until the plot lands.
#include "shell/attente_data.h"
int16_t caracteristiqueTracee = 0;
int16_t transitTrace = 0;
