// The PXLC's settings report: the diagnostics box, page 2 with the relay's settings table and
// page 3 with the PSEL 3002 (only with its option and a 5 A relay).
#pragma once

void ImprimerReglagesPXLC();
// Whether the PSEL 3002 page is printed: the option chosen and a 5 A relay.
bool PageRapportPSEL();
