// The EPAC settings report: the diagnostics under the plot, the line page with the impedance
// settings, and the page of the other settings.
#pragma once

void ImprimerReglagesEPAC();
