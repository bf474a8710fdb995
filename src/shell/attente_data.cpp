// Until the plot lands.
#include "shell/attente_data.h"
