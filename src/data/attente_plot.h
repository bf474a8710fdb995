// Until the load area and the study windows land: the modulus of the first load-area point
// (column n1), and the binding of the plot to the study window.
#pragma once
double& ModuleTransit1();
void LierZoneTrace();
