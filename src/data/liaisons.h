// The link rows: names of the selection turned into ids, and the rows added when missing.
#pragma once
#include <cstdint>

void ChercherIdPoste();
void ChercherIdDepart();
void ChercherIdPiquage();
void ChercherIdProtection();
void ChercherLiaison(); // the four lookups, in order
int16_t ExisteAssociation();

void AjouterPoste();
void AjouterDepart();
void AjouterPiquage();
void AjouterReglage();
// Writes the settings record of that id, gone from the base, as AjouterReglage writes a new one.
void RetablirReglage(int32_t id);
void AjouterAssociation();
void AjouterProtection();
// "La protection\"…\" n'est pas geree par MORVELINE.", shown; codeErreur -1.
void RefuserProtection();

#include <QString>

namespace stockage {
// The caption of relay model 1 to 12.
QString NomModele(int32_t type);
// The id_piquage the link's associations carry: idPiquage, or -1 (matches no row) when the
// selection names a tap that is not stored.
int32_t PiquageDeLaLiaison();
} // namespace stockage
