// The PDS settings report: the diagnostics on page 1, the line and the settings table on page 2.
#pragma once

void ImprimerReglagesPDS();
