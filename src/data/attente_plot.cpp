// Until the study windows land: the main window binds zoneTrace to its picture when it loads.
#include "data/attente_plot.h"
void LierZoneTrace() {}
