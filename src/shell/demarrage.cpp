#include "shell/demarrage.h"

int Main() { return 0; }
void PreparerEtude() {}
void PreparerSuperposition() {}
void ChargerProtection(int16_t&) {}
void RecalculerTransit() {}
bool DemanderSauvegarde() { return false; }
void ChoisirPolice() {}
void DechargerFormulairesReglages() {}
