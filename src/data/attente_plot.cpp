// Until the load area (plot/zonetransit.h) and the study windows land.
#include "data/attente_plot.h"
#if __has_include("plot/zonetransit.h")
#include "plot/zonetransit.h"
double& ModuleTransit1() { return pointsTransit[1].module; }
#else
double& ModuleTransit1()
{
    static double module = 0;
    return module;
}
#endif
// The main window binds zoneTrace to its imgCaracteristique when it loads, for now.
void LierZoneTrace() {}
