// The PXLP settings report: its checks on page 1, the settings table of page 2, page 3.
#pragma once

void ImprimerReglagesPXLP();
