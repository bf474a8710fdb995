// Until the storage and the plot land.
#include "shell/attente_data.h"
class QComboBox;
void RemplirListesSelection(QComboBox*, QComboBox*, QComboBox*, QComboBox*, QComboBox*) {}
void RemplirListePostes(QComboBox*) {}
void RemplirListeDeparts(QComboBox*) {}
void RemplirListePiquages(QComboBox*) {}
void RemplirListeProtections(QComboBox*) {}
void ActualiserListeProtections(QComboBox*) {}
void RemplirListeNumeros(QComboBox*) {}
void OuvrirBase() {}
void FermerBase() {}
void ChargerDonnees(bool) {}
void MemoriserSelection() {}
void VerifierNumeroUtilise() {}
void SupprimerProtection() {}
void SupprimerDepart() {}
void SupprimerPoste() {}
int16_t caracteristiqueTracee = 0;
int16_t transitTrace = 0;
