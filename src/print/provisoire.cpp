// Empty bodies of the print routines not written yet, so that callers link.
#include "print/impression.h"

void ImprimerEtude() {}
void ImprimerEtudeSuperposition() {}
int16_t MargeGauche() { return 0; }
int16_t MargeHaute() { return 0; }
void CalculerMiseEnPageEtude() {}
void CalculerMiseEnPageSuperposition() {}
void ImprimerRectangle(const Cadre&) {}
void ImprimerLogo() {}
void PasserPageSuivante() {}
void ImprimerEnTete() {}
void ImprimerEnTeteSuperposition() {}
void ImprimerCadrePage() {}
void ImprimerCadrePageSuperposition() {}
void ImprimerTrace() {}
void ImprimerTraceSuperposition() {}
int32_t PositionColonne(int16_t) { return 0; }
void AllerColonne(int16_t) {}
void ImprimerGras(const QVariant&) {}
void ImprimerSymbole(const QString&) {}
void ImprimerNombreAligne(const QVariant&) {}
void ImprimerPourcentageXL(double) {}
void ImprimerUnite(const QString&, const QString&, int16_t) {}
void ImprimerLigneReglage(int16_t, const QString&, double, double, double, const QString&, const QString&) {}
void ImprimerLigneFormule(int16_t, const QString&, const QString&) {}
void ImprimerTexteBalise(const QString&) {}
void SauterDemiInterligne() {}
void ImprimerSousTitre(const QString&) {}
void ImprimerCaracteristiquesLigne() {}
void ImprimerDiagnostics() {}
