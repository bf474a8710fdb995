// The setting checks a settings form records for the diagnostics window and the printed page.
#pragma once
#include <cstdint>

// Slot `slot` of drapeauxDiagnostic (-1 failed, 0 passed) and its limit in ohm HT.
void NoterDiagnostic(int16_t slot, bool echoue, double valeurHT);
