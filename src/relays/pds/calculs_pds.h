// The PDS's setting rules that do not depend on the form: its zone-1 multiplier, the single-phase
// load-transfer factor, the third-stage time and its relay parameter.
#pragma once
#include <cstdint>

// C: 5 from 10 ohm BT of first-zone reach on, else 1 (X1 BT = C x X).
inline int16_t ParametreC(double x1BT) { return x1BT >= 10 ? 5 : 1; }

// F = ((ko - km + 1)(4 CRm - 3) - 2 (CRm - 1)) / ((ko - km + 1)(3 ko CRm + CRm - 3 ko) - 2 ko (CRm - 1)):
// 1 when CRm is 1; also 1 (no widening) when the formula has no finite value.
double FacteurReportMonophase(double ko, double km, double crm);

// A typed third-stage time raised to the next multiple of 10 ms, within 0 to 9990.
int16_t TempsTroisiemeStade(double saisi);

// The relay parameter [Td] of a third-stage time: TD = 5 x [Td]. The form and the report both show it.
int16_t ParametreTd(int16_t td);
