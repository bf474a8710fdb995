// Until the plot lands: stands for pointsTransit(1).module.
#include "data/attente_plot.h"
double& ModuleTransit1()
{
    static double module = 0;
    return module;
}
void AppliquerVueSurTrace(double, double, double, double) {}
bool LireVueTrace(double&, double&, double&, double&) { return false; }
