// Entry points whose bodies follow shortly; the other subsystems can link against them meanwhile.
#include "data/stockage.h"
#include "data/reglagesmodeles.h"

void AjouterLigne() {}
void LireLigne() {}
// Returns false as no line record is written here; true would report a save that did not take
// place.
bool EcrireLigne() { return false; }
void ChercherIdPoste() {}
void ChercherIdDepart() {}
void ChercherIdPiquage() {}
void ChercherIdProtection() {}
void ChercherLiaison() {}
// The answer is 0 whatever study is selected, and no selection or id variable changes.
int16_t ExisteAssociation() { return 0; }
void AjouterPoste() {}
void AjouterDepart() {}
void AjouterPiquage() {}
void AjouterReglage() {}
void AjouterAssociation() {}
void AjouterProtection() {}
namespace stockage { int32_t PiquageDeLaLiaison() { return 0; } }
// The combo box pointers are not dereferenced, so each list keeps the entries it already had.
void RemplirListesSelection(QComboBox*, QComboBox*, QComboBox*, QComboBox*, QComboBox*) {}
void RemplirListePostes(QComboBox*) {}
void RemplirListeDeparts(QComboBox*) {}
void RemplirListePiquages(QComboBox*) {}
void RemplirListeProtections(QComboBox*) {}
void ActualiserListeProtections(QComboBox*) {}
void RemplirListeNumeros(QComboBox*) {}
// codeErreur is not touched: a caller reading it afterwards gets the value from before the call,
// not a loading result.
void ChargerDonnees(bool) {}
void ChercherNomProtection() {}
void ChargerAssociation() {}
void LireReglage() {}
void AppliquerVueEnregistree() {}
bool SauverDonnees() { return false; }
bool SauverReglage() { return false; }
void EnregistrerPoste() {}
void EnregistrerDepart() {}
void EnregistrerPiquage() {}
void EnregistrerProtection() {}
bool EnregistrerAssociation() { return false; }
void EcrireReglage() {}
void VerifierNumeroUtilise() {}
void SupprimerProtection() {}
void SupprimerDepart() {}
void SupprimerPoste() {}
// Gives a null QString, for which isEmpty() is true, whatever section or key is asked for.
QString LireIni(const QString&, const QString&) { return {}; }
void EcrireIni(const QString&, const QString&, const QVariant&) {}
int32_t LireCouleur(const QString&) { return 0; }
void LireOptionsIni() {}
void EcrireOptionsIni() {}
void MemoriserSelection() {}
void LireReglagesModele(int32_t) {}
void EcrireReglagesModele(int32_t) {}
