// Loading a study: the selection of the start window turned into the working state.
#pragma once
#include <QString>
#include <cstdint>

// codeErreur afterwards: 0 loaded, -1 cancelled or refused. With seulementProtection the
// association and the settings are not loaded (only the relay model of a new protection).
void ChargerDonnees(bool seulementProtection = false);
void ChercherNomProtection();
void ChargerAssociation();
void LireReglage();
void AppliquerVueEnregistree();
// "la protection  EPAC  numero 3  de la liaison Avoine  Chinon  ": the study as the questions
// about it name it.
QString NomProtectionDeLaLiaison();
// A text about one poste of a superposition, named: "Poste 2 : " + texte (posteSuperpose 0 is the
// start window's poste 1); the text alone outside the superposition.
QString NommerPoste(const QString& texte);
// Why the last loading of that superposed poste left it out: its line, its settings or the rest.
QString TextePosteNonCharge(int16_t poste);
// Asks a question about the study (its button, then "&Annuler") under the saved pointer; false
// when "&Annuler" is pressed.
bool PoserQuestionEtude(const QString& texte, const QString& bouton);
