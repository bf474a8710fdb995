// Until the line helper lands the load area: its flag and an empty computation.
#include "relays/commun/attente_plot.h"
#if !__has_include("plot/zonetransit.h")
int16_t angleImpossible1 = 0;
void CalculerZoneTransit() {}
#endif
