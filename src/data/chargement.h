// Loading a study: the selection of the start window turned into the working state.
#pragma once

// codeErreur afterwards: 0 loaded, -1 cancelled or refused. With seulementProtection the
// association and the settings are not loaded (only the relay model of a new protection).
void ChargerDonnees(bool seulementProtection = false);
void ChercherNomProtection();
void ChargerAssociation();
void LireReglage();
void AppliquerVueEnregistree();
