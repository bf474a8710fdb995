// The PD3A's part of the study report: the diagnostics box of page 1, then on page 2 the line
// characteristics and the settings.
#pragma once

void ImprimerReglagesPD3A();
