// Saving a study, or one station's settings while superposing.
#pragma once
#include <QByteArray>
#include <QVariantList>

// True when the study was written; otherwise nothing was, donneesModifiees stays set and the
// user was told (or cancelled the number, or kept what another program saved or deleted). Both
// first compare the study's stored rows with those it was read or written with (empreinteEtude).
bool SauverDonnees();
bool SauverReglage();
void EnregistrerPoste();
void EnregistrerDepart();
void EnregistrerPiquage();
void EnregistrerProtection();
// False when the user cancelled the number or gave one outside 1 to 6.
bool EnregistrerAssociation();
void EcrireReglage();
// Everything a save of the study writes that the study can change (line record, load case, view,
// the model's value list): equal lists mean there is nothing new to save. Empty when they could
// not all be noted, which is never "nothing new".
QVariantList ValeursAEnregistrer();
// True when ValeursAEnregistrer() gives those values again; a number recomputed to within its last
// digits (the same setting computed once more) is no new value.
bool RienANouveau(const QVariantList& avant);
void VerifierNumeroUtilise();
// A digest of the open study's stored rows (its link's names, association, line record, settings
// record and value list) under its ids; empty when they could not be read.
QByteArray EmpreinteEtude();
