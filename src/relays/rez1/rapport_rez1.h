// The REZ1's part of the study report: the diagnostics of page 1, the zone and power-swing settings
// of page 2, the timers and the teleaction mode of page 3.
#pragma once

void ImprimerReglagesREZ1();
