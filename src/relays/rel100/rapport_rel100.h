// The REL 100 pages of the study report: its checks on page 1, the line and the first settings
// table on page 2, the second table on page 3.
#pragma once

void ImprimerReglagesREL100();
