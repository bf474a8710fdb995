// The 7SA511 part of the study report: diagnostics box, line page and settings pages.
#pragma once

void ImprimerReglages7SA511();
