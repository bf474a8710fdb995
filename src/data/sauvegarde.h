// Saving a study, or one station's settings while superposing.
#pragma once

// True when the study was written; otherwise nothing was, donneesModifiees stays set and the
// user was told (or cancelled the number).
bool SauverDonnees();
bool SauverReglage();
void EnregistrerPoste();
void EnregistrerDepart();
void EnregistrerPiquage();
void EnregistrerProtection();
// False when the user cancelled the number or gave one outside 1 to 6.
bool EnregistrerAssociation();
void EcrireReglage();
void VerifierNumeroUtilise();
