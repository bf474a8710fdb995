// Until the storage lands: the storage services the start window calls.
#pragma once
#include <cstdint>
class QComboBox;
void RemplirListesSelection(QComboBox*, QComboBox*, QComboBox*, QComboBox*, QComboBox*);
void RemplirListePostes(QComboBox* liste);
void RemplirListeDeparts(QComboBox* liste);
void RemplirListePiquages(QComboBox* liste);
void RemplirListeProtections(QComboBox* liste);
void ActualiserListeProtections(QComboBox* liste);
void RemplirListeNumeros(QComboBox* liste);
void OuvrirBase();
void FermerBase();
void ChargerDonnees(bool seulementProtection = false);
void MemoriserSelection();
void VerifierNumeroUtilise();
void SupprimerProtection();
void SupprimerDepart();
void SupprimerPoste();
extern int16_t caracteristiqueTracee;
extern int16_t transitTrace;
